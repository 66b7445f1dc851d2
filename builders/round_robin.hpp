#pragma once
// The double round robin of every league and continental group: each pair of clubs meets
// once at each ground, each club plays once a round, rounds 1 .. n-1 then the return legs
// in rounds n .. 2n-2.
//
//   int numero = 0;                                     // the league numbers from 1
//   auto jogos = builders::Jogos_RoundRobin(ordem, liga_id, numero, Regra_Horario::Sorteado, rng);
//
// The pairing of round r holds the clubs at i and n-1-i of the order, which then turns
// with the first club fixed; a greedy pass then swaps a game of round r >= 2 when its home
// club was already at home in round r-1 (swaps made earlier count). The same order always
// gives the same fixtures; only horario and clima are drawn.
#include <span>

#include "builders/regra_horario.hpp"
#include "data/competicao/registros.hpp"

namespace builders {

// The games in order: the first legs, then their return legs in the same order.
// `competicao_id` goes into every game's campeonato_id (the league, or the group).
// Every game takes ++numero as its jogo_id, so a tournament's groups can share one count.
// Fewer than two clubs or an odd number gives no games, with a log line.
data::Lista<data::Jogo_Campeonato> Jogos_RoundRobin(std::span<const int> clubes, int competicao_id, int& numero,
                                                    Regra_Horario regra, engine::Random& rng);

}  // namespace builders
