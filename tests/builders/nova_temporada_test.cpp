// A new first season built from the shipped world: its leagues, cups, continental
// tournaments, supercups, recopa, calendar and trophy room, the user's marks, and the
// season's own copies of the clubs.
#include "builders/nova_temporada.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "builders/dictionary_trophies.hpp"
#include "builders/tabelas_fixas.hpp"
#include "data/competicao/calendario.hpp"
#include "data/competicao/copia_profunda.hpp"
#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "mundo_enviado.hpp"

using builders_teste::banco;
using T = data::Temporada_Completa;
using C = data::Calendario_Temporada;

namespace {

// The season lives in static containers, so they are emptied on both sides of each test. The clock
// is fixed because the season takes its starting year from it, 2031 in these checks.
class NovaTemporada : public ::testing::Test {
protected:
    void SetUp() override {
        engine::clock::set_date(2031, 3, 4);
        T::ClearAll();
    }
    void TearDown() override {
        engine::clock::reset();
        T::ClearAll();
    }
    // The database is a single object for the whole test program; tests that only read use these
    // lists, those that edit take the copies below.
    static builders::Listas_Carga listas() { return builders::Selects(banco()); }
    // Lists the test may change without touching the database service.
    static builders::Listas_Carga listas_proprias() {
        // Only the clubs, the leagues and the league rows are replaced by copies, so a test should
        // edit through these three and nothing else.
        auto l = listas();
        data::Copia_Profunda c;
        l.listClubes = c.copiar(l.listClubes);
        l.listLigas = c.copiar(l.listLigas);
        l.listLigaClube = c.copiar(l.listLigaClube);
        return l;
    }
    // The same club, seed and lists give the same draw again. The default lists are made anew at
    // each call. A failed ASSERT in here ends only this helper, and the test carries on.
    static void nova(int clube, uint64_t semente = 1, const builders::Listas_Carga& l = listas()) {
        engine::Random rng(semente);
        ASSERT_TRUE(builders::NovaTemporada(l, banco().paises, clube, rng));
    }
};

// Rows with league 0 or less are passed over; a result of 0 means the club plays in no league.
int liga_do_clube(int clube) {
    for (const auto& r : banco().ligaClube)
        if (r->clube == clube && r->liga > 0) return r->liga;
    return 0;
}

// Clubs come in the order of the database's rows, which the tests rely on when they pick the first
// or the last one.
std::vector<int> clubes_da_liga(int liga) {
    std::vector<int> v;
    for (const auto& r : banco().ligaClube)
        if (r->liga == liga) v.push_back(r->clube);
    return v;
}

// An unknown country gives an empty text, so a name built from it would end at its prefix.
std::string abrev(int pais) {
    for (const auto& p : banco().paises)
        if (p->pais_id == pais) return p->nome_abrev;
    return "";
}

bool semente(int clube) {
    const auto& s = builders::Sementes_Copa_27();
    return std::find(s.begin(), s.end(), clube) != s.end();
}

// The draw's slots of the 48-club cup, read back from its first two phases.
std::vector<int> slots_48(const data::Copa_Completa_Temporada& c) {
    // This is the draw table read backwards: row k - 1 gives the slots of game k, so game 4 with
    // {12, 1} returns its home club to slot 12 and its away club to slot 1.
    constexpr int primeira[16][2] = {{28, 0}, {8, 9},   {10, 11}, {12, 1}, {29, 2}, {13, 14}, {15, 16}, {17, 3},
                                     {30, 4}, {18, 19}, {20, 21}, {22, 5}, {31, 6}, {23, 24}, {25, 26}, {27, 7}};
    std::vector<int> s(48, 0);
    for (int k = 1; k <= 16; ++k) {
        s[primeira[k - 1][0]] = c.jogos[k - 1]->mandt_id;
        s[primeira[k - 1][1]] = c.jogos[k - 1]->vist_id;
    }
    // Home clubs of games 17 to 32 fill slots 32 to 47. This works only before a game is played or
    // a slot is empty, since the function trusts the ids as they stand.
    for (int k = 17; k <= 32; ++k) s[31 + (k - 16)] = c.jogos[k - 1]->mandt_id;
    return s;
}

// Ids are searched because a tournament's knockout games follow its group games; null means that
// the id is not there.
std::shared_ptr<data::Jogo_Copa> jogo(const data::Lista<data::Jogo_Copa>& jogos, int id) {
    for (const auto& j : jogos)
        if (j->jogo_id == id) return j;
    return nullptr;
}

// A club of the league in neither continental table.
int fora_dos_torneios(int liga) {
    // The tables are fixed, so the club found is the same for each seed. A result of 0 would mean
    // that the whole league plays in a tournament.
    std::vector<int> fg = builders::Clubes_Dos_Grupos(builders::Grupos_Iniciais_Libertadores());
    for (int c : builders::Clubes_Dos_Grupos(builders::Grupos_Iniciais_Sudamericana())) fg.push_back(c);
    for (int c : clubes_da_liga(liga))
        if (std::find(fg.begin(), fg.end(), c) == fg.end()) return c;
    return 0;
}

}  // namespace

