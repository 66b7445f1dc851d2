// From a finished season to the next: promotion and relegation, the continental places of
// each country and the pot draw of both continental competitions.
#include "builders/virada_temporada.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

#include "builders/nova_temporada.hpp"
#include "builders/tabelas_fixas.hpp"
#include "mundo_enviado.hpp"

using T = data::Temporada_Completa;

namespace {

// A league whose table, with nothing played, is its club list: ids primeiro, primeiro+1, ..
std::shared_ptr<data::Campeonato_Completo_Temporada> liga(int id, int primeiro, int n) {
    auto c = std::make_shared<data::Campeonato_Completo_Temporada>();
    c->campeonato = std::make_shared<data::Campeonato>();
    c->campeonato->campeonato_id = id;
    // A club's id tells its place: in liga(3, 300, 8) the clubs run from 300 to 307, and 303 is
    // fourth.
    for (int i = 0; i < n; ++i) {
        auto clube = std::make_shared<data::Clube_Copa>();
        clube->clube_ID = primeiro + i;
        c->clubes.push_back(clube);
    }
    return c;
}

// Both ends count: 100 to 115 gives 16 ids. `ate` may be no lower than `de - 1`, which gives an
// empty list; below that the size is negative before the cast and becomes huge.
std::vector<int> intervalo(int de, int ate) {
    std::vector<int> v(size_t(ate - de + 1));
    std::iota(v.begin(), v.end(), de);
    return v;
}

// `n` clubs of the continental ranking from the zero-based index `de`: ranking(7, 24) takes
// indexes 7 to 30. `de + n` must not pass the ranking's end.
std::vector<int> ranking(size_t de, size_t n) {
    const auto& r = builders::Ranking_Continental();
    return {r.begin() + long(de), r.begin() + long(de + n)};
}

// The draw lists its groups one after another, four slots each, pot A first. The index modulo 4 is
// therefore the pot, 0 for A up to 3 for D: slot 9 is pot B of the third group. A club that was
// not drawn gives -1.
int pote_de(const std::vector<int>& sorteio, int clube) {
    const auto it = std::find(sorteio.begin(), sorteio.end(), clube);
    return it == sorteio.end() ? -1 : int((it - sorteio.begin()) % 4);
}

}  // namespace

TEST(AcessoRebaixamento, PlacesDecideTheNextLeague) {
    struct Caso {
        int liga, lugar, seguinte;
    };
    // Both sides of each boundary are tried: places 4 and 5 for going up, 16 and 17 for going
    // down. Place 25 lies beyond a table of twenty and still goes down. League 3 has nowhere lower
    // to send its last places, and leagues 4, 7 and 12 keep their clubs.
    const Caso casos[] = {
        {1, 1, 1}, {1, 16, 1}, {1, 17, 2}, {1, 20, 2}, {1, 25, 2},   {2, 1, 1}, {2, 4, 1},
        {2, 5, 2}, {2, 16, 2}, {2, 17, 3}, {2, 20, 3}, {3, 1, 2},    {3, 4, 2}, {3, 5, 3},
        {3, 8, 3}, {4, 1, 4},  {4, 20, 4}, {7, 1, 7},  {12, 10, 12},
    };
    for (const auto& c : casos)
        EXPECT_EQ(builders::Liga_Seguinte(c.liga, c.lugar), c.seguinte) << "league " << c.liga << " place " << c.lugar;
}

TEST(AcessoRebaixamento, RowsFollowTheTablesWithLeaguesInIdOrder) {
    // Listed out of id order, as a first season may list them.
    const data::Lista<data::Campeonato_Completo_Temporada> ligas = {liga(4, 500, 20), liga(3, 300, 8), liga(1, 100, 20),
                                                                    liga(2, 200, 20)};
    const auto linhas = builders::Acesso_Rebaixamento(ligas);
    // The rows are grouped by the league a club leaves, not the one it joins, so league 1 shows up
    // twice: first with its own 100 to 115, then with 200 to 203 coming up from league 2.
    std::vector<std::pair<int, int>> esperado;  // (league, club)
    for (int c : intervalo(100, 115)) esperado.push_back({1, c});
    for (int c : intervalo(116, 119)) esperado.push_back({2, c});
    for (int c : intervalo(200, 203)) esperado.push_back({1, c});
    for (int c : intervalo(204, 215)) esperado.push_back({2, c});
    for (int c : intervalo(216, 219)) esperado.push_back({3, c});
    for (int c : intervalo(300, 303)) esperado.push_back({2, c});
    for (int c : intervalo(304, 307)) esperado.push_back({3, c});
    for (int c : intervalo(500, 519)) esperado.push_back({4, c});
    std::vector<std::pair<int, int>> obtido;
    for (const auto& r : linhas) obtido.push_back({r->liga, r->clube});
    EXPECT_EQ(obtido, esperado);
}

