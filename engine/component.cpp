/*
 * Forwards a component's lookups, waits and enable changes to its object and that object's engine,
 * and keeps its named event handlers. The lookups and coroutine calls dereference object_
 * unchecked, so they need an attached component; set_enabled and active_and_enabled also work
 * before that.
 */
#include "engine/component.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::tag() const { return object_->tag(); }
bool Component::compare_tag(std::string_view t) const { return object_->compare_tag(t); }

void Component::set_enabled(bool e) {
    // Setting the same value again tells the engine nothing.
    if (e == enabled_) return;
    enabled_ = e;
    if (object_) object_->engine().on_component_enabled(*this, e);
}

bool Component::active_and_enabled() const {
    return enabled_ && !destroying_ && object_ && object_->active_in_hierarchy();
}

TaskId Component::start_coroutine(Task task) { return object_->engine().start_task(*this, std::move(task)); }
void Component::stop_coroutine(TaskId id) { object_->engine().stop_task(*this, id); }
void Component::stop_all_coroutines() { object_->engine().stop_tasks(*this); }

void Component::on_event(std::string name, std::function<void()> handler) {
    // Registering a name again replaces its earlier handler.
    events_[std::move(name)] = std::move(handler);
}
void Component::on_event_int(std::string name, std::function<void(int)> handler) {
    int_events_[std::move(name)] = std::move(handler);
}

// Runs at most one handler. With has_arg the int handler is tried first, then the plain one, which
// drops arg; without it the plain one goes first and an int handler gets 0.
bool Component::handle_event(std::string_view name, int arg, bool has_arg) {
    std::string key(name);
    if (has_arg) {
        if (auto it = int_events_.find(key); it != int_events_.end()) {
            it->second(arg);
            return true;
        }
    }
    if (auto it = events_.find(key); it != events_.end()) {
        it->second();
        return true;
    }
    if (!has_arg)
        if (auto it = int_events_.find(key); it != int_events_.end()) {
            it->second(0);
            return true;
        }
    return false;
}

}  // namespace engine
