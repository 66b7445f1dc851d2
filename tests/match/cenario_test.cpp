// How the match world is framed in both orientations: the stadium board covers the
// view behind the goal and its stands rise above the crossbar; the figures stand on
// the grass, and the kicker is on screen from head to boots.
#include <cmath>
#include <gtest/gtest.h>

#include "engine/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "match/constantes_partida.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/sprite_figura.hpp"
#include "match/torcida.hpp"
#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

struct Tela {
    const char* nome;
    int w, h;
};

class Cenario : public ::testing::TestWithParam<Tela> {};

TEST_P(Cenario, StadiumCoversTheViewAndTheFiguresStandInIt) {
    const Tela tela = GetParam();
    amistoso_teste();
    auto o = opcoes_partida(3, tela.w > tela.h);
    o.width = tela.w, o.height = tela.h;
    Driver d(o);
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    ASSERT_TRUE(p.ate_o_jogo());
    ASSERT_TRUE(d.run_until([&] { return p.gm()->autorizado; }, 10));
    const engine::Camera& cam = *p.gm()->cameraGame;
    auto* estadio = d.engine().find_object_of_type<match::Estadio_Gameplay>();
    ASSERT_TRUE(estadio);

    // The board: an odd number of upright copies side by side, their pitch edge on the grass.
    const int n = estadio->copias_em_uso();
    ASSERT_GE(n, 1);
    EXPECT_EQ(n % 2, 1);
    float z_lo = 1e9f, z_hi = -1e9f, topo = 0;
    for (int k = 0; k < n; ++k) {
        const engine::WorldSprite& c = *estadio->copias()[size_t(k)];
        ASSERT_TRUE(c.sprite && c.active_and_enabled());
        EXPECT_FALSE(c.billboard);
        engine::Vec2 tam = c.world_size();
        EXPECT_NEAR(tam.x / tam.y, c.sprite->width() / c.sprite->height(), 1e-3f);  // not stretched
        engine::Vec3 pe = c.transform().position();
        EXPECT_NEAR(pe.x, estadio->fundo_x, 1e-3f);
        EXPECT_NEAR(pe.y + estadio->linha_campo * tam.y, 0, 1e-3f);
        z_lo = std::min(z_lo, pe.z - tam.x / 2), z_hi = std::max(z_hi, pe.z + tam.x / 2);
        topo = (estadio->topo_arquibancada - estadio->linha_campo) * tam.y;
    }
    // Across the whole screen, the far end of the pitch meets the board, not the sky.
    for (float sx : {0.f, float(tela.w) * 0.5f, float(tela.w)}) {
        engine::Vec3 fim = cam.world_to_screen_point({estadio->fundo_x, 0.5f, 0}, tela.w, tela.h);
        engine::Ray r = cam.screen_point_to_ray({sx, fim.y}, tela.w, tela.h);
        ASSERT_GT(r.direction.x, 0);
        engine::Vec3 q = r.origin + r.direction * ((estadio->fundo_x - r.origin.x) / r.direction.x);
        EXPECT_GT(q.z, z_lo) << sx;
        EXPECT_LT(q.z, z_hi) << sx;
    }
    // The stands rise above the crossbar, still below the top of the screen.
    float y_arquibancada = cam.world_to_screen_point({estadio->fundo_x, topo, 0}, tela.w, tela.h).y;
    float y_travessao = cam.world_to_screen_point({50, match::fisica::travessao_y, 0}, tela.w, tela.h).y;
    EXPECT_LT(y_arquibancada, y_travessao - 0.05f * float(tela.h));
    EXPECT_GT(y_arquibancada, 0);

    // The figures: each part's picture has its pivot under the boots and stands on the grass.
    auto* batedor = d.engine().find_object_of_type<match::Player_Amistoso>();
    auto* goleiro = d.engine().find_object_of_type<match::GK_Amistoso>();
    ASSERT_TRUE(batedor && goleiro && batedor->body && goleiro->body);
    for (engine::GameObject* parte : {batedor->body, goleiro->body}) {
        auto* f = parte->get<match::SpriteFigura>();
        ASSERT_TRUE(f && f->sprite);
        EXPECT_LT(f->sprite->pivot.y, 0.2f);
        EXPECT_NEAR(parte->transform().position().y, 0, 0.02f) << parte->name();
    }
    // The kicker waiting at the start of his run-up, head to boots on screen.
    engine::Vec3 pes = batedor->transform().position();
    float alto = goleiro->body->get<match::SpriteFigura>()->world_size().y * 0.8f;
    engine::Vec3 pe_tela = cam.world_to_screen_point(pes, tela.w, tela.h);
    engine::Vec3 cabeca_tela = cam.world_to_screen_point(pes + engine::Vec3{0, alto, 0}, tela.w, tela.h);
    EXPECT_LT(pe_tela.y, float(tela.h));
    EXPECT_GT(cabeca_tela.y, 0);
    EXPECT_GT(pe_tela.x, 0);
    EXPECT_LT(pe_tela.x, float(tela.w));
}

