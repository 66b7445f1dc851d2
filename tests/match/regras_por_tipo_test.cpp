// The kick rules as each kind of match uses them: the friendly (and competitions), training
// and the tutorial pass their own constants to the same functions.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "match/regras/regras_chute.hpp"

using namespace match;

namespace {
struct Tipo {
    const char* nome;
    // A reference, not a copy, because a later test recognises the tutorial by comparing
    // addresses, which a copy would never match.
    const Regras_Chute& regras;
};
const Tipo tipos[] = {{"amistoso", Regras_Amistoso()}, {"treino", Regras_Treino()}, {"tutorial", Regras_Tutorial()}};
}  // namespace

TEST(RegrasPorTipo, MarkersStopAtTheirBoundsInEveryKind) {
    // The aim is held to heights 0 to 6 and 8 to either side, the glove to 0.2 to 5.5 and 7.5 to
    // either side, and x passes through unchanged. A height of 9 becomes 6 for the aim and 5.5 for
    // the glove.
    struct Caso {
        engine::Vec3 p, alvo, luva;
    } casos[] = {
        {{49.9f, -3, 0}, {49.9f, 0, 0}, {49.9f, 0.2f, 0}},
        {{49.9f, 9, 0}, {49.9f, 6, 0}, {49.9f, 5.5f, 0}},
        {{49.9f, 3, 20}, {49.9f, 3, 8}, {49.9f, 3, 7.5f}},
        {{49.9f, 3, -20}, {49.9f, 3, -8}, {49.9f, 3, -7.5f}},
        {{49.9f, 5.6f, -7.8f}, {49.9f, 5.6f, -7.8f}, {49.9f, 5.5f, -7.5f}},
        {{49.9f, 2.41f, 0}, {49.9f, 2.41f, 0}, {49.9f, 2.41f, 0}},  // the base stays where it is
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Limitar_Alvo(c.p), c.alvo) << c.p.y << " " << c.p.z;
        EXPECT_EQ(Limitar_Luva(c.p), c.luva) << c.p.y << " " << c.p.z;
    }
    // Points on the edges fall in the same zones whatever the kind.
    EXPECT_EQ(Zona_Gol(2.5f, 1.2f), 6);
    // Height 2.5 itself still belongs to the lower zone; the smallest step above it changes the
    // zone from 6 to 2.
    EXPECT_EQ(Zona_Gol(2.51f, 1.2f), 2);
    EXPECT_EQ(Zona_Gol(5.0f, 0.0f), 0);
    EXPECT_EQ(Zona_Gol(3.0f, -4.0f), 3);
}

TEST(RegrasPorTipo, PowerCeilingAndSliderByKind) {
    struct Caso {
        const Regras_Chute& r;
        // Only the friendly's ceiling follows forca_c, 12 at 3 and 26 at 10. Training stays at 24
        // and the tutorial at 26. The slider stops one below the ceiling.
        int forca_c, maxima, slider_max, inicio;
    } casos[] = {
        {Regras_Amistoso(), 3, 12, 11, 10}, {Regras_Amistoso(), 10, 26, 25, 15}, {Regras_Treino(), 3, 24, 23, 15},
        {Regras_Treino(), 10, 24, 23, 15},  {Regras_Tutorial(), 0, 26, 25, 15},  {Regras_Tutorial(), 4, 26, 25, 15},
    };
    for (const auto& c : casos) {
        const int m = c.r.Forca_Maxima(c.forca_c);
        EXPECT_EQ(m, c.maxima) << c.forca_c;
        EXPECT_EQ(m - 1, c.slider_max);
        EXPECT_EQ(Forca_Inicial(m), c.inicio);
    }
}

TEST(RegrasPorTipo, ScatterSpreadAndPowerPenaltyByKind) {
    struct Caso {
        const Regras_Chute& r;
        int precisao;
        float y, velocity;
        // The largest offset either way on each axis. Power above the ceiling minus 3 adds 1.0:
        // training has a ceiling of 24, so 22 at height 4.01 gives 1.0 + 1.0 = 2.0, while 21 adds
        // nothing. The tutorial's 26 moves that limit to 23.
        float spread;
    } casos[] = {
        // Training and the tutorial: 0.4 low, 0.6 at 3..4, 1.0 above 4, whoever kicks.
        {Regras_Treino(), 1, 2.0f, 15, 0.4f},
        {Regras_Treino(), 10, 3.0f, 15, 0.6f},
        {Regras_Treino(), 5, 4.0f, 21, 0.6f},   // exactly maxPower - 3: no penalty
        {Regras_Treino(), 5, 4.01f, 22, 2.0f},  // above 4 and above 21
        {Regras_Tutorial(), 5, 1.0f, 23, 0.4f},
        {Regras_Tutorial(), 5, 1.0f, 24, 1.4f},
        // The friendly follows the kicker.
        {Regras_Amistoso(), 10, 2.0f, 10, 0.0f},
        {Regras_Amistoso(), 5, 4.5f, 10, 2.5f},
    };
    for (const auto& c : casos) {
        const int m = c.r.Forca_Maxima(5);
        engine::Random rng(21);
        float maior_y = 0, maior_z = 0;
        // Enough draws for the largest offset to come close to the limit, so the checks can hold
        // it from both sides: never beyond the spread, and at least 98% of it. A spread that is
        // too small fails as surely as one that is too large.
        for (int i = 0; i < 4000; ++i) {
            const auto p = Dispersar_Chute({50, c.y, 0}, c.r.Dispersao(c.precisao), c.velocity, m, 0, rng);
            maior_y = std::max(maior_y, std::fabs(p.y - c.y));
            maior_z = std::max(maior_z, std::fabs(p.z));
        }
        EXPECT_LE(maior_y, c.spread + 1e-4f) << "y " << c.y << " v " << c.velocity;
        EXPECT_GE(maior_y, c.spread * 0.98f) << "y " << c.y << " v " << c.velocity;
        EXPECT_LE(maior_z, c.spread + 1e-4f);
        EXPECT_GE(maior_z, c.spread * 0.98f);
    }
}

