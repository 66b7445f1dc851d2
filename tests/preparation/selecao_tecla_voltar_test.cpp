// The back key on the friendly set-up: it closes an open club picker back to the
// home-or-away choice, and from the choice leaves for the main menu.
#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "preparation/cenas/gm_selecao_amistoso.hpp"
#include "support/driver.hpp"

namespace penalti::testing {
namespace {

TEST(SelecaoTeclaVoltar, ClosesThePickerThenLeavesTheSetUp) {
    DriverOptions o;
    o.scene = "Amistoso_Selecao";
    Driver d(o);
    d.engine().settings().set_int("TutorialCheck", 1);
    d.seconds(2);
    ASSERT_TRUE(d.run_until([&] { return d.press("Canvas_P/panel_configs/BtnCasa"); }, 5));
    auto* gm = d.engine().find_object_of_type<preparation::GM_Selecao_Amistoso>();
    ASSERT_TRUE(gm && gm->modelo);
    d.seconds(1);
    ASSERT_EQ(gm->modelo->etapa, preparation::Etapa_Amistoso::Mandante);
    d.back_key();
    d.seconds(1.5);
    EXPECT_EQ(d.scene(), "Amistoso_Selecao");
    EXPECT_EQ(gm->modelo->etapa, preparation::Etapa_Amistoso::Escolha);
    d.back_key();
    EXPECT_TRUE(d.run_until_scene("Main_Menu", 5));
}

}  // namespace
}  // namespace penalti::testing
