#pragma once
// An on/off control; its checkmark graphic shows while it is on. Toggles of
// one group are exclusive.
#include "engine/ui/event.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    Ref<Graphic> checkmark;
    Ref<ToggleGroup> group;
    Event<bool> on_value_changed;

    bool is_on() const { return on_; }
    void set_is_on(bool on, bool notify = true);
    void pointer_click(const PointerEvent&) override { press(); }
    void press() override;
    void late_update() override;

private:
    bool on_ = false;
};

class ToggleGroup : public Component {
public:
    bool allow_switch_off = false;
    // The toggles that name this group and are active.
    std::vector<Toggle*> toggles() const;
};

}  // namespace engine
