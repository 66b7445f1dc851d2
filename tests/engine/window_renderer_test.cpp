// Which renderer a window gets: SDL's software renderer only when the user names it.
#include "engine/sdl/window_renderer.hpp"

#include <gtest/gtest.h>

using engine::WindowRendering;

TEST(WindowRenderer, SoftwareOnlyWhenNamed) {
    struct Case {
        const char* asked;
        WindowRendering expected;
    } cases[] = {
        {nullptr, WindowRendering::Accelerated},    {"", WindowRendering::Accelerated},
        {"software", WindowRendering::Software},    {"opengl", WindowRendering::Accelerated},
        {"Software", WindowRendering::Accelerated},  // SDL's driver names are lower case
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::choose_window_rendering(c.asked), c.expected) << (c.asked ? c.asked : "(none)");
}
