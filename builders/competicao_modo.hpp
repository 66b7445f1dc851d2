#pragma once
// Puts a newly built competition into its mode's process-wide container (the league,
// cup and group-stage modes). The container gets its own deep copy of the clubs with
// their squads and line-ups, so a line-up changed in the competition never reaches the
// game database, a friendly or another competition.
#include "data/competicao/containers.hpp"

namespace builders {

// Each empties the container first, then takes the header and lists over.
void Colocar_Campeonato(data::Campeonato_Completo_Temporada&& liga);
void Colocar_Copa(data::Copa_Completa_Temporada&& copa);
void Colocar_FaseGrupos(data::FaseGrupos_Completo_Temporada&& fg);

}  // namespace builders
