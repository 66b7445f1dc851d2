// The friendly set-up model: league order, pickers that wrap and skip the home club,
// odd databases, and the match record it writes.
#include <gtest/gtest.h>

#include "data/dados_jogo.hpp"
#include "engine/log.hpp"
#include "fixtures_preparacao.hpp"
#include "preparation/selecao_amistoso_modelo.hpp"

using namespace preparation;
using prep_teste::clube;

namespace {

std::shared_ptr<data::Liga> liga(int id, std::string nome, std::vector<int> clubes) {
    auto l = std::make_shared<data::Liga>();
    l->liga = id;
    l->nome = std::move(nome);
    for (int c : clubes) l->clubes.push_back(clube(c, 11));
    return l;
}

data::Lista<data::Estadios> estadios(std::vector<int> ids) {
    data::Lista<data::Estadios> out;
    for (int id : ids) {
        auto e = std::make_shared<data::Estadios>();
        e->estadio_id = id;
        e->nome = "E" + std::to_string(id);
        out.push_back(e);
    }
    return out;
}

// Leagues "Beta" {1,2,3}, "alfa" {4,5}, "Gama" {6}, "Alfa" {7,8}, an empty "Delta".
Listas_Amistoso listas() {
    data::Lista<data::Liga> ls = {liga(10, "Beta", {1, 2, 3}), liga(11, "alfa", {4, 5}), liga(12, "Gama", {6}),
                                  liga(13, "Alfa", {7, 8}), liga(14, "Delta", {})};
    return Montar_Listas_Amistoso(ls, estadios({1, 2, 3, 4, 5, 6, 7, 8}));
}

int shown(const Modelo_Selecao_Amistoso& m) { return m.ClubeEmExibicao() ? m.ClubeEmExibicao()->clube_ID : -1; }

}  // namespace

TEST(ListasAmistoso, LeaguesByNameInTheFixedCultureAndEmptyOnesLeftOut) {
    engine::log::Capture cap;
    auto l = listas();
    std::vector<int> ids;
    for (auto& x : l.listLigas) ids.push_back(x->liga);
    // Case ties keep database order ("alfa" before "Alfa" here only if the culture says so).
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[2], 10);  // Beta
    EXPECT_EQ(ids[3], 12);  // Gama
    EXPECT_TRUE((ids[0] == 11 && ids[1] == 13) || (ids[0] == 13 && ids[1] == 11));
    EXPECT_EQ(l.listEstadios.size(), 8u);
}

TEST(SelecaoAmistoso, HomePickerWrapsOverClubsAndLeagues) {
    Modelo_Selecao_Amistoso m(listas(), 3);  // favourite 3: last club of Beta
    m.BtnCasa();
    EXPECT_EQ(shown(m), 3);
    m.NextMdt();
    EXPECT_EQ(shown(m), 1);  // wraps to the league's first
    m.BackMdt();
    EXPECT_EQ(shown(m), 3);
    m.NextLigaMdt();  // Gama: first club
    EXPECT_EQ(shown(m), 6);
    m.NextLigaMdt();  // past the last league: the first
    EXPECT_EQ(m.indexLiga, 0);
    EXPECT_EQ(m.indexClube, 0);
    m.BackLigaMdt();
    EXPECT_EQ(m.indexLiga, 3);
    m.BtnFora();
    EXPECT_EQ(shown(m), 1);  // away: the first club of the favourite's league
}

TEST(SelecaoAmistoso, PlayingAwayTheHomePickerOpensOnAnOpponent) {
    struct Caso {
        int favorito;
        int inicio;  // first club of the home picker, on BtnFora and again after ResetMdt
    } casos[] = {{1, 2}, {2, 1}, {3, 1}, {4, 5}, {7, 8}, {6, 6}};  // 6 is alone in its league
    for (auto c : casos) {
        Modelo_Selecao_Amistoso m(listas(), c.favorito);
        m.BtnFora();
        EXPECT_EQ(shown(m), c.inicio) << "favourite " << c.favorito;
        ASSERT_TRUE(m.SelectMandt());
        m.ResetMdt();
        EXPECT_EQ(shown(m), c.inicio) << "favourite " << c.favorito << ", after going back";
    }
}