TEST_F(NovaTemporada, EveryCompetitionOfTheFirstSeasonInItsPlace) {
    nova(3);
    ASSERT_TRUE(T::temporada);
    EXPECT_EQ(T::temporada->temporada_id, 1);
    EXPECT_EQ(T::temporada->ano_inicio, 2031);
    EXPECT_EQ(T::temporada->ano_atual, 2031);
    EXPECT_EQ(T::temporada->data_atual, 1);
    EXPECT_EQ(T::temporada->clube_id, 3);
    ASSERT_EQ(T::campeonatos.size(), 12u);
    // The position is the league id minus one here, so the place in the list must not depend on
    // how the database sorts its leagues.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(T::campeonatos[i]->campeonato->campeonato_id, i + 1);
    ASSERT_EQ(T::faseGrupos.size(), 2u);
    EXPECT_EQ(T::faseGrupos[0]->faseGrupos->nome, "Libertadores");
    EXPECT_EQ(T::faseGrupos[1]->faseGrupos->nome, "Sudamericana");
    EXPECT_EQ(T::copas.size(), 10u);
    EXPECT_EQ(T::supercopas.size(), 10u);
    ASSERT_TRUE(T::recopa && T::recopa->supercopa);
    EXPECT_EQ(T::ligas.size(), 12u);
    // The season takes over the whole club list, clubs of no league included, not just those that
    // play.
    EXPECT_EQ(T::clubes.size(), listas().listClubes.size());
    EXPECT_EQ(T::datas.size(), 64u);
    ASSERT_EQ(T::calendario.size(), 338u);
    for (const auto& c : T::calendario) EXPECT_EQ(c->ano, 2031);
    // Nothing is played yet.
    for (const auto& c : T::campeonatos) {
        EXPECT_TRUE(c->cobrancas.empty());
        for (const auto& j : c->jogos) EXPECT_EQ(j->vencedor, 0);
    }

    // The calendar and the builders agree on every competition's size: a league has a
    // date per round, a cup per phase, a tournament per group round and knockout phase.
    for (const auto& c : T::campeonatos) {
        const int id = c->campeonato->campeonato_id;
        // There are 64 dates, so asking at date 64 gives the last step of a competition, which
        // must equal the number of rounds built. A mismatch would leave rounds without a date, or
        // dates without games.
        EXPECT_EQ(data::Rodada_Por_Data(T::calendario, &C::campeonato_id, id, 64).passo, int(c->rodadas.size())) << id;
    }
    for (const auto& c : T::copas) {
        const int id = c->copa->copa_id;
        EXPECT_EQ(data::Rodada_Por_Data(T::calendario, &C::copa_id, id, 64).passo, int(c->fases.size())) << id;
    }
    for (const auto& f : T::faseGrupos) {
        const int id = f->faseGrupos->faseGrupos_id;
        // For a tournament the phase is in rodada, not in passo as for leagues and cups; group
        // rounds are checked separately because they all belong to phase 1.
        EXPECT_EQ(data::Rodada_Por_Data(T::calendario, &C::fg_id, id, 64).rodada, int(f->fases.size())) << id;
        EXPECT_EQ(int(f->grupos[0]->rodadas.size()), data::kRodadasDeGrupo);
    }
}

