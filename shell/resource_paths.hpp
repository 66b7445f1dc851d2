#pragma once
// Reading the ids back out of resource paths ("Sprites/GK/Body/Body_04").
#include <optional>
#include <string_view>
#include <vector>

namespace penalti::resource_paths {

std::vector<std::string_view> split(std::string_view path);
// The id written with at least `digits` digits and leading zeros, exactly as the
// loader writes it ("007", "1234"); nullopt for anything else ("7", "0007", "x").
std::optional<int> id_of(std::string_view text, int digits);
// The same after a fixed prefix ("Body_" + "04").
std::optional<int> id_after(std::string_view text, std::string_view prefix, int digits);

}  // namespace penalti::resource_paths
