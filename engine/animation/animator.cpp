/*
 * Moves each layer of an animator along its state and writes the resulting values to the object
 * and its children. AnimationSystem calls advance, which for each layer in turn takes a
 * transition, steps the time and fires the events crossed; apply then writes all layers once, in
 * order. Layer progress points into the shared controller, so entry points that change it call
 * ensure_layers first. Event handlers run in the middle of a step and may call play, so the
 * layer's state is compared again after events fire.
 */
#include "engine/animation/animator.hpp"

#include <cmath>

#include "engine/log.hpp"
#include "engine/presentation.hpp"
#include "engine/resources.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void Animator::ensure_layers() {
    // Rebuilds only when the controller pointer has changed, so running states survive repeated
    // calls. A new controller drops all layer progress, because the state pointers belong to the
    // old one.
    if (built_for_ == controller.get() && (controller || layers_.empty())) return;
    built_for_ = controller.get();
    layers_.clear();
    if (!controller) return;
    for (auto& l : controller->layers) {
        LayerState s;
        // Copied, so set_layer_weight affects this animator and not the others sharing the
        // controller.
        s.weight = l.weight;
        if (!l.default_state.empty())
            for (auto& st : l.states)
                if (st.name == l.default_state) s.state = &st;
        s.fresh = true;
        layers_.push_back(s);
    }
}

void Animator::start() { ensure_layers(); }

bool Animator::play(std::string_view state, int layer, float normalized_time) {
    ensure_layers();
    if (!controller) {
        log::warning("Animator on '" + object().name() + "' has no controller to play '" + std::string(state) + "'");
        return false;
    }
    // layer_of gives -1 when no layer has the state, and find returns null for a negative layer,
    // so the check below covers both cases.
    if (layer < 0) layer = controller->layer_of(state);
    const AnimationState* s = controller->find(layer, state);
    if (!s) {
        log::warning("Animator on '" + object().name() + "': no state '" + std::string(state) + "'");
        return false;
    }
    LayerState& l = layers_[size_t(layer)];
    l.state = s;
    // Starting at 0.5 in a 2 second state sets both times to 1 s. As the state is marked fresh,
    // events at exactly 1 s fire on the next advance and earlier ones are skipped.
    l.time = l.total = clamp01(normalized_time) * s->length;
    l.fresh = true;
    l.finished = false;
    return true;
}

void Animator::set_trigger(std::string_view name) { triggers_.insert(std::string(name)); }
void Animator::reset_trigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

void Animator::set_layer_weight(int layer, float w) {
    ensure_layers();
    if (layer >= 0 && layer < int(layers_.size())) layers_[size_t(layer)].weight = clamp01(w);
}

float Animator::layer_weight(int layer) const {
    return layer >= 0 && layer < int(layers_.size()) ? layers_[size_t(layer)].weight : 0.f;
}

std::string Animator::current_state(int layer) const {
    if (layer < 0 || layer >= int(layers_.size()) || !layers_[size_t(layer)].state) return {};
    return layers_[size_t(layer)].state->name;
}

float Animator::state_time(int layer) const {
    return layer >= 0 && layer < int(layers_.size()) ? layers_[size_t(layer)].time : 0.f;
}

float Animator::normalized_time(int layer) const {
    if (layer < 0 || layer >= int(layers_.size()) || !layers_[size_t(layer)].state) return 0;
    const LayerState& l = layers_[size_t(layer)];
    // A looping 1 second state reads 2.3 after 2.3 s, since total is not wrapped. A state without
    // length counts as complete.
    return l.state->length > 0 ? l.total / l.state->length : 1.f;
}

bool Animator::finished(int layer) const {
    return layer >= 0 && layer < int(layers_.size()) && layers_[size_t(layer)].finished;
}

// Takes at most one transition per layer and advance, the first in list order that matches. The
// trigger is used up by it, so later layers no longer see it in the same advance.
void Animator::take_transitions(size_t li) {
    if (triggers_.empty()) return;
    const AnimatorLayer& layer = controller->layers[li];
    LayerState& l = layers_[li];
    for (auto& t : layer.transitions) {
        if (!t.from.empty() && (!l.state || l.state->name != t.from)) continue;
        auto it = triggers_.find(t.trigger);
        if (it == triggers_.end()) continue;
        triggers_.erase(it);
        play(t.to, int(li));
        return;
    }
}

// The range excludes its start unless include_from is set. An event at 0.5 fires in the step from
// 0.4 to 0.5 and not again in the step that begins at 0.5.
void Animator::fire_events(const AnimationState& s, float from, float to, bool include_from) {
    for (auto& ev : s.events) {
        bool hit = include_from ? (ev.time >= from && ev.time <= to) : (ev.time > from && ev.time <= to);
        if (!hit) continue;
        if (ev.has_arg) object().send_message(ev.handler, ev.arg);
        else object().send_message(ev.handler);
    }
}

