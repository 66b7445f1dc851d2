// Knockout advancement: every row of every bracket table, the finals, and the writes.
#include <gtest/gtest.h>
#include <map>
#include <utility>

#include "engine/log.hpp"
#include "match/regras/avanco_mata_mata.hpp"
#include "support/competicoes_teste.hpp"

using namespace match;
using namespace competicoes_teste;

namespace {

// Short names keep the rows below readable: {1, {17, A}} says that the winner of game 1 plays game
// 17 as the visitor, which the winner test below sees as vist_id.
constexpr int H = lado_casa, A = lado_fora;
using Tabela = std::map<int, std::pair<int, int>>;  // won game -> (next game, side)

// The bracket tables as the design lists them, row by row.
const Tabela tabela_a = {
    {1, {17, A}},  {2, {18, A}},  {3, {19, A}},  {4, {20, A}},  {5, {21, A}},  {6, {22, A}},  {7, {23, A}},
    {8, {24, A}},  {9, {25, A}},  {10, {26, A}}, {11, {27, A}}, {12, {28, A}}, {13, {29, A}}, {14, {30, A}},
    {15, {31, A}}, {16, {32, A}}, {17, {33, H}}, {18, {33, A}}, {19, {34, H}}, {20, {34, A}}, {21, {35, H}},
    {22, {35, A}}, {23, {36, H}}, {24, {36, A}}, {25, {37, H}}, {26, {37, A}}, {27, {38, H}}, {28, {38, A}},
    {29, {39, H}}, {30, {39, A}}, {31, {40, H}}, {32, {40, A}}, {33, {41, H}}, {34, {41, A}}, {35, {42, H}},
    {36, {42, A}}, {37, {43, H}}, {38, {43, A}}, {39, {44, H}}, {40, {44, A}}, {41, {45, H}}, {42, {45, A}},
    {43, {46, H}}, {44, {46, A}}, {45, {47, H}}, {46, {47, A}},
};
// Straight halving: game g feeds game 8 + (g + 1) / 2, odd games on the home side and even ones on
// the away side. Game 14 gives 8 + 7 = 15, the final, which has no row of its own.
const Tabela tabela_b = {
    {1, {9, H}},  {2, {9, A}},  {3, {10, H}},  {4, {10, A}},  {5, {11, H}},  {6, {11, A}},  {7, {12, H}},
    {8, {12, A}}, {9, {13, H}}, {10, {13, A}}, {11, {14, H}}, {12, {14, A}}, {13, {15, H}}, {14, {15, A}},
};
// The same halving with 4 in place of 8: game 6 goes to 4 + 3 = 7, on the away side.
const Tabela tabela_c = {{1, {5, H}}, {2, {5, A}}, {3, {6, H}}, {4, {6, A}}, {5, {7, H}}, {6, {7, A}}};
// These are the rows of tabela_b with 96 added to both game ids: 1 to 9 becomes 97 to 105, and 14
// to 15 becomes 110 to 111.
const Tabela tabela_e = {
    {97, {105, H}},  {98, {105, A}},  {99, {106, H}},  {100, {106, A}}, {101, {107, H}},
    {102, {107, A}}, {103, {108, H}}, {104, {108, A}}, {105, {109, H}}, {106, {109, A}},
    {107, {110, H}}, {108, {110, A}}, {109, {111, H}}, {110, {111, A}},
};
// The eight playoffs, 97 to 104, feed only the away side of game g + 8; no row fills the home side
// of 105 to 112. From 105 on the rows are those of tabela_b with 104 added, so 118 leads to 119.
const Tabela tabela_f = {
    {97, {105, A}},  {98, {106, A}},  {99, {107, A}},  {100, {108, A}}, {101, {109, A}}, {102, {110, A}},
    {103, {111, A}}, {104, {112, A}}, {105, {113, H}}, {106, {113, A}}, {107, {114, H}}, {108, {114, A}},
    {109, {115, H}}, {110, {115, A}}, {111, {116, H}}, {112, {116, A}}, {113, {117, H}}, {114, {117, A}},
    {115, {118, H}}, {116, {118, A}}, {117, {119, H}}, {118, {119, A}},
};

}  // namespace

