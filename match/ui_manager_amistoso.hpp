#pragma once
// The interface half of "Amistoso_Gameplay", on the same object as the match
// manager: the dressing of the match (sky, trophy, badges), the intro with both
// line-ups, the coin toss and the kick-or-keep choice; the narrator and the
// scoreboard; the pause menu with controls, help and audio, the exit, the end
// panel with the title celebration, the replay and the hand-back on leaving.
// Every widget has a portrait and a landscape copy (`Tela`, a pair); the scene's switch
// chooses the copy once, at start, and every step addresses the one it shows.
#include <array>
#include <string>
#include <vector>

#include "data/modelos.hpp"
#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "match/menus_pausa.hpp"
#include "shell/tela/trava_cena.hpp"

namespace engine {
class Animator;
}
namespace shell {
class AudioManager;
class Fade_Canvas;
}  // namespace shell
namespace data {
class MemoryCard_Load;
}

namespace match {

class GM_Gameplay_Amistoso;

// The widgets of one orientation.
struct Tela {
    engine::Animator* animNarrador = nullptr;
    engine::Text *narracaoTxt = nullptr, *placarCasa = nullptr, *placarFora = nullptr, *nomeMdt = nullptr,
                 *nomeVis = nullptr;
    std::array<engine::UiImage*, 5> uiResultCasa{}, uiResultFora{};
    engine::GameObject *uiNarrador = nullptr, *uiPlacar = nullptr, *pButtons = nullptr;
    engine::UiImage* trofeu = nullptr;
    engine::GameObject *uiAtaque = nullptr, *uiDefesa = nullptr;
    engine::GameObject *panelFormacao = nullptr, *contentEscalacao = nullptr;
    engine::UiImage* imgClube = nullptr;
    engine::Text *txtClube = nullptr, *txtTecnico = nullptr;
    std::vector<engine::GameObject*> panJogador;
    engine::GameObject *pPause = nullptr, *pCtrl = nullptr, *pCtrlAjuda = nullptr, *pCtrlAjudaImg = nullptr,
                       *pCtrlAjusta = nullptr, *pSair = nullptr, *pAudio = nullptr;
    engine::UiImage *imgSomBack = nullptr, *imgSomGame = nullptr;
    engine::GameObject *pMenu = nullptr, *moeda = nullptr, *escolhaCC = nullptr, *escolhaBatida = nullptr,
                       *perdeuEscolha = nullptr, *escolhaCPU = nullptr;
    engine::GameObject* panelIntro = nullptr;
    engine::UiImage *imgMdt = nullptr, *imgVis = nullptr;
    engine::GameObject* pFim = nullptr;
    engine::UiImage *imgFimMdt = nullptr, *imgFimVis = nullptr, *imgVencedor = nullptr;
    engine::Text *txtFimMdt = nullptr, *txtFimVis = nullptr;
    engine::GameObject* btnSkip = nullptr;
    engine::GameObject *mCam = nullptr, *canv = nullptr;
    engine::UiImage *img_ceuBack = nullptr, *img_ceuFront = nullptr;
    engine::GameObject* clima = nullptr;
    engine::GameObject* panelTitulo = nullptr;
    engine::Dropdown* ctrlTipo = nullptr;      // control-settings panel: control type
    engine::Slider* ctrlVelocidade = nullptr;  // and marker speed
};

// The language on screen (1 Portuguese, 2 Spanish, 3 English), for pictures drawn per
// language: the texts' own, which the saved choice sets at boot and the command line may
// override, so the pictures never disagree with the words around them.
int Idioma_Exibido();

class UI_Manager_Amistoso : public engine::Component {
public:
    GM_Gameplay_Amistoso* gameManager = nullptr;
    engine::ui::Pair<Tela> tela;
    bool narrando = false;
    std::array<engine::SpritePtr, 3> imgResult;  // 0 goal, 1 missed, 2 not yet taken
    engine::TaskId corNarracao = 0;
    std::string prefPanelJogador = "Amistoso/PanelJogador";
    engine::SpritePtr sFXMudo, sFXSom, sBackMudo, sBackSom;
    shell::AudioManager* audioManager = nullptr;
    int caracoroaEscolha = 0;
    int caracoroaResult = 0;
    engine::SpritePtr sDia, sNoite, sDia_chuva, sNoite_chuva;
    int tipoJogo = 1;
    data::MemoryCard_Load* memoryCard = nullptr;

