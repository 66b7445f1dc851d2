// The data-file tool's row changes: abilities by club level and role, boots, names, the squad.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "data/conversao_tabelas.hpp"
#include "data/tabelas_json.hpp"
#include "editor/connection_db_edit_mode.hpp"
#include "editor/montagem_elenco.hpp"
#include "tools/authoring/tratainfo.hpp"

namespace {

data::Database mundo() {
    static const auto asset = data::carregar_tabelas_base();
    data::Database db;
    data::copiar_tabelas(*asset, db);
    return db;
}

bool titular(data::Database& db, const data::Jogador_SO& j) {
    auto e = editor::linhas::escalacao(db, j.clube_id);
    for (int id : {e->jog1, e->jog2, e->jog3, e->jog4, e->jog5, e->jog6, e->jog7, e->jog8, e->jog9, e->jog10, e->jog11})
        if (id == j.jogador_id) return true;
    return false;
}

TEST(FerramentaArquivo, AbilitiesFollowTheClubsLevelAndTheRole) {
    data::Database db = mundo();
    std::map<int, int> nivel;
    for (const auto& c : db.t_clube) nivel[c->clube_id] = c->nivel;
    engine::Random r(11);
    authoring::ModificaHabilidades(db, r);
    int vistos = 0;
    for (const auto& j : db.t_jogador) {
        if (j->clube_id == 25) continue;
        const int n = nivel[j->clube_id];
        const bool t = titular(db, *j);
        int base = 2;
        if (j->pos1 == 6) base = std::max(n - (t ? 0 : 1), 2);
        else if (j->pos1 == 5) base = std::max(n - (t ? 1 : 2), 2);
        else if (j->pos1 != 1) base = std::max(n - (t ? 2 : 3), 2);
        for (int h : {j->precisao_AT, j->frieza_AT, j->confianca_AT, j->visao_AT}) {
            EXPECT_GE(h, std::max(base - 1, 1));
            EXPECT_LE(h, std::min(base + 1, 10));
        }
        EXPECT_GE(j->forca_AT, 6);
        EXPECT_LE(j->forca_AT, 9);
        if (j->pos1 == 1) {
            const int k = std::max(n - (t ? 0 : 2), 2);
            EXPECT_GE(j->feeling_GK, k - 2);
            EXPECT_LE(j->feeling_GK, k);
            EXPECT_EQ(j->pos2 + j->pos3, 0);
        } else {
            EXPECT_EQ(j->feeling_GK + j->olheiro_GK, 0);
        }
        if (j->pos1 == 2) { EXPECT_EQ(j->pos2, 3) << "a centre-back also plays at full-back"; }
        if (j->pos1 == 3) { EXPECT_EQ(j->pos3, 5); }
        EXPECT_GE(j->boot, 0);
        EXPECT_LE(j->boot, 28);
        ++vistos;
    }
    EXPECT_GT(vistos, 4000);
}

TEST(FerramentaArquivo, BootsFavourFourIndices) {
    engine::Random r(5);
    std::map<int, int> n;
    const int total = 40400;
    for (int i = 0; i < total; ++i) ++n[authoring::GerarChuteira(r)];
    EXPECT_EQ(n.size(), 29u);
    for (auto [boot, vezes] : n) {
        const double p = (boot == 0 || boot == 2 || boot == 19 || boot == 24) ? 50.0 / 404 : 51.0 / 2525;
        EXPECT_NEAR(vezes / double(total), p, 5 * std::sqrt(p * (1 - p) / total)) << boot;
    }
}

TEST(FerramentaArquivo, FictitiousNamesSpareClub25AndCoach25) {
    data::Database db = mundo();
    data::Database antes = mundo();
    authoring::NomesFicticios(db);
    for (std::size_t i = 0; i < db.t_jogador.size(); ++i) {
        const auto& a = *antes.t_jogador[i];
        const auto& d = *db.t_jogador[i];
        if (a.clube_id == 25) { EXPECT_EQ(d.nome, a.nome); }
        EXPECT_LE(editor::comprimento(d.nome), 12);
    }
    for (std::size_t i = 0; i < db.t_treinador.size(); ++i)
        if (db.t_treinador[i]->treinador_id == 25) { EXPECT_EQ(db.t_treinador[i]->nome, antes.t_treinador[i]->nome); }
    for (const auto& c : db.t_clube) EXPECT_EQ(c->nome, c->apelido);
}

TEST(FerramentaArquivo, TheBuiltInSquadOfTwentyFiveKeepsTheOldestPlayersAndItsLineUp) {
    const auto& tabela = editor::elencos_reais().ferramenta;
    ASSERT_EQ(tabela.size(), 25u);
    int esquerdos = 0;
    std::set<int> numeros;
    for (const auto& l : tabela) {
        esquerdos += l.perna == "E";
        numeros.insert(l.num_camisa);
        EXPECT_EQ(l.pais_id, 204);
    }
    EXPECT_EQ(esquerdos, 4);
    EXPECT_EQ(numeros.size(), 25u);

    data::Database db = mundo();
    data::Conversao_Tabelas(db).GetLists();
    const int clube = 5;
    auto antes = editor::linhas::elenco_das_linhas(db, clube);
    ASSERT_GT(antes.size(), 25u);
    auto r = editor::preencher_elenco_real(db, clube, tabela);
    ASSERT_TRUE(r.ok()) << editor::chave_recusa(r.recusa);
    auto depois = editor::linhas::elenco_das_linhas(db, clube);
    EXPECT_EQ(depois.size(), 25u);
    std::set<int> ids;
    for (const auto& j : depois) ids.insert(j->jogador_id);
    for (std::size_t k = 0; k < 25; ++k) EXPECT_TRUE(ids.count(antes[k]->jogador_id)) << "the first 25 stay";
    auto e = editor::linhas::escalacao(db, clube);
    for (int id : {e->jog1, e->jog2, e->jog3, e->jog4, e->jog5, e->jog6, e->jog7, e->jog8, e->jog9, e->jog10, e->jog11})
        EXPECT_TRUE(ids.count(id)) << "a starter who left was replaced from the new squad";
}

}  // namespace
