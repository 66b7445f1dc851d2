#pragma once
// The engine: one per process (tests make one per case). It owns the objects,
// calls their components in order, runs waits, systems and scene loads, and
// holds the time, input, screen size and settings store.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/input.hpp"
#include "engine/scenes.hpp"
#include "engine/settings.hpp"
#include "engine/system.hpp"
#include "engine/time.hpp"
#include "engine/worker_queue.hpp"

namespace engine {

class Renderer;

struct EngineOptions {
    std::filesystem::path data_dir;  // empty: the default persistent-data folder
    uint64_t seed = 0;               // 0: seeded from the clock
    bool has_seed = false;
    int screen_width = 540;
    int screen_height = 960;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the running game.
    static Engine& current();
    static bool has_current();

    Time& time() { return time_; }
    Input& input() { return input_; }
    Settings& settings() { return *settings_; }
    Scenes& scenes() { return scenes_; }
    // The one worker queue (worker_queue.hpp): results come back at the start of step().
    WorkerQueue& worker() { return worker_; }
    const EngineOptions& options() const { return options_; }

    int screen_width() const { return screen_w_; }
    int screen_height() const { return screen_h_; }
    // A new window shape: every component hears on_screen_changed().
    void set_screen_size(int w, int h);

    // Objects.
    GameObject& create(std::string name);  // a new root object
    void destroy(GameObject& obj);         // at the end of the frame
    void destroy(Component& c);
    void dont_destroy_on_load(GameObject& obj);
    GameObject* lookup(uint64_t id) const;  // null once destroyed

    // Templates: named builders of object trees, instantiated at run time.
    void register_template(std::string name, std::function<void(GameObject&)> build);
    bool has_template(std::string_view name) const;
    GameObject* instantiate(std::string_view template_name, GameObject* parent = nullptr);

    // Building: between begin_build and end_build components are not awoken, so
    // a builder can wire fields first; end_build awakes them in creation order.
    void begin_build();
    void end_build();

    // Finding (active objects only, as a game engine's find does).
    GameObject* find(std::string_view path) const;  // "Root/Child/Grandchild" or a bare name anywhere
    GameObject* find_with_tag(std::string_view tag) const;
    std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_object_of_type(bool include_inactive = false) const {
        for (auto& r : roots_)
            if (!r->destroy_pending_)
                if (T* t = r->get_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_)
            if (!r->destroy_pending_) r->collect_in_children<T>(out, include_inactive);
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Systems.
    template <class T, class... Args>
    T& add_system(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        add_system_ptr(std::move(s));
        return ref;
    }
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // One frame of real_dt seconds (the front end feeds input before calling it).
    void step(float real_dt);
    void render(Renderer& r);

    // The game asks to end the run (the app bridge's quit); the front end stops.
    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // Coroutine scheduling (used by Component).
    TaskId start_task(Component& owner, Task task);
    void stop_task(Component& owner, TaskId id);
    void stop_tasks(Component& owner);
    size_t running_tasks() const;

    // Calls a named event handler on every component of obj (animation events, messages).
    bool dispatch_event(GameObject& obj, std::string_view name, int arg, bool has_arg);

    // Internal hooks for GameObject and Component.
    void on_attached(Component& c);
    void on_activation_changed(GameObject& obj, bool now_active);
    void on_component_enabled(Component& c, bool enabled);
    void adopt_root(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> release_root(GameObject& obj);
    uint64_t register_object(GameObject& obj);
    void unregister_object(GameObject& obj);

private:
    friend class Scenes;
    void add_system_ptr(std::unique_ptr<System> s);
    void awake(Component& c);
    void run_starts();
    void tick_tasks();
    void process_destroys();
    void destroy_now(GameObject& obj);
    void unload_scene_objects();
    void compact_update_list();

    EngineOptions options_;
    WorkerQueue worker_;  // first member: its thread stops last, after every object is gone
    Time time_;
    Input input_;
    std::unique_ptr<Settings> settings_;
    Scenes scenes_;
    int screen_w_, screen_h_;
    double accumulator_ = 0;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // update order; null slots are compacted at frame end
    std::vector<Component*> pending_start_;
    bool scene_starting_ = false;  // a scene was built; its first starts are due
    std::vector<Component*> pending_awake_;
    int build_depth_ = 0;
    std::vector<GameObject*> destroy_queue_;
    std::vector<Component*> destroy_component_queue_;
    std::unordered_map<uint64_t, GameObject*> live_;
    uint64_t next_object_id_ = 1;
    std::map<std::string, std::function<void(GameObject&)>, std::less<>> templates_;
    std::vector<std::unique_ptr<System>> systems_;

    struct Running {
        Component* owner;
        TaskId id;
        Task task;
        bool stopped = false;
        bool executing = false;
    };
    std::deque<std::unique_ptr<Running>> tasks_;
    TaskId next_task_id_ = 1;
    bool ticking_tasks_ = false;
    Engine* previous_ = nullptr;
    bool quit_requested_ = false;
};

// Short forms for game code.
inline Engine& app() { return Engine::current(); }
inline Settings& settings() { return Engine::current().settings(); }
inline Scenes& scenes() { return Engine::current().scenes(); }
inline Time& time() { return Engine::current().time(); }
inline Input& input() { return Engine::current().input(); }

// A handle to an object that turns null when the object is destroyed.
template <class T = GameObject>
class Ref {
public:
    Ref() = default;
    Ref(T* p) { reset(p); }
    void reset(T* p) {
        ptr_ = p;
        id_ = p ? object_of(p).id() : 0;
    }
    T* get() const {
        if (!ptr_ || !Engine::has_current()) return nullptr;
        GameObject* o = Engine::current().lookup(id_);
        if (!o || o->destroyed()) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) return ptr_;
        else {
            for (auto& c : o->components())
                if (c.get() == ptr_) return ptr_;
            return nullptr;
        }
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    static GameObject& object_of(T* p) {
        if constexpr (std::is_same_v<T, GameObject>) return *p;
        else return p->object();
    }
    T* ptr_ = nullptr;
    uint64_t id_ = 0;
};

// The run-long service rule: the first instance of T survives scene changes;
// a later copy destroys its own object at creation. Call from awake(); returns
// false when this copy is the duplicate (and is being destroyed).
template <class T>
class SingleInstance {
public:
    static T* instance() { return instance_; }

protected:
    bool claim_single_instance(T* self) {
        if (instance_ && instance_ != self) {
            self->object().engine().destroy(self->object());
            return false;
        }
        instance_ = self;
        owner_ = true;
        self->object().engine().dont_destroy_on_load(self->object());
        return true;
    }
    ~SingleInstance() {
        if (owner_) instance_ = nullptr;
    }

private:
    bool owner_ = false;
    static inline T* instance_ = nullptr;
};

}  // namespace engine
