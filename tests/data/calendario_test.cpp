// The season calendar's grid and its reading rule: which competitions play on a date and
// which round or phase that date is for each of them.
#include "data/competicao/calendario.hpp"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace data;
using C = Calendario_Temporada;

namespace {

// Copies the grid into the shared-pointer list form that the date queries take, row by row and in
// the grid's order, so expected id lists further down can rely on that order. A call makes new
// rows, so a test may change them without touching the grid.
Lista<C> grade() {
    Lista<C> l;
    for (const auto& linha : Grade_Calendario()) l.push_back(std::make_shared<C>(linha));
    return l;
}

// Turns a member pointer into text for failure messages and map keys, because pointers to members
// can be compared for equality but not ordered. A null field gives "none", and two fields can then
// be compared through their names.
std::string nome(Campo_Calendario campo) {
    if (campo == &C::campeonato_id) return "league";
    if (campo == &C::copa_id) return "cup";
    if (campo == &C::fg_id) return "continental";
    if (campo == &C::supercopa_id) return "supercup";
    if (campo == &C::recopa_id) return "recopa";
    return "none";
}

// The dates on which one competition plays, in list order.
std::vector<int> datas_de(const Lista<C>& cal, Campo_Calendario campo, int id) {
    // Nothing is deduplicated: a competition with two rows on one date would give that date twice
    // and fail the comparison with its expected list.
    std::vector<int> v;
    for (const auto& c : cal)
        if ((*c).*campo == id) v.push_back(c->data_id);
    return v;
}

// Gives the braces a vector type; const auto with bare braces would deduce an initializer_list,
// which doesn't compare with the vectors from datas_de.
std::vector<int> lista(std::initializer_list<int> a) { return a; }

}  // namespace

TEST(Calendario, EveryRowNamesOneCompetitionAndTheDatesRunInOrder) {
    const auto& g = Grade_Calendario();
    ASSERT_EQ(g.size(), 338u);
    // Starting at 1 also checks that the first row isn't dated before date 1. Equal neighbours are
    // allowed, since several competitions share a date.
    int anterior = 1;
    std::map<std::string, std::set<int>> datas_por_tipo;
    for (const auto& linha : g) {
        // Stops the test at once, because a row without a kind would be filed under "none" below
        // and blur the counts.
        ASSERT_NE(Campo_Da_Linha(linha), nullptr) << "date " << linha.data_id;
        EXPECT_GE(linha.data_id, anterior);
        EXPECT_EQ(linha.ano, 0);
        anterior = linha.data_id;
        datas_por_tipo[nome(Campo_Da_Linha(linha))].insert(linha.data_id);
    }
    EXPECT_EQ(anterior, kDatasTemporada);
    // Every date is played, by one kind only.
    std::set<int> todas;
    // soma counts a date once for each kind that plays on it, while todas holds it once. Both
    // reach the season's length only if no date is missing and none is shared by two kinds: 39 +
    // 17 + 6 + 1 + 1 = 64.
    std::size_t soma = 0;
    for (const auto& [tipo, datas] : datas_por_tipo) {
        soma += datas.size();
        todas.insert(datas.begin(), datas.end());
    }
    EXPECT_EQ(soma, std::size_t(kDatasTemporada));
    EXPECT_EQ(todas.size(), std::size_t(kDatasTemporada));
    // These are distinct dates per kind, not rows. The two continental competitions have 10 and 11
    // dates and share 30, 38, 46 and 54, which leaves 10 + 11 - 4 = 17.
    const std::map<std::string, std::size_t> esperado{
        {"league", 39}, {"continental", 17}, {"cup", 6}, {"supercup", 1}, {"recopa", 1}};
    // A kind absent from the grid gets an empty set from operator[], so it shows up as a size of 0
    // instead of ending the test.
    for (const auto& [tipo, n] : esperado) EXPECT_EQ(datas_por_tipo[tipo].size(), n) << tipo;
}

