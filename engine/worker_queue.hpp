#pragma once
// The engine's one worker queue: work that must not hold a frame (writing a save,
// painting a sheet) runs on one worker thread, one job at a time, in the order posted;
// what a job hands back runs on the main thread at the start of a frame.
//
//     engine.worker().post([bytes = std::move(bytes)] {
//         bool ok = write_it(bytes);                      // worker thread
//         return [ok] { show_result(ok); };               // main thread, at a frame's start
//     });
//
// Only the main thread posts. A job touches only what it owns (captured by value or by a shared pointer nothing on
// the main thread changes meanwhile); whatever it has to say to the game goes through
// the function it returns. A job posted with a key replaces a job of the same key that
// is still waiting (never the one running), so a burst of saves writes only the last.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class WorkerQueue {
public:
    using Result = std::function<void()>;  // runs on the main thread; may be empty
    using Work = std::function<Result()>;  // runs on the worker thread

    WorkerQueue() = default;
    ~WorkerQueue();  // runs every job still queued to its end; their results are dropped
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    // Queues `work`. With a key, a waiting job of the same key is dropped in favour of this
    // one (it never runs and hands back nothing); returns true when that happened.
    bool post(Work work, std::string key = {});

    // Main thread: runs the results of the jobs that have finished, in posting order.
    // In lockstep (below) it first waits for every job posted before the call.
    void deliver();
    // Main thread: waits for every job queued so far and runs their results. Quitting
    // calls it, so the save in flight reaches the disk.
    void finish();

    // Jobs posted whose result has not run yet (waiting, running or finished).
    size_t pending() const;

    // Lockstep: each deliver() waits for the jobs posted before it, so a result always
    // comes back at the frame after it was asked for. Headless runs (tests, tools) use it
    // and stay deterministic; the window turns it off so no frame waits for the worker.
    void set_lockstep(bool on) { lockstep_ = on; }
    bool lockstep() const { return lockstep_; }

private:
    struct Job {
        std::string key;
        Work work;
    };
    void run();
    void wait_idle(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the worker: a job came or the queue stops
    std::condition_variable done_;  // the main thread: a job finished
    std::deque<Job> waiting_;
    std::deque<Result> finished_;
    bool running_ = false;  // the worker holds a job
    size_t undelivered_ = 0;
    bool stopping_ = false;
    bool lockstep_ = true;
    std::thread thread_;  // started with the first job
};

}  // namespace engine
