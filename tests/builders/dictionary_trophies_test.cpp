// The starting titles as the season reads them: the shipped tables, and a missing or
// damaged file read as no titles with a log line.
#include "builders/dictionary_trophies.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/log.hpp"
#include "engine/paths.hpp"

using builders::Dictionary_Trophies;
using builders::Tabela_Titulos;
namespace fs = std::filesystem;

TEST(DictionaryTrophies, TheShippedTables) {
    // The tables are held between lookups, so they are dropped first; otherwise this test could
    // see what an earlier one had loaded.
    Dictionary_Trophies::Recarregar();
    // The getter is a plain function pointer, so one loop serves all the tables; the table's name
    // is there only for the failure message.
    struct Caso {
        int (*get)(int);
        const char* tabela;
        int clube, titulos;
    };
    // Rows expecting 0 cover a club that a table does not list and club 0, both of which must
    // answer quietly with no titles.
    const std::vector<Caso> casos{
        {Dictionary_Trophies::GetNacional_A, "nacional_A", 122, 51},
        {Dictionary_Trophies::GetNacional_A, "nacional_A", 121, 49},
        {Dictionary_Trophies::GetNacional_A, "nacional_A", 107, 46},
        {Dictionary_Trophies::GetNacional_A, "nacional_A", 59, 37},
        {Dictionary_Trophies::GetNacional_A, "nacional_A", 53, 35},
        {Dictionary_Trophies::GetNacional_A, "nacional_A", 2, 11},
        {Dictionary_Trophies::GetNacional_A, "nacional_A", 1, 7},
        {Dictionary_Trophies::GetNacional_A, "nacional_A", 25, 0},  // in no league: unlisted
        {Dictionary_Trophies::GetNacional_B, "nacional_B", 2, 2},
        {Dictionary_Trophies::GetNacional_B, "nacional_B", 1, 1},
        {Dictionary_Trophies::GetNacional_B, "nacional_B", 3, 0},
        {Dictionary_Trophies::GetNacional_C, "nacional_C", 42, 3},
        {Dictionary_Trophies::GetNacional_C, "nacional_C", 11, 2},
        {Dictionary_Trophies::GetNacional_C, "nacional_C", 1, 0},
        {Dictionary_Trophies::GetCopa, "copa", 78, 13},
        {Dictionary_Trophies::GetCopa, "copa", 74, 10},
        {Dictionary_Trophies::GetCopa, "copa", 33, 6},
        {Dictionary_Trophies::GetSupercopa, "supercopa", 147, 4},
        {Dictionary_Trophies::GetSupercopa, "supercopa", 84, 4},
        {Dictionary_Trophies::GetLibertadores, "libertadores", 56, 7},
        {Dictionary_Trophies::GetLibertadores, "libertadores", 53, 6},
        {Dictionary_Trophies::GetLibertadores, "libertadores", 122, 5},
        {Dictionary_Trophies::GetSulamericana, "sulamericana", 53, 2},
        {Dictionary_Trophies::GetSulamericana, "sulamericana", 17, 2},
        {Dictionary_Trophies::GetRecopa, "recopa", 53, 4},
        {Dictionary_Trophies::GetRecopa, "recopa", 59, 3},
        {Dictionary_Trophies::GetRecopa, "recopa", 0, 0},
    };
    for (const auto& c : casos) EXPECT_EQ(c.get(c.clube), c.titulos) << c.tabela << " " << c.clube;
    // The row counts catch lost or added rows that the sampled lookups above would miss.
    const std::vector<std::pair<Tabela_Titulos, std::size_t>> tamanhos{
        {Tabela_Titulos::nacional_A, 157},  {Tabela_Titulos::nacional_B, 49}, {Tabela_Titulos::nacional_C, 49},
        {Tabela_Titulos::copa, 157},        {Tabela_Titulos::supercopa, 157}, {Tabela_Titulos::libertadores, 24},
        {Tabela_Titulos::sulamericana, 15}, {Tabela_Titulos::recopa, 21},
    };
    // The enum's value is also the index into the list of table names, so the two must keep the
    // same order.
    for (auto [t, n] : tamanhos) EXPECT_EQ(Dictionary_Trophies::Tamanho(t), n) << builders::kTabelasTitulos[int(t)];
}

TEST(DictionaryTrophies, AMissingFileCountsNoTitlesWithALogLine) {
    // The assets path is shared by the whole program, so the real one is kept here and put back
    // below.
    const auto antes = engine::paths::assets();
    // The process id in the folder's name keeps two test programs running at once from sharing,
    // and removing, the same folder.
    const auto vazia = fs::temp_directory_path() / ("penalti-titulos-" + std::to_string(::getpid()));
    fs::create_directories(vazia);
    engine::paths::set_assets(vazia);
    // Reloading only makes the next lookup read the file again. The log capture can therefore
    // start after it and still see the message, which comes with the first lookup.
    Dictionary_Trophies::Recarregar();
    engine::log::Capture log;
    engine::log::set_quiet(true);
    EXPECT_EQ(Dictionary_Trophies::GetNacional_A(122), 0);
    EXPECT_EQ(Dictionary_Trophies::GetRecopa(53), 0);
    engine::log::set_quiet(false);
    EXPECT_EQ(log.count("starting titles: cannot read"), 1);  // read once, not at every lookup
    engine::paths::set_assets(antes);
    // The failed read is held as well, so a second reload is needed after the path is restored;
    // without it this lookup and later tests would go on getting 0.
    Dictionary_Trophies::Recarregar();
    EXPECT_EQ(Dictionary_Trophies::GetNacional_A(122), 51);
    fs::remove_all(vazia);
}

TEST(DictionaryTrophies, DamagedTextKeepsTheGoodRows) {
    engine::log::Capture log;
    engine::log::set_quiet(true);
    EXPECT_EQ(builders::Ler_Titulos("{not json", "x.json")[0].size(), 0u);
    EXPECT_TRUE(log.contains("x.json is not a JSON object"));
    // The count further down must not include lines from the first text.
    log.clear();
    // Only club 5 is a good row. The others lack a count, have a negative one, write it as 1e3,
    // exceed an int, or are a bare number: five rows, five log lines.
    const auto t = builders::Ler_Titulos(
        R"({"nacional_A": [{"clube_id": 5, "titulos": 3}, {"clube_id": 6}, {"clube_id": 7, "titulos": -2},
                           {"clube_id": 8, "titulos": 1e3}, {"clube_id": 9, "titulos": 99999999999}, 4],
            "copa": {"clube_id": 1}})",
        "y.json");
    engine::log::set_quiet(false);
    // The whole map is compared, so a refused row may not even leave an entry with 0.
    EXPECT_EQ(t[int(Tabela_Titulos::nacional_A)], (std::unordered_map<int, int>{{5, 3}}));
    EXPECT_EQ(log.count("nacional_A row"), 5);
    // An object where a list is expected is reported like a table that is absent.
    EXPECT_TRUE(log.contains("no table \"copa\""));
    EXPECT_TRUE(log.contains("no table \"recopa\""));
}
