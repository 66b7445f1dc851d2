#pragma once
// Who plays a country's supercup: the one rule, applied whenever the national cup's
// final or the top division's last round is decided, in whatever order they come.
//
//   home  the champion of the country's first division, once every game of it is decided
//   away  the national cup's winner; the league's runner-up when the two are the same club
//
// A place whose club is not known yet keeps what it holds. Each club of the two places
// then stands in the supercup's clubs, and no club stands there twice. A supercup
// already decided is left alone.
namespace match {

// The season league `campeonato_id` is a first division (its Liga row says nivel 1).
bool Primeira_Divisao(int campeonato_id);

// `vencedor_copa`: the cup winner just decided (0: read the cup's final). False, with a
// log line, when the country has no supercup.
bool Semear_Supercopa(int pais_id, int vencedor_copa = 0);

}  // namespace match
