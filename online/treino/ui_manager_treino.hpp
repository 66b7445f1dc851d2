#pragma once
// The menus of the training scene, on the same object as the training manager: the
// control groups and fades the manager asks for, the Next step, the pause menu with
// the controls menu (help pages, control settings), the exit to "Main_Menu" and the
// training-type list. Every panel has a portrait and a landscape copy; the copy of the
// orientation read at start is used throughout.
//
// Resuming from the pause abandons the running turn and starts a new one, through the
// same Next step as the button: a Next already under way is the one turn started.
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/slider.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace shell {
class AudioManager;
}
namespace data {
class MemoryCard_Load;
}

namespace online {

class GM_Gameplay_Treino;

// The scene's fade: at start it only covers the screen; the first turn's authorisation fades it in.
class Fade_Canvas_Treino : public shell::Fade_Canvas {
public:
    void on_enable() override;
};

// The widgets of one orientation.
struct Tela_Treino {
    engine::GameObject *pButtons = nullptr, *uiAtaque = nullptr, *uiDefesa = nullptr;
    engine::GameObject *pPause = nullptr, *pCtrl = nullptr, *pCtrlAjuda = nullptr, *pCtrlAjudaImg = nullptr,
                       *pCtrlAjusta = nullptr, *pSair = nullptr;
    engine::Dropdown* ctrlTipo = nullptr;       // control settings: the control type
    engine::Slider* ctrlVelocidade = nullptr;   // and the joystick speed
    engine::Dropdown* dropTreino = nullptr;     // the training type (Tipo_Treino by option)
    engine::GameObject *canv = nullptr, *mCam = nullptr;
};

class UI_Manager_Treino : public engine::Component {
public:
    GM_Gameplay_Treino* gameManager = nullptr;
    data::MemoryCard_Load* memoryCard = nullptr;
    shell::AudioManager* audioManager = nullptr;
    engine::ui::Pair<Tela_Treino> tela;
    bool isPaused = false;
    int indexAjuda = 0;         // help page 0..6
    int ajudaAtaqueDefesa = 0;  // 0 none, 1 attack pages, 2 defence pages
    float pauseAnimationTime = 0.5f;
    bool portrait = true;

    void start() override;
    void ChangeOrientation();
    Tela_Treino& Atual() { return tela.of(portrait); }

    // Called by the training manager.
    void AtivaAtaque(bool on);
    void AtivaDefesa(bool on);
    void DesativaBtns();
    void FadeIn();
    void FadeOut();

    // Handlers of the scene's buttons and lists.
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
    void Ajusta_Ctrl_Cancel();
    void Ajusta_Ctrl_Save();
    void MudaControle();
    void MenuSair_In();
    void MenuSair_Out();
    void FechaPartida();
    void TrocaTipoTreino();
    void Next();

    bool menu_animando() const { return menuAnimando_; }
    bool proximo_em_curso() const { return proximo_; }

private:
    void Mostra(engine::GameObject* Tela_Treino::*campo, bool on);
    void SetAjudaDica();
    engine::Task WaitPauseIn();
    engine::Task WaitPauseOut();
    engine::Task Troca(engine::GameObject* Tela_Treino::*filho, engine::GameObject* Tela_Treino::*pai, bool abrir);
    engine::Task WaitAjudaDicas(bool abrir);
    engine::Task WaitNext();
    engine::Task WaitFecha();

    bool menuAnimando_ = false;  // a panel or a fade is moving: the menu buttons wait
    bool proximo_ = false;       // the Next step is under way
    bool saindo_ = false;        // leaving for the main menu
    int turno_da_pausa_ = 0;     // the turn running when the pause opened
};

}  // namespace online
