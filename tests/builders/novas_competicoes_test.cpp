// New leagues, cups and group stages built from the shipped world: their headers, sizes
// and marks, the cup of every league, the fixed groups' fixtures, and builds refused
// (with a log line) when their data does not hold.
#include <gtest/gtest.h>
#include <set>

#include "builders/nova_copa.hpp"
#include "builders/nova_fase_grupos.hpp"
#include "builders/novo_campeonato.hpp"
#include "engine/log.hpp"
#include "mundo_enviado.hpp"

using builders_teste::banco;

namespace {

// Each call runs Selects again and returns the lists by value, so a test can push or erase rows in
// its own copy without changing what the next call gives.
builders::Listas_Carga listas() { return builders::Selects(banco()); }

// Gives the club in the row numbered posicao, from 0, among the rows of one league. The &&
// short-circuits, so posicao only counts down on rows of that league: with posicao 3, three
// matching rows are passed over and the fourth is returned. A league with too few rows gives 0.
int um_clube_da_liga(int liga, int posicao = 0) {
    for (const auto& r : banco().ligaClube)
        if (r->liga == liga && posicao-- == 0) return r->clube;
    return 0;
}

}  // namespace

TEST(NovoCampeonato, TheLeagueOfTheClubWithItsRoundsGamesAndClubs) {
    struct Caso {
        int liga, clubes;
    };
    // The expected sizes follow from the club count of a double round robin: 20 clubs give 38
    // rounds and 380 games, 8 give 14 and 56, 10 give 18 and 90.
    for (const auto& c : {Caso{1, 20}, Caso{3, 8}, Caso{7, 10}}) {
        SCOPED_TRACE(c.liga);
        const int usuario = um_clube_da_liga(c.liga, 3);
        engine::Random rng(c.liga);
        auto l = builders::NovoCampeonato(listas(), usuario, rng);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->campeonato->campeonato_id, c.liga);
        EXPECT_EQ(l->campeonato->clube_id, usuario);
        EXPECT_FALSE(l->campeonato->nome.empty());
        EXPECT_NE(l->campeonato->pais_ID, 0);
        // An ASSERT, because back() on the next line needs a list that is not empty.
        ASSERT_EQ(l->rodadas.size(), std::size_t(2 * c.clubes - 2));
        EXPECT_EQ(l->rodadas.back()->rodada_id, 2 * c.clubes - 2);
        EXPECT_EQ(l->jogos.size(), std::size_t(c.clubes * (c.clubes - 1)));
        EXPECT_EQ(l->clubes.size(), std::size_t(c.clubes));
        std::set<int> ids;
        for (const auto& k : l->clubes) ids.insert(k->clube_ID);
        // Both sides of a game must be in the league's own club list, so no fixture can name a
        // club the result does not carry.
        for (const auto& j : l->jogos) EXPECT_TRUE(ids.count(j->mandt_id) && ids.count(j->vist_id));
        EXPECT_TRUE(l->cobrancas.empty());
    }
}

TEST(NovoCampeonato, UnusableLeaguesAreRefusedWithALogLine) {
    auto l = listas();
    l.listLigaClube.push_back(std::make_shared<data::LigaClube>(data::LigaClube{5, 1}));  // an 11th row
    struct Caso {
        builders::Listas_Carga listas;
        int clube;
        const char* log;
    };
    // The club of the first case is read from banco(), not from the altered l, so the extra row
    // has no part in choosing it.
    Caso casos[] = {
        {l, um_clube_da_liga(5), "is not among its clubs"},
        {listas(), 25, "plays in no listed league"},  // a club outside the twelve leagues
    };
    for (auto& c : casos) {
        // The capture starts before the build and is new for each case, so a line logged by the
        // first case cannot satisfy the second.
        engine::log::Capture log;
        engine::Random rng(1);
        EXPECT_FALSE(builders::NovoCampeonato(c.listas, c.clube, rng));
        EXPECT_TRUE(log.contains(c.log)) << c.log;
    }
}

