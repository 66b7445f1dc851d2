#pragma once
// The fade panel of a scene (on an object tagged "Canvas"): the scene fades in from it
// when its interface shows and fades out into it before every scene change. The
// fade-in's last frame hides the panel (Panel_Fade) so it stops covering the screen.
#include "engine/engine.hpp"

namespace shell {

class Fade_Canvas : public engine::Component {
public:
    static constexpr const char* tag = "Canvas";
    engine::GameObject* panelFade = nullptr;

    void on_enable() override { FadeIn(); }
    void FadeIn();
    void FadeOut();

    // The fade of the running scene (the component on the object tagged "Canvas"), or null.
    static Fade_Canvas* instance();
};

// On a fade panel: its animation's last event switches the panel off. It covers the
// screen (and takes the presses) while it is shown and not fading in.
class Panel_Fade : public engine::Component {
public:
    void awake() override;
    void update() override;
    void DesativaFade();
    static bool cobrindo(const engine::GameObject& painel);
};

// A full-screen fade panel (black, 1 s each way) under `pai`, with the fade component
// on `portador` (tagged "Canvas" when it is the scene's fade).
Fade_Canvas& criar_fade(engine::GameObject& portador, engine::GameObject& pai, bool fade_da_cena = true);
// The panel alone (black, animated, switching itself off), for a scene's own fade component.
engine::GameObject& painel_de_fade(engine::GameObject& portador, engine::GameObject& pai, bool fade_da_cena = true);
template <class F>
F& criar_fade_de(engine::GameObject& portador, engine::GameObject& pai, bool fade_da_cena = true) {
    auto& painel = painel_de_fade(portador, pai, fade_da_cena);
    auto& f = portador.add<F>();
    f.panelFade = &painel;
    return f;
}

// Waits `time` seconds of real time: it keeps counting while the time scale is 0.
// Zero or less ends at once, in the frame it was started.
engine::Task WaitForRealSeconds(float time);

}  // namespace shell
