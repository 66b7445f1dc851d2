/*
 * Builds clips and controllers as plain data and reads values back out of them. Keys are put in
 * time order when a track is added, and sample_track's binary search depends on that order.
 * Controllers are filled through add_state and add_transition, which create layers on demand, then
 * register_controller moves them into a shared map as const objects. From then on every animator
 * using a name reads the same controller and keeps its own progress elsewhere.
 */
#include "engine/animation/animation.hpp"

#include <algorithm>
#include <map>

namespace engine {

AnimationState& AnimationState::track(std::string path, TrackProperty p, std::vector<Keyframe> keys, bool step) {
    // Stable, so keys that share a time keep the order they were given in. At exactly that time
    // sample_track takes the last of them, which lets two equal times make a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks.push_back(
        {std::move(path), p, std::move(keys), {}, step || p == TrackProperty::Sprite || p == TrackProperty::Active});
    return *this;
}

AnimationState& AnimationState::sprite_track(std::string path, std::string sheet, std::vector<Keyframe> frames_) {
    track(std::move(path), TrackProperty::Sprite, std::move(frames_), true);
    tracks.back().sheet = std::move(sheet);
    return *this;
}

AnimationState& AnimationState::event(float time, std::string handler) {
    events.push_back({time, std::move(handler), 0, false});
    return *this;
}

AnimationState& AnimationState::event(float time, std::string handler, int arg) {
    events.push_back({time, std::move(handler), arg, true});
    return *this;
}

AnimationState& AnimationState::frames(std::string path, std::string sheet, const std::vector<std::string>& names,
                                       float fps) {
    std::vector<Keyframe> keys;
    float dt = fps > 0 ? 1.f / fps : 0.1f;
    for (size_t i = 0; i < names.size(); ++i) keys.emplace_back(float(i) * dt, names[i]);
    // The last frame is held for one dt as well: 4 names at 8 fps give keys at 0, 0.125, 0.25 and
    // 0.375 and a length of 0.5. An empty list still gets a length of one dt, not zero.
    length = std::max(dt, float(names.size()) * dt);
    return sprite_track(std::move(path), std::move(sheet), std::move(keys));
}

// Fills every gap up to index, so asking for layer 2 first also makes layers 0 and 1. The index
// must not be negative.
AnimatorLayer& AnimatorController::layer(int index) {
    while (int(layers.size()) <= index) {
        AnimatorLayer l;
        l.name = layers.empty() ? "Base Layer" : "Layer " + std::to_string(layers.size());
        layers.push_back(std::move(l));
    }
    return layers[size_t(index)];
}

AnimationState& AnimatorController::add_state(std::string name_, float length, bool loop, int layer_index) {
    AnimatorLayer& l = layer(layer_index);
    // Copies the name, so it has to come before the move into the state below.
    if (l.default_state.empty()) l.default_state = name_;
    AnimationState s;
    s.name = std::move(name_);
    s.length = length;
    s.loop = loop;
    l.states.push_back(std::move(s));
    return l.states.back();
}

void AnimatorController::add_transition(std::string from, std::string trigger, std::string to, int layer_index) {
    layer(layer_index).transitions.push_back({std::move(from), std::move(trigger), std::move(to)});
}

const AnimationState* AnimatorController::find(int layer_index, std::string_view state) const {
    if (layer_index < 0 || layer_index >= int(layers.size())) return nullptr;
    for (auto& s : layers[size_t(layer_index)].states)
        if (s.name == state) return &s;
    return nullptr;
}

int AnimatorController::layer_of(std::string_view state) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (find(int(i), state)) return int(i);
    return -1;
}

namespace {
std::map<std::string, ControllerPtr, std::less<>>& registry() {
    // Built on the first call, so controllers can be registered during static initialisation of
    // other files.
    static std::map<std::string, ControllerPtr, std::less<>> r;
    return r;
}
}  // namespace

void register_controller(std::string name, AnimatorController c) {
    if (c.name.empty()) c.name = name;
    // Registering a name again replaces the entry; holders of the old pointer keep the old
    // controller alive.
    registry()[std::move(name)] = std::make_shared<const AnimatorController>(std::move(c));
}

ControllerPtr find_controller(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

// The frame pointer refers into the track's own key, so it is valid only as long as that key is. A
// track without keys gives zeros and a null frame.
void sample_track(const Track& t, float time, float out[4], const std::string** frame) {
    *frame = nullptr;
    for (int i = 0; i < 4; ++i) out[i] = 0;
    if (t.keys.empty()) return;
    auto it =
        std::upper_bound(t.keys.begin(), t.keys.end(), time, [](float v, const Keyframe& k) { return v < k.time; });
    if (it == t.keys.begin()) {
        const Keyframe& k = t.keys.front();
        std::copy(k.v, k.v + 4, out);
        *frame = &k.frame;
        return;
    }
    const Keyframe& a = *(it - 1);
    // At or past the last key, or on a step track, the key before the time is held unblended.
    if (it == t.keys.end() || t.step) {
        std::copy(a.v, a.v + 4, out);
        *frame = &a.frame;
        return;
    }
    const Keyframe& b = *it;
    float span = b.time - a.time;
    // Keys 0.6 at 0 s and 1 at 0.5 s, sampled at 0.25 s, give u = 0.5 and a value of 0.8.
    float u = span > 0 ? (time - a.time) / span : 1;
    for (int i = 0; i < 4; ++i) out[i] = a.v[i] + (b.v[i] - a.v[i]) * u;
    *frame = &a.frame;
}

}  // namespace engine
