#pragma once
// The fixed knockout layouts (`Jogos_MataMata`): every game of a bracket made at once,
// the first round from the draw's slots, every later game with both clubs 0 until its
// feeders are decided. Game ids, rounds and phases come from the bracket tables the
// advancement uses (match/regras/avanco_mata_mata.hpp), so the two cannot disagree.
//
//   auto slots = builders::Sorteio_Copa(...);
//   auto jogos = builders::Jogos_MataMata(Chave_MataMata::Copa16, slots, 1, Regra_Horario::Sorteado, rng);
//
// The 48-club cup: games 1-16 from the slot table below, games 17-32 with slot 31+k at
// home awaiting the winner of game k; the continental layouts start at game 97 (phase 2,
// after the groups) with every club open, filled by the draw after the groups.
#include <span>

#include "builders/regra_horario.hpp"
#include "data/competicao/registros.hpp"
#include "match/regras/avanco_mata_mata.hpp"

namespace builders {

// Slots a layout's draw fills: 48, 16, 8, or 0 for the continental layouts.
int Vagas_Sorteio(match::Chave_MataMata chave);

// The layout's phases in ascending id, copa_id set; the continental ones start with the
// group phase.
data::Lista<data::Fase> Fases_MataMata(match::Chave_MataMata chave, int copa_id);

// The layout's games in ascending id. A national layout needs exactly its slot count of
// club ids, none 0: otherwise it is refused (no games, a log line), because a first-round
// game without a club could never be played.
data::Lista<data::Jogo_Copa> Jogos_MataMata(match::Chave_MataMata chave, std::span<const int> sorteio, int copa_id,
                                            Regra_Horario regra, engine::Random& rng);

// The clubs of `jogos` once each, in order of first appearance (home before away), each
// the record of `clubes` with that id. A club id missing from `clubes` is logged and
// makes the result empty.
data::Lista<data::Clube_Copa> Clubes_Dos_Jogos(const data::Lista<data::Jogo_Copa>& jogos,
                                               const data::Lista<data::Clube_Copa>& clubes);

}  // namespace builders
