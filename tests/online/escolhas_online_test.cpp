// The checks every phone runs on the other phone's choices before the match: the
// club confirmed by place and id, the browse steps that skip the other side's club,
// the line-up as eleven of the side's own players with known codes, the order as a
// permutation of the starters, and the countdown's fill.
#include "online/comum/escolhas_online.hpp"

#include <gtest/gtest.h>

using namespace online;
using engine::net::Args;

namespace {

// Numbers players upward from primeiro_jogador and shirts from 1: clube(3, 300, 14) holds players
// 300 to 313 in shirts 1 to 14. With jogadores at 0 the squad is empty.
std::shared_ptr<data::Clube_Copa> clube(int id, int primeiro_jogador, int jogadores) {
    auto c = std::make_shared<data::Clube_Copa>();
    c->clube_ID = id;
    c->nome_abrev = "C" + std::to_string(id);
    for (int i = 0; i < jogadores; ++i) {
        auto j = std::make_shared<data::Jogador>();
        j->jogador_id = primeiro_jogador + i;
        j->num_camisa = i + 1;
        j->clube_id = id;
        c->elenco.push_back(j);
    }
    return c;
}

// Clubs keep the order of ids, so an id's index is its place in the league. Their squads are
// empty, which is enough for the confirmation and browsing tests.
std::shared_ptr<data::Liga> liga(std::vector<int> ids) {
    auto l = std::make_shared<data::Liga>();
    for (int id : ids) l->clubes.push_back(clube(id, id * 100, 0));
    return l;
}

// The message form of a line-up: one word of codes, then the ids. Lengths are not checked, so a
// case can hold ten codes or ten players.
Args escalacao(std::string codigos, std::vector<int> ids) {
    Args a;
    a.reserve(ids.size() + 1);
    a.emplace_back(std::in_place_type<std::string>, std::move(codigos));
    for (int id : ids) a.emplace_back(std::in_place_type<int32_t>, id);
    return a;
}

// Eleven ids in a row: de(300) is 300 to 310, the first eleven of clube(3, 300, 14), which leaves
// 311 to 313 as reserves.
std::vector<int> de(int primeiro) {
    std::vector<int> v;
    for (int i = 0; i < 11; ++i) v.push_back(primeiro + i);
    return v;
}

}  // namespace

// Arguments are club place, league, id, both places counted from zero: {1, 0, 8} is the second
// club of the first league, and there stands club 8.
TEST(EscolhasOnline, AConfirmationNamesTheClubAtItsPlace) {
    data::Lista<data::Liga> ligas = {liga({7, 8}), liga({9})};
    struct Caso {
        const char* what;
        Args args;
        int clube;  // 0: refused
    } casos[] = {
        {"place and id agree", {int32_t(1), int32_t(0), int32_t(8)}, 8},
        {"the second league", {int32_t(0), int32_t(1), int32_t(9)}, 9},
        {"the id of another club", {int32_t(0), int32_t(0), int32_t(8)}, 0},
        {"a club place past the league", {int32_t(2), int32_t(0), int32_t(7)}, 0},
        {"a negative league", {int32_t(0), int32_t(-1), int32_t(7)}, 0},
        {"a league past the list", {int32_t(0), int32_t(2), int32_t(7)}, 0},
        {"no id", {int32_t(0), int32_t(0)}, 0},
    };
    for (auto& c : casos) {
        // Starts null for each row, so a refusal that wrote a club anyway would show up as a
        // non-zero id below.
        std::shared_ptr<data::Clube_Copa> escolhido;
        auto why = Ler_Confirmacao(c.args, ligas, escolhido);
        EXPECT_EQ(why.empty(), c.clube != 0) << c.what << ": " << why;
        EXPECT_EQ(escolhido ? escolhido->clube_ID : 0, c.clube) << c.what;
    }
}

