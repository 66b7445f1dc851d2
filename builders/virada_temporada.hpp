#pragma once
// From a finished season to the next: who goes up and down between the three divisions of
// country 27, who plays the two continental competitions, and how their groups are drawn.
//
//   auto linhas = builders::Acesso_Rebaixamento(data::Temporada_Completa::campeonatos);
//   auto liberta = builders::SorteioClubesFG_Liberta(engine::random());   // 32 ids, group A first
//
// Everything here reads the finished season and changes nothing in it.
#include <string>
#include <vector>

#include "data/competicao/temporada.hpp"
#include "engine/random.hpp"

namespace builders {

// The next season's membership rows from the final tables, one row per club, leagues
// visited in id order and each table from the top: league 1 sends places 17 and below
// down, league 2 sends 1-4 up and 17 and below down, league 3 sends 1-4 up; every other
// league keeps its clubs.
data::Lista<data::LigaClube> Acesso_Rebaixamento(const data::Lista<data::Campeonato_Completo_Temporada>& campeonatos);
// The league a club on place `lugar` (1 = first) of league `liga` plays in next season.
int Liga_Seguinte(int liga, int lugar);

// The given ids in continental-ranking order, then those the ranking leaves out, in the
// order given (each ranked id once).
std::vector<int> RankingConmebol(const std::vector<int>& clubes);

// A country's continental places. `tabela` is its final table (league 1 for country 27),
// `campeao_copa` its cup winner, L and S the two continental champions.
struct Vagas {
    std::vector<int> liberta;
    std::vector<int> sula;
};
Vagas Vagas_Continentais(int pais_id, const std::vector<int>& tabela, int campeao_copa, int campeao_lib,
                         int campeao_sula);

// The countries in the order their places enter the draw.
const std::vector<int>& Paises_Continentais();

// The pots and groups from given entrants (ranked here). Libertadores: `entrantes` are S
// then the countries' places (31 ids); L heads group A and S plays from pot A or B.
// Sudamericana: the 32 countries' places. Both give 32 ids in group order (A's four first,
// one per pot). Empty when the entrants do not fill four pots of eight distinct clubs.
std::vector<int> Sorteio_Potes_Liberta(int campeao_lib, int campeao_sula, const std::vector<int>& entrantes,
                                       engine::Random& rng);
std::vector<int> Sorteio_Potes_Suda(const std::vector<int>& entrantes, engine::Random& rng);

// The same over the running season (its tables, cup winners and continental champions).
std::vector<int> GetClubePaisLiberta(int pais_id, int campeao_lib, int campeao_sula);
std::vector<int> GetClubePaisSula(int pais_id, int campeao_lib, int campeao_sula);
std::vector<int> SorteioClubesFG_Liberta(engine::Random& rng);
std::vector<int> SorteioClubesFG_Suda(engine::Random& rng);

// --- the roll-over --------------------------------------------------------------------

// What keeps the running season from its next one ("" when every league game is played
// and every cup, continental, supercup and recopa final decided).
std::string Pendencia_Temporada();

// The next year's season in place: year + 1 and date 1; memberships by promotion and
// relegation; the league list (league-id order, clubs in row order); both continental
// competitions drawn afresh; new leagues, cups (country 27 seeding its first 12 league-1
// rows), supercups and recopa. Clubs, players, line-ups, dates, calendar and trophy room
// stay the same objects. False, with a log line and nothing changed, for a season that is
// not finished or a next one that cannot be built.
bool Virada_Temporada(engine::Random& rng);

// The steps it shares with its tests.
data::Lista<data::Liga> GetLigas(const data::Lista<data::Liga>& ligas, const data::Lista<data::LigaClube>& linhas,
                                 const data::Lista<data::Clube_Copa>& clubes);
std::vector<int> Sementes_Copa_Seguinte(const data::Lista<data::LigaClube>& linhas);

}  // namespace builders
