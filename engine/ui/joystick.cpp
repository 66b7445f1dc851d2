/*
 * Turns pointer positions into a knob offset and a steering vector. pointer_down starts a drag,
 * and follow measures the pointer against the ring's rectangle, moving the ring first where the
 * mode asks for it. update ramps build_up_ while the knob is held off centre, and release clears
 * both. The ring's home_ has to be recorded before a press moves it, or center could not bring it
 * back.
 */
#include "engine/ui/joystick.hpp"

#include <cmath>

namespace engine {

Vec2 joystick_steering(Vec2 offset, float build_up, float exponent) {
    float mag = offset.length();
    if (mag <= 0 || build_up <= 0) return {0, 0};
    // Dividing by mag leaves only the direction, then the curve sets the length: 0.5 with exponent
    // 2 and full build-up gives 0.25.
    float k = clamp(build_up, 0, 1) * std::pow(std::min(mag, 1.f), exponent) / mag;
    return offset * k;
}

// A push builds up while the knob is off centre; letting go or coming back to the centre starts again.
void Joystick::update() {
    constexpr float rest = 0.05f;
    if (!dragging_ || direction_.length() < rest) {
        build_up_ = 0;
        return;
    }
    // With ramp_seconds 0.5, a 0.1 s frame adds 0.2. Zero or less means full strength at once,
    // without a division.
    build_up_ = ramp_seconds > 0 ? std::min(1.f, build_up_ + time().unscaled_delta / ramp_seconds) : 1.f;
}

void Joystick::start() {
    if (RectTransform* bg = background.get()) {
        home_ = bg->anchored_position();
        has_home_ = true;
    }
}

void Joystick::set_mode(JoystickMode m) {
    mode_ = m;
    // An earlier mode may have left the ring displaced, and Fixed never moves it again on a press.
    if (m == JoystickMode::Fixed) center();
}

void Joystick::set_mode(int m) {
    if (m >= 0 && m <= 2) set_mode(JoystickMode(m));
}

void Joystick::center() {
    RectTransform* bg = background.get();
    if (bg) {
        if (!has_home_) {
            home_ = bg->anchored_position();
            has_home_ = true;
        }
        bg->set_anchored_position(home_);
    }
    if (RectTransform* h = handle.get()) h->set_anchored_position({0, 0});
    direction_ = {0, 0};
    build_up_ = 0;
}

void Joystick::release() {
    dragging_ = false;
    direction_ = {0, 0};
    build_up_ = 0;
    if (RectTransform* h = handle.get()) h->set_anchored_position({0, 0});
    if (mode_ != JoystickMode::Fixed) center();
}

void Joystick::move_ring_to(Vec2 p) {
    RectTransform* bg = background.get();
    if (!bg) return;
    const Rect& r = bg->rect();
    float s = bg->scale_factor() > 0 ? bg->scale_factor() : 1;
    Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // Pixels to canvas units, with y flipped: at scale 2, a point 40 px right of and 20 px below
    // the centre gives {20, -10}.
    Vec2 d{(p.x - centre.x) / s, -(p.y - centre.y) / s};
    bg->set_anchored_position(bg->anchored_position() + d);
    // The rectangle follows at the next layout; keep it current for this frame's maths.
    bg->screen_rect_hint({r.x + (p.x - centre.x), r.y + (p.y - centre.y), r.w, r.h});
}

void Joystick::pointer_down(const PointerEvent& e) {
    if (!has_home_) start();
    dragging_ = true;
    // Comes before follow, which then finds the pointer at the ring's new centre and starts from
    // no offset.
    if (mode_ != JoystickMode::Fixed) move_ring_to(e.position);
    follow(e.position);
}

void Joystick::follow(Vec2 p) {
    if (!dragging_) return;
    RectTransform* bg = background.get();
    if (!bg) return;
    const Rect& r = bg->rect();
    // radius and centre are copies because move_ring_to changes the rectangle that r refers to.
    float radius = r.w * 0.5f;
    if (radius <= 0) return;
    Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    Vec2 in{(p.x - centre.x) / radius, -(p.y - centre.y) / radius};
    float mag = in.length();
    if (mode_ == JoystickMode::Dynamic && mag > move_threshold) {
        // With a threshold of 1 and the pointer 1.4 radii out, the ring moves 0.4 and the knob
        // stays at 1.
        Vec2 excess = in.normalized() * (mag - move_threshold);  // in radii, y up
        move_ring_to({centre.x + excess.x * radius, centre.y - excess.y * radius});
        in = in - excess;
        mag = in.length();
    }
    if (mag > 1) in = in / mag, mag = 1;
    // The dead zone silences only direction_; the knob is still drawn under the finger.
    direction_ = mag < dead_zone ? Vec2{0, 0} : in;
    if (RectTransform* h = handle.get()) {
        float units = radius / (bg->scale_factor() > 0 ? bg->scale_factor() : 1);
        h->set_anchored_position(in * (units * handle_range));
    }
}

}  // namespace engine
