// Frames stored in part: a trimmed sheet keeps every pixel of every whole frame, in a
// smaller picture, and draws where the whole frames drew, on screen and in the world.
#include "engine/sprite_parts.hpp"

#include <SDL2/SDL.h>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "engine/engine.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/view3d/camera.hpp"
#include "engine/view3d/view3d_system.hpp"
#include "engine/view3d/world_sprite.hpp"
#include "support/driver.hpp"

using namespace engine;

namespace {

constexpr int kW = 16, kH = 12, kColumns = 3;

// A grid sheet of whole frames, each painted by its own rule.
using Paint = std::function<bool(int x, int y)>;  // true: an opaque pixel of this frame
std::vector<Sprite> grid_sheet(const std::vector<Paint>& frames) {
    int rows = int(frames.size() + kColumns - 1) / kColumns;
    auto img = std::make_shared<Image>(kW * kColumns, kH * rows);
    std::vector<Sprite> out;
    for (size_t i = 0; i < frames.size(); ++i) {
        int fx = int(i % kColumns) * kW, fy = int(i / kColumns) * kH;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (frames[i](x, y)) {
                    uint8_t* p = img->pixel(fx + x, fy + y);
                    p[0] = uint8_t(40 + 10 * x), p[1] = uint8_t(7 * y), p[2] = uint8_t(200 - x),
                    p[3] = uint8_t(128 + x * 8);
                }
        Sprite s;
        s.name = "f" + std::to_string(i);
        s.image = img;
        s.rect = {float(fx), float(fy), float(kW), float(kH)};
        s.pivot = {0.3f, 0.1f};
        s.pixels_per_unit = 50;
        out.push_back(s);
    }
    return out;
}

const std::vector<Paint>& sample_frames() {
    static const std::vector<Paint> f = {
        [](int x, int y) { return x == 1 && y == 1; },                           // a dot by the top-left corner
        [](int, int) { return false; },                                          // nothing
        [](int, int) { return true; },                                           // all of it, to every edge
        [](int x, int y) { return x == 1 && y == 1; },                           // the first frame again
        [](int x, int y) { return x >= 12 && y >= 4 && y < 9; },                 // a block on the right edge
        [](int x, int y) { return (x == 3 && y == 10) || (x == 9 && y == 2); },  // two far apart dots
    };
    return f;
}

TEST(SpriteParts, TrimmedFramesKeepEveryPixelOfTheWholeFrameInASmallerPicture) {
    auto whole = grid_sheet(sample_frames());
    auto cut = trim_frames(whole);
    ASSERT_EQ(cut.size(), whole.size());
    const Image& packed = *cut.front().image;
    EXPECT_LT(packed.rgba.size(), whole.front().image->rgba.size());
    for (size_t i = 0; i < cut.size(); ++i) {
        const Sprite& a = whole[i];
        const Sprite& b = cut[i];
        SCOPED_TRACE(a.name);
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.image.get(), &packed) << "one picture for the sheet";
        EXPECT_TRUE(b.trimmed());
        EXPECT_EQ(b.width(), float(kW));
        EXPECT_EQ(b.height(), float(kH));
        EXPECT_EQ(b.pivot.x, a.pivot.x);
        EXPECT_EQ(b.pivot.y, a.pivot.y);
        EXPECT_EQ(b.pixels_per_unit, a.pixels_per_unit);
        // Every pixel of the whole frame, and none outside it.
        for (int y = -1; y <= kH; ++y)
            for (int x = -1; x <= kW; ++x) ASSERT_EQ(b.pixel(x, y), a.pixel(x, y)) << x << "," << y;
        // The stored part lies inside the picture and inside the whole frame.
        EXPECT_GE(b.rect.x, 0);
        EXPECT_LE(b.rect.x + b.rect.w, float(packed.width));
        EXPECT_LE(b.rect.y + b.rect.h, float(packed.height));
        Rect st = b.stored_area();
        EXPECT_TRUE(st.x >= 0 && st.y >= 0 && st.x + st.w <= kW && st.y + st.h <= kH);
    }
    EXPECT_EQ(cut[3].rect, cut[0].rect) << "frames with the same pixels share them";
    EXPECT_EQ(cut[2].rect.w, float(kW)) << "a full frame is kept whole";
    // Different stored parts never overlap, and keep a clear pixel between them.
    for (size_t i = 0; i < cut.size(); ++i)
        for (size_t j = i + 1; j < cut.size(); ++j) {
            if (cut[i].rect == cut[j].rect) continue;
            const Rect &p = cut[i].rect, &q = cut[j].rect;
            bool apart = p.x + p.w < q.x || q.x + q.w < p.x || p.y + p.h < q.y || q.y + q.h < p.y;
            EXPECT_TRUE(apart) << cut[i].name << " and " << cut[j].name;
        }
    // Trimming a trimmed sheet changes nothing a viewer sees.
    auto again = trim_frames(cut);
    for (size_t i = 0; i < cut.size(); ++i)
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) ASSERT_EQ(again[i].pixel(x, y), whole[i].pixel(x, y));
}

