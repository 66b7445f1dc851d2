/*
 * Hands out the constant id tables of the football world. The fixed lists are built on the first
 * call and shared by reference afterwards, while the two lists of title keys are computed on each
 * call and returned by value.
 */
#include "tools/content/estrutura_fixa.hpp"

#include <algorithm>

namespace content {

const std::vector<LigaFixa>& ligas_fixas() {
    static const std::vector<LigaFixa> v{
        {1, 27, 1, 20}, {2, 27, 2, 20}, {3, 27, 3, 8},   {4, 8, 1, 20},    {5, 25, 1, 10},   {6, 38, 1, 10},
        {7, 44, 1, 10}, {8, 56, 1, 10}, {9, 149, 1, 10}, {10, 150, 1, 10}, {11, 200, 1, 10}, {12, 204, 1, 10},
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

std::vector<int> clubes_titulos_nacionais() {
    std::vector<int> v;
    // The four skipped ids are those of clubes_sem_liga, so the two must change together; 161 ids
    // less 4 leaves 157.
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
    // Steps are 7 or 6, as from 43 to 49, so the starts cannot be computed by multiplying. Index
    // 45 belongs to the shape that starts at 43.
    static const std::vector<int> v{1,   8,   15,  22,  29,  36,  43,  49,  56,  63,  70,  77,
                                    84,  91,  98,  105, 112, 119, 126, 133, 139, 146, 153, 160,
                                    167, 173, 180, 187, 193, 200, 207, 214, 221, 228, 235, 242};
    return v;
}

}  // namespace content
