#pragma once
// The line-up screen family (Familia_Escalacao): one controller for the friendly and
// the four competition modes, configured by the mode's policy. Both orientation
// copies draw one working line-up, so a swap made in one shows in the other.
#include <optional>
#include <vector>

#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/build.hpp"
#include "preparation/cenas/visual_preparacao.hpp"
#include "preparation/escalacao_modelo.hpp"
#include "preparation/politica_escalacao.hpp"
#include "shell/tela/botao_da_tela.hpp"
#include "shell/tela/quadro_cena.hpp"

namespace data {
class DB_Load;
class MemoryCard_Load;
}  // namespace data

namespace preparation {

class GM_Escalacao;

// A player button: position, shirt number and name, each an image holding a text.
struct Botao_Jogador {
    engine::GameObject* obj = nullptr;
    engine::UiImage* partes[3] = {};
    engine::Text* textos[3] = {};
};
// The parts of a player row built by visual::linha_jogador.
Botao_Jogador ler_botao(engine::GameObject& o);

// The script on each player button: a press hands its place (`valor`) to the screen.
class Btn_JogEscala : public shell::Botao_Da_Tela<GM_Escalacao, Vaga> {};

struct Vista_Escalacao {
    engine::GameObject* canvas = nullptr;
    visual::Cabecalho_Clube cabecalho;
    engine::GameObject* contentTitu = nullptr;
    engine::GameObject* contentRes = nullptr;
    std::vector<Botao_Jogador> btnsTit, btnsRes;
    engine::GameObject* panel_Titu = nullptr;  // portrait: the two panels share one place
    engine::GameObject* panel_Res = nullptr;
    visual::Barra sldTitu[10], sldRes[10];
    engine::Text* pernaTitu = nullptr;
    engine::Text* pernaRes = nullptr;
    engine::Text* nomeTitu = nullptr;
    engine::Text* nomeRes = nullptr;
    engine::Button* btnSubs = nullptr;
    engine::Button* btnPanel = nullptr;
    engine::Button* btnPlay = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Dropdown* dropFormacao = nullptr;
};

class GM_Escalacao : public engine::Component {
public:
    static constexpr const char* cRes = "Content_Res";
    const Politica_Escalacao* politica = nullptr;
    data::DB_Load* db = nullptr;
    data::MemoryCard_Load* memoryCard = nullptr;
    std::optional<Modelo_Escalacao> modelo;
    engine::ui::Pair<Vista_Escalacao> vistas;
    shell::Trava_Cena saida;  // one press leaves the screen
    bool semClube = false;
    engine::Color yellow = shell::paleta::amarelo, green = shell::paleta::verde_marca;

    void start() override;
    void update() override;

    void ClickButtonJogador(Vaga v);
    void Substituicao();
    void AlteraPanel();
    void ChangeFormacao(int indice);
    void PlayGame();
    void VoltaTela();

    Vista_Escalacao& mostrada() { return vistas.shown(); }

private:
    void InstantiateBtns(Vista_Escalacao& v);
    void Redesenhar();
    engine::Task WaitFade(bool salva);
    bool panelTituDentro_ = true;
};

// Builds a line-up scene for a mode.
engine::SceneBuilder cena_escalacao(const Politica_Escalacao& politica);
// The screen's frame and both copies, for a scene that adds its own parts to it.
shell::Quadro<GM_Escalacao> montar_tela_escalacao(engine::Scene& cena, const Politica_Escalacao& politica);

}  // namespace preparation
