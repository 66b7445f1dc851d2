// The developer benches: a click on the goal aims, the keypad picks the dive, the kick button
// dives the keeper and sends the ball after the zone's delay; the keeper bench dresses a figure.
#include "tools/bancada/bancadas.hpp"

#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/view3d/camera.hpp"
#include "support/driver.hpp"

namespace {

using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using tools::bancada::GetMouse;

TEST(Bancadas, KickBenchAimsDivesAndKicksOncePerTry) {
    DriverOptions o;
    o.scene = "Bancada_Chute";
    Driver d(o);
    d.frames(5);
    auto* gm = engine::app().find_object_of_type<GetMouse>();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->jogando);

    // A click on the goal's top corner moves the target there.
    auto* cam = engine::app().find_object_of_type<engine::Camera>();
    ASSERT_NE(cam, nullptr);
    const engine::Vec3 s = cam->world_to_screen_point({50, 4.0f, 5.5f});
    const engine::Vec2 canto{s.x, s.y};
    d.tap(canto);
    EXPECT_NEAR(gm->position.y, 4.0f, 0.3f);
    EXPECT_NEAR(gm->position.z, 5.5f, 0.3f);
    d.tap({270, 930});  // the sky: no change
    EXPECT_NEAR(gm->position.z, 5.5f, 0.3f);

    // Keypad 3 held picks zone 3; the kick dives at once and the ball leaves after 0.33 s.
    engine::app().input().key_down(engine::Key::Keypad3);
    d.frames(1);
    engine::app().input().key_up(engine::Key::Keypad3);
    EXPECT_EQ(gm->cantoGK, 3);
    EXPECT_EQ(GetMouse::Mergulho(3).second, 0.33f);
    EXPECT_EQ(GetMouse::Mergulho(0).first, std::string("Defesa_0"));
    ASSERT_TRUE(d.press("Canvas_Bancada/btnBatida"));
    d.frames(1);
    EXPECT_FALSE(gm->jogando);
    EXPECT_FALSE(d.press("Canvas_Bancada/btnBatida")) << "one kick a try";
    auto* bola = gm->bola.get();
    ASSERT_NE(bola, nullptr);
    auto* rb = bola->get<engine::RigidBody>();
    d.seconds(0.2);
    EXPECT_LT(rb->velocity().x, 0.1f) << "the ball waits for the dive's delay";
    d.seconds(0.3);
    EXPECT_GT(rb->velocity().x, 5.f);
    EXPECT_GT(rb->velocity().z, 0.5f) << "towards the chosen corner";

    // Space: a new try with a new ball at the spot.
    d.key(engine::Key::Space);
    d.frames(2);
    EXPECT_TRUE(gm->jogando);
    EXPECT_NE(gm->bola.get(), bola);
}

TEST(Bancadas, BothBenchesRenderToAPicture) {
    for (const char* cena : {"Bancada_Chute", "Bancada_Goleiro"}) {
        DriverOptions o;
        o.scene = cena;
        Driver d(o);
        d.frames(10);
        const auto arquivo = d.data_dir() / (std::string(cena) + ".png");
        EXPECT_TRUE(engine::render_screenshot(d.engine(), arquivo.string())) << cena;
        EXPECT_TRUE(std::filesystem::file_size(arquivo) > 1000) << cena;
    }
}

}  // namespace