TEST(AvancoMataMata, EveryRowOfEveryBracketTable) {
    struct Caso {
        const char* nome;
        Chave_MataMata chave;
        const Tabela* tabela;
        int final;
    } casos[] = {
        {"48 clubs", Chave_MataMata::Copa48, &tabela_a, 47},
        {"16 clubs", Chave_MataMata::Copa16, &tabela_b, 15},
        {"8 clubs", Chave_MataMata::Copa8, &tabela_c, 7},
        {"continental", Chave_MataMata::Continental, &tabela_e, 111},
        {"continental with playoffs", Chave_MataMata::Continental_Playoff, &tabela_f, 119},
    };
    for (const auto& c : casos) {
        // The final is checked by itself because its table has no row for it; the sweep below then
        // expects no next game for that same id.
        EXPECT_EQ(Jogo_Final(c.chave), c.final) << c.nome;
        // Every id from 0 to 130: a row where the table has one, nothing elsewhere.
        for (int jogo = 0; jogo <= 130; ++jogo) {
            const auto d = Proximo_Jogo(c.chave, jogo);
            const auto it = c.tabela->find(jogo);
            if (it == c.tabela->end()) {
                EXPECT_FALSE(d) << c.nome << " game " << jogo;
                continue;
            }
            // The assertion has to stop the test here, since the next two lines dereference d.
            ASSERT_TRUE(d) << c.nome << " game " << jogo;
            EXPECT_EQ(d->jogo_id, it->second.first) << c.nome << " game " << jogo;
            EXPECT_EQ(d->lado, it->second.second) << c.nome << " game " << jogo;
        }
    }
}

TEST(AvancoMataMata, TheCupsCountryAloneChoosesTheBracket) {
    EXPECT_EQ(Chave_Da_Copa(27), Chave_MataMata::Copa48);
    EXPECT_EQ(Chave_Da_Copa(8), Chave_MataMata::Copa16);
    // 26 and 28 are the neighbours of 27, so a range test in place of an exact match would show up
    // here.
    for (int pais : {0, 1, 5, 26, 28, 99}) EXPECT_EQ(Chave_Da_Copa(pais), Chave_MataMata::Copa8);
    EXPECT_EQ(Chave_Continental(1), Chave_MataMata::Continental);
    EXPECT_EQ(Chave_Continental(2), Chave_MataMata::Continental_Playoff);
}

TEST(AvancoMataMata, TheWinnerTakesItsSideAndLeavesTheOtherAlone) {
    // The list is in id order, so game n is at index n - 1: jogos[16] is game 17 and jogos[46] the
    // final.
    auto jogos = jogos_copa(47);
    jogos[16]->mandt_id = 500;  // game 17's seeded home club
    EXPECT_TRUE(Avancar_Vencedor(jogos, Chave_MataMata::Copa48, 1, 77));
    EXPECT_EQ(jogos[16]->vist_id, 77);
    EXPECT_EQ(jogos[16]->mandt_id, 500);
    // Games 45 and 46 both lead to 47 on opposite sides, so the second write must not disturb the
    // first.
    EXPECT_TRUE(Avancar_Vencedor(jogos, Chave_MataMata::Copa48, 45, 8));
    EXPECT_TRUE(Avancar_Vencedor(jogos, Chave_MataMata::Copa48, 46, 9));
    EXPECT_EQ(jogos[46]->mandt_id, 8);
    EXPECT_EQ(jogos[46]->vist_id, 9);
    // The final moves nobody; neither does winner 0.
    std::vector<Jogo_Copa> copia;
    // The games themselves are copied, not the pointers; copied pointers would follow a wrong
    // write and the comparison below could not notice it.
    for (auto& j : jogos) copia.push_back(*j);
    EXPECT_FALSE(Avancar_Vencedor(jogos, Chave_MataMata::Copa48, 47, 8));
    // Game 2 does have a row, to game 18, so the refusal here comes from winner 0 and not from the
    // bracket.
    EXPECT_FALSE(Avancar_Vencedor(jogos, Chave_MataMata::Copa48, 2, 0));
    for (size_t i = 0; i < jogos.size(); ++i) {
        EXPECT_EQ(jogos[i]->mandt_id, copia[i].mandt_id);
        EXPECT_EQ(jogos[i]->vist_id, copia[i].vist_id);
    }
    // A next game missing from the list is logged, nothing else changes.
    auto curta = jogos_copa(4);
    engine::log::Capture log;
    // The bracket has an answer, game 5 on the home side, but the list ends at game 4. The call
    // must return false instead of writing past the end.
    EXPECT_FALSE(Avancar_Vencedor(curta, Chave_MataMata::Copa8, 1, 5));
    EXPECT_TRUE(log.contains("has no game 5"));
}

namespace {

// The season lives in static members shared by every test, so the fixture clears it both before
// and after each one. Clubs 1, 2 and 3 end up at indexes 0, 1 and 2 of the club list.
struct Temporada_Teste : ::testing::Test {
    void SetUp() override {
        limpar_tudo();
        for (int id : {1, 2, 3}) Temporada_Completa::clubes.push_back(clube(id));
        Temporada_Completa::temporada->clube_id = 1;
        Temporada_Completa::temporada->data_atual = 10;
    }
    void TearDown() override { limpar_tudo(); }