TEST(AcessoRebaixamento, ShortLeaguesSendNobodyDownAndEveryoneUp) {
    // Ten clubs never reach place 17, so league 1 keeps them all, and the three clubs of league 2
    // all stand within its first four places. That makes 10 + 3 = 13 rows, all in league 1.
    const auto linhas = builders::Acesso_Rebaixamento({liga(1, 100, 10), liga(2, 200, 3)});
    ASSERT_EQ(linhas.size(), 13u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(linhas[i]->liga, 1);
    for (size_t i = 10; i < 13; ++i) EXPECT_EQ(linhas[i]->liga, 1);
}

TEST(RankingConmebol, RankedFirstThenTheRestInEntryOrder) {
    struct Caso {
        std::vector<int> entrada, saida;
    };
    // In the second row 59 and 153 are ranked and move ahead, while 133 and 26 follow in the order
    // they were entered. In the third row 5 is entered twice and comes out once.
    const Caso casos[] = {
        {{2, 25, 59}, {59, 2, 25}},
        {{133, 153, 26, 59}, {59, 153, 133, 26}},
        {{5, 5, 2}, {2, 5}},
        {{}, {}},
    };
    for (const auto& c : casos) EXPECT_EQ(builders::RankingConmebol(c.entrada), c.saida);
}

TEST(VagasContinentais, PlacesPerCountry) {
    // A club's id less 100 is its place in the table, so 103 is third.
    const auto tabela = intervalo(101, 120);
    // `copa`, `lib` and `sula` are the winners of the country's cup, the Libertadores and the
    // Sudamericana; ids of 900 and up belong to no club of the table.
    struct Caso {
        const char* nome;
        int pais, copa, lib, sula;
        std::vector<int> liberta, sula_esperada;
    };
    // Country 27 sends six clubs by table and the cup winner last, so 103 is skipped in table
    // order and added at the end. When the cup winner is already the Libertadores champion, its
    // place passes down the table, to 107 in the second row. In the third row champion 101 is
    // passed over, 102 moves up and 110 enters by the cup. In the fourth, 102 is passed over and
    // 103 takes the free place. The Sudamericana list goes on from the next club in the table.
    const Caso casos[] = {
        {"cup winner third in league 1",
         27,
         103,
         900,
         901,
         {101, 102, 104, 105, 106, 107, 103},
         {108, 109, 110, 111, 112, 113, 114, 115}},
        {"cup winner is the Libertadores champion",
         8,
         900,
         900,
         901,
         {101, 102, 103, 104, 105, 106, 107},
         {108, 109, 110, 111, 112, 113, 114, 115}},
        {"league champion is the Sudamericana champion", 150, 110, 900, 101, {102, 110}, {103, 104}},
        {"cup winner is the Sudamericana champion and in the table", 38, 102, 900, 102, {101, 103}, {104, 105}},
        {"an undecided cup sends no club 0", 200, 0, 900, 901, {101}, {102, 103}},
    };
    for (const auto& c : casos) {
        const auto v = builders::Vagas_Continentais(c.pais, tabela, c.copa, c.lib, c.sula);
        EXPECT_EQ(v.liberta, c.liberta) << c.nome;
        EXPECT_EQ(v.sula, c.sula_esperada) << c.nome;
    }
}

TEST(SorteioPotes, LibertadoresChampionHeadsGroupAAndTheSudamericanaChampionPlaysFromPotAOrB) {
    const int L = 153;  // last of the ranking: only its title puts it in pot A
    // `deslocado` is the club that S pushes out of its pot, or 0 for nobody, in which case
    // `pote_deslocado` is not looked at.
    struct Caso {
        const char* nome;
        int S;
        std::vector<int> outros;  // the other 30 entrants
        int pote_S, deslocado, pote_deslocado;
    };
    const auto r = builders::Ranking_Continental();
    // Pot A is L and seven more, so r[6] is the last to fit by rank. With the first thirty ranked
    // as the others, pot B would run from r[7] to r[14]; an S from further down takes the place of
    // r[14], which lands in pot D instead.
    const Caso casos[] = {
        // S ranks first among the entrants: pot A, nobody displaced.
        {"best ranked", r[0], ranking(1, 30), 0, 0, -1},
        // S ranks 7th: still pot A.
        {"seventh", r[6],
         [&] {
             // Index 6 is S itself and is left out of the others: 6 + 24 = 30 clubs.
             auto v = ranking(0, 6);
             auto w = ranking(7, 24);
             v.insert(v.end(), w.begin(), w.end());
             return v;
         }(),
         0, 0, -1},
        // S ranks last: it takes pot B's eighth place (the 15th ranked), who falls to pot D.
        {"last ranked", r[40], ranking(0, 30), 1, r[14], 3},
        // S not ranked at all.
        {"unranked", 133, ranking(0, 30), 1, r[14], 3},
    };
    for (const auto& c : casos)
        for (uint64_t semente : {1u, 2u, 3u, 42u}) {
            // S and the thirty others make 31 entrants; L is passed on its own and completes the
            // 32.
            std::vector<int> entrantes = {c.S};
            entrantes.insert(entrantes.end(), c.outros.begin(), c.outros.end());
            engine::Random rng(semente);
            const auto s = builders::Sorteio_Potes_Liberta(L, c.S, entrantes, rng);
            ASSERT_EQ(s.size(), 32u) << c.nome;
            EXPECT_EQ(s[0], L) << c.nome;
            EXPECT_EQ(std::set<int>(s.begin(), s.end()).size(), 32u) << c.nome;
            EXPECT_EQ(pote_de(s, c.S), c.pote_S) << c.nome;
            if (c.deslocado) {
                EXPECT_EQ(pote_de(s, c.deslocado), c.pote_deslocado) << c.nome;
            }
        }
}

TEST(SorteioPotes, SudamericanaPotsAreTheRankingInEights) {
    // The 31 best ranked and the unranked 133 make 32. The list is reversed so that a draw which
    // merely kept the entry order would fail.
    std::vector<int> entrantes = ranking(0, 31);
    entrantes.push_back(133);
    std::reverse(entrantes.begin(), entrantes.end());
    const auto ordem = builders::RankingConmebol(entrantes);
    std::set<std::vector<int>> sorteios;
    for (uint64_t semente : {1u, 2u, 3u}) {
        engine::Random rng(semente);
        const auto s = builders::Sorteio_Potes_Suda(entrantes, rng);
        ASSERT_EQ(s.size(), 32u);
        EXPECT_EQ(std::set<int>(s.begin(), s.end()).size(), 32u);
        for (size_t i = 0; i < s.size(); ++i) {
            // The rank order cut into eights gives the pot a club belongs to, and the slot modulo
            // 4 the pot it was drawn in. The 17th ranked has position 16, so pot 2, and may land
            // in slots 2, 6, 10 and so on.
            const auto pos = size_t(std::find(ordem.begin(), ordem.end(), s[i]) - ordem.begin());
            EXPECT_EQ(pos / 8, i % 4) << "club " << s[i];
        }
        // Kept as whole draws, so that one seed differing from the others is enough for the last
        // check.
        sorteios.insert(s);
    }
    EXPECT_GT(sorteios.size(), 1u) << "the groups are drawn, not fixed";
}

TEST(SorteioPotes, EntrantsThatCannotFillThePotsDrawNothing) {
    engine::Random rng(1);
    // One club short of 32. The two lists after it have the right length, so only the 0 or the
    // repeated club can be what stops the draw.
    auto curta = ranking(0, 31);
    EXPECT_TRUE(builders::Sorteio_Potes_Suda(curta, rng).empty());
    auto com_zero = ranking(0, 31);
    com_zero.push_back(0);
    EXPECT_TRUE(builders::Sorteio_Potes_Suda(com_zero, rng).empty());
    auto repetida = ranking(0, 30);
    repetida.push_back(repetida.front());
    EXPECT_TRUE(builders::Sorteio_Potes_Liberta(153, repetida[0], repetida, rng).empty());
}

class VagasDaTemporada : public ::testing::Test {
protected:
    void SetUp() override {
        // The season lives in static state shared by the whole test program. It is cleared before
        // and after each test, so none starts on clubs or results another left behind.
        T::ClearAll();
        engine::Random rng(7);
        const auto& db = builders_teste::banco();
        // A fatal failure here keeps the test body from running, so the tests can use the season
        // without checking that it exists.
        ASSERT_TRUE(builders::NovaTemporada(builders::Selects(db), db.paises, 2, rng));
    }
    void TearDown() override { T::ClearAll(); }
};

TEST_F(VagasDaTemporada, PlacesComeFromTheCountrysFirstLeague) {
    // Nothing played: the table is league 1's club list, and no cup has a winner.
    std::vector<int> liga1;
    for (const auto& c : T::Campeonato(1)->clubes) liga1.push_back(c->clube_ID);
    // With no cup winner country 27 sends its first six by table, and the Sudamericana's eight
    // places follow directly, from index 6 to 13.
    const std::vector<int> esperado(liga1.begin(), liga1.begin() + 6);
    EXPECT_EQ(builders::GetClubePaisLiberta(27, 9001, 9002), esperado);
    EXPECT_EQ(builders::GetClubePaisSula(27, 9001, 9002), std::vector<int>(liga1.begin() + 6, liga1.begin() + 14));
}

TEST_F(VagasDaTemporada, UndecidedFinalsDrawNoPots) {
    engine::Random rng(1);
    EXPECT_TRUE(builders::SorteioClubesFG_Liberta(rng).empty());
    EXPECT_TRUE(builders::SorteioClubesFG_Suda(rng).empty());
}
