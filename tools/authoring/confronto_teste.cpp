/*
 * Builds a single round-robin among a fixed list of clubs and gives its games as text lines.
 * GerarFix drives it: AddClubes looks the clubs up, GetConfrontos_RoundRobin pairs them, and
 * OrdenaMandos numbers the rounds and swaps some home sides. The Show methods read the finished
 * list, so they return nothing until GerarFix has run.
 */
#include "tools/authoring/confronto_teste.hpp"

#include <utility>

#include "tools/authoring/banco_autoria.hpp"

namespace authoring {

// The order shapes the fixtures, since pairing goes by position: the first id keeps position 0 and
// meets the last one in round 1.
const std::vector<int>& GM_Confronto_Test::ids_clubes() {
    static const std::vector<int> ids{1, 2, 3, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 20, 21, 23, 24, 18, 12, 28};
    return ids;
}

void GM_Confronto_Test::GerarFix() {
    confrontos_.clear();
    clubes_.clear();
    jogosCamp_.clear();
    AddClubes();
    confrontos_ = GetConfrontos_RoundRobin();
    OrdenaMandos();
}

void GM_Confronto_Test::AddClubes() {
    for (int id : ids_clubes()) {
        std::shared_ptr<data::Clube_Copa> achado;
        for (const auto& c : listClubes_)
            if (c && c->clube_ID == id) {
                achado = c;
                break;
            }
        if (!achado) throw Erro_Autoria("club " + std::to_string(id) + " is in no league of the database");
        clubes_.push_back(achado);
    }
}

std::vector<data::Confronto> GM_Confronto_Test::GetConfrontos_RoundRobin() {
    std::vector<data::Confronto> lista;
    const std::size_t n = clubes_.size();
    if (n < 2) return lista;
    // Twenty clubs give 10 games a pass until there are 190, which makes 19 rounds. Round 1 opens
    // with 1 v 28 and 2 v 12, round 2 with 1 v 12 and 28 v 18.
    while (lista.size() < n / 2 * (n - 1)) {
        for (std::size_t i = 0; i < n / 2; ++i) lista.emplace_back(clubes_[i]->clube_ID, clubes_[n - 1 - i]->clube_ID);
        // Position 0 stays; the last club moves to position 1 and the others one place on.
        for (std::size_t k = n - 1; k >= 2; --k) std::swap(clubes_[k], clubes_[k - 1]);
    }
    return lista;
}

void GM_Confronto_Test::OrdenaMandos() {
    const int por_rodada = static_cast<int>(clubes_.size() / 2);
    for (std::size_t i = 0; i < confrontos_.size(); ++i) {
        data::Jogo_Campeonato j;
        j.jogo_id = static_cast<int>(i);
        // Games were added round by round, so with 10 a round, indexes 0 to 9 fall in round 1 and
        // 10 starts round 2.
        j.rodada_id = static_cast<int>(i) / por_rodada + 1;
        j.campeonato_id = 1;
        j.mandt_id = confrontos_[i].clubeCasa;
        j.vist_id = confrontos_[i].clubeFora;
        jogosCamp_.push_back(j);
    }
    for (auto& j : jogosCamp_) {
        if (j.rodada_id < 2) continue;
        // The previous round already has its own swaps, because games are changed in place and in
        // order. Club 1 is home in round 1, so its 1 v 12 in round 2 becomes 12 v 1.
        for (const auto& anterior : jogosCamp_)
            if (anterior.rodada_id == j.rodada_id - 1 && anterior.mandt_id == j.mandt_id) {
                std::swap(j.mandt_id, j.vist_id);
                break;
            }
    }
}

std::string GM_Confronto_Test::abrev(int clube_id) const {
    for (const auto& c : listClubes_)
        if (c && c->clube_ID == clube_id) return c->nome_abrev;
    return "---";
}

std::string GM_Confronto_Test::linha(const data::Jogo_Campeonato& j) const {
    return "Rodada: " + std::to_string(j.rodada_id) + " - " + abrev(j.mandt_id) + " vs " + abrev(j.vist_id);
}

std::vector<std::string> GM_Confronto_Test::ShowRodada(int rodada) const {
    std::vector<std::string> out;
    for (const auto& j : jogosCamp_)
        if (j.rodada_id == rodada) out.push_back(linha(j));
    return out;
}

std::vector<std::string> GM_Confronto_Test::ShowJogosClube(int clube_id) const {
    std::vector<std::string> out;
    for (const auto& j : jogosCamp_)
        if (j.mandt_id == clube_id || j.vist_id == clube_id) out.push_back(linha(j));
    return out;
}

}  // namespace authoring
