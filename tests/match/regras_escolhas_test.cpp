// Goal zones, the keeper's guess, the computer kicker's choices, the scatter and power.
#include <cmath>
#include <gtest/gtest.h>

#include "match/regras/escolhas_cpu.hpp"
#include "match/regras/forca_chute.hpp"
#include "match/regras/zona_gol.hpp"

using namespace match;
using data::Jogador;

// The goal is split at y 2.5 and at z 1.2 and 4 on either side. The centre band is zone 0 at any
// height. Low zones are 6 and 5 for positive z and 7 and 8 for negative z; above 2.5 they become
// 2, 1, 3 and 4. An edge at 1.2 belongs to the outer zone, and one at 4 to the inner: z 4.0 at y 3
// gives 2, and 4.01 gives 1.
TEST(ZonaGol, PointsOnEveryEdgeFallInTheirZone) {
    struct Caso {
        float y, z;
        int zona;
    } casos[] = {
        {2.5f, 1.2f, 6},   {2.51f, -4.0f, 3}, {0.0f, 0.0f, 0},  {5.0f, -4.01f, 4}, {2.6f, 1.19f, 0},
        {0.1f, -1.19f, 0}, {3.0f, 4.0f, 2},   {3.0f, 4.01f, 1}, {2.5f, 4.01f, 5},  {2.5f, -1.2f, 7},
        {0.0f, -7.0f, 8},  {9.0f, 0.5f, 0},   {2.51f, 1.2f, 2}, {1.0f, 3.9f, 6},
    };
    for (const auto& c : casos) EXPECT_EQ(Zona_Gol(c.y, c.z), c.zona) << "y " << c.y << " z " << c.z;
}

TEST(ZonaGol, AZonesTargetPointLiesInThatZone) {
    engine::Random rng(7);
    for (int zona = 0; zona <= 8; ++zona)
        for (int i = 0; i < 500; ++i) {
            // The target always lies at x 50, so a zone decides just y and z.
            const auto p = Ponto_Na_Zona(zona, rng);
            EXPECT_EQ(p.x, 50.0f);
            // The shared edges (z = +-1.2, +-4, y = 2.5) belong to the neighbour by the
            // zone rule; every other point classifies back to its own zone.
            const bool borda = std::fabs(std::fabs(p.z) - 1.2f) < 1e-4f || std::fabs(std::fabs(p.z) - 4.0f) < 1e-4f ||
                std::fabs(p.y - 2.5f) < 1e-4f;
            if (!borda) {
                EXPECT_EQ(Zona_Gol(p), zona) << "zone " << zona << " y " << p.y << " z " << p.z;
            }
        }
    // Outside 1..8: the centre band, full height.
    for (int zona : {-1, 9, 42}) {
        // An unknown zone number is not an error: the point falls in the same band as zone 0.
        const auto p = Ponto_Na_Zona(zona, rng);
        EXPECT_LE(std::fabs(p.z), 1.2f);
        EXPECT_LE(p.y, 5.0f);
    }
}

namespace {

// Sets the keeper's fields, which end in _g; batedor below sets the kicker's, which end in _c. The
// order of the arguments matters, as they are all plain ints: feeling, frieza, confianca, visao,
// olheiro.
Jogador goleiro(int feeling, int frieza, int confianca, int visao, int olheiro) {
    Jogador g;
    g.feeling_g = feeling, g.frieza_g = frieza, g.confianca_g = confianca, g.visao_g = visao, g.olheiro_g = olheiro;
    return g;
}

Jogador batedor(int preferido, int frieza = 5, int confianca = 5, int visao = 5, int precisao = 5) {
    Jogador b;
    b.canto_preferido = preferido;
    b.frieza_c = frieza, b.confianca_c = confianca, b.visao_c = visao, b.precisao_c = precisao;
    return b;
}

struct Frequencias {
    double preferido, mirado;
};

// The kicker prefers zone 8 and aims at zone 2, so the guess shows its source.
Frequencias palpites(const Jogador& g, const Jogador& b, int olheiro) {
    // The fixed seed makes the shares repeatable. With 40000 draws the standard error is at most
    // 0.0025, so the tolerance of 0.012 used below leaves ample room.
    engine::Random rng(11);
    const int n = 40000;
    int pref = 0, mir = 0;
    for (int i = 0; i < n; ++i) {
        const int z = Palpite_Goleiro(g, b, 2, olheiro, rng);
        EXPECT_GE(z, 0);
        EXPECT_LE(z, 8);
        // A comparison adds 1 when true, so these count the guesses at the preferred corner and at
        // the aimed zone.
        pref += z == 8;
        mir += z == 2;
    }
    return {double(pref) / n, double(mir) / n};
}

}  // namespace

