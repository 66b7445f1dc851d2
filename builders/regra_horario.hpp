#pragma once
// How a builder sets a new game's time of day (`horario`, 1 night) and weather (`clima`).
#include "engine/random.hpp"

namespace builders {

enum class Regra_Horario {
    Sorteado,         // both drawn 0 or 1, time of day first
    Noite,            // always at night, the weather drawn
    Noite_Final_Dia,  // at night but the final by day, the weather drawn
};

struct Horario_Clima {
    int horario = 0;
    int clima = 0;
};

inline Horario_Clima Sortear_Horario_Clima(Regra_Horario regra, bool final, engine::Random& rng) {
    Horario_Clima h;
    switch (regra) {
        case Regra_Horario::Sorteado: h.horario = rng.range(0, 2); break;
        case Regra_Horario::Noite: h.horario = 1; break;
        case Regra_Horario::Noite_Final_Dia: h.horario = final ? 0 : 1; break;
    }
    h.clima = rng.range(0, 2);
    return h;
}

}  // namespace builders
