#pragma once
// Where a window goes after it changes shape (F2 turns the pretend phone): wholly
// inside the display's usable area, title bar included, shrunk to fit (keeping its
// shape) when the area is smaller than the window.
namespace engine {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

// `window` is the client area; `top_border` the height of the title bar above it.
WindowRect keep_on_screen(WindowRect window, WindowRect usable, int top_border);

}  // namespace engine
