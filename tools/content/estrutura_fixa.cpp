#include "tools/content/estrutura_fixa.hpp"

#include <algorithm>

namespace content {

const std::vector<LigaFixa>& ligas_fixas() {
    static const std::vector<LigaFixa> v{
        {1, 27, 1, 20},  {2, 27, 2, 20},  {3, 27, 3, 8},   {4, 8, 1, 20},
        {5, 25, 1, 10},  {6, 38, 1, 10},  {7, 44, 1, 10},  {8, 56, 1, 10},
        {9, 149, 1, 10}, {10, 150, 1, 10}, {11, 200, 1, 10}, {12, 204, 1, 10},
    };
    return v;
}

const std::vector<int>& paises_com_liga() {
    static const std::vector<int> v{27, 8, 25, 38, 44, 56, 149, 150, 200, 204};
    return v;
}

const std::vector<int>& paises_de_idioma() {
    static const std::vector<int> v{60, 201};
    return v;
}

const std::vector<int>& sementes_copa_27() {
    static const std::vector<int> v{1, 2, 3, 5, 7, 10, 14, 15, 16, 17, 33, 51};
    return v;
}

const std::vector<std::array<int, 4>>& grupos_libertadores() {
    static const std::vector<std::array<int, 4>> v{
        {5, 58, 149, 141},  {121, 10, 130, 88}, {2, 94, 70, 101},   {59, 7, 76, 115},
        {97, 1, 135, 118},  {53, 78, 131, 146}, {17, 105, 109, 16}, {107, 86, 113, 134},
    };
    return v;
}

const std::vector<std::array<int, 4>>& grupos_sudamericana() {
    static const std::vector<std::array<int, 4>> v{
        {98, 8, 155, 143},  {96, 104, 159, 55}, {54, 20, 74, 152},   {3, 92, 137, 161},
        {4, 57, 140, 77},   {122, 67, 21, 91},  {147, 116, 12, 136}, {61, 144, 129, 14},
    };
    return v;
}

const std::vector<int>& clubes_harness() {
    static const std::vector<int> v{1, 2, 3, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 20, 21, 23, 24, 18, 12, 28};
    return v;
}

const std::vector<int>& clubes_sem_liga() {
    static const std::vector<int> v{25, 26, 27, 52};
    return v;
}

const std::vector<int>& escalacoes_ignoradas() {
    static const std::vector<int> v{26, 27, 52};
    return v;
}

const std::vector<int>& ranking_continental() {
    static const std::vector<int> v{
        59,  2,   5,   53,  9,   121, 17,  122, 3,   4,   16,  97,  56,  107, 101, 105, 86,  10,  94,  62,
        98,  58,  54,  1,   84,  89,  64,  78,  96,  33,  61,  7,   70,  147, 115, 85,  67,  76,  87,  73,
        104, 127, 60,  113, 20,  116, 92,  68,  81,  11,  63,  109, 125, 88,  135, 13,  91,  55,  8,   158,
        57,  22,  6,   19,  144, 119, 106, 150, 69,  82,  95,  83,  14,  74,  66,  128, 124, 90,  126, 100,
        65,  80,  129, 130, 132, 103, 120, 159, 15,  137, 108, 149, 112, 21,  154, 140, 79,  111, 72,  93,
        151, 110, 131, 18,  23,  12,  39,  102, 35,  145, 71,  155, 77,  75,  136, 118, 114, 45,  148, 138,
        160, 117, 51,  123, 43,  99,  146, 24,  143, 37,  157, 141, 139, 161, 28,  49,  152, 134, 142, 156,
        153,
    };
    return v;
}

const std::vector<int>& clubes_fora_do_ranking() {
    static const std::vector<int> v{25, 26, 27, 29, 30, 31, 32, 34, 36, 38, 40, 41, 42, 44, 46, 47, 48, 50, 52, 133};
    return v;
}

std::vector<int> clubes_titulos_nacionais() {
    std::vector<int> v;
    for (int id = 1; id <= kUltimoClube; ++id)
        if (id != 25 && id != 26 && id != 27 && id != 52) v.push_back(id);
    return v;
}

std::vector<int> clubes_titulos_divisoes_27() {
    std::vector<int> v;
    for (int id = 1; id <= 24; ++id) v.push_back(id);
    for (int id = 28; id <= 51; ++id) v.push_back(id);
    v.push_back(133);
    return v;
}

const std::vector<int>& formas_cabelo() {
    static const std::vector<int> v{1,   8,   15,  22,  29,  36,  43,  49,  56,  63,  70,  77,
                                    84,  91,  98,  105, 112, 119, 126, 133, 139, 146, 153, 160,
                                    167, 173, 180, 187, 193, 200, 207, 214, 221, 228, 235, 242};
    return v;
}

}  // namespace content