TEST_F(NovaTemporada, OneNationalCupPerCountryWithItsFirstSeasonName) {
    nova(3);
    // Each game knocks out one club, so the games are one fewer than the clubs: 48 give 47, 16
    // give 15, 8 give 7.
    struct Caso {
        int pais;
        const char* nome;
        std::size_t fases, jogos, clubes;
    };
    const std::vector<Caso> casos{
        {27, "Copa Brasil", 6, 47, 48},   {8, "Copa Argentina", 4, 15, 16}, {25, "Copa Bolivia", 3, 7, 8},
        {38, "Copa Chile", 3, 7, 8},      {44, "Copa Colombia", 3, 7, 8},   {56, "Copa Ecuator", 3, 7, 8},
        {149, "Copa Paraguay", 3, 7, 8},  {150, "Copa Peru", 3, 7, 8},      {200, "Copa Uruguay", 3, 7, 8},
        {204, "Copa Venezuela", 3, 7, 8},
    };
    ASSERT_EQ(T::copas.size(), casos.size());
    // The list fixes the order as well as the contents: the cup at index i has id i + 1, so a
    // country out of place fails here.
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const auto& c = *T::copas[i];
        SCOPED_TRACE(casos[i].nome);
        EXPECT_EQ(c.copa->copa_id, int(i) + 1);
        EXPECT_EQ(c.copa->pais_ID, casos[i].pais);
        EXPECT_EQ(c.copa->nome, casos[i].nome);
        EXPECT_EQ(c.copa->pais_nome, abrev(casos[i].pais));
        EXPECT_EQ(c.fases.size(), casos[i].fases);
        EXPECT_EQ(c.jogos.size(), casos[i].jogos);
        EXPECT_EQ(c.clubes.size(), casos[i].clubes);
        for (const auto& j : c.jogos) {
            EXPECT_EQ(j->horario, 1) << "game " << j->jogo_id;  // every cup game at night, finals too
            EXPECT_EQ(j->copa_id, c.copa->copa_id);
        }
        for (const auto& f : c.fases) EXPECT_EQ(f->copa_id, c.copa->copa_id);
    }
}

TEST_F(NovaTemporada, TheLargeCupDrawsLeagueByLeagueWithTheSeedsLast) {
    // Several seeds are tried because one draw could have the right bands by luck.
    for (uint64_t s : {1u, 2u, 3u}) {
        nova(60, s);  // a user outside country 27: the draw treats nobody apart
        const auto slots = slots_48(*T::copas[0]);
        SCOPED_TRACE(s);
        for (int i = 0; i < 48; ++i) {
            const int c = slots[i];
            const int liga = liga_do_clube(c);
            // The seed test comes first because seeds also belong to a league and would otherwise
            // be counted there.
            const char* grupo = semente(c) ? "seed" : liga == 3 ? "league 3" : liga == 2 ? "league 2" : "league 1";
            // The bands are 8 clubs of league 3, 17 of league 2, 11 of league 1 and 12 seeds, 48
            // in all. Slots 32 to 35 are league 1 clubs that also wait in the second round.
            const char* esperado = i < 8 ? "league 3" : i < 25 ? "league 2" : i < 36 ? "league 1" : "seed";
            EXPECT_STREQ(grupo, esperado) << "slot " << i << " club " << c;
        }
        // A set of 48 without 0 shows that no club was drawn twice and no slot left empty.
        std::set<int> unicos(slots.begin(), slots.end());
        EXPECT_EQ(unicos.size(), 48u);
        EXPECT_EQ(unicos.count(0), 0u);
    }
}

