// The computer's kick as a keeper by hand watches it, in both orientations: the kicker
// is on screen from the whistle to the strike, and a burst shows at the ball in the very
// frame the foot meets it (or the next; never before), gone again within half a second.
#include <gtest/gtest.h>

#include "engine/view3d/camera.hpp"
#include "match/bola_amistoso.hpp"
#include "match/constantes_partida.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/sprite_figura.hpp"
#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

class MomentoChute : public ::testing::TestWithParam<bool> {};

TEST_P(MomentoChute, TheKickerStaysInViewAndTheStrikeFlashesAtTheBall) {
    const bool paisagem = GetParam();
    amistoso_teste();
    auto o = opcoes_partida(8, paisagem);
    Driver d(o);
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    Jogador_Roteiro r;
    ASSERT_TRUE(p.ate_o_jogo());
    // On to the first turn in which the computer kicks.
    ASSERT_TRUE(p.ate_defesa_do_usuario(r));
    ASSERT_FALSE(p.gm()->statusBatendo);

    auto* gm = p.gm();
    const engine::Camera& cam = *gm->cameraGame;
    auto na_tela = [&](engine::Vec3 w) {
        engine::Vec3 s = cam.world_to_screen_point(w);
        return s.x >= 0 && s.x <= float(o.width) && s.y >= 0 && s.y <= float(o.height);
    };
    auto burst = [&] {
        auto* im = gm->impacto.get();
        return im && im->active_in_hierarchy() && im->child("Imagem")->active_in_hierarchy();
    };
    bool chutou = false;
    double ate_sumir = -1;
    for (int f = 0; f < 50 * 12 && ate_sumir < 0; ++f) {
        d.frames(1);
        auto* b = gm->Bola();
        auto* k = gm->Batedor();
        ASSERT_TRUE(b && k);
        if (!chutou) {
            // The kicker, boots and head, on screen while he waits and runs up.
            engine::Vec3 pes = k->transform().position();
            float alto = k->body->get<match::SpriteFigura>()->world_size().y * 0.85f;
            EXPECT_TRUE(na_tela(pes) && na_tela(pes + engine::Vec3{0, alto, 0}))
                << "the kicker is out of view at frame " << f;
            if (b->chutou) {
                chutou = true;
                if (!burst()) d.frames(1);  // the burst's animator may run just before the kicker's
                EXPECT_TRUE(burst()) << "no burst at the strike";
                engine::Vec3 onde = cam.world_to_screen_point(gm->impacto->transform().position());
                engine::Vec3 bola = cam.world_to_screen_point(match::fisica::marca_penalti);
                EXPECT_LT((engine::Vec2{onde.x, onde.y} - engine::Vec2{bola.x, bola.y}).length(),
                          0.08f * float(o.width))
                    << "the burst is at the spot";
                ate_sumir = 0;
            } else {
                EXPECT_FALSE(burst()) << "a burst before the strike, frame " << f;
            }
        }
    }
    ASSERT_TRUE(chutou);
    d.seconds(0.5);
    EXPECT_FALSE(burst()) << "the burst is gone";
}

INSTANTIATE_TEST_SUITE_P(Orientacoes, MomentoChute, ::testing::Bool(),
                         [](const auto& i) { return i.param ? std::string("Paisagem") : std::string("Retrato"); });

}  // namespace
}  // namespace penalti::testing
