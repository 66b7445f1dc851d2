#pragma once
// The season's calendar: the fixed grid of which competition plays on which of the 64
// dates, and the one reading rule every reader shares (the date simulation, the hub's
// screens, the match deciding which competition a game belongs to).
//
//   const auto& cal = data::Temporada_Completa::calendario;
//   data::Tipo_Da_Data(cal, 38)                      -> &Calendario_Temporada::fg_id
//   data::Ids_Na_Data(cal, 38, &Calendario_Temporada::fg_id)  -> {1, 2}
//   data::Rodada_Por_Data(cal, &Calendario_Temporada::fg_id, 2, 36).rodada  -> 2 ("Playoffs")
//
// A row's kind is the field that carries its one competition id, so a kind is named by
// that field (`Campo_Calendario`).
#include <vector>

#include "data/competicao/registros_temporada.hpp"

namespace data {

using Campo_Calendario = int Calendario_Temporada::*;

// The kinds in the order a date is read: league, national cup, continental, supercup,
// recopa. A date carries rows of one kind only, so the first kind present finds them all.
inline constexpr Campo_Calendario Campos_Calendario[] = {
    &Calendario_Temporada::campeonato_id, &Calendario_Temporada::copa_id,   &Calendario_Temporada::fg_id,
    &Calendario_Temporada::supercopa_id,  &Calendario_Temporada::recopa_id,
};

inline constexpr int kDatasTemporada = 64;
// Past its last date the season's date is a mark kept in the season itself (and so in its
// save): 65 once the last date is played, 66 once the end of the season has counted the
// user's titles, so a title is counted once however often that scene opens. Every reader
// takes any date above 64 as the season over, until the roll-over starts the next at 1.
inline constexpr int kDataUltimaJogada = kDatasTemporada + 1;
inline constexpr int kDataTitulosContados = kDatasTemporada + 2;
inline constexpr bool Data_Encerrada(int data_atual) { return data_atual > kDatasTemporada; }
// The running season (Temporada_Completa) is past its last date; false without a season.
bool Temporada_Encerrada();
// A continental competition's first rows are its group rounds, all of its phase 1.
inline constexpr int kRodadasDeGrupo = 6;

// The grid: one row per competition and date, in date order and within a date in the
// grid's own order (leagues 1, 4, 2, then 3, then 5 to 12), `ano` 0. 338 rows.
const std::vector<Calendario_Temporada>& Grade_Calendario();
// The grid's rows of one date (1 to 64), in row order; empty outside 1-64.
std::vector<Calendario_Temporada> Grade_Da_Data(int data_id);

// The field holding the row's competition id; none when no field (or more than one) is set.
Campo_Calendario Campo_Da_Linha(const Calendario_Temporada& linha);

// The date has a row of that kind.
bool Data_Tem(const Lista<Calendario_Temporada>& calendario, int data_id, Campo_Calendario campo);
// The kind playing on the date: the first of Campos_Calendario with a row there; none for
// a date without rows.
Campo_Calendario Tipo_Da_Data(const Lista<Calendario_Temporada>& calendario, int data_id);
// The competitions of that kind on the date, in row order.
std::vector<int> Ids_Na_Data(const Lista<Calendario_Temporada>& calendario, int data_id, Campo_Calendario campo);

// Where one competition stands on a date. Its k-th row in list order is its k-th step:
// round k of a league, phase k of a national cup, the one game of a supercup or the recopa;
// a continental competition's steps 1 to 6 are its group rounds (phase 1), step k from 7
// on is phase k - 5.
struct Passo_Calendario {
    bool joga = false;     // the competition has a row on that date
    int passo = 0;         // its rows up to and including that date's (0: none yet)
    int rodada = 0;        // the round or phase of that step (0 before its first date)
    int rodada_grupo = 0;  // a continental competition's group round while in phase 1, else 0
};
Passo_Calendario Rodada_Por_Data(const Lista<Calendario_Temporada>& calendario, Campo_Calendario campo, int id,
                                 int data_id);

}  // namespace data
