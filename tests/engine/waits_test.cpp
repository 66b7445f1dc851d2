// Coroutine waits: game time, real time, frames, conditions, nesting and stopping.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::engine_only;

namespace {

// Owns the coroutines of these tests and logs how far each one got. Starting them on a component
// ties them to it, which the stopping tests rely on.
struct Recorder : Component {
    std::vector<std::string> seen;
};

// The text is taken by value so that it is copied into the coroutine. A reference would dangle
// after the first wait, because the caller's temporary string is gone by then. The recorder is a
// reference and has to outlive the wait.
Task after_game_seconds(Recorder& r, double s, std::string what) {
    co_await wait_seconds(s);
    r.seen.push_back(what);
}
Task after_real_seconds(Recorder& r, double s, std::string what) {
    co_await wait_realtime(s);
    r.seen.push_back(what);
}
Task child_steps(Recorder& r) {
    r.seen.push_back("child-begin");
    co_await wait_seconds(0.5);
    r.seen.push_back("child-end");
}
Task parent_of_child(Recorder& r) {
    r.seen.push_back("parent-begin");
    co_await child_steps(r);
    r.seen.push_back("parent-end");
}
// Notes the frame before it waits, so n entries need n waits, and the task ends one frame after
// its last entry.
Task counting_frames(Recorder& r, int n) {
    for (int i = 0; i < n; ++i) {
        r.seen.push_back("f" + std::to_string(i));
        co_await next_frame();
    }
}
}  // namespace

TEST(Waits, GameTimeStandsStillWhilePausedButRealTimeRuns) {
    Driver d(engine_only());
    auto& rec = d.engine().create("R").add<Recorder>();
    rec.start_coroutine(after_game_seconds(rec, 1.0, "game"));
    rec.start_coroutine(after_real_seconds(rec, 1.0, "real"));
    d.engine().time().time_scale = 0;
    d.seconds(0);  // no game time passes while paused, so step by frames
    d.frames(90);  // 1.5 real seconds
    EXPECT_EQ(rec.seen, std::vector<std::string>{"real"});
    d.engine().time().time_scale = 1;
    d.frames(30);
    EXPECT_EQ(rec.seen, std::vector<std::string>{"real"});  // 0.5 of the 1 s so far
    // 30 + 31 = 61 frames at 60 a second: one frame beyond the full second of game time. The 90
    // paused frames count for nothing.
    d.frames(31);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"real", "game"}));
}

TEST(Waits, AWaitNeverEndsInTheFrameItBegan) {
    Driver d(engine_only());
    auto& rec = d.engine().create("R").add<Recorder>();
    rec.start_coroutine(counting_frames(rec, 3));
    EXPECT_EQ(rec.seen, std::vector<std::string>{"f0"});  // runs at once up to its first wait
    d.frames(1);
    EXPECT_EQ(rec.seen.size(), 2u);
    // One of these frames adds "f2" and the next lets the loop finish. The frames left over show
    // that nothing more is added.
    d.frames(5);
    EXPECT_EQ(rec.seen.size(), 3u);
    EXPECT_EQ(d.engine().running_tasks(), 0u);
}

TEST(Waits, AwaitedTaskRunsAsChildAndResumesParent) {
    Driver d(engine_only());
    auto& rec = d.engine().create("R").add<Recorder>();
    rec.start_coroutine(parent_of_child(rec));
    // Starting the parent runs straight on into the child, up to the child's first wait, without a
    // frame in between.
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"parent-begin", "child-begin"}));
    d.seconds(0.6);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST(Waits, WaitUntilChecksEveryFrame) {
    Driver d(engine_only());
    auto& rec = d.engine().create("R").add<Recorder>();
    bool flag = false;
    // The recorder and the flag are passed as parameters, not captured. A lambda's captures live
    // in the lambda object, which is a temporary here and gone once this statement ends, while the
    // parameters are kept in the coroutine.
    rec.start_coroutine([](Recorder& r, bool& f) -> Task {
        co_await wait_until([&] { return f; });
        r.seen.push_back("done");
    }(rec, flag));
    d.frames(10);
    EXPECT_TRUE(rec.seen.empty());
    flag = true;
    d.frames(1);
    EXPECT_EQ(rec.seen, std::vector<std::string>{"done"});
}

