// The cup draws on the shipped membership rows: the 48-club slot groups, the user's club
// forced into the 16- and 8-club draws, seeds, and draws that never run past their slots.
#include "builders/sorteio_copa.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "builders/tabelas_fixas.hpp"
#include "engine/log.hpp"
#include "mundo_enviado.hpp"

using builders::Potes_Copa;
using builders::Sorteio_Copa;

namespace {

// The club ids that the shipped membership rows give one league; a league no row names yields an
// empty set.
std::set<int> clubes_da_liga(int liga) {
    std::set<int> s;
    for (const auto& r : builders_teste::banco().ligaClube)
        if (r->liga == liga) s.insert(r->clube);
    return s;
}

// Both ends count, so slots 28 to 47 are twenty entries. The draw must reach past `ate`, which is
// why the size is asserted first. As a set, the slice shows who is in a slot group but not in
// which order.
std::set<int> faixa(const std::vector<int>& v, int de, int ate) { return {v.begin() + de, v.begin() + ate + 1}; }

}  // namespace

TEST(SorteioCopa, FortyEightSlotsTakeTheThirdThenSecondThenFirstDivision) {
    for (int liga : {1, 2, 3}) {
        engine::Random rng(liga);
        auto s = Sorteio_Copa(Potes_Copa(liga, builders_teste::banco().ligaClube), 0, rng);
        ASSERT_EQ(s.size(), 48u);
        EXPECT_EQ(faixa(s, 0, 7), clubes_da_liga(3));
        EXPECT_EQ(faixa(s, 8, 27), clubes_da_liga(2));
        // The three groups fill the draw exactly: 8 + 20 + 20 = 48 slots.
        EXPECT_EQ(faixa(s, 28, 47), clubes_da_liga(1));
    }
}

TEST(SorteioCopa, TheUsersClubIsForcedIntoSixteenAndEightClubDraws) {
    struct Caso {
        int liga, vagas;
    };
    for (const auto& c : {Caso{4, 16}, Caso{5, 8}, Caso{12, 8}}) {
        const auto liga = clubes_da_liga(c.liga);
        for (int usuario : liga) {
            for (uint64_t seed = 1; seed <= 6; ++seed) {
                // Each club meets six different seeds: club 10 with seed 2 draws from 2 * 31 + 10
                // = 72.
                engine::Random rng(seed * 31 + uint64_t(usuario));
                auto s = Sorteio_Copa(Potes_Copa(c.liga, builders_teste::banco().ligaClube), usuario, rng);
                ASSERT_EQ(s.size(), std::size_t(c.vagas));
                const std::set<int> distintos(s.begin(), s.end());
                EXPECT_EQ(distintos.size(), std::size_t(c.vagas)) << "league " << c.liga;
                EXPECT_TRUE(distintos.count(usuario)) << "club " << usuario << " left out";
                for (int id : s) EXPECT_TRUE(liga.count(id)) << id;
            }
        }
    }
}

TEST(SorteioCopa, SeedsTakeTheLastTwelveSlots) {
    const auto& sementes = builders::Sementes_Copa_27();
    engine::Random rng(8);
    auto s = Sorteio_Copa(Potes_Copa(1, builders_teste::banco().ligaClube, sementes), 0, rng);
    ASSERT_EQ(s.size(), 48u);
    // Slots 36 to 47 are twelve entries, compared without regard to their order.
    EXPECT_EQ(faixa(s, 36, 47), std::set<int>(sementes.begin(), sementes.end()));
    EXPECT_EQ(std::set<int>(s.begin(), s.end()).size(), 48u);
}

TEST(SorteioCopa, ADrawNeverWritesPastItsSlots) {
    data::Lista<data::LigaClube> linhas;
    // Thirty clubs for a draw of eight slots. Ids start at 1, so a 0 in the result can only be an
    // empty slot.
    for (int i = 1; i <= 30; ++i) linhas.push_back(std::make_shared<data::LigaClube>(data::LigaClube{5, i}));
    engine::log::Capture log;
    engine::Random rng(2);
    auto grande = Sorteio_Copa(Potes_Copa(5, linhas), 0, rng);
    EXPECT_EQ(grande.size(), 8u);
    EXPECT_EQ(std::count(grande.begin(), grande.end(), 0), 0);
    EXPECT_TRUE(log.contains("no slot left"));

    // Six clubs less the two left over make four drawn, and 8 - 4 leaves the four zeros counted
    // below.
    linhas.resize(6);  // too few: the draw stops with two left and empty slots stay 0
    auto pequeno = Sorteio_Copa(Potes_Copa(5, linhas), 0, rng);
    EXPECT_EQ(pequeno.size(), 8u);
    EXPECT_EQ(std::count(pequeno.begin(), pequeno.end(), 0), 4);
    // The rows all name league 5, so league 13 has no club to put in a pot.
    EXPECT_TRUE(Potes_Copa(13, linhas).potes.empty());
}
