/*
 * Gives graphics a cached rectangle and the basic test of whether a point hits them.
 */
#include "engine/ui/graphic.hpp"

#include "engine/game_object.hpp"

namespace engine {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

RectTransform& Graphic::rect_transform() const {
    if (!rt_) rt_ = &rect_of(object());
    return *rt_;
}

void Graphic::awake() { rect_transform(); }

void Graphic::draw(Renderer&, const DrawArgs&) {}

bool Graphic::accepts_hit(Vec2 p) const {
    if (hit_filter && !hit_filter(p)) return false;
    // The walk runs from the object up to the root, so an enabled filter on a parent can reject
    // points for everything below it.
    for (GameObject* o = &object(); o; o = o->parent())
        for (auto& c : o->components())
            if (auto* f = dynamic_cast<HitFilter*>(c.get()); f && c->enabled() && !f->is_hit_valid(p)) return false;
    return true;
}

}  // namespace engine
