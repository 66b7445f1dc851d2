/*
 * Runs the football table reader on three sorts of input: the mini fixture, an inline text full of
 * bad rows, and files that are absent or unusable. The first and last go through a path on disk,
 * while the inline text is parsed directly. Each check pairs what ended up in the tables with what
 * the log captured, so a Capture has to exist before the read it observes.
 */
#include "data/tabelas_json.hpp"

#include <fstream>
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "support/driver.hpp"
#include "tabelas_teste.hpp"

using namespace data;

TEST(TabelasJson, FixtureFillsAllFourteenTablesInFileOrder) {
    engine::log::Capture log;
    auto db = teste::mini();
    EXPECT_EQ(log.warnings(), 0);
    EXPECT_EQ(db->t_pais.size(), 2u);
    EXPECT_EQ(db->t_cidade.size(), 2u);
    EXPECT_EQ(db->t_liga.size(), 1u);
    EXPECT_EQ(db->t_ligaClube.size(), 2u);
    EXPECT_EQ(db->t_estadio.size(), 2u);
    EXPECT_EQ(db->t_clube.size(), 3u);
    EXPECT_EQ(db->t_jogador.size(), 36u);
    EXPECT_EQ(db->t_escalacao.size(), 3u);
    EXPECT_EQ(db->t_formacao.size(), 1u);
    EXPECT_EQ(db->t_posicao.size(), 7u);
    EXPECT_EQ(db->t_olheiro.size(), 1u);
    EXPECT_EQ(db->t_treinador.size(), 2u);
    EXPECT_EQ(db->t_estilo.size(), 2u);
    EXPECT_EQ(db->t_cor.size(), 2u);
    EXPECT_EQ(db->t_cidade[0]->nome, "São Paulo");  // UTF-8 kept
    // Player ids start at 1, so index 13 holding id 14 shows that rows keep their file order.
    EXPECT_EQ(db->t_jogador[13]->jogador_id, 14);
    EXPECT_EQ(db->t_jogador[13]->nome_Real, "Real 14");
    EXPECT_EQ(db->t_escalacao[0]->jog11, 11);
    EXPECT_EQ(db->t_formacao[0]->pos11, 6);
    EXPECT_EQ(db->t_clube[1]->uniformeNum1, 2);
    EXPECT_TRUE(db->ligas.empty() && db->clubes.empty());  // only tables come from the asset
}

TEST(TabelasJson, BadRowsAreSkippedWithOneWarningEach) {
    // Row numbers in the warnings count from 0. Rows 0, 6 and 9 are kept; 1, 2, 3, 4, 5, 7 and 8
    // are dropped. The Pais_SO nested inside Notas sits under an unknown key and adds nothing.
    const char* texto = R"({
      "Pais_SO": [
        {"pais_id": 1, "nome": "Um", "nome_abrev": "UM"},
        {"pais_id": "2", "nome": "Dois", "nome_abrev": "DO"},
        {"pais_id": 3, "nome": 5, "nome_abrev": "TR"},
        {"pais_id": 4, "nome": "Quatro"},
        [4, "x"],
        {"pais_id": 5000000000, "nome": "Grande", "nome_abrev": "GR"},
        {"pais_id": 6, "nome": null, "nome_abrev": "SE", "extra": true},
        {"pais_id": 7.5, "nome": "Meio", "nome_abrev": "ME"},
        {"pais_id": 8, "nome": {"pt": "Oito"}, "nome_abrev": "OI"},
        {"nome_abrev": "NO", "nome": "Nove", "pais_id": 9}
      ],
      "Notas": {"de": [1, {"Pais_SO": []}], "para": "ninguém"},
      "Cidade_SO": 5,
      "Cores_SO": {"cor_id": 1}
    })";
    // Quiet mode must not stop Capture from recording, since the checks below search and count its
    // messages.
    engine::log::set_quiet(true);
    engine::log::Capture log;
    auto db = ler_tabelas_base(texto, "teste.json");
    engine::log::set_quiet(false);
    ASSERT_EQ(db->t_pais.size(), 3u);
    EXPECT_EQ(db->t_pais[0]->pais_id, 1);
    EXPECT_EQ(db->t_pais[1]->pais_id, 6);
    EXPECT_EQ(db->t_pais[1]->nome, "");      // null text reads as empty
    EXPECT_EQ(db->t_pais[2]->nome, "Nove");  // fields in any order
    EXPECT_EQ(log.count("Pais_SO row"), 7);
    EXPECT_TRUE(log.contains("Pais_SO row 8 field \"nome\" is not a text"));
    EXPECT_TRUE(log.contains("Pais_SO row 4 is not an object"));
    EXPECT_TRUE(log.contains("table \"Cidade_SO\" is not an array"));
    EXPECT_TRUE(log.contains("Pais_SO row 1 field \"pais_id\" is not an integer"));
    EXPECT_TRUE(log.contains("Pais_SO row 3 has no field \"nome_abrev\""));
    EXPECT_TRUE(log.contains("Pais_SO row 5 field \"pais_id\" is out of range"));
    EXPECT_TRUE(log.contains("table \"Cores_SO\" is not an array"));
    EXPECT_TRUE(log.contains("table \"Jogador_SO\" is missing"));
    // Eleven missing tables, two not arrays, seven bad rows; unknown keys are ignored.
    EXPECT_EQ(log.warnings(), 11 + 2 + 7);
}

TEST(TabelasJson, MissingOrCorruptFileGivesEmptyTablesAndAnError) {
    engine::log::set_quiet(true);
    penalti::testing::TempDir pasta;  // a folder of its own, so parallel runs never share it
    const auto& dir = pasta.path();
    // The last case passes an explicit length of 10 because a plain literal would end at its first
    // zero byte.
    struct Caso {
        std::string conteudo;  // empty: no file at all
        std::string mensagem;
    } casos[] = {
        {"", "Cannot read the football tables"},
        {"{\"Pais_SO\": [ {\"pais_id\": 1,", "is not valid JSON"},
        {"[1, 2, 3]", "does not hold an object of tables"},
        {std::string("\x89PNG\r\n\x1a\n\0\0", 10), "is not valid JSON"},
    };
    for (const auto& c : casos) {
        auto arquivo = dir / "tabelas_base.json";
        // All cases share one path, so the previous file has to go first; otherwise a case without
        // content would read a leftover.
        std::filesystem::remove(arquivo);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the load below.
        if (!c.conteudo.empty()) std::ofstream(arquivo, std::ios::binary) << c.conteudo;
        engine::log::Capture log;
        auto db = carregar_tabelas_base(arquivo);
        // Failure is reported through the log and empty tables, never through a null pointer, so
        // callers can use the result directly.
        ASSERT_NE(db, nullptr);
        EXPECT_TRUE(db->t_pais.empty() && db->t_jogador.empty());
        EXPECT_TRUE(log.contains(c.mensagem)) << c.mensagem;
        EXPECT_EQ(log.count("the football tables are empty"), 1);
    }
    engine::log::set_quiet(false);
}
