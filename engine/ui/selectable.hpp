#pragma once
// The base of the controls (button, toggle, slider, dropdown, input field): an
// interactable flag (also turned off by a CanvasGroup above), a target graphic
// tinted by the control's state (a control that cannot be used also dims its
// label and icons, so it reads as off), and the test driver's press().
#include "engine/engine.hpp"
#include "engine/interaction.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class Selectable : public Component, public PointerTarget, public Pressable {
public:
    Ref<Graphic> target_graphic;  // tinted by state; the object's own graphic when unset
    Color normal_tint = Color::white();
    Color pressed_tint{0.78f, 0.78f, 0.78f, 1};
    Color disabled_tint{0.78f, 0.78f, 0.78f, 0.5f};
    Color disabled_content_tint{1, 1, 1, 0.4f};  // the labels and icons inside

    bool interactable() const override;
    void set_interactable(bool on) { interactable_ = on; }
    bool interactable_self() const { return interactable_; }
    bool is_pressed() const { return pressed_; }

    bool accepts_pointer() const override { return interactable(); }
    void pointer_down(const PointerEvent&) override { pressed_ = true; }
    void pointer_up(const PointerEvent&) override { pressed_ = false; }
    void on_disable() override { pressed_ = false; }
    void late_update() override;
    void press() override {}

protected:
    Graphic* target() const;

private:
    void tint_content(bool off);
    bool interactable_ = true;
    bool pressed_ = false;
    bool content_off_ = false;
};

}  // namespace engine
