#pragma once
// The frame every screen is built in, in one call: the run-long services a scene
// opened on its own would miss, the controller object (with its tag) and its
// component, the portrait and landscape canvases with the switch that shows the one
// of the screen's orientation, and the scene's fade on top.
//
//   auto q = shell::quadro_cena<GM_Minha_Tela>(cena, {.tag = shell::tags::GameContrl});
//   q.em_cada([&](engine::GameObject& canv, bool retrato) { ...widgets of one copy... });
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/orientation_pair.hpp"

namespace shell {

class Fade_Canvas;

struct Opcoes_Quadro {
    const char* tag = nullptr;              // the controller object's tag (shell::tags)
    std::string objeto = "GameController";  // and its name
    bool seguir_rotacao = true;             // false: the copy is chosen once, at start
    bool fade = true;                       // the scene's fade canvas ("Canvas_Fade", tagged "Canvas")
    bool servicos = true;                   // false: the scene makes the few services it needs itself
};

struct Quadro_Base {
    engine::Scene* cena = nullptr;
    engine::GameObject* objeto = nullptr;          // the controller object
    engine::ui::Pair<engine::GameObject*> canvas;  // "Canvas_P" and "Canvas_L"
    engine::ui::OrientationSwitch* orientacao = nullptr;
    Fade_Canvas* fade = nullptr;

    // Builds each copy: f(canvas, retrato) for the portrait canvas, then the landscape one.
    void em_cada(const std::function<void(engine::GameObject&, bool)>& f) const {
        f(*canvas.portrait, true);
        f(*canvas.landscape, false);
    }
    // The phone's back button (Escape on a keyboard) runs `voltar` instead of
    // pressing the screen's marked back button, when no panel is open.
    void ao_voltar(std::function<void()> voltar) const;
};

Quadro_Base montar_quadro(engine::Scene& cena, const Opcoes_Quadro& opcoes = {});

template <class C>
struct Quadro : Quadro_Base {
    C* controle = nullptr;
};

// The frame with the controller component C on its object.
template <class C>
Quadro<C> quadro_cena(engine::Scene& cena, const Opcoes_Quadro& opcoes = {}) {
    Quadro<C> q;
    static_cast<Quadro_Base&>(q) = montar_quadro(cena, opcoes);
    q.controle = &q.objeto->template add<C>();
    return q;
}

// The scene's controller of type C, on the object with this tag (shell::tags), or null.
template <class C>
C* controle_da_cena(const char* tag) {
    if (!engine::Engine::has_current()) return nullptr;
    auto* o = engine::app().find_with_tag(tag);
    return o ? o->get<C>() : nullptr;
}

// On every screen: the back key (one call per press, none during a fade)
// closes the open panel on top; with none open it runs `voltar` when set, otherwise
// presses the screen's marked back or close button.
class Tecla_Voltar : public engine::Component {
public:
    std::function<void()> voltar;
    void update() override;
};

}  // namespace shell
