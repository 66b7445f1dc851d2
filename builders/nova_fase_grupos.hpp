#pragma once
// A new continental tournament: 32 clubs in eight groups of four, each group a double
// round robin of six rounds whose games run 1-96 across the groups (each kept twice, in
// its group and as a phase-1 game of the tournament, through data::Jogos_Grupo), then the
// knockout games, every one at night but the final.
//
//   auto fg = builders::NovaFaseGrupos(listas.listClubes, clube_id, engine::random());
#include <optional>

#include "builders/tabelas_fixas.hpp"
#include "data/competicao/containers.hpp"
#include "engine/random.hpp"
#include "match/regras/avanco_mata_mata.hpp"

namespace builders {

struct Torneio_Continental {
    int faseGrupos_id = 1;
    const char* nome = "Libertadores";
    Grupos_Fixos grupos = Grupos_Iniciais_Libertadores();
    match::Chave_MataMata chave = match::Chave_MataMata::Continental;
};
// The first-season tables: the group-stage mode plays the first.
Torneio_Continental Libertadores();
Torneio_Continental Sudamericana();

// The tournament marked with `clube` where it plays (the header and its group); 0 marks
// nothing. Its clubs are the records of `clubes` with the table's ids. None, with a log
// line, when a table id is not among them.
std::optional<data::FaseGrupos_Completo_Temporada> NovaFaseGrupos(const data::Lista<data::Clube_Copa>& clubes,
                                                                  int clube, engine::Random& rng,
                                                                  const Torneio_Continental& torneio = Libertadores());

}  // namespace builders
