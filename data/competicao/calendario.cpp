/*
 * Holds the season's fixed grid and answers questions about a calendar list. The grid starts as
 * one compact entry per date in dias(); Grade_Da_Data expands an entry into rows, and
 * Grade_Calendario joins all dates into one list built once. The query functions never look at
 * that grid: they read the list the caller passes, skipping null entries and treating a
 * competition id of 0 as unset.
 */
#include "data/competicao/calendario.hpp"

#include <array>
#include <initializer_list>

#include "data/competicao/temporada.hpp"

namespace data {

namespace {

using C = Calendario_Temporada;

// One date of the grid: its kind and its competition ids in row order.
struct Dia {
    // Names the row member that receives each id, so one date can carry a single kind.
    Campo_Calendario campo;
    std::vector<int> ids;
};

// In a call such as junta({grandes, {3}, pequenas}), {3} is a list holding the number 3, not three
// zeros.
std::vector<int> junta(std::initializer_list<std::vector<int>> partes) {
    std::vector<int> v;
    for (const auto& p : partes) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Both ends are included: faixa(5, 12) gives eight ids. It is empty when ate is below de.
std::vector<int> faixa(int de, int ate) {
    std::vector<int> v;
    for (int i = de; i <= ate; ++i) v.push_back(i);
    return v;
}

// The league dates come in a few shapes: the three big leagues always lead (1, 4, 2),
// the third division and the eight small leagues join on some dates.
const std::array<Dia, kDatasTemporada>& dias() {
    // Position i of the array is date i + 1, so inserting or removing an entry shifts every later
    // date. As a check on the shapes, league 3 plays on date 1 and the 13 dates marked t, 14 in
    // all; leagues 5 to 12 add the three p dates and date 61, 18 in all.
    static const std::array<Dia, kDatasTemporada> d = [] {
        const auto liga = &C::campeonato_id;
        const auto copa = &C::copa_id;
        const auto fg = &C::fg_id;
        const std::vector<int> grandes{1, 4, 2};
        const std::vector<int> pequenas = faixa(5, 12);
        const Dia g{liga, grandes};                          // 1, 4, 2
        const Dia t{liga, junta({grandes, {3}, pequenas})};  // every league
        const Dia p{liga, junta({grandes, pequenas})};       // 1, 4, 2, 5-12
        const Dia c1{fg, {1}}, c2{fg, {2}}, c12{fg, {1, 2}};
        const Dia n1{copa, {1}}, n12{copa, {1, 2}}, nt{copa, faixa(1, 10)};
        return std::array<Dia, kDatasTemporada>{
            Dia{liga, junta({{2, 3}, pequenas})},  // 1
            g,
            g,
            t,
            p,
            c2,
            g,
            t,
            g,
            n1,  // 2-10
            g,
            c1,
            t,
            c2,
            p,
            n1,
            t,
            c2,
            g,
            c1,  // 11-20
            g,
            c2,
            t,
            c1,
            g,
            c2,
            p,
            c1,
            t,
            c12,  // 21-30
            g,
            t,
            g,
            c1,
            g,
            c2,
            t,
            c12,
            g,
            n12,  // 31-40
            t,
            nt,
            g,
            t,
            g,
            c12,
            g,
            t,
            g,
            nt,  // 41-50
            g,
            t,
            g,
            c12,
            t,
            nt,
            g,
            g,
            c2,
            g,                                     // 51-60
            Dia{liga, junta({{1, 4}, pequenas})},  // 61
            c1,                                    // 62
            Dia{&C::supercopa_id, faixa(1, 10)},   // 63
            Dia{&C::recopa_id, {1}},               // 64
        };
    }();
    return d;
}

// Guards the index data_id - 1; the end-of-season marks 65 and 66 fall outside too.
bool na_grade(int data_id) { return data_id >= 1 && data_id <= kDatasTemporada; }

}  // namespace

std::vector<Calendario_Temporada> Grade_Da_Data(int data_id) {
    std::vector<Calendario_Temporada> linhas;
    if (!na_grade(data_id)) return linhas;
    const Dia& dia = dias()[data_id - 1];
    for (int id : dia.ids) {
        C linha;
        linha.data_id = data_id;
        // Parsed as linha.*(dia.campo), so the id lands in the one field of the date's kind and
        // the others keep their defaults.
        linha.*dia.campo = id;
        linhas.push_back(linha);
    }
    return linhas;
}

const std::vector<Calendario_Temporada>& Grade_Calendario() {
    static const std::vector<Calendario_Temporada> grade = [] {
        std::vector<Calendario_Temporada> v;
        for (int d = 1; d <= kDatasTemporada; ++d)
            for (const auto& linha : Grade_Da_Data(d)) v.push_back(linha);
        return v;
    }();
    return grade;
}

Campo_Calendario Campo_Da_Linha(const Calendario_Temporada& linha) {
    Campo_Calendario achado = nullptr;
    for (Campo_Calendario campo : Campos_Calendario) {
        if (linha.*campo == 0) continue;
        // A second non-zero field makes the kind ambiguous, so the answer is null and not the
        // first match.
        if (achado) return nullptr;
        achado = campo;
    }
    return achado;
}

bool Data_Tem(const Lista<Calendario_Temporada>& calendario, int data_id, Campo_Calendario campo) {
    for (const auto& c : calendario)
        if (c && c->data_id == data_id && (*c).*campo != 0) return true;
    return false;
}

// Scans the list once per kind until one is found, so the order of Campos_Calendario decides if a
// date held two kinds.
Campo_Calendario Tipo_Da_Data(const Lista<Calendario_Temporada>& calendario, int data_id) {
    for (Campo_Calendario campo : Campos_Calendario)
        if (Data_Tem(calendario, data_id, campo)) return campo;
    return nullptr;
}

std::vector<int> Ids_Na_Data(const Lista<Calendario_Temporada>& calendario, int data_id, Campo_Calendario campo) {
    std::vector<int> ids;
    for (const auto& c : calendario)
        if (c && c->data_id == data_id && (*c).*campo != 0) ids.push_back((*c).*campo);
    return ids;
}

Passo_Calendario Rodada_Por_Data(const Lista<Calendario_Temporada>& calendario, Campo_Calendario campo, int id,
                                 int data_id) {
    Passo_Calendario p;
    // Id 0 has to be refused: it would match every row of the other kinds, where this field is
    // unset.
    if (!campo || id == 0) return p;
    for (const auto& c : calendario) {
        if (!c || (*c).*campo != id || c->data_id > data_id) continue;
        ++p.passo;
        // Counting stops at the date's own row, so the list must be in date order for the step to
        // be right.
        if (c->data_id == data_id) {
            p.joga = true;
            break;
        }
    }
    // Without this return, a continental competition before its first date would get phase 1 from
    // the test below.
    if (p.passo == 0) return p;
    if (campo == &C::fg_id) {
        const bool grupos = p.passo <= kRodadasDeGrupo;
        // Competition 2 on date 36 has rows on 6, 14, 18, 22, 26, 30 and 36: step 7, and 7 - (6 -
        // 1) = phase 2.
        p.rodada = grupos ? 1 : p.passo - (kRodadasDeGrupo - 1);
        p.rodada_grupo = grupos ? p.passo : 0;
    } else {
        p.rodada = p.passo;
    }
    return p;
}

bool Temporada_Encerrada() {
    const auto& t = Temporada_Completa::temporada;
    return t && Data_Encerrada(t->data_atual);
}

}  // namespace data
