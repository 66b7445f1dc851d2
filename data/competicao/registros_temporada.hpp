#pragma once
// The season's own records: its header, dates, calendar rows and the user's trophy room.
// Field order is the save file's format.
#include "data/modelos.hpp"

namespace data {

struct Temporada {
    int temporada_id = 0;  // 0: no season
    int ano_inicio = 0;
    int clube_id = 0;    // the user's club
    int data_atual = 0;  // 1..64; then 65 last date done, 66 titles counted (calendario.hpp)
    int ano_atual = 0;
};

struct Datas_Temporada {
    int data_id = 0;
    int ano = 0;
};

// One competition playing on one date: exactly one of the last five ids is set.
struct Calendario_Temporada {
    int ano = 0;
    int data_id = 0;
    int campeonato_id = 0;
    int copa_id = 0;
    int supercopa_id = 0;
    int fg_id = 0;
    int recopa_id = 0;
};

// Trophy-room rows: the user's titles in one competition.
struct Championship {
    int ID = 0;  // campeonato_id of a season league
    int Quantity = 0;
};
struct Cup {
    int ID = 0;  // pais_ID of a national cup
    int Quantity = 0;
};
struct SuperCup {
    int ID = 0;  // pais_ID of a national supercup
    int Quantity = 0;
};
struct Continental {
    int ID = 0;  // faseGrupos_id
    int Quantity = 0;
};
struct Recup {
    int ID = 0;  // the recopa's supercopa_id
    int Quantity = 0;
};

struct TrophyRoom {
    Lista<Championship> championships;
    Lista<Cup> cups;
    Lista<SuperCup> superCups;
    Lista<Continental> continentals;
    Lista<Recup> recopas;
};

}  // namespace data