TEST_F(NovaTemporada, TheUserIsMarkedWhereTheyPlay) {
    // This club must be outside both fixed tournament tables, so that its expected tournament is
    // 0.
    const int argentino = fora_dos_torneios(4);
    struct Caso {
        int clube;
        int liga, copa;  // the marked league and cup ids
        int fg, grupo;   // the marked tournament and group (0: none)
    };
    // The cases pair a club in a tournament with one that has only its league and cup, inside and
    // outside country 27. Tournament ids are 1 and 2, so an expected 0 matches neither and all
    // marks must be 0.
    const std::vector<Caso> casos{
        {3, 1, 1, 2, 4},  // league 1, seeded in cup 1, Sudamericana group D
        {argentino, 4, 2, 0, 0},
        {5, 1, 1, 1, 1},  // Libertadores group A
        {fora_dos_torneios(9), 9, 7, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clube);
        nova(c.clube);
        // The mark is the user's club id in the one competition where they play and 0 in the
        // others; the check covers the unmarked ones too.
        for (const auto& l : T::campeonatos)
            EXPECT_EQ(l->campeonato->clube_id, l->campeonato->campeonato_id == c.liga ? c.clube : 0)
                << "league " << l->campeonato->campeonato_id;
        for (const auto& k : T::copas) {
            const bool minha = k->copa->copa_id == c.copa;
            EXPECT_EQ(k->copa->clube_id, minha ? c.clube : 0) << "cup " << k->copa->copa_id;
            // A mark on a cup is not enough: the club must also be among the cup's clubs.
            if (minha) {
                EXPECT_TRUE(
                    std::any_of(k->clubes.begin(), k->clubes.end(), [&](auto& x) { return x->clube_ID == c.clube; }));
            }
        }
        for (const auto& f : T::faseGrupos) {
            const int id = f->faseGrupos->faseGrupos_id;
            EXPECT_EQ(f->faseGrupos->clube_id, id == c.fg ? c.clube : 0) << "tournament " << id;
            // Both tournaments have groups with the same numbers, so the tournament id is compared
            // along with the group id.
            for (const auto& g : f->grupos)
                EXPECT_EQ(g->grupo->clube_id, id == c.fg && g->grupo->grupo_id == c.grupo ? c.clube : 0)
                    << "tournament " << id << " group " << g->grupo->grupo_id;
        }
        // Supercups start without clubs, so none can carry the user's mark yet.
        for (const auto& s : T::supercopas) EXPECT_EQ(s->supercopa->clube_id, 0);
        // Called without an id, these lookups find the user's own competition, which depends on
        // the marks checked above.
        EXPECT_EQ(T::Campeonato()->campeonato->campeonato_id, c.liga);
        EXPECT_EQ(T::Copa()->copa->copa_id, c.copa);
    }
}

TEST_F(NovaTemporada, TheUserAlwaysHasAPlaceInTheCupOfTheirCountry) {
    // The 16-club draw leaves four clubs out; the user is forced in whatever the draw.
    const int usuario = clubes_da_liga(4).back();
    // An even draw takes 16 of 20 clubs, so a user left to chance would miss about one cup in
    // five. Getting in 25 times running would then happen about 0.4 times in a hundred.
    for (uint64_t s = 1; s <= 25; ++s) {
        nova(usuario, s);
        const auto& c = *T::copas[1];
        ASSERT_EQ(c.copa->clube_id, usuario);
        // Nobody has advanced yet, so the club can stand only in a first-round game: 0 would mean
        // left out, 2 drawn twice.
        int vezes = 0;
        for (const auto& j : c.jogos) vezes += (j->mandt_id == usuario) + (j->vist_id == usuario);
        EXPECT_EQ(vezes, 1) << "seed " << s;
        for (std::size_t k = 2; k < T::copas.size(); ++k) EXPECT_EQ(T::copas[k]->copa->clube_id, 0);
    }
}

