/*
 * Switches toggles and keeps a group exclusive: clicks and press() go through set_is_on(), which
 * may refuse to switch off, and late_update() brings the checkmark back in line with the state.
 */
#include "engine/ui/toggle.hpp"

#include "engine/engine.hpp"

namespace engine {

void Toggle::set_is_on(bool on, bool notify) {
    if (on == on_) return;
    ToggleGroup* g = group.get();
    if (!on && g && !g->allow_switch_off) {
        bool other_on = false;
        for (Toggle* t : g->toggles()) other_on |= t != this && t->is_on();
        if (!other_on) return;  // one of the group stays on
    }
    // Set before the others are switched off, so their handlers already see this toggle on.
    on_ = on;
    if (on && g)
        for (Toggle* t : g->toggles())
            if (t != this && t->is_on()) {
                // Written directly; that toggle's checkmark follows in its own late_update().
                t->on_ = false;
                if (notify) t->on_value_changed.invoke(false);
            }
    if (Graphic* c = checkmark.get()) c->set_enabled(on_);
    if (notify) on_value_changed.invoke(on_);
}

void Toggle::press() {
    if (!interactable() || !active_and_enabled()) return;
    set_is_on(!on_);
}

void Toggle::late_update() {
    Selectable::late_update();
    if (Graphic* c = checkmark.get(); c && c->enabled() != on_) c->set_enabled(on_);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : object().engine().find_objects_of_type<Toggle>())
        if (t->group.get() == this) out.push_back(t);
    return out;
}

}  // namespace engine