// The dates of each competition, as its own season schedule lists them.
TEST(Calendario, DatesOfEachCompetition) {
    const auto cal = grade();
    const auto grandes = lista({2,  3,  4,  5,  7,  8,  9,  11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 32,
                                33, 35, 37, 39, 41, 43, 44, 45, 47, 48, 49, 51, 52, 53, 55, 57, 58, 60, 61});
    const auto liga2 = lista({1,  2,  3,  4,  5,  7,  8,  9,  11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31,
                              32, 33, 35, 37, 39, 41, 43, 44, 45, 47, 48, 49, 51, 52, 53, 55, 57, 58, 60});
    const auto liga3 = lista({1, 4, 8, 13, 17, 23, 29, 32, 37, 41, 44, 48, 52, 55});
    const auto pequenas = lista({1, 4, 5, 8, 13, 15, 17, 23, 27, 29, 32, 37, 41, 44, 48, 52, 55, 61});
    struct Caso {
        Campo_Calendario campo;
        int id;
        std::vector<int> datas;
    };
    std::vector<Caso> casos{
        {&C::campeonato_id, 1, grandes},
        {&C::campeonato_id, 4, grandes},
        {&C::campeonato_id, 2, liga2},
        {&C::campeonato_id, 3, liga3},
        {&C::copa_id, 1, {10, 16, 40, 42, 50, 56}},
        {&C::copa_id, 2, {40, 42, 50, 56}},
        {&C::fg_id, 1, {12, 20, 24, 28, 30, 34, 38, 46, 54, 62}},
        {&C::fg_id, 2, {6, 14, 18, 22, 26, 30, 36, 38, 46, 54, 59}},
        {&C::recopa_id, 1, {64}},
    };
    // Leagues 5 to 12 share one list of 18 dates, cups 3 to 10 enter together on date 42, and the
    // ten supercups all fall on 63, so loops fill in these cases.
    for (int liga = 5; liga <= 12; ++liga) casos.push_back({&C::campeonato_id, liga, pequenas});
    for (int copa = 3; copa <= 10; ++copa) casos.push_back({&C::copa_id, copa, {42, 50, 56}});
    for (int s = 1; s <= 10; ++s) casos.push_back({&C::supercopa_id, s, {63}});
    // Adds up the expected rows: 3 leagues of 38 dates, one of 14, 8 of 18, cups of 6, 4 and 8
    // times 3, continentals of 10 and 11, ten supercups and the recopa make 338. A new competition
    // in the grid needs a case here or the final comparison fails.
    std::size_t linhas = 0;
    for (const auto& c : casos) {
        EXPECT_EQ(datas_de(cal, c.campo, c.id), c.datas) << nome(c.campo) << " " << c.id;
        linhas += c.datas.size();
    }
    EXPECT_EQ(linhas, cal.size());  // no row of a competition outside the list
}

