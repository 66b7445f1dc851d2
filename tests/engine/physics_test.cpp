// The physics world: bodies, forces, drag, triggers on real shapes, solid
// contacts, kinematic pushers, layers, ray casts, pause and safe destruction.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/physics_system.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {

DriverOptions with_physics() {
    DriverOptions o;
    // Leaves out the game's own setup, so the engine runs with the physics system added below.
    o.game_setup = false;
    o.setup = [](Engine& e) { e.add_system<PhysicsSystem>(); };
    return o;
}

// Writes down every contact its object hears.
struct Listener : Component {
    // Keeps names as text, so entries can still be compared after the other object is gone.
    std::vector<std::string> heard;
    std::vector<Collision> collisions;
    void on_trigger_enter(GameObject& o) override { heard.push_back("enter " + o.name()); }
    void on_trigger_exit(GameObject& o) override { heard.push_back("exit " + o.name()); }
    void on_collision_enter(const Collision& c) override {
        heard.push_back("hit " + c.other->name());
        collisions.push_back(c);
    }
    // Matches the whole entry, so "hit Post" and "enter Post" are counted apart.
    int count(const std::string& what) const { return int(std::count(heard.begin(), heard.end(), what)); }
};

struct World {
    // Must stay the first member: e and physics are initialised from it, in declaration order.
    Driver d{with_physics()};
    Engine& e = d.engine();
    // Dereferences the pointer at once, so with_physics must already have added the system while
    // the Driver was being built.
    PhysicsSystem& physics = *e.system<PhysicsSystem>();

    GameObject& object(const std::string& name, Vec3 pos) {
        auto& o = e.create(name);
        o.transform().set_position(pos);
        return o;
    }
    // Returns the body; tests reach the object and its collider through it. Gravity, mass and drag
    // keep their defaults unless a test sets them.
    RigidBody& ball(const std::string& name, Vec3 pos, float radius = 0.2f) {
        auto& o = object(name, pos);
        o.add<SphereCollider>().radius = radius;
        auto& rb = o.add<RigidBody>();
        rb.continuous = true;
        return rb;
    }
    void ground() {
        auto& g = object("Ground", {0, 0, 0});
        g.add<PlaneCollider>();
    }
    // Fixed steps straight through the engine's loop (20 ms frames).
    void steps(int n) {
        // 0.02 s is the length of one fixed step at 50 a second, so n calls give n physics steps.
        for (int i = 0; i < n; ++i) e.step(0.02f);
    }
};

}  // namespace

TEST(Physics, GravityImpulseAndDragFollowTheGameEngineRules) {
    World w;
    auto& rb = w.ball("Ball", {0, 10, 0});
    rb.use_gravity = false;
    rb.mass = 2;
    rb.add_impulse({4, 0, 0});
    EXPECT_EQ(rb.velocity(), (Vec3{2, 0, 0}));  // at once: impulse / mass
    rb.drag = 5;
    w.steps(1);
    // Drag divides the velocity by 1 + drag * dt: 2 / 1.1 = 1.818.
    EXPECT_FLOAT_EQ(rb.velocity().x, 2.f / (1.f + 5 * 0.02f));
    // The position moves with the velocity after drag, 0.02 * 1.818 = 0.036, and not with the 2
    // from before it.
    EXPECT_NEAR(rb.transform().position().x, 0.02f * 2.f / 1.1f, 1e-5f);

    rb.drag = 0;
    rb.use_gravity = true;
    rb.set_velocity({});
    w.steps(50);  // one second of free fall
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3f);
    // Stepping with the updated velocity falls a little further than the exact formula, about 5.00
    // against 4.905 after 50 steps, hence the wide tolerance.
    EXPECT_NEAR(rb.transform().position().y, 10 - 0.5f * 9.81f, 0.15f);

    rb.set_velocity({});
    rb.use_gravity = false;
    // A Force waits for the next step, so the velocity is still zero right after the call; the
    // step then adds 2 / 2 * 0.02 = 0.02.
    rb.add_force({2, 0, 0}, ForceMode::Force);  // over one step: dv = F / m * dt
    EXPECT_EQ(rb.velocity(), Vec3{});
    w.steps(1);
    EXPECT_NEAR(rb.velocity().x, 2.f / 2.f * 0.02f, 1e-6f);
    // VelocityChange ignores the mass of 2 and acts at once.
    rb.add_force({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb.velocity().z, 3.f, 1e-6f);
}

