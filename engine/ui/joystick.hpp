#pragma once
// The on-screen joystick, driven by the pointer. Its object's rectangle (with
// a graphic to catch the pointer) is the touch area; `background` is the ring
// and `handle` the knob, anchored at the ring's centre. Modes: Fixed keeps
// the ring in place; Floating moves the ring to where the press lands;
// Dynamic does that and drags the ring after a finger that goes beyond
// move_threshold. direction() is the knob's offset in ring radii (x right,
// y up, length at most 1; dead_zone gives 0 below it). steering() is what a
// marker should move by: the offset's length raised to response_exponent (a
// small push moves slowly, for fine aim) and built up over ramp_seconds of a
// push, so a short flick cannot throw the marker across the screen.
#include "engine/engine.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class JoystickMode { Fixed = 0, Floating = 1, Dynamic = 2 };

// The steering of a knob offset (length at most 1): its direction, with length
// build_up x length^exponent.
Vec2 joystick_steering(Vec2 offset, float build_up, float exponent);

class Joystick : public Component, public PointerTarget {
public:
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    float handle_range = 1;  // how far the knob may go, in ring radii
    float dead_zone = 0;
    float move_threshold = 1;  // Dynamic: the ring follows beyond this many radii
    float response_exponent = 2;
    float ramp_seconds = 0.5f;  // a held push reaches full speed after this long

    JoystickMode mode() const { return mode_; }
    void set_mode(JoystickMode m);
    void set_mode(int m);  // 0, 1, 2; anything else is ignored

    Vec2 direction() const { return direction_; }
    float horizontal() const { return direction_.x; }
    float vertical() const { return direction_.y; }
    bool is_dragging() const { return dragging_; }
    Vec2 steering() const { return joystick_steering(direction_, build_up_, response_exponent); }
    // 0 at the start of a push, 1 once it has been held ramp_seconds.
    float build_up() const { return build_up_; }

    // The ring back to its own place, the knob centred, direction 0.
    void center();
    // As if the pointer were lifted.
    void release();

    void start() override;
    void update() override;
    void on_disable() override { release(); }
    bool handles_drag() const override { return true; }
    void pointer_down(const PointerEvent& e) override;
    void pointer_move(const PointerEvent& e) override { follow(e.position); }
    void pointer_up(const PointerEvent&) override { release(); }

private:
    void follow(Vec2 screen);
    void move_ring_to(Vec2 screen);
    JoystickMode mode_ = JoystickMode::Fixed;
    Vec2 direction_;
    bool dragging_ = false;
    float build_up_ = 0;
    Vec2 home_;
    bool has_home_ = false;
};

}  // namespace engine