TEST(SpriteParts, APartOfTheWholeFrameMapsOntoTheStoredPixels) {
    Sprite s;
    s.image = std::make_shared<Image>(40, 40);
    s.rect = {20, 10, 4, 6};  // stored at (20,10) of the picture
    s.frame_size = {16, 12};
    s.trim_offset = {8, 2};  // sits at (8,2) of the whole frame
    struct Case {
        Rect src, dst;
        bool drawn;
        Rect image_src, image_dst;
    } cases[] = {
        // The whole frame at twice its size: only the stored part is drawn, where it sits.
        {{0, 0, 16, 12}, {100, 100, 32, 24}, true, {20, 10, 4, 6}, {116, 104, 8, 12}},
        // The left half of the frame holds nothing stored.
        {{0, 0, 8, 12}, {0, 0, 8, 12}, false, {}, {}},
        // A crop through the stored part keeps the overlap.
        {{10, 0, 6, 4}, {0, 0, 60, 40}, true, {22, 10, 2, 2}, {0, 20, 20, 20}},
    };
    for (const Case& c : cases) {
        Rect is, id;
        ASSERT_EQ(s.map_part(c.src, c.dst, is, id), c.drawn) << c.src.x << "," << c.src.w;
        if (!c.drawn) continue;
        EXPECT_EQ(is, c.image_src);
        EXPECT_EQ(id, c.image_dst);
    }
    // An untrimmed frame maps straight onto its rectangle of the picture.
    Sprite u;
    u.image = s.image;
    u.rect = {4, 8, 10, 10};
    Rect is, id;
    ASSERT_TRUE(u.map_part({2, 3, 5, 5}, {0, 0, 50, 50}, is, id));
    EXPECT_EQ(is, (Rect{6, 11, 5, 5}));
    EXPECT_EQ(id, (Rect{0, 0, 50, 50}));
}

// The SDL renderer drawing on a picture in memory.
struct Canvas {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sr = SDL_CreateSoftwareRenderer(surf);
    ~Canvas() {
        SDL_DestroyRenderer(sr);
        SDL_FreeSurface(surf);
    }
    std::vector<uint8_t> draw(const std::function<void(Renderer&)>& f) {
        {
            SdlRenderer r(sr);
            r.clear(Color(0.1f, 0.2f, 0.3f, 1));
            f(r);
            SDL_RenderPresent(sr);
        }
        auto* p = static_cast<uint8_t*>(surf->pixels);
        return {p, p + size_t(surf->pitch) * size_t(surf->h)};
    }
};

