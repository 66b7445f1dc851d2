/*
 * Pure arithmetic on rectangles: the size is settled first, because the range allowed for the
 * position depends on it.
 */
#include "engine/sdl/window_fit.hpp"

#include <algorithm>

namespace engine {

WindowRect keep_on_screen(WindowRect win, WindowRect area, int top) {
    if (area.w <= 0 || area.h <= 0 || win.w <= 0 || win.h <= 0) return win;
    top = std::max(top, 0);
    int room_h = std::max(area.h - top, 1);
    if (win.w > area.w || win.h > room_h) {
        // A 1000x800 window in 500x600 of room takes min(0.5, 0.75) and becomes 500x400.
        double s = std::min(double(area.w) / win.w, double(room_h) / win.h);
        win.w = std::max(1, int(win.w * s));
        win.h = std::max(1, int(win.h * s));
    }
    win.x = std::clamp(win.x, area.x, area.x + area.w - win.w);
    win.y = std::clamp(win.y, area.y + top, area.y + area.h - win.h);
    return win;
}

}  // namespace engine
