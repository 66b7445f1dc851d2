#pragma once
// What one visit of the league, cup and group-stage simulation scenes plays, over the
// modes' process-wide containers.
//   league       the open games of the current round; the status line keeps "Modo.Simulando"
//   cup          the open games of the phase of the first open game; likewise
//   group stage  the undecided games of the first group's current round, group by group,
//                or else the open games of the current knockout phase; each game's result
//                on the status line; then the round-of-16 draw once it is due; nothing
//                open: leave at once
#include <string>

#include "data/competicao/containers.hpp"
#include "hubs/simulacao/simula_jogos.hpp"

namespace hubs {

Visita_Simulacao Visita_Campeonato();
Visita_Simulacao Visita_Copa();
Visita_Simulacao Visita_FaseGrupos();

// The status line of a played game: `nome`, a line break, then home abbreviation, home
// score, "x", away score, away abbreviation, one blank between each.
std::string Linha_Resultado(const std::string& nome, const data::Lista<data::Clube_Copa>& clubes, int mandt_id,
                            int vist_id, int placar_mandt, int placar_visit);

}  // namespace hubs
