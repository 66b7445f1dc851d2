// The content validator passes the shipped asset and names the row of every
// broken fixture, for each rule the game's code relies on.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "builders/tabelas_fixas.hpp"
#include "engine/paths.hpp"
#include "tools/content/estrutura_fixa.hpp"
#include "tools/content/gen_content.hpp"
#include "tools/content/validate_content.hpp"

using nlohmann::json;

namespace {

// Parsed once and shared by the tests through a const reference, so a test that alters rows has to
// work on its own copy. A file that can't be read or parsed yields a discarded JSON value instead
// of an exception.
const json& asset() {
    static const json j = [] {
        const char* d = std::getenv("PENALTI_SOURCE_DIR");
        std::string s;
        const auto p = std::filesystem::path(d ? d : ".") / "assets" / content::caminho_tabelas();
        // ADD_FAILURE records the failure but does not leave the lambda. Parsing then runs on
        // whatever s holds, with exceptions turned off by the third argument.
        if (!engine::paths::read_file(p, s)) ADD_FAILURE() << "cannot read " << p;
        return json::parse(s, nullptr, false);
    }();
    return j;
}

// Gives a reference into t, so the caller can overwrite fields of the row in place. The first row
// whose campo equals id wins. The reference is good only until the table gains or loses rows.
json& linha(json& t, const char* tabela, const char* campo, int id) {
    for (auto& l : t[tabela])
        if (l[campo] == id) return l;
    // Throwing fails the test at once; otherwise a case could break nothing and then blame the
    // validator for finding nothing.
    throw std::runtime_error(std::string("no row ") + tabela + " " + std::to_string(id));
}

// The membership row is looked up by club, not by league, so writing liga_id on the result moves
// that club to another league.
json& membro(json& t, int clube) { return linha(t, "Liga_Clube_SO", "clube_id", clube); }

// Finds the first player of the club whose role matches: pos1 equal to 1 means goalkeeper, and
// comparing that result with goleiro selects either a keeper or an outfield player with one test.
int um_jogador_de(const json& t, int clube, bool goleiro) {
    for (const auto& j : t["Jogador_SO"])
        if (j["clube_id"] == clube && (j["pos1"] == 1) == goleiro) return j["jogador_id"];
    throw std::runtime_error("no player");
}

std::string junta(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += "  " + x + "\n";
    return s;
}

}  // namespace

// The ASSERT stops here when the asset did not load, so the validator is not given a discarded
// value and the failure points at the file.
TEST(ContentValidator, TheShippedAssetHasNoProblem) {
    ASSERT_TRUE(asset().is_object());
    const auto problemas = content::validate_content(asset());
    EXPECT_TRUE(problemas.empty()) << junta(problemas);
}

// Builds the tables from three other seeds and runs the same checks, so the rules must hold for
// the generator and not just for the one stored result. This parse throws on malformed text,
// unlike the one in asset().
TEST(ContentValidator, GeneratedWorldsOfOtherSeedsHoldTheRulesToo) {
    for (uint64_t semente : {1ULL, 99ULL, 123456789ULL}) {
        const auto problemas = content::validate_content(json::parse(content::conteudo_tabelas(semente)));
        EXPECT_TRUE(problemas.empty()) << "seed " << semente << "\n" << junta(problemas);
    }
}

