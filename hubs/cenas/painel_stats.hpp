#pragma once
// The hub's statistics box, one component configured by the mode: the user's club's ability
// averages in their colour bands, the next game (or the last one played) and the top three,
// turned every 8.5 s under a cover; the cup's box turns averages and next game only and its
// averages also open full size (StatsMenuCopa) from the hub.
#include <array>

#include "data/modo_jogo.hpp"
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "hubs/hub/estatisticas.hpp"

namespace hubs {

// The ten averages as shown: crest, club line, values and their colour marks.
struct Vista_Medias {
    engine::UiImage* imgClube = nullptr;
    engine::Text* nomeClube = nullptr;
    std::array<engine::Text*, 5> txtHab_AT{}, txtHab_GK{};
    std::array<engine::UiImage*, 5> imgDadosCobr{}, imgDadosGK{};
    // Builds them into `pai`; `fonte` sizes the rows.
    static Vista_Medias Montar(engine::GameObject& pai, float fonte);
    void Preencher(const Medias_Stats& m, bool nome_completo) const;
};

class Familia_StatsNext : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    struct Vista {
        engine::GameObject* caixa = nullptr;
        engine::GameObject *panelStats = nullptr, *panelNextGame = nullptr, *panelTabela = nullptr,
                           *panelCobre = nullptr;
        Vista_Medias medias;
        engine::UiImage *imgMdt = nullptr, *imgVis = nullptr;
        engine::Text *txtMdt = nullptr, *txtVis = nullptr, *txtPlacarMdt = nullptr, *txtPlacarVis = nullptr,
                     *txtEstadio = nullptr, *txtRotulo = nullptr;
        std::array<engine::GameObject*, 3> tabelaItem{};
    };
    engine::ui::Pair<Vista> vistas;
    Stats_Hub stats;
    int indexPanels = 0;

    void start() override;
    static void Montar(engine::GameObject& pai, const engine::ui::Place& lugar, Familia_StatsNext& s, bool retrato);

private:
    engine::Task AnimationPanels();
    void Mostrar_Painel();
};

// The cup's averages panel, opened from the hub.
class StatsMenuCopa : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    engine::ui::Pair<engine::GameObject*> panel;
    engine::ui::Pair<Vista_Medias> medias;
    void start() override;
    void Stats_In();
    void Stats_Out();
    static void Montar(engine::GameObject& canv, StatsMenuCopa& s, bool retrato);
};

}  // namespace hubs
