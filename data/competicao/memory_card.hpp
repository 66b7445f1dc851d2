#pragma once
// The one object the save file holds: the favourite club, the language and a snapshot
// of each competition mode's running competition.
#include <memory>

#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"

namespace data {

// Codigo_Idioma.
struct Codigo_Idioma {
    static constexpr int nenhum = 0, portugues = 1, espanhol = 2, ingles = 3;
};

struct Memory_Card {
    std::shared_ptr<Temporada_Full> temporada;
    std::shared_ptr<CampeonatoFull> campeonato;
    std::shared_ptr<CopaFull> copa;
    std::shared_ptr<FaseGrupos_Full> faseGrupo;
    int clube_id = 0;  // the favourite club; 0 while none is chosen
    int idioma = 0;    // Codigo_Idioma

    // Four empty snapshots (header ids 0), no club, no language.
    Memory_Card();

    // Empty snapshots: a header of zeros and empty lists; the season's with an empty
    // recopa and no trophy room.
    static std::shared_ptr<Temporada_Full> GetTemp();
    static std::shared_ptr<CampeonatoFull> GetCamp();
    static std::shared_ptr<CopaFull> GetCopa();
    static std::shared_ptr<FaseGrupos_Full> GetFG();

    // Puts an empty snapshot (or header) wherever a card read from a file lacks one, so
    // readers of the card can rely on every snapshot and header being there.
    void Completar();
};

}  // namespace data
