/*
 * Drives chains of Tasks in which only the innermost one runs or waits. Awaiting a wait stores it
 * in that Task's promise; once wait_ready says it is over, resume on the head of the chain finds
 * the leaf and continues it. When a child ends, its final awaiter hands control straight to the
 * parent.
 */
#include "engine/task.hpp"

#include "engine/engine.hpp"

namespace engine {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    p.done = true;
    if (p.parent) {
        Handle parent = p.parent;
        // Without this, leaf() would keep finding the finished child and resume() would do
        // nothing.
        parent.promise().child = {};
        return parent;
    }
    return std::noop_coroutine();
}

Task::Handle Task::leaf() const {
    Handle h = h_;
    while (h && h.promise().child) h = h.promise().child;
    return h;
}

void Task::resume() {
    Handle l = leaf();
    if (l && !l.promise().done) {
        // Cleared first, since running the Task may record its next wait.
        l.promise().wait = {};
        l.resume();
    }
}

void WaitAwaiter::await_suspend(Task::Handle h) {
    Engine& e = Engine::current();
    wait.frame = e.time().frame_count;
    // until arrives as a duration and becomes a point in time here, so the wait counts from when
    // it is awaited.
    if (wait.kind == Wait::Kind::GameTime) wait.until += e.time().time;
    if (wait.kind == Wait::Kind::RealTime) wait.until += e.time().realtime;
    h.promise().wait = std::move(wait);
}

WaitAwaiter wait_seconds(double s) { return {Wait{Wait::Kind::GameTime, s, 0, {}}}; }
WaitAwaiter wait_realtime(double s) { return {Wait{Wait::Kind::RealTime, s, 0, {}}}; }
WaitAwaiter next_frame() { return {Wait{Wait::Kind::Frame, 0, 0, {}}}; }
WaitAwaiter wait_until(std::function<bool()> c) { return {Wait{Wait::Kind::Until, 0, 0, std::move(c)}}; }

bool wait_ready(const Wait& w) {
    const Time& t = Engine::current().time();
    if (t.frame_count <= w.frame && w.kind != Wait::Kind::None) return false;  // never the frame it began
    switch (w.kind) {
        case Wait::Kind::None:
        case Wait::Kind::Frame: return true;
        case Wait::Kind::GameTime: return t.time + 1e-9 >= w.until;
        case Wait::Kind::RealTime: return t.realtime + 1e-9 >= w.until;
        case Wait::Kind::Until: return !w.condition || w.condition();
    }
    return true;
}

}  // namespace engine