TEST(Physics, NothingMovesWhileTheTimeScaleIsZero) {
    World w;
    auto& rb = w.ball("Ball", {0, 5, 0});
    rb.set_velocity({3, 0, 0});
    // Gets the ball moving first, so that the pause has a motion to hold.
    w.steps(2);
    Vec3 p = rb.transform().position();
    Vec3 v = rb.velocity();
    w.e.time().time_scale = 0;
    w.d.frames(120);
    EXPECT_EQ(rb.transform().position(), p);
    EXPECT_EQ(rb.velocity(), v);
    w.e.time().time_scale = 1;
    // One step after resuming is enough to move, since the velocity was kept through the pause.
    w.steps(1);
    EXPECT_NE(rb.transform().position(), p);
}

TEST(Physics, LandingReportsCollisionEnterToBothObjectsOnce) {
    World w;
    w.ground();
    auto& ground_ears = w.e.find("Ground")->add<Listener>();
    auto& rb = w.ball("Ball", {0, 1, 0});
    auto& ball_ears = rb.object().add<Listener>();
    // The fall of 0.8 takes about 0.4 s of these 2 s. The ball then stays on the ground, and that
    // lasting contact must not be reported again.
    w.steps(100);
    EXPECT_NEAR(rb.transform().position().y, 0.2f, 0.02f);
    EXPECT_EQ(ball_ears.count("hit Ground"), 1);
    EXPECT_EQ(ground_ears.count("hit Ball"), 1);
    ASSERT_EQ(ball_ears.collisions.size(), 1u);
    EXPECT_NEAR(ball_ears.collisions[0].normal.y, 1.f, 1e-3f);  // from the ground towards the ball
    // Falling 0.8 gives about 3.96 m/s, so the report carries the speed from before the contact
    // stopped the ball.
    EXPECT_LT(ball_ears.collisions[0].relative_velocity.y, -3.f);
    // Each side gets the normal pointing towards itself, so the ground sees it reversed.
    EXPECT_NEAR(ground_ears.collisions[0].normal.y, -1.f, 1e-3f);
}

