#pragma once
// The interface of the online match, beside its manager: the intro the host runs
// (both line-up sheets, the coin toss and the kick-or-defend choice, each with a
// time limit and a default), the narrator, the scoreboard and the kick marks, the end
// panel and the win credit (the kicking and keeping controls are the match's shared ones).
// Leaving, the opponent's departure and a lost connection go through the online
// scenes' shared exit (Saida_Online).
#include <array>
#include <string>
#include <vector>

#include "data/modelos.hpp"
#include "engine/engine.hpp"
#include "engine/net/net_client.hpp"
#include "engine/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/text.hpp"

namespace engine {
class Animator;
}

namespace online {

class GM_Gameplay_Multiplayer;
class Saida_Online;

// The widgets of one orientation.
struct Tela_Online {
    engine::GameObject *canv = nullptr, *mCam = nullptr;  // the copy's canvas and camera
    engine::Animator* animNarrador = nullptr;
    engine::Text *narracaoTxt = nullptr, *placarCasa = nullptr, *placarFora = nullptr, *nomeMdt = nullptr,
                 *nomeVis = nullptr;
    std::array<engine::UiImage*, 5> uiResultCasa{}, uiResultFora{};
    engine::GameObject *uiNarrador = nullptr, *uiPlacar = nullptr;
    engine::GameObject *panelIntro = nullptr, *panelFormacao = nullptr, *contentEscalacao = nullptr;
    engine::UiImage* imgClube = nullptr;
    engine::Text *txtClube = nullptr, *txtTecnico = nullptr, *nickForm = nullptr;
    std::vector<engine::GameObject*> panJogador;
    engine::GameObject *pMenu = nullptr, *moeda = nullptr, *escolhaCC = nullptr, *escolhaBatida = nullptr;
    engine::Text *txtMdtCC = nullptr, *txtEscolhe = nullptr;
    engine::Text *txtRelogioMoeda = nullptr, *txtRelogioChute = nullptr;  // the toss's and the shot clock, in numbers
    engine::Button *btnMoedaAzul = nullptr, *btnMoedaAmarelo = nullptr, *btnBater = nullptr, *btnDefender = nullptr;
    engine::UiImage *imgMdt = nullptr, *imgVis = nullptr;
    engine::GameObject* pFim = nullptr;
    engine::UiImage *imgFimMdt = nullptr, *imgFimVis = nullptr, *imgVencedor = nullptr;
    engine::Text *txtFimMdt = nullptr, *txtFimVis = nullptr, *nickMdtFim = nullptr, *nickVisFim = nullptr;
    engine::UiImage* img_ceuBack = nullptr;
    engine::GameObject* clima = nullptr;
};

class UI_Manager_Multiplayer : public engine::Component {
public:
    GM_Gameplay_Multiplayer* gameManager = nullptr;
    Saida_Online* saida = nullptr;
    engine::net::NetView* pv = nullptr;
    engine::ui::Pair<Tela_Online> tela;
    bool narrando = false;
    std::array<engine::SpritePtr, 3> imgResult;  // 0 scored, 1 not scored, 2 empty
    engine::SpritePtr sDia, sNoite, sDia_chuva, sNoite_chuva;
    std::string prefPanelJogador = "Amistoso/PanelJogador";

    int caracoroaEscolha = -1;  // the host's colour: 0 blue, 1 yellow (-1 none yet)
    int caracoroaResult = -1;   // the coin's colour
    bool mdtIn = false, visIn = false, startIntro = false;
    bool escolhaFeita = false;  // the kick-or-defend choice is made (once)
    bool fimMostrado = false;
    int vitoriasCreditadas = 0;
    // Time limits of the host's colour and of the toss winner's choice (the referee's
    // defaults follow: blue; the winner kicks first).
    double limiteCor = 15, limiteEscolha = 15;

    void awake() override;
    void start() override;
    void update() override;
    Tela_Online& Atual() { return tela.shown(); }

    // The host won the toss (only once the coin has fallen).
    bool SorteioFeito() const { return caracoroaEscolha >= 0 && caracoroaResult >= 0; }
    bool HostVenceu() const { return caracoroaResult == caracoroaEscolha; }

    // Buttons.
    void EscolheAzul();
    void EscolheAmarelo();
    void EscolheBater();
    void EscolheDefender();

    // The manager's calls.
    void Narrar(int codigo);
    void AtualizaPlacar(int casa, int fora);
    void AtualizaCobrancaCasaUI(int slot, bool gol);
    void AtualizaCobrancaForaUI(int slot, bool gol);
    void LimpaCobrancasUI();
    void FimPartida();
    // Stops the intro and the end panel's wait (the opponent left, this phone leaves).
    void Parar();
    // The opponent left: one win, once play has begun and before the match is decided.
    void AdversarioSaiu();
    const std::string& linha_narrada() const { return linha_; }

private:
    void Registrar();
    void Recusar(const engine::net::Call& c, const std::string& porque);
    void Mostra(engine::GameObject* Tela_Online::*campo, bool on);
    void Anima(engine::GameObject* Tela_Online::*campo, const char* estado);
    void PreencheEscalacao(const data::Clube_Copa* clube, const data::Lista<data::Jogador>& jogadores,
                           const std::string& nick);
    void SetEscolhaVenc();
    void MostraRelogios();
    void AplicaEscolha(bool casaBatendo);
    void CreditaVitoria();
    engine::Task Intro();
    engine::Task AposCor();
    engine::Task AposEscolha();
    engine::Task Narracao(std::string linha);
    engine::Task WaitFim();

    std::string linha_;
    std::string nickMdt_, nickVis_;
    std::vector<engine::TaskId> esperas_;
    engine::TaskId corNarracao_ = 0;
    bool corOferecida_ = false, escolhaOferecida_ = false;  // the host's referee counts their limits
    double ofertaCor_ = -1, ofertaEscolha_ = -1;            // when each choice was offered, on this phone
};

}  // namespace online
