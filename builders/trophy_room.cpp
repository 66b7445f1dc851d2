// The user's trophy room of a new career.
#include <string>

#include "builders/dictionary_trophies.hpp"
#include "builders/listas_carga.hpp"
#include "builders/nova_temporada.hpp"
#include "engine/log.hpp"

namespace builders {

namespace {

// The three divisions of this country count their own titles on each league's row.
constexpr int kPaisTresDivisoes = 27;

// Appends a new row; it works for row types that have ID and Quantity, so the five lists of the
// room share it.
template <class Linha>
void linha(data::Lista<Linha>& lista, int id, int quantidade) {
    auto l = std::make_shared<Linha>();
    l->ID = id;
    l->Quantity = quantidade;
    lista.push_back(std::move(l));
}

// Titles of club `u` to show on league `c`. Outside country 27 the count goes on the row whose
// clube_id is the club itself. Inside it, a club of that country gets a count per division, so
// rows 1, 2 and 3 show three separate totals whichever division it plays in.
int titulos_da_liga(const data::Campeonato& c, int u, int pais_u) {
    if (c.pais_ID != kPaisTresDivisoes) return c.clube_id == u ? Dictionary_Trophies::GetNacional_A(u) : 0;
    if (pais_u != kPaisTresDivisoes) return 0;
    switch (c.campeonato_id) {
        case 1: return Dictionary_Trophies::GetNacional_A(u);
        case 2: return Dictionary_Trophies::GetNacional_B(u);
        case 3: return Dictionary_Trophies::GetNacional_C(u);
        default: return 0;
    }
}

}  // namespace

// Reads the running season's shared lists, so they must be filled before the call. Rows follow the
// order of those lists, and null entries are skipped.
std::shared_ptr<data::TrophyRoom> GetTrophyRoom() {
    using T = data::Temporada_Completa;
    auto sala = std::make_shared<data::TrophyRoom>();
    const int id = T::temporada ? T::temporada->clube_id : 0;
    const auto clube = Clube_Por_Id(T::clubes, id);
    if (!clube && id != 0)
        engine::log::warning("Season: club " + std::to_string(id) +
                             " is not among the season's clubs; it starts with no titles");
    // A club the season does not hold counts no titles, but keeps a row per competition.
    const int u = clube ? id : 0;
    // -1 stands for no country, so that a competition with pais_ID 0 does not match by chance.
    const int pais = clube ? clube->pais_id : -1;
    for (const auto& c : T::campeonatos)
        if (c && c->campeonato)
            linha(sala->championships, c->campeonato->campeonato_id, u ? titulos_da_liga(*c->campeonato, u, pais) : 0);
    // Cup and supercup rows are keyed by country, not by competition id: a club of country 8 gets
    // its cup count on row 8 and 0 on the rest.
    for (const auto& c : T::copas)
        if (c && c->copa)
            linha(sala->cups, c->copa->pais_ID, u && c->copa->pais_ID == pais ? Dictionary_Trophies::GetCopa(u) : 0);
    for (const auto& s : T::supercopas)
        if (s && s->supercopa)
            linha(sala->superCups, s->supercopa->pais_ID,
                  u && s->supercopa->pais_ID == pais ? Dictionary_Trophies::GetSupercopa(u) : 0);
    for (const auto& f : T::faseGrupos)
        if (f && f->faseGrupos) {
            // An id other than 1 counts as the Sulamericana.
            const int fg = f->faseGrupos->faseGrupos_id;
            linha(sala->continentals, fg,
                  !u            ? 0
                      : fg == 1 ? Dictionary_Trophies::GetLibertadores(u)
                                : Dictionary_Trophies::GetSulamericana(u));
        }
    if (T::recopa && T::recopa->supercopa)
        linha(sala->recopas, T::recopa->supercopa->supercopa_id, u ? Dictionary_Trophies::GetRecopa(u) : 0);
    return sala;
}

}  // namespace builders
