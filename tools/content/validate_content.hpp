#pragma once
// The content validator: everything the game's code relies on in the shipped
// tables. Each problem is one line naming the table and the row.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content {

std::vector<std::string> validate_content(const nlohmann::json& tabelas);

}  // namespace content