void Animator::advance(float dt) {
    ensure_layers();
    if (!controller) return;
    dt *= speed;
    for (size_t li = 0; li < layers_.size(); ++li) {
        take_transitions(li);
        LayerState& l = layers_[li];
        const AnimationState* s = l.state;
        if (!s || l.finished) continue;
        float step = dt * s->speed;
        float from = l.time;
        bool fresh = l.fresh;
        // Cleared before any handler runs, so a play() made by a handler can set it again for the
        // new state.
        l.fresh = false;
        float to = from + step;
        l.total += step;
        // A looping state of zero length takes the other branch, because subtracting its length
        // would never end the loop below.
        if (s->loop && s->length > 0) {
            // Events of every pass the step crosses.
            float a = from;
            bool first = fresh;
            // With length 1, a step of 0.5 from 0.8 fires events in 0.8 to 1, wraps, then fires
            // those from 0 to 0.3 and leaves the time at 0.3. After a wrap the start is included,
            // so events at time 0 fire on every pass.
            while (to >= s->length) {
                fire_events(*s, a, s->length, first);
                to -= s->length;
                a = 0;
                first = true;
                if (l.state != s) break;  // a handler played another state
            }
            // play() has already set the new state's time, which must not be overwritten here.
            if (l.state != s) continue;
            fire_events(*s, a, to, first);
            if (l.state == s) l.time = to;
        } else {
            // Clamped to the end, so events placed after the length do not fire.
            float end = std::min(to, s->length);
            fire_events(*s, from, end, fresh);
            if (l.state != s) continue;  // a handler played another state
            l.time = end;
            if (to >= s->length) {
                // The follow-up is looked up in this layer only and starts at 0; time left over
                // from the step is dropped. When it is missing, the state simply finishes.
                if (!s->next.empty() && controller->find(int(li), s->next)) {
                    play(s->next, int(li));
                } else {
                    l.finished = true;
                }
            }
        }
    }
    // Runs even when all layers are finished, so animated properties are written again on each
    // advance.
    apply();
}

GameObject* Animator::target(const std::string& path) {
    if (path.empty()) return &object();
    return object().find(path);
}

void Animator::apply() {
    for (size_t li = 0; li < layers_.size(); ++li) {
        const LayerState& l = layers_[li];
        if (!l.state) continue;
        float w = li == 0 ? 1.f : l.weight;
        // A layer without weight writes nothing, yet advance still moves it and fires its events.
        if (w <= 0) continue;
        // A finished state rests on its last frame (and a started one on its first).
        float t = l.finished ? l.state->length : l.time;
        for (const Track& tr : l.state->tracks) {
            GameObject* o = target(tr.path);
            if (!o) continue;
            float v[4];
            const std::string* frame = nullptr;
            sample_track(tr, t, v, &frame);
            // Blends from the property's present value, which already holds what earlier layers
            // wrote: 0 towards 1 at weight 0.25 gives 0.25.
            auto mix = [w](float cur, float next) { return cur + (next - cur) * w; };
            switch (tr.property) {
                case TrackProperty::Position:
                    if (auto* rt = o->get<RectTransform>()) {
                        Vec2 p = rt->anchored_position();
                        rt->set_anchored_position({mix(p.x, v[0]), mix(p.y, v[1])});
                    } else {
                        Vec3 p = o->transform().local_position();
                        o->transform().set_local_position({mix(p.x, v[0]), mix(p.y, v[1]), mix(p.z, v[2])});
                    }
                    break;
                case TrackProperty::Scale: {
                    Vec3 s = o->transform().local_scale();
                    o->transform().set_local_scale({mix(s.x, v[0]), mix(s.y, v[1]), mix(s.z, v[2])});
                    break;
                }
                case TrackProperty::Rotation: {
                    Vec3 r = o->transform().local_euler_angles();
                    // At full weight the keyed angles are written as they are. Below it each angle
                    // is blended as a plain number, so 350 towards 10 at half weight gives 180.
                    o->transform().set_local_euler_angles(
                        w >= 1 ? Vec3{v[0], v[1], v[2]} : Vec3{mix(r.x, v[0]), mix(r.y, v[1]), mix(r.z, v[2])});
                    break;
                }
                case TrackProperty::Color:
                    for (auto& c : o->components())
                        if (auto* h = dynamic_cast<ColorHolder*>(c.get())) {
                            Color cur = h->shown_color();
                            h->show_color({mix(cur.r, v[0]), mix(cur.g, v[1]), mix(cur.b, v[2]), mix(cur.a, v[3])});
                            break;
                        }
                    break;
                case TrackProperty::Alpha:
                    if (auto* g = o->get<CanvasGroup>()) {
                        g->alpha = mix(g->alpha, v[0]);
                    } else {
                        for (auto& c : o->components())
                            if (auto* h = dynamic_cast<ColorHolder*>(c.get())) {
                                Color cur = h->shown_color();
                                h->show_color(cur.with_alpha(mix(cur.a, v[0])));
                                break;
                            }
                    }
                    break;
                case TrackProperty::Sprite:
                    // Frames can't be blended, so a layer shows its own from half weight up. The
                    // name check below avoids a sheet lookup while the same frame is held.
                    if (w >= 0.5f && frame && !frame->empty())
                        for (auto& c : o->components())
                            if (auto* h = dynamic_cast<SpriteHolder*>(c.get())) {
                                SpritePtr cur = h->shown_sprite();
                                if (!cur || cur->name != *frame) h->show_sprite(resources().frame(tr.sheet, *frame));
                                break;
                            }
                    break;
                case TrackProperty::Active:
                    // The animator's own object is left out: hiding it would stop this animator
                    // from being advanced, and no later key could show it again.
                    if (w >= 0.5f && o != &object() && o->active_self() != (v[0] > 0.5f)) o->set_active(v[0] > 0.5f);
                    break;
            }
        }
    }
}

void AnimationSystem::animate(Engine& e, float dt, float unscaled_dt) {
    for (Animator* a : e.find_objects_of_type<Animator>())
        if (a->active_and_enabled() && !a->object().destroyed())
            a->advance(a->update_mode == AnimatorUpdate::Unscaled ? unscaled_dt : dt);
}

}  // namespace engine
