/*
 * Turns one listed league into a playable competition. The membership rows decide who plays, a
 * random draw decides their order, and the round robin turns that order into fixtures. The
 * league's listed entry supplies the names and the club records, so the rows and the entry have to
 * agree. Every failure gives no league, and the caller's lists are not changed.
 */
#include "builders/novo_campeonato.hpp"

#include <algorithm>
#include <string>

#include "builders/round_robin.hpp"
#include "engine/log.hpp"

namespace builders {

// Draws without putting back. The upper bound of range is left out, so i is a valid index, and the
// loop ends because each turn removes one club. A league without rows gives an empty order.
std::vector<int> SorteioClubes(const Listas_Carga& listas, int liga, engine::Random& rng) {
    std::vector<int> pote;
    for (const auto& r : listas.listLigaClube)
        if (r && r->liga == liga) pote.push_back(r->clube);
    std::vector<int> ordem;
    ordem.reserve(pote.size());
    while (!pote.empty()) {
        const int i = rng.range(0, int(pote.size()));
        ordem.push_back(pote[std::size_t(i)]);
        pote.erase(pote.begin() + i);
    }
    return ordem;
}

std::optional<data::Campeonato_Completo_Temporada> NovoCampeonato_Liga(const Listas_Carga& listas, int liga, int clube,
                                                                       engine::Random& rng) {
    std::shared_ptr<data::Liga> entrada;
    for (const auto& l : listas.listLigas)
        if (l && l->liga == liga) {
            entrada = l;
            break;
        }
    if (!entrada) {
        engine::log::warning("Builders: league " + std::to_string(liga) + " is not listed; no league is made");
        return std::nullopt;
    }
    const auto ordem = SorteioClubes(listas, liga, rng);
    // The games name clubs by id alone, so each drawn id must have a record in the entry that will
    // travel with the league.
    for (int id : ordem)
        if (!Clube_Por_Id(entrada->clubes, id)) {
            engine::log::warning("Builders: club " + std::to_string(id) + " of league " + std::to_string(liga) +
                                 " is not among its clubs; no league is made");
            return std::nullopt;
        }
    int numero = 0;
    auto jogos = Jogos_RoundRobin(ordem, liga, numero, Regra_Horario::Sorteado, rng);
    // Covers a league with no clubs, one club or an odd number. Jogos_RoundRobin has already
    // logged the reason.
    if (jogos.empty()) return std::nullopt;

    data::Campeonato_Completo_Temporada c;
    c.campeonato = std::make_shared<data::Campeonato>();
    c.campeonato->campeonato_id = liga;
    c.campeonato->nome = entrada->nome;
    c.campeonato->pais_ID = entrada->pais_id;
    c.campeonato->pais_nome = entrada->pais_nome;
    c.campeonato->clube_id = clube;
    const int n = int(ordem.size());
    // Twenty clubs give rounds 1 to 38, the same numbers the games carry in rodada_id.
    for (int r = 1; r <= 2 * n - 2; ++r) {
        auto rodada = std::make_shared<data::Rodada>();
        rodada->rodada_id = r;
        rodada->campeonato_id = liga;
        c.rodadas.push_back(std::move(rodada));
    }
    c.jogos = std::move(jogos);
    // Copies the list of pointers and not the clubs, so the competition and the league entry share
    // the same records.
    c.clubes = entrada->clubes;
    return c;
}

// The first row decides: if its league cannot be built, no other row of the club is tried.
std::optional<data::Campeonato_Completo_Temporada> NovoCampeonato(const Listas_Carga& listas, int clube,
                                                                  engine::Random& rng) {
    for (const auto& r : listas.listLigaClube)
        if (r && r->clube == clube) return NovoCampeonato_Liga(listas, r->liga, clube, rng);
    engine::log::warning("Builders: club " + std::to_string(clube) + " plays in no listed league; no league is made");
    return std::nullopt;
}

}  // namespace builders
