#pragma once
// The running state of a shoot-out, the same in the kinds of match that play one (the
// friendly with its competitions, the online match): the round's number, the score, each
// side's place in its kicking order, the orders and the players.
#include <vector>

#include "data/modelos.hpp"
#include "match/regras/regras_disputa.hpp"

namespace match {

struct Estado_Disputa {
    int turno = 0;          // the round (1..5, again from 1 in sudden death)
    Placar_Disputa placar;  // scores, kick counts, sudden death, end
    int contaBatedorCasa = 0, contaBatedorFora = 0;
    std::vector<int> indexCasa, indexFora;
    data::Lista<data::Jogador> jogCasa, jogFora;
};

}  // namespace match
