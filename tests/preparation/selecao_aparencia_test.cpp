// The friendly set-up as a user away from home meets it: the home picker opens on an
// opponent, never on the user's own club, and on the match sheet the kit buttons,
// which only the home side may use, look off (their plate and their label dimmed);
// at home they look as usable as the rest.
#include <cstdlib>
#include <gtest/gtest.h>

#include "data/competicao/memorycard_load.hpp"
#include "engine/screen.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "preparation/cenas/gm_selecao_amistoso.hpp"
#include "support/driver.hpp"

namespace penalti::testing {
namespace {

// How a button reads: the alpha its plate and its label are drawn with.
struct Aspecto {
    float placa, rotulo;
};
Aspecto aspecto(engine::Button* b) {
    auto* t = b->object().child("Text") ? b->object().child("Text")->get<engine::Text>() : nullptr;
    auto* g = b->object().get<engine::Graphic>();
    return {g ? g->state_tint.a : 1, t ? t->state_tint.a : 1};
}

class SelecaoAparencia : public ::testing::TestWithParam<bool> {};

TEST_P(SelecaoAparencia, AwayTheOpponentIsOfferedAndTheKitButtonsLookOff) {
    const bool paisagem = GetParam();
    DriverOptions o;
    o.scene = "Cena_Inicial";  // the boot lays down the football database
    if (paisagem) std::swap(o.width, o.height);
    Driver d(o);
    ASSERT_TRUE(d.run_until_scene("ClubePreferido", 20));
    d.seconds(0.6);
    ASSERT_TRUE(d.press("Canvas_P/panelIdioma/Card/Btn_Portugues"));
    d.seconds(1);
    ASSERT_TRUE(d.press("Canvas_P/panelMdt/Btn_Selecionar"));
    ASSERT_TRUE(d.run_until_scene("Main_Menu", 10));
    d.engine().scenes().load_now("Amistoso_Selecao");
    d.frames(3);
    auto gm = [&] { return d.engine().find_object_of_type<preparation::GM_Selecao_Amistoso>(); };
    ASSERT_TRUE(gm() && gm()->modelo);
    // The user's club is the first of the first league: the club an away home picker used to open on.
    auto& ligas = gm()->connection->listas.listLigas;
    ASSERT_FALSE(ligas.empty());
    const int meu = ligas[0]->clubes[0]->clube_ID;
    data::MemoryCard_Load::instance()->memoryCard->clube_id = meu;
    if (paisagem) {
        // The user turns the phone; the set-up takes the orientation when it opens.
        engine::screen().request_orientation(engine::Orientation::LandscapeLeft);
        d.frames(3);
    }
    d.engine().scenes().load_now("Amistoso_Selecao");
    d.frames(3);
    const std::string c = paisagem ? "Canvas_L/" : "Canvas_P/";

    for (bool casa : {false, true}) {
        ASSERT_TRUE(
            d.run_until([&] { return d.press(c + (casa ? "panel_configs/BtnCasa" : "panel_configs/BtnFora")); }, 5));
        d.seconds(1);
        auto* m = &*gm()->modelo;
        if (casa) EXPECT_EQ(m->ClubeEmExibicao()->clube_ID, meu) << "at home the picker opens on the user's club";
        else EXPECT_NE(m->ClubeEmExibicao()->clube_ID, meu) << "away the home picker offers an opponent";
        EXPECT_EQ(d.text(c + "panelMdt/Clube"), m->ClubeEmExibicao()->nome_abrev);
        ASSERT_TRUE(d.run_until([&] { return d.press(c + "panelMdt/Selecionar"); }, 5));
        ASSERT_TRUE(d.run_until([&] { return d.press(c + "panelVis/Selecionar"); }, 5));
        d.seconds(1.5);
        auto& v = gm()->vistas.of(!paisagem);
        for (auto* b : {v.btnKitCasa, v.btnKitFora}) {
            ASSERT_TRUE(b);
            Aspecto a = aspecto(b);
            EXPECT_EQ(b->interactable(), casa);
            if (casa) {
                EXPECT_EQ(a.placa, 1.f);
                EXPECT_EQ(a.rotulo, 1.f);
            } else {
                EXPECT_LT(a.placa, 0.75f) << "an unusable kit button's plate looks off";
                EXPECT_LT(a.rotulo, 0.75f) << "an unusable kit button's label looks off";
            }
        }
        if (const char* dir = std::getenv("PENALTI_SCREENSHOTS"); dir && !casa)
            engine::render_screenshot(
                d.engine(),
                std::string(dir) + "/amistoso_selecao_5_fora_" + (paisagem ? "paisagem" : "retrato") + ".png");
        Aspecto jogar = aspecto(v.btnFichaTecOk);
        EXPECT_EQ(jogar.placa, 1.f);
        EXPECT_EQ(jogar.rotulo, 1.f);
        ASSERT_TRUE(d.run_until([&] { return d.press(c + "panel_fichatec/btnFichaTecReset"); }, 5));
        d.seconds(1.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Orientacoes, SelecaoAparencia, ::testing::Bool(),
                         [](const auto& i) { return i.param ? std::string("Paisagem") : std::string("Retrato"); });

}  // namespace
}  // namespace penalti::testing