TEST(Waits, StoppedDestroyedOrDeactivatedNeverResume) {
    Driver d(engine_only());
    auto& a = d.engine().create("A").add<Recorder>();
    auto& b = d.engine().create("B").add<Recorder>();
    auto& c = d.engine().create("C").add<Recorder>();
    TaskId one = a.start_coroutine(after_game_seconds(a, 0.2, "stopped"));
    // Same owner and same delay as the stopped task: only the id passed to stop_coroutine() tells
    // the two apart.
    a.start_coroutine(after_game_seconds(a, 0.2, "kept"));
    a.stop_coroutine(one);
    b.start_coroutine(after_game_seconds(b, 0.2, "destroyed"));
    std::vector<std::string>* b_seen = &b.seen;
    d.engine().destroy(b.object());
    c.start_coroutine(after_game_seconds(c, 0.2, "deactivated"));
    c.object().set_active(false);
    // destroy() is given a frame to take effect before B is looked up. That is well short of the
    // 0.2 s wait, so B's task is still waiting when its owner goes.
    d.frames(1);
    EXPECT_EQ(d.engine().find("B"), nullptr);
    d.seconds(1);
    EXPECT_EQ(a.seen, std::vector<std::string>{"kept"});
    EXPECT_TRUE(c.seen.empty());
    (void)b_seen;  // b is gone; had its wait resumed the test would crash under the sanitizer
    // Deactivating ends the wait for good and does not just pause it: another second after the
    // object is active again still brings nothing.
    c.object().set_active(true);
    d.seconds(1);
    EXPECT_TRUE(c.seen.empty());
}

TEST(Waits, StopAllFromInsideItsOwnTaskEndsItAtTheNextWait) {
    Driver d(engine_only());
    auto& r = d.engine().create("R").add<Recorder>();
    r.start_coroutine([](Recorder& self) -> Task {
        self.seen.push_back("a");
        // The task is running at this moment, so its body goes on to the co_await below. It stops
        // there and is not resumed.
        self.stop_all_coroutines();
        co_await next_frame();
        self.seen.push_back("never");
    }(r));
    d.frames(3);
    EXPECT_EQ(r.seen, std::vector<std::string>{"a"});
}

TEST(Waits, ExceptionInATaskIsLoggedAndEndsOnlyThatTask) {
    Driver d(engine_only());
    auto& r = d.engine().create("R").add<Recorder>();
    r.start_coroutine([]() -> Task {
        // The wait puts the throw inside the frame loop and not inside start_coroutine(), so it is
        // the loop that has to catch it.
        co_await next_frame();
        throw std::runtime_error("boom");
    }());
    r.start_coroutine(after_game_seconds(r, 0.1, "fine"));
    d.seconds(0.3);
    EXPECT_TRUE(d.log().contains("boom"));
    EXPECT_EQ(r.seen, std::vector<std::string>{"fine"});
}

// A condition that throws, or a task that throws something other than a std::exception
// (at once or later), ends that task alone; the frame loop goes on.
TEST(Waits, AThrowingConditionOrAnOddExceptionEndsOnlyThatTask) {
    Driver d(engine_only());
    auto& r = d.engine().create("R").add<Recorder>();
    r.start_coroutine([](Recorder& self) -> Task {
        co_await wait_until([]() -> bool { throw std::out_of_range("no such entry"); });
        self.seen.push_back("never");
    }(r));
    r.start_coroutine([](bool at_once) -> Task {
        // Thrown before any wait, so it happens while start_coroutine() is still running. The
        // co_await below is what makes this lambda a coroutine at all, even though it is not
        // reached.
        if (at_once) throw 42;
        co_await next_frame();
    }(true));
    r.start_coroutine([](bool later) -> Task {
        co_await next_frame();
        if (later) throw 7;
    }(true));
    r.start_coroutine(after_game_seconds(r, 0.1, "fine"));
    EXPECT_NO_THROW(d.seconds(0.3));
    EXPECT_EQ(r.seen, std::vector<std::string>{"fine"});
    EXPECT_TRUE(d.log().contains("no such entry"));
    // All four tasks are over, three by an exception and one normally; a task that threw must not
    // stay in the list of running ones.
    EXPECT_EQ(d.engine().running_tasks(), 0u);
}
