// The engine's worker queue: jobs off the main thread, one at a time in order, results
// back on the main thread at a frame's start, keyed jobs replacing waiting ones, and
// quitting waiting for the job in flight.
#include "engine/worker_queue.hpp"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.hpp"

using engine::WorkerQueue;

namespace {

// A job that holds the worker until the test lets it go (no wall-clock waits).
struct Gate {
    std::promise<void> open_promise;
    std::shared_future<void> opened = open_promise.get_future().share();
    std::promise<void> entered_promise;
    std::future<void> entered = entered_promise.get_future();
    WorkerQueue::Work job(std::vector<std::string>& log) {
        return [this, &log] {
            entered_promise.set_value();
            opened.wait();
            return WorkerQueue::Result([&log] { log.push_back("gate"); });
        };
    }
    void open() { open_promise.set_value(); }
};

WorkerQueue::Work note(std::vector<std::string>& worker_side, std::vector<std::string>& main_side, std::string what,
                       std::thread::id& where) {
    return [&worker_side, &main_side, what, &where] {
        worker_side.push_back(what);  // one job at a time: no two jobs touch this at once
        where = std::this_thread::get_id();
        return WorkerQueue::Result([&main_side, what] { main_side.push_back(what); });
    };
}

TEST(WorkerQueue, JobsRunOffTheMainThreadInOrderAndTheirResultsComeBackAtTheNextFrame) {
    engine::Engine e;
    std::vector<std::string> worker_side, main_side;
    std::thread::id where;
    for (const char* w : {"a", "b", "c"}) e.worker().post(note(worker_side, main_side, w, where));
    EXPECT_TRUE(main_side.empty()) << "nothing comes back inside the frame that asked";
    EXPECT_EQ(e.worker().pending(), 3u);
    e.step(1.f / 60);
    EXPECT_EQ(worker_side, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(main_side, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_NE(where, std::this_thread::get_id());
    EXPECT_EQ(e.worker().pending(), 0u);
}

TEST(WorkerQueue, AKeyedJobReplacesTheWaitingOneButNeverTheOneRunning) {
    WorkerQueue q;
    std::vector<std::string> worker_side, main_side;
    std::thread::id where;
    Gate gate;
    q.post(gate.job(main_side));
    gate.entered.wait();
    // The save running is never replaced: a second one of its key waits its turn.
    EXPECT_FALSE(q.post(note(worker_side, main_side, "save 1", where), "save"));
    EXPECT_TRUE(q.post(note(worker_side, main_side, "save 2", where), "save"));
    EXPECT_FALSE(q.post(note(worker_side, main_side, "sheet", where), "sheet"));
    EXPECT_TRUE(q.post(note(worker_side, main_side, "save 3", where), "save"));
    EXPECT_EQ(q.pending(), 3u);
    gate.open();
    q.finish();
    EXPECT_EQ(worker_side, (std::vector<std::string>{"save 3", "sheet"}));
    EXPECT_EQ(main_side, (std::vector<std::string>{"gate", "save 3", "sheet"}));
    EXPECT_EQ(q.pending(), 0u);
}

TEST(WorkerQueue, OutOfLockstepAFrameNeverWaitsForTheWorker) {
    WorkerQueue q;
    q.set_lockstep(false);
    std::vector<std::string> main_side;
    Gate gate;
    q.post(gate.job(main_side));
    gate.entered.wait();
    q.deliver();  // the job is still running: the frame goes on without its result
    EXPECT_TRUE(main_side.empty());
    EXPECT_EQ(q.pending(), 1u);
    gate.open();
    q.finish();
    EXPECT_EQ(main_side, (std::vector<std::string>{"gate"}));
}

TEST(WorkerQueue, AFailingJobIsLoggedAndTheNextOnesStillRun) {
    WorkerQueue q;
    std::vector<std::string> worker_side, main_side;
    std::thread::id where;
    q.post([]() -> WorkerQueue::Result { throw std::runtime_error("disk on fire"); });
    q.post(note(worker_side, main_side, "after", where));
    q.deliver();
    EXPECT_EQ(main_side, (std::vector<std::string>{"after"}));
    EXPECT_EQ(q.pending(), 0u);
}

TEST(WorkerQueue, AResultMayPostTheNextJob) {
    WorkerQueue q;
    std::vector<std::string> main_side;
    q.post([&q, &main_side] {
        return WorkerQueue::Result([&q, &main_side] {
            main_side.push_back("first");
            q.post([&main_side] { return WorkerQueue::Result([&main_side] { main_side.push_back("second"); }); });
        });
    });
    q.finish();
    EXPECT_EQ(main_side, (std::vector<std::string>{"first", "second"}));
}

TEST(WorkerQueue, QuittingWaitsForTheJobInFlightAndDeliversItsResult) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::vector<std::string> main_side;
    Gate gate;
    {
        engine::Engine e;
        e.worker().set_lockstep(false);
        e.worker().post(gate.job(main_side));
        e.worker().post([done] {
            done->store(true);
            return WorkerQueue::Result{};
        });
        gate.entered.wait();
        gate.open();
    }  // the engine goes: the run ends
    EXPECT_TRUE(done->load());
    EXPECT_EQ(main_side, (std::vector<std::string>{"gate"}));
}

}  // namespace
