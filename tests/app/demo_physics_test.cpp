// The physics demo scene played headless: shots at the centre, a post and wide,
// a fast shot at a post, the tap ray on the aiming surface, pause and replays.
#include "app/demo_physics.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/view3d/camera.hpp"
#include "support/driver.hpp"

using namespace engine;
using namespace penalti::demo_physics;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {

struct Ears : Component {
    std::vector<std::string> heard;
    void on_trigger_enter(GameObject& o) override { heard.push_back("enter " + o.name()); }
    void on_collision_enter(const Collision& c) override { heard.push_back("hit " + c.other->name()); }
    bool has(const std::string& s) const { return std::find(heard.begin(), heard.end(), s) != heard.end(); }
};

// The scene with the ball about to be kicked with 'kick'.
struct Shot {
    Driver d;
    GameObject* ball;
    RigidBody* rb;
    Ears* ball_ears;
    Ears* sensor_ears;
    Ears* goal_ears;
    explicit Shot(Vec3 kick, uint64_t seed = 7) : d(options(seed)) {
        ball = d.find("Bola");
        rb = ball->get<RigidBody>();
        ball->get<DemoChute>()->kick = kick;
        ball_ears = &ball->add<Ears>();
        sensor_ears = &ball->child("Sensor_Bola")->add<Ears>();
        goal_ears = &d.find("GolCheck")->add<Ears>();
    }
    static DriverOptions options(uint64_t seed) {
        DriverOptions o;
        o.scene = "Demo_Physics";
        o.seed = seed;
        return o;
    }
    Vec3 pos() const { return ball->transform().position(); }
};

// A kick from the spot that reaches the goal line at (y, z) after 'seconds'.
Vec3 kick_to(float y, float z, float seconds = 22.f / 23.f) {
    float g = 9.81f;
    return {(kLineX - kSpotX) / seconds, (y - kBallR + 0.5f * g * seconds * seconds) / seconds, z / seconds};
}

}  // namespace

TEST(DemoPhysics, CentreShotEntersTheGoalTrigger) {
    Shot s(kick_to(2.4f, 0));
    ASSERT_TRUE(s.d.run_until([&] { return s.goal_ears->has("enter Sensor_Bola"); }, 3));
    EXPECT_TRUE(s.sensor_ears->has("enter GolCheck"));
    EXPECT_GT(s.pos().x, kLineX + kBallR);  // wholly over the line when the goal is told
    EXPECT_FALSE(s.ball_ears->has("hit Trave_Esq") || s.ball_ears->has("hit Trave_Dir"));
    s.d.seconds(2);
    EXPECT_LT(s.pos().x, kLineX + kNetDepth);  // the net keeps it
}

TEST(DemoPhysics, ShotAtThePostBouncesOff) {
    Shot s(kick_to(2.4f, kPostZ + kPostR));
    ASSERT_TRUE(s.d.run_until([&] { return s.ball_ears->has("hit Trave_Dir"); }, 3));
    EXPECT_TRUE(s.sensor_ears->has("enter Trave_Dir"));
    s.d.seconds(0.3);
    EXPECT_LT(s.rb->velocity().x, 0.f);  // coming back out
    s.d.seconds(2);
    EXPECT_FALSE(s.goal_ears->has("enter Sensor_Bola"));
    EXPECT_LT(s.pos().x, kLineX);
}

TEST(DemoPhysics, WideShotCrossesTheLineOutsideTheGoal) {
    Shot s(kick_to(1.5f, kPostZ + 3));
    ASSERT_TRUE(s.d.run_until([&] { return s.pos().x > kLineX; }, 3));
    EXPECT_GT(s.pos().z, kPostZ + 2 * kPostR + kBallR);
    s.d.run_until([&] { return s.pos().x > kLineX + 2; }, 3);
    EXPECT_TRUE(s.ball_ears->heard.empty() || s.ball_ears->heard == std::vector<std::string>{"hit Campo"});
    EXPECT_FALSE(s.goal_ears->has("enter Sensor_Bola"));
}

