/*
 * Splits resource paths at slashes and parses padded ids, returning nullopt instead of a guess.
 */
#include "shell/resource_paths.hpp"

namespace penalti::resource_paths {

std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // The <= yields a last empty piece for "a/" and one empty piece for an empty path.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        out.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::optional<int> id_of(std::string_view t, int digits) {
    // Nine digits at most keep the sum below within an int.
    if (t.empty() || t.size() > 9 || int(t.size()) < digits) return std::nullopt;
    if (int(t.size()) > digits && t.front() == '0') return std::nullopt;
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::optional<int> id_after(std::string_view t, std::string_view prefix, int digits) {
    if (t.substr(0, prefix.size()) != prefix) return std::nullopt;
    return id_of(t.substr(prefix.size()), digits);
}

}  // namespace penalti::resource_paths
