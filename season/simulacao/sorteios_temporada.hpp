#pragma once
// The two knockout draws that follow the season's continental group stages.
//
//   competition 1 (`SorteioMataMataLiberta`): group winners shuffled into the home places
//     of its games 97-104, runners-up shuffled into their away places; the thirds, in
//     group order, become the away clubs of competition 2's games 97-104 (the playoffs)
//     and join its clubs; a third that is the user's club takes competition 2's mark
//   competition 2 (`SorteioMataMataSuda`): runners-up shuffled into the home places of
//     its playoffs 97-104, winners shuffled into the home places of 105-112
// Each runs once: when every group game of its competition is decided and the places it
// fills are still empty. A missing competition 2 only leaves the thirds unplaced.
#include "data/competicao/containers.hpp"
#include "engine/random.hpp"

namespace season {

// Each returns true when it drew.
bool SorteioMataMataLiberta(data::FaseGrupos_Completo_Temporada& fg, engine::Random& rng = engine::random());
bool SorteioMataMataSuda(data::FaseGrupos_Completo_Temporada& fg, engine::Random& rng = engine::random());

}  // namespace season
