/*
 * Drives the life of objects and components: building, awaking, enabling, starting, updating and
 * destroying them, with coroutines and systems run in between. New components go into components_
 * and are awoken at once or when the outermost build ends; enabling queues them for start, which
 * step() delivers before their first update. destroy() marks and queues, and the memory goes at
 * the end of the frame. Callbacks may create or destroy things while a list is being walked, so
 * loops go by index, removed components leave null slots, and the list is compacted last.
 */
#include "engine/engine.hpp"

#include <algorithm>
#include <chrono>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/log.hpp"
#include "engine/paths.hpp"
#include "engine/random.hpp"
#include "engine/renderer.hpp"

namespace engine {
namespace {
Engine* g_current = nullptr;

// Keeps one component's failure from ending the frame: an exception derived from std::exception is
// logged with the object's name and the caller goes on. Other thrown types pass through.
template <class F>
void guarded(const char* what, Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        log::error(std::string(what) + " of a component on '" + c.object().name() + "' failed: " + e.what());
    }
}

// Visits the parent before its children. The child count is read again on each pass, so children
// that f appends are visited as well.
void for_subtree(GameObject& obj, const std::function<void(GameObject&)>& f) {
    f(obj);
    for (size_t i = 0; i < obj.children().size(); ++i) for_subtree(*obj.children()[i], f);
}
}  // namespace

Engine& Engine::current() { return *g_current; }
bool Engine::has_current() { return g_current != nullptr; }

Engine::Engine(EngineOptions options) : options_(std::move(options)), scenes_(*this) {
#if defined(__GLIBC__)
    // Pictures and sounds are large blocks made and let go scene after scene: given back to
    // the system when freed, rather than left in a heap that fragments and never shrinks.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Remembered so that the destructor can make the earlier engine current again.
    previous_ = g_current;
    g_current = this;
    // Must come before the settings are made, since their file path is built from this folder.
    if (!options_.data_dir.empty()) paths::set_persistent_data(options_.data_dir);
    settings_ = std::make_unique<Settings>(paths::persistent_data() / "settings.json");
    uint64_t seed =
        options_.has_seed ? options_.seed : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    random().seed_with(seed);
    screen_w_ = options_.screen_width;
    screen_h_ = options_.screen_height;
}

Engine::~Engine() {
    // Callbacks run during the teardown may reach the engine through current(), so it has to be
    // this one.
    g_current = this;
    // Quitting waits for the work in flight (a save reaches the disk) and gives its
    // results to objects that are still there to hear them.
    worker_.finish();
    // Systems hear of the unloading while the objects still exist.
    for (auto& s : systems_) s->scene_unloading(*this);
    while (!roots_.empty()) destroy_now(*roots_.back());
    tasks_.clear();
    // Tasks, systems and settings go after the objects, whose on_disable and on_destroy may still
    // use them.
    systems_.clear();
    settings_.reset();
    g_current = previous_;
}

void Engine::set_screen_size(int w, int h) {
    if (w == screen_w_ && h == screen_h_) return;
    // Stored before the callbacks, so a component that asks for the screen size in
    // on_screen_changed gets the new one.
    screen_w_ = w;
    screen_h_ = h;
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->awoken_ && c->active_and_enabled())
            guarded("on_screen_changed", *c, [&] { c->on_screen_changed(); });
}

// ---- objects -------------------------------------------------------------

uint64_t Engine::register_object(GameObject& obj) {
    uint64_t id = next_object_id_++;
    live_[id] = &obj;
    return id;
}

void Engine::unregister_object(GameObject& obj) { live_.erase(obj.id()); }

// Ids count up from 1 and aren't handed out again, so an old id can't find a newer object; 0 is
// left free to mean no object.
GameObject* Engine::lookup(uint64_t id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : it->second;
}

GameObject& Engine::create(std::string name) {
    auto obj = std::make_unique<GameObject>(std::move(name), *this);
    GameObject& ref = *obj;
    roots_.push_back(std::move(obj));
    return ref;
}