TEST(PalpiteGoleiro, ScoutFeelingAndRandomInTheirShares) {
    // A random guess picks one of the nine zones 0 to 8, so it hits a given zone one time in nine.
    // The draw r runs from 0 to 100, which is 101 values: r <= 30 covers 31 of them. Scout level 3
    // thus finds the corner with 31/101 + 70/101 x 1/9, about 0.384, and the aimed zone with about
    // 0.077.
    const double acaso = 1.0 / 9;
    struct Caso {
        const char* nome;
        Jogador g;
        int frieza_batedor;
        int olheiro;
        double preferido, mirado;
    } casos[] = {
        // confianca 5 < olheiro_g 7: scout mode; club scout 3 reveals the corner for r <= 30.
        {"scout level 3", goleiro(5, 5, 5, 5, 7), 5, 3, 31.0 / 101 + 70.0 / 101 * acaso, 70.0 / 101 * acaso},
        {"scout level 10", goleiro(5, 5, 5, 5, 7), 5, 10, 1.0, 0.0},
        {"scout level 0", goleiro(5, 5, 5, 5, 7), 5, 0, 1.0 / 101 + 100.0 / 101 * acaso, 100.0 / 101 * acaso},
        // confianca 7 > olheiro_g 5: feeling; feeling 8 >= visao 6 reads the aim for r <= 80.
        {"feeling 8", goleiro(8, 5, 7, 6, 5), 5, 3, 20.0 / 101 * acaso, 81.0 / 101 + 20.0 / 101 * acaso},
        {"feeling 10", goleiro(10, 5, 7, 10, 5), 5, 3, 0.0, 1.0},
        // feeling 4 < visao 6: the aim when the kicker's frieza is below the keeper's visao.
        {"sight beats coolness", goleiro(4, 5, 7, 6, 5), 5, 3, 0.0, 1.0},
        {"coolness beats sight", goleiro(4, 5, 7, 6, 5), 6, 3, acaso, acaso},
        // Equal confianca and olheiro_g: half scout (level 10: the corner), half feeling 10.
        {"mode drawn", goleiro(10, 5, 6, 10, 6), 5, 10, 0.5, 0.5},
    };
    for (const auto& c : casos) {
        const auto f = palpites(c.g, batedor(8, c.frieza_batedor), c.olheiro);
        EXPECT_NEAR(f.preferido, c.preferido, 0.012) << c.nome;
        EXPECT_NEAR(f.mirado, c.mirado, 0.012) << c.nome;
    }
}

TEST(PalpiteGoleiro, SameSeedSameGuesses) {
    // Two generators with one seed must stay in step. This keeper has equal confianca and
    // olheiro_g, so the draw between the two modes is compared as well.
    engine::Random a(3), b(3);
    const auto g = goleiro(6, 5, 6, 6, 6);
    const auto k = batedor(4);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Palpite_Goleiro(g, k, 1, 5, a), Palpite_Goleiro(g, k, 1, 5, b));
}

TEST(EsperaMergulho, ShortRandomWaitOnlyAgainstTheUsersKick) {
    engine::Random rng(5);
    for (int i = 0; i < 200; ++i) {
        // The flag is true when the user takes the kick; with false there is no wait at all.
        const float s = Espera_Mergulho(true, rng);
        EXPECT_GE(s, 0.0f);
        EXPECT_LE(s, 0.1f);
        EXPECT_EQ(Espera_Mergulho(false, rng), 0.0f);
    }
}