INSTANTIATE_TEST_SUITE_P(Orientacoes, Cenario,
                         ::testing::Values(Tela{"Retrato", 720, 1280}, Tela{"Paisagem", 1280, 720},
                                           Tela{"RetratoPequeno", 540, 960}, Tela{"PaisagemLarga", 1600, 720}),
                         [](const auto& i) { return std::string(i.param.nome); });

int lugar_entre_irmaos(engine::GameObject* o) {
    auto* pai = o ? o->parent() : nullptr;
    if (!pai) return -1;
    for (int i = 0; i < pai->child_count(); ++i)
        if (pai->child(i) == o) return i;
    return -1;
}

// A rainy night: the rain falls over the pitch and the controls but under every panel
// and card of both orientations, and the intro opens under the night sky.
TEST(Cenario, RainFallsUnderEveryPanelAndANightIntroHasTheNightSky) {
    amistoso_teste();
    data::Dados_Jogo::horario = 1;
    data::Dados_Jogo::clima = 1;
    Driver d(opcoes_partida(3));
    d.engine().scenes().load_now("Amistoso_Gameplay");
    d.frames(3);
    auto* ui = match::gerente_partida()->uiManager;
    for (bool retrato : {true, false}) {
        const match::Tela& t = ui->tela.of(retrato);
        int chuva = lugar_entre_irmaos(t.clima);
        ASSERT_GE(chuva, 0);
        for (auto* painel : {t.panelIntro, t.pMenu, t.pPause, t.pCtrl, t.pCtrlAjuda, t.pCtrlAjudaImg, t.pCtrlAjusta,
                             t.pAudio, t.pSair, t.panelTitulo, t.pFim}) {
            ASSERT_TRUE(painel);
            EXPECT_GT(lugar_entre_irmaos(painel), chuva) << painel->name() << " lies under the rain";
        }
        ASSERT_TRUE(t.img_ceuBack);
        EXPECT_EQ(t.img_ceuBack->sprite, ui->sNoite_chuva);
    }
    data::Dados_Jogo::horario = 0;
    data::Dados_Jogo::clima = 0;
}

}  // namespace
}  // namespace penalti::testing

namespace penalti::testing {
namespace {

// A phone with a notch: the match's view and its controls move into the part of the
// screen it leaves free, in either orientation, and back when the notch goes.
TEST(Cenario, TheViewKeepsInsideTheSafeArea) {
    for (bool paisagem : {false, true}) {
        SCOPED_TRACE(paisagem ? "landscape" : "portrait");
        amistoso_teste();
        Driver d(opcoes_partida(2, paisagem));
        d.engine().scenes().load_now("Amistoso_Gameplay");
        d.frames(2);
        auto* cam = match::gerente_partida()->camera.of(!paisagem);
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->viewport, (engine::Rect{0, 0, 1, 1}));
        auto& tela = engine::Screen::of(d.engine());
        const float W = float(tela.width()), H = float(tela.height());
        // 80 pixels of notch at the top (the platform counts y from the bottom) and 40 on the left.
        // The opening card, laid out over the whole canvas, moves into the free part.
        auto* intro = d.find(std::string(paisagem ? "Canvas_L" : "Canvas_P") + "/Intro");
        ASSERT_NE(intro, nullptr);
        const engine::Rect antes = engine::rect_of(*intro).rect();
        EXPECT_EQ(antes, (engine::Rect{0, 0, W, H}));
        tela.set_safe_area({40, 0, W - 40, H - 80});
        d.frames(2);
        const engine::Rect b = engine::rect_of(*intro).rect();
        EXPECT_NEAR(b.x, 40, 0.5f);
        EXPECT_NEAR(b.y, 80, 0.5f);
        EXPECT_NEAR(b.w, W - 40, 0.5f);
        EXPECT_NEAR(b.h, H - 80, 0.5f);
        EXPECT_NEAR(cam->viewport.x, 40 / W, 1e-5f);
        EXPECT_NEAR(cam->viewport.y, 80 / H, 1e-5f);
        EXPECT_NEAR(cam->viewport.w, (W - 40) / W, 1e-5f);
        EXPECT_NEAR(cam->viewport.h, (H - 80) / H, 1e-5f);
        tela.clear_safe_area();
        d.frames(2);
        EXPECT_EQ(cam->viewport, (engine::Rect{0, 0, 1, 1}));
        EXPECT_EQ(engine::rect_of(*intro).rect(), antes);
    }
}

}  // namespace
}  // namespace penalti::testing