void Engine::adopt_root(std::unique_ptr<GameObject> obj) { roots_.push_back(std::move(obj)); }

// Hands ownership to the caller. Returns null, changing nothing, when obj isn't a root.
std::unique_ptr<GameObject> Engine::release_root(GameObject& obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &obj; });
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    return out;
}

// Marks the whole subtree but queues just its top, because destroy_now takes the children along. A
// later destroy() of a marked child returns early and adds no second entry.
void Engine::destroy(GameObject& obj) {
    if (obj.destroy_pending_) return;
    for_subtree(obj, [](GameObject& o) { o.destroy_pending_ = true; });
    destroy_queue_.push_back(&obj);
}

void Engine::destroy(Component& c) {
    if (c.destroying_) return;
    // Set at once: from here on the component counts as inactive and gets no more updates or
    // events, though it stays in memory until process_destroys.
    c.destroying_ = true;
    destroy_component_queue_.push_back(&c);
}

void Engine::dont_destroy_on_load(GameObject& obj) {
    GameObject* root = &obj;
    while (root->parent()) root = root->parent();
    // Unloading looks at the flag on roots, so marking obj alone would lose it along with its
    // parent.
    for_subtree(*root, [](GameObject& o) { o.persistent_ = true; });
}

void Engine::register_template(std::string name, std::function<void(GameObject&)> build) {
    templates_[std::move(name)] = std::move(build);
}

bool Engine::has_template(std::string_view name) const { return templates_.find(name) != templates_.end(); }

// Builds the tree inside a begin_build/end_build pair, so the builder can wire fields before any
// awake runs. Returns null with a warning for an unknown name. The pointer is good at least until
// the object is destroyed.
GameObject* Engine::instantiate(std::string_view name, GameObject* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        log::warning("no template named '" + std::string(name) + "'");
        return nullptr;
    }
    begin_build();
    GameObject& root = parent ? parent->create_child(std::string(name)) : create(std::string(name));
    it->second(root);
    end_build();
    return &root;
}

void Engine::begin_build() { ++build_depth_; }

void Engine::end_build() {
    // Builds nest, and the outermost one does the awaking: a template instantiated inside another
    // build takes the depth from 2 to 1 and returns here.
    if (--build_depth_ > 0) return;
    // Awaking may create more objects; take the queue as it grows.
    for (size_t i = 0; i < pending_awake_.size(); ++i) {
        Component* c = pending_awake_[i];
        // A component on an inactive object is passed over and gets its awake from
        // on_activation_changed when the object is activated. If an awake instantiates a template,
        // the inner end_build walks this queue from the front, with awoken_ skipping those already
        // done, and its clear() ends the outer loop.
        if (c && !c->destroying_ && c->object_->active_in_hierarchy()) awake(*c);
    }
    pending_awake_.clear();
}

void Engine::on_attached(Component& c) {
    // slot_ is always the component's index in components_, which lets destruction null the entry
    // without a search.
    c.slot_ = components_.size();
    components_.push_back(&c);
    if (build_depth_ > 0) pending_awake_.push_back(&c);
    else if (c.object_->active_in_hierarchy()) awake(c);
}

void Engine::awake(Component& c) {
    if (c.awoken_) return;
    // Set before the call, so a second request arriving from inside awake() does nothing.
    c.awoken_ = true;
    guarded("awake", c, [&] { c.awake(); });
    // awake() may have asked for its own removal, as a duplicate SingleInstance does; such a
    // component gets neither on_enable nor start.
    if (c.destroying_ || c.object_->destroy_pending_) return;
    // enable_called_ may already be true here: switching the component off and on inside awake()
    // delivers on_enable through on_component_enabled.
    if (c.enabled_ && c.object_->active_in_hierarchy() && !c.enable_called_) {
        c.enable_called_ = true;
        guarded("on_enable", c, [&] { c.on_enable(); });
        if (!c.started_) pending_start_.push_back(&c);
    }
}

