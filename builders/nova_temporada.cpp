/*
 * Builds a whole first season and installs it in the static fields of Temporada_Completa. The
 * chosen club is checked first, then the lists are deep-copied, and each competition is built from
 * that copy so that they share the same club records. The helpers return new lists and leave their
 * arguments alone, and one random generator runs through the drawing steps in sequence. Dates and
 * the trophy room come last because they use fields set before them.
 */
#include "builders/nova_temporada.hpp"

#include <algorithm>
#include <string>

#include "builders/calendario_temporada.hpp"
#include "builders/nova_fase_grupos.hpp"
#include "builders/novo_campeonato.hpp"
#include "data/competicao/copia_profunda.hpp"
#include "engine/clock.hpp"
#include "engine/log.hpp"

namespace builders {

namespace {

// Decides whether a league carries the user's mark. Null rows are skipped, and a club with rows in
// two leagues counts in both.
bool joga_na_liga(const Listas_Carga& listas, int liga, int clube) {
    return std::any_of(listas.listLigaClube.begin(), listas.listLigaClube.end(),
                       [&](const auto& r) { return r && r->liga == liga && r->clube == clube; });
}

// The season's own leagues, rows and clubs: one copier for the three lists, so a club
// listed by a league is the same record as in the club list, squad and line-up included.
Listas_Carga copia_da_temporada(const Listas_Carga& listas) {
    data::Copia_Profunda copia;
    Listas_Carga l;
    l.listClubes = copia.copiar(listas.listClubes);
    l.listLigas = copia.copiar(listas.listLigas);
    l.listLigaClube = copia.copiar(listas.listLigaClube);
    return l;
}

}  // namespace

// Null entries are dropped here, which is why the loops over the result read l->liga without a
// check. The sort works on a new list, so the caller's order stays as it was.
data::Lista<data::Liga> Ligas_Por_Id(const data::Lista<data::Liga>& ligas) {
    data::Lista<data::Liga> v;
    for (const auto& l : ligas)
        if (l) v.push_back(l);
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a->liga < b->liga; });
    return v;
}

// Walking in id order makes the lowest id win a country: if leagues 5 and 9 are both nivel 1 in
// the same country, 5 is kept and 9 is skipped.
data::Lista<data::Liga> Primeiras_Divisoes(const data::Lista<data::Liga>& ligas) {
    data::Lista<data::Liga> v;
    for (const auto& l : Ligas_Por_Id(ligas)) {
        if (l->nivel != 1) continue;
        const bool pais_visto =
            std::any_of(v.begin(), v.end(), [&](const auto& o) { return o->pais_id == l->pais_id; });
        if (!pais_visto) v.push_back(l);
    }
    return v;
}

// Only the first row of the club counts. If its league is not listed the answer is 0 at once, even
// when a later row names a listed league.
int Pais_Do_Clube(const Listas_Carga& listas, int clube) {
    for (const auto& r : listas.listLigaClube) {
        if (!r || r->clube != clube) continue;
        for (const auto& l : listas.listLigas)
            if (l && l->liga == r->liga) return l->pais_id;
        return 0;
    }
    return 0;
}

// A league that cannot be built is left out, so the result may be shorter than the league list.
// Virada_Temporada compares the two sizes to detect that.
data::Lista<data::Campeonato_Completo_Temporada> GetCampeonatos(const Listas_Carga& listas, int clube,
                                                                engine::Random& rng) {
    data::Lista<data::Campeonato_Completo_Temporada> v;
    for (const auto& l : Ligas_Por_Id(listas.listLigas)) {
        const int marca = joga_na_liga(listas, l->liga, clube) ? clube : 0;
        if (auto c = NovoCampeonato_Liga(listas, l->liga, marca, rng))
            v.push_back(std::make_shared<data::Campeonato_Completo_Temporada>(std::move(*c)));
    }
    return v;
}

data::Lista<data::FaseGrupos_Completo_Temporada> GetFaseGrupos(const Listas_Carga& listas, int clube,
                                                               engine::Random& rng) {
    data::Lista<data::FaseGrupos_Completo_Temporada> v;
    // The order of this list is the order of the result, with Libertadores first when both can be
    // built.
    for (const auto& torneio : {Libertadores(), Sudamericana()})
        if (auto fg = NovaFaseGrupos(listas.listClubes, clube, rng, torneio))
            v.push_back(std::make_shared<data::FaseGrupos_Completo_Temporada>(std::move(*fg)));
    return v;
}

data::Lista<data::Jogador> GetJogadores(const data::Lista<data::Clube_Copa>& clubes) {
    data::Lista<data::Jogador> v;
    for (const auto& c : clubes)
        if (c) v.insert(v.end(), c->elenco.begin(), c->elenco.end());
    return v;
}

// An empty squad rules a club out even if it has a line-up stored. The list holds the clubs' own
// line-up records, so an edit through either is seen by both.
data::Lista<data::Escalacao> GetEscalacoes(const data::Lista<data::Clube_Copa>& clubes) {
    data::Lista<data::Escalacao> v;
    for (const auto& c : clubes)
        if (c && !c->elenco.empty() && c->escalacao) v.push_back(c->escalacao);
    return v;
}

bool NovaTemporada(const Listas_Carga& listas, const data::Lista<data::Paises>& paises, int clube,
                   engine::Random& rng) {
    using T = data::Temporada_Completa;
    // Both tests come before the first assignment to the season, so a refusal leaves the running
    // one whole.
    if (!Clube_Por_Id(listas.listClubes, clube) || Pais_Do_Clube(listas, clube) == 0) {
        engine::log::warning("Season: club " + std::to_string(clube) + " plays in no listed league; no season is made");
        return false;
    }
    auto cabecalho = std::make_shared<data::Temporada>();
    cabecalho->temporada_id = 1;
    // Both years start equal. The roll-over advances ano_atual alone, so ano_inicio goes on
    // telling when the career began.
    cabecalho->ano_inicio = cabecalho->ano_atual = engine::clock::year();
    cabecalho->clube_id = clube;
    cabecalho->data_atual = 1;
    T::temporada = cabecalho;

    // From here on the steps must read proprias and not listas, or the season would hold records
    // of the database.
    const Listas_Carga proprias = copia_da_temporada(listas);
    T::ligas = proprias.listLigas;
    T::ligaClubes = proprias.listLigaClube;
    T::clubes = proprias.listClubes;
    T::campeonatos = GetCampeonatos(proprias, clube, rng);
    T::faseGrupos = GetFaseGrupos(proprias, clube, rng);
    T::copas = GetCopas(proprias, paises, clube, rng);
    T::supercopas = GetSupercopas(proprias.listLigas, paises, rng);
    T::recopa = Get_Recopa(rng);
    T::jogadores = GetJogadores(proprias.listClubes);
    T::escalacoes = GetEscalacoes(proprias.listClubes);
    T::datas = GetDatas(cabecalho->ano_inicio);
    // Needs T::datas from the line above.
    T::calendario = GetCalendario(T::datas, cabecalho->ano_atual);
    // Takes no arguments because it reads the running season, so the competitions must already be
    // in place.
    T::trophyRoom = GetTrophyRoom();
    return true;
}

}  // namespace builders
