// Widgets: layout, hit testing and the controls, played through the pointer.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {
// 540 x 960 pixels for a 1080 x 1920 canvas: one canvas unit is half a pixel.
DriverOptions ui_only() {
    // The callback adds UiSystem alone to the engine, so whatever a test clicks on comes from the
    // widgets that test builds itself.
    return penalti::testing::engine_only([](Engine& e) { e.add_system<UiSystem>(); });
}

// gtest makes a new fixture for each test. SetUp leaves a build open with a bare canvas in it; the
// test adds its widgets under root and then calls built() once, before the pointer is used.
struct UiFixture : ::testing::Test {
    Driver d{ui_only()};
    GameObject* root = nullptr;
    void SetUp() override {
        d.engine().begin_build();
        root = &d.engine().create("Canvas");
        ui::canvas(*root);
    }
    // Closes the build that SetUp opened and runs one frame, so the widgets have been through an
    // update before the test taps or measures them.
    void built() {
        d.engine().end_build();
        d.frames(1);
    }
    // Returns a point in screen pixels, ready for tap(). Layout runs first because the object may
    // be newer than the last frame, such as an item of a dropdown list that has just opened.
    Vec2 centre(GameObject& o) {
        d.engine().system<UiSystem>()->layout(d.engine());
        const Rect& r = rect_of(o).rect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};
}  // namespace

// Anchors and offsets count upwards from the lower left in canvas units, while rect() is in pixels
// with y running down from the top. The expected values therefore halve the lengths and flip y.
TEST_F(UiFixture, RectanglesFollowAnchorsPivotOffsetsAndScale) {
    // The anchor is the canvas centre (540, 960), so the node's centre is (640, 1010) and it spans
    // x 540..740, y 960..1060. In pixels that is x 270 and, from the top, (1920 - 1060) / 2 = 430,
    // with size 100 x 50.
    GameObject& fixed = ui::node(*root, "Fixed", ui::Place::at({0.5f, 0.5f}, {100, 50}, {200, 100}));
    GameObject& stretched = ui::node(*root, "Stretched", ui::Place::fill(40));
    // With both anchor and pivot at (1, 1) the node hangs from the top right corner: x starts at
    // 1080 - 200 = 880 units, or 440 pixels, and y at 0. Its child takes the left half, 50 pixels
    // wide.
    GameObject& corner = ui::node(*root, "Corner", ui::Place::at({1, 1}, {0, 0}, {200, 100}, {1, 1}));
    GameObject& child = ui::node(corner, "Child", ui::Place::fractions(0, 0, 0.5f, 1));
    // 100 units doubled by the scale make 200 units, or 100 pixels, so the top edge is at 960 -
    // 100 = 860. size() below still gives 100, as it leaves the scale out.
    GameObject& scaled = ui::node(*root, "Scaled", ui::Place::at({0, 0}, {0, 0}, {100, 100}, {0, 0}));
    scaled.transform().set_local_scale({2, 2, 1});
    GameObject& in_scaled = ui::node(scaled, "Inner", ui::Place::fill());
    built();
    d.engine().system<UiSystem>()->layout(d.engine());
    EXPECT_EQ(rect_of(fixed).rect(), (Rect{270, 430, 100, 50}));
    EXPECT_EQ(rect_of(stretched).rect(), (Rect{20, 20, 500, 920}));
    EXPECT_EQ(rect_of(corner).rect(), (Rect{440, 0, 100, 50}));
    EXPECT_EQ(rect_of(child).rect(), (Rect{440, 0, 50, 50}));
    // Scale turns about the pivot (the lower-left corner here) and carries to the children.
    EXPECT_EQ(rect_of(scaled).rect(), (Rect{0, 860, 100, 100}));
    EXPECT_EQ(rect_of(in_scaled).rect(), (Rect{0, 860, 100, 100}));
    EXPECT_FLOAT_EQ(rect_of(scaled).size().x, 100);
    // anchored_position and size_delta are two views of the same offsets.
    RectTransform& f = rect_of(fixed);
    EXPECT_EQ(f.anchored_position(), (Vec2{100, 50}));
    // The pivot is in the middle, so the new size spreads evenly around the anchored position:
    // offset_min becomes 100 - 400 / 2 = -100 and 50 - 100 / 2 = 0, and the position itself stays
    // put.
    f.set_size_delta({400, 100});
    EXPECT_EQ(f.offset_min, (Vec2{-100, 0}));
    EXPECT_EQ(f.anchored_position(), (Vec2{100, 50}));
}

