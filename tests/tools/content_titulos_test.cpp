// The starting-titles validator passes the shipped tables and names the table and club of
// every broken row.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "engine/paths.hpp"
#include "tools/content/gen_content.hpp"
#include "tools/content/validate_titulos.hpp"

using nlohmann::json;

namespace {

// Reads and parses the shipped titles once and shares the result between the tests. It is const,
// so a test that wants to alter a row must take a copy.
const json& shipped() {
    static const json j = [] {
        const char* d = std::getenv("PENALTI_SOURCE_DIR");
        std::string s;
        const auto p = std::filesystem::path(d ? d : ".") / "assets" / content::caminho_titulos();
        if (!engine::paths::read_file(p, s)) ADD_FAILURE() << "cannot read " << p;
        // With exceptions turned off, bad JSON gives a discarded value, which is not an object and
        // is caught by the first assertion of the shipped-tables test.
        return json::parse(s, nullptr, false);
    }();
    return j;
}

// Returns a reference into t, so assigning through it edits the caller's table. A missing row
// throws; otherwise a case could go on with tables it never broke.
json& linha(json& t, const char* tabela, int clube) {
    for (auto& l : t[tabela])
        if (l["clube_id"] == clube) return l;
    throw std::runtime_error(std::string("no row ") + tabela + " " + std::to_string(clube));
}

// Removes the first row of the club and returns at once, because the erase invalidates the
// iterator. If the club has no row, the table stays as it was.
void apaga(json& t, const char* tabela, int clube) {
    auto& a = t[tabela];
    for (auto it = a.begin(); it != a.end(); ++it)
        if ((*it)["clube_id"] == clube) {
            a.erase(it);
            return;
        }
}

// Matches part of a message, so the expected texts below may stop short of the full wording.
bool menciona(const std::vector<std::string>& v, const std::string& trecho) {
    for (const auto& s : v)
        if (s.find(trecho) != std::string::npos) return true;
    return false;
}

std::string junta(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += "  " + x + "\n";
    return s;
}

}  // namespace

TEST(ContentTitulos, TheShippedTablesAndThoseOfOtherSeedsHaveNoProblem) {
    ASSERT_TRUE(shipped().is_object());
    EXPECT_TRUE(content::validate_titulos(shipped()).empty()) << junta(content::validate_titulos(shipped()));
    for (uint64_t semente : {1ULL, 99ULL}) {
        // Here parse keeps its default of throwing, so generated text that is not valid JSON fails
        // the test by itself.
        const auto p = content::validate_titulos(json::parse(content::conteudo_titulos(semente)));
        EXPECT_TRUE(p.empty()) << "seed " << semente << "\n" << junta(p);
    }
}

TEST(ContentTitulos, EveryBrokenRuleIsNamed) {
    // One way to break the tables: the rule's name for the failure output, the edit that breaks
    // it, and the text the validator must then report.
    struct Caso {
        const char* regra;
        std::function<void(json&)> estraga;
        const char* mensagem;
    };
    const std::vector<Caso> casos{
        {"a table missing", [](json& t) { t.erase("sulamericana"); }, "sulamericana: missing table"},
        {"a listed club left out", [](json& t) { apaga(t, "copa", 40); }, "copa clube_id 40: missing"},
        {"a club with no league listed",
         [](json& t) {
             // The row carries 0 titles, so it is the listing itself that must be refused, not the
             // count.
             t["nacional_A"].push_back({{"clube_id", 25}, {"titulos", 0}});
         },
         "nacional_A clube_id 25: should not be listed"},
        {"a club outside country 27 with its division titles",
         [](json& t) {
             t["nacional_B"].push_back({{"clube_id", 60}, {"titulos", 1}});
         },
         "nacional_B clube_id 60: should not be listed"},
        {"a club twice",
         [](json& t) {
             // This makes a duplicate only because the shipped table already lists club 9.
             t["supercopa"].push_back({{"clube_id", 9}, {"titulos", 1}});
         },
         "supercopa clube_id 9: listed twice"},
        {"a count above the range", [](json& t) { linha(t, "nacional_A", 30)["titulos"] = 52; },
         "nacional_A clube_id 30: 52 titles"},
        {"a negative count", [](json& t) { linha(t, "nacional_C", 30)["titulos"] = -1; },
         "nacional_C clube_id 30: -1 titles"},
        {"a continental row without a title", [](json& t) { linha(t, "recopa", 59)["titulos"] = 0; },
         "recopa clube_id 59: 0 titles"},
        {"a continental table of another size", [](json& t) { apaga(t, "libertadores", 56); },
         "libertadores: 23 clubs, should be 24"},
        {"a club that does not exist",
         [](json& t) {
             t["sulamericana"].push_back({{"clube_id", 400}, {"titulos", 1}});
         },
         "sulamericana clube_id 400: not a club"},
        {"a fixed row changed", [](json& t) { linha(t, "nacional_A", 53)["titulos"] = 34; },
         "nacional_A clube_id 53: 34 titles, the content fixes 35"},
        {"a row of the wrong shape",
         [](json& t) {
             // The key is clube instead of clube_id and titulos is absent. The validator must
             // report such a row instead of failing while reading it.
             t["copa"].push_back({{"clube", 3}});
         },
         "copa: a row is not"},
    };
    for (const auto& c : casos) {
        // A fresh copy for each case, so that one break does not carry over into the next.
        json t = shipped();
        c.estraga(t);
        const auto p = content::validate_titulos(t);
        // Only the presence of the expected message is checked, since a single edit may break more
        // than one rule.
        EXPECT_TRUE(menciona(p, c.mensagem)) << c.regra << "\n" << junta(p);
    }
    // A document that is not an object must give exactly this one message, with no list of missing
    // tables after it.
    EXPECT_EQ(content::validate_titulos(json::array()), std::vector<std::string>{"starting titles: not a JSON object"});
}
