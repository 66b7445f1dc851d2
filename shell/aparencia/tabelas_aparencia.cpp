/*
 * Maps small integer codes to display values through two stateless lookups, one by switch and one
 * by a scan of ordered bands.
 */
#include "shell/aparencia/tabelas_aparencia.hpp"

namespace shell {

engine::Color Tabela_Cores(int codigo) {
    switch (codigo) {
        case 2: return {1, 1, 1, 1};
        case 3: return {1, 0, 0, 1};
        case 4: return {0, 0, 1, 1};
        case 5: return {0.08f, 0.45f, 0.18f, 1};
        case 6: return {1, 235.f / 255.f, 4.f / 255.f, 1};
        case 7: return {0.59f, 0.59f, 0.59f, 1};
        case 8: return {0.51f, 0.11f, 0.1f, 1};
        case 9: return {1, 0.51f, 0, 1};
        case 10: return {1, 0, 1, 1};
        case 11: return {0.41f, 0.05f, 0.67f, 1};
        case 12: return {0.29f, 0.21f, 0.13f, 1};
        default: return {0, 0, 0, 1};
    }
}

int Tabela_Border(int hair, int alem_da_tabela) {
    struct Faixa {
        int ate, contorno;
    };
    // Upper bound of each band of hair indices and its outline; 242..248 reuse outline 7.
    static constexpr Faixa faixas[] = {{48, 0},   {55, 1},   {62, 2},   {83, 3},   {104, 4},  {118, 5},  {125, 6},
                                       {152, 7},  {166, 8},  {172, 9},  {186, 10}, {199, 11}, {206, 12}, {213, 13},
                                       {220, 14}, {227, 15}, {234, 16}, {241, 17}, {248, 7}};
    // The scan stops at the first band whose inclusive upper bound reaches hair, so the rows must
    // stay in ascending order. Hair 56 fails 48 and 55, then matches 62 and gives 2. A negative
    // index falls into the first band.
    for (auto f : faixas)
        if (hair <= f.ate) return f.contorno;
    return alem_da_tabela;
}

}  // namespace shell
