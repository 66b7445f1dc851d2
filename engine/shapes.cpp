/*
 * Draws the rectangle and text components by walking the object tree depth first, so children are
 * painted over their parents.
 */
#include "engine/shapes.hpp"

#include "engine/engine.hpp"

namespace engine {

void ShapeSystem::render(Engine& e, Renderer& r) {
    if (!r.draws()) return;
    float w = float(e.screen_width()), h = float(e.screen_height());
    auto px = [&](const Rect& a) { return Rect{a.x * w, a.y * h, a.w * w, a.h * h}; };
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        // Returning here also hides everything below the object, as children are reached only
        // through it.
        if (!o.active_self() || o.destroyed()) return;
        for (auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* s = dynamic_cast<ShapeRect*>(c.get())) r.fill_rect(px(s->area), s->color);
            else if (auto* t = dynamic_cast<ShapeText*>(c.get())) {
                TextStyle st = t->style;
                // 0.05 on a 600-high screen becomes 30; the scaling is done on a copy.
                st.size *= h;
                r.draw_text(t->text, px(t->area), st);
            }
        }
        for (auto& ch : o.children()) walk(*ch);
    };
    for (auto& root : e.roots()) walk(*root);
}

}  // namespace engine
