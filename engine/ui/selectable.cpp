#include "engine/ui/selectable.hpp"

#include "engine/ui/ui_system.hpp"

namespace engine {

bool Selectable::interactable() const { return interactable_ && groups_allow_interaction(object()); }

Graphic* Selectable::target() const {
    if (Graphic* g = target_graphic.get()) return g;
    return object().get<Graphic>();
}

void Selectable::late_update() {
    if (Graphic* g = target()) g->state_tint = !interactable() ? disabled_tint : (pressed_ ? pressed_tint : normal_tint);
}

}  // namespace engine
