#pragma once
// The cup draws (`Sorteio_Copa`): club ids into a layout's numbered slots.
//
//   auto potes = builders::Potes_Copa(liga, listLigaClube);        // who goes in, pool by pool
//   auto slots = builders::Sorteio_Copa(potes, forcado, rng);
//
// Pools are drawn in turn into the empty slots from slot 0 upwards, each slot taking a
// uniformly drawn member of the current pool, until the pool is used up or only
// `sobra` members are left; a slot never gets written past the last one. Then a forced
// club (the user's) that was not drawn takes a uniformly drawn slot, whose club drops out.
#include <span>
#include <vector>

#include "data/modelos.hpp"
#include "engine/random.hpp"

namespace builders {

struct Potes_Sorteio {
    int vagas = 0;                        // the layout's slots
    int sobra = 0;                        // clubs of a pool left out of the draw
    std::vector<std::vector<int>> potes;  // in the order they fill the slots
    bool forca_clube = false;             // the user's club is sure of a place
};

// The cup mode's draw for league `liga`, from membership rows in row order: leagues 1 to
// 3 give 48 slots filled by the clubs of leagues 3, 2 and 1 in turn; league 4 sixteen
// slots, 4 clubs left out; leagues 5 to 12 eight slots, 2 left out, both with the user's
// club forced in. With `sementes` (the season's cup) the 48-club draw puts those clubs in
// a last pool of their own, whatever their league. No slots for any other league.
Potes_Sorteio Potes_Copa(int liga, const data::Lista<data::LigaClube>& ligaClube, std::span<const int> sementes = {});

// The slots, 0 where no club was drawn.
std::vector<int> Sorteio_Copa(const Potes_Sorteio& potes, int forcado, engine::Random& rng);

}  // namespace builders
