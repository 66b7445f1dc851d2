// An edit made in the editor reaches every single-player mode: the database service's models
// (team values recomputed), a league, cup, group stage and season built afterwards, and a new
// process reading the data file; the unedited copy never holds it.
#include <functional>
#include <gtest/gtest.h>

#include "builders/listas_carga.hpp"
#include "builders/nova_copa.hpp"
#include "builders/nova_fase_grupos.hpp"
#include "builders/nova_temporada.hpp"
#include "builders/novo_campeonato.hpp"
#include "data/competicao/temporada.hpp"
#include "data/db_load.hpp"
#include "data/db_load_original.hpp"
#include "data/servicos_banco.hpp"
#include "editor/connection_db_edit_mode.hpp"
#include "engine/random.hpp"
#include "support/driver.hpp"

namespace {

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

// The club every kind edits: a first-division club that also plays the continental groups.
constexpr int kClube = 5;

// Returns null when the club is absent. The test dereferences the result directly, so club 5 must
// be in every list it is given.
std::shared_ptr<data::Clube_Copa> clube_em(const data::Lista<data::Clube_Copa>& l, int id = kClube) {
    for (const auto& c : l)
        if (c && c->clube_ID == id) return c;
    return nullptr;
}

std::shared_ptr<data::Jogador> jogador_em(const data::Clube_Copa& c, int id) {
    for (const auto& j : c.elenco)
        if (j && j->jogador_id == id) return j;
    return nullptr;
}

struct Edicao {
    // Also used as the suffix of the test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* nome;
    // Makes the edit; returns a check that the club record of any copy shows it.
    std::function<std::function<bool(const data::Clube_Copa&)>(editor::ConnectionDB_Edit_Mode&,
                                                               const data::Clube_Copa&)>
        fazer;
};

// Each edit works on club 5 as the service currently holds it and returns a check that keeps its
// ids by value. The check outlives the call and is later applied to other copies of the club, even
// after a restart, so it must not refer to the record that was edited.
std::vector<Edicao> edicoes() {
    using C = const data::Clube_Copa&;
    return {
        {"jogador",
         [](editor::ConnectionDB_Edit_Mode& db, C c) {
             // Edits a copy, so the service's model can change only through the save.
             data::Jogador j = *c.elenco.back();
             j.nome = "Renomeado";
             EXPECT_TRUE(db.SalvarJogador(j).ok());
             return std::function<bool(C)>([id = j.jogador_id](C x) {
                 auto p = jogador_em(x, id);
                 return p && p->nome == "Renomeado";
             });
         }},
        {"clube_e_tecnico",
         [](editor::ConnectionDB_Edit_Mode& db, C c) {
             EXPECT_TRUE(db.SaveClubeInfo(c.clube_ID, "Clube Novo", c.nome_abrev, "Técnico Novo").ok());
             return std::function<bool(C)>([](C x) { return x.nome == "Clube Novo" && x.tecnico == "Técnico Novo"; });
         }},
        {"estadio",
         [](editor::ConnectionDB_Edit_Mode& db, C c) {
             // The stadium is saved under its own id, but the check reads the name on the club
             // record, so the new name has to be carried over to the club.
             EXPECT_TRUE(db.SaveEstadioInfo(c.estadio_ID, "Estádio Novo").ok());
             return std::function<bool(C)>([](C x) { return x.estadio == "Estádio Novo"; });
         }},
        {"habilidades",
         [](editor::ConnectionDB_Edit_Mode& db, C c) {
             // Every starter's precision to 10: the club's team value follows.
             for (int id : c.escalacao->titulares) {
                 data::Jogador j = *jogador_em(c, id);
                 // With all eleven starters at 10, the club's value comes to exactly 10, so
                 // comparing floats for equality works here.
                 j.precisao_c = 10;
                 EXPECT_TRUE(db.SalvarJogador(j).ok());
             }
             return std::function<bool(C)>([](C x) { return x.precisao_c == 10.f; });
         }},
        {"transferencia",
         [](editor::ConnectionDB_Edit_Mode& db, C c) {
             const int id = c.elenco.back()->jogador_id;
             auto r = db.TransferirJogador(id, 27);
             EXPECT_TRUE(r.ok()) << editor::chave_recusa(r.recusa);
             // Only the departure is checked; nothing here looks at the squad of club 27.
             return std::function<bool(C)>([id](C x) { return !jogador_em(x, id); });
         }},
        {"titular_excluido",
         [](editor::ConnectionDB_Edit_Mode& db, C c) {
             const int id = c.escalacao->titulares[3];
             auto r = db.ExcluirJogador(id, true);
             EXPECT_TRUE(r.ok()) << editor::chave_recusa(r.recusa);
             // A deleted starter must leave both the squad and the line-up. The line-up itself
             // must still exist, so dropping it altogether does not pass.
             return std::function<bool(C)>([id](C x) {
                 return !jogador_em(x, id) && x.escalacao &&
                     std::find(x.escalacao->titulares.begin(), x.escalacao->titulares.end(), id) ==
                     x.escalacao->titulares.end();
             });
         }},
        {"escalacao_e_formacao",
         [](editor::ConnectionDB_Edit_Mode& db, C c) {
             std::array<int, 11> t{};
             for (std::size_t k = 0; k < 11; ++k) t[k] = c.escalacao->titulares[k];
             // A reserve in place of the last starter, and another formation.
             int reserva = 0;
             // The loop does not stop at the first match, so the last reserve whose first position
             // is not "G" is chosen.
             for (const auto& j : c.elenco)
                 if (std::find(t.begin(), t.end(), j->jogador_id) == t.end() && j->p1 != "G") reserva = j->jogador_id;
             t[10] = reserva;
             // Picks a formation that differs from the stored one: 1 becomes 2, and anything else
             // becomes 1. Otherwise the formation part of the check would hold without any edit.
             const int formacao = c.escalacao->formacao_id == 1 ? 2 : 1;
             EXPECT_TRUE(db.SaveEscalacao(c.clube_ID, t, formacao).ok());
             return std::function<bool(C)>([reserva, formacao](C x) {
                 return x.escalacao && x.escalacao->titulares[10] == reserva && x.escalacao->formacao_id == formacao;
             });
         }},
    };
}

// The parameter is an index into edicoes(), which is rebuilt for each test, so no edit shares
// state with another.
class EdicaoEmTodosOsModos : public ::testing::TestWithParam<int> {};

TEST_P(EdicaoEmTodosOsModos, ReachesTheServiceEveryNewCompetitionAndTheNextRunButNotTheOriginal) {
    const Edicao e = edicoes()[static_cast<std::size_t>(GetParam())];
    // Both runs use this one folder, which is how the saved file passes from the first to the
    // second. It is declared before the drivers, so it outlives them.
    penalti::testing::TempDir pasta;
    auto abrir = [&] {
        DriverOptions o;
        o.data_dir = pasta.path();
        o.game_setup = false;
        o.setup = [](engine::Engine& en) {
            en.scenes().add("Cena", [](engine::Scene& s) { data::criar_servicos_banco(s); });
        };
        o.scene = "Cena";
        auto d = std::make_unique<Driver>(o);
        // Frames have to run so that the scene is entered and its setup creates the database
        // services used below.
        d->frames(2);
        return d;
    };
    // Declared outside the block because the same check is needed again after the first run has
    // ended.
    std::function<bool(const data::Clube_Copa&)> mostra;
    {
        // The block ends the first run before the second starts, so the last check cannot be met
        // by models still in memory.
        auto d = abrir();
        auto* servico = data::DB_Load::instance();
        editor::Banco_DB_Load banco(*servico);
        editor::ConnectionDB_Edit_Mode c(banco);
        c.Selects();
        mostra = e.fazer(c, *clube_em(servico->clubes));
        ASSERT_TRUE(mostra(*clube_em(servico->clubes))) << e.nome << ": the service's models";

        // The lists are taken after the edit, and the new competitions are built from them, so
        // they must already carry it.
        auto listas = builders::Selects(*servico);
        // A fixed seed makes the draws the same on each run.
        engine::Random rng(3);
        auto liga = builders::NovoCampeonato(listas, kClube, rng);
        ASSERT_TRUE(liga);
        EXPECT_TRUE(mostra(*clube_em(liga->clubes))) << e.nome << ": a new league";
        auto copa = builders::NovaCopa(listas, servico->paises, 1, kClube, rng);
        ASSERT_TRUE(copa);
        EXPECT_TRUE(mostra(*clube_em(copa->clubes))) << e.nome << ": a new cup";
        auto fg = builders::NovaFaseGrupos(listas.listClubes, kClube, rng);
        ASSERT_TRUE(fg);
        EXPECT_TRUE(mostra(*clube_em(fg->clubes))) << e.nome << ": a new group stage";
        ASSERT_TRUE(builders::NovaTemporada(listas, servico->paises, kClube, rng));
        // The season is built into static storage, so its clubs are read from there and not from a
        // returned object.
        EXPECT_TRUE(mostra(*clube_em(data::Temporada_Completa::clubes))) << e.nome << ": a new season";

        auto* original = data::DB_Load_Original::instance();
        ASSERT_TRUE(original);
        // This also guards the check itself: one that was true without the edit would fail here.
        EXPECT_FALSE(mostra(*clube_em(original->clubes))) << e.nome << ": the unedited copy";
    }
    auto d = abrir();
    EXPECT_TRUE(mostra(*clube_em(data::DB_Load::instance()->clubes))) << e.nome << ": the next run reads the file";
}

// The range is taken from the list's size, so a new edit added there is tested without changing
// this line.
INSTANTIATE_TEST_SUITE_P(Edicoes, EdicaoEmTodosOsModos, ::testing::Range(0, int(edicoes().size())),
                         [](const auto& i) { return std::string(edicoes()[static_cast<std::size_t>(i.param)].nome); });

}  // namespace
