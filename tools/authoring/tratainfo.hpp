#pragma once
// The data-file tool's row changes, for its commands and its tests.
#include "data/database.hpp"
#include "engine/random.hpp"

namespace authoring {

// A boot index: one of 0, 2, 19, 24 half the time, else one of the other 25 up to 28.
int GerarChuteira(engine::Random& r);
// New abilities, second and third positions and boots for every player outside club 25, from
// his club's level and whether he starts; a player whose club or line-up row is missing is
// skipped with a warning. Returns how many players changed.
int ModificaHabilidades(data::Database& db, engine::Random& r);
// Names from the real-name fields (players shortened to the shown length).
void NomesReais(data::Database& db);
// Look-alike names for players and coaches (club 25's and coach 25 spared), nicknames for
// clubs and stadiums.
void NomesFicticios(data::Database& db);

}  // namespace authoring
