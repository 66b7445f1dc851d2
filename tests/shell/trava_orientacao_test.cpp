// The orientation lock: the four operations against stored settings and the screen.
#include "shell/ui/trava_orientacao.hpp"

#include <gtest/gtest.h>
#include <optional>

#include "support/driver.hpp"

using namespace shell;
using engine::Orientation;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {
// The stored pair of settings. An empty optional means the key is missing, which the cases below
// keep apart from a stored 0.
struct Estado {
    std::optional<int> lock, def;
};
// Everything is deleted first, so a field left empty really is a missing key and not a leftover
// value.
void por(engine::Settings& s, Estado e) {
    s.delete_all();
    if (e.lock) s.set_int("LockOrientation", *e.lock);
    if (e.def) s.set_int("DefaultOrientation", *e.def);
}
// `has_key` is asked before reading, because `get_int` alone could not tell a missing key from a
// stored number.
Estado ler(engine::Settings& s) {
    Estado e;
    if (s.has_key("LockOrientation")) e.lock = s.get_int("LockOrientation");
    if (s.has_key("DefaultOrientation")) e.def = s.get_int("DefaultOrientation");
    return e;
}
// True when all four flags equal `on`. With `false` it therefore means that every direction is
// off, which is stricter than `!todas(t, true)`.
bool todas(engine::Screen& t, bool on) {
    return t.autorotate_portrait == on && t.autorotate_portrait_upside_down == on &&
        t.autorotate_landscape_left == on && t.autorotate_landscape_right == on;
}
}  // namespace

TEST(TravaOrientacao, BootLocksToTheStoredOrientation) {
    // The old lock value does not matter: 0, 1 or missing all end as 1. An orientation outside 0
    // to 3, such as 7 or -1, falls back to portrait and is stored again as 0.
    struct Case {
        Estado antes;
        Orientation tela;
        int def_depois;
    } cases[] = {
        {{}, Orientation::Portrait, 0},
        {{0, 2}, Orientation::LandscapeLeft, 2},
        {{1, 1}, Orientation::PortraitUpsideDown, 1},
        {{0, 3}, Orientation::LandscapeRight, 3},
        {{1, 7}, Orientation::Portrait, 0},
        {{1, -1}, Orientation::Portrait, 0},
    };
    for (auto c : cases) {
        Driver d(penalti::testing::engine_only());
        auto& tela = engine::Screen::of(d.engine());
        por(d.engine().settings(), c.antes);
        Trava_Orientacao{tela, d.engine().settings()}.LockAutoRotate();
        auto e = ler(d.engine().settings());
        EXPECT_EQ(e.lock, 1);
        EXPECT_EQ(e.def, c.def_depois);
        EXPECT_EQ(tela.orientation(), c.tela);
        EXPECT_TRUE(todas(tela, false));
    }
}

TEST(TravaOrientacao, MenuAppliesTheStoredSetting) {
    // Only a lock of exactly 1 locks: 5 leaves the screen free and stays stored as 5, while a
    // missing lock is written as 0. Unlike at boot, a bad orientation is not repaired: 9 gives
    // portrait but remains 9.
    struct Case {
        Estado antes;
        bool locked;
        Orientation pedida;
        Estado depois;
    } cases[] = {
        {{}, false, Orientation::AutoRotation, {0, {}}},    {{0, 2}, false, Orientation::AutoRotation, {0, 2}},
        {{1, 2}, true, Orientation::LandscapeLeft, {1, 2}}, {{1, 0}, true, Orientation::Portrait, {1, 0}},
        {{1, 9}, true, Orientation::Portrait, {1, 9}},      {{5, 2}, false, Orientation::AutoRotation, {5, 2}},
    };
    for (auto c : cases) {
        Driver d(penalti::testing::engine_only());
        auto& tela = engine::Screen::of(d.engine());
        por(d.engine().settings(), c.antes);
        EXPECT_EQ(Trava_Orientacao({tela, d.engine().settings()}).Start_AutoRotate(), c.locked);
        // The request is compared, not the orientation, because `AutoRotation` is something asked
        // for and the screen itself is always in a concrete position.
        EXPECT_EQ(tela.requested(), c.pedida);
        auto e = ler(d.engine().settings());
        EXPECT_EQ(e.lock, c.depois.lock);
        EXPECT_EQ(e.def, c.depois.def);
    }
}

TEST(TravaOrientacao, ToggleLocksWhereTheScreenIsAndFreesAgain) {
    Driver d(penalti::testing::engine_only());
    auto& tela = engine::Screen::of(d.engine());
    auto& s = d.engine().settings();
    por(s, {0, 0});
    Trava_Orientacao t{tela, s};
    // Has to come before the turn: it frees the screen, which then follows the device.
    t.Start_AutoRotate();
    tela.rotate_device();  // free: the screen follows to landscape left
    ASSERT_EQ(tela.orientation(), Orientation::LandscapeLeft);
    // Returns the new state, true for locked. The stored 0 is replaced by 2, the landscape left
    // the screen is in now.
    EXPECT_TRUE(t.Toggle());
    EXPECT_EQ(ler(s).lock, 1);
    EXPECT_EQ(ler(s).def, 2);
    EXPECT_TRUE(todas(tela, false));
    tela.rotate_device();  // locked: stays
    EXPECT_EQ(tela.orientation(), Orientation::LandscapeLeft);
    // Freeing rewrites the lock alone; the 2 stays stored for a later start.
    EXPECT_FALSE(t.Toggle());
    EXPECT_EQ(ler(s).lock, 0);
    EXPECT_EQ(ler(s).def, 2);  // unchanged
    EXPECT_TRUE(todas(tela, true));
    EXPECT_EQ(tela.requested(), Orientation::AutoRotation);
}

TEST(TravaOrientacao, LockCurrentWritesTheOrientationOfThatMoment) {
    Driver d(penalti::testing::engine_only());
    auto& tela = engine::Screen::of(d.engine());
    auto& s = d.engine().settings();
    // The first request turns the screen upside down and the second frees it without moving it.
    // The request and the position now differ, so storing 1 proves that the position is what gets
    // saved.
    tela.request_orientation(Orientation::PortraitUpsideDown);
    tela.request_orientation(Orientation::AutoRotation);
    Trava_Orientacao{tela, s}.LockCurrent();
    EXPECT_EQ(ler(s).lock, 1);
    EXPECT_EQ(ler(s).def, 1);
    EXPECT_TRUE(todas(tela, false));
}
