/*
 * Finds competitions in the running season and empties the season. Each finder scans a
 * process-wide list and shares out the first match. The forms without an argument start from the
 * user's club in the season header, then match it with a competition's own mark or go through the
 * club's country. With no season the league, cup and supercup forms find nothing, while the
 * group-stage one still falls back to the first of its list.
 */
#include "data/competicao/temporada.hpp"

#include <optional>

#include "data/competicao/consultas_competicao.hpp"

namespace data {

namespace {

// Empty elements are skipped before the predicate runs, so predicates may take a reference. With
// duplicates, list order decides.
template <class T, class Pred>
std::shared_ptr<T> primeiro(const Lista<T>& lista, Pred&& pred) {
    for (const auto& e : lista)
        if (e && pred(*e)) return e;
    return nullptr;
}

// The user's club id; 0 (none) without a season. Marks of 0 mean "not the user's", so a
// zero id never matches one.
int clube_do_usuario() { return Temporada_Completa::temporada ? Temporada_Completa::temporada->clube_id : 0; }

// The country of the user's club, found in the season's clubs; none when it is not there.
std::optional<int> pais_do_usuario() {
    // An empty result keeps an unknown country apart from country id 0, which a search could
    // otherwise match.
    const int id = clube_do_usuario();
    if (id == 0) return std::nullopt;
    auto c = Consultas_Competicao::Clube(Temporada_Completa::clubes, id);
    if (!c) return std::nullopt;
    return c->pais_id;
}

template <class T>
int faseGrupos_id(const T& e) {
    return e.faseGrupos ? e.faseGrupos->faseGrupos_id : 0;
}
template <class T>
int marca(const T& e) {
    return e.faseGrupos ? e.faseGrupos->clube_id : 0;
}

}  // namespace

std::shared_ptr<Campeonato_Completo_Temporada> Temporada_Completa::Campeonato() {
    const int id = clube_do_usuario();
    if (id == 0) return nullptr;
    return primeiro(campeonatos, [&](const auto& c) { return c.campeonato && c.campeonato->clube_id == id; });
}

std::shared_ptr<Campeonato_Completo_Temporada> Temporada_Completa::Campeonato(int camp) {
    return primeiro(campeonatos, [&](const auto& c) { return c.campeonato && c.campeonato->campeonato_id == camp; });
}

std::shared_ptr<Copa_Completa_Temporada> Temporada_Completa::Copa() {
    const auto pais = pais_do_usuario();
    if (!pais) return nullptr;
    return primeiro(copas, [&](const auto& c) { return c.copa && c.copa->pais_ID == *pais; });
}

std::shared_ptr<Copa_Completa_Temporada> Temporada_Completa::Copa(int copa_id) {
    return primeiro(copas, [&](const auto& c) { return c.copa && c.copa->copa_id == copa_id; });
}

std::shared_ptr<FaseGrupos_Completo_Temporada> Temporada_Completa::FaseGrupo() {
    const int id = clube_do_usuario();
    // With the user's mark only on competition 1, the pass for 2 finds nothing and the pass for 1
    // returns it; with marks on both, 2 wins.
    for (int fg : {2, 1}) {
        if (id == 0) break;
        const bool marcada =
            primeiro(faseGrupos, [&](const auto& e) { return faseGrupos_id(e) == fg && marca(e) == id; }) != nullptr;
        if (marcada) return FaseGrupo(fg);
    }
    return faseGrupos.empty() ? nullptr : faseGrupos.front();
}

std::shared_ptr<FaseGrupos_Completo_Temporada> Temporada_Completa::FaseGrupo(int faseGrupoID) {
    return primeiro(faseGrupos, [&](const auto& e) { return faseGrupos_id(e) == faseGrupoID; });
}

std::shared_ptr<Supercopa_Completa_Temporada> Temporada_Completa::Supercopa() {
    const auto pais = pais_do_usuario();
    if (!pais) return nullptr;
    return Supercopa(*pais);
}

std::shared_ptr<Supercopa_Completa_Temporada> Temporada_Completa::Supercopa(int pais_id) {
    return primeiro(supercopas, [&](const auto& s) { return s.supercopa && s.supercopa->pais_ID == pais_id; });
}

void Temporada_Completa::ClearAll() {
    // The season header then exists but carries club id 0, so the finders for the user's
    // competitions act as they do with no season.
    temporada = std::make_shared<Temporada>();
    ligas.clear();
    ligaClubes.clear();
    clubes.clear();
    jogadores.clear();
    escalacoes.clear();
    campeonatos.clear();
    copas.clear();
    faseGrupos.clear();
    supercopas.clear();
    recopa = std::make_shared<Supercopa_Completa_Temporada>();
    datas.clear();
    calendario.clear();
    trophyRoom = std::make_shared<TrophyRoom>();
}

}  // namespace data
