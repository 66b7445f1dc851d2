#pragma once
// The first season of a career, built into the running season (Temporada_Completa):
//
//   auto listas = builders::Selects(*db);                  // what the loading scene offers
//   builders::NovaTemporada(listas, db->paises, clube_id, engine::random());
//   card->SetTemporada();
//
// Twelve leagues, the two continental tournaments, one national cup, one supercup per
// country, the recopa, the players and line-ups, the 64 dates with their calendar, and
// the user's trophy room. Nothing is played yet. The season holds its own deep copy of
// the leagues, clubs, players and line-ups (one copy of the whole set, so a club is one
// record wherever the season holds it): play and edits in the season never reach the
// game database.
//
// Wherever the order of the leagues decides an id, a seed or a row, leagues go by id.
#include <memory>
#include <string>
#include <vector>

#include "builders/listas_carga.hpp"
#include "data/competicao/temporada.hpp"
#include "engine/random.hpp"

namespace builders {

// Replaces every field of Temporada_Completa with a new first season for `clube`, in the
// year of the engine's clock. False, with a log line and nothing changed, for a club that
// plays in no listed league.
bool NovaTemporada(const Listas_Carga& listas, const data::Lista<data::Paises>& paises, int clube, engine::Random& rng);

// --- the steps, each over lists the season already holds -------------------------------

// The leagues in ascending id (equal ids keep their order).
data::Lista<data::Liga> Ligas_Por_Id(const data::Lista<data::Liga>& ligas);
// The first divisions (nivel 1) in ascending id, the first of each country only.
data::Lista<data::Liga> Primeiras_Divisoes(const data::Lista<data::Liga>& ligas);
// The country of the league holding the club's first membership row; 0 when none does.
int Pais_Do_Clube(const Listas_Carga& listas, int clube);

// One league competition per listed league, in id order, marked on the user's league.
data::Lista<data::Campeonato_Completo_Temporada> GetCampeonatos(const Listas_Carga& listas, int clube,
                                                                engine::Random& rng);
// "Libertadores" then "Sudamericana" from the fixed groups; a tournament whose table
// names a club the lists do not hold is left out, with a log line.
data::Lista<data::FaseGrupos_Completo_Temporada> GetFaseGrupos(const Listas_Carga& listas, int clube,
                                                               engine::Random& rng);

// The first-season name of a country's cup; "Copa " and the country's short name for a
// country outside the table.
std::string Nome_Copa_Temporada(int pais_id, const std::string& pais_nome);
// One cup per first division's country, copa_id 1, 2 .. in league-id order, every game at
// night, the seeded clubs in the last slots of the 48-club cup (`sementes`, or the first
// season's fixed ones), marked (and the user's club sure of a place) in the user's country.
data::Lista<data::Copa_Completa_Temporada> GetCopas(const Listas_Carga& listas, const data::Lista<data::Paises>& paises,
                                                    int clube, engine::Random& rng,
                                                    const std::vector<int>* sementes = nullptr);
// One supercup per first division's country, "Supercopa-" and the country's short name,
// one open game each; no clubs until the season fills them.
data::Lista<data::Supercopa_Completa_Temporada> GetSupercopas(const data::Lista<data::Liga>& ligas,
                                                              const data::Lista<data::Paises>& paises,
                                                              engine::Random& rng);
// The recopa: one open game at night.
std::shared_ptr<data::Supercopa_Completa_Temporada> Get_Recopa(engine::Random& rng);

// For each club with a squad, in list order: all its players, and its line-up (a club
// without a stored line-up adds none).
data::Lista<data::Jogador> GetJogadores(const data::Lista<data::Clube_Copa>& clubes);
data::Lista<data::Escalacao> GetEscalacoes(const data::Lista<data::Clube_Copa>& clubes);

// The user's titles per competition of the running season, from the starting-titles
// tables: one row per league, cup, supercup and continental tournament, and the recopa.
std::shared_ptr<data::TrophyRoom> GetTrophyRoom();

}  // namespace builders