// Walks the subtree after an object's active state changes and delivers the missing on_enable or
// on_disable. enable_called_ keeps the two strictly paired, whichever route the change came by.
void Engine::on_activation_changed(GameObject& obj, bool now_active) {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (&o != &obj && !o.active_self()) return;  // its subtree keeps its own state
        for (size_t i = 0; i < o.components().size(); ++i) {
            Component& c = *o.components()[i];
            if (c.destroying_) continue;
            if (now_active) {
                if (build_depth_ > 0 && !c.awoken_) continue;  // awoken at end_build
                if (!c.awoken_) awake(c);
                else if (c.enabled_ && !c.enable_called_) {
                    c.enable_called_ = true;
                    guarded("on_enable", c, [&] { c.on_enable(); });
                    if (!c.started_) pending_start_.push_back(&c);
                }
            } else {
                // Deactivating an object ends its coroutines for good; activating it again doesn't
                // resume them. Disabling a component alone leaves them running.
                stop_tasks(c);
                if (c.enable_called_) {
                    c.enable_called_ = false;
                    guarded("on_disable", c, [&] { c.on_disable(); });
                }
            }
        }
        for (size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i]);
    };
    walk(obj);
}

void Engine::on_component_enabled(Component& c, bool enabled) {
    // Before awake nothing is delivered: awake() reads enabled_ itself. On an inactive object the
    // new value takes effect when the object is activated.
    if (!c.awoken_ || !c.object_->active_in_hierarchy() || c.destroying_) return;
    if (enabled && !c.enable_called_) {
        c.enable_called_ = true;
        guarded("on_enable", c, [&] { c.on_enable(); });
        // The same component may be queued twice, by being enabled, disabled and enabled again
        // before its first frame; run_starts checks started_, so start still runs once.
        if (!c.started_) pending_start_.push_back(&c);
    } else if (!enabled && c.enable_called_) {
        c.enable_called_ = false;
        guarded("on_disable", c, [&] { c.on_disable(); });
    }
}

// Destroys immediately, without waiting for the frame's end. Erasing the owning pointer at the
// bottom frees obj and its components, so neither may be touched after the call.
void Engine::destroy_now(GameObject& obj) {
    // Children first, then this object's components, then the object itself.
    while (!obj.children_.empty()) destroy_now(*obj.children_.back());
    for (auto& up : obj.components_) {
        Component& c = *up;
        c.destroying_ = true;
        stop_tasks(c);
        if (c.enable_called_) {
            c.enable_called_ = false;
            guarded("on_disable", c, [&] { c.on_disable(); });
        }
        // A component that never awoke has nothing to undo and hears no on_destroy.
        if (c.awoken_) guarded("on_destroy", c, [&] { c.on_destroy(); });
        // Nulled rather than erased, since a loop over components_ may be in progress and the
        // later slots must not move.
        if (c.slot_ < components_.size() && components_[c.slot_] == &c) components_[c.slot_] = nullptr;
        std::replace(pending_start_.begin(), pending_start_.end(), &c, static_cast<Component*>(nullptr));
        std::replace(pending_awake_.begin(), pending_awake_.end(), &c, static_cast<Component*>(nullptr));
        // A removal queued by another component's clean-up goes with the object.
        std::replace(destroy_component_queue_.begin(), destroy_component_queue_.end(), &c,
                     static_cast<Component*>(nullptr));
    }
    // The queues hold raw pointers, so entries for this object are cleared before it is freed.
    std::replace(destroy_queue_.begin(), destroy_queue_.end(), &obj, static_cast<GameObject*>(nullptr));
    if (GameObject* p = obj.parent_) {
        auto& sib = p->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& q) { return q.get() == &obj; });
        if (it != sib.end()) sib.erase(it);
    } else {
        auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& q) { return q.get() == &obj; });
        if (it != roots_.end()) roots_.erase(it);
    }
}

