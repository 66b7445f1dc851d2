#pragma once
// Checks the starting-titles tables against what the season relies on: every table
// present, the clubs each lists, the size of the continental tables, counts in range and
// the content's fixed rows. Each problem is one line naming the table and the club.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content {

std::vector<std::string> validate_titulos(const nlohmann::json& titulos);

}  // namespace content