TEST(NovaCopa, TheCupOfEveryLeague) {
    struct Caso {
        int liga;
        const char* nome;
        int pais;
        std::size_t jogos, fases, clubes;
    };
    // In every row jogos is clubes minus one, as in a knockout where each game puts one club out:
    // 8 clubs play 4 + 2 + 1 = 7 games in 3 phases. Leagues 1, 2 and 3 expect the same cup.
    const Caso casos[] = {
        {1, "Copa do Brasil", 27, 47, 6, 48}, {2, "Copa do Brasil", 27, 47, 6, 48},
        {3, "Copa do Brasil", 27, 47, 6, 48}, {4, "Copa Argentina", 8, 15, 4, 16},
        {5, "Copa Boliviana", 25, 7, 3, 8},   {6, "Copa Chilena", 38, 7, 3, 8},
        {7, "Copa Colombiana", 44, 7, 3, 8},  {8, "Copa Equatoriana", 56, 7, 3, 8},
        {9, "Copa Paraguaia", 149, 7, 3, 8},  {10, "Copa Peruana", 150, 7, 3, 8},
        {11, "Copa Uruguaia", 200, 7, 3, 8},  {12, "Copa Venezuelana", 204, 7, 3, 8},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.liga);
        const int usuario = um_clube_da_liga(c.liga, 5);
        engine::Random rng(c.liga * 7);
        auto copa = builders::NovaCopa(listas(), banco().paises, c.liga, usuario, rng);
        ASSERT_TRUE(copa);
        EXPECT_EQ(copa->copa->copa_id, 1);
        EXPECT_EQ(copa->copa->nome, c.nome);
        EXPECT_EQ(copa->copa->pais_ID, c.pais);
        // The expected short name is looked up in the same country list the builder receives. The
        // check that it is not empty keeps a country that was not found from matching an empty
        // pais_nome.
        std::string pais_nome;
        for (const auto& p : banco().paises)
            if (p->pais_id == c.pais) pais_nome = p->nome_abrev;
        EXPECT_EQ(copa->copa->pais_nome, pais_nome);
        EXPECT_FALSE(pais_nome.empty());
        EXPECT_EQ(copa->copa->clube_id, usuario);
        EXPECT_EQ(copa->jogos.size(), c.jogos);
        EXPECT_EQ(copa->fases.size(), c.fases);
        ASSERT_EQ(copa->clubes.size(), c.clubes);
        bool usuario_joga = false;
        // The comparison binds tighter than |=, so one match anywhere in the list leaves the flag
        // true.
        for (const auto& k : copa->clubes) usuario_joga |= k->clube_ID == usuario;
        EXPECT_TRUE(usuario_joga);
        // Clubs in order of first appearance: home 1, away 1, home 2 ...
        if (c.jogos == 7) {
            // The four opening games of an eight-club cup name all its clubs: game k fills places
            // 2k and 2k + 1, so the last of them, k = 3, fills 6 and 7.
            for (std::size_t k = 0; k < 4; ++k) {
                EXPECT_EQ(copa->clubes[2 * k]->clube_ID, copa->jogos[k]->mandt_id);
                EXPECT_EQ(copa->clubes[2 * k + 1]->clube_ID, copa->jogos[k]->vist_id);
            }
        }
    }
}

TEST(NovaCopa, NoCupForAnUnknownLeagueOrAMissingClub) {
    engine::Random rng(1);
    {
        engine::log::Capture log;
        // League 13 is one past the last league in the cup table above.
        EXPECT_FALSE(builders::NovaCopa(listas(), banco().paises, 13, 1, rng));
        EXPECT_TRUE(log.contains("has no cup"));
    }
    {
        auto l = listas();  // the user's club is sure of its place, so the draw holds it
        const int sumido = um_clube_da_liga(6, 0);
        // Only the club's record goes. Its league row stays in l, so the draw can still pick an id
        // that has no club behind it.
        std::erase_if(l.listClubes, [&](const auto& c) { return c->clube_ID == sumido; });
        engine::log::Capture log;
        EXPECT_FALSE(builders::NovaCopa(l, banco().paises, 6, sumido, rng));
        EXPECT_TRUE(log.contains("is not in the database"));
    }
}

