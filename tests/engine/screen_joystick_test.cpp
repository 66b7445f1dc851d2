// Screen orientation, rotation requests and safe area; the joystick dragged in each mode.
#include <gtest/gtest.h>

#include "engine/screen.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {
// Checks the screen's orientation rules and the on-screen joystick in an engine with only the UI
// system added. The screen test asks for orientations or simulates turning the device, then reads
// the size, the window request and the safe area. The joystick tests build a canvas, send pointer
// events through the Driver and step frames between them, because input and layout are taken up as
// frames run.
DriverOptions ui_only() {
    return penalti::testing::engine_only([](Engine& e) { e.add_system<UiSystem>(); });
}

struct ShapeWatcher : Component {
    int changes = 0;
    void on_screen_changed() override { ++changes; }
};
}  // namespace

TEST(Screen, OrientationNumberingAndSettingsConvert) {
    struct Case {
        Orientation o;
        int setting;
        bool portrait;
    } cases[] = {{Orientation::Portrait, 0, true},
                 {Orientation::PortraitUpsideDown, 1, true},
                 {Orientation::LandscapeLeft, 2, false},
                 {Orientation::LandscapeRight, 3, false}};
    for (auto& c : cases) {
        EXPECT_EQ(orientation_to_setting(c.o), c.setting);
        // The stored setting is not the enum's number: LandscapeRight is 3 as a setting and 4 as
        // an enum value, so a cast cannot replace these two functions.
        EXPECT_EQ(orientation_from_setting(c.setting), c.o);
        EXPECT_EQ(is_portrait(c.o), c.portrait);
    }
    EXPECT_EQ(int(Orientation::LandscapeRight), 4);
    // Automatic rotation has no setting of its own and gives -1; a setting outside 0 to 3 comes
    // back as Unknown.
    EXPECT_EQ(orientation_to_setting(Orientation::AutoRotation), -1);
    EXPECT_EQ(orientation_from_setting(7), Orientation::Unknown);
    EXPECT_FALSE(is_portrait(Orientation::AutoRotation));
}

TEST(Screen, RequestsTurnTheScreenAndTheFlagsGovernAutomaticRotation) {
    Driver d(ui_only());
    Engine& e = d.engine();
    auto& watcher = e.create("W").add<ShapeWatcher>();
    Screen& s = Screen::of(e);
    EXPECT_EQ(s.orientation(), Orientation::Portrait);
    s.request_orientation(Orientation::LandscapeRight);
    EXPECT_EQ(s.orientation(), Orientation::LandscapeRight);
    EXPECT_EQ(e.screen_width(), 960);
    // One request brings one notification, although width and height both change.
    EXPECT_EQ(watcher.changes, 1);
    int w = 0, h = 0;
    // Taking the request also clears it, so the second call returns false until the screen asks
    // for a new size.
    EXPECT_TRUE(s.take_window_request(w, h));
    EXPECT_EQ(w, 960);
    EXPECT_FALSE(s.take_window_request(w, h));
    s.request_orientation(Orientation::PortraitUpsideDown);
    EXPECT_EQ(s.orientation(), Orientation::PortraitUpsideDown);
    // Locked: turning the device changes nothing.
    s.rotate_device();
    EXPECT_EQ(s.orientation(), Orientation::PortraitUpsideDown);
    // Free, but landscape left not allowed: still nothing; allowed: it turns.
    s.request_orientation(Orientation::AutoRotation);
    s.autorotate_landscape_left = false;
    s.rotate_device();
    EXPECT_TRUE(is_portrait(s.orientation()));
    s.autorotate_landscape_left = true;
    s.rotate_device();
    EXPECT_EQ(s.orientation(), Orientation::LandscapeLeft);
    // Safe area: the whole screen unless a test sets one.
    EXPECT_EQ(s.safe_area(), (Rect{0, 0, 960, 540}));
    s.set_safe_area({0, 0, 900, 540});
    EXPECT_EQ(s.safe_area().w, 900);
    s.clear_safe_area();
    EXPECT_EQ(s.safe_area().w, 960);
}

