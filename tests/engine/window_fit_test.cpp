// Where the window goes after F2 turns it: inside the display's usable area.
#include "engine/sdl/window_fit.hpp"

#include <gtest/gtest.h>

using engine::keep_on_screen;
using engine::WindowRect;

TEST(WindowFit, ATurnedWindowStaysWhollyOnTheDisplay) {
    const WindowRect area{0, 0, 1920, 1040};  // a taskbar below
    // The calls pass 30 as the room kept above the window for its title bar, so a 960-tall window
    // may start no lower than 1040 - 960 = 80. The 2000-tall one gets the 1010 left under that
    // strip, and its width follows: 600 * 1010 / 2000 = 303.
    struct Caso {
        const char* nome;
        WindowRect janela;
        WindowRect esperado;
    } casos[] = {
        {"already inside stays put", {100, 50, 540, 960}, {100, 50, 540, 960}},
        {"past the right edge comes back", {1700, 40, 960, 540}, {960, 40, 960, 540}},
        {"past the bottom comes up", {600, 300, 540, 960}, {600, 80, 540, 960}},
        {"title bar above the top comes down", {10, 0, 540, 960}, {10, 30, 540, 960}},
        {"too tall is shrunk keeping its shape", {0, 30, 600, 2000}, {0, 30, 303, 1010}},
    };
    for (auto& c : casos) EXPECT_EQ(keep_on_screen(c.janela, area, 30), c.esperado) << c.nome;
}

TEST(WindowFit, AnUnknownAreaChangesNothing) {
    // The top margin of 30 is not applied either: y stays 5.
    EXPECT_EQ(keep_on_screen({5, 5, 540, 960}, {0, 0, 0, 0}, 30), (WindowRect{5, 5, 540, 960}));
}
