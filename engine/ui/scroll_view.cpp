/*
 * Scrolls by shifting the content's anchored position within the amount by which it outsizes the
 * viewport. drag and wheel write a free position first, then clamp_content pulls it back into
 * range. x runs from -range.x to 0 and y from 0 to range.y. Sizes come from the last layout, so
 * added rows extend the range only after the next one.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>

namespace engine {

Vec2 ScrollView::scroll_range() const {
    RectTransform* c = content.get();
    RectTransform* v = viewport.get();
    if (!v) v = object().get<RectTransform>();
    if (!c || !v) return {0, 0};
    // Content smaller than the viewport gives 0, which pins that axis.
    return {std::max(0.f, c->size().x - v->size().x), std::max(0.f, c->size().y - v->size().y)};
}

void ScrollView::clamp_content() {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 range = scroll_range();
    Vec2 p = c->anchored_position();
    p.x = clamp(p.x, -range.x, 0);
    p.y = clamp(p.y, 0, range.y);
    c->set_anchored_position(p);
}

void ScrollView::drag(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!c) return;
    // Pointer movement is in pixels: at scale 2, a 30 px drag moves the content 15 units.
    float s = c->scale_factor() > 0 ? c->scale_factor() : 1;
    Vec2 p = c->anchored_position();
    if (horizontal) p.x += e.delta.x / s;
    if (vertical) p.y -= e.delta.y / s;  // screen y runs down
    c->set_anchored_position(p);
    clamp_content();
}

void ScrollView::wheel(Vec2 notches) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 p = c->anchored_position();
    // A list that only runs sideways takes the usual up-and-down wheel too.
    const float across = notches.x != 0 ? notches.x : (vertical ? 0 : -notches.y);
    if (horizontal) p.x -= across * wheel_step;
    if (vertical) p.y -= notches.y * wheel_step;  // up shows what is above
    c->set_anchored_position(p);
    clamp_content();
}

GameObject* ScrollView::add_row(std::string_view template_name) {
    RectTransform* c = content.get();
    if (!c) return nullptr;
    return object().engine().instantiate(template_name, &c->object());
}

void ScrollView::clear_rows() {
    if (RectTransform* c = content.get())
        for (auto& ch : c->object().children()) object().engine().destroy(*ch);
}

int ScrollView::row_count() const {
    RectTransform* c = content.get();
    if (!c) return 0;
    int n = 0;
    // Children already destroyed can still be in the list, so they are left out.
    for (auto& ch : c->object().children()) n += ch->destroyed() ? 0 : 1;
    return n;
}

float ScrollView::vertical_position() const {
    RectTransform* c = content.get();
    Vec2 range = scroll_range();
    // Content that fits reads as 1, the top, and the division by a zero range is avoided.
    if (!c || range.y <= 0) return 1;
    return 1 - clamp01(c->anchored_position().y / range.y);
}

void ScrollView::set_vertical_position(float t) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 p = c->anchored_position();
    // The inverse of vertical_position: t 0.75 with a range of 200 gives y 50. Clamping t already
    // keeps y in range.
    p.y = (1 - clamp01(t)) * scroll_range().y;
    c->set_anchored_position(p);
}

}  // namespace engine
