#pragma once
// The hubs' standings and ranking screens, one component per family configured by the
// mode: the league's table, the group stage's groups and the season's leagues (stepping
// with wrap), and the scorers' and keepers' rankings with their two tabs. Each also builds
// its panel into a hub copy and the button that opens it. Set on a fixed competition
// (`fonte`), the same screens show the season's national cup or a continental
// competition's groups; `nome` tells their panels apart in the scene.
#include "data/modo_jogo.hpp"
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "hubs/hub/paineis_hub.hpp"
#include "shell/tela/lista_linhas.hpp"

namespace hubs {

// The colour of a standings row's zone.
engine::Color Cor_Da_Linha(Cor_Linha c);

class Familia_Tabela : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    Fonte_Painel fonte;
    std::string nome = "panelTabela";
    struct Vista {
        engine::GameObject* panelRanking = nullptr;  // the whole panel
        engine::GameObject* panelTabela = nullptr;   // the table area, shown only with rows
        shell::Lista_Linhas* lista = nullptr;
        engine::Text* txtCamp = nullptr;
    };
    engine::ui::Pair<Vista> vistas;
    int indice = 0;  // the league or group shown

    void start() override;
    void Ranking_In();
    void Ranking_Out();
    void BackCamp();
    void NextCamp();

    // Builds the panel into a hub copy; false (nothing built) when the mode has no table.
    static bool Montar(engine::GameObject& canv, Familia_Tabela& t, bool retrato);
    // Closes the panel at once (the continental panel's switch).
    void Fechar();

private:
    void SetTabela();
};

class Familia_Ranking : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    Fonte_Painel fonte;
    std::string nome = "panelRanking";
    struct Vista {
        engine::GameObject* panelRanking = nullptr;
        engine::GameObject *panelAT = nullptr, *panelGK = nullptr, *txtDados = nullptr;
        shell::Lista_Linhas *listaAT = nullptr, *listaGK = nullptr;
        engine::Button *btnAT = nullptr, *btnGK = nullptr;
        engine::Text* txtCamp = nullptr;
    };
    engine::ui::Pair<Vista> vistas;
    int indice = 0;

    void start() override;
    void Ranking_In();
    void Ranking_Out();
    void SetAT();
    void SetGK();
    void BackCamp();
    void NextCamp();
    // Both lists again from the competition, and the panel closed at once (the continental
    // panel's switch).
    void SetDados();
    void Fechar();

    static void Montar(engine::GameObject& canv, Familia_Ranking& k, bool retrato);
};

}  // namespace hubs
