// Aiming the kick with the on-screen joystick at the default speed, pushed with a
// finger or a mouse: the aim point shows from the whistle, a short push moves the
// target a little (never over the bar or past a post), a held push still reaches
// every edge of the goal.
#include <gtest/gtest.h>

#include "engine/ui/joystick.hpp"
#include "engine/ui/rect_transform.hpp"
#include "match/constantes_partida.hpp"
#include "match/regras/zona_gol.hpp"
#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

namespace fisica = match::fisica;

TEST(MiraJoystick, SteeringGrowsWithThePushAndWithItsLength) {
    struct Caso {
        engine::Vec2 desvio;
        float acumulado, esperado;  // build-up, resulting length
    };
    for (auto c : {Caso{{1, 0}, 1, 1}, Caso{{0, 0.5f}, 1, 0.25f}, Caso{{0.6f, 0.8f}, 0.5f, 0.5f}, Caso{{1, 0}, 0, 0},
                   Caso{{0, 0}, 1, 0}, Caso{{0, -1}, 2, 1}}) {
        engine::Vec2 s = engine::joystick_steering(c.desvio, c.acumulado, 2);
        EXPECT_NEAR(s.length(), c.esperado, 1e-4) << c.desvio.x << "," << c.desvio.y << " after " << c.acumulado;
        if (c.esperado > 0) {
            EXPECT_NEAR(s.x * c.desvio.y - s.y * c.desvio.x, 0, 1e-4) << "the direction is kept";
        }
    }
}

class MiraJoystick : public ::testing::TestWithParam<bool> {};

TEST_P(MiraJoystick, AShortPushStaysInTheGoalAndAHeldOneReachesItsEdge) {
    const bool paisagem = GetParam();
    amistoso_teste();
    auto o = opcoes_partida(11, paisagem);
    o.setup = [](engine::Engine& e) {
        if (e.scenes().index_of("Main_Menu") < 0)
            e.scenes().add("Main_Menu", [](engine::Scene& s) { s.object("Menu"); });
        e.settings().set_int("JoystickType", 0);      // the fixed joystick
        e.settings().set_float("JoystickSpeed", 20);  // the default speed
    };
    Driver d(o);
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    Jogador_Roteiro r;
    ASSERT_TRUE(p.ate_o_jogo());
    ASSERT_TRUE(p.ate_chute_do_usuario(r));
    d.frames(1);
    auto* gm = p.gm();
    engine::GameObject* alvo = gm->alvo.get();
    ASSERT_TRUE(alvo && alvo->active_in_hierarchy());
    // From the whistle the aim point shows as a ring; the marker's own picture waits for a move.
    EXPECT_TRUE(alvo->child("Contorno")->active_in_hierarchy());
    EXPECT_FALSE(alvo->child("Imagem")->active_in_hierarchy());

    auto* j = gm->joystick.shown();
    ASSERT_TRUE(j && j->background);
    const engine::Rect anel = j->background->rect();
    const engine::Vec2 centro{anel.x + anel.w / 2, anel.y + anel.h / 2};
    const float raio = anel.w / 2;
    // One push: the knob taken to (dx, dy) ring radii (y up) and held for `segundos`.
    auto empurra = [&](float dx, float dy, double segundos) {
        engine::Vec2 ate{centro.x + dx * raio, centro.y - dy * raio};
        engine::Vec3 antes = alvo->transform().position();
        d.pointer_down(centro);
        d.pointer_move(ate);
        d.seconds(segundos);
        d.pointer_up(ate);
        d.frames(1);
        return alvo->transform().position() - antes;
    };

    const float ate_travessao = fisica::travessao_y - fisica::trave_raio - match::base_alvo.y;
    const float ate_trave = fisica::trave_z - fisica::trave_raio;
    struct Curto {
        float empurrao;  // knob offset, in ring radii
        double segundos;
        float maximo;  // at most this far along the push, as a share of the way to the bar (or post)
    };
    // Short pushes, up then down (and right then left), so the target stays near the middle.
    for (auto c :
         {Curto{1.0f, 0.25, 0.8f}, Curto{1.0f, 0.15, 0.4f}, Curto{0.5f, 0.25, 0.25f}, Curto{0.3f, 0.4, 0.25f}}) {
        for (int sinal : {1, -1}) {
            engine::Vec3 m = empurra(0, float(sinal) * c.empurrao, c.segundos);
            EXPECT_GT(m.y * float(sinal), 0.f) << "a push moves the target";
            EXPECT_LT(std::abs(m.y), c.maximo * ate_travessao) << c.empurrao << " for " << c.segundos << " s";
            EXPECT_LT(alvo->transform().position().y, fisica::travessao_y - fisica::trave_raio);
            EXPECT_GT(alvo->transform().position().y, 0.f);
            m = empurra(float(sinal) * c.empurrao, 0, c.segundos);
            EXPECT_GT(std::abs(m.z), 0.f);
            EXPECT_LT(std::abs(m.z), c.maximo * ate_trave) << c.empurrao << " for " << c.segundos << " s across";
        }
    }
    EXPECT_TRUE(alvo->child("Imagem")->active_in_hierarchy()) << "a move lights the marker up";
    EXPECT_EQ(gm->position, alvo->transform().position());

    // A push held for a second and a half still takes the target to the top and to the side.
    empurra(0, 1, 1.5);
    EXPECT_FLOAT_EQ(alvo->transform().position().y, 6);
    empurra(1, 0, 1.5);
    EXPECT_FLOAT_EQ(std::abs(alvo->transform().position().z), 8);
}

INSTANTIATE_TEST_SUITE_P(Orientacoes, MiraJoystick, ::testing::Bool(),
                         [](const auto& i) { return i.param ? std::string("Paisagem") : std::string("Retrato"); });

}  // namespace
}  // namespace penalti::testing
