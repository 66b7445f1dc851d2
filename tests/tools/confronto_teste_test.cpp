// The fixture harness builds a complete single round-robin of its twenty clubs.
#include "tools/authoring/confronto_teste.hpp"

#include <gtest/gtest.h>
#include <map>
#include <set>

#include "tools/authoring/banco_autoria.hpp"

namespace {

// Only the ID and the short name are filled in. The list keeps the order of ids, which the exact
// fixtures expected below rely on, and the short name is the one ShowRodada prints, so ID 28
// appears as C28.
data::Lista<data::Clube_Copa> clubes(const std::vector<int>& ids) {
    data::Lista<data::Clube_Copa> out;
    for (int id : ids) {
        auto c = std::make_shared<data::Clube_Copa>();
        c->clube_ID = id;
        c->nome_abrev = "C" + std::to_string(id);
        out.push_back(c);
    }
    return out;
}

using Par = std::pair<int, int>;

// Pairs are home first, away second, in the order the harness stored them. Callers compare whole
// vectors, so a change in match order fails as surely as a change of opponent.
std::vector<Par> rodada(const authoring::GM_Confronto_Test& h, int r) {
    std::vector<Par> out;
    for (const auto& j : h.jogosCamp())
        if (j.rodada_id == r) out.emplace_back(j.mandt_id, j.vist_id);
    return out;
}

TEST(ConfrontoTeste, TwentyClubsMeetOnceInNineteenRoundsOfTen) {
    authoring::GM_Confronto_Test h(clubes(authoring::GM_Confronto_Test::ids_clubes()));
    h.GerarFix();
    ASSERT_EQ(h.jogosCamp().size(), 190u);
    std::set<Par> pares;
    std::map<int, int> por_rodada;
    for (const auto& j : h.jogosCamp()) {
        // Putting the smaller ID first makes 12 v 1 and 1 v 12 the same entry. Twenty clubs give
        // 20 * 19 / 2 = 190 distinct pairs, so 190 matches and 190 pairs together mean nobody
        // meets twice.
        pares.insert({std::min(j.mandt_id, j.vist_id), std::max(j.mandt_id, j.vist_id)});
        ++por_rodada[j.rodada_id];
    }
    EXPECT_EQ(pares.size(), 190u);
    EXPECT_EQ(por_rodada.size(), 19u);
    for (auto [r, n] : por_rodada) EXPECT_EQ(n, 10) << "round " << r;

    EXPECT_EQ(rodada(h, 1),
              (std::vector<Par>{
                  {1, 28}, {2, 12}, {3, 18}, {4, 24}, {5, 23}, {7, 21}, {8, 20}, {10, 17}, {11, 16}, {13, 14}}));
    // Round 2 pairs the rotated order; a club at home in round 1 plays away.
    EXPECT_EQ(rodada(h, 2),
              (std::vector<Par>{
                  {12, 1}, {28, 18}, {24, 2}, {23, 3}, {21, 4}, {20, 5}, {17, 7}, {16, 8}, {14, 10}, {13, 11}}));
    EXPECT_EQ(h.ShowRodada(1).front(), "Rodada: 1 - C1 vs C28");
    EXPECT_EQ(h.ShowJogosClube(13).size(), 19u);

    // This is a copy, not a reference, because the next GerarFix rebuilds the list it is compared
    // with.
    auto primeira = h.jogosCamp();
    h.GerarFix();
    ASSERT_EQ(h.jogosCamp().size(), primeira.size()) << "a second run starts from empty lists";
    for (std::size_t i = 0; i < primeira.size(); ++i) {
        EXPECT_EQ(h.jogosCamp()[i].mandt_id, primeira[i].mandt_id);
        EXPECT_EQ(h.jogosCamp()[i].vist_id, primeira[i].vist_id);
    }
}

TEST(ConfrontoTeste, AMissingClubStopsTheHarness) {
    auto ids = authoring::GM_Confronto_Test::ids_clubes();
    ids.erase(ids.begin() + 5);  // club 7
    authoring::GM_Confronto_Test h(clubes(ids));
    try {
        h.GerarFix();
        FAIL() << "a missing club must stop the harness";
    } catch (const authoring::Erro_Autoria& e) {
        // The message has to name the absent club, not just report a failure.
        EXPECT_NE(std::string(e.what()).find("club 7"), std::string::npos) << e.what();
    }
}

}  // namespace