TEST(RegrasPorTipo, ComputerKickerDrawBounds) {
    // Training: anywhere in the mouth; spin 3 with 10..13, others with 10..23.
    engine::Random rng(5);
    // Each extreme starts on the far side of any possible value, so the first draw replaces it.
    float ymin = 99, ymax = -99, zmin = 99, zmax = -99;
    for (int i = 0; i < 5000; ++i) {
        const auto p = Alvo_CPU(Batedor_Treino(), rng);
        EXPECT_EQ(p.x, 50.0f);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y), zmin = std::min(zmin, p.z), zmax = std::max(zmax, p.z);
    }
    EXPECT_GE(ymin, 0.f);
    EXPECT_LE(ymax, 5.f);
    EXPECT_GE(zmin, -7.3f);
    EXPECT_LE(zmax, 7.3f);
    // The bounds above would also pass if the targets bunched in the middle; these four show that
    // the draws reach the edges.
    EXPECT_LT(ymin, 0.05f);
    EXPECT_GT(ymax, 4.95f);
    EXPECT_LT(zmin, -7.2f);
    EXPECT_GT(zmax, 7.2f);

    struct Faixa {
        const Regras_Chute& r;
        int maior_efeito3, maior_outros;
    } faixas[] = {{Regras_Treino(), 13, 23}, {Regras_Amistoso(), 15, 23}};
    for (const auto& f : faixas) {
        // With the same ceiling for both kinds, the different top power of spin 3 can come only
        // from teto_efeito3_cpu.
        const int m = f.r.Forca_Maxima(9);  // 24 in both
        int menor[4] = {99, 99, 99, 99}, maior[4] = {};
        for (int i = 0; i < 20000; ++i) {
            const auto e = Efeito_E_Forca_CPU(m, rng, f.r.teto_efeito3_cpu);
            menor[e.efeito] = std::min(menor[e.efeito], int(e.velocity));
            maior[e.efeito] = std::max(maior[e.efeito], int(e.velocity));
        }
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(menor[s], 10);
            // Spins 0 to 2 reach 23, one below the ceiling of 24; spin 3 stops at its own lower
            // cap.
            EXPECT_EQ(maior[s], s == 3 ? f.maior_efeito3 : f.maior_outros) << "spin " << s;
        }
    }

    // The tutorial's zone 8 stops at -7; the match's at -7.3.
    struct Caixa {
        Caixas_Zona caixas;
        float z_fora;
    } caixas[] = {{Caixas_Zona::Tutorial, -7.0f}, {Caixas_Zona::Partida, -7.3f}};
    for (const auto& c : caixas) {
        float zmenor = 0;
        for (int i = 0; i < 5000; ++i) {
            const auto p = Ponto_Na_Zona(8, rng, c.caixas);
            EXPECT_GE(p.y, 0.f);
            EXPECT_LE(p.y, 2.5f);
            EXPECT_LE(p.z, -4.f);
            EXPECT_GE(p.z, c.z_fora);
            EXPECT_EQ(Zona_Gol(p), 8);
            zmenor = std::min(zmenor, p.z);
        }
        // Shows that the box is filled to its outer edge: the tutorial must get past -6.98 and the
        // match past -7.28.
        EXPECT_LT(zmenor, c.z_fora + 0.02f);
    }
    // Other zones are the same in both.
    engine::Random a(9), b(9);
    for (int z = 0; z < 8; ++z) EXPECT_EQ(Ponto_Na_Zona(z, a, Caixas_Zona::Tutorial), Ponto_Na_Zona(z, b));
}

TEST(RegrasPorTipo, TrainingKeeperReadsTheAimIn81Of101Draws) {
    // Draw for draw: r over 0..100 first; r <= 80 takes the aimed zone, else a zone over 0..8.
    for (int aim : {0, 2, 8}) {
        // The mirror starts from the same seed and repeats the keeper's draws by hand. One draw
        // more or fewer inside Palpite_Goleiro would put the two out of step and fail the
        // following guesses.
        engine::Random rng(31), espelho(31);
        int lidos = 0;
        const int n = 5000;
        for (int i = 0; i < n; ++i) {
            const int z = Palpite_Goleiro(Goleiro_Treino(), Batedor_Treino(), aim, 0, rng);
            const int r = espelho.range(0, 101);
            if (r <= 80) {
                EXPECT_EQ(z, aim);
                // Counts only the real reads. A random zone that happens to equal the aim is left
                // out, so the share should be near 81/101, about 0.80.
                ++lidos;
            } else {
                // The second number is drawn only on this branch, as the keeper does; drawing it
                // on both would break the match between the generators.
                EXPECT_EQ(z, espelho.range(0, 9));
            }
        }
        EXPECT_NEAR(double(lidos) / n, 81.0 / 101, 0.02);
    }
}

TEST(RegrasPorTipo, ControlsAndTapsByKind) {
    for (const auto& t : tipos) {
        SCOPED_TRACE(t.nome);
        const bool tutorial = &t.regras == &Regras_Tutorial();
        EXPECT_EQ(t.regras.toque_sempre, tutorial);
        EXPECT_EQ(t.regras.controles_guardados, !tutorial);
    }
}
