#pragma once
// The interface of the training scene, on the same object as the training manager: the
// control groups and fades the manager asks for, the Next step and the training-type
// list. The pause menu with the controls menu (help pages, control settings) and the
// exit to "Main_Menu" is the match's shared `Menus_Pausa` (`menus`), on the same object,
// with the training's hooks: the effects muted while paused, and a new turn on resume.
// Every widget has a portrait and a landscape copy; the scene's switch chooses the copy
// once, at start, and every step addresses the one it shows.
//
// Resuming abandons the running turn and starts a new one through the same Next step as
// the button, so a Next already under way, or a turn begun while the menu slid in, is the
// one new turn.
#include "engine/engine.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/text.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace shell {
class AudioManager;
}
namespace data {
class MemoryCard_Load;
}
namespace match {
class Menus_Pausa;
}

namespace online {

class GM_Gameplay_Treino;

// The scene's fade: at start it only covers the screen; the first turn's authorisation fades it in.
class Fade_Canvas_Treino : public shell::Fade_Canvas {
public:
    void on_enable() override;
};

// The widgets of one orientation (the menu panels are the shared menus').
struct Tela_Treino {
    engine::GameObject *pButtons = nullptr, *uiAtaque = nullptr, *uiDefesa = nullptr;
    engine::Dropdown* dropTreino = nullptr;  // the training type (Tipo_Treino by option)
    engine::Text* resultado = nullptr;       // the word of the kick's result
    engine::GameObject* mCam = nullptr;
};

class UI_Manager_Treino : public engine::Component {
public:
    GM_Gameplay_Treino* gameManager = nullptr;
    match::Menus_Pausa* menus = nullptr;
    data::MemoryCard_Load* memoryCard = nullptr;
    shell::AudioManager* audioManager = nullptr;
    engine::ui::Pair<Tela_Treino> tela;

    void awake() override;
    void start() override;
    void ChangeOrientation();
    Tela_Treino& Atual() { return tela.shown(); }

    // Called by the training manager.
    void FadeIn();
    void FadeOut();
    // The kick's result in a word (goal, saved, off target, too short); 0 hides it.
    void MostraResultado(int result, bool defendida);

    // Handlers of the scene's buttons and lists (the menus' own are on `menus`).
    void Pause();
    void TrocaTipoTreino();
    void Next();

    bool isPaused() const;
    bool proximo_em_curso() const { return proximo_; }

private:
    engine::Task WaitNext();
    bool proximo_ = false;    // the Next step is under way
    int turno_da_pausa_ = 0;  // the turn running when the pause opened
};

}  // namespace online
