#pragma once
// Plays the states of a controller on its object. Each layer plays one state;
// a later layer's values are blended over the ones before by its weight.
// play() starts a state from its beginning; a trigger takes the transition
// that leaves the current state on it (or from any state) at the next
// advance and stays set until one does. Unscaled animators run on the
// unscaled clock, so they keep going while the time scale is 0.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/system.hpp"

namespace engine {

enum class AnimatorUpdate { Normal, Unscaled };

class Animator : public Component {
public:
    ControllerPtr controller;
    AnimatorUpdate update_mode = AnimatorUpdate::Normal;
    float speed = 1;

    // Plays a state from the start (normalized_time 0..1 to start further in).
    // layer -1: the first layer that has the state. False when no layer has it.
    bool play(std::string_view state, int layer = -1, float normalized_time = 0);
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    bool trigger_set(std::string_view name) const { return triggers_.count(std::string(name)) != 0; }
    void set_layer_weight(int layer, float w);
    float layer_weight(int layer) const;

    std::string current_state(int layer = 0) const;
    bool is_in_state(std::string_view state, int layer = 0) const { return current_state(layer) == state; }
    float state_time(int layer = 0) const;       // seconds into the current state
    float normalized_time(int layer = 0) const;  // 0..1 (beyond 1 for a looping state's repeats)
    bool finished(int layer = 0) const;          // a non-looping state reached its end

    void start() override;
    // One step of dt seconds of this animator's clock (the animation system calls it).
    void advance(float dt);

private:
    struct LayerState {
        const AnimationState* state = nullptr;
        float time = 0;
        float total = 0;  // unwrapped, for normalized_time
        float weight = 1;
        bool fresh = false;  // started this step: events at time 0 fire
        bool finished = false;
    };
    void ensure_layers();
    void take_transitions(size_t layer);
    void fire_events(const AnimationState& s, float from, float to, bool include_from);
    void apply();
    GameObject* target(const std::string& path);

    std::vector<LayerState> layers_;
    std::set<std::string, std::less<>> triggers_;
    const AnimatorController* built_for_ = nullptr;
};

// Drives every animator in the engine's animate hook.
class AnimationSystem : public System {
public:
    int priority() const override { return 10; }
    void animate(Engine& e, float dt, float unscaled_dt) override;
};

}  // namespace engine
