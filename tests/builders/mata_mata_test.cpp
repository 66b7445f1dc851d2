// The knockout layouts: the 48-club first round and its seeded second round, every
// layout walked under the advancement tables, phases, times of day, and brackets
// refused when a first-round slot would be empty.
#include "builders/mata_mata.hpp"

#include <gtest/gtest.h>
#include <map>
#include <numeric>

#include "engine/log.hpp"

using builders::Jogos_MataMata;
using builders::Regra_Horario;
using match::Chave_MataMata;

namespace {

// Each club's number tells its slot, 1009 being slot 9, and none is 0, which stands for an empty
// side.
std::vector<int> slots(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1000);  // slot s holds club 1000 + s
    return v;
}

// The layout itself says how many slots it needs, so the draw is full for each one. The fixed seed
// repeats the same times of day on each run, and 4 is the cup id the checks look for.
data::Lista<data::Jogo_Copa> montar(Chave_MataMata c, Regra_Horario regra = Regra_Horario::Sorteado) {
    engine::Random rng(5);
    return Jogos_MataMata(c, slots(builders::Vagas_Sorteio(c)), 4, regra, rng);
}

// The search goes by id because the continental brackets start at game 97, where the id is not the
// index plus one. An unknown id gives null.
std::shared_ptr<data::Jogo_Copa> jogo(const data::Lista<data::Jogo_Copa>& jogos, int id) {
    for (const auto& j : jogos)
        if (j->jogo_id == id) return j;
    return nullptr;
}

}  // namespace

TEST(MataMata, FortyEightClubFirstAndSecondRound) {
    // Row k - 1 holds the home and away slots of game k: game 1 is slot 28 against slot 0, so club
    // 1028 against 1000. Slots 0 to 31 appear once each; 32 to 47 wait for the second round.
    const int primeira[16][2] = {{28, 0}, {8, 9},   {10, 11}, {12, 1}, {29, 2}, {13, 14}, {15, 16}, {17, 3},
                                 {30, 4}, {18, 19}, {20, 21}, {22, 5}, {31, 6}, {23, 24}, {25, 26}, {27, 7}};
    auto jogos = montar(Chave_MataMata::Copa48);
    ASSERT_EQ(jogos.size(), 47u);
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(jogos[k - 1]->mandt_id, 1000 + primeira[k - 1][0]);
        EXPECT_EQ(jogos[k - 1]->vist_id, 1000 + primeira[k - 1][1]);
        EXPECT_EQ(jogos[k - 1]->fase_id, 1);
    }
    // Game 17 has index 16 and slot 32 at home, game 32 has slot 47. Their away sides stay 0 until
    // a first-round winner arrives.
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(jogos[15 + k]->mandt_id, 1000 + 31 + k);
        EXPECT_EQ(jogos[15 + k]->vist_id, 0);
        EXPECT_EQ(jogos[15 + k]->fase_id, 2);
    }
    // Club ids here are never negative, so a sum of 0 means that both sides are empty.
    for (int k = 33; k <= 47; ++k) EXPECT_EQ(jogos[k - 1]->mandt_id + jogos[k - 1]->vist_id, 0) << k;

    // Winners of 1 (away) into 17, whose home club is slot 32; then 17 and 18 into 33.
    ASSERT_TRUE(match::Avancar_Vencedor(jogos, Chave_MataMata::Copa48, 1, 1028));
    ASSERT_TRUE(match::Avancar_Vencedor(jogos, Chave_MataMata::Copa48, 17, 1032));
    // Club 1008 was never put into game 18: advancing writes the winner it is given and does not
    // check that the club played.
    ASSERT_TRUE(match::Avancar_Vencedor(jogos, Chave_MataMata::Copa48, 18, 1008));
    EXPECT_EQ(jogo(jogos, 17)->mandt_id, 1032);
    EXPECT_EQ(jogo(jogos, 17)->vist_id, 1028);
    EXPECT_EQ(jogo(jogos, 33)->mandt_id, 1032);
    EXPECT_EQ(jogo(jogos, 33)->vist_id, 1008);
}

TEST(MataMata, SixteenClubFinalIsFedByThirteenAndFourteen) {
    auto jogos = montar(Chave_MataMata::Copa16);
    ASSERT_EQ(jogos.size(), 15u);
    // Neighbouring slots meet: game 1 takes slots 0 and 1, game 8 takes 14 and 15.
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(jogos[k - 1]->mandt_id, 1000 + 2 * k - 2);
        EXPECT_EQ(jogos[k - 1]->vist_id, 1000 + 2 * k - 1);
    }
    // 77 and 88 lie outside the draw, so finding them in game 15 shows that they came from these
    // two calls.
    match::Avancar_Vencedor(jogos, Chave_MataMata::Copa16, 13, 77);
    match::Avancar_Vencedor(jogos, Chave_MataMata::Copa16, 14, 88);
    EXPECT_EQ(jogo(jogos, 15)->mandt_id, 77);
    EXPECT_EQ(jogo(jogos, 15)->vist_id, 88);
    EXPECT_EQ(jogo(jogos, 15)->fase_id, 4);
}

