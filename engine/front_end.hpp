#pragma once
// The two ways to run the loop: headless (no window, no audio device, fixed
// frame time) and the SDL2 window. Game code never knows which one runs.
#include <string>

namespace engine {

class Engine;

struct RunOptions {
    double seconds = -1;          // stop after this much game time (-1: no limit)
    long frames = -1;             // or after this many frames
    std::string screenshot;       // write a PNG of the last frame
    float frame_time = 1.f / 60;  // headless frame length
    // Headless: game seconds per wall second at most (0: as fast as it goes). A run that
    // talks to another process keeps a pace, so neither clock races far ahead of the other.
    double pace = 0;
};

// Steps frames at a fixed frame time; with neither limit set it runs 600 frames.
int run_headless(Engine& engine, const RunOptions& options);
// Opens a resizable window and runs until closed, quit or a limit.
int run_window(Engine& engine, const RunOptions& options);

}  // namespace engine
