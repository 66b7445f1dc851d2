// The double round robin: the four-club fixtures game by game, the shape of every
// league size the game ships, the running numbering of groups, and odd counts refused.
#include "builders/round_robin.hpp"

#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>

#include "engine/log.hpp"

using builders::Jogos_RoundRobin;
using builders::Regra_Horario;

TEST(RoundRobin, FourClubsGameByGame) {
    // Ids from 11 up cannot be mistaken for positions 0 to 3 in the order.
    enum { A = 11, B = 12, C = 13, D = 14 };
    const int ordem[] = {A, B, C, D};
    // Each row is round, home, away. Rows 7 to 12 repeat rows 1 to 6 with the sides exchanged and
    // three rounds added: {1, A, D} comes back as {4, D, A}.
    const int esperado[12][3] = {{1, A, D}, {1, B, C}, {2, C, A}, {2, D, B}, {3, A, B}, {3, D, C},
                                 {4, D, A}, {4, C, B}, {5, A, C}, {5, B, D}, {6, B, A}, {6, C, D}};
    engine::Random rng(3);
    // The builder takes this count by reference and leaves it at the last number used, so a start
    // of 0 makes the first game 1.
    int numero = 0;
    auto jogos = Jogos_RoundRobin(ordem, 7, numero, Regra_Horario::Sorteado, rng);
    ASSERT_EQ(jogos.size(), 12u);
    EXPECT_EQ(numero, 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(jogos[i]->jogo_id, i + 1);
        EXPECT_EQ(jogos[i]->rodada_id, esperado[i][0]);
        EXPECT_EQ(jogos[i]->mandt_id, esperado[i][1]);
        EXPECT_EQ(jogos[i]->vist_id, esperado[i][2]);
        EXPECT_EQ(jogos[i]->campeonato_id, 7);
        EXPECT_EQ(jogos[i]->placar_mandt + jogos[i]->placar_visit + jogos[i]->vencedor, 0);
    }
}

TEST(RoundRobin, EveryPairMeetsOnceAtEachGroundAndEveryClubPlaysOnceARound) {
    for (int n : {2, 8, 10, 20}) {
        SCOPED_TRACE(n);
        std::vector<int> ordem(static_cast<std::size_t>(n));
        std::iota(ordem.begin(), ordem.end(), 100);
        engine::Random rng(n);
        int numero = 0;
        auto jogos = Jogos_RoundRobin(ordem, 1, numero, Regra_Horario::Sorteado, rng);
        // Games in the first half: n - 1 rounds of n / 2 games. For 20 clubs that is 19 * 10 =
        // 190, and 380 in all; for 2 clubs it is a single game.
        const std::size_t metade = std::size_t(n - 1) * std::size_t(n / 2);
        ASSERT_EQ(jogos.size(), 2 * metade);

        std::set<std::pair<int, int>> mandos;
        std::map<int, std::set<int>> por_rodada;
        for (std::size_t i = 0; i < jogos.size(); ++i) {
            const auto& j = *jogos[i];
            EXPECT_EQ(j.jogo_id, int(i) + 1);
            EXPECT_NE(j.mandt_id, j.vist_id);
            // The pair is ordered, home first, so the return game is a new entry and only a repeat
            // at the same ground fails.
            EXPECT_TRUE(mandos.emplace(j.mandt_id, j.vist_id).second) << j.mandt_id << " v " << j.vist_id << " twice";
            auto& rodada = por_rodada[j.rodada_id];
            EXPECT_TRUE(rodada.insert(j.mandt_id).second && rodada.insert(j.vist_id).second)
                << "a club plays twice in round " << j.rodada_id;
            EXPECT_GE(j.horario, 0);
            EXPECT_LE(j.horario, 1);
        }
        // With no repeats and no club facing itself, n(n - 1) entries, such as 90 for 10 clubs,
        // mean every club has hosted every other.
        EXPECT_EQ(mandos.size(), std::size_t(n) * std::size_t(n - 1));
        // 2n - 2 different rounds, the lowest 1 and the highest 2n - 2, leave no room for a gap in
        // the numbering.
        ASSERT_EQ(por_rodada.size(), std::size_t(2 * n - 2));
        EXPECT_EQ(por_rodada.begin()->first, 1);
        EXPECT_EQ(por_rodada.rbegin()->first, 2 * n - 2);
        for (const auto& [r, clubes] : por_rodada) EXPECT_EQ(clubes.size(), std::size_t(n)) << "round " << r;
        // Each return game is its first leg with the grounds exchanged, n-1 rounds later.
        for (std::size_t k = 0; k < metade; ++k) {
            // For 8 clubs metade is 28, so game 1 of round 1 returns as game 29 in round 8.
            EXPECT_EQ(jogos[metade + k]->mandt_id, jogos[k]->vist_id);
            EXPECT_EQ(jogos[metade + k]->vist_id, jogos[k]->mandt_id);
            EXPECT_EQ(jogos[metade + k]->rodada_id, jogos[k]->rodada_id + n - 1);
        }
        // Round 1 is never swapped: the first club of the order plays at home.
        EXPECT_EQ(jogos[0]->mandt_id, ordem[0]);
        EXPECT_EQ(jogos[0]->vist_id, ordem[std::size_t(n - 1)]);
    }
}

TEST(RoundRobin, SameOrderSameFixturesAndGroupsShareOneCount) {
    const int ordem[] = {5, 58, 149, 141};
    // The seeds differ on purpose: equal pairings below show that the draw of fixtures does not
    // depend on the generator.
    engine::Random r1(1), r2(99);
    // Starting b at 12 stands for a group numbered after another one. Its games run from 13 to 24,
    // each 12 above its twin in x.
    int a = 0, b = 12;
    auto x = Jogos_RoundRobin(ordem, 1, a, Regra_Horario::Noite, r1);
    auto y = Jogos_RoundRobin(ordem, 2, b, Regra_Horario::Noite, r2);
    ASSERT_EQ(x.size(), y.size());
    EXPECT_EQ(b, 24);
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_EQ(y[i]->jogo_id, x[i]->jogo_id + 12);
        EXPECT_EQ(y[i]->mandt_id, x[i]->mandt_id);
        EXPECT_EQ(y[i]->vist_id, x[i]->vist_id);
        // Under Regra_Horario::Noite both seeds must give horario 1 for every game.
        EXPECT_EQ(x[i]->horario, 1);
        EXPECT_EQ(y[i]->horario, 1);
    }
}

TEST(RoundRobin, OddOrTooFewClubsAreRefusedWithALogLine) {
    // The empty order has an even count, zero, yet it is refused with the same log line as 5 clubs
    // and 1 club.
    for (std::vector<int> ordem : {std::vector<int>{1, 2, 3, 4, 5}, std::vector<int>{1}, std::vector<int>{}}) {
        engine::log::Capture log;
        engine::Random rng(1);
        // A start other than 0 shows that a refused build leaves the count alone, neither reset
        // nor advanced, so a later group would still number on from it.
        int numero = 4;
        EXPECT_TRUE(Jogos_RoundRobin(ordem, 9, numero, Regra_Horario::Sorteado, rng).empty());
        EXPECT_EQ(numero, 4);
        EXPECT_TRUE(log.contains("even number of clubs")) << ordem.size();
    }
}
