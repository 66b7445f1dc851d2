/*
 * Drives a scene's black fade panel through two one-second animation states. `FadeIn` and
 * `FadeOut` activate the panel and play their state, and an event at the end of the fade-in
 * switches the panel off. While the panel is active, `Panel_Fade` keeps deciding whether it takes
 * presses. Other code reaches the running scene's fade through the tag that `painel_de_fade` puts
 * on the carrier.
 */
#include "shell/ui/fade_canvas.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/build.hpp"

namespace shell {
namespace {
void tocar(engine::GameObject* painel, const char* estado) {
    if (!painel) return;
    // The end of a fade-in leaves the panel inactive, so it has to be active again before a state
    // is played.
    painel->set_active(true);
    if (auto* a = painel->get<engine::Animator>()) a->play(estado);
    // Fading in, the screen below is already usable: presses go through.
    if (auto* i = painel->get<engine::UiImage>()) i->raycast_target = Panel_Fade::cobrindo(*painel);
}

engine::ControllerPtr controle_fade() {
    // The controller is registered under its name on first use, and later panels share it.
    if (auto c = engine::find_controller("Fade_Canvas")) return c;
    engine::AnimatorController c;
    c.add_state("Idle", 0.1f);
    auto& in = c.add_state("CanvasFadeIn", 1.f);
    in.track("", engine::TrackProperty::Alpha, {{0, 1.f}, {1.f, 0.f}});
    in.event(1.f, "DesativaFade");
    // This state has no closing event, so the panel stays up and black until the scene changes or
    // another fade plays.
    auto& out = c.add_state("CanvasFadeOut", 1.f);
    out.track("", engine::TrackProperty::Alpha, {{0, 0.f}, {1.f, 1.f}});
    engine::register_controller("Fade_Canvas", std::move(c));
    return engine::find_controller("Fade_Canvas");
}
}  // namespace

void Fade_Canvas::FadeIn() { tocar(panelFade, "CanvasFadeIn"); }
void Fade_Canvas::FadeOut() { tocar(panelFade, "CanvasFadeOut"); }

Fade_Canvas* Fade_Canvas::instance() {
    if (!engine::Engine::has_current()) return nullptr;
    for (auto* o : engine::app().find_all_with_tag(tag))
        if (auto* f = o->get<Fade_Canvas>()) return f;
    return nullptr;
}

void Panel_Fade::awake() {
    on_event("DesativaFade", [this] { DesativaFade(); });
}

void Panel_Fade::DesativaFade() { object().set_active(false); }

void Panel_Fade::update() {
    if (auto* i = object().get<engine::UiImage>()) i->raycast_target = cobrindo(object());
}

bool Panel_Fade::cobrindo(const engine::GameObject& painel) {
    if (!painel.active_in_hierarchy()) return false;
    auto* a = painel.get<engine::Animator>();
    // Any state but the fade-in counts as covering, and so does a panel without an animator.
    return !(a && a->is_in_state("CanvasFadeIn"));
}

engine::GameObject& painel_de_fade(engine::GameObject& portador, engine::GameObject& pai, bool fade_da_cena) {
    if (fade_da_cena) portador.set_tag(Fade_Canvas::tag);
    auto& img = engine::ui::image(pai, "Panel_Fade", engine::ui::Place::fill(), engine::Color::black());
    auto& painel = img.object();
    auto& anim = painel.add<engine::Animator>();
    anim.controller = controle_fade();
    // Unscaled time lets the fade run while the game's time scale is 0.
    anim.update_mode = engine::AnimatorUpdate::Unscaled;
    painel.add<Panel_Fade>();
    return painel;
}

Fade_Canvas& criar_fade(engine::GameObject& portador, engine::GameObject& pai, bool fade_da_cena) {
    return criar_fade_de<Fade_Canvas>(portador, pai, fade_da_cena);
}

engine::Task WaitForRealSeconds(float time) {
    double start = engine::time().realtime;
    while (engine::time().realtime < start + double(time)) co_await engine::next_frame();
}

}  // namespace shell