TEST(SpriteParts, ATrimmedFrameDrawsTheSamePixelsAsTheWholeOne) {
    ASSERT_TRUE(sdl_init_media());
    auto whole = grid_sheet(sample_frames());
    auto cut = trim_frames(whole);
    Canvas c;
    ASSERT_TRUE(c.sr);
    struct Case {
        Rect src, dst;
    } cases[] = {
        {{0, 0, kW, kH}, {8, 8, 64, 48}}, {{0, 0, kW, kH}, {3, 5, kW, kH}}, {{4, 2, 10, 8}, {20, 10, 100, 80}}};
    for (size_t i = 0; i < whole.size(); ++i)
        for (const Case& k : cases) {
            auto a = c.draw([&](Renderer& r) { draw_sprite(r, whole[i], k.src, k.dst, Color::white()); });
            auto b = c.draw([&](Renderer& r) { draw_sprite(r, cut[i], k.src, k.dst, Color::white()); });
            EXPECT_EQ(a, b) << whole[i].name << " into " << k.dst.x << "," << k.dst.y << " " << k.dst.w;
        }
    // Turned, the stored part turns about the whole frame's centre: the drawing lands in the same place.
    for (size_t i : {0u, 4u, 5u}) {
        auto a = c.draw([&](Renderer& r) {
            draw_sprite(r, whole[i], {0, 0, kW, kH}, {40, 20, 64, 48}, Color::white(), 90);
        });
        auto b = c.draw([&](Renderer& r) {
            draw_sprite(r, cut[i], {0, 0, kW, kH}, {40, 20, 64, 48}, Color::white(), 90);
        });
        ASSERT_EQ(a.size(), b.size());
        size_t differ = 0, drawn = 0;
        for (size_t p = 0; p < a.size(); p += 4) {
            bool da = a[p] != uint8_t(0.1f * 255 + 0.5f) || a[p + 1] != uint8_t(0.2f * 255 + 0.5f);
            drawn += da;
            differ += std::abs(int(a[p]) - int(b[p])) > 8 || std::abs(int(a[p + 1]) - int(b[p + 1])) > 8;
        }
        EXPECT_GT(drawn, 0u) << whole[i].name;
        EXPECT_LE(differ * 4, drawn) << whole[i].name << ": " << differ << " of " << drawn << " drawn pixels moved";
    }
}

// Keeps the triangles the 3D view draws.
struct Triangles : Renderer {
    std::vector<Vertex2D> v;
    int width() const override { return 400; }
    int height() const override { return 800; }
    void clear(Color) override {}
    void fill_rect(const Rect&, Color) override {}
    void draw_line(Vec2, Vec2, Color) override {}
    void draw_image(const Image&, const Rect&, const Rect&, Color, float) override {}
    void draw_triangles(const Vertex2D* t, int n, const Image*) override { v.insert(v.end(), t, t + n); }
    void draw_text(std::string_view, const Rect&, const TextStyle&) override {}
    Vec2 measure_text(std::string_view, const TextStyle&) override { return {}; }
    void set_clip(const Rect*) override {}
};

// A world sprite standing in front of the camera, whole or trimmed, mirrored or not: every
// drawn corner of a trimmed frame lies where the whole frame's quad puts that texel.
TEST(SpriteParts, ATrimmedWorldSpriteStandsWhereTheWholeFrameStood) {
    penalti::testing::DriverOptions o;
    o.game_setup = false;
    o.width = 400;
    o.height = 800;
    o.setup = [](Engine& e) { e.add_system<View3DSystem>(); };
    penalti::testing::Driver d(o);
    Engine& e = d.engine();
    auto& cam = e.create("Cam");
    cam.transform().set_position({0, 1, -10});
    cam.add<Camera>().clear = Camera::Clear::Nothing;
    auto whole = grid_sheet(sample_frames());
    auto cut = trim_frames(whole);
    auto& o3 = e.create("Figure");
    o3.transform().set_position({0.5f, 0.8f, 0});
    auto& ws = o3.add<WorldSprite>();
    ws.size = {1.6f, 1.2f};
    auto quad = [&](const Sprite& s) {
        ws.sprite = std::make_shared<Sprite>(s);
        Triangles t;
        e.render(t);
        return t.v;
    };
    for (bool flip : {false, true})
        for (size_t i : {0u, 4u, 5u}) {
            ws.flip_x = flip;
            auto w = quad(whole[i]);
            auto c = quad(cut[i]);
            ASSERT_EQ(w.size(), 6u);
            ASSERT_EQ(c.size(), 6u);
            // The whole frame's screen box: frame x runs from its left to its right (mirrored: the other way).
            float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
            for (auto& p : w)
                lo_x = std::min(lo_x, p.pos.x), hi_x = std::max(hi_x, p.pos.x), lo_y = std::min(lo_y, p.pos.y),
                hi_y = std::max(hi_y, p.pos.y);
            const Sprite& s = cut[i];
            const Image& img = *s.image;
            for (auto& p : c) {
                // The texel this corner shows, as a point of the whole frame.
                float fx = p.uv.x * float(img.width) - s.rect.x + s.trim_offset.x;
                float fy = p.uv.y * float(img.height) - s.rect.y + s.trim_offset.y;
                float ex = flip ? hi_x - fx / kW * (hi_x - lo_x) : lo_x + fx / kW * (hi_x - lo_x);
                float ey = lo_y + fy / kH * (hi_y - lo_y);
                EXPECT_NEAR(p.pos.x, ex, 1e-2f) << whole[i].name << (flip ? " mirrored" : "");
                EXPECT_NEAR(p.pos.y, ey, 1e-2f) << whole[i].name << (flip ? " mirrored" : "");
            }
        }
}

