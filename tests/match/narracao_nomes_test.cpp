// The narrator's stretched keeper's name: the first vowel heard, six times, evenly.
#include <gtest/gtest.h>

#include "match/narracao_amistoso.hpp"

namespace {

TEST(NarracaoNomes, TheFirstVowelHeardIsStretchedEvenly) {
    struct Caso {
        const char* nome;
        const char* esticado;
    } casos[] = {
        {"Kerb", "Keeeeeerb"},
        {"Alvarilho", "Aaaaaalvarilho"},        // a capital opens the name: the rest small
        {"Queirota", "Queeeeeeirota"},          // the u of "qu" is silent
        {"Guilherme", "Guiiiiiilherme"},        // so is the u of "gu" before i or e
        {"Gustavo", "Guuuuuustavo"},            // but not before other letters
        {"\xc3\x81gata", "\xc3\x81gaaaaaata"},  // accented vowels do not count
        {"Brt", "Brt"},
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(match::ReturnGKDefesa(c.nome), c.esticado) << c.nome;
}

}  // namespace