TEST(Joystick, DirectionFollowsADragInEachMode) {
    // Worked from the 50-pixel radius: a 25-pixel drag gives 0.5, and anything beyond 50 is held
    // at length 1. In the Dynamic row the finger travels 200 pixels, so the ring is pulled 150
    // along, from x 150 to 300, which is 30 right of its home at 270.
    struct Case {
        JoystickMode mode;
        Vec2 press;       // where the finger lands
        Vec2 to;          // where it is dragged
        Vec2 direction;   // expected, y up
        Vec2 ring_moved;  // expected ring centre offset in pixels after the drag
    } cases[] = {
        // Ring of 200 units = 100 pixels across (radius 50 px), centred at (270, 720).
        {JoystickMode::Fixed, {270, 720}, {295, 720}, {0.5f, 0}, {0, 0}},
        {JoystickMode::Fixed, {270, 720}, {270, 620}, {0, 1}, {0, 0}},  // beyond the ring: length 1
        {JoystickMode::Floating, {150, 850}, {150, 825}, {0, 0.5f}, {-120, 130}},
        {JoystickMode::Floating, {150, 850}, {350, 850}, {1, 0}, {-120, 130}},  // the ring stays where it landed
        {JoystickMode::Dynamic, {150, 850}, {350, 850}, {1, 0}, {30, 130}},     // the ring follows: 200 - 50 px
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        Driver d(ui_only());
        Engine& e = d.engine();
        e.begin_build();
        GameObject& root = e.create("Canvas");
        ui::canvas(root);
        // The touch area is the lower half of the 540 x 960 screen, so its centre in pixels from
        // the top is (270, 720), the ring's home.
        Joystick& j = ui::joystick(root, "Joy", ui::Place::fractions(0, 0, 1, 0.5f), 200, c.mode);
        e.end_build();
        d.frames(1);
        d.pointer_down(c.press);
        d.frames(1);
        EXPECT_TRUE(j.is_dragging());
        for (int i = 1; i <= 4; ++i) {
            // The drag is spread over four frames, so the joystick sees a moving finger and not
            // one jump.
            d.pointer_move(c.press + (c.to - c.press) * (i / 4.f));
            d.frames(1);
        }
        EXPECT_NEAR(j.direction().x, c.direction.x, 1e-3);
        // Pixels grow downwards but the direction grows upwards: moving from y 720 to 620 gives
        // +1.
        EXPECT_NEAR(j.direction().y, c.direction.y, 1e-3);
        const Rect& ring = j.background.get()->rect();
        // Centre of the ring minus its home, which isolates how far the mode has moved it.
        EXPECT_NEAR(ring.x + ring.w / 2 - 270, c.ring_moved.x, 0.5);
        EXPECT_NEAR(ring.y + ring.h / 2 - 720, c.ring_moved.y, 0.5);
        d.pointer_up(c.to);
        d.frames(1);
        EXPECT_FALSE(j.is_dragging());
        EXPECT_EQ(j.direction(), (Vec2{0, 0}));
        // The direction is zero right after the release, while the ring's position is read only
        // after one more frame.
        d.frames(1);
        const Rect& back = j.background.get()->rect();
        EXPECT_NEAR(back.x + back.w / 2, 270, 0.5);  // released: the ring is home again
    }
}

TEST(Joystick, ForcedReleaseAndRecentring) {
    Driver d(ui_only());
    Engine& e = d.engine();
    e.begin_build();
    GameObject& root = e.create("Canvas");
    ui::canvas(root);
    // Here the touch area fills the screen, so the press at (270, 480) lands on the ring's centre.
    Joystick& j = ui::joystick(root, "Joy", ui::Place::fill(), 200, JoystickMode::Fixed);
    e.end_build();
    d.frames(1);
    d.pointer_down({270, 480});
    d.pointer_move({300, 480});
    d.frames(2);
    // Released by code while the pointer is still down; no pointer_up is sent, so the next move
    // comes from the same finger.
    j.release();
    EXPECT_FALSE(j.is_dragging());
    d.pointer_move({320, 480});
    d.frames(1);
    EXPECT_EQ(j.direction(), (Vec2{0, 0}));  // the held finger no longer steers
    j.set_mode(5);                           // unknown modes are ignored
    EXPECT_EQ(j.mode(), JoystickMode::Fixed);
    // Modes are also accepted as numbers, and 2 selects Dynamic. The refused 5 left the earlier
    // mode in place.
    j.set_mode(2);
    EXPECT_EQ(j.mode(), JoystickMode::Dynamic);
    j.center();
    // Zero is the handle's resting position, measured from its anchor.
    EXPECT_EQ(j.handle.get()->anchored_position(), (Vec2{0, 0}));
}
