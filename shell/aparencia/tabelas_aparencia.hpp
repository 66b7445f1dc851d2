#pragma once
// Club colour codes to colours, and hair index to hair-outline index.
#include "engine/math.hpp"

namespace shell {

// Codes 2..12 are the club colours; any other code is black.
engine::Color Tabela_Cores(int codigo);

// The outline index of a hair index. Hair indices beyond the table (249 and above)
// give `alem_da_tabela`: 7 for the match figures, the held index for the editor preview.
int Tabela_Border(int hair, int alem_da_tabela = 7);

}  // namespace shell
