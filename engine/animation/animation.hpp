#pragma once
// Animation as data. A state is a clip: tracks that set a property of the
// animated object (or of a child named by its path) over time, and events
// that call a named handler on the object's components at given times. An
// animator controller holds layers of states with triggers between them; one
// controller serves every object made from a template, registered by name.
//
//   AnimatorController c;
//   auto& in = c.add_state("Options_In", 0.5f);
//   in.track("", TrackProperty::Scale, {{0, {0.6f, 0.6f, 1}}, {0.5f, {1, 1, 1}}});
//   in.track("", TrackProperty::Alpha, {{0, 0.f}, {0.5f, 1.f}});
//   in.event(0.5f, "Opened");
//   register_controller("Panel", std::move(c));
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace engine {

enum class TrackProperty {
    Sprite,    // frame by name from the track's sheet (keys hold the frame names)
    Position,  // anchored position of a widget, local position of anything else
    Scale,     // local scale
    Rotation,  // local Euler angles, degrees
    Color,     // r, g, b, a of a graphic
    Alpha,     // a canvas group's alpha, else the colour's alpha
    Active,    // shows or hides the object (value > 0.5)
};

struct Keyframe {
    float time = 0;
    float v[4] = {0, 0, 0, 0};
    std::string frame;  // Sprite tracks
    Keyframe() = default;
    Keyframe(float t, float x) : time(t), v{x, 0, 0, 0} {}
    Keyframe(float t, Vec2 p) : time(t), v{p.x, p.y, 0, 0} {}
    Keyframe(float t, Vec3 p) : time(t), v{p.x, p.y, p.z, 0} {}
    Keyframe(float t, Color c) : time(t), v{c.r, c.g, c.b, c.a} {}
    Keyframe(float t, std::string name) : time(t), frame(std::move(name)) {}
    Keyframe(float t, const char* name) : time(t), frame(name) {}
};

struct Track {
    std::string path;  // "" the animated object, "Child/Grandchild" below it
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // by time
    std::string sheet;           // Sprite tracks: the sheet the frames come from
    bool step = false;           // hold each key until the next (Sprite and Active always do)
};

struct AnimationEvent {
    float time = 0;
    std::string handler;  // a name registered with Component::on_event / on_event_int
    int arg = 0;
    bool has_arg = false;
};

struct AnimationState {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    float speed = 1;
    std::string next;  // played when a non-looping state ends ("" holds the last frame)
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;

    AnimationState& track(std::string path, TrackProperty p, std::vector<Keyframe> keys, bool step = false);
    AnimationState& sprite_track(std::string path, std::string sheet, std::vector<Keyframe> frames);
    AnimationState& event(float time, std::string handler);
    AnimationState& event(float time, std::string handler, int arg);
    // Frames of a sheet one after another at fps (the state's length follows).
    AnimationState& frames(std::string path, std::string sheet, const std::vector<std::string>& names, float fps);
};

struct Transition {
    std::string from;     // "" from any state
    std::string trigger;  // the trigger that fires it
    std::string to;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;                   // starting weight (the base layer always counts fully)
    std::string default_state;          // played when the animator starts ("" none)
    std::deque<AnimationState> states;  // a deque: references from add_state stay valid
    std::vector<Transition> transitions;
};

struct AnimatorController {
    std::string name;
    std::deque<AnimatorLayer> layers;

    // Adds a state to a layer (made when missing); the first state of a layer is its default.
    AnimationState& add_state(std::string name, float length, bool loop = false, int layer = 0);
    void add_transition(std::string from, std::string trigger, std::string to, int layer = 0);
    AnimatorLayer& layer(int index);
    const AnimationState* find(int layer, std::string_view state) const;
    int layer_of(std::string_view state) const;  // -1 when no layer has it
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

// Controllers by name (one per animated template).
void register_controller(std::string name, AnimatorController c);
ControllerPtr find_controller(std::string_view name);

// Values of a track at a time (keys clamp at both ends).
void sample_track(const Track& t, float time, float out[4], const std::string** frame);

}  // namespace engine
