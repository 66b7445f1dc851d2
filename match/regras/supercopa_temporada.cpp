/*
 * Fills a country's supercup from the season's results as they become known. Semear_Supercopa
 * reads the league table and the cup winner, sets the home and away clubs of the game, then
 * rebuilds the supercup's club list to include them. It can be called repeatedly until the game is
 * decided, each call working from the results of that moment.
 */
#include "match/regras/supercopa_temporada.hpp"

#include <algorithm>
#include <string>

#include "data/competicao/consultas_competicao.hpp"
#include "data/competicao/temporada.hpp"
#include "engine/log.hpp"

namespace match {

namespace {

using namespace data;

// The finished first division of the country, or none.
std::shared_ptr<Campeonato_Completo_Temporada> liga_encerrada(int pais_id) {
    // The first matching league settles the answer: if it still has an undecided game the result
    // is none, and no other league is tried.
    for (const auto& c : Temporada_Completa::campeonatos)
        if (c && c->campeonato && c->campeonato->pais_ID == pais_id && Primeira_Divisao(c->campeonato->campeonato_id))
            return Consultas_Competicao::Todos_Decididos(c->jogos) ? c : nullptr;
    return nullptr;
}

int vencedor_da_copa(int pais_id) {
    for (const auto& c : Temporada_Completa::copas)
        if (c && c->copa && c->copa->pais_ID == pais_id) return c->Campeao_ID();
    return 0;
}

}  // namespace

bool Primeira_Divisao(int campeonato_id) {
    // A league without a row in the list counts as not being a first division.
    for (const auto& l : Temporada_Completa::ligas)
        if (l && l->liga == campeonato_id) return l->nivel == 1;
    return false;
}

bool Semear_Supercopa(int pais_id, int vencedor_copa) {
    auto sc = Temporada_Completa::Supercopa(pais_id);
    if (!sc || !sc->jogo) {
        engine::log::warning("Season: country " + std::to_string(pais_id) + " has no supercup to fill");
        return false;
    }
    Jogo_Copa& jogo = *sc->jogo;
    if (jogo.vencedor != Vencedor_Jogo::nao_decidido) return true;

    int campeao = 0, vice = 0;
    if (auto liga = liga_encerrada(pais_id)) {
        const auto tabela = liga->Tabela();
        if (!tabela.empty()) campeao = tabela[0].clube_id;
        if (tabela.size() > 1) vice = tabela[1].clube_id;
    }
    if (vencedor_copa == 0) vencedor_copa = vencedor_da_copa(pais_id);

    if (campeao != 0) jogo.mandt_id = campeao;
    // If club 12 wins both and club 7 is second in the league, 7 takes the away place. When the
    // cup ends first its winner goes in as it is, and a call after the league ends makes this swap
    // if needed.
    if (vencedor_copa != 0) jogo.vist_id = vencedor_copa == campeao ? vice : vencedor_copa;

    // Every club once: the entries already there, then a place holder not yet listed.
    Lista<Clube_Copa> clubes;
    auto tem = [&](int id) {
        return std::any_of(clubes.begin(), clubes.end(), [&](const auto& c) { return c->clube_ID == id; });
    };
    for (const auto& c : sc->clubes)
        if (c && !tem(c->clube_ID)) clubes.push_back(c);
    for (int id : {jogo.mandt_id, jogo.vist_id}) {
        // An id of 0 is a place still open.
        if (id == 0 || tem(id)) continue;
        if (auto c = Consultas_Competicao::Clube(Temporada_Completa::clubes, id)) clubes.push_back(c);
        else engine::log::warning("Season: club " + std::to_string(id) + " is not among the season's clubs");
    }
    // Replaced only now, since the loop above reads the old list. Clubs already listed stay, even
    // without a place in the game.
    sc->clubes = std::move(clubes);
    return true;
}

}  // namespace match
