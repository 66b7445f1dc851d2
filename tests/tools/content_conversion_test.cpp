// The shipped asset goes through the game's own reading and conversion without
// a single warning, and a first run builds the whole world from it.
#include <gtest/gtest.h>

#include "data/conversao_tabelas.hpp"
#include "data/db_load.hpp"
#include "data/servicos_banco.hpp"
#include "data/tabelas_json.hpp"
#include "engine/log.hpp"
#include "engine/paths.hpp"
#include "support/driver.hpp"
#include "tools/content/estrutura_fixa.hpp"

using namespace data;

namespace {

// Joins every entry above or below Info into one indented text, so that a failed count also shows
// which messages caused it.
std::string avisos(const engine::log::Capture& log) {
    std::string s;
    for (const auto& e : log.entries())
        if (e.level != engine::log::Level::Info) s += "  " + e.text + "\n";
    return s;
}

// Tells whether a club is on the content's list of ignored lineups. Such a club is expected to end
// the conversion with a null escalacao.
bool sem_escalacao(int id) {
    const auto& v = content::escalacoes_ignoradas();
    return std::find(v.begin(), v.end(), id) != v.end();
}

}  // namespace

TEST(ContentConversion, TheShippedAssetConvertsWithoutAWarning) {
    // The capture has to exist before the tables are read, or warnings from the reading would not
    // be counted.
    engine::log::Capture log;
    auto so = carregar_tabelas_base();
    ASSERT_TRUE(so);
    EXPECT_EQ(log.warnings(), 0) << avisos(log);
    ASSERT_EQ(so->t_clube.size(), std::size_t(content::kUltimoClube));

    Database db;
    copiar_tabelas(*so, db);
    // Emptying the log here ties the second warning count to the conversion alone, so a failure
    // tells which of the two stages complained.
    log.clear();
    Conversao_Tabelas conversao(db);
    conversao.GetLists();
    EXPECT_EQ(conversao.avisos(), 0);
    EXPECT_EQ(log.warnings(), 0) << avisos(log);

    ASSERT_EQ(db.clubes.size(), std::size_t(content::kUltimoClube));
    EXPECT_EQ(db.jogadores.size(), so->t_jogador.size());
    // Every ignored lineup is still a row in the asset, so the converted count is the row count
    // minus the length of that list.
    EXPECT_EQ(db.escalacoes.size(), so->t_escalacao.size() - content::escalacoes_ignoradas().size());
    for (const auto& f : content::ligas_fixas()) {
        // Stays null when no converted league has the fixed ID. The assertion after the loop then
        // ends the test before the pointer is used.
        const Liga* liga = nullptr;
        for (const auto& l : db.ligas)
            if (l->liga == f.liga_id) liga = l.get();
        ASSERT_NE(liga, nullptr) << f.liga_id;
        EXPECT_EQ(int(liga->clubes.size()), f.clubes) << "league " << f.liga_id;
        EXPECT_EQ(liga->nivel, f.nivel);
        EXPECT_EQ(liga->pais_id, f.pais_id);
    }
    for (const auto& c : db.clubes) {
        SCOPED_TRACE("club " + std::to_string(c->clube_ID));
        // Checked in both directions: a club on the ignored list must have no lineup, and any
        // other club must have one.
        EXPECT_EQ(c->escalacao == nullptr, sem_escalacao(c->clube_ID));
        for (float v : {c->precisao_c, c->frieza_c, c->confianca_c, c->visao_c, c->forca_c, c->feeling_g, c->frieza_g,
                        c->confianca_g, c->visao_g, c->olheiro_g}) {
            EXPECT_GE(v, 1.0f);
            EXPECT_LE(v, 10.0f);
        }
        EXPECT_GE(c->olheiro, 1);
        EXPECT_GE(c->tec_estilo, 1);
        EXPECT_LE(c->tec_estilo, 4);
        EXPECT_FALSE(c->estadio.empty());
        EXPECT_FALSE(c->cidade.empty());
        EXPECT_EQ(c->pais.size(), 3u);
        // Clubs without a lineup were already judged above, and the checks below dereference the
        // pointer.
        if (!c->escalacao) continue;
        // Every starter is in the squad, and the reserves hold the rest of it.
        for (int id : c->escalacao->titulares) {
            bool no_elenco = false;
            for (const auto& j : c->elenco) no_elenco = no_elenco || j->jogador_id == id;
            EXPECT_TRUE(no_elenco) << "starter " << id;
        }
        // Eleven starters come out of the squad, so a squad of 25 must leave 14 reserves.
        EXPECT_EQ(c->escalacao->reservas.size(), c->elenco.size() - 11);
        for (int id : c->escalacao->reservas) EXPECT_NE(id, 0);
        EXPECT_EQ(c->escalacao->posicao[0], "G");
    }
}

TEST(ContentConversion, FirstRunBuildsTheWorldFromTheAssetAndWritesTheFile) {
    penalti::testing::DriverOptions o;
    o.game_setup = false;
    // The scene is registered under the same name that o.scene asks for, and its builder creates
    // nothing but the database services. The world found later can therefore only come from them.
    o.setup = [](engine::Engine& e) {
        e.scenes().add("Cena_Inicial", [](engine::Scene& s) { criar_servicos_banco(s); });
    };
    o.scene = "Cena_Inicial";
    penalti::testing::Driver d(o);
    d.frames(1);
    auto* obj = d.engine().find_with_tag("Database");
    ASSERT_NE(obj, nullptr);
    // A reference, because the counts must be read from the live component that did the loading.
    const DB_Load& banco = *obj->get<DB_Load>();
    EXPECT_TRUE(banco.loaded);
    EXPECT_EQ(banco.clubes.size(), std::size_t(content::kUltimoClube));
    EXPECT_EQ(banco.ligas.size(), content::ligas_fixas().size() + 1);  // and the clubs outside them
    // The first run must also save what it built, under the persistent data folder.
    EXPECT_TRUE(std::filesystem::exists(engine::paths::persistent_data() / "data" / "Database" / "data.zvt"));
    // A first run finds no database file yet; nothing else may complain.
    EXPECT_EQ(d.log().warnings(), d.log().count("File not found: ")) << avisos(d.log());
}