TEST_F(NovaTemporada, ContinentalGamesKeepTheirOwnIdsAndTimes) {
    nova(3);
    const auto& lib = T::faseGrupos[0]->jogos;
    const auto& sud = T::faseGrupos[1]->jogos;
    // Both tournaments have 96 group games, 8 groups of 12. The first adds a bracket of 15 for
    // 111, the second also a playoff round of 8 for 119.
    ASSERT_EQ(lib.size(), 111u);
    ASSERT_EQ(sud.size(), 119u);
    struct Caso {
        const data::Lista<data::Jogo_Copa>* jogos;
        int id, fase, horario;
    };
    // Game 111 is the final of the first tournament but only a phase 3 game of the second, so
    // phase and time must follow each tournament's own bracket and not the id alone.
    for (const auto& c : std::vector<Caso>{{&lib, 1, 1, 1},
                                           {&lib, 96, 1, 1},
                                           {&lib, 97, 2, 1},
                                           {&lib, 111, 5, 0},  // the final, by day
                                           {&sud, 111, 3, 1},  // a round-of-sixteen game at night
                                           {&sud, 97, 2, 1},
                                           {&sud, 119, 6, 0}}) {
        auto j = jogo(*c.jogos, c.id);
        ASSERT_TRUE(j) << c.id;
        EXPECT_EQ(j->fase_id, c.fase) << c.id;
        EXPECT_EQ(j->horario, c.horario) << c.id;
    }
    for (const auto& f : T::faseGrupos) EXPECT_EQ(f->clubes.size(), 32u);
}

TEST_F(NovaTemporada, SupercupsAndRecopaStartAsOpenFrames) {
    nova(3);
    // The countries follow the order of the leagues, each once although country 27 has three
    // leagues; it is the same order as the cups.
    const std::vector<int> paises{27, 8, 25, 38, 44, 56, 149, 150, 200, 204};
    ASSERT_EQ(T::supercopas.size(), paises.size());
    for (std::size_t i = 0; i < paises.size(); ++i) {
        const auto& s = *T::supercopas[i];
        EXPECT_EQ(s.supercopa->supercopa_id, int(i) + 1);
        EXPECT_EQ(s.supercopa->pais_ID, paises[i]);
        EXPECT_EQ(s.supercopa->nome, "Supercopa-" + abrev(paises[i]));
        EXPECT_FALSE(s.supercopa->pais_nome.empty());
        EXPECT_TRUE(s.clubes.empty());
        EXPECT_TRUE(s.cobrancas.empty());
        // The game exists from the start with its own and its supercup's id, while its sides,
        // winner and phase stay 0 until the clubs are known.
        ASSERT_TRUE(s.jogo);
        EXPECT_EQ(s.jogo->jogo_id, 1);
        EXPECT_EQ(s.jogo->copa_id, int(i) + 1);
        EXPECT_EQ(s.jogo->mandt_id + s.jogo->vist_id + s.jogo->vencedor + s.jogo->fase_id, 0);
    }
    const auto& r = *T::recopa;
    EXPECT_EQ(r.supercopa->supercopa_id, 1);
    EXPECT_EQ(r.supercopa->nome, "Recopa");
    // The recopa belongs to no country, so its country id is 0 and the country's name is empty.
    EXPECT_EQ(r.supercopa->pais_ID, 0);
    EXPECT_TRUE(r.supercopa->pais_nome.empty());
    EXPECT_EQ(r.jogo->horario, 1);
    EXPECT_EQ(r.jogo->copa_id, 1);
    EXPECT_TRUE(r.clubes.empty());
}

