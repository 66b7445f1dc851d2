/*
 * Translates between the stored offsets and the size and pivot position that callers work with.
 * Neither of those is stored, so each setter rewrites both offsets. The screen rectangle does not
 * change here; it follows at the next layout.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/game_object.hpp"

namespace engine {

void RectTransform::set_size_delta(Vec2 s) {
    // Taken before the offsets change, so the rectangle resizes about its pivot: centred at 0,
    // size 40 spans -20 to 20.
    Vec2 p = anchored_position();
    offset_min = {p.x - s.x * pivot.x, p.y - s.y * pivot.y};
    offset_max = {p.x + s.x * (1 - pivot.x), p.y + s.y * (1 - pivot.y)};
}

Vec2 RectTransform::anchored_position() const {
    Vec2 s = size_delta();
    return {offset_min.x + s.x * pivot.x, offset_min.y + s.y * pivot.y};
}

void RectTransform::set_anchored_position(Vec2 p) {
    Vec2 d = p - anchored_position();
    offset_min += d;
    offset_max += d;
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
    anchor_min = {0, 0};
    anchor_max = {1, 1};
    offset_min = {left, bottom};
    offset_max = {-right, -top};
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot_) {
    anchor_min = anchor_max = anchor;
    pivot = pivot_;
    offset_min = {position.x - size.x * pivot.x, position.y - size.y * pivot.y};
    offset_max = offset_min + size;
}

Vec2 RectTransform::screen_to_local(Vec2 screen) const {
    float s = scale_factor_ > 0 ? scale_factor_ : 1;
    // Measured up from the bottom edge, since screen y runs down and local y up.
    return {(screen.x - screen_rect_.x) / s, (screen_rect_.y + screen_rect_.h - screen.y) / s};
}

RectTransform& rect_of(GameObject& obj) {
    if (auto* r = obj.get<RectTransform>()) return *r;
    return obj.add<RectTransform>();
}

}  // namespace engine
