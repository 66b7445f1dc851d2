#pragma once
// What the UI system draws and hit-tests: a Graphic fills its RectTransform.
// Pointer hits go to the topmost graphic under the pointer whose
// raycast_target is set and whose filters accept the point; the event then
// goes to the nearest PointerTarget on that object or above it.
#include <functional>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/presentation.hpp"
#include "engine/renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

struct DrawArgs {
    Rect rect;                    // screen pixels
    float scale = 1;              // pixels per canvas unit
    float alpha = 1;              // from the canvas groups above
    float rotation = 0;           // degrees
    Color tint = Color::white();  // the control's state colour (pressed, disabled)
};

class Graphic : public Component, public ColorHolder {
public:
    Color shown_color() const override { return color; }
    void show_color(Color c) override { color = c; }
    Color color = Color::white();
    bool raycast_target = true;
    // An extra test of a hit point (screen pixels); false lets the pointer through.
    std::function<bool(Vec2)> hit_filter;

    RectTransform& rect_transform() const;
    void awake() override;
    virtual void draw(Renderer& r, const DrawArgs& a);
    // Inside the rectangle is already known; may this point hit?
    virtual bool accepts_hit(Vec2 screen_point) const;

    // Set each frame by the control that owns this graphic.
    Color state_tint = Color::white();

private:
    mutable RectTransform* rt_ = nullptr;
};

// A hit filter as a component: every HitFilter on the hit object or above it
// must accept the point.
class HitFilter : public Component {
public:
    virtual bool is_hit_valid(Vec2 screen_point) const = 0;
};

struct PointerEvent {
    Vec2 position;        // screen pixels
    Vec2 press_position;  // where the press began
    Vec2 delta;           // since the last event
};

// What receives pointer events (buttons, sliders, scroll views, the joystick).
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual bool accepts_pointer() const { return true; }  // false: the event stops here unused
    virtual bool handles_press() const { return true; }
    virtual bool handles_drag() const { return false; }
    virtual void pointer_down(const PointerEvent&) {}
    virtual void pointer_move(const PointerEvent&) {}  // each frame the pointer moves while held
    virtual void pointer_up(const PointerEvent&) {}
    virtual void pointer_click(const PointerEvent&) {}
    virtual void begin_drag(const PointerEvent&) {}
    virtual void drag(const PointerEvent&) {}
    virtual void end_drag(const PointerEvent&) {}
    // The mouse wheel over the target (or over what lies on it): notches as Input::wheel.
    virtual bool handles_wheel() const { return false; }
    virtual void wheel(Vec2) {}
};

Color multiply(Color a, Color b);

}  // namespace engine
