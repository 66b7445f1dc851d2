// Keeping goal with tap aiming, as the help page says: with the automatic keeper on a
// tap on the goal only moves the glove, and the keeper dives there by himself when the
// kicker is about to strike; with it off the first tap on the goal dives at once, before
// any run-up, and later taps change nothing. A tap beside the goal does nothing at all.
#include <gtest/gtest.h>

#include "match/bola_amistoso.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/regras/zona_gol.hpp"
#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

using engine::Vec3;

struct Caso {
    const char* nome;
    bool automatico;
    Vec3 toque;  // where on the goal the user taps
};

class ToqueDefesa : public ::testing::TestWithParam<Caso> {};

TEST_P(ToqueDefesa, WhatATapDoesWhileKeeping) {
    const Caso c = GetParam();
    amistoso_teste();
    Driver d(opcoes_partida(31));  // tap aiming
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    Jogador_Roteiro r;
    ASSERT_TRUE(p.ate_o_jogo());
    ASSERT_TRUE(p.ate_defesa_do_usuario(r));
    auto* gm = p.gm();
    ASSERT_FALSE(gm->statusBatendo);
    ASSERT_TRUE(gm->automaticGk) << "every keeping turn starts with the automatic keeper";
    if (!c.automatico) {
        ASSERT_TRUE(d.press(p.canvas() + "/Defesa/Btn_AutoGK"));
        d.frames(1);
        ASSERT_FALSE(gm->automaticGk);
    }
    auto* gk = gm->Goleiro();
    auto* bola = gm->Bola();
    ASSERT_TRUE(gk && bola);
    const double apito = d.engine().time().time;

    // Beside the goal, high over the bar: nothing moves, nobody dives.
    const Vec3 luva_antes = gm->luva->transform().position();
    p.tocar({49.9f, 9.5f, 12.f});
    d.frames(3);
    EXPECT_FALSE(gk->pulou) << c.nome;
    EXPECT_EQ(gm->luva->transform().position(), luva_antes) << c.nome;
    EXPECT_TRUE(gm->clicavel) << c.nome;

    // On the goal.
    const int zona = match::Zona_Gol(c.toque);
    p.tocar(c.toque);
    d.frames(3);
    EXPECT_EQ(gm->cantoGK, zona) << c.nome;
    EXPECT_NEAR(gm->luva->transform().position().y, c.toque.y, 0.3f)
        << c.nome << ": the glove goes where the tap landed";
    EXPECT_NEAR(gm->luva->transform().position().z, c.toque.z, 0.3f) << c.nome;
    EXPECT_FALSE(bola->chutou) << "the ball has not been struck yet";
    if (c.automatico) {
        EXPECT_FALSE(gk->pulou) << "with the automatic keeper a tap only places the glove";
        EXPECT_TRUE(gm->clicavel);
    } else {
        EXPECT_TRUE(gk->pulou) << "with the automatic keeper off the tap dives at once";
        EXPECT_EQ(gk->zona_mergulho(), zona);
        EXPECT_FALSE(gm->clicavel);
        // A second tap elsewhere changes nothing: the dive is committed.
        p.tocar({49.9f, 1.0f, -c.toque.z});
        d.frames(3);
        EXPECT_EQ(gm->cantoGK, zona);
        EXPECT_EQ(gk->zona_mergulho(), zona);
    }
    // The kick: with the automatic keeper he dives to the glove's zone when the kicker strikes.
    ASSERT_TRUE(d.run_until([&] { return gk->pulou && gk->zona_mergulho() >= 0; }, 15)) << c.nome;
    EXPECT_EQ(gk->zona_mergulho(), zona) << c.nome;
    // The computer waits four seconds or more before it runs up; a dive by hand comes at the tap.
    const double espera = d.engine().time().time - apito;
    if (c.automatico) EXPECT_GT(espera, 4.0) << "the automatic keeper waits for the run-up";
    else EXPECT_LT(espera, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Casos, ToqueDefesa,
                         ::testing::Values(Caso{"AutomaticoAlto", true, {49.9f, 3.8f, -5.0f}},
                                           Caso{"AutomaticoBaixo", true, {49.9f, 1.0f, 3.0f}},
                                           Caso{"PorMaoAlto", false, {49.9f, 3.8f, 5.0f}},
                                           Caso{"PorMaoBaixo", false, {49.9f, 1.0f, -2.6f}}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace penalti::testing
