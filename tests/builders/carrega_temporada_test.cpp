// The season's loading scene, played as a user would: New builds the whole first season
// for the favourite club over the season's own copy of the clubs (the database service
// keeps its records whatever the season does to its line-ups), Load brings back the
// saved season on its current date, and a second New in one run starts afresh.
#include <gtest/gtest.h>
#include <set>

#include "data/competicao/memorycard_load.hpp"
#include "data/competicao/temporada.hpp"
#include "data/db_load.hpp"
#include "engine/clock.hpp"
#include "support/driver.hpp"

using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using T = data::Temporada_Completa;

namespace {

constexpr int kFavorito = 3;

class CarregaTemporada : public ::testing::Test {
protected:
    void SetUp() override {
        engine::clock::set_date(2033, 7, 1);
        DriverOptions o;
        o.scene = "Carrega_Temporada";
        d = std::make_unique<Driver>(o);
        d->frames(3);
        ASSERT_TRUE(data::MemoryCard_Load::instance() && data::DB_Load::instance());
        data::MemoryCard_Load::instance()->SetClube(kFavorito).aguardar();
        d->seconds(1);
    }
    void TearDown() override { engine::clock::reset(); }

    // New, confirm the club on show, Create, and on to the hub.
    void nova() {
        ASSERT_TRUE(d->press("Canvas_P/panel_configs/Botoes/BtnNew"));
        d->seconds(1);
        ASSERT_TRUE(d->press("Canvas_P/panelMdt/Selecionar"));
        d->seconds(1);
        ASSERT_TRUE(d->press("Canvas_P/panelConfirma/BtnCriar"));
        ASSERT_TRUE(d->run_until_scene("Temporada_Menu", 9));
    }

    std::unique_ptr<Driver> d;
};

// What the database service holds of one club: the line-up and the squad's abilities.
std::vector<int> retrato(const data::Clube_Copa& c) {
    std::vector<int> v(c.escalacao->titulares.begin(), c.escalacao->titulares.end());
    v.push_back(c.escalacao->formacao_id);
    for (const auto& j : c.elenco) v.insert(v.end(), {j->jogador_id, j->num_camisa, j->precisao_c, j->feeling_g});
    return v;
}

}  // namespace

TEST_F(CarregaTemporada, NewBuildsTheSeasonForTheFavouriteAndTheDatabaseKeepsItsRecords) {
    auto& db = *data::DB_Load::instance();
    std::shared_ptr<data::Clube_Copa> do_banco;
    for (const auto& c : db.clubes)
        if (c->clube_ID == kFavorito) do_banco = c;
    ASSERT_TRUE(do_banco && do_banco->escalacao);
    const auto antes = retrato(*do_banco);

    nova();
    ASSERT_TRUE(T::temporada);
    EXPECT_EQ(T::temporada->clube_id, kFavorito);
    EXPECT_EQ(T::temporada->ano_inicio, 2033);
    EXPECT_EQ(T::temporada->data_atual, 1);
    EXPECT_EQ(T::campeonatos.size(), 12u);
    EXPECT_EQ(T::copas.size(), 10u);
    EXPECT_EQ(T::calendario.size(), 338u);
    EXPECT_EQ(T::Campeonato()->campeonato->clube_id, kFavorito);
    EXPECT_EQ(d->engine().settings().get_int("AutoSaveTemporada", 0), 1);

    // The season edits its own records: a line-up reshuffled, a player's ability changed.
    std::shared_ptr<data::Clube_Copa> da_temporada;
    for (const auto& c : T::clubes)
        if (c->clube_ID == kFavorito) da_temporada = c;
    ASSERT_TRUE(da_temporada && da_temporada->escalacao);
    EXPECT_NE(da_temporada, do_banco);
    std::swap(da_temporada->escalacao->titulares[1], da_temporada->escalacao->titulares[5]);
    da_temporada->escalacao->formacao_id += 1;
    da_temporada->elenco.front()->precisao_c = 1;
    T::jogadores.back()->feeling_g = 1;
    EXPECT_EQ(retrato(*do_banco), antes);
    std::set<const void*> banco;
    for (const auto& j : db.jogadores) banco.insert(j.get());
    for (const auto& e : db.escalacoes) banco.insert(e.get());
    for (const auto& j : T::jogadores) EXPECT_FALSE(banco.count(j.get()));
    for (const auto& e : T::escalacoes) EXPECT_FALSE(banco.count(e.get()));
}

TEST_F(CarregaTemporada, LoadBringsBackTheSavedSeasonOnItsDate) {
    nova();
    // Play moves the season on and saves it.
    T::temporada->data_atual = 17;
    T::campeonatos[0]->jogos[0]->placar_mandt = 4;
    ASSERT_TRUE(data::MemoryCard_Load::instance()->SetTemporada().aguardar());
    const int clubes = int(T::clubes.size());

    d->engine().scenes().load("Carrega_Temporada");
    d->seconds(1);
    ASSERT_TRUE(d->press("Canvas_P/panel_configs/Botoes/btnLoad"));
    ASSERT_TRUE(d->run_until_scene("Temporada_Menu", 8));
    ASSERT_TRUE(T::temporada);
    EXPECT_EQ(T::temporada->data_atual, 17);
    EXPECT_EQ(T::temporada->clube_id, kFavorito);
    EXPECT_EQ(T::campeonatos[0]->jogos[0]->placar_mandt, 4);
    EXPECT_EQ(int(T::clubes.size()), clubes);
    EXPECT_EQ(T::calendario.size(), 338u);
    EXPECT_EQ(T::trophyRoom->championships.size(), 12u);
}

TEST_F(CarregaTemporada, ASecondNewSeasonInOneRunHoldsOnlyItsOwnClubs) {
    nova();
    const auto n = T::clubes.size();
    d->seconds(1.2);
    ASSERT_TRUE(d->run_until([&] { return d->press("Canvas_P/Header/btnSair"); }, 3));  // the hub's exit
    ASSERT_TRUE(d->run_until_scene("Main_Menu", 3));
    data::MemoryCard_Load::instance()->SetClube(53).aguardar();
    d->engine().scenes().load("Carrega_Temporada");
    d->seconds(1);
    nova();
    EXPECT_EQ(T::clubes.size(), n);
    EXPECT_EQ(T::temporada->clube_id, 53);
    EXPECT_EQ(T::Campeonato()->campeonato->campeonato_id, 4);
    std::set<int> ids;
    for (const auto& c : T::clubes) EXPECT_TRUE(ids.insert(c->clube_ID).second) << c->clube_ID;
}
