#pragma once
// The end-of-season scene ("Temporada_Fim"): on entering, the user's titles of the finished
// season go into the trophy room (once per season); the champion of every competition is
// shown one at a time, stepping through five kinds (leagues, national cups, supercups,
// continental competitions, the recopa) and through the competitions of each; Next season
// rolls the season over into the next year, Back leaves it as it is, both return to the
// season hub (saving first when the season's autosave is on).
//
//   s.add("Temporada_Fim", builders::build_temporada_fim);
//
// Next season stays off, with a log line, while any final of the season is undecided.
#include <vector>

#include "builders/fim_temporada.hpp"
#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/text.hpp"
#include "shell/tela/trava_cena.hpp"

namespace data {
class MemoryCard_Load;
}

namespace builders {

class Fim_Temporada : public engine::Component {
public:
    // The widgets of one orientation copy.
    struct Vista {
        engine::UiImage* logoClube = nullptr;  // the champion's crest
        engine::UiImage* logoCamp = nullptr;   // the competition's trophy
        engine::Text* nomeTipo = nullptr;
        engine::Text* nomeClube = nullptr;  // name, "Champion", year
        engine::Text* nomeCamp = nullptr;
        engine::Text* txtPosicao = nullptr;  // the user's place, on the user's league page
        engine::Button* backTrofeu = nullptr;
        engine::Button* nextTrofeu = nullptr;
        engine::Button* btnAvanca = nullptr;
        engine::GameObject* panelLoad = nullptr;   // shown while the next season is built
        engine::GameObject* panelAviso = nullptr;  // the notice's strip, shown with a notice
        engine::Text* txtAviso = nullptr;          // a failed save; a season not yet over
    };
    engine::ui::Pair<Vista> vistas;

    data::MemoryCard_Load* memoryCard = nullptr;
    int tipoTrofeu = kTipoLiga;
    int indexTrofeu = 0;
    // The finished season's competitions of each kind (index kind - 1), as they stood on
    // entering: pressing Next season does not change what is shown.
    std::vector<Trofeu_Fim> listas[kTiposTrofeu];
    int ano = 0;  // the finished season's year

    void start() override;

    // Buttons.
    void BackTipo();
    void NextTipo();
    void BackTrofeu();
    void NextTrofeu();
    void AvancaTemporada();
    void MenuTemporada();

    void ShowCamps();
    int GetIndexTrofeu() const { return Indice_Inicial(tipoTrofeu, lista()); }
    const std::vector<Trofeu_Fim>& lista() const { return listas[tipoTrofeu - 1]; }
    bool Avanco_Ligado() const { return avanco_; }

    // Both ways out: the first press takes it, every later one does nothing.
    shell::Trava_Cena saida;

private:
    void TrocaTipo(int tipo);
    void TrocaTrofeu(const Trofeu_Fim* t);
    void TrocaClube(const Trofeu_Fim* t);
    engine::Task WaitOutMenu();
    bool avanco_ = false;
};

void build_temporada_fim(engine::Scene& cena);

}  // namespace builders
