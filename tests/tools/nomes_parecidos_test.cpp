// Look-alike names keep every word's shape: vowels swapped inside words, or inner letters shuffled.
#include "tools/content/nomes_parecidos.hpp"

#include <algorithm>
#include <gtest/gtest.h>

#include "tools/authoring/utf8.hpp"

namespace {

using content::WordChanger;
using content::WordShuffler;

// The results are exact because no draw is involved. Inside a word a becomes e, e becomes a, i
// becomes y and o becomes u, keeping upper case, while the first and last letters and accented
// vowels stay. "Conceição" thus gives "Cuncayção".
TEST(NomesParecidos, VowelsSwapInsideWordsOnly) {
    struct Caso {
        const char* entrada;
        const char* saida;
    };
    for (auto [entrada, saida] : {
             Caso{"Banana", "Benena"},
             Caso{"Otavio", "Otevyo"},
             Caso{"Ana Eu de Li", "Ana Eu de Li"},  // short words, and a three-letter one whose middle is no vowel
             Caso{"Aaa", "Aea"},
             Caso{"Otávio Conceição", "Otávyo Cuncayção"},
             Caso{"  Joao  Silva ", "Jueo  Sylva"},
             Caso{"", ""},
             Caso{"AEIOU", "AAYUU"},
         })
        EXPECT_EQ(WordChanger::GenerateSimilarName(entrada), saida) << entrada;
}

// The shuffled text itself is not predicted; 50 draws are checked against the properties that must
// hold for any of them.
TEST(NomesParecidos, ShuffleKeepsEachWordsLettersAndEnds) {
    content::Sorteio sorteio(7);
    const std::string entrada = " Cristóvão  Ruy Albuquerque ab ";
    for (int i = 0; i < 50; ++i) {
        std::string saida = WordShuffler::Shuffle(entrada, sorteio);
        // Splitting into code points makes "ó" or "ã" one element, so positions in both strings
        // can be compared directly.
        auto pe = authoring::pontos_de_codigo(entrada), ps = authoring::pontos_de_codigo(saida);
        ASSERT_EQ(pe.size(), ps.size()) << saida;
        // Blanks stay where they were, words keep their first and last letter and their letters.
        std::size_t inicio = 0;
        // Runs one step past the end so that a word ending the string is closed too.
        for (std::size_t k = 0; k <= pe.size(); ++k) {
            if (k < pe.size() && pe[k] != " ") continue;
            ASSERT_TRUE(k == pe.size() || ps[k] == " ") << saida;
            // False between two neighbouring blanks, where there is no word to compare.
            if (k > inicio) {
                EXPECT_EQ(ps[inicio], pe[inicio]);
                EXPECT_EQ(ps[k - 1], pe[k - 1]);
                std::vector<std::string> a(pe.begin() + inicio, pe.begin() + k), b(ps.begin() + inicio, ps.begin() + k);
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
                EXPECT_EQ(a, b) << saida;
            }
            inicio = k + 1;
        }
    }
    content::Sorteio a(3), b(3);
    EXPECT_EQ(WordShuffler::Shuffle("Albuquerque Fernandes", a), WordShuffler::Shuffle("Albuquerque Fernandes", b))
        << "one seed gives one result";
}

}  // namespace
