#pragma once
// Filling the match record for a friendly between two clubs: their stored starters
// (keeper first), kicking orders by coach style, first and second kits, the home
// stadium. The preparation screens do this for the player; the match scene does it
// itself only when it is opened with an empty record (from the command line).
#include "data/modelos.hpp"

namespace match {

// Starters of a club in line-up order: the squad members named by its stored line-up.
data::Lista<data::Jogador> Titulares_Do_Clube(const data::Clube_Copa& clube);

// A friendly: `casa_fora` 1 puts the user at home, 2 away.
void Preencher_Amistoso(const std::shared_ptr<data::Clube_Copa>& mandante,
                        const std::shared_ptr<data::Clube_Copa>& visitante, int casa_fora = 1);

// When the record holds no match: a friendly between two clubs of the game database
// (read or built from the shipped tables). False when no two clubs with line-ups exist.
bool Garantir_Partida();

}  // namespace match