TEST(NovaFaseGrupos, FixedGroupsFixturesAndNightGames) {
    engine::Random rng(4);
    auto fg = builders::NovaFaseGrupos(listas().listClubes, 113, rng);
    ASSERT_TRUE(fg);
    EXPECT_EQ(fg->faseGrupos->faseGrupos_id, 1);
    EXPECT_EQ(fg->faseGrupos->nome, "Libertadores");
    EXPECT_EQ(fg->faseGrupos->clube_id, 113);
    ASSERT_EQ(fg->clubes.size(), 32u);
    EXPECT_EQ(fg->clubes.front()->clube_ID, 5);
    ASSERT_EQ(fg->grupos.size(), 8u);
    // Eight groups of 12 games make 96, and the other 15 are what 16 clubs need in a knockout: 8 +
    // 4 + 2 + 1. That also fits five phases, the groups and four more.
    ASSERT_EQ(fg->jogos.size(), 111u);
    ASSERT_EQ(fg->fases.size(), 5u);

    struct Esperado {
        int jogo, mandante, visitante, rodada;
    };
    // Game numbers start at 1, so one is taken off before finding the group and the place in it.
    // Game 13 becomes 12, which is group 1, place 0; game 96 becomes 95, which is group 7, place
    // 11, in the sixth and last round.
    for (const auto& e : {Esperado{1, 5, 141, 1}, Esperado{13, 121, 88, 1}, Esperado{96, 113, 134, 6}}) {
        const auto& j = *fg->jogos[std::size_t(e.jogo - 1)];
        EXPECT_EQ(j.jogo_id, e.jogo);
        EXPECT_EQ(j.mandt_id, e.mandante) << e.jogo;
        EXPECT_EQ(j.vist_id, e.visitante) << e.jogo;
        EXPECT_EQ(j.fase_id, 1);
        auto grupo = fg->grupos[std::size_t((e.jogo - 1) / 12)];
        const auto& g = *grupo->jogos[std::size_t((e.jogo - 1) % 12)];
        EXPECT_EQ(g.rodada_id, e.rodada) << e.jogo;
        // In a group's own copy of a game, campeonato_id holds the id of the group.
        EXPECT_EQ(g.campeonato_id, grupo->grupo->grupo_id);
    }
    // Only the last game, 111, has horario 0; the other 110 have 1.
    for (const auto& j : fg->jogos) EXPECT_EQ(j->horario, j->jogo_id == 111 ? 0 : 1) << j->jogo_id;
    for (std::size_t g = 0; g < 8; ++g) {
        const auto& grupo = *fg->grupos[g];
        EXPECT_EQ(grupo.grupo->nome, std::string("Grupo ") + char('A' + g));
        // Club 113 is in the last group, so that group alone carries the user's mark and the other
        // seven hold 0.
        EXPECT_EQ(grupo.grupo->clube_id, g == 7 ? 113 : 0);
        EXPECT_EQ(grupo.rodadas.size(), 6u);
        ASSERT_EQ(grupo.jogos.size(), 12u);
        for (std::size_t k = 0; k < 12; ++k) {  // both copies of a group game agree
            const auto& a = *grupo.jogos[k];
            const auto& b = *fg->jogos[g * 12 + k];
            EXPECT_EQ(a.jogo_id, int(g * 12 + k + 1));
            EXPECT_EQ(b.jogo_id, a.jogo_id);
            EXPECT_EQ(b.mandt_id, a.mandt_id);
            EXPECT_EQ(b.vist_id, a.vist_id);
            EXPECT_EQ(b.clima, a.clima);
            EXPECT_EQ(b.copa_id, 1);
        }
        // The flat club list runs group by group, four at a time: group 0 has entries 0 to 3 and
        // group 7 has 28 to 31.
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(grupo.clubes[k], fg->clubes[g * 4 + k]);
    }
}

TEST(NovaFaseGrupos, EveryBuildNumbersFromOneAndAMissingClubIsRefused) {
    auto l = listas();
    engine::Random rng(1);
    auto a = builders::NovaFaseGrupos(l.listClubes, 5, rng);
    auto b = builders::NovaFaseGrupos(l.listClubes, 999, rng);
    ASSERT_TRUE(a && b);
    // The second build must not carry on from the first one's count. Index 95 is the last group
    // game and 96 the first one after the groups, so the numbering also has to run on across that
    // border.
    EXPECT_EQ(b->jogos[95]->jogo_id, 96);
    EXPECT_EQ(b->jogos[96]->jogo_id, 97);
    EXPECT_EQ(a->grupos[0]->grupo->clube_id, 5);
    EXPECT_EQ(b->faseGrupos->clube_id, 0);  // a club outside the 32 marks nothing
    for (const auto& g : b->grupos) EXPECT_EQ(g->grupo->clube_id, 0);

    // The user's club, 5, is still in the list, so the refusal comes from another club of the
    // groups being absent.
    std::erase_if(l.listClubes, [](const auto& c) { return c->clube_ID == 130; });
    engine::log::Capture log;
    EXPECT_FALSE(builders::NovaFaseGrupos(l.listClubes, 5, rng));
    EXPECT_TRUE(log.contains("club 130"));
}