TEST_F(NovaTemporada, LeaguesGoByIdWhateverTheirNames) {
    // Names whose text order is the reverse of the ids; a second first division for
    // country 8, and one with no clubs listed.
    auto l = listas_proprias();
    // The added letter falls as the id rises: league 1 gets 'y', league 12 gets 'n'. Sorting by
    // name then puts league 12 first, and code that trusted the list's order would fail below.
    for (auto& liga : l.listLigas) liga->nome = std::string(1, char('z' - liga->liga)) + liga->nome;
    std::stable_sort(l.listLigas.begin(), l.listLigas.end(), [](auto& a, auto& b) { return a->nome < b->nome; });
    // League 6 moves to country 8, which already has league 4, so country 38 disappears and 8 must
    // still count once. League 7 loses its clubs, so its championship cannot be made while country
    // 44 keeps its cup and supercup.
    for (auto& liga : l.listLigas)
        if (liga->liga == 6) liga->pais_id = 8;
        else if (liga->liga == 7) liga->clubes.clear();
    engine::log::Capture log;
    engine::log::set_quiet(true);
    nova(3, 1, l);
    engine::log::set_quiet(false);
    EXPECT_TRUE(log.contains("league 7"));  // its league cannot be made without its clubs
    // Ids are only compared with their neighbours because 7 is missing from the row; the strict
    // order also rules out a league made twice.
    for (std::size_t i = 1; i < T::campeonatos.size(); ++i)
        EXPECT_LT(T::campeonatos[i - 1]->campeonato->campeonato_id, T::campeonatos[i]->campeonato->campeonato_id);
    std::vector<int> copas, supercopas;
    for (const auto& c : T::copas) copas.push_back(c->copa->pais_ID);
    for (const auto& s : T::supercopas) supercopas.push_back(s->supercopa->pais_ID);
    const std::vector<int> esperado{27, 8, 25, 44, 56, 149, 150, 200, 204};  // country 8 once
    EXPECT_EQ(copas, esperado);
    EXPECT_EQ(supercopas, esperado);
    // Supercups are numbered by their place in the list, so the ids stay without gaps although one
    // country is gone.
    for (std::size_t i = 0; i < T::supercopas.size(); ++i)
        EXPECT_EQ(T::supercopas[i]->supercopa->supercopa_id, int(i) + 1);
    // The league without listed clubs still names its supercup from its country.
    EXPECT_EQ(T::supercopas[3]->supercopa->nome, "Supercopa-" + abrev(44));
    // The trophy room has one cup row per country, so it shrinks from ten to nine together with
    // the cups.
    EXPECT_EQ(T::trophyRoom->cups.size(), esperado.size());
}

TEST_F(NovaTemporada, TrophyRoomStartsFromTheClubsTitles) {
    using D = builders::Dictionary_Trophies;
    struct Caso {
        int clube;
        std::map<int, int> ligas;  // league id -> count; unlisted leagues 0
        int copa, supercopa, lib, sud, recopa;
    };
    const int dois = 2;
    // Some counts are written out and some are asked of the titles dictionary. The latter show
    // that a title lands in the right row, whatever the table holds.
    const std::vector<Caso> casos{
        {53, {{4, 35}}, D::GetCopa(53), D::GetSupercopa(53), 6, 2, 4},
        {1,
         {{1, 7}, {2, 1}, {3, 0}},
         D::GetCopa(1),
         D::GetSupercopa(1),
         D::GetLibertadores(1),
         D::GetSulamericana(1),
         D::GetRecopa(1)},
        {dois,
         {{1, 11}, {2, 2}, {3, D::GetNacional_C(2)}},
         D::GetCopa(2),
         D::GetSupercopa(2),
         D::GetLibertadores(2),
         D::GetSulamericana(2),
         D::GetRecopa(2)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clube);
        nova(c.clube);
        const auto& t = *T::trophyRoom;
        // 12 leagues, 10 cups, 10 supercups, 2 tournaments and 1 recopa make 35 rows, including
        // those with no title.
        EXPECT_EQ(
            t.championships.size() + t.cups.size() + t.superCups.size() + t.continentals.size() + t.recopas.size(),
            35u);
        ASSERT_EQ(t.championships.size(), 12u);
        for (std::size_t i = 0; i < 12; ++i) {
            const int id = T::campeonatos[i]->campeonato->campeonato_id;
            EXPECT_EQ(t.championships[i]->ID, id);
            // The count is checked before at(), which would throw for a league the case does not
            // list.
            EXPECT_EQ(t.championships[i]->Quantity, c.ligas.count(id) ? c.ligas.at(id) : 0) << "league " << id;
        }
        // Cup and supercup rows carry the country's id, not the cup's number, so the club's titles
        // may show only in the row of its own country.
        const int pais = builders::Clube_Por_Id(T::clubes, c.clube)->pais_id;
        for (const auto& r : t.cups) EXPECT_EQ(r->Quantity, r->ID == pais ? c.copa : 0) << "cup of " << r->ID;
        for (const auto& r : t.superCups)
            EXPECT_EQ(r->Quantity, r->ID == pais ? c.supercopa : 0) << "supercup of " << r->ID;
        ASSERT_EQ(t.continentals.size(), 2u);
        EXPECT_EQ(t.continentals[0]->ID, 1);
        EXPECT_EQ(t.continentals[0]->Quantity, c.lib);
        EXPECT_EQ(t.continentals[1]->ID, 2);
        EXPECT_EQ(t.continentals[1]->Quantity, c.sud);
        ASSERT_EQ(t.recopas.size(), 1u);
        EXPECT_EQ(t.recopas[0]->ID, 1);
        EXPECT_EQ(t.recopas[0]->Quantity, c.recopa);
    }
}