TEST(SelecaoAmistoso, AwayPickerNeverShowsTheHomeClub) {
    struct Caso {
        const char* nome;
        int favorito;
        bool casa;
        int mandante_passos;  // NextMdt presses before choosing the home club
        int inicio;           // first club of the away picker
    } casos[] = {
        {"home, favourite first in league", 1, true, 0, 2},
        {"home, favourite second", 2, true, 0, 1},
        {"away, favourite chosen as the opponent", 2, false, 1, 3},
        {"away, favourite last in league and chosen", 3, false, 2, 1},
    };
    for (auto& c : casos) {
        Modelo_Selecao_Amistoso m(listas(), c.favorito);
        c.casa ? m.BtnCasa() : m.BtnFora();
        for (int i = 0; i < c.mandante_passos; ++i) m.NextMdt();
        ASSERT_TRUE(m.SelectMandt()) << c.nome;
        EXPECT_EQ(shown(m), c.inicio) << c.nome;
    }
    // Stepping over the home club in both directions, across the league's ends.
    Modelo_Selecao_Amistoso m(listas(), 2);
    m.BtnCasa();
    m.SelectMandt();  // home 2; away starts at 1
    EXPECT_EQ(shown(m), 1);
    m.NextVisit();
    EXPECT_EQ(shown(m), 3);  // 2 skipped
    m.NextVisit();
    EXPECT_EQ(shown(m), 1);  // wrapped
    m.BackVisit();
    EXPECT_EQ(shown(m), 3);
    m.BackVisit();
    EXPECT_EQ(shown(m), 1);  // 2 skipped backwards
}

TEST(SelecaoAmistoso, AwayLeagueChangeLandsOnTheFirstClubThatIsNotHome) {
    Modelo_Selecao_Amistoso m(listas(), 6);  // favourite alone in Gama
    m.BtnCasa();
    EXPECT_EQ(shown(m), 6);
    ASSERT_TRUE(m.SelectMandt());
    // Gama holds only the home club: the away picker opens on the next league instead.
    EXPECT_NE(shown(m), 6);
    EXPECT_EQ(m.indexLiga, 0);  // Gama is the last league: on to the first
    for (int i = 0; i < 10; ++i) {
        m.NextLigaVisit();
        EXPECT_NE(shown(m), 6);
        EXPECT_NE(m.LigaEmExibicao()->liga, 12);  // the one-club league is passed over
    }
    for (int i = 0; i < 10; ++i) {
        m.BackLigaVisit();
        EXPECT_NE(shown(m), 6);
    }
    // Home club first of its league: a league change there lands on the second club.
    Modelo_Selecao_Amistoso n(listas(), 1);
    n.BtnCasa();
    n.SelectMandt();
    for (int i = 0; i < 4; ++i) n.NextLigaVisit();  // round the four leagues back to Beta
    EXPECT_EQ(n.LigaEmExibicao()->liga, 10);
    EXPECT_EQ(shown(n), 2);
}

TEST(SelecaoAmistoso, FavouriteInNoLeagueOrNoneStartsAtTheFirstLeague) {
    engine::log::Capture cap;
    for (int favorito : {0, 999}) {
        Modelo_Selecao_Amistoso m(listas(), favorito);
        m.BtnCasa();
        EXPECT_EQ(m.indexLiga, 0);
        EXPECT_EQ(m.indexClube, 0);
        ASSERT_TRUE(m.SelectMandt());
        EXPECT_NE(shown(m), m.mandante->clube_ID);
        m.ResetMdt();
        m.ResetConfig();
        m.BtnFora();
        ASSERT_TRUE(m.SelectMandt());
        EXPECT_NE(shown(m), m.mandante->clube_ID);
    }
}