TEST(AlvoCPU, ConfidenceDecidesHowOftenThePreferredCornerIsAimedAt) {
    // Anywhere lands in zone 8 (y <= 2.5, z < -4) with probability 0.5 x 3.3 / 14.6.
    const double acaso = 0.5 * 3.3 / 14.6;
    struct Caso {
        int confianca;
        double zona8;
    } casos[] = {{3, 0.69 + 0.31 * acaso}, {10, acaso}, {0, 0.99 + 0.01 * acaso}};
    // The chance of aiming at the preferred corner falls by 0.1 for each point of confianca, from
    // 0.99 at 0 to none at 10. At 3 it is 0.69, and stray shots add 0.31 x 0.113, which makes
    // about 0.725.
    for (const auto& c : casos) {
        engine::Random rng(21);
        const int n = 40000;
        int hits = 0;
        for (int i = 0; i < n; ++i) {
            const auto p = Alvo_CPU(batedor(8, 5, c.confianca), rng);
            EXPECT_EQ(p.x, 50.0f);
            EXPECT_LE(std::fabs(p.z), 7.3f);
            EXPECT_GE(p.y, 0.0f);
            EXPECT_LE(p.y, 5.0f);
            hits += Zona_Gol(p) == 8;
        }
        EXPECT_NEAR(double(hits) / n, c.zona8, 0.012) << "confianca " << c.confianca;
    }
}

TEST(EfeitoForcaCPU, Spin3KicksSoftOthersUpToTheCeiling) {
    engine::Random rng(9);
    int vistos[4] = {};
    // The minimum starts at 99, above any power drawn here, so the first draw replaces it.
    float menor[4] = {99, 99, 99, 99}, maior[4] = {};
    for (int i = 0; i < 20000; ++i) {
        const auto e = Efeito_E_Forca_CPU(26, rng);
        ASSERT_GE(e.efeito, 0);
        ASSERT_LE(e.efeito, 3);
        ++vistos[e.efeito];
        menor[e.efeito] = std::min(menor[e.efeito], e.velocity);
        maior[e.efeito] = std::max(maior[e.efeito], e.velocity);
    }
    for (int s = 0; s < 4; ++s) {
        // Four spins share 20000 draws, about 5000 each, so 4000 is a loose floor that still
        // catches a spin that is hardly ever chosen.
        EXPECT_GT(vistos[s], 4000);
        EXPECT_EQ(menor[s], 10.0f);
        // The ceiling itself is never drawn: 26 gives at most 25. Spin 3 stops at 15 instead.
        EXPECT_EQ(maior[s], s == 3 ? 15.0f : 25.0f);
    }
    // A weak kicker's ceiling of 12 draws 10 or 11 unless it spins 3.
    for (int i = 0; i < 2000; ++i) {
        const auto e = Efeito_E_Forca_CPU(12, rng);
        if (e.efeito != 3) {
            EXPECT_LE(e.velocity, 11.0f);
        }
    }
}

TEST(DispersaoChute, SpreadByAccuracy) {
    // The spread is 2.0 - 0.2 x accuracy, so 5 gives 1.0 and 10 gives 0. Outside 0 to 10 it
    // returns to the widest value, which is why 11 expects 2.0 and not 0.
    const float esperado[] = {2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 2.0f};
    for (int p = 0; p <= 11; ++p) EXPECT_NEAR(Dispersao_Chute(p), esperado[p], 1e-5f) << "precisao " << p;
    EXPECT_EQ(Dispersao_Chute(-3), 2.0f);
}

TEST(DispersaoChute, ScatterGrowsWithHeightAndFullPower) {
    struct Caso {
        int precisao;
        float y, velocity;
        float spread;
    } casos[] = {
        {10, 2.0f, 23.0f, 0.0f},  // accurate, low, under maxPower - 3: unchanged
        {5, 4.5f, 26.0f, 3.5f},   // 1.0 x 2.5 + 1
        {5, 3.0f, 10.0f, 1.5f},   // exactly 3: x1.5
        {5, 4.0f, 10.0f, 1.5f},   // exactly 4: x1.5
        {5, 4.01f, 10.0f, 2.5f},  // above 4: x2.5
        {10, 2.0f, 24.0f, 1.0f},  // near full power adds 1 even with no base spread
        {1, 1.0f, 10.0f, 1.8f},
    };
    for (const auto& c : casos) {
        engine::Random rng(13);
        float maior_y = 0, maior_z = 0;
        for (int i = 0; i < 4000; ++i) {
            const engine::Vec3 alvo{50.0f, c.y, 1.0f};
            // The ceiling is 26 and the spin 0, so just the scatter moves the point. Power above
            // 26 - 3 = 23 adds 1 to the spread: 23 adds nothing, 24 does.
            const auto p = Dispersar_Chute(alvo, c.precisao, c.velocity, 26, 0, rng);
            EXPECT_EQ(p.x, 50.0f);
            maior_y = std::max(maior_y, std::fabs(p.y - c.y));
            maior_z = std::max(maior_z, std::fabs(p.z - 1.0f));
        }
        EXPECT_LE(maior_y, c.spread + 1e-4f) << "precisao " << c.precisao << " y " << c.y;
        EXPECT_LE(maior_z, c.spread + 1e-4f);
        // The upper bounds alone would also pass with too little scatter. This lower bound demands
        // that the largest deviation comes within 2 percent of the full spread.
        EXPECT_GE(maior_y, c.spread * 0.98f);
        EXPECT_GE(maior_z, c.spread * 0.98f);
    }
}

