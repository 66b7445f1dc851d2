#pragma once
// Scenes by name in a fixed build order. A scene is a function that builds its
// objects; a load takes effect at the end of the frame: every object not marked
// to survive is destroyed, then the new scene is built.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// What a scene builder gets: the engine and the scene being built.
class Scene {
public:
    Scene(Engine& e, std::string name, int index) : engine_(e), name_(std::move(name)), index_(index) {}
    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    int build_index() const { return index_; }
    // A new root object of this scene.
    GameObject& object(std::string name);

private:
    Engine& engine_;
    std::string name_;
    int index_;
};

using SceneBuilder = std::function<void(Scene&)>;

class Scenes {
public:
    explicit Scenes(Engine& e) : engine_(e) {}

    // Appends a scene to the build order; returns its place.
    int add(std::string name, SceneBuilder build);
    int count() const { return int(entries_.size()); }
    int index_of(std::string_view name) const;  // -1 when unknown
    const std::string& name_at(int index) const;

    // Requests a load at the end of the frame; false (and a log line) if there is no such scene.
    bool load(std::string_view name);
    bool load(int index);
    bool load_offset(int delta);  // relative to the active scene's place
    bool reload();

    const std::string& active_name() const { return active_name_; }
    int active_index() const { return active_index_; }
    bool load_pending() const { return pending_ >= 0; }
    int loads_done() const { return loads_done_; }

    // Builds a scene at once (start-up, tests). Returns false if unknown.
    bool load_now(std::string_view name);
    bool load_now(int index);

private:
    friend class Engine;
    void apply_pending();
    struct Entry {
        std::string name;
        SceneBuilder build;
    };
    Engine& engine_;
    std::vector<Entry> entries_;
    std::string active_name_;
    int active_index_ = -1;
    int pending_ = -1;
    int loads_done_ = 0;
};

}  // namespace engine
