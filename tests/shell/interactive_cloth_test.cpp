// The cloth: pinning, no motion without spheres, sphere contacts, no NaN.
#include "shell/cloth/interactive_cloth.hpp"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/view3d/mesh.hpp"
#include "shell/cloth/cloth_fisica.hpp"
#include "support/driver.hpp"

using namespace shell;
using engine::Vec3;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {
// An n x n grid over -5..5 in x and z at y = 0, two triangles per cell.
MalhaCloth grade(int n = 11) {
    MalhaCloth m;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.vertices.push_back({-5 + 10.f * float(j) / float(n - 1), 0, -5 + 10.f * float(i) / float(n - 1)});
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j + 1 < n; ++j) {
            int a = i * n + j, b = a + 1, c = a + n, d = c + 1;
            m.triangles.insert(m.triangles.end(), {a, b, c, b, d, c});
        }
    return m;
}

bool finito(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Rede {
    Driver d{penalti::testing::engine_only()};
    MalhaCloth malha = grade();
    InteractiveCloth* cloth = nullptr;
    std::vector<EsferaCloth> esferas;
    explicit Rede(MalhaCloth m = grade()) : malha(std::move(m)) {
        auto& o = d.engine().create("Rede");
        cloth = &o.add<InteractiveCloth>();
        cloth->originalMesh = &malha;
        cloth->fonte_esferas = [this] { return esferas; };
        d.frames(1);
    }
    engine::GameObject& bola(Vec3 pos, float raio = 0.5f, std::shared_ptr<CorpoCloth> corpo = nullptr) {
        auto& b = d.engine().create("Bola");
        b.transform().set_position(pos);
        esferas.push_back({&b, {}, raio, std::move(corpo)});
        return b;
    }
};
}  // namespace

TEST(InteractiveCloth, EdgesPinAndYNeverDoes) {
    struct Case {
        Vec3 v;
        bool fixo;
    } cases[] = {{{5, 0, 0}, true},           {{-5, 0, 0}, true},  {{0, 0, 5}, true}, {{0, 0, -5}, true},
                 {{4.99f, 0, -4.99f}, false}, {{0, 50, 0}, false}, {{6, 0, 0}, true}, {{0, -9, 4.999f}, false}};
    for (auto c : cases) {
        EXPECT_EQ(InteractiveCloth::Fixo(c.v), c.fixo) << c.v.x << "," << c.v.y << "," << c.v.z;
        EXPECT_EQ(InteractiveCloth::CheckConstraints(c.v), !c.fixo);
    }
    Rede r;
    EXPECT_EQ(r.cloth->constrainedVertices.size(), 40u);  // the border of an 11 x 11 grid
}

TEST(InteractiveCloth, NoSphereNoMotionNotEvenGravity) {
    Rede r;
    auto antes = r.malha.vertices;
    r.d.seconds(2);
    EXPECT_EQ(r.malha.escritas, 0);
    EXPECT_EQ(r.malha.vertices, antes);
}

TEST(InteractiveCloth, PinnedVerticesStayWhileTheRestSags) {
    Rede r;
    r.bola({0, 100, 0});  // far away: only makes the cloth run
    auto antes = r.malha.vertices;
    r.d.seconds(1);
    EXPECT_GT(r.malha.escritas, 0);
    for (int i : r.cloth->constrainedVertices) EXPECT_EQ(r.malha.vertices[size_t(i)], antes[size_t(i)]);
    EXPECT_LT(r.malha.vertices[60].y, -0.01f);  // the centre sags under its weight
}

TEST(InteractiveCloth, ASpherePushesAParticleOntoItsGrownSurface) {
    Rede r;
    auto& p = r.cloth->cloth[60];  // the centre particle, at the origin
    ASSERT_EQ(p.vertex, Vec3(0, 0, 0));
    r.bola({0.1f, 0.2f, 0}, 0.5f);
    p.velocity = {};
    p.Contatos(r.esferas, 1);
    float R = 0.5f + p.radius;
    EXPECT_NEAR(engine::distance(p.vertex, {0.1f, 0.2f, 0}), R, 1e-5f);

    // Scaled object: the centre offset scales by y, the radius by the largest component.
    auto& b = *r.esferas[0].objeto.get();
    b.transform().set_local_scale({1, 2, 3});
    r.esferas[0].center = {0, 0.1f, 0};
    p.vertex = {0, 0, 0};
    p.Contatos(r.esferas, 1);
    EXPECT_NEAR(engine::distance(p.vertex, {0.1f, 0.4f, 0}), 1.5f + p.radius, 1e-5f);
}

