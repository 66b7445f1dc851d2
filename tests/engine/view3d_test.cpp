// The 3D view: camera projection and rays, near-plane clipping, painter's
// order, wireframe nets, sprites, and the headless renderer drawing nothing.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "engine/engine.hpp"
#include "engine/view3d/camera.hpp"
#include "engine/view3d/mesh.hpp"
#include "engine/view3d/view3d_system.hpp"
#include "engine/view3d/world_sprite.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {

// Keeps what it was asked to draw.
struct RecordingRenderer : Renderer {
    int w = 400, h = 800;
    std::vector<Vertex2D> tris;
    std::vector<const Image*> tri_images;
    std::vector<std::pair<Vec2, Vec2>> lines;
    int width() const override { return w; }
    int height() const override { return h; }
    void clear(Color) override {}
    void fill_rect(const Rect&, Color) override {}
    void draw_line(Vec2 a, Vec2 b, Color) override { lines.push_back({a, b}); }
    void draw_image(const Image&, const Rect&, const Rect&, Color, float) override {}
    void draw_triangles(const Vertex2D* v, int n, const Image* img) override {
        for (int i = 0; i < n; ++i) tris.push_back(v[i]), tri_images.push_back(img);
    }
    void draw_text(std::string_view, const Rect&, const TextStyle&) override {}
    Vec2 measure_text(std::string_view, const TextStyle&) override { return {}; }
    void set_clip(const Rect*) override {}
    void reset() { tris.clear(), tri_images.clear(), lines.clear(); }
};

struct View {
    Driver d{options()};
    Engine& e = d.engine();
    View3DSystem& view = *e.system<View3DSystem>();
    Camera* cam;
    RecordingRenderer r;
    View() {
        auto& o = e.create("Cam");
        o.transform().set_position({0, 1, -10});
        cam = &o.add<Camera>();
        cam->clear = Camera::Clear::Nothing;
    }
    static DriverOptions options() {
        DriverOptions o;
        o.game_setup = false;
        o.width = 400;
        o.height = 800;
        o.setup = [](Engine& e) { e.add_system<View3DSystem>(); };
        return o;
    }
    Mesh& mesh(const std::string& name, Vec3 pos, MeshData data, Color c) {
        auto& o = e.create(name);
        o.transform().set_position(pos);
        auto& m = o.add<Mesh>();
        m.assign(data);
        m.color = c;
        m.lit = false;
        return m;
    }
    void draw() {
        r.reset();
        e.render(r);
    }
};

}  // namespace

TEST(View3D, ScreenPointsAndRaysAgree) {
    View v;
    v.cam->transform().set_euler_angles({12, -20, 0});
    struct Case {
        Rect viewport;
        Vec3 point;
    };
    for (Case c : {Case{{0, 0, 1, 1}, {1, 2, 5}}, Case{{0.5f, 0, 0.5f, 1}, {-3, 0, 8}},
                   Case{{0, 0.25f, 1, 0.5f}, {2, -1, 20}}}) {
        v.cam->viewport = c.viewport;
        Vec3 sp = v.cam->world_to_screen_point(c.point);
        ASSERT_GT(sp.z, 0.f);
        Ray ray = v.cam->screen_point_to_ray({sp.x, sp.y});
        // The ray passes through the point.
        Vec3 to = c.point - ray.origin;
        Vec3 off = to - ray.direction * dot(to, ray.direction);
        EXPECT_LT(off.length(), 1e-3f);
        EXPECT_NEAR(ray.direction.length(), 1.f, 1e-5f);
    }
    // Straight ahead lands on the viewport's centre; up is up the screen.
    v.cam->transform().set_rotation(Quat{});
    v.cam->viewport = {0.5f, 0, 0.5f, 1};
    Vec3 ahead = v.cam->world_to_screen_point({0, 1, 0});
    EXPECT_NEAR(ahead.x, 300.f, 1e-3f);
    EXPECT_NEAR(ahead.y, 400.f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.f, 1e-5f);
    EXPECT_LT(v.cam->world_to_screen_point({0, 2, 0}).y, 400.f);
    EXPECT_GT(v.cam->world_to_screen_point({1, 1, 0}).x, 300.f);
    // The vertical field of view spans the viewport's height.
    float top = v.cam->world_to_screen_point({0, 1 + 10 * std::tan(30.f * 3.14159265f / 180.f), 0}).y;
    EXPECT_NEAR(top, 0.f, 1e-2f);
    EXPECT_LT(v.cam->world_to_screen_point({0, 1, -20}).z, 0.f);  // behind
}

