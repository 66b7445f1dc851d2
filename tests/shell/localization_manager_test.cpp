// Every lookup of the game's keyed names, against a table that echoes the key asked.
#include "shell/localization_manager.hpp"

#include <gtest/gtest.h>

#include "shell/texto.hpp"

using shell::LocalizationManager;

namespace {
class EchoTable : public ::testing::Test {
protected:
    void SetUp() override {
        // set_tradutor hands back the translator it replaces. Keeping it in old_ lets TearDown put
        // it back, so later tests do not get bracketed text.
        old_ = shell::set_tradutor([](std::string_view k) { return "[" + std::string(k) + "]"; });
    }
    void TearDown() override { shell::set_tradutor(old_); }
    shell::Tradutor old_;
};
}  // namespace

// Several codes share one key: P reads as G, B as Z, W as L, D as V and F as A. Matching is by the
// whole string and by case, so "g", "GG" and "" fall to the unknown position, whose code is one
// space and not an empty string.
TEST_F(EchoTable, PositionsBothWays) {
    struct Case {
        const char* pos;
        const char* key;   // translate true
        const char* code;  // translate false
    } cases[] = {
        {"G", "[Posicao.G]", "G"}, {"P", "[Posicao.G]", "G"}, {"Z", "[Posicao.Z]", "Z"},  {"B", "[Posicao.Z]", "Z"},
        {"L", "[Posicao.L]", "L"}, {"W", "[Posicao.L]", "L"}, {"V", "[Posicao.V]", "V"},  {"D", "[Posicao.V]", "V"},
        {"M", "[Posicao.M]", "M"}, {"A", "[Posicao.A]", "A"}, {"F", "[Posicao.A]", "A"},  {"g", "[Posicao.0]", " "},
        {"X", "[Posicao.0]", " "}, {"", "[Posicao.0]", " "},  {"GG", "[Posicao.0]", " "},
    };
    for (auto c : cases) {
        EXPECT_EQ(LocalizationManager::LocalizePos(c.pos, true), c.key) << c.pos;
        EXPECT_EQ(LocalizationManager::LocalizePos(c.pos, false), c.code) << c.pos;
    }
}

// Only "D" and "R" give D; everything else tried, the lower-case "d" and the empty string
// included, falls to E.
TEST_F(EchoTable, FootReadsNoKey) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"D", "D"}, {"R", "D"}, {"E", "E"}, {"I", "E"}, {"L", "E"}, {"d", "E"}, {"", "E"}};
    for (auto c : cases) EXPECT_EQ(LocalizationManager::LocalizePerna(c.in), c.out) << c.in;
}

// Phase names match exactly. "Quartas" without its ending and "final" in lower case are unknown,
// which leaves the part after the dot empty: "Fases.".
TEST_F(EchoTable, Phases) {
    struct Case {
        const char* fase;
        const char* key;
    } cases[] = {
        {"Primeira Fase", "[Fases.Primeira]"},
        {"Segunda Fase", "[Fases.Segunda]"},
        {"Oitavas de final", "[Fases.Oitavas]"},
        {"Quartas de final", "[Fases.Quartas]"},
        {"Semifinal", "[Fases.Semi]"},
        {"Final", "[Fases.Final]"},
        {"Playoffs", "[Fases.Playoffs]"},
        {"Fase de grupos", "[Fases.Grupos]"},
        {"Quartas", "[Fases.]"},
        {"final", "[Fases.]"},
        {"", "[Fases.]"},
    };
    for (auto c : cases) EXPECT_EQ(LocalizationManager::LocalizeFase(c.fase), c.key) << c.fase;
}

// NomeFG and NomeRecopa pad the number to two digits, so 3 becomes "03" while 12 stays as it is.
// The other names take the plain number.
TEST_F(EchoTable, CompetitionAndGroupNames) {
    EXPECT_EQ(LocalizationManager::LocalizeNomeCamp(3), "[NomeCamp.3]");
    EXPECT_EQ(LocalizationManager::LocalizeNomeCamp(112), "[NomeCamp.112]");
    EXPECT_EQ(LocalizationManager::LocalizeNomeCopa(27), "[NomeCopa.27]");
    EXPECT_EQ(LocalizationManager::LocalizeNomeSup(8), "[NomeSup.8]");
    EXPECT_EQ(LocalizationManager::LocalizeNomeFG(3), "[NomeFG.03]");
    EXPECT_EQ(LocalizationManager::LocalizeNomeFG(12), "[NomeFG.12]");
    EXPECT_EQ(LocalizationManager::LocalizeNomeRecopa(1), "[NomeRecopa.01]");
    EXPECT_EQ(LocalizationManager::LocalizeGrupo(2), "[Grupos.Grupo2]");
}
