#pragma once
// A new league: header, 2n-2 rounds, the double round robin of a random club order and
// the league's clubs, as the league mode and a season hold it.
//
//   auto liga = builders::NovoCampeonato(listas, clube_id, engine::random());
//   if (liga) builders::Colocar(std::move(*liga));        // into Campeonato_Completo
#include <optional>

#include "builders/listas_carga.hpp"
#include "data/competicao/containers.hpp"
#include "engine/random.hpp"

namespace builders {

// The league of `liga` from the lists, marked with `clube` (0 for none); its clubs are
// the records of the league's listed entry. None, with a log line, when the league is
// not listed, a membership row names a club the entry does not hold, or the league has
// an odd number of clubs.
std::optional<data::Campeonato_Completo_Temporada> NovoCampeonato_Liga(const Listas_Carga& listas, int liga, int clube,
                                                                       engine::Random& rng);

// The league of the club's first membership row, marked with the club.
std::optional<data::Campeonato_Completo_Temporada> NovoCampeonato(const Listas_Carga& listas, int clube,
                                                                  engine::Random& rng);

// The random club order of a league: its rows' clubs, each slot drawn from those left.
std::vector<int> SorteioClubes(const Listas_Carga& listas, int liga, engine::Random& rng);

}  // namespace builders
