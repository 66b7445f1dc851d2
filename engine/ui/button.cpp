/*
 * Turns a click or a press into the button's sound and its listeners' calls, provided the button
 * is interactable and active.
 */
#include "engine/ui/button.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/ui/text.hpp"

namespace engine {

void Button::click() {
    if (!interactable() || !active_and_enabled()) return;
    if (AudioSource* s = sound.get()) s->play();
    on_click.invoke();
}

std::string Button::shown_text() const {
    if (auto* t = object().get_in_children<Text>(true)) return t->text;
    return {};
}

}  // namespace engine