void Engine::process_destroys() {
    // Repeats until both queues are empty, because on_disable and on_destroy may request further
    // removals.
    while (!destroy_queue_.empty() || !destroy_component_queue_.empty()) {
        // Taking the queue away first leaves requests made by these callbacks to the next pass
        // instead of growing the list being walked.
        auto comps = std::move(destroy_component_queue_);
        destroy_component_queue_.clear();
        for (Component* c : comps) {
            if (!c) continue;  // already gone with its object
            GameObject& o = c->object();
            if (o.destroy_pending_) continue;  // goes with its object
            stop_tasks(*c);
            if (c->enable_called_) {
                c->enable_called_ = false;
                guarded("on_disable", *c, [&] { c->on_disable(); });
            }
            if (c->awoken_) guarded("on_destroy", *c, [&] { c->on_destroy(); });
            if (c->slot_ < components_.size() && components_[c->slot_] == c) components_[c->slot_] = nullptr;
            std::replace(pending_start_.begin(), pending_start_.end(), c, static_cast<Component*>(nullptr));
            auto& list = o.components_;
            // Frees the component. Its slot and start entry were nulled above, so neither list
            // keeps a dangling pointer.
            list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
        }
        auto objs = std::move(destroy_queue_);
        destroy_queue_.clear();
        for (GameObject* o : objs)
            if (o) destroy_now(*o);
    }
}

void Engine::unload_scene_objects() {
    for (auto& s : systems_) s->scene_unloading(*this);
    // Collected first because destroy_now erases from roots_, which would upset a loop over it.
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
        if (!r->persistent_) doomed.push_back(r.get());
    for (GameObject* o : doomed) destroy_now(*o);
    // Clean-up callbacks may have queued removals of objects that survive the unload; these go now
    // as well.
    process_destroys();
}

// Closes the gaps while keeping the update order and rewrites slot_ to match: [A, null, B] becomes
// [A, B], with B's slot going from 2 to 1. It moves entries, so it must not run inside a loop over
// components_.
void Engine::compact_update_list() {
    size_t w = 0;
    for (size_t r = 0; r < components_.size(); ++r) {
        if (Component* c = components_[r]) {
            c->slot_ = w;
            components_[w++] = c;
        }
    }
    components_.resize(w);
    pending_start_.erase(std::remove(pending_start_.begin(), pending_start_.end(), nullptr), pending_start_.end());
}

// ---- finding ---------------------------------------------------------------

GameObject* Engine::find(std::string_view path) const {
    // A leading slash is dropped, so "/Root/Child" and "Root/Child" mean the same.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        // With a slash inside, the first part has to name a root: "A/B/C" looks for "B/C" under a
        // root "A". If several roots share that name, each is tried until one has the rest.
        std::string_view root = path.substr(0, slash);
        for (auto& r : roots_)
            if (r->name() == root && !r->destroy_pending_ && r->active_self())
                if (GameObject* o = r->find(path.substr(slash + 1)); o && o->active_in_hierarchy()) return o;
        return nullptr;
    }
    // A bare name is searched depth-first. An inactive or doomed object hides its whole subtree.
    std::function<GameObject*(GameObject&)> walk = [&](GameObject& o) -> GameObject* {
        if (!o.active_self() || o.destroy_pending_) return nullptr;
        if (o.name() == path) return &o;
        for (auto& c : o.children())
            if (GameObject* f = walk(*c)) return f;
        return nullptr;
    };
    for (auto& r : roots_)
        if (GameObject* f = walk(*r)) return f;
    return nullptr;
}

std::vector<GameObject*> Engine::find_all_with_tag(std::string_view tag) const {
    std::vector<GameObject*> out;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.active_self() || o.destroy_pending_) return;
        if (o.tag() == tag) out.push_back(&o);
        for (auto& c : o.children()) walk(*c);
    };
    for (auto& r : roots_) walk(*r);
    return out;
}

GameObject* Engine::find_with_tag(std::string_view tag) const {
    // The first match in root order, parents before children. The whole list is built to get it,
    // so the cost is that of find_all_with_tag.
    auto all = find_all_with_tag(tag);
    return all.empty() ? nullptr : all.front();
}

// ---- systems -----------------------------------------------------------------

