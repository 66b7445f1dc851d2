#pragma once
// One season date (`Dia_Temporada`) played without the user: today's competitions
// (data::Competicoes_Da_Data: the first kind with a row today, each competition once, the
// round or phase the calendar gives that date), only their open games, in list order; knockout winners sent on (finals into the supercups and
// the recopa); then, after play, the supercup of a country whose first division has
// ended is seeded, and a continental draw runs when it is due.
//
//   auto v = season::Visita_Temporada();      // for the season's simulation scene
//   season::Simular_Data();                   // the same, at once, and the date moved on
#include <string>

#include "data/competicao/calendario.hpp"
#include "engine/random.hpp"
#include "hubs/simulacao/simula_jogos.hpp"

namespace season {

// Today's games as the scene's visit: each plays one game and gives its status line;
// `depois` seeds and draws and gives a draw's title.
hubs::Visita_Simulacao Visita_Temporada(engine::Random& rng = engine::random());

// The date moves on by one, up to the mark of the last date played (65), never beyond.
void Avancar_Data();
// The scene after the date: true when the season's last date is past (the end of the
// season follows), false for the hub.
using data::Temporada_Encerrada;

// Every kick record the season holds (leagues, cups, continental, supercups, recopa).
size_t Total_Cobrancas();

struct Resumo_Data {
    int data_id = 0;
    data::Campo_Calendario tipo = nullptr;  // the kind played; none on a date without rows
    int jogos = 0;                          // games played
    std::string status;                     // the status line the scene would end on
};
// Plays today's date at once and moves the date on.
Resumo_Data Simular_Data(engine::Random& rng = engine::random());

}  // namespace season