TEST(DemoPhysics, FastShotAtAPostNeverTunnels) {
    // 25 units a second moves the ball half a unit per step, more than the post
    // and ball together; start points over one step's travel put the post at
    // every place between two steps.
    for (int k = 0; k < 10; ++k)
        for (const char* target : {"Trave_Dir", "Travessao"}) {
            Shot s(Vec3{});
            bool bar = std::string(target) == "Travessao";
            float x0 = kLineX - 10 - 0.05f * float(k);
            s.ball->transform().set_position({x0, bar ? kBarY + kPostR : 2.4f, bar ? 3.f : kPostZ + kPostR});
            s.rb->use_gravity = false;
            s.rb->set_velocity({25, 0, 0});
            s.d.seconds(1.2);
            SCOPED_TRACE(std::string(target) + " start " + std::to_string(x0));
            EXPECT_TRUE(s.ball_ears->has(std::string("hit ") + target));
            EXPECT_LT(s.pos().x, kLineX);
            EXPECT_LT(s.rb->velocity().x, 0.f);
        }
}

TEST(DemoPhysics, TapRayThroughTheGoalCentreHitsTheAimingSurface) {
    Shot s(Vec3{});
    s.d.frames(1);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    auto& physics = *s.d.engine().system<PhysicsSystem>();
    Vec3 centre{kLineX, kBarY * 0.5f, 0};
    Vec3 sp = cam->world_to_screen_point(centre);
    ASSERT_GT(sp.z, 0.f);
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast(cam->screen_point_to_ray({sp.x, sp.y}), hit));
    EXPECT_EQ(hit.object->tag(), "Gol_Destino");
    EXPECT_NEAR(hit.point.x, kLineX, 0.02f);
    EXPECT_NEAR(hit.point.y, centre.y, 0.02f);
    EXPECT_NEAR(hit.point.z, 0, 0.02f);
    // High in the sky there is nothing to hit.
    EXPECT_FALSE(physics.raycast(cam->screen_point_to_ray({sp.x, 5}), hit));
    // The ball flies through the same surface (a centre shot scores).
    s.rb->set_velocity(kick_to(2.4f, 0));
    s.d.seconds(2);
    EXPECT_TRUE(s.goal_ears->has("enter Sensor_Bola"));
    EXPECT_FALSE(s.ball_ears->has("hit Gol_Destino"));
}

TEST(DemoPhysics, PauseFreezesTheBallInFlight) {
    Shot s(kick_to(2.4f, 2));
    s.d.seconds(0.4);
    Vec3 p = s.pos(), v = s.rb->velocity();
    s.d.engine().time().time_scale = 0;
    s.d.frames(90);
    EXPECT_EQ(s.pos(), p);
    EXPECT_EQ(s.rb->velocity(), v);
    s.d.engine().time().time_scale = 1;
    s.d.frames(3);
    EXPECT_GT(s.pos().x, p.x);
}

TEST(DemoPhysics, SameSeedAndInputsGiveTheSameTrajectoryToTheLastBit) {
    auto flight = [](Vec3 kick) {
        Shot s(kick, 42);
        std::vector<Vec3> path;
        for (int i = 0; i < 240; ++i) {  // four seconds: flight, post or net, roll
            s.d.frames(1);
            path.push_back(s.pos());
            path.push_back(s.rb->velocity());
            path.push_back(s.rb->angular_velocity());
        }
        return path;
    };
    for (Vec3 kick : {kick_to(2.4f, 0), kick_to(2.4f, kPostZ + kPostR * 0.5f), kick_to(4.9f, -3)}) {
        auto a = flight(kick), b = flight(kick);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].x, b[i].x) << i;
            ASSERT_EQ(a[i].y, b[i].y) << i;
            ASSERT_EQ(a[i].z, b[i].z) << i;
        }
    }
}
