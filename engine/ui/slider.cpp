/*
 * Keeps a value within its limits and maps it to and from a position along the slider. A press or
 * move becomes a fraction of the rectangle, then a value through set_value(), which notifies;
 * late_update() turns the value back into anchors for the fill and handle.
 */
#include "engine/ui/slider.hpp"

#include <cmath>

namespace engine {

float Slider::clamp_value(float v) const {
    // Sorted because min_value may exceed max_value; the slider then runs from the larger number
    // to the smaller.
    float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    v = clamp(v, lo, hi);
    if (whole_numbers) v = std::round(v);
    return v;
}

void Slider::set_value(float v) {
    v = clamp_value(v);
    if (v == value_) return;
    // Stored before the event, so a handler that reads value() or sets the same value again sees
    // no further change.
    value_ = v;
    on_value_changed.invoke(value_);
}

void Slider::set_value_without_notify(float v) { value_ = clamp_value(v); }

float Slider::normalized_value() const {
    if (max_value == min_value) return 0;
    return clamp01((value_ - min_value) / (max_value - min_value));
}

void Slider::set_normalized_value(float t) { set_value(min_value + (max_value - min_value) * clamp01(t)); }

void Slider::set_from_pointer(Vec2 p) {
    const Rect& r = rect_of(object()).rect();
    if (r.w <= 0 || r.h <= 0) return;
    float t = 0;
    switch (direction) {
        case SliderDirection::LeftToRight: t = (p.x - r.x) / r.w; break;
        case SliderDirection::RightToLeft: t = 1 - (p.x - r.x) / r.w; break;
        // Screen y grows downwards, so upward sliders invert it: with r.y 100 and r.h 200, a press
        // at 250 gives 1 - 0.75 = 0.25.
        case SliderDirection::BottomToTop: t = 1 - (p.y - r.y) / r.h; break;
        case SliderDirection::TopToBottom: t = (p.y - r.y) / r.h; break;
    }
    set_normalized_value(t);
}

void Slider::pointer_down(const PointerEvent& e) {
    Selectable::pointer_down(e);
    set_from_pointer(e.position);
}

void Slider::pointer_move(const PointerEvent& e) { set_from_pointer(e.position); }

void Slider::late_update() {
    Selectable::late_update();
    float t = normalized_value();
    bool horiz = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // Reversed directions fill from the far end: at t = 0.25 the anchors run from 0.75 to 1.
    if (RectTransform* f = fill_rect.get()) {
        if (horiz) {
            f->anchor_min.x = reverse ? 1 - t : 0;
            f->anchor_max.x = reverse ? 1 : t;
        } else {
            f->anchor_min.y = reverse ? 1 - t : 0;
            f->anchor_max.y = reverse ? 1 : t;
        }
    }
    if (RectTransform* h = handle_rect.get()) {
        float at = reverse ? 1 - t : t;
        if (horiz) h->anchor_min.x = h->anchor_max.x = at;
        else h->anchor_min.y = h->anchor_max.y = at;
    }
}

}  // namespace engine
