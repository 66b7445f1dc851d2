#pragma once
// The simulation scene of every competition mode (`Familia_SimulaJogos`): plays the
// open games of one round, phase or season date with the simulated shoot-out, shows
// the progress and a status line, saves when the mode's autosave key is 1 and goes
// back. One component; each mode hands it its own game list, save and way back.
//
//   league, cup, group stage   paced: per game a wait of tempoSimula (0.1 s), the game,
//                              another wait; then the group stage's draw; then
//                              "Modo.Salvando", 0.1 s, the save, 0.5 s (or just 0.5 s);
//                              fade, 1 s, the hub
//   season                     every game of the date inside the first frame; the date
//                              moves on; "Modo.Salvando", 0.1 s, the save, then a poll
//                              of the save service every second until done; fade, 1 s,
//                              the hub or the end-of-season scene
// A save that fails shows "Modo.SalvarFalhou" for two seconds and play goes on from
// memory; the scene still leaves.
#include <functional>
#include <string>
#include <vector>

#include "data/competicao/salvamento.hpp"
#include "engine/engine.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "shell/tela/trava_cena.hpp"

namespace hubs {

// One visit's work, built when the scene starts.
struct Visita_Simulacao {
    // Each plays one game and gives the status line to show ("" leaves the line as it is).
    std::vector<std::function<std::string()>> jogos;
    // After the last game: a draw, giving its title ("" when there was none).
    std::function<std::string()> depois;
    // Nothing to play at all: leave with no wait (the group stage), `depois` still runs.
    bool sair_ja = false;
};

struct Config_Simulacao {
    std::function<Visita_Simulacao()> visita;
    bool ritmo = true;                         // one game per timed step; false: the whole visit in the first frame
    std::string autosave;                      // the mode's autosave key ("AutoSaveCopa", ...)
    std::function<data::Salvamento()> salvar;  // the mode's save; not ok when the file could not be written
    std::function<void()> fim_da_visita;       // after play, before saving (the season's date moves on)
    std::function<void()> voltar;              // loads the scene that follows
    bool espera_salvo = false;                 // leave as soon as the save is written (season), without the 0.5 s pause
};

class SimulaJogos : public engine::Component {
public:
    // Widgets, a copy for each orientation.
    engine::ui::Pair<engine::Slider*> sldSimula_P;
    engine::ui::Pair<engine::Text*> desc_P;
    float porcentagem = 0;
    int index = 0;
    float tempoSimula = 0.1f;
    Config_Simulacao config;

    void start() override;
    void update() override;

    const std::string& Status() const { return status_; }
    bool Saindo() const { return saida_.tomada(); }

private:
    void status(const std::string& s);
    engine::Task WaitJogo();
    engine::Task WaitOutMenu();
    void depois_da_lista();

    Visita_Simulacao visita_;
    std::string status_;
    shell::Trava_Cena saida_;  // the one way out: save, fade, the scene that follows
};

}  // namespace hubs
