/*
 * Keeps the ordered scene builders and switches between them in two steps. The load calls only
 * check their target and note its index in pending_; apply_pending later hands that index to
 * load_now, which clears the old scene's objects, trims the resource caches, runs the builder and
 * then tells the engine's systems.
 */
#include "engine/scenes.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace engine {

GameObject& Scene::object(std::string name) { return engine_.create(std::move(name)); }

int Scenes::add(std::string name, SceneBuilder build) {
    entries_.push_back({std::move(name), std::move(build)});
    return int(entries_.size()) - 1;
}

int Scenes::index_of(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return int(i);
    return -1;
}

// The static empty string lets an index out of range still return a reference that outlives the
// call.
const std::string& Scenes::name_at(int index) const {
    static const std::string none;
    return index >= 0 && index < count() ? entries_[size_t(index)].name : none;
}

bool Scenes::load(std::string_view name) {
    int i = index_of(name);
    if (i < 0) {
        log::warning("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build order");
        return false;
    }
    // One slot, not a queue: a second load before the pending one is applied replaces it.
    pending_ = i;
    return true;
}

bool Scenes::load(int index) {
    if (index < 0 || index >= count()) {
        log::warning("Scene with build index " + std::to_string(index) + " couldn't be loaded: out of range");
        return false;
    }
    pending_ = index;
    return true;
}

// There is no wrap-around: +1 from the last scene fails the range check and logs a warning.
bool Scenes::load_offset(int delta) { return load(active_index_ + delta); }
bool Scenes::reload() { return active_index_ >= 0 && load(active_index_); }

bool Scenes::load_now(std::string_view name) {
    int i = index_of(name);
    if (i < 0) {
        log::warning("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build order");
        return false;
    }
    return load_now(i);
}

bool Scenes::load_now(int index) {
    if (index < 0 || index >= count()) return false;
    // Cleared before the builder runs, so a load requested while building stays pending for the
    // next apply_pending.
    pending_ = -1;
    // Must come before the trims, which forget only what nothing outside the cache still holds.
    engine_.unload_scene_objects();
    // What the last scene alone used need not outlive it once the pictures pile up.
    resources().trim_unused(Resources::picture_budget);
    resources().trim_unused_clips(Resources::clip_budget);
#if defined(__GLIBC__)
    // The freed scene's small blocks leave whole pages free inside the heap: give them back.
    malloc_trim(0);
#endif
    // Set before the builder runs, so code that asks for the active scene while building gets the
    // new one.
    active_index_ = index;
    active_name_ = entries_[size_t(index)].name;
    Scene scene(engine_, active_name_, index);
    engine_.begin_build();
    entries_[size_t(index)].build(scene);
    engine_.end_build();
    ++loads_done_;
    engine_.scene_starting_ = true;
    for (auto& s : engine_.systems_) s->scene_loaded(engine_);
    return true;
}

void Scenes::apply_pending() {
    if (pending_ >= 0) load_now(pending_);
}

}  // namespace engine
