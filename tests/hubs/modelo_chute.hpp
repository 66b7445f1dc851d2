#pragma once
// The simulated kick's outcome rates worked out by hand from the model's rules (zone by
// zone), for the statistical tests to hold the real kick function against.
#include <algorithm>
#include <array>

#include "data/modelos.hpp"

namespace modelo_chute {

struct Taxas {
    double gol = 0, defesa = 0, fora = 0;
    double zona_preferida = 0;  // share of kicks aimed at the kicker's preferred zone
};

// P(draw r in [0, 99] > 10c): the kicker keeps his preferred zone.
inline double p_preferida(int confianca_c) { return std::max(0, 99 - 10 * confianca_c) / 100.0; }

// P(draw r in [0, 100] <= 10a).
inline double p_ate(int a) { return (std::clamp(10 * a, -1, 100) + 1) / 101.0; }

inline Taxas taxas(const data::Jogador& bat, const data::Jogador& gol, int olheiro) {
    const double pp = p_preferida(bat.confianca_c);
    std::array<double, 9> pz{};
    for (int z = 0; z < 9; ++z) pz[size_t(z)] = (1 - pp) / 9 + (z == bat.canto_preferido ? pp : 0);

    const double feeling = gol.confianca_g > gol.olheiro_g ? 1 : gol.confianca_g < gol.olheiro_g ? 0 : 0.5;
    const double acerto = std::clamp(10 * bat.precisao_c, 0, 100) / 100.0;  // r in [0, 99] < 10p
    Taxas t;
    for (int z = 0; z < 9; ++z) {
        double le_feeling;  // P(the keeper dives to z | the kick goes to z), feeling mode
        if (gol.feeling_g >= gol.visao_g) le_feeling = p_ate(gol.feeling_g) + (1 - p_ate(gol.feeling_g)) / 9;
        else le_feeling = bat.frieza_c < gol.visao_g ? 1.0 : 1.0 / 9;
        const double q = p_ate(olheiro);  // scout: the keeper goes to the preferred zone
        const double le_scout = (1 - q) / 9 + (z == bat.canto_preferido ? q : 0);
        const double le = feeling * le_feeling + (1 - feeling) * le_scout;
        const double no_alvo = (z == 6 || z == 7) ? 1.0 : acerto;
        t.fora += pz[size_t(z)] * (1 - no_alvo);
        t.gol += pz[size_t(z)] * no_alvo * ((1 - le) + le * acerto);
        t.defesa += pz[size_t(z)] * no_alvo * le * (1 - acerto);
    }
    t.zona_preferida = pz[size_t(bat.canto_preferido)];
    return t;
}

}  // namespace modelo_chute