TEST(View3D, FarThingsDrawFirstOrderFirstOfAll) {
    View v;
    Color near_c{1, 0, 0}, far_c{0, 0, 1}, ground_c{0, 1, 0};
    v.mesh("Near", {0, 1, -5}, mesh_box({1, 1, 1}), near_c);
    v.mesh("Far", {0, 1, 5}, mesh_box({1, 1, 1}), far_c);
    auto& ground = v.mesh("Ground", {0, 1, -4}, mesh_box({3, 3, 0.1f}), ground_c);
    ground.order = -1;  // nearer than both, still under them
    v.draw();
    ASSERT_FALSE(v.r.tris.empty());
    std::vector<int> seen;
    auto code = [&](Color c) { return c == near_c ? 0 : c == far_c ? 1 : 2; };
    for (auto& t : v.r.tris)
        if (seen.empty() || seen.back() != code(t.color)) seen.push_back(code(t.color));
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
    // Back faces of closed meshes are left out: a box shows at most three faces.
    EXPECT_LE(v.view.stats().triangles, 3 * 6);
}

TEST(View3D, MeshesCrossingTheNearPlaneAreCutNotThrownAcrossTheScreen) {
    View v;
    v.cam->transform().set_position({0, 1, 0});
    auto& floor = v.mesh("Floor", {0, 0, 0}, mesh_grid({40, 40}, 1, 1), Color{0, 1, 0});
    floor.object().transform().set_euler_angles({90, 0, 0});  // lying flat, under and around the camera
    floor.double_sided = true;
    v.mesh("Behind", {0, 1, -10}, mesh_box({1, 1, 1}), Color{1, 0, 0});
    v.draw();
    ASSERT_GE(v.r.tris.size(), 3u);
    for (auto& t : v.r.tris) {
        EXPECT_TRUE(std::isfinite(t.pos.x) && std::isfinite(t.pos.y));
        EXPECT_GE(t.pos.y, 400.f - 1e-2f);     // the floor is below the horizon
        EXPECT_NE(t.color, (Color{1, 0, 0}));  // nothing behind the camera
    }
}

TEST(View3D, WireframeNetShowsItsSquaresAndFollowsVertexEdits) {
    View v;
    auto& net = v.mesh("Net", {0, 1, 0}, mesh_grid({4, 2}, 4, 2), Color::white());
    net.wireframe = true;
    v.draw();
    EXPECT_EQ(v.r.lines.size(), size_t(5 * 2 + 3 * 4));  // no diagonals
    EXPECT_TRUE(v.r.tris.empty());
    auto before = v.r.lines;
    // Rewrite the vertices as a cloth would: the next frame draws the new shape.
    for (Vec3& p : net.vertices) p.z -= 2;
    net.recalculate_normals();
    v.draw();
    ASSERT_EQ(v.r.lines.size(), before.size());
    float spread_before = 0, spread_after = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        spread_before = std::max(spread_before, std::fabs(before[i].first.x - 200));
        spread_after = std::max(spread_after, std::fabs(v.r.lines[i].first.x - 200));
    }
    EXPECT_NEAR(spread_after / spread_before, 10.f / 8.f, 1e-3f);  // nearer, so wider
    for (Vec3 n : net.normals) EXPECT_NEAR(n.z, -1.f, 1e-5f);
}

