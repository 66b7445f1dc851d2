#pragma once
// The pause menu of a match scene and the menus under it: controls (help pages and the
// control settings), audio and the exit. `construir_menus_pausa` builds one orientation's
// panels with their buttons bound to the handlers it is given; `Menus_Pausa` is the
// component that runs them for the practice kinds (training, the tutorial), with what
// differs by kind handed in as hooks.
//
// Opening the pause menu lets the match run through its 0.5 s opening before the time
// scale goes to 0; every panel change then counts real time. A press while a panel is
// still moving is ignored, so the time scale and the menu on screen never disagree.
// The menus run on their own component: a script that cancels its own waits never
// stops a panel half way.
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "shell/tela/trava_cena.hpp"

namespace engine {
class Dropdown;
class Slider;
class UiImage;
}  // namespace engine
namespace shell {
class AudioManager;
}

namespace match {

// One orientation's menu panels.
struct Paineis_Pausa {
    engine::GameObject *pPause = nullptr, *pCtrl = nullptr, *pCtrlAjuda = nullptr, *pCtrlAjudaImg = nullptr,
                       *pCtrlAjusta = nullptr, *pSair = nullptr, *pAudio = nullptr;
    engine::UiImage *imgSomBack = nullptr, *imgSomGame = nullptr;  // the audio panel's switch icons
    engine::Dropdown* ctrlTipo = nullptr;                          // control settings: control type
    engine::Slider* ctrlVelocidade = nullptr;                      // and marker speed
};

// What each button of the menus does.
struct Acoes_Pausa {
    std::function<void()> Pause, Menu_Controles_In, Menu_Controles_Out, MenuAjuda_In, MenuAjuda_Out, Ajuda_Ataque_In,
        Ajuda_Defesa_In, BackImg_Ajuda, NextImg_Ajuda, Ajuda_Dicas_Out, Ajusta_Ctrl_In, Ajusta_Ctrl_Save,
        Ajusta_Ctrl_Cancel, MudaControle, AudioIn, AudioOut, MuteFX, MuteMenus, MenuSair_In, MenuSair_Out, FechaPartida;
};

struct Opcoes_Pausa {
    bool audio = true;                                    // the pause menu offers the audio panel
    const char* pergunta_sair = "Gameplay.SairPergunta";  // the exit confirmation's question
};

// The panels, hidden, on `canv`; each menu card stands in `quadro`.
Paineis_Pausa construir_menus_pausa(engine::GameObject& canv, const engine::ui::Place& quadro, const Acoes_Pausa& a,
                                    const Opcoes_Pausa& o = {});

// The control types' option texts become the texts of "Gameplay." + each text, on both lists.
void Localiza_Tipos_Controle(engine::ui::Pair<Paineis_Pausa>& p);

class Menus_Pausa : public engine::Component {
public:
    engine::ui::Pair<Paineis_Pausa> paineis;
    bool isPaused = false;
    int indexAjuda = 0;         // help page 0..6
    int ajudaAtaqueDefesa = 0;  // 0 none, 1 kicking pages, 2 keeping pages
    float pauseAnimationTime = 0.5f;
    engine::SpritePtr sFXMudo, sFXSom, sBackMudo, sBackSom;
    shell::AudioManager* audioManager = nullptr;

    // The kind's aiming settings that the control settings show and save.
    int* typeJoy = nullptr;
    float* speedJoy = nullptr;
    std::function<void(int)> ModeChanged;
    // Hooks of the kind.
    std::function<void()> FadeIn, FadeOut;  // the scene's fade
    std::function<void(bool)> ao_pausar;    // right after a press of pause (the new isPaused)
    std::function<void()> ao_retomar;       // the pause menu has closed

    Acoes_Pausa acoes();
    void start() override;

    void Pause();
    void Menu_Controles_In();
    void Menu_Controles_Out();
    void MenuAjuda_In();
    void MenuAjuda_Out();
    void Ajuda_Ataque_In();
    void Ajuda_Defesa_In();
    void NextImg_Ajuda();
    void BackImg_Ajuda();
    void Ajuda_Dicas_Out();
    void Ajusta_Ctrl_In();
    void Ajusta_Ctrl_Save();
    void Ajusta_Ctrl_Cancel();
    void MudaControle();
    void AudioIn();
    void AudioOut();
    void MuteFX();
    void MuteMenus();
    void MenuSair_In();
    void MenuSair_Out();
    // Leaves for "Main_Menu": fade out, one real second, time scale 1. With `musica` the
    // music comes back first (the way out of a finished tutorial).
    void FechaPartida(bool musica = false);

    bool animando() const { return animando_; }
    bool saindo() const { return trava_->tomada(); }
    // Shares the scene's own exit lock: once the scene leaves by any way, the menus are done.
    void usar_trava(shell::Trava_Cena& t) { trava_ = &t; }
    Paineis_Pausa& Atual() { return paineis.shown(); }

private:
    using Campo = engine::GameObject* Paineis_Pausa::*;
    void Mostra(Campo c, bool on);
    void SetAjudaDica();
    bool livre() const { return !animando_ && !trava_->tomada(); }
    engine::Task WaitPauseIn();
    engine::Task WaitPauseOut();
    engine::Task Troca(Campo filho, Campo pai, bool abrir);
    engine::Task WaitAjudaDicas_In();
    engine::Task WaitAjudaDicas_Out();
    engine::Task Wait_CloseScene();

    bool animando_ = false;
    shell::Trava_Cena saida_;
    shell::Trava_Cena* trava_ = &saida_;
};

}  // namespace match
