#pragma once
// The tutorial's script on its scene (`UI_Manager_Tutorial`), on the same object as the
// tutorial's match: it runs the lessons' step tables (roteiro_tutorial.hpp) on the game
// clock of each frame, carries out their orders on the widgets and the match, types the
// narrator's line into both orientations' texts, and owns the end panel. The pause menus
// are the shared `match::Menus_Pausa` on the same object, kept apart from the script: the
// script's cancels stop its own sequences only.
#include <array>

#include "engine/engine.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "online/tutorial/roteiro_tutorial.hpp"

namespace engine {
class Animator;
class Text;
}  // namespace engine
namespace match {
class Menus_Pausa;
}
namespace shell {
class AudioManager;
}
namespace data {
class MemoryCard_Load;
}

namespace online::tutorial {

class GM_Gameplay_Tutorial;

// One orientation's widgets of the script.
struct Tela_Tutorial {
    engine::Animator* animNarrador = nullptr;
    engine::Text* narracaoTxt = nullptr;
    engine::GameObject *hudInferior = nullptr, *hudSuperior = nullptr, *pButtons = nullptr, *pFim = nullptr;
    engine::GameObject *canv = nullptr, *mCam = nullptr;
    // The attack and defence groups and their controls, by Controle_Tutorial.
    std::array<engine::GameObject*, 12> controles{};
    engine::GameObject* controle(Controle_Tutorial c) const { return controles[size_t(c)]; }
};

class UI_Manager_Tutorial : public engine::Component {
public:
    GM_Gameplay_Tutorial* gameManager = nullptr;
    match::Menus_Pausa* menus = nullptr;
    engine::ui::Pair<Tela_Tutorial> tela;
    bool tutoAutoGK = false;  // the next button has opened the automatic-keeper stage
    shell::AudioManager* audioManager = nullptr;
    data::MemoryCard_Load* memoryCard = nullptr;

    UI_Manager_Tutorial();
    void start() override;
    void update() override;

    // Entry points.
    void TutoDefesa();  // the next button
    void Inicia(Sequencia_Tutorial s);
    void Cancela();
    void FechaPartidaFim();  // the end panel's button
    void FimPartida();

    // Calls of the match.
    void FadeIn();
    void FadeOut();
    void ChangeOrientation();

    // What the script has said and shows (for tests and the scene).
    const Roteiro_Tutorial& roteiro() const { return roteiro_; }
    const std::vector<int>& linhas_ditas() const { return linhas_; }

private:
    void executar(const Ordem_Tutorial& o);
    bool cumprida(Condicao_Tutorial c) const;  // the user has done what the step waits for
    void Mostra(Controle_Tutorial c, bool on);
    void Interativo(Controle_Tutorial c, bool on);
    void IniciaUI();
    void MostraFim();

    Roteiro_Tutorial roteiro_;
    std::vector<int> linhas_;
    std::string escrito_;  // the line as last written to the texts
};

}  // namespace online::tutorial