// The box of the pixels a drawing changed on the canvas (width -1: none).
Rect drawn_box(const std::vector<uint8_t>& px) {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    for (size_t p = 0; p < px.size(); p += 4)
        if (px[p] != uint8_t(0.1f * 255 + 0.5f) || px[p + 1] != uint8_t(0.2f * 255 + 0.5f)) {
            int x = int(p / 4) % 160, y = int(p / 4) / 160;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return {0, 0, -1, -1};
    return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

// A radial fill of a trimmed frame reads only its own stored pixels (never a frame packed
// beside it) and shows what the same fill of the whole frame shows.
TEST(SpriteParts, ARadialFillOfATrimmedFrameShowsTheWholeFramesFan) {
    ASSERT_TRUE(sdl_init_media());
    auto whole = grid_sheet(sample_frames());
    auto cut = trim_frames(whole);
    const Rect dst{20.3f, 10.6f, 93, 69};
    Canvas canvas;
    ASSERT_TRUE(canvas.sr);
    for (size_t i : {0u, 2u, 4u, 5u})
        for (float fill : {0.3f, 0.6f, 0.95f})
            for (bool reverse : {false, true}) {
                const std::string caso = whole[i].name + " at " + std::to_string(fill) + (reverse ? " reversed" : "");
                const Sprite& s = cut[i];
                Triangles t;
                draw_radial_fill(t, &s, dst, Color::white(), fill, reverse);
                ASSERT_EQ(t.v.size() % 3, 0u) << caso;
                const float iw = float(s.image->width), ih = float(s.image->height);
                for (auto& p : t.v) {
                    float tx = p.uv.x * iw, ty = p.uv.y * ih;
                    EXPECT_GE(tx, s.rect.x - 1e-3f) << caso;
                    EXPECT_LE(tx, s.rect.x + s.rect.w + 1e-3f) << caso;
                    EXPECT_GE(ty, s.rect.y - 1e-3f) << caso;
                    EXPECT_LE(ty, s.rect.y + s.rect.h + 1e-3f) << caso;
                    // The texel sits where the whole frame's box puts that point of the frame.
                    EXPECT_NEAR(p.pos.x, dst.x + (tx - s.rect.x + s.trim_offset.x) / kW * dst.w, 1e-2f) << caso;
                    EXPECT_NEAR(p.pos.y, dst.y + (ty - s.rect.y + s.trim_offset.y) / kH * dst.h, 1e-2f) << caso;
                }
                auto a = canvas.draw(
                    [&](Renderer& r) { draw_radial_fill(r, &whole[i], dst, Color::white(), fill, reverse); });
                auto b = canvas.draw([&](Renderer& r) { draw_radial_fill(r, &s, dst, Color::white(), fill, reverse); });
                // The software rasteriser rounds each corner's texel, so the two drawings may
                // stand up to a texel apart; a neighbour's pixels would land far outside.
                const float texel = dst.w / kW + 1;
                Rect ka = drawn_box(a), kb = drawn_box(b);
                EXPECT_EQ(ka.w < 0, kb.w < 0) << caso << ": drawn in one and not the other";
                if (ka.w < 0 || kb.w < 0) continue;
                EXPECT_NEAR(ka.x, kb.x, texel) << caso;
                EXPECT_NEAR(ka.y, kb.y, texel) << caso;
                EXPECT_NEAR(ka.x + ka.w, kb.x + kb.w, texel) << caso;
                EXPECT_NEAR(ka.y + ka.h, kb.y + kb.h, texel) << caso;
            }
}

}  // namespace
