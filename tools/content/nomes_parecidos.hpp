#pragma once
// Look-alike names for the developer tools: vowels swapped inside each word, or the inner
// letters of each word scrambled. Both work on code points, so accented letters stay whole.
#include <string>
#include <vector>

#include "tools/content/sorteio.hpp"

namespace content {

struct WordChanger {
    // Inside each blank-separated word longer than two letters, a<->e, i->y, o<->u (and the
    // capitals); first and last letters, y and accented vowels stay. Deterministic.
    static std::string GenerateSimilarName(const std::string& name);
};

struct WordShuffler {
    // The inner letters of every word longer than two letters, shuffled; blanks kept as they are.
    static std::string Shuffle(const std::string& input, Sorteio& sorteio);
    template <class T>
    static void ShuffleArray(std::vector<T>& array, Sorteio& sorteio) {
        sorteio.embaralha(array);
    }
};

// The six sample lines of the name generators ("Shuffle: ..." then "Similar: ...").
std::vector<std::string> amostras_de_nomes(Sorteio& sorteio);

}  // namespace content