// Each case damages a private copy of the asset in one way and then looks for one fragment among
// the reported lines. The fragment names table, id and reason, so a case fails if the validator
// notices the damage but blames another row.
TEST(ContentValidator, BrokenFixturesAreNamedByRow) {
    struct Caso {
        const char* nome;
        std::function<void(json&)> estraga;
        std::string esperado;  // a fragment of one problem line
    };
    // An outfield player of club 2, put into club 1's line-up below. Both ids are captured by
    // reference in the lambdas, so they must stay alive until the loop over the cases ends.
    const int de_outro_clube = um_jogador_de(asset(), 2, false);
    // An outfield player of club 1 itself. Placing him in slot jog1 breaks the goalkeeper rule
    // without also breaking the rule that starters belong to the club.
    const int linha_do_5 = um_jogador_de(asset(), 1, false);
    // The duplicate-id case appends a copy of row 0. The expected text puts that copy at row 12,
    // so it relies on the asset having exactly 12 countries, the first with id 8; adding a country
    // means changing this text.
    const std::vector<Caso> casos{
        {"duplicate id", [](json& t) { t["Pais_SO"].push_back(t["Pais_SO"][0]); },
         "Pais_SO pais_id 8: duplicate id (rows 0 and 12)"},
        {"starter from another club",
         [&](json& t) { linha(t, "Escalacao_SO", "escalacao_id", 1)["jog5"] = de_outro_clube; },
         "Escalacao_SO escalacao_id 1: jog5 " + std::to_string(de_outro_clube) + " plays for club 2"},
        {"league of the wrong size",
         [](json& t) {
             auto& v = t["Liga_Clube_SO"];
             for (auto it = v.begin(); it != v.end(); ++it)
                 if ((*it)["liga_id"] == 5) {
                     // Erasing invalidates the iterator, so the loop has to stop right after it.
                     // One removal is enough: league 5 drops from 10 clubs to 9.
                     v.erase(it);
                     break;
                 }
         },
         "Liga_SO liga_id 5: 9 clubs, expected 10"},
        {"seed club in the wrong league", [](json& t) { membro(t, 33)["liga_id"] = 4; },
         "Clube_SO clube_id 33: in league 4, the country-27 cup seeds needs it in leagues 1 to 3"},
        {"first continental table club in league 2",
         [](json& t) {
             // Two memberships are rewritten, but only club 5 is looked for in the result. League
             // 2 lies in the gap of its allowed set, which is 1 or 4 to 12, so a plain upper and
             // lower bound would not catch it.
             membro(t, 5)["liga_id"] = 2;
             membro(t, 6)["liga_id"] = 1;
         },
         "Clube_SO clube_id 5: in league 2, the first continental group table needs it in league 1 or 4 to 12"},
        {"second continental table club outside the leagues", [](json& t) { membro(t, 161)["liga_id"] = 0; },
         "Clube_SO clube_id 161: in league 0, the second continental group table needs it in leagues 1 to 12"},
        {"harness club out of league 1",
         [](json& t) {
             membro(t, 28)["liga_id"] = 2;
             membro(t, 29)["liga_id"] = 1;
         },
         "Clube_SO clube_id 28: in league 2, the fixture test harness needs it in league 1"},
        {"club 25 in a league",
         [](json& t) {
             // A row with liga_id 0 still counts as a membership and is reported as "in league 0".
             // That differs from having no row at all, which the case for club 117 produces by
             // erasing.
             t["Liga_Clube_SO"].push_back({{"liga_id", 0}, {"clube_id", 25}});
         },
         "Clube_SO clube_id 25: in league 0, the clubs without a league needs it in no league"},
        {"club of a league without starting titles",
         [](json& t) {
             // Removing the membership row leaves club 117 without any league while its titles
             // stay in place, and that combination is what the rule forbids.
             auto& v = t["Liga_Clube_SO"];
             for (auto it = v.begin(); it != v.end(); ++it)
                 if ((*it)["clube_id"] == 117) {
                     v.erase(it);
                     break;
                 }
         },
         "Clube_SO clube_id 117: in no league, but has national titles"},
        {"club in two leagues",
         [](json& t) {
             // The new row goes to the end, after the club's existing row for league 1. The
             // problem is therefore pinned on the added row, and league 1 is named as the place
             // where the club already plays.
             t["Liga_Clube_SO"].push_back({{"liga_id", 0}, {"clube_id", 1}});
         },
         "Liga_Clube_SO liga_id 0 clube_id 1: club already plays in league 1"},
        {"outfield player in goal", [&](json& t) { linha(t, "Escalacao_SO", "escalacao_id", 1)["jog1"] = linha_do_5; },
         "Escalacao_SO escalacao_id 1: jog1 " + std::to_string(linha_do_5) + " is not a goalkeeper"},
        {"line-up with a missing formation",
         [](json& t) { linha(t, "Escalacao_SO", "escalacao_id", 26)["formacao_id"] = 77; },
         "Escalacao_SO escalacao_id 26: formacao_id 77 names no Formacao_SO row"},
        {"shirt number worn twice",
         [](json& t) {
             // Player 2 takes whatever number player 1 wears. The expected text also fixes that
             // number as 1 and names player 2, the one whose row was changed, as the offender.
             linha(t, "Jogador_SO", "jogador_id", 2)["numero_camisa"] =
                 linha(t, "Jogador_SO", "jogador_id", 1)["numero_camisa"];
         },
         "Jogador_SO jogador_id 2: shirt number 1 also worn by player 1"},
        {"dangling city", [](json& t) { linha(t, "Clube_SO", "clube_id", 7)["cidade_id"] = 99999; },
         "Clube_SO clube_id 7: cidade_id 99999 names no Cidade_SO row"},
        {"stadium id differs from the club", [](json& t) { linha(t, "Clube_SO", "clube_id", 9)["estadio_id"] = 8; },
         "Clube_SO clube_id 9: estadio_id 8 differs from the club id"},
        {"league names out of id order", [](json& t) { linha(t, "Liga_SO", "liga_id", 5)["nome"] = "00 Primeira"; },
         "Liga_SO liga_id 5: name \"00 Primeira\" does not sort after league 4"},
        {"league of the wrong division", [](json& t) { linha(t, "Liga_SO", "liga_id", 3)["nivel"] = 1; },
         "Liga_SO liga_id 3: nivel 1, expected 3"},
        {"short country name", [](json& t) { linha(t, "Pais_SO", "pais_id", 27)["nome_abrev"] = "Bra"; },
         "Pais_SO pais_id 27: nome_abrev \"Bra\" is not three upper-case letters"},
        {"missing language country",
         [](json& t) {
             auto& v = t["Pais_SO"];
             for (auto it = v.begin(); it != v.end(); ++it)
                 if ((*it)["pais_id"] == 201) {
                     v.erase(it);
                     break;
                 }
         },
         "Pais_SO pais_id 201: missing country"},
        {"power too low for the kick", [](json& t) { linha(t, "Jogador_SO", "jogador_id", 3)["forca_AT"] = 2; },
         "Jogador_SO jogador_id 3: forca_AT 2 outside 3..10"},
        {"ability of 0", [](json& t) { linha(t, "Jogador_SO", "jogador_id", 4)["visao_AT"] = 0; },
         "Jogador_SO jogador_id 4: visao_AT 0 outside 1..10"},
        {"bad birth date", [](json& t) { linha(t, "Jogador_SO", "jogador_id", 5)["data_nasc"] = "31/02/1999"; },
         "Jogador_SO jogador_id 5: data_nasc \"31/02/1999\" is no calendar date"},
        {"birth year the editor cannot show",
         [](json& t) { linha(t, "Jogador_SO", "jogador_id", 5)["data_nasc"] = "01/01/2010"; },
         "Jogador_SO jogador_id 5: data_nasc \"01/01/2010\" has a year outside 1931..2008"},
        {"foot letter", [](json& t) { linha(t, "Jogador_SO", "jogador_id", 6)["perna_dominante"] = "R"; },
         "Jogador_SO jogador_id 6: perna_dominante \"R\" is neither \"D\" nor \"E\""},
        {"hair beyond the sprite families", [](json& t) { linha(t, "Jogador_SO", "jogador_id", 6)["hair"] = 248; },
         "Jogador_SO jogador_id 6: hair 248 outside 0..247"},
        {"keeper with a second position", [](json& t) { linha(t, "Jogador_SO", "jogador_id", 1)["pos2"] = 2; },
         "Jogador_SO jogador_id 1: a goalkeeper has no second or third position"},
        {"no-position row changed", [](json& t) { linha(t, "Posicao_SO", "posicao_id", 0)["descricao"] = ""; },
         "Posicao_SO posicao_id 0: code \"\", expected \" \""},
        {"formation without its keeper slot", [](json& t) { linha(t, "Formacao_SO", "formacao_id", 2)["pos1"] = 2; },
         "Formacao_SO formacao_id 2: slot 1 is not the goalkeeper"},
        {"coach style outside the four", [](json& t) { linha(t, "Treinador_SO", "treinador_id", 4)["estilo_id"] = 5; },
         "Treinador_SO treinador_id 4: estilo_id 5 names no Estilo_SO row"},
        {"field of the wrong type", [](json& t) { t["Clube_SO"][3]["nivel"] = "7"; },
         "Clube_SO row 3: field nivel has the wrong type"},
        {"missing table", [](json& t) { t.erase("Cores_SO"); }, "Cores_SO: table missing or not an array"},
        {"squad too small",
         [](json& t) {
             auto& v = t["Jogador_SO"];
             // Counts the squad first, so the case works for any starting size above 23: a squad
             // of 26, for instance, loses three players.
             int quantos = 0;
             for (const auto& j : v) quantos += j["clube_id"] == 10;
             // Walks backwards and stops at 23, one below the minimum of 24. Starting from end()
             // is fine because the iterator is stepped back before it is read.
             for (auto it = v.end(); it != v.begin() && quantos > 23;) {
                 --it;
                 // Goalkeepers are passed over, so the squad shrinks by outfield players only and
                 // the shortage is not mixed with a loss of keepers.
                 if ((*it)["clube_id"] == 10 && (*it)["pos1"] != 1) {
                     // erase returns the position after the removed row, and the next step back
                     // then lands on the row before it, so no row is skipped.
                     it = v.erase(it);
                     --quantos;
                 }
             }
         },
         "Clube_SO clube_id 10: squad of 23, at least 24 needed"},
    };
    for (const auto& c : casos) {
        // A fresh copy per case keeps one case's damage from reaching the next.
        json t = asset();
        c.estraga(t);
        const auto problemas = content::validate_content(t);
        bool achou = false;
        // Other problems may be reported along with the expected one, since a single change can
        // break several rules; one matching line is enough.
        for (const auto& p : problemas) achou = achou || p.find(c.esperado) != std::string::npos;
        EXPECT_TRUE(achou) << c.nome << ": expected a line containing\n  " << c.esperado << "\ngot\n"
                           << junta(problemas);
    }
}

