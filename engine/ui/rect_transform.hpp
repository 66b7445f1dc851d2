#pragma once
// Where a widget sits inside its parent's rectangle. Units are the canvas's
// reference units, y grows upwards and (0, 0) is the parent's lower-left corner:
// the rectangle runs from parent.min + anchor_min * parent.size + offset_min to
// parent.min + anchor_max * parent.size + offset_max. The pivot is the point
// (in fractions of the rectangle) that anchored_position places and that scale
// and rotation turn about. The UI system works out rect() in screen pixels
// (top-left origin, y down) every frame.
#include "engine/component.hpp"
#include "engine/math.hpp"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset_min{-50, -50};
    Vec2 offset_max{50, 50};

    // The size beyond what the anchors span (the size itself when both anchors are one point).
    Vec2 size_delta() const { return offset_max - offset_min; }
    void set_size_delta(Vec2 s);
    // The pivot's place relative to the anchors' reference point.
    Vec2 anchored_position() const;
    void set_anchored_position(Vec2 p);
    // Fills the parent, with margins (left, bottom, right, top) in canvas units.
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // One anchor point, a position from it and a size.
    void place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot_ = {0.5f, 0.5f});

    // Results of the last layout.
    const Rect& rect() const { return screen_rect_; }                                         // screen pixels
    Vec2 size() const { return {local_max_.x - local_min_.x, local_max_.y - local_min_.y}; }  // canvas units, unscaled
    float scale_factor() const { return scale_factor_; }  // pixels per canvas unit, with the objects' scale
    float rotation() const { return rotation_; }          // degrees, clockwise on screen
    Canvas* canvas() const { return canvas_; }
    bool laid_out() const { return laid_out_; }
    // Screen pixels to a point in this rectangle's own units (origin at its lower-left corner).
    Vec2 screen_to_local(Vec2 screen) const;
    // A widget that moves itself between layouts may say where it now is on screen.
    void screen_rect_hint(const Rect& r) { screen_rect_ = r; }

private:
    friend class UiSystem;
    Rect screen_rect_;
    Vec2 local_min_, local_max_;
    float scale_factor_ = 1;
    float rotation_ = 0;
    Canvas* canvas_ = nullptr;
    bool laid_out_ = false;
};

// Shorthand for builders: the rectangle of an object, added when missing.
RectTransform& rect_of(class GameObject& obj);

}  // namespace engine
