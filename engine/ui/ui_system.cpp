/*
 * Turns the object tree into a flat list of drawables in paint order, read forwards to draw and
 * backwards to find what lies under the pointer. layout() rebuilds it from the canvases:
 * lay_out_rect() places the child rectangles while walk() passes alpha, clip and interactability
 * down. A frame runs layout, pointer dispatch and keyboard input in frame_begin(), then layout
 * again and drawing in render(). dispatch() keeps the press and drag receivers from the press
 * until the release. Item pointers last only until the next layout.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_group.hpp"

namespace engine {
namespace {
// Rectangles that lie apart give a zero size, not a negative one: spans 0..10 and 20..30 meet at
// x0 = 20, x1 = 10, so the width is 0.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

// Starts at the object itself and climbs to the root; a disabled CanvasGroup has no say.
bool groups_allow_interaction(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (auto* g = o->get<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

// Places a rectangle inside its parent's, in canvas units with y up, then converts it to pixels
// with y down. A point p maps to origin + p * k before S is applied.
void UiSystem::lay_out_rect(RectTransform& rt, Vec2 pmin, Vec2 pmax, Vec2 origin, Vec2 k, float S, float sh,
                            Canvas& canvas) {
    Vec2 ps = pmax - pmin;
    Vec2 mn{pmin.x + rt.anchor_min.x * ps.x + rt.offset_min.x, pmin.y + rt.anchor_min.y * ps.y + rt.offset_min.y};
    Vec2 mx{pmin.x + rt.anchor_max.x * ps.x + rt.offset_max.x, pmin.y + rt.anchor_max.y * ps.y + rt.offset_max.y};
    rt.local_min_ = mn;
    rt.local_max_ = mx;
    Vec3 sc = rt.transform().local_scale();
    Vec2 P{mn.x + (mx.x - mn.x) * rt.pivot.x, mn.y + (mx.y - mn.y) * rt.pivot.y};
    Vec2 k2{k.x * sc.x, k.y * sc.y};
    // Moves the origin so the pivot stays put under scaling. For a span of 100..300 with pivot 0.5
    // and scale 0.5, P is 200 and o2 is 100, so the edges land at 150 and 250.
    Vec2 o2{origin.x + P.x * k.x - P.x * k2.x, origin.y + P.y * k.y - P.y * k2.y};
    Vec2 c0{o2.x + mn.x * k2.x, o2.y + mn.y * k2.y}, c1{o2.x + mx.x * k2.x, o2.y + mx.y * k2.y};
    // A negative scale swaps the corners; sorting them keeps the width and height positive.
    float x0 = std::min(c0.x, c1.x), x1 = std::max(c0.x, c1.x);
    float y0 = std::min(c0.y, c1.y), y1 = std::max(c0.y, c1.y);
    rt.screen_rect_ = {x0 * S, sh - y1 * S, (x1 - x0) * S, (y1 - y0) * S};
    rt.scale_factor_ = std::fabs(k2.y) * S;
    rt.canvas_ = &canvas;
    rt.laid_out_ = true;
}

void UiSystem::walk(GameObject& o, Canvas& canvas, Vec2 origin, Vec2 k, float rotation, float alpha, bool hittable,
                    bool interactable, const Rect* clip, float S, float sh) {
    RectTransform& rt = rect_of(o);
    if (auto* g = o.get<CanvasGroup>(); g && g->enabled()) {
        alpha *= clamp01(g->alpha);
        hittable = hittable && g->blocks_raycasts;
        interactable = interactable && g->interactable;
    }
    // The angle is only summed for drawing; the rectangles used for layout, clipping and hits stay
    // axis-aligned.
    float rot = rotation - rt.transform().local_euler_angles().z;
    Rect own_clip;
    if (auto* m = o.get<RectMask>(); m && m->enabled()) {
        // Nested masks narrow the clip. The pointer refers to this call's local, which outlives
        // the recursion below, while the items store a copy.
        own_clip = clip ? intersect(*clip, rt.rect()) : rt.rect();
        clip = &own_clip;
    }
    // Parents are added before their children, so later entries lie on top.
    for (auto& c : o.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !c->enabled()) continue;
        drawables_.push_back(
            {g, rt.rect(), clip ? *clip : Rect{}, clip != nullptr, hittable, interactable, alpha, rot});
    }
    // This object's frame for its children: its scale turns about its pivot.
    Vec3 sc = rt.transform().local_scale();
    Vec2 mn = rt.local_min_, mx = rt.local_max_;
    Vec2 P{mn.x + (mx.x - mn.x) * rt.pivot.x, mn.y + (mx.y - mn.y) * rt.pivot.y};
    Vec2 k2{k.x * sc.x, k.y * sc.y};
    Vec2 o2{origin.x + P.x * k.x - P.x * k2.x, origin.y + P.y * k.y - P.y * k2.y};
    auto* group = o.get<LayoutGroup>();
    // Must come before the loop, which reads the children's anchors and offsets.
    if (group && group->enabled()) group->arrange(rt);
    for (size_t i = 0; i < o.children().size(); ++i) {
        GameObject& ch = *o.children()[i];
        if (!ch.active_self() || ch.destroyed()) continue;
        RectTransform& crt = rect_of(ch);
        lay_out_rect(crt, mn, mx, o2, k2, S, sh, canvas);
        // A fitted child is arranged early; when arrange() returns true its rectangle is worked
        // out again before walk() uses it.
        if (auto* cg = ch.get<LayoutGroup>(); cg && cg->enabled() && cg->fit_content && cg->arrange(crt))
            lay_out_rect(crt, mn, mx, o2, k2, S, sh, canvas);
        walk(ch, canvas, o2, k2, rot, alpha, hittable, interactable, clip, S, sh);
    }
}

void UiSystem::layout(Engine& e) {
    drawables_.clear();
    std::vector<Canvas*> canvases;
    std::function<void(GameObject&)> find = [&](GameObject& o) {
        if (!o.active_self() || o.destroyed()) return;
        if (auto* c = o.get<Canvas>(); c && c->enabled()) {
            // The search stops at the outermost canvas; one nested inside is walked as an ordinary
            // object, so its graphics are not listed twice.
            canvases.push_back(c);
            return;
        }
        for (size_t i = 0; i < o.children().size(); ++i) find(*o.children()[i]);
    };
    for (size_t i = 0; i < e.roots().size(); ++i) find(*e.roots()[i]);
    // Stable, so canvases with an equal sort_order keep their order in the tree.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sort_order < b->sort_order; });
    float sw = float(e.screen_width()), sh = float(e.screen_height());
    for (Canvas* c : canvases) {
        const Rect& v = c->viewport;
        const Rect px{v.x * sw, v.y * sh, v.w * sw, v.h * sh};
        float S = c->scale_factor(int(std::lround(px.w)), int(std::lround(px.h)));
        // walk() lays out children only, so the canvas's own rectangle is filled in here. A
        // viewport 960 pixels wide at S = 0.5 is 1920 units wide.
        RectTransform& rt = rect_of(c->object());
        rt.stretch();
        rt.local_min_ = {0, 0};
        rt.local_max_ = {px.w / S, px.h / S};
        rt.screen_rect_ = px;
        rt.scale_factor_ = S;
        rt.canvas_ = c;
        rt.laid_out_ = true;
        c->transform().set_local_scale(Vec3::one());
        // Canvas units count y from the bottom of the screen.
        walk(c->object(), *c, {px.x / S, (sh - px.y - px.h) / S}, {1, 1}, 0, 1, true, true, nullptr, S, sh);
    }
}

const UiSystem::Item* UiSystem::hit_item(Vec2 p) const {
    // Backwards, because the last drawn is the topmost. Graphics that are no raycast target, or
    // are hit outside their clip, let the point through to those beneath.
    for (auto it = drawables_.rbegin(); it != drawables_.rend(); ++it) {
        const Item& i = *it;
        if (!i.hittable || !i.graphic->raycast_target) continue;
        if (!i.rect.contains(p) || (i.clipped && !i.clip.contains(p))) continue;
        if (!i.graphic->accepts_hit(p)) continue;
        return &i;
    }
    return nullptr;
}

Graphic* UiSystem::hit_test(Vec2 p) const {
    const Item* i = hit_item(p);
    return i ? i->graphic : nullptr;
}

// Climbs from the hit graphic to its canvas and settles on the first enabled component that
// handles this kind of input. On null, owner is left untouched, so callers must initialise it.
PointerTarget* UiSystem::receiver_for(const Item* item, bool drag, Component** owner) const {
    if (!item) return nullptr;
    for (GameObject* o = &item->graphic->object(); o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* t = dynamic_cast<PointerTarget*>(c.get());
            if (!t || !c->enabled()) continue;
            if (drag ? t->handles_drag() : t->handles_press()) {
                // Ends the search instead of climbing on, so a disabled button does not pass its
                // press to a panel behind it.
                if (!item->interactable || !t->accepts_pointer()) return nullptr;  // taken, unused
                *owner = c.get();
                return t;
            }
        }
        if (o->get<Canvas>()) break;
    }
    return nullptr;
}

GameObject* UiSystem::press_receiver(Vec2 p) const {
    Component* owner = nullptr;
    return receiver_for(hit_item(p), false, &owner) ? &owner->object() : nullptr;
}

InputField* UiSystem::focused() const { return dynamic_cast<InputField*>(focus_.get()); }

void UiSystem::set_focus(InputField* field) {
    InputField* old = focused();
    if (old == field) return;
    // Changed before the callbacks, so focused() already gives the new field inside end_edit() and
    // begin_edit().
    focus_.reset(field);
    if (old) old->end_edit();
    if (field) field->begin_edit();
}

void UiSystem::dispatch(Engine& e) {
    Input& in = e.input();
    auto target = [](Ref<Component>& r) { return dynamic_cast<PointerTarget*>(r.get()); };
    if (in.pointer_pressed) {
        press_pos_ = last_pos_ = in.pointer;
        dragging_ = press_cancelled_ = false;
        const Item* item = hit_item(in.pointer);
        Component* po = nullptr;
        Component* dro = nullptr;
        // Looked up separately: a button in a list can take the press while the list takes the
        // drag.
        receiver_for(item, false, &po);
        receiver_for(item, true, &dro);
        press_.reset(po);
        drag_.reset(dro);
        // Comes before pointer_down(), so focus set by that handler is kept.
        if (InputField* f = focused(); f && po != f) set_focus(nullptr);
        if (auto* t = target(press_)) t->pointer_down({in.pointer, press_pos_, {0, 0}});
    }
    if (in.pointer_held && !in.pointer_pressed && (press_ || drag_) && !(in.pointer == last_pos_)) {
        PointerEvent ev{in.pointer, press_pos_, in.pointer - last_pos_};
        last_pos_ = in.pointer;
        if (auto* t = target(press_); t && !press_cancelled_) t->pointer_move(ev);
        // Measured from the press, not the last move: an offset of (6, 8) has length 10 and just
        // reaches the default threshold.
        if (!dragging_ && (in.pointer - press_pos_).length() >= drag_threshold) {
            if (auto* d = target(drag_)) {
                dragging_ = true;
                // A drag owned by another component takes over: the pressed one gets pointer_up()
                // and no click. A slider owns both, so its press goes on receiving moves.
                if (press_.get() != drag_.get()) {
                    if (auto* t = target(press_); t && !press_cancelled_) t->pointer_up(ev);
                    press_cancelled_ = true;
                }
                d->begin_drag(ev);
            }
        }
        if (dragging_)
            if (auto* d = target(drag_)) d->drag(ev);
    }
    if (!(in.wheel == Vec2{0, 0})) {
        // The innermost target under the pointer that takes the wheel (a list's rows and
        // buttons do not: their list does).
        if (const Item* item = hit_item(in.pointer); item && item->interactable)
            for (GameObject* o = &item->graphic->object(); o; o = o->parent()) {
                PointerTarget* found = nullptr;
                for (auto& c : o->components())
                    if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && c->enabled() && t->handles_wheel())
                        found = t;
                // Stops at the nearest object that takes the wheel, so an inner list scrolls
                // without moving an outer one.
                if (found) {
                    found->wheel(in.wheel);
                    break;
                }
                if (o->get<Canvas>()) break;
            }
    }
    if (in.pointer_released) {
        PointerEvent ev{in.pointer, press_pos_, in.pointer - last_pos_};
        if (dragging_)
            if (auto* d = target(drag_)) d->end_drag(ev);
        if (auto* t = target(press_); t && !press_cancelled_) {
            t->pointer_up(ev);
            Component* under = nullptr;
            // A click needs the release to land on the component that was pressed; sliding off a
            // button before letting go cancels it.
            receiver_for(hit_item(in.pointer), false, &under);
            // The pointer_up handler may have destroyed or changed the target: ask again.
            if (under && under == press_.get())
                if (auto* t2 = target(press_)) t2->pointer_click(ev);
        }
        press_.reset(nullptr);
        drag_.reset(nullptr);
        dragging_ = press_cancelled_ = false;
    }
}

void UiSystem::frame_begin(Engine& e) {
    // Before dispatch(), so hits are tested against this frame's rectangles.
    layout(e);
    dispatch(e);
    if (InputField* f = focused()) {
        // A field that was hidden or disabled loses focus before it can read any keys.
        if (!f->active_and_enabled() || !f->interactable()) set_focus(nullptr);
        else f->process_keys(e.input());
    }
}

void UiSystem::render(Engine& e, Renderer& r) {
    // Repeated because updates may have moved widgets since frame_begin(); it runs even when the
    // renderer draws nothing, which keeps hit tests and drawn_count() current.
    layout(e);
    if (!r.draws()) return;
    const Rect* current = nullptr;
    Rect current_clip;
    for (const Item& i : drawables_) {
        if (!i.graphic->active_and_enabled()) continue;
        // The clip is set only when it changes, so consecutive rows under one mask share a single
        // call.
        if (i.clipped != (current != nullptr) || (i.clipped && !(i.clip == current_clip))) {
            if (i.clipped) {
                current_clip = i.clip;
                current = &current_clip;
            } else current = nullptr;
            r.set_clip(current);
        }
        if (i.clipped && (i.clip.w <= 0 || i.clip.h <= 0)) continue;
        DrawArgs a{i.rect, i.graphic->rect_transform().scale_factor(), i.alpha, i.rotation, i.graphic->state_tint};
        i.graphic->draw(r, a);
    }
    if (current) r.set_clip(nullptr);
}

void UiSystem::scene_unloading(Engine&) {
    press_.reset(nullptr);
    drag_.reset(nullptr);
    if (!(focus_.get() && focus_->object().persistent())) focus_.reset(nullptr);
    // The items hold raw pointers to graphics, so none may remain once the scene goes.
    drawables_.clear();
}

}  // namespace engine
