// The database services at start, played through the headless driver: each Driver on
// the same data folder is one run of the game.
#include "data/db_load.hpp"

#include <fstream>
#include <gtest/gtest.h>

#include "data/db_load_original.hpp"
#include "data/servicos_banco.hpp"
#include "engine/paths.hpp"
#include "support/driver.hpp"
#include "tabelas_teste.hpp"

using namespace data;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// How the services load: in the frame that starts them, or on the worker queue (the game's
// boot), loaded a frame later. Every test below holds for both.
bool g_no_worker = false;

struct Execucao {
    std::shared_ptr<const Database_SO> tabelas = teste::mini();
    std::function<void(engine::Engine&)> antes;  // runs before the boot scene is built
};

// One run: the boot scene with both services, stepped until the database is loaded.
std::unique_ptr<Driver> executar(const fs::path& pasta, Execucao x = {}) {
    DriverOptions o;
    o.game_setup = false;
    o.data_dir = pasta;
    auto tabelas = x.tabelas;
    const bool no_worker = g_no_worker;
    o.setup = [tabelas, no_worker, antes = x.antes](engine::Engine& e) {
        e.scenes().add("Cena_Inicial",
                       [tabelas, no_worker](engine::Scene& s) { criar_servicos_banco(s, tabelas, no_worker); });
        e.scenes().add("Outra", [](engine::Scene&) {});
        if (antes) antes(e);
    };
    o.scene = "Cena_Inicial";
    auto d = std::make_unique<Driver>(o);
    d->frames(1);
    if (no_worker) {
        // The starting frame never waits for the load; the next one has it (a headless run steps in lockstep).
        auto* b = d->engine().find_with_tag("Database")->get<DB_Load>();
        auto* c = d->engine().find_with_tag("Database_Original")->get<DB_Load_Original>();
        EXPECT_FALSE(b->loaded || c->loaded);
        EXPECT_TRUE(b->clubes.empty() && c->clubes.empty());
        d->frames(1);
    }
    return d;
}

class DBLoad : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { g_no_worker = GetParam(); }
    void TearDown() override { g_no_worker = false; }
};

DB_Load& banco(Driver& d) {
    auto* obj = d.engine().find_with_tag("Database");
    EXPECT_NE(obj, nullptr);
    return *obj->get<DB_Load>();
}

DB_Load_Original& original(Driver& d) {
    auto* obj = d.engine().find_with_tag("Database_Original");
    EXPECT_NE(obj, nullptr);
    return *obj->get<DB_Load_Original>();
}

fs::path arquivo(const fs::path& pasta) { return pasta / "data" / "Database" / "data.zvt"; }

std::shared_ptr<Clube_Copa> clube(const Banco_Modelos& b, int id) {
    return teste::achar(b.clubes, &Clube_Copa::clube_ID, id);
}

std::vector<fs::path> postos_de_lado(const fs::path& pasta) {
    std::vector<fs::path> v;
    for (auto& f : fs::directory_iterator(pasta / "data" / "Database"))
        if (f.path().filename().string().find("corrupt") != std::string::npos) v.push_back(f.path());
    return v;
}

}  // namespace

TEST_P(DBLoad, FirstRunWritesTheMarkAndTheFileAndLoads) {
    TempDir pasta;
    auto d = executar(pasta.path());
    auto& b = banco(*d);
    EXPECT_TRUE(b.loaded);
    EXPECT_EQ(b.dbVersion, PENALTI_VERSION);  // the mark as stored once the load ran
    EXPECT_EQ(d->engine().settings().get_string("DB_Version"), PENALTI_VERSION);
    EXPECT_TRUE(fs::exists(arquivo(pasta.path())));
    EXPECT_EQ(b.clubes.size(), 3u);
    EXPECT_EQ(b.jogadores.size(), 36u);
    EXPECT_EQ(&b.clubes, &b.db.clubes);  // the service's lists are the database's
    EXPECT_EQ(DB_Load::instance(), &b);
    EXPECT_TRUE(original(*d).loaded);
}