// Passo_Clube takes a place and a step but the other side's club by id, and returns a place; 0 as
// the id blocks no club.
TEST(EscolhasOnline, BrowsingWrapsAndSkipsTheClubTheOtherSideShows) {
    auto tres = liga({1, 2, 3});
    auto uma = liga({5});
    EXPECT_EQ(Passo_Clube(*tres, 0, +1, 0), 1);
    EXPECT_EQ(Passo_Clube(*tres, 2, +1, 0), 0) << "past the end wraps to the first";
    EXPECT_EQ(Passo_Clube(*tres, 0, -1, 0), 2) << "before the first wraps to the last";
    // From place 0 the step lands on place 1, which holds club 2, the blocked one, so it goes on
    // to place 2.
    EXPECT_EQ(Passo_Clube(*tres, 0, +1, 2), 2) << "the other side's club is stepped over";
    // Wrapping and skipping together: back from place 0 is place 2, which holds the blocked club
    // 3, so the step continues to place 1.
    EXPECT_EQ(Passo_Clube(*tres, 0, -1, 3), 1);
    // The only club is the blocked one, and the step must still end rather than look for a free
    // place for ever.
    EXPECT_EQ(Passo_Clube(*uma, 0, +1, 5), 0) << "a league of one club stays put";
    EXPECT_EQ(Inicio_Liga(*tres, 1), 1) << "a new league starts past the other side's club";
    EXPECT_EQ(Inicio_Liga(*tres, 9), 0);
    EXPECT_EQ(Inicio_Liga(*uma, 5), 0);
    // Takes place, number of leagues and step: 0 - 1 wraps to 2, and 2 + 1 wraps to 0.
    EXPECT_EQ(Passo_Liga(0, 3, -1), 2);
    EXPECT_EQ(Passo_Liga(2, 3, +1), 0);
    data::Lista<data::Liga> ligas = {liga({1, 2}), liga({3, 4})};
    EXPECT_EQ(Lugar_Do_Favorito(ligas, 4).liga, 1);
    EXPECT_EQ(Lugar_Do_Favorito(ligas, 4).clube, 1);
    EXPECT_EQ(Lugar_Do_Favorito(ligas, 99).liga, 0) << "a favourite in no league starts at the first club";
}

TEST(EscolhasOnline, ALineUpIsElevenDistinctPlayersOfTheSideWithKnownCodes) {
    auto c = clube(3, 300, 14);
    auto ids = de(300);
    auto trocado = ids;
    // A swap changes only which player stands in which slot, so the eleven stay distinct and of
    // the same squad.
    std::swap(trocado[0], trocado[10]);
    auto repetido = ids;
    repetido[5] = repetido[4];
    auto alheio = ids;
    alheio[3] = 999;
    auto reserva = ids;
    // Player 313 is the last of the fourteen: outside the first eleven but still in the squad, so
    // he is allowed.
    reserva[10] = 313;
    struct Caso {
        const char* what;
        Args args;
        bool ok;
    } casos[] = {
        {"the stored eleven", escalacao("GZZZZMMMMAA", ids), true},
        {"a reserve in", escalacao("GZZZZMMMMAA", reserva), true},
        {"two players swapped", escalacao("GZZZZMMMMAA", trocado), true},
        {"one player twice", escalacao("GZZZZMMMMAA", repetido), false},
        {"a player of another squad", escalacao("GZZZZMMMMAA", alheio), false},
        {"ten codes", escalacao("GZZZZMMMMA", ids), false},
        {"an unknown code", escalacao("GZZZZMMMMAX", ids), false},
        // The first slot is the one the match puts in goal.
        {"no keeper", escalacao("AAAAAAAAAAA", ids), false},
        {"the keeper out of goal", escalacao("ZGZZZMMMMAA", ids), false},
        {"two keepers", escalacao("GZZZZMMMMAG", ids), false},
        {"ten players", escalacao("GZZZZMMMMAA", std::vector<int>(ids.begin(), ids.end() - 1)), false},
        {"the codes not a word",
         [&] {
             Args a = escalacao("GZZZZMMMMAA", ids);
             // Still twelve arguments; only the type of the first is wrong.
             a[0] = int32_t(1);
             return a;
         }(),
         false},
    };
    for (auto& k : casos) {
        Escalacao_Online e;
        auto why = Ler_Escalacao(k.args, *c, e);
        EXPECT_EQ(why.empty(), k.ok) << k.what << ": " << why;
        if (k.ok) {
            ASSERT_EQ(e.jogadores.size(), 11u) << k.what;
            EXPECT_EQ(e.codigos[0], "G");
            EXPECT_EQ(e.codigos[10], "A");
        } else {
            // Reading is all or nothing: the caller's line-up stays empty on a refusal, even when
            // the bad player comes after good ones.
            EXPECT_TRUE(e.jogadores.empty()) << k.what << ": a refused line-up wrote players";
        }
    }
    // What a phone sends reads back as the same line-up.
    Escalacao_Online envio;
    // One keeper and ten "M" codes, which also shows that a line-up needs no fixed number of the
    // other codes.
    for (int i = 0; i < 11; ++i)
        envio.jogadores.push_back(c->elenco[size_t(i)]), envio.codigos.push_back(i ? "M" : "G");
    Escalacao_Online lida;
    ASSERT_EQ(Ler_Escalacao(Mensagem_Escalacao(envio), *c, lida), "");
    EXPECT_EQ(lida.jogadores, envio.jogadores);
    EXPECT_EQ(lida.codigos, envio.codigos);
}

