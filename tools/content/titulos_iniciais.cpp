/*
 * Builds the starting title tables from the world's clubs, their leagues and a seed. National and
 * division tables get a count for each listed club, while the continental ones take the fixed rows
 * first and fill up with shuffled strong clubs. The fixed rows are written over the drawn counts
 * at the end. The draws share one stream, so adding, removing or reordering one changes the counts
 * after it.
 */
#include "tools/content/titulos_iniciais.hpp"

#include <algorithm>
#include <map>

#include "tools/content/estrutura_fixa.hpp"
#include "tools/content/sorteio.hpp"

namespace content {

using builders::Tabela_Titulos;

namespace {

using T = Tabela_Titulos;

// A stream of its own, so the titles never move the rest of the world.
constexpr uint64_t kMisturaTitulos = 0x7469'7475'6c6f'7321ULL;

struct Clube {
    int nivel = 1;
    int liga = 0;
};

// A club without a membership row keeps liga 0, which primeira_divisao rejects.
std::map<int, Clube> clubes_do_mundo(const nlohmann::ordered_json& mundo) {
    std::map<int, Clube> c;
    for (const auto& l : mundo["Clube_SO"]) c[l["clube_id"].get<int>()].nivel = l["nivel"].get<int>();
    for (const auto& l : mundo["Liga_Clube_SO"]) c[l["clube_id"].get<int>()].liga = l["liga_id"].get<int>();
    return c;
}

bool primeira_divisao(int liga) { return liga == 1 || liga >= 4; }

// National titles follow strength: the strongest first-division clubs hold dozens.
int nacionais(const Clube& c, Sorteio& r) {
    if (!primeira_divisao(c.liga)) return r.entre(0, 1);
    if (c.nivel >= 9) return r.entre(12, 30);
    if (c.nivel >= 7) return r.entre(3, 14);
    return r.entre(0, 4);
}

// The map's key order gives the rows their ascending club ids.
nlohmann::ordered_json linhas(const std::map<int, int>& m) {
    auto a = nlohmann::ordered_json::array();
    for (const auto& [clube, n] : m) a.push_back({{"clube_id", clube}, {"titulos", n}});
    return a;
}

}  // namespace

const std::vector<Titulo_Fixo>& titulos_fixos() {
    static const std::vector<Titulo_Fixo> v{
        {T::nacional_A, 122, 51},  {T::nacional_A, 121, 49}, {T::nacional_A, 107, 46}, {T::nacional_A, 59, 37},
        {T::nacional_A, 53, 35},   {T::nacional_A, 2, 11},   {T::nacional_A, 1, 7},    {T::nacional_B, 2, 2},
        {T::nacional_B, 1, 1},     {T::nacional_B, 3, 0},    {T::nacional_C, 42, 3},   {T::nacional_C, 11, 2},
        {T::nacional_C, 1, 0},     {T::copa, 78, 13},        {T::copa, 74, 10},        {T::copa, 33, 6},
        {T::supercopa, 147, 4},    {T::supercopa, 84, 4},    {T::libertadores, 56, 7}, {T::libertadores, 53, 6},
        {T::libertadores, 122, 5}, {T::sulamericana, 53, 2}, {T::sulamericana, 17, 2}, {T::recopa, 53, 4},
        {T::recopa, 59, 3},
    };
    return v;
}

int tamanho_continental(Tabela_Titulos tabela) {
    switch (tabela) {
        case T::libertadores: return 24;
        case T::sulamericana: return 15;
        case T::recopa: return 21;
        default: return 0;
    }
}

nlohmann::ordered_json gera_titulos(uint64_t semente, const nlohmann::ordered_json& mundo) {
    Sorteio r(semente ^ kMisturaTitulos);
    const auto clubes = clubes_do_mundo(mundo);
    std::map<T, std::map<int, int>> t;
    for (int id : clubes_titulos_nacionais()) {
        // A listed club that the world lacks counts as level 1 with no league, so it gets the
        // lowest ranges.
        const Clube c = clubes.count(id) ? clubes.at(id) : Clube{};
        t[T::nacional_A][id] = nacionais(c, r);
        t[T::copa][id] = primeira_divisao(c.liga) ? r.entre(0, c.nivel) : r.entre(0, 1);
        // Whole division: level 10 gives 0 to 3, level 8 gives 0 to 2, level 2 just 0.
        t[T::supercopa][id] = primeira_divisao(c.liga) ? r.entre(0, c.nivel / 3) : 0;
    }
    for (int id : clubes_titulos_divisoes_27()) {
        const Clube c = clubes.count(id) ? clubes.at(id) : Clube{};
        t[T::nacional_B][id] = c.liga == 2 ? r.entre(0, 4) : r.entre(0, 2);
        t[T::nacional_C][id] = c.liga == 3 ? r.entre(0, 4) : r.entre(0, 1);
    }
    // Continental winners come from the strongest first-division clubs.
    std::vector<int> fortes;
    for (const auto& [id, c] : clubes)
        if (primeira_divisao(c.liga) && c.nivel >= 8) fortes.push_back(id);
    for (T tabela : {T::libertadores, T::sulamericana, T::recopa}) {
        auto& m = t[tabela];
        // Fixed clubs enter before the fill so they count towards the table's size: libertadores
        // starts with 3 of its 24 places taken, and the fill adds at most 21.
        for (const auto& f : titulos_fixos())
            if (f.tabela == tabela) m[f.clube_id] = f.titulos;
        auto candidatos = fortes;
        r.embaralha(candidatos);
        const int teto = tabela == T::libertadores ? 4 : 2;
        for (int id : candidatos) {
            if (int(m.size()) >= tamanho_continental(tabela)) break;
            // A drawn club starts at 1, as a row here needs a title, and a fixed club keeps its
            // count.
            if (!m.count(id)) m[id] = r.entre(1, teto);
        }
    }
    // Replaces drawn counts, such as club 122's nacional_A with 51, and adds the row if the club
    // was not listed.
    for (const auto& f : titulos_fixos()) t[f.tabela][f.clube_id] = f.titulos;
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // T(k) relies on the enum values following the order of kTabelasTitulos from 0.
    for (std::size_t k = 0; k < builders::kTabelasTitulos.size(); ++k)
        out[builders::kTabelasTitulos[k]] = linhas(t[T(k)]);
    return out;
}

}  // namespace content
