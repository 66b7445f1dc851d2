#pragma once
// Waits as C++20 coroutines. A component starts a Task with start_coroutine();
// inside it, co_await wait_seconds(), wait_realtime(), next_frame(),
// wait_until() or another Task. The engine resumes a waiting Task after the
// frame's updates once its wait is over; stopping it, destroying its component
// or unloading its scene destroys it without resuming it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct Wait {
    enum class Kind { None, Frame, GameTime, RealTime, Until } kind = Kind::None;
    double until = 0;                 // game or real time at which the wait is over
    uint64_t frame = 0;               // frame in which the wait began
    std::function<bool()> condition;  // for Until
};

class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Wait wait;
        Handle parent;  // the Task awaiting this one
        Handle child;   // the Task this one awaits
        std::exception_ptr error;
        bool done = false;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return bool(h_); }
    bool done() const { return !h_ || h_.promise().done; }
    Handle handle() const { return h_; }

    // The innermost Task of the chain this one heads: the one whose wait counts.
    Handle leaf() const;
    // Runs the chain until its next wait (the first call starts it).
    void resume();

    // Awaiting a Task runs it at once as a child and resumes the parent when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() { return !child || child.promise().done; }
        std::coroutine_handle<> await_suspend(Handle parent) {
            parent.promise().child = child;
            child.promise().parent = parent;
            return child;
        }
        void await_resume() {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() && { return Awaiter{h_}; }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Awaitable that records a wait in the awaiting Task.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const {}
};

// Game time: stands still while the time scale is 0.
WaitAwaiter wait_seconds(double seconds);
// Real time: runs during pause.
WaitAwaiter wait_realtime(double seconds);
// Resumes in the next frame.
WaitAwaiter next_frame();
// Resumes in the first frame (after this one) in which the condition holds.
WaitAwaiter wait_until(std::function<bool()> condition);

// Is this wait over in the current frame? (Used by the scheduler.)
bool wait_ready(const Wait& w);

}  // namespace engine
