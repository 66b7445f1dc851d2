#pragma once
#include <cstdint>

namespace engine {

// The frame clock. Game time is scaled by time_scale (0 pauses it, its waits
// and the fixed step); unscaled and real time always run.
struct Time {
    double time = 0;           // game seconds since start
    double unscaled_time = 0;  // seconds since start, ignoring the time scale
    double realtime = 0;       // real seconds since start
    float delta = 0;           // this frame's game delta (the fixed delta inside a fixed step)
    float unscaled_delta = 0;
    float fixed_delta = 0.02f;  // 50 fixed steps per game second
    float time_scale = 1;
    float maximum_delta = 1.f / 3.f;  // a long stall never runs more fixed steps than this
    uint64_t frame_count = 0;
    bool in_fixed_step = false;
};

}  // namespace engine
