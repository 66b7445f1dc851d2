#pragma once
// The kicking-order screen "Amistoso_Ordem": the user's eleven in kicking order (a
// swap moves a player with his position label), the computer's order by its coach's
// style; play opens the match, back the line-up screen of the mode in play. One model
// serves both orientations, so a rotation keeps every swap.
#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "preparation/cenas/gm_escalacao.hpp"
#include "preparation/cenas/visual_preparacao.hpp"
#include "preparation/ordem_modelo.hpp"
#include "shell/tela/botao_da_tela.hpp"
#include "shell/tela/quadro_cena.hpp"

namespace preparation {

class GM_Ordem_Amistoso;

// The script on each player button: a press hands its row (`valor`) to the screen.
class Btn_JogOrdem : public shell::Botao_Da_Tela<GM_Ordem_Amistoso, int> {};

struct Vista_Ordem {
    engine::GameObject* canvas = nullptr;
    visual::Cabecalho_Clube cabecalho;
    engine::GameObject* contentTitu = nullptr;
    std::vector<Botao_Jogador> btnsTit;
    engine::GameObject* panel_Titu = nullptr;
    visual::Barra sldTitu[10];
    engine::Text* pernaTitu = nullptr;
    engine::Text* nomeTitu = nullptr;
    engine::Button* btnSubs = nullptr;
    engine::Button* btnPlay = nullptr;
    engine::Button* btnBack = nullptr;
};

// Another screen's side in place of the friendly's (the online order): its club, starters
// and slot codes, and what play and back do.
struct Fonte_Ordem {
    std::function<std::shared_ptr<data::Clube_Copa>()> clube;
    std::function<data::Lista<data::Jogador>()> titulares;
    std::function<std::vector<std::string>()> codigos;
    std::function<void(const Modelo_Ordem&)> confirmar;
    std::function<void()> voltar;
};

class GM_Ordem_Amistoso : public engine::Component {
public:
    std::optional<Fonte_Ordem> fonte;  // set by the scene builder; the orientation is then kept
    std::shared_ptr<data::Clube_Copa> mandante, visitante;
    int casaFora = 0;
    std::optional<Modelo_Ordem> modelo;
    engine::ui::Pair<Vista_Ordem> vistas;
    bool lockOrientation = false;
    shell::Trava_Cena saida;  // one press leaves the screen
    engine::Color yellow = shell::paleta::amarelo;

    void start() override;
    void update() override;
    void ClickButtonJogador(int linha);
    void Substituicao();
    void PlayGame();
    void VoltaTela();
    void ChangeOrientation();

private:
    void Redesenhar();
};

void build_amistoso_ordem(engine::Scene& cena);
// The screen's frame and both copies, for a scene that adds its own side (Fonte_Ordem).
shell::Quadro<GM_Ordem_Amistoso> montar_tela_ordem(engine::Scene& cena, bool seguir_rotacao);

}  // namespace preparation