TEST(InteractiveCloth, HeadOnBallSharesOneVelocityAlongTheNormalAndSpinIsReplaced) {
    Rede r;
    auto corpo = std::make_shared<CorpoCloth>();
    corpo->mass = 3;
    corpo->velocity = {0, -4, 0};
    corpo->angular_velocity = {9, 9, 9};
    r.bola({0, 0.3f, 0}, 0.5f, corpo);
    auto& p = r.cloth->cloth[60];
    p.velocity = {0, 1, 0};
    p.Contatos(r.esferas, 1);
    // n points down (particle below the centre): u = 4, w = -1, P = 12 - 1 = 11, shared 11 / 4 along n.
    EXPECT_NEAR(corpo->velocity.y, -11.f / 4, 1e-5f);
    EXPECT_NEAR(p.velocity.y, -11.f / 4, 1e-5f);
    // Spin = (A x V) / (M + m): parallel velocities, so none is left.
    EXPECT_NEAR(corpo->angular_velocity.length(), 0, 1e-5f);
}

TEST(InteractiveCloth, ForceOnAParticleNeverExceedsTheLimit) {
    Rede r;
    auto& p = r.cloth->cloth[60];
    p.vertex = {0, 40, 0};  // stretched far: the springs pull hard
    p.SimulateClothVertex(r.cloth->cloth, 1, 1, 1, 1, {}, 1, 200, 0.02f);
    EXPECT_LE(p.acceleration.length(), 200.001f);
}

TEST(InteractiveCloth, NoNaNFromLoneVerticesCentredParticlesOrDestroyedColliders) {
    MalhaCloth m = grade();
    m.vertices.push_back({0, 0, 0});                     // in no triangle
    m.triangles.insert(m.triangles.end(), {0, 999, 1});  // a damaged index adds no spring
    Rede r(m);
    EXPECT_EQ(r.cloth->cloth.back().radius, 0);
    auto& morta = r.bola({0, 0, 0});
    auto corpo = std::make_shared<CorpoCloth>();
    corpo->velocity = {0, -20, 0};
    r.bola({0, 0, 0}, 0.8f, corpo);  // exactly on the lone particle and the grid's centre
    r.d.engine().destroy(morta);
    r.d.frames(1);
    r.esferas.insert(r.esferas.begin(), EsferaCloth{});  // a stale entry ahead of the live ball
    for (int k = 0; k < 200; ++k) {
        r.d.frames(1);
        if (auto* b = r.esferas.back().objeto.get())
            b->transform().set_position(b->transform().position() + corpo->velocity * (1.f / 60));
    }
    for (auto& v : r.malha.vertices) ASSERT_TRUE(finito(v));
    EXPECT_TRUE(finito(corpo->velocity));
    EXPECT_TRUE(finito(corpo->angular_velocity));
    // The ball still pushed, although a dead collider stands first in the list.
    EXPECT_LT(r.malha.vertices[60].y, -0.5f);
}

TEST(InteractiveCloth, OnTheEnginePhysicsABallPushesTheNetAndIsSlowedByIt) {
    DriverOptions o = penalti::testing::engine_only();
    o.setup = [](engine::Engine& e) { e.add_system<engine::PhysicsSystem>(); };
    Driver d(o);
    auto& e = d.engine();
    e.begin_build();
    auto& rede = e.create("Rede");
    auto& mesh = rede.add<engine::Mesh>();
    MalhaCloth g = grade();
    mesh.vertices = g.vertices;
    mesh.triangles = g.triangles;
    auto& cloth = rede.add<InteractiveCloth>();
    ligar_cloth_a_fisica(cloth);
    auto& bola = e.create("Bola");
    bola.transform().set_position({0, 2, 0});
    bola.add<engine::SphereCollider>().radius = 0.5f;
    auto& rb = bola.add<engine::RigidBody>();
    rb.use_gravity = false;
    rb.mass = 0.45f;
    e.end_build();
    rb.set_velocity({0, -6, 0});
    d.seconds(0.6);
    float centro = mesh.vertices[60].y;
    EXPECT_LT(centro, -0.3f);                 // the net gives way under the ball
    EXPECT_GT(rb.velocity().y, -6.f + 0.5f);  // and takes speed out of it
    for (auto& v : mesh.vertices) ASSERT_TRUE(finito(v));
    EXPECT_EQ(mesh.normals.size(), mesh.vertices.size());
}
