#pragma once
// A new national cup: header, the layout's phases, the drawn bracket and its clubs.
//
//   auto copa = builders::NovaCopa(listas, db.paises, liga, clube_id, engine::random());
//
// The cup is the one of the picked league (leagues 1 to 3 share the 48-club cup of
// country 27); its layout follows the cup's country, the same rule the advancement uses.
#include <optional>
#include <string>
#include <vector>

#include "builders/listas_carga.hpp"
#include "builders/regra_horario.hpp"
#include "data/competicao/containers.hpp"
#include "engine/random.hpp"

namespace builders {

// What differs between the cup mode's cup and a season's cups.
struct Opcoes_Copa {
    int copa_id = 1;
    std::string nome;  // empty: the cup mode's name for the league
    Regra_Horario regra = Regra_Horario::Sorteado;
    std::vector<int> sementes;  // clubs seeded into the last slots of the 48-club cup
};

// The cup of league `liga` marked with `clube` (0 for none), which the 16- and 8-club
// draws are sure to hold. None, with a log line, for a league without a cup, a draw that
// leaves a slot empty or a drawn club missing from the lists.
std::optional<data::Copa_Completa_Temporada> NovaCopa(const Listas_Carga& listas,
                                                      const data::Lista<data::Paises>& paises, int liga, int clube,
                                                      engine::Random& rng, const Opcoes_Copa& opcoes = {});

}  // namespace builders
