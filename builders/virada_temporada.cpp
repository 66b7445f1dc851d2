/*
 * Works out from the finished season who plays where in the next one. Acesso_Rebaixamento turns
 * final tables into membership rows; the SorteioClubesFG functions find both continental
 * champions, gather the countries' places through Vagas_Continentais, rank them with
 * RankingConmebol and draw groups from four pots. The season is read from the shared lists of
 * data::Temporada_Completa and is not changed. Both champions must be known first, and a draw that
 * cannot be completed yields an empty list.
 */
#include "builders/virada_temporada.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "builders/tabelas_fixas.hpp"
#include "engine/log.hpp"

namespace builders {

namespace {

bool contem(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Removes and returns a random member; the pot must not be empty.
int tirar(std::vector<int>& pote, engine::Random& rng) {
    const int i = rng.range(0, int(pote.size()));
    const int c = pote[size_t(i)];
    pote.erase(pote.begin() + i);
    return c;
}

// Eight groups, one club of each pot per group; group A's pot-A club is fixed when asked.
std::vector<int> sortear_grupos(std::vector<std::vector<int>> potes, bool cabeca_fixa, engine::Random& rng) {
    std::vector<int> v;
    for (int g = 0; g < 8; ++g)
        for (size_t p = 0; p < 4; ++p) {
            // The fixed club is pot A's first, where Sorteio_Potes_Liberta has put the
            // Libertadores champion; placing it uses no random number.
            if (g == 0 && p == 0 && cabeca_fixa) {
                v.push_back(potes[0].front());
                potes[0].erase(potes[0].begin());
            } else {
                v.push_back(tirar(potes[p], rng));
            }
        }
    return v;
}

// Four pots of eight distinct real clubs, or a log line.
bool potes_validos(const std::vector<std::vector<int>>& potes, const char* nome) {
    // Counting distinct ids above 0 catches a repeated club and an empty place at once: in four
    // pots of eight, either leaves fewer than 32.
    std::set<int> vistos;
    for (const auto& p : potes)
        for (int c : p)
            if (c > 0) vistos.insert(c);
    const bool ok =
        std::all_of(potes.begin(), potes.end(), [](const auto& p) { return p.size() == 8; }) && vistos.size() == 32;
    if (!ok)
        engine::log::warning(std::string("Season: the ") + nome + " entrants do not fill four pots of eight; no draw");
    return ok;
}

// Stops at the end of `v`, so a short list gives a short pot, which potes_validos rejects.
std::vector<int> fatia(const std::vector<int>& v, size_t de, size_t n) {
    std::vector<int> r;
    for (size_t i = de; i < de + n && i < v.size(); ++i) r.push_back(v[i]);
    return r;
}

// The country's final table: its lowest-id league.
std::vector<int> tabela_do_pais(int pais_id) {
    // For country 27 this picks league 1 over 2 and 3, whatever their order in the list.
    std::shared_ptr<data::Campeonato_Completo_Temporada> liga;
    for (const auto& c : data::Temporada_Completa::campeonatos)
        if (c && c->campeonato && c->campeonato->pais_ID == pais_id &&
            (!liga || c->campeonato->campeonato_id < liga->campeonato->campeonato_id))
            liga = c;
    std::vector<int> v;
    if (liga)
        for (const auto& t : liga->Tabela()) v.push_back(t.clube_id);
    return v;
}

int campeao_da_copa(int pais_id) {
    for (const auto& c : data::Temporada_Completa::copas)
        if (c && c->copa && c->copa->pais_ID == pais_id) return c->Campeao_ID();
    return 0;
}

int campeao_continental(int id) {
    auto fg = data::Temporada_Completa::FaseGrupo(id);
    return fg && fg->faseGrupos && fg->faseGrupos->faseGrupos_id == id ? fg->Campeao_ID() : 0;
}

Vagas vagas_da_temporada(int pais_id, int campeao_lib, int campeao_sula) {
    return Vagas_Continentais(pais_id, tabela_do_pais(pais_id), campeao_da_copa(pais_id), campeao_lib, campeao_sula);
}

}  // namespace

// The limits are places, not counts: in a table of 20, places 17 to 20 go down, matching the four
// that come up.
int Liga_Seguinte(int liga, int lugar) {
    switch (liga) {
        case 1: return lugar >= 17 ? 2 : 1;
        case 2: return lugar <= 4 ? 1 : lugar >= 17 ? 3 : 2;
        case 3: return lugar <= 4 ? 2 : 3;
        default: return liga;
    }
}

data::Lista<data::LigaClube> Acesso_Rebaixamento(const data::Lista<data::Campeonato_Completo_Temporada>& campeonatos) {
    data::Lista<data::Campeonato_Completo_Temporada> ligas;
    for (const auto& c : campeonatos)
        if (c && c->campeonato) ligas.push_back(c);
    std::stable_sort(ligas.begin(), ligas.end(), [](const auto& a, const auto& b) {
        return a->campeonato->campeonato_id < b->campeonato->campeonato_id;
    });
    data::Lista<data::LigaClube> v;
    for (const auto& c : ligas) {
        const int liga = c->campeonato->campeonato_id;
        int lugar = 0;
        for (const auto& t : c->Tabela()) {
            auto r = std::make_shared<data::LigaClube>();
            r->clube = t.clube_id;
            r->liga = Liga_Seguinte(liga, ++lugar);
            v.push_back(r);
        }
    }
    return v;
}

// Walking the ranking rather than the input puts the clubs in rank order without a sort. A
// repeated unranked id is kept, and potes_validos later refuses it.
std::vector<int> RankingConmebol(const std::vector<int>& clubes) {
    std::vector<int> v;
    const auto& ranking = Ranking_Continental();
    for (int c : ranking)
        if (contem(clubes, c)) v.push_back(c);
    for (int c : clubes)
        if (!contem(ranking, c)) v.push_back(c);
    return v;
}

Vagas Vagas_Continentais(int pais_id, const std::vector<int>& tabela, int campeao_copa, int campeao_lib,
                         int campeao_sula) {
    const bool grande = pais_id == 8 || pais_id == 27;
    const bool copa_campea = campeao_copa != 0 && (campeao_copa == campeao_lib || campeao_copa == campeao_sula);
    // The total stays the same either way: countries 8 and 27 get 6 from the table plus the cup
    // winner, or 7 from the table when that winner is already a continental champion; the others
    // get 1 + 1 or 2. Over the ten countries that makes 2 * 7 + 8 * 2 = 30 Libertadores places,
    // and 2 * 8 + 8 * 2 = 32 for the Sudamericana.
    const size_t n = (grande ? 6 : 1) + (copa_campea ? 1 : 0);
    const size_t m = grande ? 8 : 2;
    Vagas v;
    for (int c : tabela) {
        // The cup winner and the champions do not use up a table place; the next club down moves
        // up instead.
        if (c == 0 || c == campeao_copa || c == campeao_lib || c == campeao_sula) continue;
        if (v.liberta.size() < n) v.liberta.push_back(c);
        else if (v.sula.size() < m) v.sula.push_back(c);
    }
    // An undecided cup sends no winner (club 0 never enters).
    if (!copa_campea && campeao_copa != 0) v.liberta.push_back(campeao_copa);
    return v;
}

const std::vector<int>& Paises_Continentais() {
    static const std::vector<int> p = {8, 25, 27, 38, 44, 56, 149, 150, 200, 204};
    return p;
}

std::vector<int> Sorteio_Potes_Liberta(int campeao_lib, int campeao_sula, const std::vector<int>& entrantes,
                                       engine::Random& rng) {
    // With 31 entrants, the champion plus 7 fill pot A, 8 go to pot B, and 16 stay for C and D.
    // The swap below removes one club from the list and adds one, so the 16 still holds.
    std::vector<int> lista = RankingConmebol(entrantes);
    std::vector<std::vector<int>> potes(4);
    potes[0].push_back(campeao_lib);
    auto tirar_frente = [&](std::vector<int>& pote, size_t n) {
        for (size_t i = 0; i < n && !lista.empty(); ++i) {
            pote.push_back(lista.front());
            lista.erase(lista.begin());
        }
    };
    tirar_frente(potes[0], 7);
    tirar_frente(potes[1], 8);
    // The Sudamericana champion always plays from pot A or B: it takes the place of pot
    // B's last club, which falls to the end of the list.
    auto s = std::find(lista.begin(), lista.end(), campeao_sula);
    // Not finding the champion in the rest of the list means it already sits in pot A or B, and
    // nothing moves.
    if (campeao_sula != 0 && s != lista.end() && !potes[1].empty()) {
        lista.erase(s);
        lista.push_back(potes[1].back());
        potes[1].back() = campeao_sula;
    }
    tirar_frente(potes[2], 8);
    tirar_frente(potes[3], 8);
    if (!lista.empty() || !potes_validos(potes, "Libertadores")) return {};
    return sortear_grupos(std::move(potes), true, rng);
}

std::vector<int> Sorteio_Potes_Suda(const std::vector<int>& entrantes, engine::Random& rng) {
    const std::vector<int> lista = RankingConmebol(entrantes);
    std::vector<std::vector<int>> potes;
    for (size_t p = 0; p < 4; ++p) potes.push_back(fatia(lista, p * 8, 8));
    // The size is tested too, because the slices ignore a 33rd club and the pots alone would look
    // complete.
    if (lista.size() != 32 || !potes_validos(potes, "Sudamericana")) return {};
    return sortear_grupos(std::move(potes), false, rng);
}

std::vector<int> GetClubePaisLiberta(int pais_id, int campeao_lib, int campeao_sula) {
    return vagas_da_temporada(pais_id, campeao_lib, campeao_sula).liberta;
}

std::vector<int> GetClubePaisSula(int pais_id, int campeao_lib, int campeao_sula) {
    return vagas_da_temporada(pais_id, campeao_lib, campeao_sula).sula;
}

// The countries' places for one competition, in country order; empty, with a log line,
// while a continental final is undecided (the places depend on both champions).
std::vector<int> entrantes_da_temporada(bool liberta, int& l, int& s) {
    l = campeao_continental(1);
    s = campeao_continental(2);
    if (l == 0 || s == 0) {
        engine::log::warning(std::string("Season: a continental final is undecided; no ") +
                             (liberta ? "Libertadores" : "Sudamericana") + " draw");
        return {};
    }
    std::vector<int> entrantes;
    // The Libertadores champion is not added here because Sorteio_Potes_Liberta puts it in pot A
    // itself; a second copy would count as a duplicate and cancel the draw.
    if (liberta) entrantes.push_back(s);
    for (int p : Paises_Continentais()) {
        const auto v = vagas_da_temporada(p, l, s);
        const auto& lugares = liberta ? v.liberta : v.sula;
        entrantes.insert(entrantes.end(), lugares.begin(), lugares.end());
    }
    return entrantes;
}

std::vector<int> SorteioClubesFG_Liberta(engine::Random& rng) {
    int l = 0, s = 0;
    const auto entrantes = entrantes_da_temporada(true, l, s);
    // The empty check keeps an undecided final, already logged, from adding a second line about
    // the pots.
    return entrantes.empty() ? std::vector<int>{} : Sorteio_Potes_Liberta(l, s, entrantes, rng);
}

std::vector<int> SorteioClubesFG_Suda(engine::Random& rng) {
    int l = 0, s = 0;
    const auto entrantes = entrantes_da_temporada(false, l, s);
    return entrantes.empty() ? std::vector<int>{} : Sorteio_Potes_Suda(entrantes, rng);
}

}  // namespace builders
