// The roll-over of a finished season into the next year, in place.
#include <algorithm>
#include <string>

#include "builders/nova_fase_grupos.hpp"
#include "builders/nova_temporada.hpp"
#include "builders/virada_temporada.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "engine/log.hpp"

namespace builders {

namespace {

using T = data::Temporada_Completa;

// An empty list counts as decided, while a null entry counts as undecided. Where a fixed number of
// competitions is expected, the caller has to check the size too.
template <class C>
bool decidida(const data::Lista<C>& lista) {
    return std::all_of(lista.begin(), lista.end(),
                       [](const auto& c) { return c && data::Vista(c)->Campeao_ID() != 0; });
}

// Cuts a flat draw into eight groups of four in order: the id at index 13 goes to group index 3,
// place 1. At least 32 ids are required, since nothing here checks the length.
Grupos_Fixos em_grupos(const std::vector<int>& ids) {
    Grupos_Fixos g{};
    for (size_t i = 0; i < 32; ++i) g[i / 4][i % 4] = ids[i];
    return g;
}

}  // namespace

// Reports the first obstacle found and stops there. Leagues are checked game by game, because
// every one must be played, while the other competitions need only a champion.
std::string Pendencia_Temporada() {
    if (!T::temporada) return "there is no season";
    for (const auto& c : T::campeonatos)
        if (c)
            for (const auto& j : c->jogos)
                if (j && j->vencedor == data::Vencedor_Jogo::nao_decidido)
                    return "league " + std::to_string(c->campeonato ? c->campeonato->campeonato_id : 0) +
                        " has games to play";
    if (!decidida(T::copas)) return "a national cup final is undecided";
    // The size is tested as well because decidida accepts an empty list.
    if (T::faseGrupos.size() != 2 || !decidida(T::faseGrupos)) return "a continental final is undecided";
    if (!decidida(T::supercopas)) return "a supercup is undecided";
    if (!T::recopa || data::Vista(T::recopa, true)->Campeao_ID() == 0) return "the recopa is undecided";
    return "";
}

// Makes new league records instead of refilling the old ones, so the finished season keeps its
// club lists until the roll-over succeeds. The clubs themselves are the same records. A row whose
// club is not found is passed over here, and NovoCampeonato_Liga then refuses that league, which
// stops the roll-over.
data::Lista<data::Liga> GetLigas(const data::Lista<data::Liga>& ligas, const data::Lista<data::LigaClube>& linhas,
                                 const data::Lista<data::Clube_Copa>& clubes) {
    data::Lista<data::Liga> v;
    for (const auto& l : ligas) {
        if (!l) continue;
        auto n = std::make_shared<data::Liga>();
        n->liga = l->liga;
        n->nome = l->nome;
        n->nivel = l->nivel;
        n->pais_id = l->pais_id;
        n->pais_nome = l->pais_nome;
        for (const auto& r : linhas)
            if (r && r->liga == l->liga)
                if (auto c = Clube_Por_Id(clubes, r->clube)) n->clubes.push_back(c);
        v.push_back(n);
    }
    return Ligas_Por_Id(v);
}

// Takes the first twelve rows of league 1 in the order they are listed, or fewer if it has fewer.
// The order of the rows therefore matters.
std::vector<int> Sementes_Copa_Seguinte(const data::Lista<data::LigaClube>& linhas) {
    std::vector<int> v;
    for (const auto& r : linhas)
        if (r && r->liga == 1 && v.size() < 12) v.push_back(r->clube);
    return v;
}

// Works in two stages: the next season is built in local variables, and the running season's
// fields are replaced only after the last check has passed. A new step that can fail belongs
// before the first assignment.
bool Virada_Temporada(engine::Random& rng) {
    if (const auto falta = Pendencia_Temporada(); !falta.empty()) {
        engine::log::warning("Season: no next season yet: " + falta);
        return false;
    }
    const int clube = T::temporada->clube_id;
    // The draws read the finished season, so they come before anything is replaced.
    const auto liberta = SorteioClubesFG_Liberta(rng);
    const auto suda = SorteioClubesFG_Suda(rng);
    Listas_Carga l;
    l.listClubes = T::clubes;
    l.listLigaClube = Acesso_Rebaixamento(T::campeonatos);
    l.listLigas = GetLigas(T::ligas, l.listLigaClube, T::clubes);
    // Must come before em_grupos, which reads exactly 32 ids from each draw.
    if (liberta.size() != 32 || suda.size() != 32) {
        engine::log::warning("Season: the continental draws found no 32 clubs; the finished season stays");
        return false;
    }

    data::Lista<data::FaseGrupos_Completo_Temporada> faseGrupos;
    // Each torneio is a copy of the first-season setup, so replacing its groups keeps the name, id
    // and bracket key and leaves the fixed tables untouched.
    for (auto [torneio, ids] : {std::pair{Libertadores(), &liberta}, std::pair{Sudamericana(), &suda}}) {
        torneio.grupos = em_grupos(*ids);
        if (auto fg = NovaFaseGrupos(l.listClubes, clube, rng, torneio))
            faseGrupos.push_back(std::make_shared<data::FaseGrupos_Completo_Temporada>(std::move(*fg)));
    }
    auto campeonatos = GetCampeonatos(l, clube, rng);
    const auto sementes = Sementes_Copa_Seguinte(l.listLigaClube);
    // No country table: a cup and a supercup take the league's own country name.
    auto copas = GetCopas(l, {}, clube, rng, &sementes);
    for (const auto& c : copas)
        for (const auto& liga : l.listLigas)
            if (c->copa->pais_ID == liga->pais_id) {
                c->copa->pais_nome = liga->pais_nome;
                break;
            }
    auto supercopas = GetSupercopas(l.listLigas, {}, rng);
    // Builders leave out what they cannot make, so a short list is the sign of a failure. This has
    // to run while l.listLigas is still filled.
    if (faseGrupos.size() != 2 || campeonatos.size() != l.listLigas.size()) {
        engine::log::warning("Season: the next season could not be built; the finished one stays");
        return false;
    }

    // The header is updated in place: the date returns to the first, the year goes up by one, and
    // the user's club and starting year carry over.
    T::temporada->data_atual = 1;
    T::temporada->ano_atual += 1;
    // The moves hand the lists over to the season, so nothing may read them from l after this.
    T::ligaClubes = std::move(l.listLigaClube);
    T::ligas = std::move(l.listLigas);
    T::faseGrupos = std::move(faseGrupos);
    T::campeonatos = std::move(campeonatos);
    T::copas = std::move(copas);
    T::supercopas = std::move(supercopas);
    T::recopa = Get_Recopa(rng);
    return true;
}

}  // namespace builders