    // Adds a supercup of the given country to the season, with club 3 already at home and the away
    // side open (0). Its club list therefore starts with one entry, and a cup winner should make
    // it two.
    std::shared_ptr<Supercopa_Completa_Temporada> supercopa(int id, int pais) {
        auto s = std::make_shared<Supercopa_Completa_Temporada>();
        s->supercopa = std::make_shared<Supercopa>();
        s->supercopa->supercopa_id = id;
        s->supercopa->pais_ID = pais;
        s->jogo = jogo_copa(1, 1, 3, 0);
        s->clubes.push_back(Temporada_Completa::clubes[2]);
        Temporada_Completa::supercopas.push_back(s);
        return s;
    }
};

}  // namespace

TEST_F(Temporada_Teste, ANationalCupFinalFillsTheAwaySideOfItsCountrysSupercup) {
    struct Caso {
        int pais, jogos, final;
    } casos[] = {{27, 47, 47}, {8, 15, 15}, {5, 7, 7}};
    for (const auto& c : casos) {
        Temporada_Completa::supercopas.clear();
        // The supercup of country 99 goes in first, so code that took the first of the list
        // instead of matching the country would fill the wrong one.
        auto outra = supercopa(1, 99);
        auto sc = supercopa(2, c.pais);
        Copa_Completa_Temporada copa;
        copa.copa = std::make_shared<Copa>();
        copa.copa->pais_ID = c.pais;
        copa.jogos = jogos_copa(c.jogos);
        Avancar_Copa_Temporada(copa, c.final, 2);
        EXPECT_EQ(sc->jogo->vist_id, 2) << "country " << c.pais;
        EXPECT_EQ(sc->jogo->mandt_id, 3);
        ASSERT_EQ(sc->clubes.size(), 2u);
        EXPECT_EQ(sc->clubes.back()->clube_ID, 2);
        EXPECT_EQ(outra->jogo->vist_id, 0);
        EXPECT_EQ(outra->clubes.size(), 1u);
        // An earlier round advances inside the cup as in the cup mode.
        Avancar_Copa_Temporada(copa, 1, 3);
        // The side differs by bracket, hence the choice of field below: game 1 leads to the away
        // side of 17 for country 27, but to the home side of 9 for country 8 and of 5 for country
        // 5.
        const auto d = Proximo_Jogo(Chave_Da_Copa(c.pais), 1);
        EXPECT_EQ(d->lado == lado_casa ? copa.jogos[size_t(d->jogo_id - 1)]->mandt_id
                                       : copa.jogos[size_t(d->jogo_id - 1)]->vist_id,
                  3);
    }
}

TEST_F(Temporada_Teste, ContinentalFinalsFillTheRecopa) {
    Temporada_Completa::recopa->supercopa = std::make_shared<Supercopa>();
    Temporada_Completa::recopa->jogo = jogo_copa(1, 1);
    FaseGrupos_Completo_Temporada liberta, sula;
    liberta.faseGrupos = std::make_shared<FaseGrupo>();
    liberta.faseGrupos->faseGrupos_id = 1;
    sula.faseGrupos = std::make_shared<FaseGrupo>();
    sula.faseGrupos->faseGrupos_id = 2;
    // Ids start at 97, so a game is found at index id - 97. Both lists run to 119, although the
    // bracket of competition 1 ends at 111.
    for (int id = 97; id <= 119; ++id) {
        liberta.jogos.push_back(jogo_copa(id, 2));
        sula.jogos.push_back(jogo_copa(id, 2));
    }
    // The winner of competition 1 takes the home side of the recopa and that of competition 2 the
    // away side, each from its own final: 111 and 119.
    Avancar_Continental_Temporada(liberta, 111, 2);
    EXPECT_EQ(Temporada_Completa::recopa->jogo->mandt_id, 2);
    Avancar_Continental_Temporada(sula, 119, 3);
    EXPECT_EQ(Temporada_Completa::recopa->jogo->vist_id, 3);
    ASSERT_EQ(Temporada_Completa::recopa->clubes.size(), 2u);
    EXPECT_EQ(Temporada_Completa::recopa->clubes[0]->clube_ID, 2);
    EXPECT_EQ(Temporada_Completa::recopa->clubes[1]->clube_ID, 3);
    // A playoff game of competition 2: its winner is the away club of game k + 8.
    Avancar_Continental_Temporada(sula, 100, 1);
    EXPECT_EQ(sula.jogos[108 - 97]->vist_id, 1);
    // Competition 1 has no game 119 in its bracket; 111 of competition 2 is a last-16 game.
    Avancar_Continental_Temporada(sula, 111, 1);
    // In competition 2, game 111 leads to the home side of 116. The club count below stays at two,
    // which shows that it was not taken for a final.
    EXPECT_EQ(sula.jogos[116 - 97]->mandt_id, 1);
    EXPECT_EQ(Temporada_Completa::recopa->clubes.size(), 2u);
}