    void start() override;
    void ChangeOrientation();
    Tela& Atual() { return tela.shown(); }

    // Intro and coin toss.
    void SkipIntro();
    void EscolheAzul();
    void EscolheAmarelo();
    void EscolheBater();
    void EscolheDefender();
    void SetFormacaoMdt();
    void SetFormacaoVis();
    void CaraCoroa();
    void IniciaUI();

    // Narration and scoreboard.
    void Narrar(int codigo);
    std::string ReturnGKDefesa() const;
    void AtualizaPlacar(int casa, int fora);
    void LimpaCobrancasUI();
    void AtualizaCobrancaCasaUI(int turno, bool gol);
    void AtualizaCobrancaForaUI(int turno, bool gol);
    const std::string& linha_narrada() const { return linha_; }

    // The pause menus run on the shared menus component of this object.
    Menus_Pausa& Menus();
    bool isPaused() { return Menus().isPaused; }
    void FadeIn();
    void FadeOut();
    void Pause() { Menus().Pause(); }
    void Menu_Controles_In() { Menus().Menu_Controles_In(); }
    void Menu_Controles_Out() { Menus().Menu_Controles_Out(); }
    void MenuSair_In() { Menus().MenuSair_In(); }
    void MenuSair_Out() { Menus().MenuSair_Out(); }
    void AudioIn() { Menus().AudioIn(); }
    void AudioOut() { Menus().AudioOut(); }
    void MenuAjuda_In() { Menus().MenuAjuda_In(); }
    void MenuAjuda_Out() { Menus().MenuAjuda_Out(); }
    void Ajuda_Ataque_In() { Menus().Ajuda_Ataque_In(); }
    void Ajuda_Defesa_In() { Menus().Ajuda_Defesa_In(); }
    void NextImg_Ajuda() { Menus().NextImg_Ajuda(); }
    void BackImg_Ajuda() { Menus().BackImg_Ajuda(); }
    void Ajuda_Dicas_Out() { Menus().Ajuda_Dicas_Out(); }
    void Ajusta_Ctrl_In() { Menus().Ajusta_Ctrl_In(); }
    void Ajusta_Ctrl_Save() { Menus().Ajusta_Ctrl_Save(); }
    void Ajusta_Ctrl_Cancel() { Menus().Ajusta_Ctrl_Cancel(); }
    void MudaControle() { Menus().MudaControle(); }
    void MuteFX() { Menus().MuteFX(); }
    void MuteMenus() { Menus().MuteMenus(); }
    void Next();
    void TrocaEfeito();
    void FimPartida();
    void JogarNovamente();

    // Leaving the match.
    void FechaPartida();
    void FechaPartidaFim();
    void LimpaCobrancasRematch();

    bool menu_animando() { return Menus().animando(); }
    bool saindo() const { return saida_.tomada(); }

private:
    void Mostra(engine::GameObject* Tela::*campo, bool on);
    void MostraTexto(engine::Text* Tela::*campo, const std::string& s);
    void Anima(engine::GameObject* o, const char* estado);
    void AnimaPrimeiroFilho(engine::GameObject* o, const char* estado);
    void PreencheEscalacao(const data::Lista<data::Jogador>& jogadores, bool criar);
    void PreencheBadges();

    engine::Task Narracao(std::string linha);
    engine::Task WaitFormacaoMdt();
    engine::Task WaitCaraCoroa();
    engine::Task WaitEscolheCPU();
    engine::Task WaitResultado();
    engine::Task WaitPerdeuEscolha();
    engine::Task WaitInicio();
    engine::Task WaitNext();
    engine::Task WaitFimPartida();
    engine::Task WaitPlayAgain();
    engine::Task Wait_CloseScene(std::string cena, bool musica);

    std::string linha_;
    std::vector<engine::TaskId> intro_;  // the intro's waits, stopped by the skip button
    bool pronto_ = false;                // the set-up has run
    bool introIniciada_ = false;         // the coin toss has begun (skip and toss once)
    bool escolheu_ = false;              // a colour or a kick-or-keep button was taken
    bool proximo_ = false;               // the next-kick sequence is running
    shell::Trava_Cena saida_;            // leaving or replaying: every button is done
    Menus_Pausa* menus_ = nullptr;
};

}  // namespace match
