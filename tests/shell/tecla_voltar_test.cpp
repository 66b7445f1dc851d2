// The back key (Escape, which the window sends together with the phone's Back) on
// every shell screen: it presses the shown back or close button, once per press,
// and does nothing while the screen fades.
#include <functional>
#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "support/driver.hpp"

namespace penalti::testing {
namespace {

// One row of the table: a scene and what to do before and after a single press of the key. antes
// may be left empty, but depois is called without a check, and calling an empty std::function
// throws.
struct Caso {
    const char* nome;
    const char* cena;
    bool fade;                            // the screen fades in
    std::function<void(Driver&)> antes;   // brings the screen to the state the key is pressed in
    std::function<void(Driver&)> depois;  // what the one press did
};

// GoogleTest uses this operator to print the parameter when a case fails; without it the output
// would be the raw bytes of the struct.
std::ostream& operator<<(std::ostream& o, const Caso& c) { return o << c.nome; }

class TeclaVoltar : public ::testing::TestWithParam<Caso> {};

// The shared path is to load the scene, try the key during the fade, bring the screen to its
// state, press once and check. A press that acted twice would show, for example as a menu that
// closes its panel and then quits as well.
TEST_P(TeclaVoltar, PressesTheShownBackButtonOnce) {
    const Caso& c = GetParam();
    DriverOptions o;
    o.scene = c.cena;
    o.setup = [](engine::Engine& e) { e.settings().set_int("TutorialCheck", 1); };
    Driver d(o);
    d.frames(2);
    // Two frames in, the fade is still running. The press must be dropped and not kept for later,
    // so the scene and the quit flag are checked 1.5 s afterwards. Scenes without a fade skip
    // this, since there the key would already act.
    if (c.fade) {
        d.back_key();  // during the fade-in: nothing
        d.seconds(1.5);
        EXPECT_EQ(d.scene(), c.cena);
        EXPECT_FALSE(d.engine().quit_requested());
    }
    d.seconds(1.5);
    // A failed ASSERT inside antes leaves only that lambda. The press and depois still run, so one
    // failure here can bring others after it.
    if (c.antes) c.antes(d);
    d.back_key();
    // Gives the panel time to close or the scene time to change before depois looks.
    d.seconds(1.5);
    c.depois(d);
}

// The cases rely on find giving null for a closed panel, so being found counts as being open.
bool aberto(Driver& d, const char* path) { return d.find(path) != nullptr; }

// The last argument turns nome into the test's name, so each nome must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Telas, TeclaVoltar,
                         ::testing::Values(Caso{"MenuClosesTheOpenPanelOnly", "Main_Menu", true,
                                                [](Driver& d) {
                                                    ASSERT_TRUE(d.press("Canvas_P/Rodape_Botoes/Btn_Opcoes"));
                                                    d.seconds(0.6);
                                                    // Checked before the press; otherwise a panel that
                                                    // never opened would pass the later check that it is
                                                    // closed.
                                                    ASSERT_TRUE(aberto(d, "Canvas_P/pOptions"));
                                                },
                                                [](Driver& d) {
                                                    // The open panel uses up the press: the menu stays
                                                    // and no quit is asked for. The next case has no
                                                    // panel open, and there the same key quits.
                                                    EXPECT_FALSE(aberto(d, "Canvas_P/pOptions"));
                                                    EXPECT_EQ(d.scene(), "Main_Menu");
                                                    EXPECT_FALSE(d.engine().quit_requested());
                                                }},
                                           Caso{"MenuWithNoPanelLeavesTheGame",
                                                "Main_Menu",
                                                true,
                                                {},
                                                [](Driver& d) { EXPECT_TRUE(d.engine().quit_requested()); }},
                                           Caso{"StadiumGalleryCloses", "Main_Menu", true,
                                                [](Driver& d) {
                                                    ASSERT_TRUE(d.press("Canvas_P/Menu/Btn_Estadios"));
                                                    d.seconds(2.5);
                                                    ASSERT_TRUE(aberto(d, "Canvas_P/pStadiums"));
                                                },
                                                [](Driver& d) {
                                                    // The gallery gets 1.5 s more on top of the shared
                                                    // wait, 3 s in all, before it must be gone.
                                                    d.seconds(1.5);
                                                    EXPECT_FALSE(aberto(d, "Canvas_P/pStadiums"));
                                                    EXPECT_FALSE(d.engine().quit_requested());
                                                }},
                                           Caso{"PracticeGoesBackToItsMenu", "Controles", false,
                                                [](Driver& d) {
                                                    ASSERT_TRUE(
                                                        d.press("Canvas_P/panelPause/Card/Conteudo/Btn_TestaAtaque"));
                                                    d.seconds(1.5);
                                                    // The scene starts with its menu panel shown, and
                                                    // choosing an exercise hides it. Making sure of that
                                                    // here means that finding it again in depois is the
                                                    // key's work.
                                                    ASSERT_FALSE(aberto(d, "Canvas_P/panelPause"));
                                                },
                                                [](Driver& d) {
                                                    EXPECT_TRUE(aberto(d, "Canvas_P/panelPause"));
                                                    // With an exercise running, the key returns to the
                                                    // panel and stays in the scene. In the next case the
                                                    // panel is already shown, and the same key leaves
                                                    // for Main_Menu.
                                                    EXPECT_EQ(d.scene(), "Controles");
                                                }},
                                           Caso{"PracticeMenuSavesAndLeaves",
                                                "Controles",
                                                false,
                                                {},
                                                [](Driver& d) { EXPECT_TRUE(d.run_until_scene("Main_Menu", 3)); }},
                                           Caso{"ComingSoonGoesBack",
                                                "Carrega_Copa",
                                                true,
                                                {},
                                                [](Driver& d) { EXPECT_TRUE(d.run_until_scene("Main_Menu", 3)); }}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace penalti::testing
