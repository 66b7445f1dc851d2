#include "data/conversao_tabelas.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "tabelas_teste.hpp"

using namespace data;

namespace {

std::vector<int> ids(const Lista<Jogador>& l) {
    std::vector<int> v;
    for (auto& j : l) v.push_back(j->jogador_id);
    return v;
}

std::vector<std::string> abrevs(const Liga& l) {
    std::vector<std::string> v;
    for (auto& c : l.clubes) v.push_back(c->nome_abrev);
    return v;
}

void converter(Database& db) { Conversao_Tabelas(db).GetLists(); }

std::shared_ptr<Clube_Copa> clube(const Database& db, int id) {
    return teste::achar(db.clubes, &Clube_Copa::clube_ID, id);
}

// A copy of club 3's rows under a new club id, its players renumbered from `primeiro_jogador`.
void clonar_clube(Database& db, int novo_id, int primeiro_jogador) {
    auto c = std::make_shared<Clube_SO>(*teste::primeira(db.t_clube, &Clube_SO::clube_id, 3));
    c->clube_id = novo_id;
    db.t_clube.push_back(c);
    auto e = std::make_shared<Escalacao_SO>(*teste::primeira(db.t_escalacao, &Escalacao_SO::escalacao_id, 3));
    e->escalacao_id = novo_id;
    int* jogs[] = {&e->jog1, &e->jog2, &e->jog3, &e->jog4,  &e->jog5, &e->jog6,
                   &e->jog7, &e->jog8, &e->jog9, &e->jog10, &e->jog11};
    for (int k = 0; k < 11; ++k) {
        auto j = std::make_shared<Jogador_SO>(*teste::primeira(db.t_jogador, &Jogador_SO::jogador_id, 26 + k));
        j->jogador_id = primeiro_jogador + k;
        j->clube_id = novo_id;
        db.t_jogador.push_back(j);
        *jogs[k] = j->jogador_id;
    }
    db.t_escalacao.push_back(e);
}

}  // namespace

TEST(Conversao, BuildsEveryModelFromTheFixture) {
    engine::log::Capture log;
    auto db = teste::mini_db();
    converter(db);
    EXPECT_EQ(log.warnings(), 0);
    EXPECT_EQ(db.jogadores.size(), 36u);
    EXPECT_EQ(db.escalacoes.size(), 3u);
    EXPECT_EQ(db.formacoes.size(), 1u);
    EXPECT_EQ(db.clubes.size(), 3u);
    EXPECT_EQ(db.ligas.size(), 1u);
    EXPECT_EQ(db.ligaClube.size(), 2u);
    EXPECT_EQ(db.estadios.size(), 2u);
    EXPECT_EQ(db.paises.size(), 2u);

    const Jogador& j = *db.jogadores[0];
    EXPECT_EQ(j.jogador_id, 1);
    EXPECT_EQ(j.p1, "G");
    EXPECT_EQ(j.p2, " ");
    EXPECT_EQ(j.num_camisa, 2);
    EXPECT_EQ(j.feeling_g, 8);
    EXPECT_EQ(j.nome_Real, "Real 1");

    auto bravo = clube(db, 1);
    EXPECT_EQ(bravo->nome, "Clube Bravo");
    EXPECT_EQ(bravo->estadio, "Estádio Um");
    EXPECT_EQ(bravo->cidade, "São Paulo");
    EXPECT_EQ(bravo->pais, "BRA");
    EXPECT_EQ(bravo->pais_id, 1);
    EXPECT_EQ(bravo->tecnico, "Técnico Um");
    EXPECT_EQ(bravo->tec_estilo, 1);
    EXPECT_EQ(bravo->olheiro, 4);
    EXPECT_EQ(bravo->unif_2, 11);
    EXPECT_EQ(bravo->dtFundacao, "15/03/1910");
    EXPECT_EQ(ids(bravo->elenco), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // Shared, not copied: the squad's players and the line-up are the list's objects.
    EXPECT_EQ(bravo->elenco[0], db.jogadores[0]);
    ASSERT_NE(bravo->escalacao, nullptr);
    EXPECT_EQ(bravo->escalacao, db.escalacoes[0]);
    EXPECT_EQ(db.ligas[0]->clubes[1], bravo);

    const Escalacao& e = *bravo->escalacao;
    EXPECT_EQ(e.posicao, (std::vector<std::string>{"G", "Z", "Z", "L", "L", "V", "M", "M", "M", "A", "A"}));
    EXPECT_EQ(e.titulares, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(e.reservas, (std::vector<int>{13, 14, 12}));  // G, Z, A
    EXPECT_EQ(clube(db, 2)->escalacao->reservas, std::vector<int>{});

    EXPECT_EQ(db.formacoes[0]->posicao, e.posicao);
    EXPECT_EQ(db.formacoes[0]->nome, "4-4-2");
    EXPECT_EQ(db.estadios[1]->cidade, "Buenos Aires");
    EXPECT_EQ(db.estadios[1]->pais, "ARG");
    EXPECT_EQ(db.paises[1]->nome_abrev, "ARG");
    EXPECT_EQ(db.ligaClube[1]->clube, 2);
}

TEST(Conversao, TeamValuesAreWholeNumberMeansOfTheStartersAndTheKeepersOwn) {
    struct Caso {
        std::vector<int> precisao;  // of starters 1..11
        float esperado;
    } casos[] = {
        {{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6}, 6.0f},  // 76 / 11 truncates to 6, not 6.9
        {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 10.0f},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1.0f},
        {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9}, 9.0f},
    };
    for (const auto& c : casos) {
        auto db = teste::mini_db();
        for (int k = 0; k < 11; ++k) db.t_jogador[k]->precisao_AT = c.precisao[k];
        db.t_jogador[0]->visao_GK = 9;
        db.t_jogador[12]->visao_GK = 1;     // the reserve keeper does not count
        db.t_jogador[12]->precisao_AT = 1;  // nor does a reserve's kicking
        converter(db);
        auto bravo = clube(db, 1);
        EXPECT_FLOAT_EQ(bravo->precisao_c, c.esperado);
        EXPECT_FLOAT_EQ(bravo->frieza_c, 7.0f);
        EXPECT_FLOAT_EQ(bravo->visao_g, 9.0f);
        EXPECT_FLOAT_EQ(bravo->feeling_g, 8.0f);
    }
}

