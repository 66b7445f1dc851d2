/*
 * Derives whether a control can be used and shows it as tints. late_update() resolves the target's
 * tint, with disabled winning over pressed, and recolours the graphics below only when usability
 * flips.
 */
#include "engine/ui/selectable.hpp"

#include <vector>

#include "engine/ui/ui_system.hpp"

namespace engine {

bool Selectable::interactable() const { return interactable_ && groups_allow_interaction(object()); }

Graphic* Selectable::target() const {
    if (Graphic* g = target_graphic.get()) return g;
    return object().get<Graphic>();
}

void Selectable::late_update() {
    const bool off = !interactable();
    if (Graphic* g = target()) g->state_tint = off ? disabled_tint : (pressed_ ? pressed_tint : normal_tint);
    if (off != content_off_) tint_content(off);
}

// The graphics under the control, except those of controls nested in it (they tint themselves).
void Selectable::tint_content(bool off) {
    content_off_ = off;
    Graphic* own = target();
    std::vector<Graphic*> gs;
    object().collect_in_children(gs, true);
    for (Graphic* g : gs) {
        if (g == own) continue;
        bool nested = false;
        // Climbs from the graphic to this control; a Selectable met on the way, even on the
        // graphic's own object, means the tint is left to that one.
        for (GameObject* o = &g->object(); o && o != &object(); o = o->parent())
            if (o->get<Selectable>()) nested = true;
        if (!nested) g->state_tint = off ? disabled_content_tint : Color::white();
    }
}

}  // namespace engine