TEST(View3D, SpritesFaceTheCameraWithTheirTextureAndShrinkWithDistance) {
    View v;
    auto img = std::make_shared<Image>(8, 8);
    auto sprite = std::make_shared<Sprite>();
    sprite->image = img;
    auto width_at = [&](float z) {
        auto& o = v.e.create("S");
        o.transform().set_position({0, 1, z});
        o.transform().set_euler_angles({0, 70, 0});  // a billboard ignores its turn
        auto& s = o.add<WorldSprite>();
        s.sprite = sprite;
        s.size = {2, 2};
        v.draw();
        v.e.destroy(o);
        v.d.frames(1);
        float lo = 1e9f, hi = -1e9f;
        for (size_t i = 0; i < v.r.tris.size(); ++i) {
            EXPECT_EQ(v.r.tri_images[i], img.get());
            lo = std::min(lo, v.r.tris[i].pos.x), hi = std::max(hi, v.r.tris[i].pos.x);
        }
        return hi - lo;
    };
    float w_near = width_at(0), w_far = width_at(10);
    EXPECT_NEAR(w_near / w_far, 2.f, 1e-3f);
    EXPECT_NEAR(w_near, 2 * v.cam->focal_pixels(400, 800) / 10.f, 1e-2f);
}

// A backdrop far larger than the screen: drawn in tiles no bigger than a few hundred
// pixels (software rasterisers garble huge textured triangles), the tiles off screen
// left out, and the texture running across the tiles as across the one quad.
TEST(View3D, HugeSpritesAreDrawnInTilesThatKeepTheirTexture) {
    View v;
    auto img = std::make_shared<Image>(8, 8);
    auto sprite = std::make_shared<Sprite>();
    sprite->image = img;
    sprite->pivot = {0.5f, 0.f};
    struct Case {
        Vec2 size;
        bool tiled;
    } cases[] = {{{1, 1}, false}, {{40, 20}, true}, {{300, 150}, true}};
    for (const Case& c : cases) {
        auto& o = v.e.create("Backdrop");
        o.transform().set_position({0, -2, 0});
        auto& s = o.add<WorldSprite>();
        s.sprite = sprite;
        s.size = c.size;
        s.billboard = false;
        v.draw();
        // The quad's corners on screen: u runs left to right, v top to bottom.
        Vec3 tl = v.cam->world_to_screen_point({-c.size.x / 2, -2 + c.size.y, 0}, 400, 800);
        Vec3 br = v.cam->world_to_screen_point({c.size.x / 2, -2, 0}, 400, 800);
        ASSERT_FALSE(v.r.tris.empty());
        ASSERT_EQ(v.r.tris.size() % 3, 0u);
        if (c.tiled) EXPECT_GT(v.r.tris.size(), 6u) << c.size.x;
        else EXPECT_EQ(v.r.tris.size(), 6u);
        for (size_t t = 0; t < v.r.tris.size(); t += 3) {
            float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
            for (size_t k = t; k < t + 3; ++k) {
                const Vertex2D& p = v.r.tris[k];
                EXPECT_EQ(v.r.tri_images[k], img.get());
                // The sprite faces the camera square on, so its texture maps linearly.
                EXPECT_NEAR(p.uv.x, (p.pos.x - tl.x) / (br.x - tl.x), 1e-3f);
                EXPECT_NEAR(p.uv.y, (p.pos.y - tl.y) / (br.y - tl.y), 1e-3f);
                lo_x = std::min(lo_x, p.pos.x), hi_x = std::max(hi_x, p.pos.x);
                lo_y = std::min(lo_y, p.pos.y), hi_y = std::max(hi_y, p.pos.y);
            }
            EXPECT_LE(hi_x - lo_x, 260.f);
            EXPECT_LE(hi_y - lo_y, 260.f);
            // No tile lies wholly outside the 400 x 800 screen.
            EXPECT_TRUE(hi_x >= 0 && lo_x <= 400 && hi_y >= 0 && lo_y <= 800);
        }
        v.e.destroy(o);
        v.d.frames(1);
    }
}

TEST(View3D, HeadlessRendererDrawsNothingAndKeepsTransforms) {
    View v;
    auto& m = v.mesh("Box", {0, 1, 0}, mesh_box({1, 1, 1}), Color::white());
    m.object().transform().set_euler_angles({0, 30, 0});
    NullRenderer null(400, 800);
    v.e.render(null);
    EXPECT_EQ(v.view.stats().triangles, 0);
    EXPECT_NEAR(m.transform().euler_angles().y, 30.f, 1e-3f);
    v.draw();
    EXPECT_GT(v.view.stats().triangles, 0);
}
