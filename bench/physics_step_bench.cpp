// One fixed step of the match's physics world: a ball with its sensor, a
// keeper of five kinematic shapes on the move, twelve static colliders and six
// triggers. Target: under 50 microseconds a step.
#include <benchmark/benchmark.h>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/physics/physics_system.hpp"

namespace {
using namespace engine;

// The collider is solid unless trigger is passed. The reference returned is to the engine's own
// object, so the caller can go on to change it, as is done for the aiming surface's layer.
GameObject& box(Engine& e, const char* name, Vec3 pos, Vec3 size, bool trigger = false) {
    auto& o = e.create(name);
    o.transform().set_position(pos);
    auto& c = o.add<BoxCollider>();
    c.size = size;
    c.is_trigger = trigger;
    return o;
}

GameObject& bar(Engine& e, const char* name, Vec3 pos, float length, int axis) {
    auto& o = e.create(name);
    o.transform().set_position(pos);
    auto& c = o.add<CylinderCollider>();
    c.radius = 0.12f;
    c.height = length;
    c.direction = axis;
    return o;
}

struct MatchWorld {
    Engine& e;
    RigidBody* ball;
    GameObject* keeper;
    GameObject* hands[2];
    int frame = 0;

    explicit MatchWorld(Engine& engine) : e(engine) {
        // Twelve static colliders: pitch, posts, bar, four nets, four boards.
        e.create("Campo").add<PlaneCollider>();
        // The centre sits at half the length, so the post's foot is at 2.56 - 5.12 / 2 = 0.
        bar(e, "Trave_Esq", {50, 2.56f, -7.44f}, 5.12f, Collider::Y);
        bar(e, "Trave_Dir", {50, 2.56f, 7.44f}, 5.12f, Collider::Y);
        bar(e, "Travessao", {50, 5.0f, 0}, 15.1f, Collider::Z);
        box(e, "Rede_Tras", {53.2f, 2.5f, 0}, {0.05f, 5, 15});
        box(e, "Rede_Sup", {51.6f, 5.0f, 0}, {3.2f, 0.05f, 15});
        box(e, "Rede_Esq", {51.6f, 2.5f, -7.5f}, {3.2f, 5, 0.05f});
        box(e, "Rede_Dir", {51.6f, 2.5f, 7.5f}, {3.2f, 5, 0.05f});
        // Centres fall at z = -30, -10, 10 and 30; boards 18 long leave gaps of 2 between them.
        for (int i = 0; i < 4; ++i) box(e, "Placa", {58, 0.5f, -30.f + 20.f * float(i)}, {0.2f, 1, 18});
        // Six triggers: the goal volume, four net volumes, the aiming surface's twin behind the line.
        box(e, "GolCheck", {51.75f, 2.43f, 0}, {2.6f, 4.86f, 14.6f}, true);
        // Each net trigger lies just inside its solid net, so a ball coming from within the goal
        // meets the trigger first. Here the trigger ends at x = 53.0 + 0.15 = 53.15 and the net
        // begins at 53.2 - 0.025 = 53.175.
        box(e, "Rede_T1", {53.0f, 2.5f, 0}, {0.3f, 5, 15}, true);
        box(e, "Rede_T2", {51.6f, 4.8f, 0}, {3.2f, 0.3f, 15}, true);
        box(e, "Rede_T3", {51.6f, 2.5f, -7.3f}, {3.2f, 5, 0.3f}, true);
        box(e, "Rede_T4", {51.6f, 2.5f, 7.3f}, {3.2f, 5, 0.3f}, true);
        box(e, "Fundo", {60, 2.5f, 0}, {1, 5, 40}, true);
        // This box is solid and covers the whole goal mouth at x = 50. The layer set next is what
        // sets it apart from the other solid boxes, which would stop a shot there.
        auto& aim = box(e, "Gol_Destino", {50, 3, 0}, {0.02f, 6, 16});
        aim.set_layer(Layers::RaysOnly);

        // The keeper: a kinematic body, trunk, head, two arms and a hip.
        keeper = &e.create("GK");
        keeper->transform().set_position({50.5f, 0, 0});
        keeper->add<RigidBody>().is_kinematic = true;
        auto& trunk = keeper->add<CapsuleCollider>();
        trunk.radius = 0.5f;
        trunk.height = 2.2f;
        trunk.center = {0, 1.9f, 0};
        auto& head = keeper->create_child("Head");
        head.transform().set_local_position({0, 3.4f, 0});
        head.add<SphereCollider>().radius = 0.35f;
        auto& hip = keeper->create_child("Hip");
        hip.transform().set_local_position({0, 0.6f, 0});
        hip.add<BoxCollider>().size = {0.6f, 1.2f, 0.9f};
        for (int i = 0; i < 2; ++i) {
            hands[i] = &keeper->create_child(i ? "Hand_R" : "Hand_L");
            hands[i]->transform().set_local_position({0, 3, i ? 1.f : -1.f});
            auto& c = hands[i]->add<CapsuleCollider>();
            c.radius = 0.2f;
            c.height = 1.4f;
        }

        auto& b = e.create("Bola");
        b.add<SphereCollider>().radius = 0.22f;
        ball = &b.add<RigidBody>();
        // At 23 units a second the ball covers 23 * 0.02 = 0.46 in a step, more than its 0.44
        // diameter and far more than a net's 0.05, so testing only end positions could miss a net.
        ball->continuous = true;
        ball->drag = 0.05f;
        auto& sensor = b.create_child("Sensor_Bola");
        auto& sc = sensor.add<SphereCollider>();
        sc.radius = 0.26f;
        sc.is_trigger = true;
        // Has to come after ball is set; frame is still 0, so the first shot has side = -3.
        kick();
    }

    // Integer division holds side for 90 frames, then moves it on by one, from -3 to 3, repeating
    // after 630 frames. Without drag the ball reaches x = 50 after 22 / 23 = 0.96 s; side 3 then
    // gives z = 7.8 * 0.96 = 7.46, right at the post, and side 0 goes down the middle.
    void kick() {
        // Shots round the goal mouth, some at the keeper, posts and nets.
        float side = float((frame / 90) % 7) - 3.f;
        ball->transform().set_position({28, 0.22f, 0});
        ball->set_velocity({23, 7.f + 0.3f * side, 2.6f * side});
        ball->set_angular_velocity({0, 0, 0});
    }

    // Poses are a function of frame alone, so every run repeats the same motion. They are set
    // before the physics step so that it works on the new ones.
    void step(PhysicsSystem& physics) {
        float t = float(frame) * 0.02f;
        keeper->transform().set_position({50.5f, 0.2f * std::sin(t * 3), 2.f * std::sin(t * 1.3f)});
        for (int i = 0; i < 2; ++i)
            hands[i]->transform().set_local_euler_angles({40.f * std::sin(t * 4 + float(i)), 0, 0});
        physics.step(0.02f);
        if (++frame % 90 == 0) kick();
    }
};

}  // namespace

static void BM_PhysicsFixedStepMatchWorld(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "penalti-bench-physics";
    EngineOptions o;
    o.data_dir = dir;
    o.has_seed = true;
    Engine e(o);
    auto& physics = e.add_system<PhysicsSystem>();
    MatchWorld world(e);
    // Frames 90 and 180 kick again during these steps, so timing starts at frame 200, within the
    // third shot.
    for (int i = 0; i < 200; ++i) world.step(physics);  // warm: every shape built, contacts made
    for (auto _ : state) world.step(physics);
    state.counters["colliders"] = double(physics.colliders().size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PhysicsFixedStepMatchWorld)->Unit(benchmark::kMicrosecond);