TEST(ContentValidator, TheTwoContinentalTablesShareNoClub) {
    std::set<int> primeira;
    // The set drops repeats, so a club listed twice inside the table would leave fewer than 32
    // entries and fail the size check.
    for (const auto& g : builders::Grupos_Iniciais_Libertadores()) primeira.insert(g.begin(), g.end());
    EXPECT_EQ(primeira.size(), 32u);
    std::set<int> segunda;
    for (const auto& g : builders::Grupos_Iniciais_Sudamericana())
        for (int c : g) {
            EXPECT_FALSE(primeira.count(c)) << c;
            segunda.insert(c);
        }
    EXPECT_EQ(segunda.size(), 32u);
}

TEST(ContentValidator, SkippedLineUpRowsStillNameElevenOwnPlayers) {
    // Clubs 26, 27 and 52 get no line-up model, but their team values are read from these rows.
    for (int clube : content::escalacoes_ignoradas()) {
        // The copy is needed because linha takes a non-const table; nothing is changed in it.
        json t = asset();
        const json& e = linha(t, "Escalacao_SO", "escalacao_id", clube);
        for (int k = 1; k <= 11; ++k) {
            const int id = e["jog" + std::to_string(k)];
            // The lookup throws if the id names no player, so this covers dangling starters as
            // well as players of another club.
            EXPECT_EQ(linha(t, "Jogador_SO", "jogador_id", id)["clube_id"], clube) << clube << " jog" << k;
        }
    }
}
