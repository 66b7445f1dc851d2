#pragma once
// A value between min and max set by pressing or dragging along the slider;
// the fill and the handle follow the value.
#include "engine/ui/event.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    float min_value = 0;
    float max_value = 1;
    bool whole_numbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fill_rect;    // stretched from the start to the value
    Ref<RectTransform> handle_rect;  // placed at the value
    Event<float> on_value_changed;

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); the event fires when the value changes.
    void set_value(float v);
    void set_value_without_notify(float v);
    float normalized_value() const;
    void set_normalized_value(float t);

    bool handles_drag() const override { return true; }
    void pointer_down(const PointerEvent& e) override;
    void pointer_move(const PointerEvent& e) override;
    void drag(const PointerEvent&) override {}
    void late_update() override;

private:
    float clamp_value(float v) const;
    void set_from_pointer(Vec2 p);
    float value_ = 0;
};

}  // namespace engine