TEST(MataMata, EveryLaterGameHasTwoFeedersOrOneAndASeededHomeClub) {
    struct Caso {
        Chave_MataMata chave;
        int primeiro, ultimo;
        std::vector<int> jogos_por_fase;  // from the first knockout phase on
    };
    // Each list of phase sizes adds up to the span of ids: 8 + 8 + 4 + 2 + 1 = 23 games for 97 to
    // 119.
    const Caso casos[] = {
        {Chave_MataMata::Copa48, 1, 47, {16, 16, 8, 4, 2, 1}},
        {Chave_MataMata::Copa16, 1, 15, {8, 4, 2, 1}},
        {Chave_MataMata::Copa8, 1, 7, {4, 2, 1}},
        {Chave_MataMata::Continental, 97, 111, {8, 4, 2, 1}},
        {Chave_MataMata::Continental_Playoff, 97, 119, {8, 8, 4, 2, 1}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.chave));
        auto jogos = montar(c.chave);
        ASSERT_EQ(jogos.size(), std::size_t(c.ultimo - c.primeiro + 1));
        EXPECT_EQ(jogos.front()->jogo_id, c.primeiro);
        EXPECT_EQ(jogos.back()->jogo_id, match::Jogo_Final(c.chave));
        std::map<int, std::vector<int>> lados;  // game -> sides its feeders write
        for (const auto& j : jogos) {
            // The loop variable refers to the element itself, so the address difference is its
            // index; ids must run on from the first without a gap.
            EXPECT_EQ(j->jogo_id, c.primeiro + int(&j - &jogos[0]));
            EXPECT_EQ(j->copa_id, 4);
            // A game with no next game has to be the final, and any other winner must land in an
            // existing game exactly one phase later.
            if (auto d = match::Proximo_Jogo(c.chave, j->jogo_id)) {
                ASSERT_NE(jogo(jogos, d->jogo_id), nullptr) << "winner of " << j->jogo_id << " has nowhere to go";
                EXPECT_EQ(jogo(jogos, d->jogo_id)->fase_id, j->fase_id + 1);
                lados[d->jogo_id].push_back(d->lado);
            } else {
                EXPECT_EQ(j->jogo_id, match::Jogo_Final(c.chave));
            }
        }
        for (const auto& j : jogos) {
            // Indexing the map makes an empty list for a game that nothing feeds, which is how the
            // first-round games are told apart.
            const auto& l = lados[j->jogo_id];
            if (l.empty()) continue;  // a first-round game
            SCOPED_TRACE(j->jogo_id);
            if (l.size() == 2) {
                // Two feeders writing the same side would overwrite one winner and leave the other
                // side empty.
                EXPECT_NE(l[0], l[1]);
                EXPECT_EQ(j->mandt_id + j->vist_id, 0);
            } else {
                ASSERT_EQ(l.size(), 1u);
                EXPECT_EQ(l[0], match::lado_fora);
                // Seeded at home: by the draw in a national cup, by the group draw later.
                if (c.primeiro == 1) {
                    EXPECT_NE(j->mandt_id, 0);
                }
            }
        }
        const auto fases = builders::Fases_MataMata(c.chave, 4);
        std::map<int, int> contagem;
        for (const auto& j : jogos) ++contagem[j->fase_id];
        // In the continental layouts phase 1 belongs to the groups, so knockout games start at
        // phase 2 and the phase list is one longer: 4 + 1 = 5 without the playoff round, 5 + 1 = 6
        // with it.
        const int primeira_fase = c.primeiro == 1 ? 1 : 2;
        ASSERT_EQ(fases.size(), c.jogos_por_fase.size() + std::size_t(primeira_fase - 1));
        for (std::size_t f = 0; f < c.jogos_por_fase.size(); ++f)
            EXPECT_EQ(contagem[primeira_fase + int(f)], c.jogos_por_fase[f]) << "phase " << primeira_fase + int(f);
        for (const auto& f : fases) EXPECT_EQ(f->copa_id, 4);
        EXPECT_EQ(fases.back()->nome, "Final");
    }
}

TEST(MataMata, ContinentalGamesAreAtNightButTheFinal) {
    for (auto c : {Chave_MataMata::Continental, Chave_MataMata::Continental_Playoff}) {
        // A horario of 1 is night and 0 is day; only the final may have 0.
        for (const auto& j : montar(c, Regra_Horario::Noite_Final_Dia))
            EXPECT_EQ(j->horario, j->jogo_id == match::Jogo_Final(c) ? 0 : 1) << j->jogo_id;
    }
    bool dia = false, noite = false;
    // Each game sets one of the two flags, so both end up true only if the 47 games hold at least
    // one of each.
    for (const auto& j : montar(Chave_MataMata::Copa48)) (j->horario ? noite : dia) = true;
    EXPECT_TRUE(dia && noite) << "the cup mode draws the time of day";
}

TEST(MataMata, ABracketWithAnEmptyOrMissingSlotIsRefused) {
    // Three bad draws: a hole at slot 9 of 16, seven clubs for eight slots, and 49 clubs for 48.
    // Too many clubs are refused just like too few, with an empty list and a log line instead of a
    // partial bracket.
    auto com_zero = slots(16);
    com_zero[9] = 0;
    const std::vector<int> curto(7, 5);
    struct Caso {
        Chave_MataMata chave;
        std::vector<int> sorteio;
    };
    for (const auto& c : {Caso{Chave_MataMata::Copa16, com_zero}, Caso{Chave_MataMata::Copa8, curto},
                          Caso{Chave_MataMata::Copa48, slots(49)}}) {
        engine::log::Capture log;
        engine::Random rng(1);
        EXPECT_TRUE(Jogos_MataMata(c.chave, c.sorteio, 1, Regra_Horario::Sorteado, rng).empty());
        EXPECT_TRUE(log.contains("no cup is made"));
    }
}