TEST(DispersaoChute, SpinOffsetsAfterTheScatter) {
    engine::Random rng(1);
    const engine::Vec3 alvo{50.0f, 2.0f, 1.0f};
    // Accuracy 10, a low target and little power give no scatter, so the exact offsets show: spin
    // 1 adds 2 to z, spin 2 takes 2 off, and spin 3 raises y by 6.
    EXPECT_EQ(Dispersar_Chute(alvo, 10, 10, 26, 0, rng), alvo);
    EXPECT_EQ(Dispersar_Chute(alvo, 10, 10, 26, 1, rng), (engine::Vec3{50.0f, 2.0f, 3.0f}));
    EXPECT_EQ(Dispersar_Chute(alvo, 10, 10, 26, 2, rng), (engine::Vec3{50.0f, 2.0f, -1.0f}));
    EXPECT_EQ(Dispersar_Chute(alvo, 10, 10, 26, 3, rng), (engine::Vec3{50.0f, 8.0f, 1.0f}));
}

TEST(RealinharAlvoCPU, OnlyACoolerKickerFacingTheRightGuessReAims) {
    engine::Random rng(4);
    // The two keepers differ just in frieza, 3 against 8. The kicker, with frieza 5 and visao 6,
    // gets a new target against the first and none against the second.
    const auto frio = goleiro(5, 3, 5, 5, 5);
    const auto calmo = goleiro(5, 8, 5, 5, 5);
    const auto k = batedor(0, 5, 5, /*visao*/ 6);
    EXPECT_FALSE(Realinhar_Alvo_CPU(frio, k, 6, 5, rng));   // the keeper guessed elsewhere
    EXPECT_FALSE(Realinhar_Alvo_CPU(calmo, k, 6, 6, rng));  // keeper cool enough
    for (int i = 0; i < 100; ++i) {
        const auto p = Realinhar_Alvo_CPU(frio, k, 6, 6, rng);
        // The result may be empty, so it is checked before it is dereferenced.
        ASSERT_TRUE(p);
        EXPECT_EQ(p->x, 50.0f);
        EXPECT_LE(std::fabs(p->z), 7.3f);
    }
}

// The ceiling is 6 + 2 x strength after clamping: 7 gives 20, 0 is raised to 3 and gives 12, and
// 99 is lowered to 10 and gives 26.
TEST(ForcaChute, CeilingAndSliderStartByStrength) {
    struct Caso {
        int forca, maxima, inicio;
    } casos[] = {
        {10, 26, 15},
        {4, 14, 10},
        {5, 16, 15},
        {3, 12, 10},
        {7, 20, 15},
        // Outside 3..10 the strength is clamped first.
        {0, 12, 10},
        {-4, 12, 10},
        {11, 26, 15},
        {99, 26, 15},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Forca_Maxima(c.forca), c.maxima) << "forca " << c.forca;
        // The slider start is worked out from the ceiling, not from the strength: ceilings of 12
        // and 14 start at 10, those from 16 up at 15.
        EXPECT_EQ(Forca_Inicial(Forca_Maxima(c.forca)), c.inicio) << "forca " << c.forca;
    }
    EXPECT_FALSE(Olheiro_Disponivel(4));
    EXPECT_TRUE(Olheiro_Disponivel(5));
}