TEST_P(DBLoad, SecondRunReadsTheFileWithEditsAndNotTheShippedTables) {
    TempDir pasta;
    {
        auto d = executar(pasta.path());
        auto& b = banco(*d);
        teste::primeira(b.db.t_clube, &Clube_SO::clube_id, 1)->nome = "Clube Editado";  // the editor's change
        b.GetLists();
    }
    Execucao x;
    auto outras = std::make_shared<Database_SO>();  // shipped tables that would show if read
    copiar_tabelas(*teste::mini(), *outras);
    outras->t_clube[1]->nome = "Nunca Lido";
    x.tabelas = outras;
    auto d = executar(pasta.path(), x);
    auto& b = banco(*d);
    ASSERT_TRUE(b.loaded);
    EXPECT_EQ(b.dbVersion, PENALTI_VERSION);
    EXPECT_EQ(clube(b, 1)->nome, "Clube Editado");
    EXPECT_EQ(clube(b, 2)->nome, "Clube Alfa");
    // The file's graph keeps its sharing: one club object in the club list and its league.
    EXPECT_EQ(b.ligas[0]->clubes[1], clube(b, 1));
    EXPECT_EQ(clube(b, 1)->escalacao, b.escalacoes[0]);
    EXPECT_EQ(clube(b, 1)->elenco[0], b.jogadores[0]);
    EXPECT_EQ(clube(original(*d), 2)->nome, "Nunca Lido");  // the copy is built from the shipped tables
}

TEST_P(DBLoad, MarkPresentButFileDeletedRebuildsAndKeepsTheStoredMark) {
    TempDir pasta;
    { executar(pasta.path()); }
    fs::remove(arquivo(pasta.path()));
    Execucao x;
    x.antes = [](engine::Engine& e) { e.settings().set_string("DB_Version", "0.0.9"); };
    auto d = executar(pasta.path(), x);
    auto& b = banco(*d);
    EXPECT_TRUE(b.loaded);
    EXPECT_EQ(b.dbVersion, "0.0.9");
    EXPECT_EQ(d->engine().settings().get_string("DB_Version"), "0.0.9");
    EXPECT_TRUE(fs::exists(arquivo(pasta.path())));
    EXPECT_EQ(b.clubes.size(), 3u);
}

TEST_P(DBLoad, MissingMarkNeverThrowsAwayAReadableFile) {
    TempDir pasta;
    {
        auto d = executar(pasta.path());
        auto& b = banco(*d);
        teste::primeira(b.db.t_jogador, &Jogador_SO::jogador_id, 5)->nome = "Craque Editado";
        b.GetLists();
    }
    Execucao x;
    x.antes = [](engine::Engine& e) { e.settings().delete_key("DB_Version"); };  // the settings were wiped
    auto d = executar(pasta.path(), x);
    auto& b = banco(*d);
    EXPECT_TRUE(b.loaded);
    EXPECT_EQ(teste::achar(b.jogadores, &Jogador::jogador_id, 5)->nome, "Craque Editado");
    EXPECT_EQ(d->engine().settings().get_string("DB_Version"), PENALTI_VERSION);  // written again
    EXPECT_EQ(b.dbVersion, PENALTI_VERSION);
    EXPECT_TRUE(d->log().contains("first-run mark was missing"));
}

TEST_P(DBLoad, CorruptFileIsSetAsideAndTheDatabaseRebuilt) {
    const std::string danos[] = {
        "",                                                               // empty
        "not a database at all",                                          // garbage
        std::string("\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\5", 18),  // a header, then truncated
    };
    for (const auto& dano : danos) {
        TempDir pasta;
        { executar(pasta.path()); }
        std::ofstream(arquivo(pasta.path()), std::ios::binary | std::ios::trunc) << dano;
        auto d = executar(pasta.path());
        auto& b = banco(*d);
        EXPECT_TRUE(b.loaded);
        EXPECT_EQ(b.clubes.size(), 3u);
        EXPECT_EQ(b.ligas[0]->clubes.size(), 2u);
        EXPECT_TRUE(d->log().contains("rebuilding it from the shipped tables"));
        ASSERT_EQ(postos_de_lado(pasta.path()).size(), 1u);  // the damaged file is kept aside
        std::string guardado;
        engine::paths::read_file(postos_de_lado(pasta.path())[0], guardado);
        EXPECT_EQ(guardado, dano);
        // The rewritten file reads back on the next run.
        d.reset();
        auto d2 = executar(pasta.path());
        EXPECT_EQ(banco(*d2).clubes.size(), 3u);
        EXPECT_FALSE(d2->log().contains("rebuilding"));
    }
}

