// F2 (the device turning) as a player meets it: on the main menu the padlock decides
// whether the screen follows; a turn the lock refuses is told on screen and in the log;
// leaving the menu locks the orientation it was left in, and the next screen says so too.
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "engine/localization.hpp"
#include "engine/screen.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "support/driver.hpp"

namespace {

using engine::Orientation;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

bool aviso(Driver& d) {
    auto* a = d.find("Canvas_Aviso/Aviso");
    return a && a->active_in_hierarchy();
}

TEST(RotacaoTravada, ALockedTurnSaysSoAndThePadlockLetsTheScreenTurn) {
    DriverOptions o;
    o.scene = "Main_Menu";
    o.setup = [](engine::Engine& e) {
        e.settings().set_int("TutorialCheck", 1);
        e.settings().set_int("LockOrientation", 1);  // as the boot leaves it
        e.settings().set_int("DefaultOrientation", 0);
    };
    Driver d(o);
    d.seconds(1.5);
    auto& tela = engine::Screen::of(d.engine());
    ASSERT_EQ(tela.orientation(), Orientation::Portrait);
    EXPECT_FALSE(aviso(d));

    // Locked: the screen stays and says why, for a few seconds.
    EXPECT_FALSE(tela.rotate_device());
    d.frames(2);
    EXPECT_EQ(tela.orientation(), Orientation::Portrait);
    ASSERT_TRUE(aviso(d));
    EXPECT_EQ(d.text("Canvas_Aviso/Aviso/Texto"), engine::tr("Tela.RotacaoTravada"));
    EXPECT_TRUE(d.log().contains("orientation is locked"));
    if (const char* dir = std::getenv("PENALTI_SCREENSHOTS"))
        engine::render_screenshot(d.engine(), std::string(dir) + "/menu_rotacao_travada_portrait.png");
    d.seconds(3.5);
    EXPECT_FALSE(aviso(d));

    // The padlock frees it: the next turn follows, with no notice.
    ASSERT_TRUE(d.press("Canvas_P/Topo/Btn_Trava"));
    EXPECT_EQ(d.engine().settings().get_int("LockOrientation"), 0);
    EXPECT_TRUE(tela.rotate_device());
    d.frames(2);
    EXPECT_EQ(tela.orientation(), Orientation::LandscapeLeft);
    EXPECT_FALSE(aviso(d));

    // Leaving the menu locks where it was left; the next screen tells a refused turn too.
    ASSERT_TRUE(d.press("Canvas_L/Menu/Coluna1/Btn_Amistoso"));
    ASSERT_TRUE(d.run_until_scene("Amistoso_Selecao", 5));
    EXPECT_EQ(d.engine().settings().get_int("LockOrientation"), 1);
    EXPECT_EQ(d.engine().settings().get_int("DefaultOrientation"), 2);
    d.seconds(1.5);
    EXPECT_FALSE(tela.rotate_device());
    d.frames(2);
    EXPECT_EQ(tela.orientation(), Orientation::LandscapeLeft);
    EXPECT_TRUE(aviso(d));
}

}  // namespace