TEST(Conversao, SkippedLineUpsLeaveClubsWithoutOneButWithTeamValues) {
    auto db = teste::mini_db();
    for (int id : {26, 27, 52}) clonar_clube(db, id, 100 + id * 20);
    for (auto& j : db.t_jogador)
        if (j->clube_id == 27) j->precisao_AT = 10;
    converter(db);
    EXPECT_EQ(db.escalacoes.size(), 3u);  // 1, 2, 3 only
    for (int id : {26, 27, 52}) {
        auto c = clube(db, id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->escalacao, nullptr);
        EXPECT_EQ(c->elenco.size(), 11u);
        EXPECT_FLOAT_EQ(c->precisao_c, id == 27 ? 10.0f : 7.0f);
        EXPECT_FLOAT_EQ(c->feeling_g, 8.0f);
    }
}

TEST(Conversao, ReservesFollowPositionOrderAndUncodedPlayersLeaveTrailingZeros) {
    auto db = teste::mini_db();
    // Player 12 (a reserve) gets a position row whose code is no position: "X".
    auto x = std::make_shared<Posicao_SO>();
    x->posicao_id = 8;
    x->descricao = "X";
    db.t_posicao.push_back(x);
    teste::primeira(db.t_jogador, &Jogador_SO::jogador_id, 12)->pos1 = 8;
    // Two more reserves: a "V" and a "G", appended after the others in the table.
    for (int id : {40, 41}) {
        auto j = std::make_shared<Jogador_SO>(*db.t_jogador[0]);
        j->jogador_id = id;
        j->pos1 = id == 40 ? 4 : 1;
        db.t_jogador.push_back(j);
    }
    converter(db);
    EXPECT_EQ(clube(db, 1)->escalacao->reservas, (std::vector<int>{13, 41, 14, 40, 0}));
    EXPECT_EQ(clube(db, 1)->elenco.size(), 16u);
}