TEST_P(DBLoad, SecondServiceDestroysItselfAndTheFirstKeepsItsLists) {
    TempDir pasta;
    auto d = executar(pasta.path());
    auto& primeiro = banco(*d);
    const auto* lista = &primeiro.clubes;
    auto clube1 = clube(primeiro, 1);

    auto& outro = d->engine().create("DB_Load_2");
    outro.set_tag(DB_Load::tag);
    outro.add<DB_Load>().db_SO = std::make_shared<Database_SO>();
    d->frames(2);
    EXPECT_EQ(d->engine().find_all_with_tag("Database").size(), 1u);
    EXPECT_EQ(DB_Load::instance(), &primeiro);
    EXPECT_EQ(&banco(*d), &primeiro);
    EXPECT_EQ(&primeiro.clubes, lista);
    EXPECT_EQ(clube(primeiro, 1), clube1);

    // The boot scene loaded again: its new copies go, the first services stay.
    d->engine().scenes().load("Cena_Inicial");
    d->frames(2);
    EXPECT_EQ(d->engine().find_all_with_tag("Database").size(), 1u);
    EXPECT_EQ(d->engine().find_all_with_tag("Database_Original").size(), 1u);
    EXPECT_EQ(&banco(*d), &primeiro);
}

TEST_P(DBLoad, ServicesSurviveSceneChanges) {
    TempDir pasta;
    auto d = executar(pasta.path());
    auto* b = &banco(*d);
    auto* o = &original(*d);
    d->engine().scenes().load("Outra");
    d->frames(2);
    EXPECT_EQ(d->scene(), "Outra");
    EXPECT_EQ(&banco(*d), b);
    EXPECT_EQ(&original(*d), o);
}

TEST_P(DBLoad, RebuildKeepsTheListObjectsReadersHold) {
    TempDir pasta;
    auto d = executar(pasta.path());
    auto& b = banco(*d);
    Lista<Clube_Copa>& lida = b.clubes;  // a reader holding the list
    Lista<Liga>& ligas = b.db.ligas;
    auto antigo = lida[0];
    b.GetLists();
    EXPECT_EQ(&lida, &b.clubes);
    EXPECT_EQ(&ligas, &b.ligas);
    EXPECT_EQ(lida.size(), 3u);
    EXPECT_NE(lida[0], antigo);
    EXPECT_EQ(lida[0]->nome, antigo->nome);
    EXPECT_TRUE(b.loaded);
}

TEST_P(DBLoad, EditsNeverReachTheShippedTablesOrTheUneditedCopy) {
    TempDir pasta;
    auto tabelas = teste::mini();
    Execucao x;
    x.tabelas = tabelas;
    auto d = executar(pasta.path(), x);
    auto& b = banco(*d);
    teste::primeira(b.db.t_clube, &Clube_SO::clube_id, 2)->nome = "Renomeado";
    b.GetLists();
    EXPECT_EQ(clube(b, 2)->nome, "Renomeado");
    EXPECT_EQ(teste::primeira(tabelas->t_clube, &Clube_SO::clube_id, 2)->nome, "Clube Alfa");
    EXPECT_EQ(clube(original(*d), 2)->nome, "Clube Alfa");
    // And in a later run too.
    d.reset();
    auto d2 = executar(pasta.path(), x);
    EXPECT_EQ(clube(banco(*d2), 2)->nome, "Renomeado");
    EXPECT_EQ(clube(original(*d2), 2)->nome, "Clube Alfa");
}

INSTANTIATE_TEST_SUITE_P(ComoCarrega, DBLoad, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "NoWorker" : "NoQuadro"; });

TEST(DBLoadOriginal, SameTeamValuesAsTheDatabaseAndNoFile) {
    TempDir pasta;
    auto tabelas = std::make_shared<Database_SO>();
    copiar_tabelas(*teste::mini(), *tabelas);
    for (int k = 0; k < 11; ++k) tabelas->t_jogador[k]->precisao_AT = 10;                   // club 1's starters
    for (int k = 0; k < 11; ++k) tabelas->t_jogador[14 + k]->precisao_AT = k < 10 ? 7 : 6;  // club 2: sum 76
    DriverOptions o;
    o.game_setup = false;
    o.data_dir = pasta.path();
    o.setup = [tabelas](engine::Engine& e) {
        e.scenes().add("So_Original", [tabelas](engine::Scene& s) {
            auto& obj = s.object("DB_Load_Original");
            obj.set_tag(DB_Load_Original::tag);
            obj.add<DB_Load_Original>().db_SO = tabelas;
        });
    };
    o.scene = "So_Original";
    Driver d(o);
    d.frames(1);
    auto& c = original(d);
    ASSERT_TRUE(c.loaded);
    EXPECT_FLOAT_EQ(clube(c, 1)->precisao_c, 10.0f);  // a mean over eleven, on the 1-10 scale
    EXPECT_FLOAT_EQ(clube(c, 2)->precisao_c, 6.0f);
    EXPECT_EQ(c.escalacoes.size(), 3u);
    EXPECT_FALSE(fs::exists(pasta.path() / "data"));
    EXPECT_EQ(DB_Load_Original::instance(), &c);
}
