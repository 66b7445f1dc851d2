#pragma once
// The hub's rounds screen, one component configured by the mode: the fixtures and scores of
// one round of the league (the group stage: of one group; the season: of any league), with
// round switches and, where there is more than one list, list switches, both wrapping. Every
// showing fills the rows the same way: the user's club in its colour, a winner's score green
// and a loser's red.
#include "data/modo_jogo.hpp"
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "shell/tela/lista_linhas.hpp"

namespace hubs {

class Familia_Rodada : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    struct Vista {
        engine::GameObject* panelRodada = nullptr;  // the whole screen
        engine::GameObject* panelJogos = nullptr;   // the list area, shown only with games
        shell::Lista_Linhas* lista = nullptr;
        engine::Text *txtCamp = nullptr, *txtRodada = nullptr;
    };
    engine::ui::Pair<Vista> vistas;
    int iCamp = 0;    // the league or group shown
    int iRodada = 0;  // the round shown

    void start() override;
    void Partidas_In();
    void Partidas_Out();
    void BackCamp();
    void NextCamp();
    void BackRodada();
    void NextRodada();

    // Builds the screen into a hub copy; false (nothing built) for a mode without rounds.
    static bool Montar(engine::GameObject& canv, Familia_Rodada& r, bool retrato);

private:
    void SetCampeonato();
    void ReplaceRodada();
};

}  // namespace hubs