TEST(Conversao, LookupsTakeTheFirstRowOfAnId) {
    auto db = teste::mini_db();
    auto dup_pos = std::make_shared<Posicao_SO>(*db.t_posicao[0]);
    dup_pos->descricao = "Z";
    db.t_posicao.push_back(dup_pos);  // a second row of id 1
    auto dup_est = std::make_shared<Estadios_SO>(*db.t_estadio[0]);
    dup_est->nome = "Outro";
    db.t_estadio.push_back(dup_est);
    auto dup_jog = std::make_shared<Jogador_SO>(*db.t_jogador[0]);
    dup_jog->feeling_GK = 1;
    dup_jog->clube_id = 99;
    db.t_jogador.push_back(dup_jog);  // a second player row of id 1, elsewhere
    auto dup_clube = std::make_shared<Clube_SO>(*db.t_clube[0]);
    dup_clube->nome_abrev = "Zulu";
    db.t_clube.push_back(dup_clube);  // a second club row of id 1: a second club model
    converter(db);
    EXPECT_EQ(db.jogadores[0]->p1, "G");
    EXPECT_EQ(clube(db, 1)->estadio, "Estádio Um");
    EXPECT_FLOAT_EQ(clube(db, 1)->feeling_g, 8.0f);
    EXPECT_EQ(db.clubes.size(), 4u);
    EXPECT_EQ(db.estadios.size(), 3u);
    EXPECT_EQ(db.estadios[2]->nome, "Outro");
}

TEST(Conversao, LeagueClubsAreInCultureOrderStableForEqualNames) {
    struct Caso {
        std::vector<std::string> abrevs;  // of clubs 1, 2 and two more league members
        std::vector<std::string> esperado;
    } casos[] = {
        {{"BBB", "AAA", "CCC", "ABC"}, {"AAA", "ABC", "BBB", "CCC"}},
        {{"Ávila", "Azul", "Zeta", "avenida"}, {"avenida", "Ávila", "Azul", "Zeta"}},  // accents sort with their letter
        {{"Mesmo", "Mesmo", "Antes", "Mesmo"}, {"Antes", "Mesmo", "Mesmo", "Mesmo"}},
    };
    for (const auto& c : casos) {
        auto db = teste::mini_db();
        clonar_clube(db, 4, 200);
        clonar_clube(db, 5, 300);
        for (int id : {4, 5}) {
            auto m = std::make_shared<Liga_Clube_SO>();
            m->liga_id = 1;
            m->clube_id = id;
            db.t_ligaClube.push_back(m);
        }
        int ids[] = {1, 2, 4, 5};
        for (int k = 0; k < 4; ++k) teste::primeira(db.t_clube, &Clube_SO::clube_id, ids[k])->nome_abrev = c.abrevs[k];
        converter(db);
        EXPECT_EQ(abrevs(*db.ligas[0]), c.esperado);
        if (c.abrevs[0] == "Mesmo") {  // equal names keep club-table order: 1, 2, 5
            auto& l = db.ligas[0]->clubes;
            EXPECT_EQ(l[1]->clube_ID, 1);
            EXPECT_EQ(l[2]->clube_ID, 2);
            EXPECT_EQ(l[3]->clube_ID, 5);
        }
        for (auto& l : db.ligas)
            for (auto& cl : l->clubes) EXPECT_NE(cl->clube_ID, 3);  // club 3 has no membership
    }
}

TEST(Conversao, ClubInSeveralLeaguesIsOneObject) {
    auto db = teste::mini_db();
    auto liga = std::make_shared<Liga_SO>(*db.t_liga[0]);
    liga->liga_id = 2;
    db.t_liga.push_back(liga);
    auto m = std::make_shared<Liga_Clube_SO>();
    m->liga_id = 2;
    m->clube_id = 2;
    db.t_ligaClube.push_back(m);
    converter(db);
    ASSERT_EQ(db.ligas.size(), 2u);
    ASSERT_EQ(db.ligas[1]->clubes.size(), 1u);
    EXPECT_EQ(db.ligas[1]->clubes[0], db.ligas[0]->clubes[0]);  // "Alfa" leads league 1
    EXPECT_EQ(db.ligas[1]->clubes[0], clube(db, 2));
}

TEST(Conversao, RebuildRefillsTheSameListsWithNewObjects) {
    auto db = teste::mini_db();
    converter(db);
    const auto* lista_clubes = &db.clubes;
    auto antigo = db.clubes[0];
    auto antiga_liga = db.ligas[0];
    db.t_clube[0]->nome = "Clube Renomeado";
    converter(db);
    EXPECT_EQ(&db.clubes, lista_clubes);
    EXPECT_EQ(db.clubes.size(), 3u);
    EXPECT_NE(db.clubes[0], antigo);
    EXPECT_EQ(antigo->nome, "Clube Bravo");  // a held old object keeps the old content
    EXPECT_EQ(db.clubes[0]->nome, "Clube Renomeado");
    EXPECT_NE(db.ligas[0], antiga_liga);
    EXPECT_EQ(db.ligas[0]->clubes[1], db.clubes[0]);
}

