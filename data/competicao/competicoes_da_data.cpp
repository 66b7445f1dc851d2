/*
 * Turns a calendar date into the competitions played on it. The date gives one calendar field, the
 * field gives the kind, and the ids under that field become entries with their round and a mark
 * for the user's own. All of it reads the shared static season in Temporada_Completa at call time,
 * so a later change of season does not update a list already returned.
 */
#include "data/competicao/competicoes_da_data.hpp"

#include <algorithm>

#include "data/competicao/temporada.hpp"

namespace data {

namespace {

using C = Calendario_Temporada;
using T = Temporada_Completa;

// The header id of the user's own competition of that kind; -1 for the recopa (one for
// everyone), 0 when the season holds none.
int id_proprio(Competicao tipo) {
    switch (tipo) {
        case Competicao::Temp_Campeonato: {
            auto c = T::Campeonato();
            // Both pointers are tested because ClearAll leaves the container in place with a null
            // header.
            return c && c->campeonato ? c->campeonato->campeonato_id : 0;
        }
        case Competicao::Temp_Copa: {
            auto c = T::Copa();
            return c && c->copa ? c->copa->copa_id : 0;
        }
        case Competicao::Temp_FaseGrupos: {
            auto f = T::FaseGrupo();
            return f && f->faseGrupos ? f->faseGrupos->faseGrupos_id : 0;
        }
        case Competicao::Temp_Supercopa: {
            auto s = T::Supercopa();
            return s && s->supercopa ? s->supercopa->supercopa_id : 0;
        }
        // No row id is compared for this kind: the negative value makes the caller mark every row
        // as the user's own.
        case Competicao::Temp_Recopa: return -1;
        default: return 0;
    }
}

}  // namespace

Competicao Competicao_Do_Campo(Campo_Calendario campo) {
    // Pointers to members cannot be switch cases, hence the chain. A null field equals none of
    // them and ends as Nenhuma.
    if (campo == &C::campeonato_id) return Competicao::Temp_Campeonato;
    if (campo == &C::copa_id) return Competicao::Temp_Copa;
    if (campo == &C::fg_id) return Competicao::Temp_FaseGrupos;
    if (campo == &C::supercopa_id) return Competicao::Temp_Supercopa;
    if (campo == &C::recopa_id) return Competicao::Temp_Recopa;
    return Competicao::Nenhuma;
}

int Data_De_Hoje() { return T::temporada ? T::temporada->data_atual : 0; }

bool Temporada_Montada() { return T::temporada && T::temporada->temporada_id != 0; }

std::vector<Competicao_Da_Data> Competicoes_Da_Data(int data_id) {
    std::vector<Competicao_Da_Data> dia;
    if (!T::temporada) return dia;
    const auto& cal = T::calendario;
    const Campo_Calendario campo = Tipo_Da_Data(cal, data_id);
    if (!campo) return dia;
    const Competicao tipo = Competicao_Do_Campo(campo);
    // Looked up once before the loop, as all the date's rows share one kind.
    const int proprio = id_proprio(tipo);
    std::vector<int> vistos;
    // With rows 5, 0, 5, 7 and the user's id 7, the result is 5 (not own), then 7 (own).
    for (int id : Ids_Na_Data(cal, data_id, campo)) {
        // A competition named twice on one date plays its round once.
        if (id == 0 || std::find(vistos.begin(), vistos.end(), id) != vistos.end()) continue;
        vistos.push_back(id);
        dia.push_back(
            {tipo, campo, id, Rodada_Por_Data(cal, campo, id, data_id), proprio < 0 || (proprio && proprio == id)});
    }
    return dia;
}

// Returns a copy, so the result stays valid when the list passed in was a temporary.
std::optional<Competicao_Da_Data> Propria(const std::vector<Competicao_Da_Data>& dia) {
    for (const auto& c : dia)
        if (c.propria) return c;
    return std::nullopt;
}

}  // namespace data
