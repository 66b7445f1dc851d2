#pragma once
// Writes the base tables as reviewable, byte-stable JSON: the tables in the
// given key order, one row per line, each row compact with its keys in
// declaration order, UTF-8 as is, "\n" line ends.
#include <nlohmann/json.hpp>
#include <string>

namespace content {

std::string escreve_tabelas(const nlohmann::ordered_json& tabelas);

}  // namespace content
