// The localization table: files merged, languages by name, missing keys.
#include "engine/localization.hpp"

#include <fstream>
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::TempDir;

TEST(Localization, FilesMergeAndTheLanguageIsChosenByName) {
    TempDir dir;
    // The first two rows end in CRLF and the last in LF, and both must load. The doubled backslash
    // puts a literal \n in the file, which get() returns as a real line break.
    std::ofstream(dir.path() / "a.tsv") << "key\tPortuguese\tSpanish\tEnglish\r\n"
                                           "Menu.Jogar\tJogar\tJugar\tPlay\r\n"
                                           "Narracao.01\tO batedor se prepara...\\nAtenção!\t¡Atención!\tReady\n";
    // Columns in another order are found by their header names.
    std::ofstream(dir.path() / "nomes.tsv") << "key\tEnglish\tPortuguese\tSpanish\n"
                                               "Nome.1\tJohn\tJoão\tJuan\n"
                                               "Menu.Jogar\tDuplicate\tDuplicado\tDuplicado\n";
    // The first header cell is not "key", so this file is reported, while load_folder() still
    // succeeds with the other two.
    std::ofstream(dir.path() / "bad.tsv") << "chave\tPortuguese\n";
    Localization t;
    log::Capture cap;
    ASSERT_TRUE(t.load_folder(dir.path()));
    EXPECT_TRUE(cap.contains("bad.tsv"));
    EXPECT_TRUE(cap.contains("Menu.Jogar"));  // the repeated key is reported
    // Menu.Jogar, Narracao.01 and Nome.1: the repeated key counts once, and its value from a.tsv
    // stands, as the cases below check.
    EXPECT_EQ(t.size(), 3u);
    EXPECT_EQ(t.get("Narracao.01"), "O batedor se prepara...\nAtenção!");
    EXPECT_EQ(t.get("Nome.1"), "João");
    struct Case {
        const char* language;
        const char* jogar;
        const char* nome;
    } cases[] = {{"Spanish", "Jugar", "Juan"}, {"English", "Play", "John"}, {"Portuguese", "Jogar", "João"}};
    // Portuguese comes last on purpose: the refused language afterwards must leave it selected.
    for (auto& c : cases) {
        ASSERT_TRUE(t.set_language(c.language));
        EXPECT_EQ(t.get("Menu.Jogar"), c.jogar);
        EXPECT_EQ(t.get("Nome.1"), c.nome);
    }
    EXPECT_FALSE(t.set_language("Klingon"));
    EXPECT_EQ(t.language(), "Portuguese");
}

TEST(Localization, AMissingKeyGivesTheKeyAndIsLoggedOnce) {
    Localization t;
    t.load_text("key\tPortuguese\tSpanish\tEnglish\nSo.Portugues\tSim\t\t\n");
    log::Capture cap;
    EXPECT_EQ(t.get("Posicao.0"), "Posicao.0");
    EXPECT_EQ(t.get("Posicao.0"), "Posicao.0");
    EXPECT_EQ(cap.count("Posicao.0"), 1);
    t.set_language("English");
    EXPECT_EQ(t.get("So.Portugues"), "So.Portugues");  // an empty cell counts as missing
    // A language passed to get() is used for that one lookup, although English is the current one.
    EXPECT_EQ(t.get("So.Portugues", "Portuguese"), "Sim");
}

TEST(Localization, TheShippedTablesLoad) {
    // This table is reached through a shared accessor, so the test names the language in the call
    // and leaves the selected one unchanged.
    Localization& t = localization();
    EXPECT_TRUE(t.has("Demo.Frase"));
    EXPECT_EQ(t.get("Demo.Frase", "Spanish"), "¡Penal! Pasión, campeón y añoranza");
}
