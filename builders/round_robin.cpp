/*
 * Makes the fixtures of a double round robin in three passes. The pairs of the first leg are
 * listed by rotation and turned into numbered games, then home and away are balanced in place, and
 * finally each game is mirrored for the return leg. The passes rely on the games lying round by
 * round, n/2 to a round, since round numbers and positions are worked out from each other.
 */
#include "builders/round_robin.hpp"

#include <string>
#include <vector>

#include "engine/log.hpp"

namespace builders {

namespace {

// Expects an even number of clubs, which the caller checks. For the order 1 2 3 4 the rounds are
// 1-4 2-3, then 1-3 4-2, then 1-2 3-4, so all six pairs appear once.
std::vector<data::Confronto> confrontos(std::vector<int> a) {
    const int n = int(a.size());
    std::vector<data::Confronto> v;
    v.reserve(std::size_t(n - 1) * std::size_t(n / 2));
    for (int rodada = 0; rodada < n - 1; ++rodada) {
        for (int i = 0; i < n / 2; ++i) v.emplace_back(a[i], a[n - 1 - i]);
        // The first club stays; the last moves to position 1, the others one place right.
        for (int j = n - 1; j >= 2; --j) std::swap(a[j], a[j - 1]);
    }
    return v;
}

std::shared_ptr<data::Jogo_Campeonato> novo_jogo(int id, int rodada, int competicao, int mandt, int vist,
                                                 Regra_Horario regra, engine::Random& rng) {
    auto j = std::make_shared<data::Jogo_Campeonato>();
    j->jogo_id = id;
    j->rodada_id = rodada;
    j->campeonato_id = competicao;
    j->mandt_id = mandt;
    j->vist_id = vist;
    const auto hc = Sortear_Horario_Clima(regra, false, rng);
    j->horario = hc.horario;
    j->clima = hc.clima;
    return j;
}

}  // namespace

data::Lista<data::Jogo_Campeonato> Jogos_RoundRobin(std::span<const int> clubes, int competicao_id, int& numero,
                                                    Regra_Horario regra, engine::Random& rng) {
    const int n = int(clubes.size());
    // Returns before numero is touched, so a refused competition leaves no gap in a shared count.
    if (n < 2 || n % 2 != 0) {
        engine::log::warning("Builders: a round robin needs an even number of clubs, competition " +
                             std::to_string(competicao_id) + " has " + std::to_string(n));
        return {};
    }
    const auto pares = confrontos(std::vector<int>(clubes.begin(), clubes.end()));

    data::Lista<data::Jogo_Campeonato> ida;
    ida.reserve(pares.size());
    const int por_rodada = n / 2;
    for (std::size_t p = 0; p < pares.size(); ++p)
        ida.push_back(novo_jogo(++numero, int(p) / por_rodada + 1, competicao_id, pares[p].clubeCasa,
                                pares[p].clubeFora, regra, rng));

    // Home balancing, one greedy walk over the first leg.
    for (std::size_t i = 0; i < ida.size(); ++i) {
        auto& j = *ida[i];
        if (j.rodada_id < 2) continue;
        // Index of the first game of the previous round: with two games a round, round 3 looks
        // back at indexes 2 and 3.
        const std::size_t inicio_anterior = std::size_t(j.rodada_id - 2) * std::size_t(por_rodada);
        for (std::size_t k = inicio_anterior; k < inicio_anterior + std::size_t(por_rodada); ++k)
            if (ida[k]->mandt_id == j.mandt_id) {
                std::swap(j.mandt_id, j.vist_id);
                // One swap per game. If the scan went on, the new home club could match a later
                // game of that round and the swap would be undone.
                break;
            }
    }

    data::Lista<data::Jogo_Campeonato> jogos = ida;
    jogos.reserve(ida.size() * 2);
    // Runs after the balancing so that each return leg reverses the final venues. With four clubs,
    // game 1 of round 1 comes back as game 7 in round 4.
    for (const auto& j : ida)
        jogos.push_back(novo_jogo(++numero, j->rodada_id + n - 1, competicao_id, j->vist_id, j->mandt_id, regra, rng));
    return jogos;
}

}  // namespace builders