TEST(EscolhasOnline, AnOrderIsThePermutationOfTheStartersShirts) {
    auto c = clube(3, 300, 14);
    // Shirts 1 to 11 start, so shirt 12 belongs to the squad but not to the order.
    data::Lista<data::Jogador> titulares(c->elenco.begin(), c->elenco.begin() + 11);
    auto ordem = [](std::vector<int> v) {
        Args a;
        a.reserve(v.size());
        for (int n : v) a.emplace_back(std::in_place_type<int32_t>, n);
        return a;
    };
    struct Caso {
        const char* what;
        Args args;
        bool ok;
    } casos[] = {
        {"the reverse", ordem({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), true},
        {"a shirt twice", ordem({11, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1}), false},
        {"a reserve's shirt", ordem({12, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), false},
        {"ten shirts", ordem({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), false},
        {"a negative shirt", ordem({-1, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), false},
        {"a word among the shirts",
         [&] {
             Args a = ordem({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
             // Index 4 already holds the number 7, so the value stays the same and only its type
             // can cause the refusal.
             a[4] = std::string("7");
             return a;
         }(),
         false},
    };
    for (auto& k : casos) {
        std::vector<int> o;
        auto why = Ler_Ordem(k.args, titulares, o);
        EXPECT_EQ(why.empty(), k.ok) << k.what << ": " << why;
        // A refused order leaves the list empty, with no partly read shirts.
        EXPECT_EQ(o.size(), k.ok ? 11u : 0u) << k.what;
    }
    // The computer's order holds every starter once.
    auto padrao = Ordem_Padrao(titulares, c.get());
    std::vector<int> lida;
    // An empty reason is enough proof: Ler_Ordem accepts nothing but eleven starters' shirts, each
    // once.
    EXPECT_EQ(Ler_Ordem(Mensagem_Ordem(padrao), titulares, lida), "");
}

TEST(EscolhasOnline, TheCountdownFillStaysBetweenEmptyAndFull) {
    // The first number must lie between 0 and the second, and the second must be above 0: {0, 30}
    // and {30, 90} pass, {31, 30} is past full, and {0, 0} has no length to fill.
    EXPECT_EQ(Ler_Relogio({int32_t(30), int32_t(90)}), "");
    EXPECT_EQ(Ler_Relogio({int32_t(0), int32_t(30)}), "");
    EXPECT_NE(Ler_Relogio({int32_t(31), int32_t(30)}), "");
    EXPECT_NE(Ler_Relogio({int32_t(-1), int32_t(30)}), "");
    EXPECT_NE(Ler_Relogio({int32_t(0), int32_t(0)}), "");
}
