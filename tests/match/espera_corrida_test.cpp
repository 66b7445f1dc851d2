// The computer's kicker waits 4 or 5 seconds after the whistle before he runs up, on every
// kick of a friendly: the first of the match (the user keeping goal first or second), the
// kicks of the regular five and of sudden death, the keeper left automatic or switched to
// the hand.
#include "tests/support/espera_corrida.hpp"

#include <gtest/gtest.h>

#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

TEST(EsperaCorrida, EveryComputerKickOfAFriendlyRunsUpFourOrFiveSecondsAfterTheWhistle) {
    struct Caso {
        const char* nome;
        uint64_t seed;
        bool bater_primeiro;
        bool por_mao;
    } casos[] = {
        {"keeping first, automatic keeper", 3, false, false},
        {"keeping first, by hand", 4, false, true},
        {"kicking first, automatic keeper", 5, true, false},
        {"kicking first, by hand", 6, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        amistoso_teste();
        Espera_Corrida obs;
        auto o = opcoes_partida(c.seed);
        o.after_frame = [&obs](engine::Engine& e) { obs.observar(e); };
        Driver d(o);
        d.engine().scenes().load_now("Amistoso_Gameplay");
        Partida p(d);
        Jogador_Roteiro r;
        r.por_mao = [&](int) { return c.por_mao; };
        ASSERT_TRUE(p.ate_o_jogo(c.bater_primeiro));
        ASSERT_TRUE(p.ate_o_fim(r));
        EXPECT_EQ(obs.sem_apito, 0);
        ASSERT_EQ(int(obs.esperas.size()), r.defesas) << "one run-up per computer kick";
        ASSERT_GE(r.defesas, 3);
        for (size_t k = 0; k < obs.esperas.size(); ++k) {
            EXPECT_GE(obs.esperas[k], 4.0 - 1e-3) << "kick " << k;
            EXPECT_LE(obs.esperas[k], 5.0 + 0.05) << "kick " << k;
        }
    }
}

// A turn set up again while its whistle is still to come (the way a test or a replayed turn
// does) has one whistle, three seconds after its own set-up, and the run-up 4 or 5 s later.
TEST(EsperaCorrida, ATurnSetUpTwiceWhistlesOnceForItsLastSetUp) {
    amistoso_teste();
    Espera_Corrida obs;
    auto o = opcoes_partida(7);
    o.after_frame = [&obs](engine::Engine& e) { obs.observar(e); };
    Driver d(o);
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    ASSERT_TRUE(p.ate_o_jogo(false));
    auto* gm = p.gm();
    ASSERT_TRUE(d.run_until([&] { return gm->autorizado; }, 10));
    gm->statusBatendo = false;
    gm->NextTurn();
    d.seconds(2);
    ASSERT_FALSE(gm->autorizado);
    gm->NextTurn();
    const double montado = d.engine().time().time;
    d.seconds(2.5);
    EXPECT_FALSE(gm->autorizado) << "the first set-up's whistle blew for the second";
    ASSERT_TRUE(d.run_until([&] { return gm->autorizado; }, 2));
    EXPECT_NEAR(d.engine().time().time - montado, 3.0, 0.05);
    const size_t antes = obs.esperas.size();
    ASSERT_TRUE(d.run_until([&] { return obs.esperas.size() > antes; }, 8));
    EXPECT_GE(obs.esperas.back(), 4.0 - 1e-3);
}

}  // namespace
}  // namespace penalti::testing
