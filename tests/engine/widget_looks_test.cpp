// The widgets' default looks, drawn by the SDL renderer and read back pixel by
// pixel: round joysticks, dark dropdowns with a lit current row, wrapped text
// that keeps its alignment. With PENALTI_SCREENSHOTS=DIR the pictures stay there.
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;

namespace {
// 540 x 960 pixels for a 1080 x 1920 canvas, drawn over black.
struct Looks : ::testing::Test {
    Driver d{penalti::testing::engine_only([](Engine& e) { e.add_system<UiSystem>(); })};
    GameObject* root = nullptr;
    Image shot;
    void SetUp() override {
        d.engine().begin_build();
        root = &d.engine().create("Canvas");
        ui::canvas(*root);
    }
    void built() {
        d.engine().end_build();
        d.frames(1);
    }
    void take(const std::string& name) {
        d.engine().system<UiSystem>()->layout(d.engine());
        const char* dir = std::getenv("PENALTI_SCREENSHOTS");
        std::string path = (dir ? std::filesystem::path(dir) : d.data_dir()) / ("looks_" + name + ".png");
        ASSERT_TRUE(render_screenshot(d.engine(), path));
        ASSERT_TRUE(load_image(path, shot));
    }
    Rect rect(GameObject& o) { return rect_of(o).rect(); }
    // 0..1 brightness and the channels of one pixel.
    const uint8_t* px(int x, int y) const { return &shot.rgba[size_t(y * shot.width + x) * 4]; }
    float light(int x, int y) const {
        const uint8_t* p = px(x, y);
        return (p[0] + p[1] + p[2]) / (3 * 255.f);
    }
};
}  // namespace

TEST_F(Looks, JoystickRingAndKnobAreRound) {
    auto& j = ui::joystick(*root, "Joystick", ui::Place::fill(), 400);
    built();
    take("joystick");
    Rect ring = rect(j.background.get()->object());
    Rect knob = rect(j.handle.get()->object());
    ASSERT_EQ(ring.w, 200);
    auto at = [&](const Rect& r, float u, float v) { return light(int(r.x + r.w * u), int(r.y + r.h * v)); };
    // The ring's corners stay empty; its face and rim inside the circle are drawn.
    for (auto [u, v] : {std::pair{0.04f, 0.04f}, {0.96f, 0.04f}, {0.04f, 0.96f}, {0.96f, 0.96f}})
        EXPECT_LT(at(ring, u, v), 0.02f) << "ring corner " << u << "," << v;
    EXPECT_GT(at(ring, 0.5f, 0.15f), 0.15f);                  // the face between rim and knob
    EXPECT_GT(at(ring, 0.5f, 0.01f), at(ring, 0.5f, 0.15f));  // a brighter rim
    // The knob: solid in the middle, nothing drawn at its corners beyond the ring's face.
    EXPECT_GT(at(knob, 0.5f, 0.5f), 0.7f);
    EXPECT_LT(at(knob, 0.03f, 0.03f), at(knob, 0.5f, 0.5f) - 0.4f);
    // A sprite set by the caller still draws as a plain image.
    auto* img = j.handle.get()->object().get<UiImage>();
    ASSERT_NE(img, nullptr);
    Image white;
    white.width = white.height = 4;
    white.rgba.assign(4 * 4 * 4, 255);
    auto sprite = std::make_shared<Sprite>();
    sprite->image = std::make_shared<Image>(white);
    img->sprite = sprite;
    take("joystick_sprite");
    EXPECT_GT(at(knob, 0.03f, 0.03f), 0.7f);
}

TEST_F(Looks, DropdownIsDarkWithALitCurrentRow) {
    auto& dd =
        ui::dropdown(*root, "Drop", ui::Place::at({0.5f, 0.7f}, {0, 0}, {600, 100}), {"4-4-2", "4-3-3", "3-5-2"});
    built();
    dd.set_value(1);
    dd.show();
    d.frames(1);
    take("dropdown");
    Rect box = rect(dd.object());
    // The closed box: dark, rounded (its corner is the black behind), with a light rim.
    EXPECT_LT(light(int(box.x + box.w * 0.3f), int(box.y + box.h * 0.5f)), 0.3f);
    EXPECT_LT(light(int(box.x), int(box.y)), 0.05f);
    EXPECT_GT(light(int(box.x + box.w * 0.5f), int(box.y + 0.5f)), 0.5f);
    // The list: dark rows, the current one greener than the others.
    GameObject* list = dd.list_object();
    ASSERT_NE(list, nullptr);
    auto row_colour = [&](int i) {
        Rect r = rect(*list->find("Content/Item " + std::to_string(i)));
        return px(int(r.x + r.w * 0.85f), int(r.y + r.h * 0.5f));
    };
    for (int i : {0, 2}) {
        const uint8_t* p = row_colour(i);
        EXPECT_LT(p[0] + p[1] + p[2], 3 * 90) << "row " << i;
    }
    const uint8_t* cur = row_colour(1);
    const uint8_t* other = row_colour(0);
    EXPECT_GT(cur[1], other[1] + 30);
    // Row texts are light on that dark ground: some pixel of the first row's label is bright.
    Rect r0 = rect(*list->find("Content/Item 0/Item Label"));
    float brightest = 0;
    for (int x = int(r0.x); x < int(r0.x + r0.w * 0.5f); ++x)
        brightest = std::max(brightest, light(x, int(r0.y + r0.h * 0.5f)));
    EXPECT_GT(brightest, 0.7f);
}

TEST_F(Looks, WrappedTextKeepsItsAlignment) {
    struct Case {
        HAlign align;
        const char* name;
    } cases[] = {{HAlign::Left, "left"}, {HAlign::Center, "center"}, {HAlign::Right, "right"}};
    std::vector<Text*> texts;
    for (int i = 0; i < 3; ++i) {
        Text& t = ui::text(*root, cases[i].name, ui::Place::at({0.5f, 0.8f - 0.3f * i}, {0, 0}, {800, 400}),
                           "Pênalti pênalti pênalti pênalti pênalti\nfim", 60, Color::white(), cases[i].align);
        t.wrap = true;
        texts.push_back(&t);
    }
    built();
    take("wrapped");
    for (int i = 0; i < 3; ++i) {
        Rect box = rect(texts[size_t(i)]->object());
        // The last line ("fim"): the lowest rows with ink in the box.
        int bottom = -1;
        for (int y = int(box.y + box.h) - 1; y >= int(box.y) && bottom < 0; --y)
            for (int x = int(box.x); x < int(box.x + box.w); ++x)
                if (light(x, y) > 0.5f) {
                    bottom = y;
                    break;
                }
        ASSERT_GE(bottom, 0) << cases[i].name;
        int x0 = 100000, x1 = -1;
        for (int y = bottom - 18; y <= bottom; ++y)
            for (int x = int(box.x); x < int(box.x + box.w); ++x)
                if (light(x, y) > 0.5f) x0 = std::min(x0, x), x1 = std::max(x1, x);
        ASSERT_LT(x1 - x0, box.w * 0.3f) << cases[i].name << ": the last line is short";
        float mid = (x0 + x1) * 0.5f, cx = box.x + box.w * 0.5f;
        switch (cases[i].align) {
            case HAlign::Left: EXPECT_LT(x0, box.x + 12) << "left"; break;
            case HAlign::Center: EXPECT_NEAR(mid, cx, 12) << "center"; break;
            case HAlign::Right: EXPECT_GT(x1, box.x + box.w - 12) << "right"; break;
        }
    }
}
