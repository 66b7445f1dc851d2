#include "app/demo_art_scenes.hpp"

#include <gtest/gtest.h>

#include "support/driver.hpp"

namespace penalti {
namespace {

// The gallery scenes load and every cell finds the pictures it asks for.
TEST(DemoArtScenes, GalleriesShowEveryPicture) {
    for (const char* scene : {"Demo_Figures", "Demo_Crests", "Demo_Stadium"}) {
        testing::DriverOptions o;
        o.scene = scene;
        testing::Driver d(o);
        d.frames(3);
        ASSERT_EQ(d.scene(), scene);
        auto* g = d.find("Gallery");
        ASSERT_NE(g, nullptr) << scene;
        auto* grid = g->get<SpriteGrid>();
        ASSERT_NE(grid, nullptr);
        ASSERT_FALSE(grid->cells.empty()) << scene;
        for (auto& cell : grid->cells)
            for (auto& layer : cell.layers) EXPECT_TRUE(layer.sprite) << scene;
    }
}

}  // namespace
}  // namespace penalti