TEST(Calendario, WhatPlaysOnADate) {
    const auto cal = grade();
    struct Caso {
        int data;
        Campo_Calendario tipo;
        std::vector<int> ids;
    };
    // The ids are compared in order, so a change of row order within a date breaks these cases
    // even if the same competitions play. Dates 0 and 65 lie just outside the season and must have
    // no kind.
    const std::vector<Caso> casos{
        {1, &C::campeonato_id, {2, 3, 5, 6, 7, 8, 9, 10, 11, 12}},
        {4, &C::campeonato_id, {1, 4, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}},  // the grid's own order
        {61, &C::campeonato_id, {1, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {30, &C::fg_id, {1, 2}},
        {38, &C::fg_id, {1, 2}},
        {46, &C::fg_id, {1, 2}},
        {54, &C::fg_id, {1, 2}},
        {40, &C::copa_id, {1, 2}},
        {42, &C::copa_id, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {63, &C::supercopa_id, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {64, &C::recopa_id, {1}},
        {0, nullptr, {}},
        {65, nullptr, {}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(nome(Tipo_Da_Data(cal, c.data)), nome(c.tipo)) << "date " << c.data;
        if (c.tipo) {
            EXPECT_EQ(Ids_Na_Data(cal, c.data, c.tipo), c.ids) << "date " << c.data;
        }
        // The kinds other than the expected one must be absent from the date. For dates 0 and 65
        // the expected kind is null, so no field is skipped and each is checked.
        for (Campo_Calendario outro : Campos_Calendario)
            if (outro != c.tipo) {
                EXPECT_FALSE(Data_Tem(cal, c.data, outro)) << "date " << c.data << " " << nome(outro);
            }
    }
    EXPECT_TRUE(Grade_Da_Data(0).empty());
    EXPECT_TRUE(Grade_Da_Data(65).empty());
}

TEST(Calendario, ADateIsReadInKindOrderWhateverTheRowOrder) {
    // Rows of several kinds on one date (not in the grid, but possible in a damaged save):
    // the league comes first, then the cup.
    Lista<C> cal;
    // The rows go in against the reading order, recopa first and league last, so taking the first
    // row's kind would give the wrong answer. The first element spells out std::pair so that the
    // element type of the list can be deduced.
    for (auto [campo, id] : {std::pair{&C::recopa_id, 1}, {&C::copa_id, 3}, {&C::campeonato_id, 7}}) {
        auto c = std::make_shared<C>();
        c->data_id = 5;
        (*c).*campo = id;
        cal.push_back(c);
    }
    // A null entry in the list has to be passed over by the query.
    cal.push_back(nullptr);
    EXPECT_EQ(nome(Tipo_Da_Data(cal, 5)), "league");
    // The first pop removes the null and the second the league row. The recopa and cup rows
    // remain, and the cup wins although it was added later.
    cal.pop_back();
    cal.pop_back();
    EXPECT_EQ(nome(Tipo_Da_Data(cal, 5)), "cup");
    EXPECT_EQ(nome(Tipo_Da_Data({}, 5)), "none");
}

TEST(Calendario, ARowWithNoneOrSeveralIdsHasNoKind) {
    C vazia;
    EXPECT_EQ(Campo_Da_Linha(vazia), nullptr);
    // Two ids leave the kind ambiguous, so the answer is null and not the first id found.
    C duas;
    duas.copa_id = 1;
    duas.fg_id = 2;
    EXPECT_EQ(Campo_Da_Linha(duas), nullptr);
    C uma;
    uma.supercopa_id = 4;
    EXPECT_EQ(nome(Campo_Da_Linha(uma)), "supercup");
}

TEST(Calendario, RoundOrPhaseOfADate) {
    const auto cal = grade();
    // joga tells whether the competition plays on exactly that date, and passo counts its dates up
    // to and including it. rodada is the round or phase derived from passo, and rodada_grupo is
    // the group round, which is 0 outside a group stage.
    struct Caso {
        Campo_Calendario campo;
        int id, data;
        bool joga;
        int passo, rodada, rodada_grupo;
    };
    // For a continental, steps 1 to 6 stay in phase 1 and later steps give phase passo - 5.
    // Competition 2 plays on 6, 14, 18, 22, 26, 30 and 36, so date 36 is step 7 and phase 2; date
    // 38 is step 8 and phase 3. Competition 1 reaches 38 at step 7, hence phase 2. On a date it
    // doesn't play, a competition keeps the step of its last date: league 1 on date 6 has played
    // 2, 3, 4 and 5, so it stands at 4.
    const std::vector<Caso> casos{
        // Continental: six group rounds in phase 1, then one phase a date.
        {&C::fg_id, 2, 6, true, 1, 1, 1},
        {&C::fg_id, 2, 30, true, 6, 1, 6},
        {&C::fg_id, 2, 36, true, 7, 2, 0},   // "Playoffs"
        {&C::fg_id, 1, 38, true, 7, 2, 0},   // round of sixteen
        {&C::fg_id, 2, 38, true, 8, 3, 0},   // round of sixteen, one phase later
        {&C::fg_id, 2, 59, true, 11, 6, 0},  // the final
        {&C::fg_id, 1, 62, true, 10, 5, 0},  // the final
        {&C::fg_id, 1, 12, true, 1, 1, 1},
        {&C::fg_id, 1, 34, true, 6, 1, 6},
        {&C::fg_id, 1, 36, false, 6, 1, 6},  // not its date: where it stands
        {&C::fg_id, 1, 5, false, 0, 0, 0},   // before its first date
        // Leagues: round k on the k-th date.
        {&C::campeonato_id, 1, 2, true, 1, 1, 0},
        {&C::campeonato_id, 1, 61, true, 38, 38, 0},
        {&C::campeonato_id, 4, 61, true, 38, 38, 0},
        {&C::campeonato_id, 2, 60, true, 38, 38, 0},
        {&C::campeonato_id, 3, 55, true, 14, 14, 0},
        {&C::campeonato_id, 9, 61, true, 18, 18, 0},
        {&C::campeonato_id, 1, 1, false, 0, 0, 0},
        {&C::campeonato_id, 1, 6, false, 4, 4, 0},
        {&C::campeonato_id, 3, 64, false, 14, 14, 0},
        // Cups: phase k on the k-th date; every final on 56.
        {&C::copa_id, 1, 10, true, 1, 1, 0},
        {&C::copa_id, 1, 56, true, 6, 6, 0},
        {&C::copa_id, 2, 40, true, 1, 1, 0},
        {&C::copa_id, 2, 56, true, 4, 4, 0},
        {&C::copa_id, 10, 42, true, 1, 1, 0},
        {&C::copa_id, 10, 56, true, 3, 3, 0},
        // One-game cups.
        {&C::supercopa_id, 7, 63, true, 1, 1, 0},
        {&C::recopa_id, 1, 64, true, 1, 1, 0},
        {&C::recopa_id, 1, 63, false, 0, 0, 0},
        // Not a competition of the calendar.
        {&C::campeonato_id, 13, 4, false, 0, 0, 0},
        {&C::campeonato_id, 0, 4, false, 0, 0, 0},
    };
    for (const auto& c : casos) {
        const auto p = Rodada_Por_Data(cal, c.campo, c.id, c.data);
        const std::string quem = nome(c.campo) + " " + std::to_string(c.id) + " on date " + std::to_string(c.data);
        EXPECT_EQ(p.joga, c.joga) << quem;
        EXPECT_EQ(p.passo, c.passo) << quem;
        EXPECT_EQ(p.rodada, c.rodada) << quem;
        EXPECT_EQ(p.rodada_grupo, c.rodada_grupo) << quem;
    }
    // A null field, which is what a date without a kind yields, must give a plain "doesn't play".
    EXPECT_FALSE(Rodada_Por_Data(cal, nullptr, 1, 4).joga);
}

TEST(Calendario, EveryCompetitionEndsBeforeTheSupercups) {
    const auto cal = grade();
    for (const auto& linha : cal) {
        const auto campo = Campo_Da_Linha(*linha);
        const int id = (*linha).*campo;
        // The supercups and the recopa are the ones placed on 63 and 64, so the limit doesn't
        // apply to them.
        if (campo == &C::supercopa_id || campo == &C::recopa_id) continue;
        EXPECT_LT(linha->data_id, 63) << nome(campo) << " " << id;
    }
    // The last step of every competition is the size its builder makes.
    struct Caso {
        Campo_Calendario campo;
        int id, ultima_data, rodada;
    };
    for (const auto& c : std::vector<Caso>{{&C::campeonato_id, 1, 61, 38},
                                           {&C::campeonato_id, 2, 60, 38},
                                           {&C::campeonato_id, 3, 55, 14},
                                           {&C::campeonato_id, 12, 61, 18},
                                           {&C::copa_id, 1, 56, 6},
                                           {&C::copa_id, 2, 56, 4},
                                           {&C::copa_id, 5, 56, 3},
                                           {&C::fg_id, 1, 62, 5},
                                           {&C::fg_id, 2, 59, 6}}) {
        EXPECT_EQ(datas_de(cal, c.campo, c.id).back(), c.ultima_data) << nome(c.campo) << " " << c.id;
        // Date 64 is later than the last date of each competition listed, so the query reports
        // where it ended. Continental 1 has 10 dates and ends in phase 10 - 5 = 5; continental 2
        // has 11 and ends in phase 6.
        EXPECT_EQ(Rodada_Por_Data(cal, c.campo, c.id, 64).rodada, c.rodada) << nome(c.campo) << " " << c.id;
    }
}
