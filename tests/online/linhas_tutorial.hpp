#pragma once
// Sequences of the tutorial's narration codes, written the way the lessons read.
#include <initializer_list>
#include <vector>

namespace penalti::testing {

// The codes a..b.
inline std::vector<int> de(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

// The parts one after another.
inline std::vector<int> junta(std::initializer_list<std::vector<int>> partes) {
    std::vector<int> v;
    for (const auto& p : partes) v.insert(v.end(), p.begin(), p.end());
    return v;
}

}  // namespace penalti::testing
