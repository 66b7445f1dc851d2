#pragma once
// Builds the fourteen base tables of the shipped football world from a seed.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace content {

// The table keys in their fixed order.
const std::vector<std::string>& nomes_das_tabelas();

// One object with a key per table (row type name), each an array of rows
// whose keys are the row fields in declaration order.
nlohmann::ordered_json gera_mundo(uint64_t semente);

}  // namespace content