void Engine::add_system_ptr(std::unique_ptr<System> s) {
    int p = s->priority();
    // Inserts before the first system with a higher priority, so equal priorities keep the order
    // they were added in: a second 10 among 0, 10, 20 lands just before 20.
    auto it = std::find_if(systems_.begin(), systems_.end(), [&](auto& x) { return x->priority() > p; });
    systems_.insert(it, std::move(s));
}

bool Engine::dispatch_event(GameObject& obj, std::string_view name, int arg, bool has_arg) {
    bool handled = false;
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        if (c.destroying_) continue;
        // Doesn't stop at the first taker: the remaining components are asked too, and one success
        // makes the result true. A handler that throws leaves the result as it was.
        guarded("event handler", c, [&] { handled |= c.handle_event(name, arg, has_arg); });
    }
    return handled;
}

// ---- waits -------------------------------------------------------------------

TaskId Engine::start_task(Component& owner, Task task) {
    if (!task.valid()) return 0;
    if (owner.destroying_ || !owner.object_->active_in_hierarchy()) {
        log::warning("coroutine couldn't be started on '" + owner.object().name() + "': the object is inactive");
        return 0;
    }
    // Held by pointer, so r stays valid when the task starts further coroutines and tasks_ grows.
    auto run = std::make_unique<Running>(Running{&owner, next_task_id_++, std::move(task)});
    Running* r = run.get();
    tasks_.push_back(std::move(run));
    // While this is set, a stop request only marks the entry. Freeing a coroutine that is still
    // running would destroy the frame under it.
    r->executing = true;
    try {
        r->task.resume();
    } catch (...) {}
    r->executing = false;
    if (auto h = r->task.handle(); h && h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            log::error("coroutine on '" + owner.object().name() + "' failed: " + e.what());
        } catch (...) {
            log::error("coroutine on '" + owner.object().name() + "' failed with an unknown exception");
        }
        r->stopped = true;
    }
    if (r->stopped || r->task.done()) {
        r->stopped = true;
        // Releases the coroutine now; the empty entry stays in tasks_ until tick_tasks sweeps it.
        // The caller still gets the id of a task that has already finished.
        r->task = Task{};
    }
    return r->id;
}

void Engine::stop_task(Component& owner, TaskId id) {
    for (auto& r : tasks_)
        if (r->owner == &owner && r->id == id && !r->stopped) {
            r->stopped = true;
            // An idle task is freed on the spot; one that stops itself is freed by its runner once
            // resume() returns.
            if (!r->executing) r->task = Task{};
        }
}

void Engine::stop_tasks(Component& owner) {
    for (auto& r : tasks_)
        if (r->owner == &owner && !r->stopped) {
            r->stopped = true;
            if (!r->executing) r->task = Task{};
        }
}

size_t Engine::running_tasks() const {
    return size_t(std::count_if(tasks_.begin(), tasks_.end(), [](auto& r) { return !r->stopped; }));
}

void Engine::tick_tasks() {
    // Counted once: coroutines started during this pass have already run to their first wait and
    // are first polled next frame.
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        Running* r = tasks_[i].get();
        if (r->stopped || !r->task.valid()) continue;
        auto leaf = r->task.leaf();
        if (!leaf) continue;
        bool ready = false;
        try {
            ready = wait_ready(leaf.promise().wait);
        } catch (const std::exception& e) {
            // A condition that throws ends its task, not the frame.
            log::error("coroutine on '" + r->owner->object().name() + "' failed in its wait: " + e.what());
            r->stopped = true;
        } catch (...) {
            log::error("coroutine on '" + r->owner->object().name() + "' failed in its wait");
            r->stopped = true;
        }
        if (r->stopped) {
            r->task = Task{};
            continue;
        }
        // Still waiting; the same condition is polled again next frame.
        if (!ready) continue;
        r->executing = true;
        r->task.resume();
        r->executing = false;
        if (auto h = r->task.handle(); h && h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                log::error("coroutine on '" + r->owner->object().name() + "' failed: " + e.what());
            } catch (...) {
                log::error("coroutine on '" + r->owner->object().name() + "' failed with an unknown exception");
            }
            r->stopped = true;
        }
        // Covers a task that ended, failed, or was stopped while it ran.
        if (r->stopped || r->task.done()) {
            r->stopped = true;
            r->task = Task{};
        }
    }
    // Swept after the loop so that indices hold during it. This also drops entries stopped
    // elsewhere since the last pass.
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](auto& r) { return r->stopped; }), tasks_.end());
}

