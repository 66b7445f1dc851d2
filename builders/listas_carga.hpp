#pragma once
// What a competition is built from: leagues with their member clubs, the clubs and the
// membership rows. The loading scenes copy them from the game database (`Selects`); a
// season passes its own lists, so the same builders serve both.
#include <functional>
#include <span>

#include "data/banco_modelos.hpp"

namespace builders {

struct Listas_Carga {
    data::Lista<data::Clube_Copa> listClubes;    // members of a listed league, database order
    data::Lista<data::Liga> listLigas;           // copies, ascending by name; their clubs the database's records
    data::Lista<data::LigaClube> listLigaClube;  // rows of leagues above 0, database order
};

// The leagues whose id passes `listar` (by default every id above 0), each as a new
// league holding the same club records, ascending by name (equal names keep their
// order); the clubs found in them and the rows of leagues above 0, both in database order.
Listas_Carga Selects(const data::Banco_Modelos& db, const std::function<bool(int liga)>& listar = {});

// Keeps only the clubs of `ids` in the three lists; a league left without clubs stays
// listed, empty.
void Filtrar_Clubes(Listas_Carga& listas, std::span<const int> ids);

// The country of the club in the full club list; 0 when it is not there.
int Select_LigaPais(const data::Lista<data::Clube_Copa>& clubes, int clube_id);

// The first record with that id, or none.
std::shared_ptr<data::Clube_Copa> Clube_Por_Id(const data::Lista<data::Clube_Copa>& clubes, int clube_id);

}  // namespace builders
