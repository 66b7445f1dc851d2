/*
 * Keeps the competition tables as function-local statics, built on the first call and alive until
 * the program ends, so the returned references and pointers stay valid. Clubes_Dos_Grupos and
 * Nome_Grupo turn the group layout into a flat id list and a label. Order is part of the data: a
 * club's row gives its group, and its place in the ranking helps decide its pot in the next
 * season's draw.
 */
#include "builders/tabelas_fixas.hpp"

namespace builders {

const Copa_Liga* Copa_Da_Liga(int liga) {
    static const Copa_Liga tabela[] = {
        {1, "Copa do Brasil", 27},  {2, "Copa do Brasil", 27},   {3, "Copa do Brasil", 27},
        {4, "Copa Argentina", 8},   {5, "Copa Boliviana", 25},   {6, "Copa Chilena", 38},
        {7, "Copa Colombiana", 44}, {8, "Copa Equatoriana", 56}, {9, "Copa Paraguaia", 149},
        {10, "Copa Peruana", 150},  {11, "Copa Uruguaia", 200},  {12, "Copa Venezuelana", 204},
    };
    // Leagues 1 to 3 repeat the same cup on separate rows, so a plain match on the league id is
    // enough; callers must expect null for an id without a row.
    for (const auto& c : tabela)
        if (c.liga == liga) return &c;
    return nullptr;
}

const std::vector<int>& Sementes_Copa_27() {
    static const std::vector<int> v{1, 2, 3, 5, 7, 10, 14, 15, 16, 17, 33, 51};
    return v;
}

const Grupos_Fixos& Grupos_Iniciais_Libertadores() {
    static const Grupos_Fixos v{{
        {5, 58, 149, 141},
        {121, 10, 130, 88},
        {2, 94, 70, 101},
        {59, 7, 76, 115},
        {97, 1, 135, 118},
        {53, 78, 131, 146},
        {17, 105, 109, 16},
        {107, 86, 113, 134},
    }};
    return v;
}

const Grupos_Fixos& Grupos_Iniciais_Sudamericana() {
    static const Grupos_Fixos v{{
        {98, 8, 155, 143},
        {96, 104, 159, 55},
        {54, 20, 74, 152},
        {3, 92, 137, 161},
        {4, 57, 140, 77},
        {122, 67, 21, 91},
        {147, 116, 12, 136},
        {61, 144, 129, 14},
    }};
    return v;
}

// Group g (0 for A) starts at index g * 4: in the Libertadores table, group B's first club, 121,
// lands at index 4.
std::vector<int> Clubes_Dos_Grupos(const Grupos_Fixos& grupos) {
    std::vector<int> v;
    v.reserve(32);
    for (const auto& g : grupos) v.insert(v.end(), g.begin(), g.end());
    return v;
}

// Ids count from 1: id 3 gives 'A' + 2, hence "Grupo C".
std::string Nome_Grupo(int grupo_id) { return std::string("Grupo ") + char('A' + grupo_id - 1); }

// RankingConmebol walks this list from the front, so moving an id can change the pots.
const std::vector<int>& Ranking_Continental() {
    static const std::vector<int> v{
        59,  2,   5,   53,  9,   121, 17,  122, 3,   4,   16,  97,  56,  107, 101, 105, 86,  10,  94,  62,  98,
        58,  54,  1,   84,  89,  64,  78,  96,  33,  61,  7,   70,  147, 115, 85,  67,  76,  87,  73,  104, 127,
        60,  113, 20,  116, 92,  68,  81,  11,  63,  109, 125, 88,  135, 13,  91,  55,  8,   158, 57,  22,  6,
        19,  144, 119, 106, 150, 69,  82,  95,  83,  14,  74,  66,  128, 124, 90,  126, 100, 65,  80,  129, 130,
        132, 103, 120, 159, 15,  137, 108, 149, 112, 21,  154, 140, 79,  111, 72,  93,  151, 110, 131, 18,  23,
        12,  39,  102, 35,  145, 71,  155, 77,  75,  136, 118, 114, 45,  148, 138, 160, 117, 51,  123, 43,  99,
        146, 24,  143, 37,  157, 141, 139, 161, 28,  49,  152, 134, 142, 156, 153,
    };
    return v;
}

const std::vector<int>& Clubes_Fora_Do_Ranking() {
    static const std::vector<int> v{25, 26, 27, 29, 30, 31, 32, 34, 36, 38, 40, 41, 42, 44, 46, 47, 48, 50, 52, 133};
    return v;
}

}  // namespace builders
