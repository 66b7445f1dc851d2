// "Demo_Physics": the goal at the match's own scale, a pitch, a sky and a ball
// kicked at the goal, to see and test the physics world and the 3D view.
//
// Scale: the match scene aims between z = -7.3 and 7.3 and up to y = 5, splits
// high and low at y = 2.5 and starts its markers at height 2.41, so its goal is
// a real goal at twice the size: posts' inner faces at z = +-7.32, the bar's
// underside at y = 4.88, the goal line the plane x = 50, the penalty spot 22
// units out at x = 28. Posts and bar are 0.24 thick, the ball 0.44 across.
#include "app/demo_physics.hpp"

#include <cmath>

#include "app/demo_scenes.hpp"
#include "engine/engine.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/shapes.hpp"
#include "engine/view3d/camera.hpp"
#include "engine/view3d/mesh.hpp"
#include "engine/view3d/world_sprite.hpp"

namespace penalti {
namespace demo_physics {

using namespace engine;

// The demo's own paints: posts, net, the pitch's mowing stripes and its chalk.
constexpr Color post_white = Color::rgb8(245, 245, 245);
constexpr Color net_white = Color::rgb8(235, 235, 235, 230);
constexpr Color grass = Color::rgb8(52, 140, 60);
constexpr Color grass_stripe = Color::rgb8(44, 124, 52);
constexpr Color chalk = Color::rgb8(240, 240, 240);

void DemoChute::fixed_update() {
    if (kicked) return;
    kicked = true;
    if (auto* rb = object().get<RigidBody>()) rb->add_impulse(kick * rb->mass);
}

// A slow sway of a net's vertices: meshes may change every step.
class DemoNetSway : public Component {
public:
    std::vector<Vec3> rest;
    Vec3 axis{1, 0, 0};  // the way the net gives
    void start() override {
        if (auto* m = object().get<Mesh>()) rest = m->vertices;
    }
    void fixed_update() override {
        auto* m = object().get<Mesh>();
        if (!m || m->vertices.size() != rest.size()) return;
        float t = float(time().time);
        for (size_t i = 0; i < rest.size(); ++i) {
            Vec3 r = rest[i];
            // Edges stay put (they hang on the frame); the middle gives.
            float edge_x = 1.f - std::fabs(r.x) * 2.f / std::max(width, 1e-3f);
            float edge_y = 1.f - std::fabs(r.y) * 2.f / std::max(height, 1e-3f);
            float give = std::max(0.f, edge_x) * std::max(0.f, edge_y);
            m->vertices[i] = r + axis * (0.08f * give * std::sin(t * 2.f + r.x * 0.7f + r.y));
        }
    }
    float width = 1, height = 1;
};

// Shows the last contact the ball's sensor heard.
class DemoStatus : public Component {
public:
    ShapeText* label = nullptr;
    void on_trigger_enter(GameObject& other) override {
        if (label) label->text = "Bola -> " + other.name();
    }
};

std::shared_ptr<Image> ball_image() {
    auto img = std::make_shared<Image>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float dx = (float(x) - 31.5f) / 31.5f, dy = (float(y) - 31.5f) / 31.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            uint8_t* p = img->pixel(x, y);
            if (d > 1) {
                p[3] = 0;
                continue;
            }
            // White leather with dark patches, a rim and light from the top left.
            float patch = std::sin(dx * 7.f) * std::sin(dy * 7.f + 0.6f);
            float shadeval =
                0.75f + 0.25f * clamp(1.f - ((dx + 0.4f) * (dx + 0.4f) + (dy + 0.4f) * (dy + 0.4f)), 0.f, 1.f);
            uint8_t v = uint8_t((patch > 0.55f ? 40.f : 245.f) * shadeval);
            if (d > 0.9f) v = 60;
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    return img;
}

GameObject& solid(Scene& s, const std::string& name, const std::string& tag, Vec3 pos) {
    auto& o = s.object(name);
    o.set_tag(tag);
    o.transform().set_position(pos);
    return o;
}

void post(Scene& s, const std::string& name, Vec3 pos, float length, int axis) {
    auto& o = solid(s, name, "Trave", pos);
    auto& c = o.add<CylinderCollider>();
    c.radius = kPostR;
    c.height = length;
    c.direction = axis;
    c.material = {0.4f, 0.6f};
    auto& m = o.add<Mesh>();
    m.assign(mesh_cylinder(kPostR, length, 14, axis));
    m.recalculate_normals();
    m.color = post_white;
}

void net(Scene& s, const std::string& name, Vec3 pos, Vec3 euler, Vec2 size, Vec3 gives, int cols, int rows) {
    auto& o = solid(s, name, "Rede", pos);
    o.transform().set_euler_angles(euler);
    auto& c = o.add<BoxCollider>();
    c.size = {size.x, size.y, 0.05f};
    c.material = {1.f, 0.05f};
    auto& m = o.add<Mesh>();
    m.assign(mesh_grid(size, cols, rows));
    m.wireframe = true;
    m.color = net_white;
    auto& sway = o.add<DemoNetSway>();
    sway.width = size.x;
    sway.height = size.y;
    sway.axis = o.transform().rotation().inverse() * gives;
}

MeshData pitch_stripes() {
    MeshData m;
    const float x0 = -40, x1 = 260, z = 260, stripe = 10;
    for (float x = x0; x < x1; x += stripe) {
        int b = int(m.vertices.size());
        m.vertices.insert(m.vertices.end(), {{x, 0, -z}, {x, 0, z}, {x + stripe, 0, z}, {x + stripe, 0, -z}});
        m.triangles.insert(m.triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    return m;
}

void pitch(Scene& s) {
    auto& g = solid(s, "Campo", "Campo", {0, 0, 0});
    g.add<PlaneCollider>().material = {0.6f, 0.35f};
    auto& m = g.add<Mesh>();
    m.assign(pitch_stripes());
    for (size_t i = 0; i < m.vertices.size(); ++i) m.colors.push_back((i / 4) % 2 ? grass : grass_stripe);
    m.order = -10;  // under everything
    m.double_sided = true;

    // Markings: goal line, goal area, penalty area, spot.
    auto& lines = s.object("Linhas").add<WorldLines>();
    lines.local = false;
    lines.order = -9;
    lines.color = chalk;
    const float y = 0.01f, ga = 18.32f, pa = 40.32f;
    auto seg = [&](Vec3 a, Vec3 b) { lines.points.insert(lines.points.end(), {a, b}); };
    seg({kLineX, y, -60}, {kLineX, y, 60});
    seg({kLineX - 11, y, -ga}, {kLineX - 11, y, ga});
    seg({kLineX - 11, y, -ga}, {kLineX, y, -ga});
    seg({kLineX - 11, y, ga}, {kLineX, y, ga});
    seg({kLineX - 33, y, -pa}, {kLineX - 33, y, pa});
    seg({kLineX - 33, y, -pa}, {kLineX, y, -pa});
    seg({kLineX - 33, y, pa}, {kLineX, y, pa});
    auto& spot = s.object("Marca_Penalti");
    spot.transform().set_position({kSpotX, 0.005f, 0});
    auto& disc = spot.add<Mesh>();
    disc.assign(mesh_cylinder(0.22f, 0.01f, 16, Collider::Y));
    disc.lit = false;
    disc.color = lines.color;
    disc.order = -9;
}

void goal(Scene& s) {
    const float pz = kPostZ + kPostR, top = kBarY + 2 * kPostR;
    post(s, "Trave_Esq", {kLineX, top * 0.5f, -pz}, top, Collider::Y);
    post(s, "Trave_Dir", {kLineX, top * 0.5f, pz}, top, Collider::Y);
    post(s, "Travessao", {kLineX, kBarY + kPostR, 0}, 2 * pz + 2 * kPostR, Collider::Z);

    const float bx = kLineX + kNetDepth, h = kBarY + kPostR;
    net(s, "Rede_Tras", {bx, h * 0.5f, 0}, {0, 90, 0}, {2 * pz, h}, {1, 0, 0}, 24, 8);
    net(s, "Rede_Sup", {kLineX + kNetDepth * 0.5f, h, 0}, {90, 90, 0}, {2 * pz, kNetDepth}, {0, 1, 0}, 24, 5);
    net(s, "Rede_Esq", {kLineX + kNetDepth * 0.5f, h * 0.5f, -pz}, {0, 0, 0}, {kNetDepth, h}, {0, 0, -1}, 5, 8);
    net(s, "Rede_Dir", {kLineX + kNetDepth * 0.5f, h * 0.5f, pz}, {0, 0, 0}, {kNetDepth, h}, {0, 0, 1}, 5, 8);

    // The goal volume: a ball touching it is wholly over the line.
    auto& check = solid(s, "GolCheck", "GolCheck", {kLineX + kBallR + 0.23f + 1.3f, kBarY * 0.5f, 0});
    auto& ct = check.add<BoxCollider>();
    ct.size = {2.6f, kBarY - 0.02f, 2 * kPostZ - 0.02f};
    ct.is_trigger = true;

    // The aiming surface: seen by the tap ray, never by the ball.
    auto& aim = solid(s, "Gol_Destino", "Gol_Destino", {kLineX, 3, 0});
    aim.set_layer(Layers::RaysOnly);
    aim.add<BoxCollider>().size = {0.02f, 6, 16};
}

void ball(Scene& s, ShapeText& status) {
    auto& b = solid(s, "Bola", "Bola", {kSpotX, kBallR, 0});
    auto& col = b.add<SphereCollider>();
    col.radius = kBallR;
    col.material = {0.5f, 0.5f};
    auto& rb = b.add<RigidBody>();
    rb.mass = 1;
    rb.drag = 0.05f;
    rb.angular_drag = 0.5f;
    rb.continuous = true;
    b.add<DemoChute>();
    auto& look = b.add<WorldSprite>();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Bola";
    sprite->image = ball_image();
    look.sprite = sprite;
    look.size = {2 * kBallR, 2 * kBallR};

    auto& sensor = b.create_child("Sensor_Bola");
    sensor.set_tag("Bola");
    auto& sc = sensor.add<SphereCollider>();
    sc.radius = kBallR + 0.04f;
    sc.is_trigger = true;
    sensor.add<DemoStatus>().label = &status;
}

}  // namespace demo_physics

void build_demo_physics(engine::Scene& scene) {
    using namespace demo_physics;
    auto& cam_obj = scene.object("Main Camera");
    cam_obj.set_tag("MainCamera");
    cam_obj.transform().set_position({17, 3.4f, 0});
    cam_obj.transform().look_at({kLineX, 2.0f, 0});
    auto& cam = cam_obj.add<engine::Camera>();
    cam.field_of_view = 60;
    cam.far_clip = 400;

    pitch(scene);
    goal(scene);
    auto& status = scene.object("Status").add<engine::ShapeText>();
    status.area = {0, 0.03f, 1, 0.05f};
    status.style.size = 0.03f;
    status.text = "Demo_Physics";
    ball(scene, status);
}

}  // namespace penalti
