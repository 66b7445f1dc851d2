// The authoring tools: SQLite database, data asset and data file move into each other without
// losing a byte, bad input is refused with its table, row and column and changes no file.
#include <clocale>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

#include "data/tabelas_json.hpp"
#include "engine/paths.hpp"
#include "engine/settings.hpp"
#include "support/driver.hpp"
#include "tools/authoring/banco_autoria.hpp"
#include "tools/authoring/comandos_autoria.hpp"
#include "tools/authoring/datas.hpp"
#include "tools/authoring/sqlite.hpp"

namespace fs = std::filesystem;
using authoring::Conexao;
using penalti::testing::TempDir;

namespace {

// A failed read is recorded as a test failure but does not stop the test, since a fatal assertion
// cannot be used in a function that returns a value.
std::string le(const fs::path& p) {
    std::string s;
    EXPECT_TRUE(engine::paths::read_file(p, s)) << p;
    return s;
}

std::string asset_enviado() { return le(data::caminho_tabelas_base()); }

// What a tool run leaves for a test to check: its exit code and what it wrote to stderr.
struct Resultado {
    int codigo;
    std::string erro;
};

// Runs a tool's main function inside the test process with both output streams captured. Stdout is
// fetched only to end its capture and is then dropped.
template <class F>
Resultado roda(F f, const authoring::Args& args) {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    int codigo = f(args);
    ::testing::internal::GetCapturedStdout();
    return {codigo, ::testing::internal::GetCapturedStderr()};
}

// Every row of every table, in file order, as text: two databases are equal row for row
// when these are equal.
std::string despejo(const fs::path& banco) {
    // Opened for reading, so taking a dump cannot change the database that a test is about to
    // compare.
    Conexao c(banco, Conexao::Modo::Leitura);
    std::string out;
    // Sorted by name, so the order in which tables were created makes no difference. Row order
    // does, because rows are listed by rowid.
    authoring::Comando tabelas(c, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    while (tabelas.passo()) {
        std::string t = tabelas.texto(0);
        out += "[" + t + "]\n";
        authoring::Comando linhas(c, "SELECT * FROM \"" + t + "\" ORDER BY rowid");
        while (linhas.passo()) {
            // The column's type goes in front of its text, so a NULL and an empty text, or the
            // number 1 and the text 1, do not look equal.
            for (int i = 0; i < linhas.colunas(); ++i)
                out += std::to_string(static_cast<int>(linhas.tipo(i))) + ":" + linhas.texto(i) + "|";
            out += "\n";
        }
    }
    return out;
}

// Gives each test its own temporary directory and a freshly exported database on request.
class Autoria : public ::testing::Test {
protected:
    // The persistent data path is state of the whole process, so it is reset here and a directory
    // set during one test does not reach the next.
    void TearDown() override { engine::paths::set_persistent_data({}); }
    fs::path exportado() {
        fs::path banco = dir.path() / "Pendravo.s3db";
        EXPECT_EQ(authoring::sqlite_export_main({"--db", banco.string()}), 0);
        return banco;
    }
    TempDir dir;
};

// Exports the shipped asset and imports it back under several locales. A locale such as pt_BR
// writes a decimal comma, which would show up here if a number were written or read through
// locale-dependent functions.
TEST_F(Autoria, ShippedAssetThroughTheDatabaseComesBackByteForByteInAnyLocale) {
    const std::string original = asset_enviado();
    std::string primeiro;
    for (const char* local : {"C", "C.UTF-8", "pt_BR.UTF-8"}) {
        // setlocale returns null for a locale the machine does not have, and that one is skipped.
        // "C" exists everywhere, so at least one pass runs.
        if (!std::setlocale(LC_ALL, local)) continue;
        fs::path banco = dir.path() / (std::string("a-") + local + ".s3db");
        fs::path volta = dir.path() / (std::string("volta-") + local + ".json");
        ASSERT_EQ(roda(authoring::sqlite_export_main, {"--db", banco.string()}).codigo, 0);
        ASSERT_EQ(roda(authoring::sqlite_import_main, {"--db", banco.string(), "--out", volta.string()}).codigo, 0);
        // Compared as a bool, so a failure prints the short message instead of two whole assets.
        EXPECT_TRUE(le(volta) == original) << "the asset changed on its way through the database under " << local;
        // The first locale's dump is the reference for the others.
        if (primeiro.empty()) primeiro = despejo(banco);
        EXPECT_EQ(despejo(banco), primeiro) << "the database differs under " << local;
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

// Goes the other way round: database to asset to a second database, whose dump must match the
// first, including a value edited by hand.
TEST_F(Autoria, DatabaseThroughTheAssetIsEqualRowForRowAndKeepsEveryClub) {
    fs::path banco = exportado();
    {
        // A hand edit an author might make: a stadium opened before 1900.
        Conexao c(banco, Conexao::Modo::Escrita);
        c.executar("UPDATE Estadios SET Data_Inauguracao='1875-03-05' WHERE rowid=1");
    }
    fs::path asset = dir.path() / "asset.json";
    ASSERT_EQ(authoring::sqlite_import_main({"--db", banco.string(), "--out", asset.string()}), 0);
    fs::path banco2 = dir.path() / "b.s3db";
    ASSERT_EQ(authoring::sqlite_export_main({"--db", banco2.string(), "--asset", asset.string()}), 0);
    EXPECT_EQ(despejo(banco2), despejo(banco));

    auto db = data::carregar_tabelas_base(asset);
    // The database holds the ISO form 1875-03-05 and the loaded asset the day-first form
    // 05/03/1875. The edited row has rowid 1, so it is the front element.
    EXPECT_EQ(db->t_estadio.front()->data_inauguracao, "05/03/1875");
    std::set<int> clubes;
    for (const auto& c : db->t_clube) clubes.insert(c->clube_id);
    EXPECT_TRUE(clubes.count(26) && clubes.count(52)) << "clubs 26 and 52 must survive an import";
}

// Builds three times in one directory: the first creates the file, the second is refused because
// it exists, and the third replaces it with --force. The export at the end must give the shipped
// asset.
TEST_F(Autoria, DataFileBuildAndExportGiveTheAssetBackAndNeverReplaceSilently) {
    fs::path pasta = dir.path() / "dados";
    fs::create_directories(pasta);
    const std::string d = pasta.string();
    ASSERT_EQ(roda(authoring::datafile_build_main, {"--data-dir", d}).codigo, 0);
    fs::path arquivo = pasta / "data" / "Database" / "data.zvt";
    const std::string primeiro = le(arquivo);

    Resultado sem_force = roda(authoring::datafile_build_main, {"--data-dir", d});
    EXPECT_EQ(sem_force.codigo, 1);
    EXPECT_THAT(sem_force.erro, ::testing::HasSubstr("--force"));
    // The refusal has to leave the existing bytes alone, not just return an error.
    EXPECT_EQ(le(arquivo), primeiro);

    ASSERT_EQ(roda(authoring::datafile_build_main, {"--data-dir", d, "--force"}).codigo, 0);
    // Counts files that have .old- in their name and also hold the first build's bytes, so a copy
    // with other contents does not pass.
    int guardados = 0;
    for (const auto& e : fs::directory_iterator(arquivo.parent_path()))
        if (e.path().filename().string().find(".old-") != std::string::npos && le(e.path()) == primeiro) ++guardados;
    EXPECT_EQ(guardados, 1) << "the replaced file must be kept beside the new one";

    fs::path volta = dir.path() / "volta.json";
    ASSERT_EQ(roda(authoring::datafile_export_main, {"--data-dir", d, "--out", volta.string()}).codigo, 0);
    EXPECT_TRUE(le(volta) == asset_enviado());
}

TEST_F(Autoria, AFailedForcedDataFileBuildLeavesTheEditedFileInPlaceAndNoCopyBehind) {
    fs::path pasta = dir.path() / "dados";
    fs::create_directories(pasta);
    const std::string d = pasta.string();
    ASSERT_EQ(roda(authoring::datafile_build_main, {"--data-dir", d}).codigo, 0);
    fs::path arquivo = pasta / "data" / "Database" / "data.zvt";
    // The user's edits, which a failed rebuild must not strand.
    const std::string editado = le(arquivo) + "edited";
    // The added text makes the file differ from what a build writes, so the comparison at the end
    // can tell the user's file from a rebuilt one.
    ASSERT_TRUE(engine::paths::write_file_atomic(arquivo, editado));

    engine::paths::keep_in_place(arquivo, "the disk refuses the new file");  // every write of it fails
    Resultado r = roda(authoring::datafile_build_main, {"--data-dir", d, "--force"});
    // The injected fault is cleared before the checks, so it cannot affect later writes or the
    // next test.
    engine::paths::clear_faults();
    EXPECT_EQ(r.codigo, 1);
    EXPECT_THAT(r.erro, ::testing::HasSubstr("unchanged"));
    EXPECT_EQ(le(arquivo), editado);
    // Collects only names with .old- or .tmp, the two kinds of leftover a stopped replacement
    // could produce.
    std::vector<std::string> sobras;  // the save layer's own companions of the file do not count
    for (const auto& e : fs::directory_iterator(arquivo.parent_path()))
        if (auto n = e.path().filename().string();
            n.find(".old-") != std::string::npos || n.find(".tmp") != std::string::npos)
            sobras.push_back(n);
    EXPECT_THAT(sobras, ::testing::IsEmpty()) << "a failed run must leave no copy or temporary behind";
}

// A database the importer refuses, the place its message must name, and the SQL that breaks it.
struct Rejeicao {
    // Becomes the last part of the test's name, so it must be unique and use only letters, digits
    // and underscores.
    const char* caso;
    // May hold several statements separated by semicolons, as the case that rebuilds a table does.
    const char* sql;
    // Each piece must appear somewhere in stderr; their order is not checked.
    std::vector<const char*> lugar;
};

// Joins the temporary directory and export helper of Autoria with a parameter, so each case breaks
// a fresh database of its own.
class Rejeitada : public Autoria, public ::testing::WithParamInterface<Rejeicao> {};

// Exports a good database, breaks it with the case's SQL and expects the import to fail with code
// 1, name the place and write no output.
TEST_P(Rejeitada, IsRefusedWithItsPlaceAndChangesNoFile) {
    fs::path banco = exportado();
    {
        Conexao c(banco, Conexao::Modo::Escrita);
        c.executar(GetParam().sql);
    }
    // Read after the block has closed the connection, so it already includes the damage; only
    // changes made by the importer would show.
    const std::string antes = le(banco);
    fs::path saida = dir.path() / "saida.json";
    Resultado r = roda(authoring::sqlite_import_main, {"--db", banco.string(), "--out", saida.string()});
    EXPECT_EQ(r.codigo, 1);
    for (const char* parte : GetParam().lugar) EXPECT_THAT(r.erro, ::testing::HasSubstr(parte));
    EXPECT_FALSE(fs::exists(saida));
    EXPECT_EQ(le(banco), antes);
}

// The long names come from hex(zeroblob(n)), which gives 2n zeros; replace turns them into letters
// and substr cuts them to n. Each is one over its limit, such as 41 for 40, apart from the
// million-letter name. The 13-character name starts with a two-byte letter, so the expected
// message counts characters, not bytes. 4294967296 is 2 to the 32nd, one more than 32 bits can
// hold. The table-order case keeps the columns but puts Nome first, so column 0 is no longer
// Cidade_ID. The utf8 case casts raw bytes to text, which SQLite stores unchecked.
INSTANTIATE_TEST_SUITE_P(
    Casos, Rejeitada,
    ::testing::Values(
        Rejeicao{"null", "UPDATE Jogadores SET Nome=NULL WHERE rowid=5", {"Jogadores", "row 5", "column Nome", "NULL"}},
        Rejeicao{"ordem",
                 "CREATE TABLE c2 (Nome TEXT, Cidade_ID INTEGER, Pais_ID INTEGER);"
                 "INSERT INTO c2 SELECT Nome, Cidade_ID, Pais_ID FROM Cidade; DROP TABLE Cidade;"
                 "ALTER TABLE c2 RENAME TO Cidade;",
                 {"Cidade", "column 0", "Cidade_ID"}},
        Rejeicao{
            "texto", "UPDATE Clube SET Cor_1='vermelho' WHERE rowid=3", {"Clube", "row 3", "column Cor_1", "vermelho"}},
        Rejeicao{"grande",
                 "UPDATE Estadios SET Capacidade=4294967296 WHERE rowid=2",
                 {"Estadios", "row 2", "column Capacidade", "32 bits"}},
        Rejeicao{"utf8",
                 "UPDATE Pais SET nome=CAST(X'41C328' AS TEXT) WHERE rowid=1",
                 {"Pais", "row 1", "column nome", "UTF-8"}},
        Rejeicao{"pais", "UPDATE Liga SET Pais_ID=999 WHERE rowid=2", {"Liga", "row 2", "column Pais_ID", "999"}},
        Rejeicao{"duplicado",
                 "INSERT INTO Jogadores SELECT * FROM Jogadores WHERE rowid=7",
                 {"Jogadores", "column Jogadores_ID", "twice"}},
        Rejeicao{
            "data", "UPDATE Clube SET Data_Fundacao='31/12/1901' WHERE rowid=4", {"Clube", "row 4", "Data_Fundacao"}},
        Rejeicao{"regra", "DELETE FROM Liga_Clube WHERE rowid=1", {"rule"}},
        // Texts beyond what the editor lets a user type, up to a name that would fill memory.
        Rejeicao{"nome_enorme",
                 "UPDATE Jogadores SET Nome=substr(replace(hex(zeroblob(1000000)),'0','A'),1,1000000) WHERE rowid=6",
                 {"Jogadores", "row 6", "column Nome", "1000000 characters", "at most 12"}},
        Rejeicao{"nome_13",
                 "UPDATE Jogadores SET Nome='Ãbcdefghijklm' WHERE rowid=2",
                 {"Jogadores", "row 2", "column Nome", "13 characters"}},
        Rejeicao{"sigla",
                 "UPDATE Clube SET Nome_Abrev='ABCD' WHERE rowid=8",
                 {"Clube", "row 8", "column Nome_Abrev", "at most 3"}},
        Rejeicao{"clube",
                 "UPDATE Clube SET Nome=substr(replace(hex(zeroblob(41)),'0','x'),1,41) WHERE rowid=1",
                 {"Clube", "row 1", "column Nome", "at most 40"}},
        Rejeicao{"tecnico",
                 "UPDATE Treinador SET Nome=substr(replace(hex(zeroblob(41)),'0','x'),1,41) WHERE rowid=3",
                 {"Treinador", "row 3", "column Nome", "at most 40"}},
        Rejeicao{"estadio",
                 "UPDATE Estadios SET Nome=substr(replace(hex(zeroblob(41)),'0','x'),1,41) WHERE rowid=4",
                 {"Estadios", "row 4", "column Nome", "at most 40"}},
        Rejeicao{"cidade",
                 "UPDATE Cidade SET Nome=substr(replace(hex(zeroblob(65)),'0','x'),1,65) WHERE rowid=5",
                 {"Cidade", "row 5", "column Nome", "at most 64"}}),
    [](const auto& i) { return std::string(i.param.caso); });

// Exports an asset with an impossible date twice: over an existing database, which must keep its
// bytes, and to a new path, where no file may remain.
TEST_F(Autoria, AFailedExportLeavesTheDatabaseExactlyAsItWas) {
    fs::path banco = exportado();
    const std::string antes = le(banco);
    std::string ruim = asset_enviado();
    auto p = ruim.find("\"data_nasc\":\"");
    ASSERT_NE(p, std::string::npos);
    // The searched text is 13 characters long, so p + 13 is the first digit of the date. Ten
    // characters replace ten, and the rest of the JSON stays well formed.
    ruim.replace(p + 13, 10, "31/02/1990");  // no such day
    fs::path asset = dir.path() / "ruim.json";
    {
        std::string erro;
        ASSERT_TRUE(engine::paths::write_file_atomic(asset, ruim, &erro));
    }
    Resultado r = roda(authoring::sqlite_export_main, {"--db", banco.string(), "--asset", asset.string()});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_THAT(r.erro, ::testing::HasSubstr("31/02/1990"));
    EXPECT_EQ(le(banco), antes);

    fs::path novo = dir.path() / "novo.s3db";
    EXPECT_EQ(roda(authoring::sqlite_export_main, {"--db", novo.string(), "--asset", asset.string()}).codigo, 1);
    EXPECT_FALSE(fs::exists(novo)) << "a failed export into a new file leaves no file";
}

// Sets optional columns to NULL and reads the tables directly with ler_tabelas, so the defaults
// themselves can be checked and not just an exit code. Not every column allows this: a NULL player
// name is one of the refused cases above.
TEST_F(Autoria, NullsReadAsTheirDefaults) {
    fs::path banco = exportado();
    {
        Conexao c(banco, Conexao::Modo::Escrita);
        c.executar(
            "UPDATE Jogadores SET Pais_ID=NULL, Pos2=NULL, Pos3=NULL, Feeling_GK=NULL, Olheiro_GK=NULL, Hair=NULL,"
            " Gloves=NULL, Nome_Real=NULL, Data_Nasc=NULL WHERE rowid=1;"
            "UPDATE Posicao SET Descricao=NULL WHERE rowid=1; UPDATE Clube SET Nome=NULL WHERE rowid=1;");
    }
    Conexao c(banco, Conexao::Modo::Leitura);
    auto db = authoring::ler_tabelas(c);
    const auto& j = *db->t_jogador.front();
    EXPECT_EQ(j.pais_id, 27);
    // One sum covers six columns, each of which is expected to read as 0.
    EXPECT_EQ(j.pos2 + j.pos3 + j.feeling_GK + j.olheiro_GK + j.hair + j.gloves, 0);
    EXPECT_EQ(j.nome_Real, "");
    EXPECT_EQ(j.data_nasc, "01/01/1990");
    // The default here is a single space, unlike the empty string a club's name gets.
    EXPECT_EQ(db->t_posicao.front()->descricao, " ");
    EXPECT_EQ(db->t_clube.front()->nome, "");
    EXPECT_EQ(db->t_liga.front()->pais_nome, "BRA") << "a league takes its country's short name";
}

// Checks the day-first form: two digits, two digits, four digits, with slashes, and a day that
// exists. 29/02/2000 is valid because 2000 divides by 400, while 29/02/1900 is not, as 1900
// divides by 100 only.
TEST(Datas, OneFixedFormForEveryDay) {
    struct Caso {
        const char* linha;
        bool valida;
    };
    for (auto [linha, valida] : {Caso{"29/02/2000", true}, Caso{"29/02/1900", false}, Caso{"29/02/2024", true},
                                 Caso{"05/03/1875", true}, Caso{"31/04/1990", false}, Caso{"1/01/1990", false},
                                 Caso{"01-01-1990", false}, Caso{"", false}, Caso{"00/01/1990", false}}) {
        auto d = authoring::ler_data_linha(linha);
        EXPECT_EQ(d.has_value(), valida) << linha;
        if (d) {
            // A valid date must survive the trip through the ISO form: 05/03/1875 becomes
            // 1875-03-05 and then the same text again.
            EXPECT_EQ(authoring::data_linha(*authoring::ler_data_iso(authoring::data_iso(*d))), linha);
        }
    }
    EXPECT_TRUE(authoring::ler_data_iso("1990-01-01 12:30:00").has_value()) << "a time of day is dropped";
}

// Prepares a data file, a save file and two settings, then runs reset without and with --yes. The
// first run must change nothing and the second must remove all of them.
TEST_F(Autoria, ResetDeletesBothFilesThenEverySettingAndAsksFirst) {
    fs::path pasta = dir.path();
    const std::string d = pasta.string();
    ASSERT_EQ(roda(authoring::datafile_build_main, {"--data-dir", d}).codigo, 0);
    fs::create_directories(pasta / "data" / "MemoryCard");
    std::string erro;
    ASSERT_TRUE(engine::paths::write_file_atomic(pasta / "data" / "MemoryCard" / "saveData.zvt", "x", &erro));
    {
        // The block ends this Settings object before the file is read below and before reset works
        // on it.
        engine::Settings s(pasta / "settings.json");
        s.set_string("DB_Version", "0.1.0");
        s.set_int("AudioFX", 1);
    }
    const std::string ajustes = le(pasta / "settings.json");

    // Without --yes the tool returns 2, the same code as for wrong arguments, and both the data
    // file and the settings must be as before.
    EXPECT_EQ(roda(authoring::reset_main, {"--data-dir", d}).codigo, 2);
    EXPECT_TRUE(fs::exists(pasta / "data" / "Database" / "data.zvt"));
    EXPECT_EQ(le(pasta / "settings.json"), ajustes);

    EXPECT_EQ(roda(authoring::reset_main, {"--data-dir", d, "--yes"}).codigo, 0);
    EXPECT_FALSE(fs::exists(pasta / "data" / "Database" / "data.zvt"));
    EXPECT_FALSE(fs::exists(pasta / "data" / "MemoryCard" / "saveData.zvt"));
    // Only the files go; their directories stay.
    EXPECT_TRUE(fs::is_directory(pasta / "data" / "Database"));
    EXPECT_TRUE(fs::is_directory(pasta / "data" / "MemoryCard"));
    // A new object, so the checks see what is in the file now and not values held since before the
    // reset.
    engine::Settings s(pasta / "settings.json");
    EXPECT_FALSE(s.has_key("DB_Version"));
    EXPECT_FALSE(s.has_key("AudioFX"));
    EXPECT_EQ(roda(authoring::reset_main, {"--data-dir", d, "--yes"}).codigo, 0)
        << "a second reset finds nothing to do";
}

// Code 2 stands for wrong use, while the refused inputs above give 1. The cases are a flag without
// its value, an unknown flag, an empty directory, a round of 20, and a round given together with a
// club. There is no temporary directory here, so the arguments must be refused before a path is
// used.
TEST(ArgumentosDasFerramentas, WrongArgumentsExitTwoAndTouchNothing) {
    EXPECT_EQ(roda(authoring::sqlite_import_main, {"--db"}).codigo, 2);
    EXPECT_EQ(roda(authoring::sqlite_import_main, {"--db", "a", "--bogus"}).codigo, 2);
    EXPECT_EQ(roda(authoring::datafile_build_main, {"--data-dir", ""}).codigo, 2);
    EXPECT_EQ(roda(authoring::fixtures_main, {"--round", "20"}).codigo, 2);
    EXPECT_EQ(roda(authoring::fixtures_main, {"--round", "1", "--club", "1"}).codigo, 2);
}

}  // namespace