TEST(SelecaoAmistoso, ADatabaseOfOneClubOffersNoOpponentAndDoesNotHang) {
    engine::log::Capture cap;
    Modelo_Selecao_Amistoso m(Montar_Listas_Amistoso({liga(1, "Solo", {5})}, estadios({5})), 5);
    m.BtnCasa();
    ASSERT_TRUE(m.SelectMandt());
    m.NextVisit();
    m.NextLigaVisit();
    EXPECT_FALSE(m.SelectVisit());
    EXPECT_EQ(m.etapa, Etapa_Amistoso::Visitante);
    // No league at all.
    Modelo_Selecao_Amistoso vazio(Montar_Listas_Amistoso({}, {}), 5);
    vazio.BtnCasa();
    vazio.NextMdt();
    vazio.NextLigaMdt();
    EXPECT_FALSE(vazio.SelectMandt());
}

TEST(SelecaoAmistoso, MatchSheetAndTheRecordItWrites) {
    prep_teste::LimpaDadosJogo limpa;
    data::Dados_Jogo::escalaMdt.push_back(prep_teste::jogador(1, 1, "G"));  // not touched here
    Modelo_Selecao_Amistoso m(listas(), 2);
    m.BtnCasa();
    m.SelectMandt();
    m.NextVisit();  // 3
    ASSERT_TRUE(m.SelectVisit());
    EXPECT_EQ(m.Estadio()->estadio_id, 2);  // the home club's stadium
    m.NextEstadio();
    m.NextEstadio();
    EXPECT_EQ(m.Estadio()->estadio_id, 4);
    for (int i = 0; i < 8; ++i) m.BackEstadio();
    EXPECT_EQ(m.Estadio()->estadio_id, 4);  // wrapped all the way round
    m.ChangeHorario(true);
    m.ChangeClima();
    m.TrocaKitCasa();
    ASSERT_TRUE(m.PreencherDadosJogo());
    using data::Dados_Jogo;
    EXPECT_EQ(Dados_Jogo::casaFora, 1);
    EXPECT_EQ(Dados_Jogo::mandante->clube_ID, 2);
    EXPECT_EQ(Dados_Jogo::visitante->clube_ID, 3);
    EXPECT_EQ(Dados_Jogo::kitCasa, "Fora");
    EXPECT_EQ(Dados_Jogo::kitFora, "Casa");
    EXPECT_EQ(Dados_Jogo::estadio, 4);
    EXPECT_EQ(Dados_Jogo::horario, 1);
    EXPECT_EQ(Dados_Jogo::clima, 1);
    EXPECT_EQ(Dados_Jogo::tipo, 0);
    EXPECT_EQ(Dados_Jogo::jogo_id, 0);
    EXPECT_EQ(Dados_Jogo::escalaMdt.size(), 1u);
    EXPECT_TRUE(Dados_Jogo::ordemMdt.empty());
}

TEST(SelecaoAmistoso, BackStepsForgetTheClubsButKeepTheWeather) {
    Modelo_Selecao_Amistoso m(listas(), 2);
    m.BtnFora();
    m.SelectMandt();
    m.SelectVisit();
    m.ChangeClima();
    m.ChangeHorario(true);
    // User away: the kit buttons do nothing.
    Kits antes = m.kits;
    m.TrocaKitCasa();
    m.TrocaKitFora();
    EXPECT_EQ(m.kits, antes);
    m.ResetClubes();
    EXPECT_EQ(m.etapa, Etapa_Amistoso::Escolha);
    EXPECT_FALSE(m.mandante);
    EXPECT_FALSE(m.visitante);
    EXPECT_EQ(m.casaFora, 0);
    EXPECT_TRUE(m.chuva);
    EXPECT_TRUE(m.noite);
    EXPECT_FALSE(m.PreencherDadosJogo());
    // Choosing again: kits by the opening rule, stadium of the new home club.
    m.BtnCasa();
    m.SelectMandt();
    m.SelectVisit();
    EXPECT_EQ(m.Estadio()->estadio_id, 2);
    EXPECT_EQ(m.kits, (Kits{true, true}));
}
