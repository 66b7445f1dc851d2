/*
 * Steps the engine at a fixed frame length until a frame count, a time limit or a quit request
 * ends the loop, then optionally writes a screenshot.
 */
#include "engine/front_end.hpp"

#include <chrono>
#include <thread>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/sdl/sdl_renderer.hpp"

namespace engine {

int run_headless(Engine& engine, const RunOptions& o) {
    // A frame count wins over seconds; -1 leaves the end to the time limit.
    long frames = o.frames >= 0 ? o.frames : (o.seconds >= 0 ? -1 : 600);
    double start = engine.time().time;
    auto wall_start = std::chrono::steady_clock::now();
    for (long n = 0;; ++n) {
        if (frames >= 0 && n >= frames) break;
        if (frames < 0 && engine.time().time - start >= o.seconds - 1e-9) break;
        if (frames < 0 && engine.time().realtime - start > o.seconds * 100 + 60) break;  // paused forever
        engine.input().begin_frame();
        engine.step(o.frame_time);
        if (engine.quit_requested()) break;
        if (o.pace > 0) {
            // Deadlines count from the wall start, so one slow frame does not shift later ones: at
            // 1/60 and pace 2, frame 120 is due after 1 second.
            auto due = wall_start + std::chrono::duration<double>(double(n + 1) * o.frame_time / o.pace);
            std::this_thread::sleep_until(due);
        }
    }
    if (!o.screenshot.empty() && !render_screenshot(engine, o.screenshot)) return 1;
    return 0;
}

}  // namespace engine