TEST_F(NovaTemporada, TheSeasonHoldsItsOwnCopiesOfTheClubs) {
    const auto& db = banco();
    // The starter is noted before the season is built, so the check at the end covers both the
    // building and the edit.
    const int titular_antes = db.clubes[2]->escalacao->titulares[1];
    nova(3);
    // Plain addresses let clubs, line-ups and players share one set. Equal values would prove
    // nothing here, as a good copy has them too.
    std::set<const void*> do_banco;
    for (const auto& c : db.clubes) {
        do_banco.insert(c.get());
        do_banco.insert(c->escalacao.get());
        for (const auto& j : c->elenco) do_banco.insert(j.get());
    }
    for (const auto& c : T::clubes) {
        EXPECT_FALSE(do_banco.count(c.get())) << c->clube_ID;
        EXPECT_FALSE(do_banco.count(c->escalacao.get())) << c->clube_ID;
    }
    for (const auto& j : T::jogadores) EXPECT_FALSE(do_banco.count(j.get()));
    // Leagues hold their own lists of clubs, a second way by which a database record could slip
    // into the season.
    for (const auto& l : T::ligas)
        for (const auto& c : l->clubes) EXPECT_FALSE(do_banco.count(c.get()));
    // Inside the season a club is one record: its league's, its cup's, its tournament's.
    std::set<const void*> da_temporada;
    // A club must be the same object wherever it plays; with a copy per competition, a line-up
    // changed for the league would not reach the cup.
    for (const auto& c : T::clubes) da_temporada.insert(c.get());
    for (const auto& c : T::campeonatos)
        for (const auto& x : c->clubes) EXPECT_TRUE(da_temporada.count(x.get()));
    for (const auto& c : T::copas)
        for (const auto& x : c->clubes) EXPECT_TRUE(da_temporada.count(x.get()));
    for (const auto& f : T::faseGrupos)
        for (const auto& x : f->clubes) EXPECT_TRUE(da_temporada.count(x.get()));
    // The list of line-ups runs beside the list of clubs here, because each club has one; a club
    // without a line-up would shift the later places.
    EXPECT_EQ(T::escalacoes[2], T::clubes[2]->escalacao);
    EXPECT_EQ(T::jogadores.front(), T::clubes.front()->elenco.front());
    // An edit in the season stays there.
    std::swap(T::clubes[2]->escalacao->titulares[1], T::clubes[2]->escalacao->titulares[2]);
    T::jogadores.front()->precisao_c = 1;
    EXPECT_EQ(db.clubes[2]->escalacao->titulares[1], titular_antes);
    EXPECT_NE(db.clubes.front()->elenco.front().get(), T::jogadores.front().get());
}