TEST(Conversao, BrokenLinksNeverStopTheRunAndWarnOncePerFault) {
    auto db = teste::mini_db();
    // Club 2: its city, stadium, coach and scout rows are missing.
    auto alfa = teste::primeira(db.t_clube, &Clube_SO::clube_id, 2);
    alfa->cidade_id = 77;
    alfa->estadio_id = 78;
    alfa->treinador_id = 79;
    alfa->olheiro_id = 80;
    // Player 1 names position 9, which has no row; so do players 2 and 3 (one fault).
    for (int k = 0; k < 3; ++k) db.t_jogador[k]->pos1 = 9;
    // Club 1: starter 11 is replaced by a player of club 2, starter 10 by an unknown id.
    auto linha1 = teste::primeira(db.t_escalacao, &Escalacao_SO::escalacao_id, 1);
    linha1->jog11 = 15;
    linha1->jog10 = 999;
    // Club 3: a squad under eleven (players 35 and 36 move away) and a missing formation.
    teste::primeira(db.t_jogador, &Jogador_SO::jogador_id, 35)->clube_id = 50;
    teste::primeira(db.t_jogador, &Jogador_SO::jogador_id, 36)->clube_id = 50;
    teste::primeira(db.t_escalacao, &Escalacao_SO::escalacao_id, 3)->formacao_id = 5;
    // A club with no line-up row at all.
    auto sem = std::make_shared<Clube_SO>(*db.t_clube[2]);
    sem->clube_id = 9;
    db.t_clube.push_back(sem);

    engine::log::set_quiet(true);
    engine::log::Capture log;
    Conversao_Tabelas conv(db);
    conv.GetLists();
    engine::log::set_quiet(false);

    EXPECT_EQ(db.clubes.size(), 4u);
    EXPECT_EQ(db.escalacoes.size(), 3u);
    auto c2 = clube(db, 2);
    EXPECT_EQ(c2->estadio, "");
    EXPECT_EQ(c2->cidade, "");
    EXPECT_EQ(c2->tecnico, "");
    EXPECT_EQ(c2->olheiro, 0);
    EXPECT_EQ(db.jogadores[0]->p1, "");

    // Club 1: the forward slots 9 and 10 take the squad's first forwards left out (10, 11).
    auto& e1 = *clube(db, 1)->escalacao;
    EXPECT_EQ(e1.titulares, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(e1.reservas, (std::vector<int>{13, 14, 12}));
    // Team values still read the table row: 999 is left out of the mean, 15 counts.
    EXPECT_FLOAT_EQ(clube(db, 1)->precisao_c, 7.0f);

    auto& e3 = *clube(db, 3)->escalacao;
    EXPECT_EQ(e3.titulares[9], 0);
    EXPECT_EQ(e3.titulares[10], 0);
    EXPECT_TRUE(e3.reservas.empty());
    EXPECT_EQ(e3.posicao, std::vector<std::string>(11, ""));

    EXPECT_EQ(clube(db, 9)->escalacao, nullptr);
    EXPECT_FLOAT_EQ(clube(db, 9)->precisao_c, 0.0f);

    // One warning per fault: 4 club links, position 9, 2 starters of club 1, no player 999,
    // club 3's short squad, 2 empty starter slots and its formation, club 9's line-up row.
    EXPECT_EQ(log.count("no position row of id 9"), 1);
    EXPECT_EQ(log.count("no player row 999"), 1);
    EXPECT_EQ(log.count("club 9 has no line-up row"), 1);
    EXPECT_EQ(log.count("has only 9 players"), 1);
    EXPECT_EQ(log.count("names no formation row 5"), 1);
    EXPECT_EQ(log.warnings(), 4 + 1 + 2 + 1 + 1 + 2 + 1 + 1);
    EXPECT_EQ(conv.avisos(), log.warnings());
}

TEST(Conversao, EmptyTablesGiveEmptyLists) {
    Database db;
    converter(db);
    EXPECT_TRUE(db.jogadores.empty() && db.clubes.empty() && db.ligas.empty() && db.paises.empty());
}
