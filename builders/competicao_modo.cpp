/*
 * Hands a freshly built season competition over to the static container of its mode. Headers,
 * phases, games and groups are moved, so the argument is spent afterwards; the clubs go through
 * Copia_Profunda instead.
 */
#include "builders/competicao_modo.hpp"

#include "data/competicao/copia_profunda.hpp"
#include "data/competicao/modos.hpp"

namespace builders {

void Colocar_Campeonato(data::Campeonato_Completo_Temporada&& liga) {
    using C = data::Campeonato_Completo;
    C::ClearAll();
    C::campeonato = std::move(liga.campeonato);
    C::rodadas = std::move(liga.rodadas);
    C::jogos = std::move(liga.jogos);
    C::clubes = data::Copia_Profunda().copiar(liga.clubes);
}

void Colocar_Copa(data::Copa_Completa_Temporada&& copa) {
    using C = data::Copa_Completa;
    C::ClearAll();
    C::copa = std::move(copa.copa);
    C::fases = std::move(copa.fases);
    C::jogos = std::move(copa.jogos);
    C::clubes = data::Copia_Profunda().copiar(copa.clubes);
}

void Colocar_FaseGrupos(data::FaseGrupos_Completo_Temporada&& fg) {
    using C = data::FaseGrupos_Completo;
    C::ClearAll();
    // One copier for the whole tournament: a group's clubs stay the tournament's records.
    data::Copia_Profunda copia;
    C::clubes = copia.copiar(fg.clubes);
    // Relinks each group before the list moves on below, so the container receives groups that
    // already hold the copied clubs.
    for (auto& g : fg.grupos) g->clubes = copia.copiar(g->clubes);
    C::faseGrupos = std::move(fg.faseGrupos);
    C::grupos = std::move(fg.grupos);
    C::fases = std::move(fg.fases);
    C::jogos = std::move(fg.jogos);
}

}  // namespace builders