TEST_F(NovaTemporada, ASecondSeasonReplacesTheFirst) {
    nova(3);
    // The number of clubs is kept to show that the second build replaces the lists; adding to them
    // would give twice as many.
    const auto n = T::clubes.size();
    nova(53, 2);  // no emptying in between
    EXPECT_EQ(T::clubes.size(), n);
    EXPECT_EQ(T::temporada->clube_id, 53);
    EXPECT_EQ(T::campeonatos.size(), 12u);
    EXPECT_EQ(T::calendario.size(), 338u);
}

TEST_F(NovaTemporada, AClubOfNoListedLeagueGetsNoSeason) {
    nova(3);
    // Holding the season's pointer lets the test see that the refused calls left the very same
    // object in place, so the refusal has to come before anything is emptied.
    const auto antes = T::temporada;
    engine::log::Capture log;
    engine::log::set_quiet(true);
    // A club that the database knows but no league lists is refused just like an unknown one, each
    // with its own log line, three in total.
    for (int clube : {25, 0, 999}) {  // in no league, none, not in the database
        engine::Random rng(1);
        EXPECT_FALSE(builders::NovaTemporada(listas(), banco().paises, clube, rng)) << clube;
    }
    engine::log::set_quiet(false);
    EXPECT_EQ(log.count("no season is made"), 3);
    EXPECT_EQ(T::temporada, antes);
    EXPECT_EQ(T::temporada->clube_id, 3);
}

TEST_F(NovaTemporada, ClubsWithoutSquadOrLineUpStillPlay) {
    auto l = listas_proprias();
    // Both clubs come from leagues other than the user's, so the marks of the user's own
    // competitions stay out of this test.
    const int sem_escalacao = clubes_da_liga(5)[0], sem_elenco = clubes_da_liga(6)[0];
    builders::Clube_Por_Id(l.listClubes, sem_escalacao)->escalacao = nullptr;
    builders::Clube_Por_Id(l.listClubes, sem_elenco)->elenco.clear();
    nova(3, 1, l);
    // Two entries are missing, not one: the club without a squad still has a line-up in the source
    // lists, but the season keeps none for it.
    EXPECT_EQ(T::escalacoes.size(), T::clubes.size() - 2);
    for (const auto& e : T::escalacoes) {
        ASSERT_TRUE(e);
        EXPECT_NE(e->clube_id, sem_escalacao);
        EXPECT_NE(e->clube_id, sem_elenco);
    }
    for (const auto& j : T::jogadores) EXPECT_NE(j->clube_id, sem_elenco);
    // Neither club is dropped from its league: each must have at least one home game in the
    // fixtures.
    for (int c : {sem_escalacao, sem_elenco}) {
        const auto liga = T::Campeonato(liga_do_clube(c));
        EXPECT_TRUE(std::any_of(liga->jogos.begin(), liga->jogos.end(), [&](auto& j) { return j->mandt_id == c; }));
    }
}

TEST_F(NovaTemporada, AFixedTableClubMissingFromTheDatabaseIsRefused) {
    auto l = listas_proprias();
    // Only the club's record goes; the fixed tournament table still names club 98, so its group
    // cannot be filled.
    std::erase_if(l.listClubes, [](auto& c) { return c->clube_ID == 98; });  // Sudamericana group A
    engine::log::Capture log;
    engine::log::set_quiet(true);
    nova(3, 1, l);
    engine::log::set_quiet(false);
    EXPECT_TRUE(log.contains("club 98"));
    // The whole tournament is refused instead of being made with a null club, while the season
    // itself is still built and the other tournament keeps its id 1.
    ASSERT_EQ(T::faseGrupos.size(), 1u);
    EXPECT_EQ(T::faseGrupos[0]->faseGrupos->faseGrupos_id, 1);
    for (const auto& f : T::faseGrupos)
        for (const auto& c : f->clubes) EXPECT_TRUE(c);
    // The trophy room follows the tournaments that were made, so the missing one gets no row.
    EXPECT_EQ(T::trophyRoom->continentals.size(), 1u);
}