TEST(Physics, RestitutionBouncesAndTheObjectsScaleSizesTheShape) {
    World w;
    w.ground();
    auto& rb = w.ball("Ball", {0, 2, 0}, 0.1f);
    rb.object().transform().set_local_scale({2, 2, 2});  // radius 0.2
    // Both materials are set to 1, so the bounce does not depend on how two different values are
    // combined.
    rb.object().get<SphereCollider>()->material.restitution = 1;
    w.e.find("Ground")->get<PlaneCollider>()->material.restitution = 1;
    float top_after_bounce = 0;
    bool bounced = false;
    for (int i = 0; i < 150; ++i) {
        w.steps(1);
        if (rb.velocity().y > 0) bounced = true;
        // Heights count only after the first upward motion; otherwise the starting height of 2
        // would pass the check without a bounce.
        if (bounced) top_after_bounce = std::max(top_after_bounce, rb.transform().position().y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(top_after_bounce, 1.5f);
    EXPECT_NEAR(w.e.find("Ball")->get<SphereCollider>()->world_radius(), 0.2f, 1e-6f);
}

TEST(Physics, TriggersAreDecidedOnTheRealShapesNotTheirBounds) {
    World w;
    // A box turned 45 degrees: its bounds reach far past its corners.
    auto& box = w.object("Box", {0, 0, 0});
    // The box's half size is 1, so turned by 45 degrees its bounds reach 1.414 along x and z,
    // while its faces lie where |x| + |z| = 1.414.
    box.transform().set_euler_angles({0, 45, 0});
    auto& t = box.add<BoxCollider>();
    t.size = {2, 2, 2};
    t.is_trigger = true;
    auto& box_ears = box.add<Listener>();

    // Resting in the corner of the bounds, outside the box itself.
    auto& rb = w.ball("Ball", {0.95f, 0, 0.95f}, 0.1f);
    rb.use_gravity = false;
    auto& ears = rb.object().add<Listener>();
    w.steps(10);
    EXPECT_TRUE(ears.heard.empty());

    rb.transform().set_position({0.5f, 0, 0.5f});  // inside the box
    w.steps(10);
    rb.transform().set_position({-3, 0, 0});
    w.steps(10);
    // Compares the whole log: ten steps inside the box give one enter, and leaving gives one exit.
    EXPECT_EQ(ears.heard, (std::vector<std::string>{"enter Box", "exit Box"}));
    EXPECT_EQ(box_ears.heard, (std::vector<std::string>{"enter Ball", "exit Ball"}));
}

TEST(Physics, ChildTriggerFollowsItsBodyAndMeetsStaticSolids) {
    World w;
    auto& rb = w.ball("Ball", {0, 0.5f, 0});
    rb.use_gravity = false;
    auto& sensor = rb.object().create_child("Sensor");
    auto& sc = sensor.add<SphereCollider>();
    // Reaches 0.1 beyond the ball's own 0.2, so the sensor meets the post before the ball strikes
    // it.
    sc.radius = 0.3f;
    sc.is_trigger = true;
    auto& sensor_ears = sensor.add<Listener>();
    auto& ball_ears = rb.object().add<Listener>();

    auto& post = w.object("Post", {5, 0, 0});
    // Rises from -2 to 2, so the ball at height 0.5 meets its side, at x = 4.9.
    auto& cyl = post.add<CylinderCollider>();
    cyl.radius = 0.1f;
    cyl.height = 4;
    auto& net = w.object("Net", {5, 0.5f, 3});
    net.add<BoxCollider>().is_trigger = true;  // static trigger: nothing moves it
    rb.set_velocity({10, 0, 0});
    // 0.8 s at 10 m/s would cover 8 units. The ball touches the post after about 4.7, which leaves
    // time to bounce back.
    w.steps(40);
    EXPECT_EQ(sensor_ears.count("enter Post"), 1);  // the sensor reaches the post
    EXPECT_EQ(ball_ears.count("hit Post"), 1);
    EXPECT_EQ(ball_ears.count("enter Post"), 1);    // the body's object hears its child's trigger too
    EXPECT_EQ(sensor_ears.count("enter Ball"), 0);  // never its own body
    EXPECT_LT(rb.velocity().x, 0.f);                // bounced back
    // The net stands 3 away in z, off the ball's path, so the sensor must not report it.
    EXPECT_EQ(sensor_ears.count("enter Net"), 0);
}

TEST(Physics, KinematicCollidersFollowTheirTransformAndPushTheBall) {
    World w;
    w.ground();
    auto& rb = w.ball("Ball", {0, 0.2f, 0});
    auto& hand = w.object("Hand", {-1, 0.3f, 0});
    auto& kb = hand.add<RigidBody>();
    // A kinematic body is placed by its transform, which the loop below moves by hand.
    kb.is_kinematic = true;
    hand.add<BoxCollider>().size = {0.4f, 0.4f, 0.4f};
    w.steps(5);
    for (int i = 0; i < 40; ++i) {
        hand.transform().set_position(hand.transform().position() + Vec3{0.1f, 0, 0});  // 5 m/s
        w.steps(1);
    }
    // Nothing sets this velocity: it comes from the transform's movement, 0.1 per 0.02 s.
    EXPECT_NEAR(kb.velocity().x, 5.f, 1e-3f);
    // The hand travels from -1 to 3 in 40 steps, so a ball left behind or passed through would be
    // near 0.
    EXPECT_GT(rb.transform().position().x, 2.5f);  // pushed ahead of the hand
    EXPECT_GT(rb.transform().position().x, hand.transform().position().x);
}

TEST(Physics, RaysOnlyLayerIsHitByRaysButStopsNoBody) {
    World w;
    auto& wall = w.object("Aim", {5, 0, 0});
    // This layer lets rays hit the wall while bodies pass through it.
    wall.set_layer(Layers::RaysOnly);
    wall.add<BoxCollider>().size = {0.05f, 4, 4};
    auto& solid = w.object("Solid", {8, 0, 0});
    solid.add<BoxCollider>().size = {0.5f, 4, 4};

    RaycastHit hit;
    ASSERT_TRUE(w.physics.raycast({0, 0.5f, 0.5f}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.object, &wall);
    // The ray starts at x = 0 and stops at the near face, half the wall's thickness of 0.05 before
    // its centre.
    EXPECT_NEAR(hit.distance, 5 - 0.025f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 5 - 0.025f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-3f);
    // The mask leaves out RaysOnly, so the ray goes through the wall to the solid behind it.
    ASSERT_TRUE(w.physics.raycast({0, 0.5f, 0.5f}, {1, 0, 0}, hit, kRayInfinity, Layers::mask(Layers::Default)));
    EXPECT_EQ(hit.object, &solid);
    EXPECT_FALSE(w.physics.raycast({0, 0.5f, 0.5f}, {1, 0, 0}, hit, 4.f));  // out of reach
    EXPECT_FALSE(w.physics.raycast({0, 0.5f, 0.5f}, {-1, 0, 0}, hit));
    // A miss clears the result, so the solid found earlier does not linger in hit.
    EXPECT_EQ(hit.object, nullptr);

    auto& rb = w.ball("Ball", {0, 0, 0});
    rb.use_gravity = false;
    auto& ears = rb.object().add<Listener>();
    rb.set_velocity({10, 0, 0});
    // One second at 10 m/s carries the ball through the wall at 5 and up to the solid, whose near
    // face is at 7.75.
    w.steps(50);
    EXPECT_EQ(ears.count("hit Aim"), 0);
    EXPECT_EQ(ears.count("hit Solid"), 1);
    EXPECT_LT(rb.transform().position().x, 8.f);
}

TEST(Physics, RaysSkipTriggersOnRequestAndFindChildPartsOfBodies) {
    World w;
    auto& vol = w.object("Volume", {3, 0, 0});
    auto& vt = vol.add<BoxCollider>();
    vt.is_trigger = true;
    auto& body = w.object("Body", {6, 0, 0});
    body.add<RigidBody>().use_gravity = false;
    body.add<BoxCollider>();
    auto& arm = body.create_child("Arm");
    // Set 2 below the body, so that a ray at y = 0 meets the body's box and one at y = -2 meets
    // the arm.
    arm.transform().set_local_position({0, -2, 0});
    arm.add<SphereCollider>().radius = 0.5f;
    RaycastHit hit;
    // Triggers count as hits unless the query asks to ignore them.
    ASSERT_TRUE(w.physics.raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.object, &vol);
    ASSERT_TRUE(w.physics.raycast({0, 0, 0}, {1, 0, 0}, hit, kRayInfinity, Layers::All, QueryTriggers::Ignore));
    EXPECT_EQ(hit.object, &body);
    ASSERT_TRUE(w.physics.raycast({0, -2, 0}, {1, 0, 0}, hit, kRayInfinity, Layers::All, QueryTriggers::Ignore));
    // The hit names the object that holds the collider, not the parent with the rigid body.
    EXPECT_EQ(hit.object, &arm);
    EXPECT_NEAR(hit.point.x, 5.5f, 1e-3f);
}

namespace {
// Destroys things from inside a contact report.
int g_wrecks = 0;
struct Wrecker : Component {
    bool disable_other = false;
    void on_trigger_enter(GameObject& other) override {
        ++g_wrecks;
        // Two ways to upset a running report: switching the other object off, or destroying both
        // objects.
        if (disable_other) other.set_active(false);
        else {
            object().engine().destroy(other);
            object().engine().destroy(object());
        }
    }
    // Contacts with solid shapes do the same damage, so landing on the ground counts as well.
    void on_collision_enter(const Collision& c) override { on_trigger_enter(*c.other); }
};
}  // namespace

TEST(Physics, ObjectsDestroyedOrDisabledInsideReportsAreSafe) {
    World w;
    w.ground();
    std::vector<RigidBody*> balls;
    for (int i = 0; i < 4; ++i) {
        // The balls are 0.3 apart and 0.2 wide, so they do not touch one another. They start
        // inside the zone, which spans x from -0.55 to 1.45.
        auto& rb = w.ball("Ball" + std::to_string(i), {float(i) * 0.3f, 0.5f, 0}, 0.1f);
        // The odd balls switch the other object off; Ball0 and Ball2 destroy it together with
        // themselves.
        rb.object().add<Wrecker>().disable_other = i % 2 == 1;
        balls.push_back(&rb);
    }
    auto& zone = w.object("Zone", {0.45f, 0.5f, 0});
    auto& zt = zone.add<BoxCollider>();
    zt.size = {2, 1, 1};
    zt.is_trigger = true;
    zone.add<Wrecker>();
    g_wrecks = 0;
    w.steps(60);
    EXPECT_EQ(g_wrecks, 2);  // Ball0 wrecks the zone first; then a ball switches the ground off; nothing after
    EXPECT_EQ(w.e.find("Zone"), nullptr);
    // Six colliders were added; losing Ball0 and the zone leaves four at most.
    EXPECT_LE(w.physics.colliders().size(), 4u);
    w.e.scenes().add("Empty", [](Scene&) {});
    w.e.scenes().load("Empty");
    // Lets the scene change take effect before the system's lists are checked for leftovers of the
    // old scene.
    w.steps(2);
    EXPECT_TRUE(w.physics.colliders().empty());
    EXPECT_TRUE(w.physics.bodies().empty());
}

TEST(Physics, SphereCollidersAndBodiesAreListedForTheCloth) {
    World w;
    auto& rb = w.ball("Ball", {1, 2, 3}, 0.25f);
    // With an uneven scale the radius follows the largest axis: 0.25 * 2 = 0.5.
    rb.object().transform().set_local_scale({1, 2, 1});
    auto& other = w.object("Sphere", {0, 0, 0});
    auto& s = other.add<SphereCollider>();
    s.center = {0, 1, 0};
    // Added to show that other shapes are left out of the sphere list.
    w.object("Box", {}).add<BoxCollider>();
    auto spheres = w.physics.sphere_colliders();
    ASSERT_EQ(spheres.size(), 2u);
    EXPECT_EQ(spheres[0]->attached_rigid_body(), &rb);
    EXPECT_FLOAT_EQ(spheres[0]->world_radius(), 0.5f);
    // A collider without a body has none attached, so users of the list must expect null here.
    EXPECT_EQ(spheres[1]->attached_rigid_body(), nullptr);
    EXPECT_EQ(spheres[1]->world_center(), (Vec3{0, 1, 0}));
    // An inactive object's collider leaves the list at once, without a step.
    other.set_active(false);
    EXPECT_EQ(w.physics.sphere_colliders().size(), 1u);
}

TEST(Physics, ContinuousBallNeverPassesThinShapes) {
    // A real-size ball (0.11) at 25 m/s moves 0.5 per step, far more than the
    // shapes below are thick; start points over one step's travel put them at
    // every place between two steps.
    struct Case {
        const char* name;
        bool box;
        float speed;
    };
    // Two shapes at ten starting points each, with a new world per run so that no contact carries
    // over.
    for (Case c : {Case{"post", false, 25}, Case{"wall", true, 30}})
        for (int k = 0; k < 10; ++k) {
            World w;
            auto& post = w.object("Thin", {5, 0, 0});
            if (c.box) post.add<BoxCollider>().size = {0.02f, 3, 3};
            else {
                auto& cyl = post.add<CylinderCollider>();
                cyl.radius = 0.03f;
                cyl.height = 3;
            }
            // Starts shift back by 0.05, ten of them covering the 0.5 the ball moves in a step at
            // 25 m/s. The offset of 0.04 in z makes it strike the post off centre, still well
            // inside the combined radius of 0.14.
            auto& rb = w.ball("Ball", {-0.05f * float(k), 0.5f, 0.04f}, 0.11f);
            rb.use_gravity = false;
            auto& ears = rb.object().add<Listener>();
            rb.set_velocity({c.speed, 0, 0});
            // 0.6 s at 25 m/s is 15 units, so a ball that slipped through would end far beyond x =
            // 5.
            w.steps(30);
            SCOPED_TRACE(std::string(c.name) + " phase " + std::to_string(k));
            EXPECT_EQ(ears.count("hit Thin"), 1);
            EXPECT_LT(rb.transform().position().x, 5.f);
        }
}

TEST(Physics, EveryShapeIsSizedByItsFieldsCentreAxisAndScale) {
    // A ray along +x from x = 0 meets each shape's near face; objects stand at
    // x = 10, scaled by 2 (or as the case says).
    struct Case {
        const char* name;
        std::function<void(GameObject&)> build;
        Vec3 scale;
        float expect_x;
    };
    // Where one scale must be chosen, the sphere takes the largest: 0.5 * 3 = 1.5 gives 8.5.
    // Upright capsules and cylinders show their scaled radius to the ray: 0.25 * 2 = 0.5 gives
    // 9.5, and 0.1 * 2 = 0.2 gives 9.8.
    std::vector<Case> cases = {
        {"box",
         [](GameObject& o) {
             o.add<BoxCollider>().size = {1, 1, 1};
         },
         {2, 2, 2},
         9.f},
        {"box centre",
         [](GameObject& o) {
             auto& b = o.add<BoxCollider>();
             b.size = {1, 1, 1};
             // The centre is scaled along with the size: 10 - 2 puts the middle at 8, and the half
             // size of 1 puts the near face at 7.
             b.center = {-1, 0, 0};
         },
         {2, 2, 2},
         7.f},
        {"thin box",
         [](GameObject& o) {
             o.add<BoxCollider>().size = {0.01f, 1, 1};
         },
         {1, 1, 1},
         9.995f},
        {"sphere", [](GameObject& o) { o.add<SphereCollider>().radius = 0.5f; }, {1, 3, 1}, 8.5f},
        {"capsule up", [](GameObject& o) { o.add<CapsuleCollider>().radius = 0.25f; }, {2, 2, 2}, 9.5f},
        {"capsule along x",
         [](GameObject& o) {
             auto& c = o.add<CapsuleCollider>();
             c.radius = 0.25f;
             // The height includes the round caps: 2 * 2 = 4 from end to end, so the near tip is
             // at 10 - 2 = 8.
             c.height = 2;
             c.direction = Collider::X;
         },
         {2, 1, 1},
         8.f},
        {"cylinder up", [](GameObject& o) { o.add<CylinderCollider>().radius = 0.1f; }, {2, 2, 2}, 9.8f},
        {"cylinder along x",
         [](GameObject& o) {
             auto& c = o.add<CylinderCollider>();
             // Lying along x, the height takes the x scale: 1 * 3 = 3, half of it before the
             // centre, giving 8.5.
             c.height = 1;
             c.direction = Collider::X;
         },
         {3, 1, 1},
         8.5f},
    };
    for (const Case& c : cases) {
        World w;
        auto& o = w.object(c.name, {10, 0, 0});
        o.transform().set_local_scale(c.scale);
        c.build(o);
        RaycastHit hit;
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(w.physics.raycast({0, 0, 0}, {1, 0, 0}, hit));
        EXPECT_NEAR(hit.point.x, c.expect_x, 5e-3f);
    }
    // A plane faces its object's up, through the shape's centre.
    World w;
    auto& ground = w.object("Slope", {0, 1, 0});
    // The ray along +x therefore meets the plane head on at x = 0, and the normal points back at
    // it.
    ground.transform().set_euler_angles({0, 0, 90});  // up is now -x
    ground.add<PlaneCollider>();
    RaycastHit hit;
    ASSERT_TRUE(w.physics.raycast({-5, 1, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 0.f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-3f);
}

TEST(Physics, BodiesMovedByCodeJumpThereAndKeepTheirVelocity) {
    World w;
    auto& rb = w.ball("Ball", {0, 5, 0});
    rb.use_gravity = false;
    rb.set_velocity({1, 0, 0});
    w.steps(5);
    // A jump, not a motion: the 20 units must not turn into velocity, as they would for a
    // kinematic body.
    rb.transform().set_position({20, 3, 0});
    w.steps(1);
    // The step runs on from the new place: 20 + 1 * 0.02.
    EXPECT_NEAR(rb.transform().position().x, 20.02f, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 1.f, 1e-5f);
    // A collider added to a moving body becomes part of it at the next step.
    auto& arm = rb.object().create_child("Arm");
    // With the body at height 3 the arm's centre is at 2, level with the floor's top. The ball's
    // own underside is at 2.8, so the arm is what meets the floor.
    arm.transform().set_local_position({0, -1, 0});
    arm.add<BoxCollider>().size = {0.2f, 0.2f, 0.2f};
    auto& floor = w.object("Floor", {20, 1.5f, 0});
    floor.add<BoxCollider>().size = {10, 1, 10};
    auto& ears = floor.add<Listener>();
    rb.set_velocity({0, -2, 0});
    w.steps(20);
    // The report names the child that holds the collider, not the ball whose body it belongs to.
    EXPECT_EQ(ears.count("hit Arm"), 1);
    EXPECT_GT(arm.transform().position().y, 2.f);  // held up by the floor, whose top is at 2
}
