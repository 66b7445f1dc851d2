#pragma once
// Ids written with a minimum number of digits, as resource paths and text keys use them:
// Pad(7, 3) is "007", Pad(1234, 3) stays "1234".
#include <cstdint>
#include <string>

namespace shell {

inline std::string Pad(int id, int digits) {
    // Widened first: -INT_MIN does not fit an int.
    std::string s = std::to_string(id < 0 ? -int64_t(id) : int64_t(id));
    if (int(s.size()) < digits) s.insert(0, size_t(digits) - s.size(), '0');
    return id < 0 ? "-" + s : s;
}
inline std::string D3(int id) { return Pad(id, 3); }
inline std::string D2(int id) { return Pad(id, 2); }

}  // namespace shell
