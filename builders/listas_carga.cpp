/*
 * Builds the working lists for a competition from the game database and narrows them to chosen
 * clubs. Selects copies the leagues first, because the clubs are then picked by membership in
 * those copies. Filtrar_Clubes removes entries from these lists only, not from the database's own.
 */
#include "builders/listas_carga.hpp"

#include <algorithm>

namespace builders {

Listas_Carga Selects(const data::Banco_Modelos& db, const std::function<bool(int liga)>& listar) {
    Listas_Carga l;
    for (const auto& liga : db.ligas) {
        if (!liga || liga->liga <= 0 || (listar && !listar(liga->liga))) continue;
        auto copia = std::make_shared<data::Liga>();
        copia->liga = liga->liga;
        copia->nome = liga->nome;
        copia->nivel = liga->nivel;
        copia->pais_id = liga->pais_id;
        copia->pais_nome = liga->pais_nome;
        // The list is copied but the club records are shared, so an edit to a club shows in the
        // database too.
        copia->clubes = liga->clubes;
        l.listLigas.push_back(std::move(copia));
    }
    std::stable_sort(l.listLigas.begin(), l.listLigas.end(),
                     [](const auto& a, const auto& b) { return a->nome < b->nome; });
    for (const auto& c : db.clubes) {
        if (!c) continue;
        const bool listado = std::any_of(l.listLigas.begin(), l.listLigas.end(), [&](const auto& liga) {
            return std::any_of(liga->clubes.begin(), liga->clubes.end(),
                               [&](const auto& m) { return m && m->clube_ID == c->clube_ID; });
        });
        if (listado) l.listClubes.push_back(c);
    }
    // The listar filter does not apply here: rows of a league it rejected are still included.
    for (const auto& r : db.ligaClube)
        if (r && r->liga > 0) l.listLigaClube.push_back(r);
    return l;
}

void Filtrar_Clubes(Listas_Carga& l, std::span<const int> ids) {
    auto fora = [&](int id) { return std::find(ids.begin(), ids.end(), id) == ids.end(); };
    // These two lists must hold no null entries, which Selects ensures; league members are tested
    // because Selects copies them unfiltered.
    std::erase_if(l.listClubes, [&](const auto& c) { return fora(c->clube_ID); });
    std::erase_if(l.listLigaClube, [&](const auto& r) { return fora(r->clube); });
    for (auto& liga : l.listLigas) std::erase_if(liga->clubes, [&](const auto& c) { return !c || fora(c->clube_ID); });
}

std::shared_ptr<data::Clube_Copa> Clube_Por_Id(const data::Lista<data::Clube_Copa>& clubes, int clube_id) {
    for (const auto& c : clubes)
        if (c && c->clube_ID == clube_id) return c;
    return nullptr;
}

int Select_LigaPais(const data::Lista<data::Clube_Copa>& clubes, int clube_id) {
    auto c = Clube_Por_Id(clubes, clube_id);
    return c ? c->pais_id : 0;
}

}  // namespace builders
