#pragma once
// The season's simulation scene "SimulaPartidasTemporada", for the scene order.
#include "engine/scenes.hpp"

namespace season {

void build_simula_partidas_temporada(engine::Scene& cena);

}  // namespace season
