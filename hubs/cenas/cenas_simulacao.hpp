#pragma once
// The simulation scenes of the league, cup and group-stage modes, for the scene order.
#include <functional>

#include "engine/scenes.hpp"
#include "hubs/simulacao/simula_jogos.hpp"

namespace hubs {

// A simulation scene (status line, progress bar, the scene's fade) whose component
// takes the configuration made when the scene is built.
engine::SceneBuilder cena_simulacao(std::function<Config_Simulacao()> config);

void build_simula_partidas(engine::Scene& cena);             // cup: "SimulaPartidas"
void build_simula_partidas_campeonato(engine::Scene& cena);  // league: "SimulaPartidasCampeonato"
void build_simula_partidas_fg(engine::Scene& cena);          // group stage: "SimulaPartidasFG"

}  // namespace hubs