// ---- the loop ----------------------------------------------------------------

void Engine::run_starts() {
    // Starting may add components that want their start this frame too.
    for (size_t i = 0; i < pending_start_.size(); ++i) {
        Component* c = pending_start_[i];
        // An entry passed over as inactive isn't lost by the clear() below: its next on_enable
        // queues it again, since started_ is still false.
        if (!c || c->started_ || !c->active_and_enabled()) continue;
        c->started_ = true;
        guarded("start", *c, [&] { c->start(); });
    }
    pending_start_.clear();
}

void Engine::step(float real_dt) {
    Engine* prev = g_current;
    g_current = this;
    ++time_.frame_count;
    // Negative time counts as zero and a long stall is cut to maximum_delta, but realtime takes
    // the raw value. With a maximum of 0.1 and a time_scale of 0.5, a real_dt of 0.4 adds 0.4 to
    // realtime, 0.1 to unscaled_time and 0.05 to time.
    float ud = std::min(std::max(real_dt, 0.f), time_.maximum_delta);
    time_.realtime += real_dt;
    time_.unscaled_delta = ud;
    time_.unscaled_time += ud;
    time_.delta = ud * time_.time_scale;
    time_.time += time_.delta;

    worker_.deliver();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->frame_begin(*this);
    // Runs before the update loops, which skip components not yet started. One added during those
    // loops therefore gets its start and first update next frame.
    run_starts();
    if (scene_starting_) {
        scene_starting_ = false;
        for (auto& s : systems_) s->scene_started(*this);
    }

    // Scaled time feeds the physics steps, so a time_scale of 0 stops them. With a fixed delta of
    // 0.02, a frame of 0.05 runs two steps and carries 0.01 over.
    accumulator_ += time_.delta;
    const float fixed = time_.fixed_delta;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the sum just under a full one. The
    // cap bounds the work of a single frame.
    while (accumulator_ + 1e-6 >= fixed && steps < 16) {
        time_.in_fixed_step = true;
        float frame_delta = time_.delta;
        // Code in a fixed step reads the fixed delta from time(); the frame's own is put back
        // afterwards.
        time_.delta = fixed;
        size_t n = components_.size();
        for (size_t i = 0; i < n; ++i)
            if (Component* c = components_[i]; c && c->started_ && c->active_and_enabled())
                guarded("fixed_update", *c, [&] { c->fixed_update(); });
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixed_step(*this, fixed);
        time_.delta = frame_delta;
        time_.in_fixed_step = false;
        accumulator_ -= fixed;
        ++steps;
    }
    // At the cap the backlog is dropped, so that slow frames don't pile up ever more steps: with
    // 0.5 due at 0.02 each, 16 steps use 0.32 and the other 0.18 is discarded.
    if (steps == 16) accumulator_ = 0;

    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->started_ && c->active_and_enabled())
            guarded("update", *c, [&] { c->update(); });

    // Waits resume after the updates and before animation, so late_update sees the effects of
    // both.
    tick_tasks();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->animate(*this, time_.delta, ud);

    n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->started_ && c->active_and_enabled())
            guarded("late_update", *c, [&] { c->late_update(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->frame_end(*this);

    // No loop over components_ is active any more, so objects can be freed, the scene changed and
    // the list closed up. Compaction comes last to remove the null slots the first two leave.
    process_destroys();
    scenes_.apply_pending();
    compact_update_list();
    // However many settings changed in the frame, they are written together here.
    if (settings_->dirty()) settings_->save();
    (void)prev;
}

void Engine::render(Renderer& r) {
    Engine* prev = g_current;
    // Systems may reach the engine through current() while drawing.
    g_current = this;
    for (auto& s : systems_) s->render(*this, r);
    (void)prev;
}

}  // namespace engine
