#pragma once
// A pressable control: a click (pointer down and up over it, or the driver's
// press) calls every listener and plays its sound, when it is interactable.
#include <functional>
#include <string>

#include "engine/ui/event.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class AudioSource;

class Button : public Selectable, public TextSource {
public:
    Event<> on_click;
    Ref<AudioSource> sound;  // played at each click; usually a source on the button's own object

    void add_listener(std::function<void()> f) { on_click.add(std::move(f)); }
    void add_listener(std::function<void(int)> f, int arg) {
        on_click.add([f = std::move(f), arg] { f(arg); });
    }
    void pointer_click(const PointerEvent&) override { click(); }
    void press() override { click(); }
    // The first text below the button (its label).
    std::string shown_text() const override;

private:
    void click();
};

}  // namespace engine
