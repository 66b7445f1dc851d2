// The loading scenes' picker: the favourite club's preselection, wrapping both ways, and
// leagues it cannot offer passed over (never a club shown where there is none).
#include "builders/seletor_carrega.hpp"

#include <gtest/gtest.h>

using builders::Seletor_Carrega;

namespace {

// Leagues by (id, country, club ids); a league with no ids is empty.
data::Lista<data::Liga> ligas(std::initializer_list<std::tuple<int, int, std::vector<int>>> v) {
    data::Lista<data::Liga> out;
    for (const auto& [id, pais, clubes] : v) {
        auto l = std::make_shared<data::Liga>();
        l->liga = id;
        l->pais_id = pais;
        for (int c : clubes) {
            auto k = std::make_shared<data::Clube_Copa>();
            k->clube_ID = c;
            l->clubes.push_back(k);
        }
        out.push_back(l);
    }
    return out;
}

const auto mundo = ligas({{1, 27, {}}, {2, 27, {10, 11, 12}}, {3, 8, {20, 21}}, {4, 8, {}}, {5, 25, {30}}});

}  // namespace

TEST(SeletorCarrega, PreselectsTheFavouriteOrItsCountryOrTheFirstLeagueOnOffer) {
    struct Caso {
        int favorito, pais, liga, clube;
    };
    const Caso casos[] = {
        {12, 27, 1, 2},                  // found: its league and its place
        {21, 8, 2, 1},  {99, 8, 2, 0},   // not listed, its country is: that country's first league on offer
        {99, 25, 4, 0}, {99, 60, 1, 0},  // neither: the first league on offer (position 0 is empty)
        {0, 0, 1, 0},                    // no favourite stored
    };
    for (const auto& c : casos) {
        Seletor_Carrega s(&mundo);
        s.NextLigaMdt();  // wherever it was before
        s.Preselecionar(c.favorito, c.pais);
        EXPECT_EQ(s.indexLiga, c.liga) << c.favorito;
        EXPECT_EQ(s.indexClube, c.clube) << c.favorito;
        ASSERT_TRUE(s.Clube());
    }
}

TEST(SeletorCarrega, ClubsAndLeaguesWrapAndEmptyLeaguesArePassedOver) {
    Seletor_Carrega s(&mundo);
    s.Preselecionar(10, 27);
    s.BackMdt();
    EXPECT_EQ(s.Clube()->clube_ID, 12);  // before the first: the last
    s.NextMdt();
    EXPECT_EQ(s.Clube()->clube_ID, 10);  // past the last: the first
    s.NextMdt();
    s.NextLigaMdt();  // a new league opens on its first club
    EXPECT_EQ(s.Clube()->clube_ID, 20);
    s.NextLigaMdt();  // league 4 is empty
    EXPECT_EQ(s.Liga()->liga, 5);
    s.NextLigaMdt();  // past the last: the first on offer
    EXPECT_EQ(s.Liga()->liga, 2);
    s.BackLigaMdt();
    EXPECT_EQ(s.Liga()->liga, 5);
    s.NextMdt();
    EXPECT_EQ(s.Clube()->clube_ID, 30);  // a one-club league wraps onto itself
}

TEST(SeletorCarrega, OnlyLeaguesOnOfferAndNothingToPickWhenNoneIs) {
    Seletor_Carrega so_3(&mundo, [](const data::Liga& l) { return l.liga == 3; });
    so_3.Preselecionar(10, 27);  // the favourite's league is not on offer
    EXPECT_EQ(so_3.Liga()->liga, 3);
    so_3.NextLigaMdt();
    EXPECT_EQ(so_3.Liga()->liga, 3);

    const auto vazias = ligas({{1, 27, {}}, {4, 8, {}}});
    for (Seletor_Carrega s : {Seletor_Carrega(&vazias),
                              Seletor_Carrega(&mundo, [](const data::Liga&) { return false; }), Seletor_Carrega()}) {
        EXPECT_FALSE(s.TemEscolha());
        s.Preselecionar(10, 27);
        s.NextLigaMdt();
        s.BackMdt();
        EXPECT_EQ(s.Clube(), nullptr);
        EXPECT_EQ(s.Liga(), nullptr);
    }
}
