#pragma once
// The built-in named squads of the database editor (31 players of country 44) and of the
// data-file tool (25 of country 204): invented people in their country's flavour.
#include <cstdint>
#include <string>

namespace content {

std::string conteudo_elencos_reais(uint64_t seed);

}  // namespace content