TEST_F(UiFixture, CanvasScaleFollowsTheScreenShape) {
    Canvas& c = *root->get<Canvas>();
    EXPECT_FLOAT_EQ(c.scale_factor(540, 960), 0.5f);
    EXPECT_FLOAT_EQ(c.scale_factor(960, 540), 0.5f);  // the reference turns with the screen
    // Without the turn the reference stays 1080 x 1920, and match 1 goes by height alone, hence
    // 540 / 1920.
    c.follow_orientation = false;
    c.match = 1;
    EXPECT_FLOAT_EQ(c.scale_factor(960, 540), 540.f / 1920);
    // The scale needs no layout, so the build that SetUp opened is closed only here.
    built();
}

TEST_F(UiFixture, OnlyTheTopmostWidgetTakesThePress) {
    struct Case {
        const char* name;
        bool cover;
        bool cover_hits;    // the cover's raycast_target
        bool cover_filter;  // the cover's hit filter accepts
        bool expect_click;
    } cases[] = {
        {"nothing above", false, true, true, true},
        {"a panel above", true, true, true, false},
        {"a panel that ignores the pointer", true, false, true, true},
        {"a panel whose hit filter lets the point through", true, true, false, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A driver of its own for each case keeps covers and clicks from carrying over to the next
        // one. The fixture's d is not used in this test.
        Driver dd(ui_only());
        dd.engine().begin_build();
        GameObject& r = dd.engine().create("Canvas");
        ui::canvas(r);
        Button& b = ui::button(r, "Btn", ui::Place::at({0.5f, 0.5f}, {0, 0}, {400, 200}), "OK");
        int clicks = 0;
        b.add_listener([&] { ++clicks; });
        if (c.cover) {
            // The cover is created after the button, so it lies on top. It is fully transparent
            // and still blocks in the second case: what counts is raycast_target and the filter,
            // not the colour.
            UiImage& cover = ui::image(r, "Cover", ui::Place::fill(), Color::clear());
            cover.raycast_target = c.cover_hits;
            if (!c.cover_filter) cover.hit_filter = [](Vec2) { return false; };
        }
        dd.engine().end_build();
        dd.frames(1);
        // The middle of the screen. The button is 200 x 100 pixels around it, so the tap can miss
        // only because of the cover.
        dd.tap({270, 480});
        EXPECT_EQ(clicks, c.expect_click ? 1 : 0);
    }
}

namespace {
// Filters get the point in screen pixels: 270 is half of the 540 pixel width.
struct OnlyLeftHalf : HitFilter {
    bool is_hit_valid(Vec2 p) const override { return p.x < 270; }
};
}  // namespace

TEST_F(UiFixture, HitFilterOnTheButtonOrAboveBlocksThePress) {
    GameObject& holder = ui::node(*root, "Holder", ui::Place::fill());
    // The filter sits on the parent, while the button below it fills the whole screen. A tap at x
    // 400 must therefore be refused by an ancestor's filter, and one at x 100 passes.
    holder.add<OnlyLeftHalf>();
    Button& b = ui::button(holder, "Btn", ui::Place::fill(), "OK");
    int clicks = 0;
    b.add_listener([&] { ++clicks; });
    built();
    d.tap({400, 480});
    EXPECT_EQ(clicks, 0);
    d.tap({100, 480});
    EXPECT_EQ(clicks, 1);
    // An alpha threshold: the transparent corner of a round sprite lets the press through.
    auto img = std::make_shared<Image>(2, 2);
    // Four bytes a pixel with alpha last, so only pixel 0, the top left one, is transparent.
    // Stretched over the 540 x 960 button, each pixel covers 270 x 480 on screen.
    for (int i = 0; i < 4; ++i) img->rgba[size_t(i) * 4 + 3] = i == 0 ? 0 : 255;
    auto spr = std::make_shared<Sprite>();
    spr->image = img;
    b.object().get<UiImage>()->sprite = spr;
    // Both taps below have x 50, which OnlyLeftHalf accepts, so the sprite's alpha alone decides
    // between them: 0 is under the threshold, 255 (1.0) is over it.
    b.object().get<UiImage>()->alpha_hit_threshold = 0.5f;
    d.tap({50, 100});  // top-left quarter: alpha 0
    EXPECT_EQ(clicks, 1);
    d.tap({50, 900});  // bottom-left: opaque
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiFixture, DisabledControlsSwallowThePressAndTheDriverCannotPressThem) {
    Button& below = ui::button(*root, "Below", ui::Place::fill(), "Below");
    Button& top = ui::button(*root, "Top", ui::Place::fill(), "Top");
    int below_clicks = 0, top_clicks = 0;
    below.add_listener([&] { ++below_clicks; });
    top.add_listener([&] { ++top_clicks; });
    GameObject& grouped = ui::node(*root, "Group", ui::Place::fill());
    // The group switches off the controls inside it: the button's own flag is never touched, yet
    // interactable() is expected to be false.
    grouped.add<CanvasGroup>().interactable = false;
    // Tiny and centred on the lower left corner, so it stays out of the way of the taps and
    // presses meant for Top.
    Button& in_group = ui::button(grouped, "InGroup", ui::Place::at({0, 0}, {0, 0}, {10, 10}), "x");
    built();
    top.set_interactable(false);
    d.tap({270, 480});
    // A zero sum covers two rules at once: the disabled button does not click, and it does not let
    // the press fall through to the one beneath it.
    EXPECT_EQ(top_clicks + below_clicks, 0);
    // press() reports whether the control could be pressed, so a test that aims at a disabled
    // button notices instead of passing quietly.
    EXPECT_FALSE(d.press("Canvas/Top"));
    EXPECT_FALSE(in_group.interactable());
    top.set_interactable(true);
    EXPECT_TRUE(d.press("Canvas/Top"));
    EXPECT_EQ(top_clicks, 1);
    EXPECT_EQ(d.text("Canvas/Top"), "Top");
}

TEST_F(UiFixture, ClickNeedsTheReleaseOverTheSameControl) {
    // Anchor fractions count from the bottom, so A, from 0.5 to 1, is the upper half of the
    // screen: pixels 0..480. The press at y 100 lands on A and the release at y 800 on B.
    Button& a = ui::button(*root, "A", ui::Place::fractions(0, 0.5f, 1, 1), "A");
    ui::button(*root, "B", ui::Place::fractions(0, 0, 1, 0.5f), "B");
    int clicks = 0;
    a.add_listener([&] { ++clicks; });
    built();
    d.pointer_down({270, 100});
    d.frames(1);
    EXPECT_TRUE(a.is_pressed());
    d.pointer_move({270, 800});
    d.frames(1);
    d.pointer_up({270, 800});
    d.frames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(a.is_pressed());
}

TEST_F(UiFixture, CanvasesWithAHigherSortOrderAreOnTop) {
    GameObject& over = d.engine().create("Over");
    // The last argument is the sort order. It has to outrank the hierarchy, since Low is created
    // after High and would otherwise be the later one.
    ui::canvas(over, {1080, 1920}, 5);
    Button& high = ui::button(over, "High", ui::Place::fill(), "H");
    Button& low = ui::button(*root, "Low", ui::Place::fill(), "L");  // later in the hierarchy, lower order
    int h = 0, l = 0;
    high.add_listener([&] { ++h; });
    low.add_listener([&] { ++l; });
    built();
    d.tap({10, 10});
    EXPECT_EQ(h, 1);
    EXPECT_EQ(l, 0);
}

TEST_F(UiFixture, ScrollViewGrowsWithRowsAndADragScrollsInsteadOfClicking) {
    // add_row() finds this by name and runs it on each new row. A row is 100 units high, 50 pixels
    // on screen. An unknown name gives nullptr, as checked after the loop.
    d.engine().register_template("Row", [](GameObject& row) {
        rect_of(row).set_size_delta({100, 100});
        row.add<UiImage>();
        row.add<Button>();
    });
    // 800 x 400 units around the centre are pixels x 70..470 and y 380..580, room for four rows.
    ScrollView& sv = ui::scroll_view(*root, "List", ui::Place::at({0.5f, 0.5f}, {0, 0}, {800, 400}), 0);
    built();
    std::vector<int> clicked;
    for (int i = 0; i < 10; ++i) {
        GameObject* row = sv.add_row("Row");
        ASSERT_NE(row, nullptr);
        // The index is captured by value, so each listener keeps its own row number after the loop
        // has moved on.
        row->get<Button>()->add_listener([&clicked, i] { clicked.push_back(i); });
    }
    EXPECT_EQ(sv.add_row("No such template"), nullptr);
    d.frames(1);
    EXPECT_FLOAT_EQ(sv.content.get()->size().y, 1000);  // ten rows of 100
    EXPECT_EQ(sv.row_count(), 10);
    // The list shows rows 0..3 (pixels 380..580); a tap on the first row clicks it.
    d.tap({270, 400});
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    // Drag up by 100 pixels (200 units): the content scrolls, nothing is clicked.
    d.pointer_down({270, 560});
    d.frames(1);
    // The pointer moves in steps of 20 pixels with a frame after each, as a finger would, so the
    // list sees a gradual drag and not one jump.
    for (int y = 540; y >= 460; y -= 20) {
        d.pointer_move({270, float(y)});
        d.frames(1);
    }
    d.pointer_up({270, 460});
    d.frames(1);
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_FLOAT_EQ(sv.content.get()->anchored_position().y, 200);
    // 20 pixels below the viewport's top are 40 units; with the 200 scrolled, that is 240 units
    // into the content, inside row 2 (200..300).
    d.tap({270, 400});  // now row 2 is at the top
    EXPECT_EQ(clicked.back(), 2);
    // Scrolling stops at the end, and rows outside the viewport are clipped from hits.
    sv.set_vertical_position(0);
    sv.clamp_content();
    // Position 0 is the bottom end: 1000 units of content less the 400 of the viewport leave 600
    // to scroll.
    EXPECT_FLOAT_EQ(sv.content.get()->anchored_position().y, 600);
    d.frames(1);
    // The content's top now lies at pixel 380 - 300 = 80, so row 4 would be at y 300 if the
    // viewport did not cut it off.
    EXPECT_EQ(d.engine().system<UiSystem>()->press_receiver({270, 300}), nullptr);
    sv.clear_rows();
    d.frames(2);
    EXPECT_EQ(sv.row_count(), 0);
}

// The mouse wheel over a list, or over a row's button in it, scrolls the list by a step
// per notch and stops at its ends; away from the list it does nothing.
TEST_F(UiFixture, TheMouseWheelScrollsTheListUnderThePointer) {
    d.engine().register_template("Row", [](GameObject& row) {
        rect_of(row).set_size_delta({100, 100});
        row.add<UiImage>();
        row.add<Button>();
    });
    ScrollView& sv = ui::scroll_view(*root, "List", ui::Place::at({0.5f, 0.5f}, {0, 0}, {800, 400}), 0);
    // Its centre is a tenth of the way up, 192 units or 96 pixels from the bottom, so pixel y 864.
    // That is where the last wheel turn of this test points.
    ScrollView& side = ui::scroll_view(*root, "Side", ui::Place::at({0.5f, 0.1f}, {0, 0}, {400, 100}), 0);
    side.horizontal = true;
    side.vertical = false;
    built();
    for (int i = 0; i < 10; ++i) sv.add_row("Row");
    // This list gets no rows, so its content is widened by hand. 1000 units in a viewport of 400
    // leave 600 to scroll sideways.
    side.content.get()->set_size_delta({1000, 100});
    d.frames(1);
    auto y = [&] { return sv.content.get()->anchored_position().y; };
    // The cases build on each other. A notch is worth 120 units: 0, 120, 360, 240, then 240 + 1200
    // is cut to 600 and 600 - 2400 to 0. The last one would give 360 if the list took the wheel
    // there.
    const struct {
        Vec2 at, notches;
        float expected;  // the list's content position after the wheel
    } cases[] = {
        {{270, 480}, {0, -1}, 120},   // down one notch over the list's background or a row
        {{270, 400}, {0, -2}, 360},   // over the first row's button
        {{270, 480}, {0, 1}, 240},    // up
        {{270, 480}, {0, -10}, 600},  // past the end: stops at the last row
        {{270, 480}, {0, 20}, 0},     // past the top
        {{270, 100}, {0, -3}, 0},     // away from the list
    };
    for (const auto& c : cases) {
        d.wheel(c.at, c.notches);
        EXPECT_FLOAT_EQ(y(), c.expected) << c.at.x << "," << c.at.y << " " << c.notches.y;
    }
    // A sideways list takes the up-and-down wheel sideways.
    d.wheel({270, 864}, {0, -1});
    EXPECT_FLOAT_EQ(side.content.get()->anchored_position().x, -120);
    EXPECT_FLOAT_EQ(y(), 0);
}

namespace {
// Lets the base class build the blocker and only recolours it, so it depends on that object
// carrying a UiImage. The test below compares the colour to show that the override was called.
struct TintedDropdown : Dropdown {
    GameObject* create_blocker(GameObject& root_canvas) override {
        GameObject* b = Dropdown::create_blocker(root_canvas);
        b->get<UiImage>()->color = {0.8f, 0.8f, 0.8f, 0.5f};
        return b;
    }
};
}  // namespace

TEST_F(UiFixture, DropdownValueIsClampedAndChangesFireOnlyOnAChange) {
    Dropdown& dd = ui::dropdown(*root, "Drop", ui::Place::at({0.5f, 0.5f}, {0, 0}, {400, 80}), {"a", "b", "c"});
    built();
    std::vector<int> events;
    dd.on_value_changed.add([&](int v) { events.push_back(v); });
    // Values are clamped to 0..2 first and compared with the current one afterwards: 7 becomes 2,
    // which is already selected, so it fires nothing, while -1 becomes 0 and does fire.
    struct Step {
        int set;
        int value;
    } steps[] = {{0, 0}, {2, 2}, {2, 2}, {7, 2}, {-1, 0}, {1, 1}};
    for (auto& s : steps) {
        dd.set_value(s.set);
        EXPECT_EQ(dd.value(), s.value) << "after set_value(" << s.set << ")";
    }
    EXPECT_EQ(events, (std::vector<int>{2, 0, 1}));
    dd.set_options(std::vector<std::string>{"x", "y"});
    EXPECT_EQ(dd.value(), 0);
    EXPECT_EQ(events.size(), 3u);  // replacing the options selects the first without an event
    EXPECT_EQ(dd.shown_text(), "x");
    dd.set_value(1);  // a remembered position put back fires once
    EXPECT_EQ(events.back(), 1);
    // With no options left any value ends as 0. The selection drops from 1 to 0 here, and still
    // the count of events stays at four.
    dd.clear_options();
    dd.set_value(3);
    EXPECT_EQ(dd.value(), 0);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(UiFixture, DropdownListOpensOverABlockerThatASubclassBuilds) {
    auto& dd = ui::dropdown<TintedDropdown>(*root, "Drop", ui::Place::at({0.5f, 0.5f}, {0, 0}, {400, 80}),
                                            {"4-4-2", "4-3-3", "3-5-2"});
    built();
    int changes = 0;
    dd.on_value_changed.add([&](int) { ++changes; });
    d.tap(centre(dd.object()));
    ASSERT_TRUE(dd.is_shown());
    EXPECT_EQ(dd.blocker_object()->get<UiImage>()->color, (Color{0.8f, 0.8f, 0.8f, 0.5f}));
    // Items are numbered from 0, so "Item 2" is the third option, "3-5-2".
    GameObject* item = dd.list_object()->find("Content/Item 2");
    ASSERT_NE(item, nullptr);
    d.tap(centre(*item));
    EXPECT_FALSE(dd.is_shown());
    EXPECT_EQ(dd.value(), 2);
    EXPECT_EQ(d.text("Canvas/Drop"), "3-5-2");
    // Reopened and closed by a touch elsewhere: nothing changes.
    d.tap(centre(dd.object()));
    ASSERT_TRUE(dd.is_shown());
    // The dropdown is only 200 x 40 pixels in the middle of the screen, so this corner touch falls
    // on the blocker. The change count stays at the one made by the first choice.
    d.tap({5, 5});
    EXPECT_FALSE(dd.is_shown());
    EXPECT_EQ(changes, 1);
    d.frames(1);
    EXPECT_EQ(d.find("Canvas/Blocker"), nullptr);
}

TEST_F(UiFixture, InputFieldTakesTypedTextWithinItsLimit) {
    InputField& f = ui::input_field(*root, "Nome", ui::Place::at({0.5f, 0.5f}, {0, 0}, {600, 100}), "Nome", 5);
    Button& elsewhere = ui::button(*root, "Other", ui::Place::at({0.5f, 0}, {0, 100}, {200, 100}), "x");
    built();
    std::vector<std::string> changes, ends;
    f.on_value_changed.add([&](const std::string& t) {
        changes.push_back(t);
        // A listener that filters digits out, as the editor's inputs do.
        std::string kept;
        // This goes byte by byte through UTF-8 text. The bytes of a letter such as ã are all above
        // the ASCII digits, so they are kept together and only real digits drop out.
        for (char c : t)
            if (!(c >= '0' && c <= '9')) kept += c;
        // Sets the field's text from inside its own listener. The text has no digits left by then,
        // so filtering it a second time would change nothing.
        f.set_text(kept);
    });
    f.on_end_edit.add([&](const std::string& t) { ends.push_back(t); });
    d.type_text("ignored");  // not focused yet
    d.frames(1);
    EXPECT_EQ(f.text(), "");
    d.tap(centre(f.object()));
    EXPECT_TRUE(f.is_focused());
    // Exactly five characters, so the limit lets all of them in. The listener sees "Jo7ão" whole
    // and then takes out the 7, which frees one place.
    d.type_text("Jo7ão");
    d.frames(1);
    EXPECT_EQ(f.text(), "João");
    // "João" is four characters but five bytes. One place is left: Z fits and é is dropped.
    d.type_text("Zé");  // the limit counts characters, not bytes
    d.frames(1);
    EXPECT_EQ(f.text(), "JoãoZ");
    d.key(Key::Backspace);
    d.frames(1);
    EXPECT_EQ(f.text(), "João");
    d.key(Key::Enter);
    d.frames(1);
    EXPECT_FALSE(f.is_focused());
    EXPECT_EQ(ends, (std::vector<std::string>{"João"}));
    // A press elsewhere also ends an edit.
    d.tap(centre(f.object()));
    d.tap(centre(elsewhere.object()));
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(changes.front(), "Jo7ão");
    EXPECT_EQ(d.text("Canvas/Nome"), "João");
}

TEST_F(UiFixture, SliderFollowsThePointerAndReportsChanges) {
    Slider& s = ui::slider(*root, "Sld", ui::Place::fill(), 0, 40, 20);
    built();
    std::vector<float> seen;
    s.on_value_changed.add([&](float v) { seen.push_back(v); });
    s.whole_numbers = true;
    // The slider fills the 540 pixel width with a range of 0 to 40, so x 405 is three quarters of
    // the way: 30.
    d.pointer_down({405, 480});
    d.frames(1);
    EXPECT_FLOAT_EQ(s.value(), 30);
    d.pointer_move({540, 480});
    d.frames(1);
    d.pointer_move({600, 480});  // beyond the end: clamped, no second event
    d.frames(1);
    d.pointer_up({600, 480});
    d.frames(1);
    EXPECT_EQ(seen, (std::vector<float>{30, 40}));
    // Already the current value, so no event follows. The fill then reaches anchor 1, which is 40
    // / 40 of the width.
    s.set_value(40);
    EXPECT_EQ(seen.size(), 2u);
    d.frames(1);
    EXPECT_FLOAT_EQ(s.fill_rect.get()->anchor_max.x, 1);
}

TEST_F(UiFixture, TogglesOfAGroupAreExclusive) {
    GameObject& g = ui::node(*root, "Group", ui::Place::fill());
    auto& group = g.add<ToggleGroup>();
    Toggle& a = ui::toggle(g, "A", ui::Place::fractions(0, 0, 1, 0.5f), "A", true);
    Toggle& b = ui::toggle(g, "B", ui::Place::fractions(0, 0.5f, 1, 1), "B");
    a.group.reset(&group);
    b.group.reset(&group);
    built();
    std::vector<std::string> log;
    // The listeners are added after the build, so A being on from the start is not in the log.
    // Pressing B then turns A off before B reports itself on.
    a.on_value_changed.add([&](bool on) { log.push_back(std::string("a") + (on ? "1" : "0")); });
    b.on_value_changed.add([&](bool on) { log.push_back(std::string("b") + (on ? "1" : "0")); });
    EXPECT_TRUE(d.press("Canvas/Group/B"));
    EXPECT_TRUE(b.is_on());
    EXPECT_FALSE(a.is_on());
    d.press("Canvas/Group/B");  // the last one on stays on
    EXPECT_TRUE(b.is_on());
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b1"}));
    d.frames(1);
    EXPECT_FALSE(a.checkmark.get()->enabled());
}

TEST_F(UiFixture, AButtonPlaysItsOwnSoundAtEachClick) {
    Button& b = ui::button(*root, "Btn", ui::Place::fill(), "OK");
    auto clip = std::make_shared<AudioClip>();
    // Long enough for the clip to be still playing when it is checked after the tap.
    clip->samples.assign(4410, 0);  // 0.1 s
    AudioSource& s = ui::button_sound(b, clip);
    built();
    EXPECT_FALSE(s.is_playing());
    d.tap({270, 480});
    EXPECT_TRUE(s.is_playing());
    b.set_interactable(false);
    // The first click's sound is cut off here, so a playing source after the next tap could only
    // mean that the disabled button had clicked.
    s.stop();
    d.tap({270, 480});
    EXPECT_FALSE(s.is_playing());
}
