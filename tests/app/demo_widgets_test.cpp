// The widget demo played as a user would, in the game's own set-up.
#include <gtest/gtest.h>

#include "engine/ui/build.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {
// Runs a layout first, so the rect is up to date even for a widget that has just appeared. The
// path must exist, since the result of the search is dereferenced at once.
Vec2 centre_of(Driver& d, std::string_view path) {
    d.engine().system<UiSystem>()->layout(d.engine());
    const Rect& r = rect_of(*d.find(path)).rect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}
}  // namespace

TEST(DemoWidgets, EveryWidgetAnswersThePointer) {
    DriverOptions o;
    o.scene = "Demo_Widgets";
    Driver d(o);
    d.frames(2);
    ASSERT_EQ(d.scene(), "Demo_Widgets");
    EXPECT_EQ(d.text("Canvas/Cliques"), "Cliques: 0");
    d.tap(centre_of(d, "Canvas/Btn_Chutar"));
    d.tap(centre_of(d, "Canvas/Btn_Chutar"));
    EXPECT_EQ(d.text("Canvas/Cliques"), "Cliques: 2");
    auto* drop = d.find("Canvas/Drop_Formacao")->get<Dropdown>();
    d.tap(centre_of(d, "Canvas/Drop_Formacao"));
    ASSERT_TRUE(drop->is_shown());
    d.tap(centre_of(d, "Canvas/Dropdown List/Content/Item 1"));
    EXPECT_EQ(d.text("Canvas/Drop_Formacao"), "4-3-3");
    auto* toggle = d.find("Canvas/Tgl_Som")->get<Toggle>();
    d.tap(centre_of(d, "Canvas/Tgl_Som"));
    EXPECT_FALSE(toggle->is_on());
    d.tap(centre_of(d, "Canvas/Ipt_Nome"));
    // These accented letters take more than one byte each in UTF-8, so the check below also covers
    // text that is not plain ASCII.
    d.type_text("Ñandú");
    d.frames(1);
    d.key(Key::Enter);
    d.frames(1);
    EXPECT_EQ(d.text("Canvas/Ipt_Nome"), "Ñandú");
    EXPECT_EQ(d.find("Canvas/Lista")->get<ScrollView>()->row_count(), 12);
    // The ball's frames turn.
    auto* ball = d.find("Canvas/Bola")->get<UiImage>();
    // Kept as a copy of the name, so it still holds the first frame after the image changes its
    // sprite.
    std::string first = ball->sprite->name;
    d.seconds(0.2);
    EXPECT_NE(ball->sprite->name, first);
    // The joystick reports a drag.
    Vec2 j = centre_of(d, "Canvas/Joystick");
    // The press gets a frame of its own before the move, so the joystick sees a drag that starts
    // at its centre. The text is matched by its beginning, so x 0.80 and x 0.89 both pass.
    d.pointer_down(j);
    d.frames(1);
    d.pointer_move(j + Vec2{40, 0});
    d.frames(2);
    EXPECT_GT(d.find("Canvas/Joystick")->get<Joystick>()->direction().x, 0.5f);
    EXPECT_NE(d.text("Canvas/Direcao").find("x 0.8"), std::string::npos);
}
