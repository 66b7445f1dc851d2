#pragma once
// Base class of every behaviour attached to a GameObject. The engine calls the
// virtual entry points in the order a game engine does: awake (once the object
// is built and active), on_enable, start (before the component's first frame),
// fixed_update (each physics step), update (each frame), late_update (after
// animations), on_disable and on_destroy.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math.hpp"
#include "engine/task.hpp"

namespace engine {

class GameObject;
class Transform;

struct Collision {
    GameObject* other = nullptr;
    Vec3 point;
    Vec3 normal;
    Vec3 relative_velocity;
};

using TaskId = uint64_t;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& object() const { return *object_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool compare_tag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool active_and_enabled() const;

    // Waits. The Task runs at once until its first wait.
    TaskId start_coroutine(Task task);
    void stop_coroutine(TaskId id);
    void stop_all_coroutines();

    // Named handlers for animation events and messages sent to the object.
    void on_event(std::string name, std::function<void()> handler);
    void on_event_int(std::string name, std::function<void(int)> handler);
    bool handle_event(std::string_view name, int arg, bool has_arg);

    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixed_update() {}
    virtual void late_update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_trigger_enter(GameObject& /*other*/) {}
    virtual void on_trigger_exit(GameObject& /*other*/) {}
    virtual void on_collision_enter(const Collision& /*c*/) {}
    // Called when the screen changes shape (resize or rotation).
    virtual void on_screen_changed() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enable_called_ = false;  // on_enable delivered and not yet undone by on_disable
    bool destroying_ = false;
    size_t slot_ = SIZE_MAX;  // place in the engine's update list
    std::unordered_map<std::string, std::function<void()>> events_;
    std::unordered_map<std::string, std::function<void(int)>> int_events_;
};

}  // namespace engine
