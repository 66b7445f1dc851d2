// The shipped football tables read and convert cleanly, and hold the fixed club ids the
// competitions rely on.
#include <filesystem>
#include <gtest/gtest.h>

#include "data/conversao_tabelas.hpp"
#include "data/tabelas_json.hpp"
#include "engine/log.hpp"
#include "tabelas_teste.hpp"

using namespace data;

TEST(TabelasEnviadas, ReadAndConvertWithoutAWarning) {
    const auto arquivo = teste::fonte() / "assets/data/tabelas_base.json";
    // The tables ship with the game: a tree without them cannot start a first run.
    ASSERT_TRUE(std::filesystem::is_regular_file(arquivo)) << arquivo << " is missing";
    engine::log::Capture log;
    auto tabelas = carregar_tabelas_base(arquivo);
    Database db;
    copiar_tabelas(*tabelas, db);
    Conversao_Tabelas conv(db);
    conv.GetLists();
    for (const auto& e : log.entries()) EXPECT_NE(e.level, engine::log::Level::Warning) << e.text;
    EXPECT_EQ(log.warnings(), 0);
    EXPECT_FALSE(db.clubes.empty());
    EXPECT_FALSE(db.ligas.empty());
    // Clubs 26, 27 and 52 play without a stored line-up; every other club has one.
    for (const auto& c : db.clubes) {
        bool sem = c->clube_ID == 26 || c->clube_ID == 27 || c->clube_ID == 52;
        EXPECT_EQ(c->escalacao == nullptr, sem) << "club " << c->clube_ID;
        if (c->escalacao) {
            for (int id : c->escalacao->titulares) EXPECT_NE(id, 0) << "club " << c->clube_ID;
        }
        EXPECT_GE(c->precisao_c, 1.0f);
        EXPECT_LE(c->precisao_c, 10.0f);
    }
}
