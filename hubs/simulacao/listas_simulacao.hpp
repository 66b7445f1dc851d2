#pragma once
// Which games a simulation visit plays, and the draws that follow a group phase. Lists
// keep the container's order (game-id order); a list is taken once, before any game of
// it is played.
#include <vector>

#include "data/competicao/containers.hpp"
#include "engine/random.hpp"

namespace hubs {

// League mode: the open games of the current round.
data::Lista<data::Jogo_Campeonato> Jogos_Campeonato_Modo();
// Cup mode: the open games of the phase of the first open game (none open: empty).
data::Lista<data::Jogo_Copa> Jogos_Copa_Modo();

// A group-stage tournament (the mode's or a season's), by its lists.
struct Torneio {
    data::Lista<data::Grupo_Completo>& grupos;
    data::Lista<data::Jogo_Copa>& jogos;
};

// Some group game (phase 1) is still undecided.
bool Fase_De_Grupos_Aberta(const Torneio& t);
// Group by group, the undecided games of the first group's current round.
data::Lista<data::Jogo_Campeonato> Jogos_Rodada_Grupos(const Torneio& t);
// The open games (both clubs, no winner) of phase `fase`.
data::Lista<data::Jogo_Copa> Jogos_Abertos_Fase(const Torneio& t, int fase);
// Some knockout game (phase 2 on) is open.
bool Mata_Mata_Aberto(const Torneio& t);

// The clubs at `posicao` (0 first) of each group's standings, in group order; a group
// too small gives 0.
std::vector<int> Colocados(const Torneio& t, int posicao);
// Deals the ids into a new order: place j takes a uniformly drawn one of those left.
std::vector<int> Embaralhar(std::vector<int> ids, engine::Random& rng);

// A draw runs once: every group game decided, and the knockout places it fills (the
// home and/or away places of games primeiro..ultimo) still empty.
bool Pronto_Para_Sorteio(const Torneio& t, int primeiro, int ultimo, bool casa, bool fora);

// The group-stage mode's round-of-16 draw: group winners shuffled into the home places
// of games 97-104, runners-up shuffled into their away places. False (nothing drawn)
// unless the draw is due.
bool Sorteio_Oitavas_Modo(engine::Random& rng = engine::random());

}  // namespace hubs
