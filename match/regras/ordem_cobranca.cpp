/*
 * Builds, checks and reads kicking orders, which are lists of shirt numbers rather than players. A
 * computer side's order comes from sorting its starters and taking their shirts; at set-up both
 * orders are checked against the line-ups and repaired in Dados_Jogo. Each turn then maps a place
 * in the order back to a starter through the shirt, so the line-up must still hold the shirts it
 * was checked with.
 */
#include "match/regras/ordem_cobranca.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "data/dados_jogo.hpp"
#include "engine/log.hpp"

namespace match {

namespace {

bool veste(const data::Lista<data::Jogador>& titulares, int camisa) {
    return std::any_of(titulares.begin(), titulares.end(), [&](const auto& j) { return j && j->num_camisa == camisa; });
}

}  // namespace

data::Lista<data::Jogador> Ordem_Por_Estilo(const data::Lista<data::Jogador>& titulares, int tec_estilo) {
    data::Lista<data::Jogador> ordem;
    ordem.reserve(titulares.size());
    // Empty entries must go before the sort, which dereferences every pointer it is given.
    for (const auto& j : titulares)
        if (j) ordem.push_back(j);
    Ordenar_Por_Estilo(std::span(ordem), tec_estilo);
    return ordem;
}

std::vector<int> Camisas(const data::Lista<data::Jogador>& jogadores) {
    std::vector<int> v;
    for (const auto& j : jogadores)
        if (j) v.push_back(j->num_camisa);
    return v;
}

// One pass splits the order into shirts that starters wear and strangers, keeping the strangers as
// text for the warning. For example, with starters 1 to 11 in line-up order, {9, 10, 99} is
// rejected for shirt 99 and for naming 3 of 11 places, and becomes 9, 10, 1 to 8, 11.
std::vector<int> Ordem_Validada(const data::Lista<data::Jogador>& titulares, const std::vector<int>& ordem,
                                std::string_view lado) {
    std::vector<int> validas;
    std::string estranhas;
    for (int camisa : ordem) {
        if (veste(titulares, camisa)) {
            validas.push_back(camisa);
        } else {
            if (!estranhas.empty()) estranhas += ", ";
            estranhas += std::to_string(camisa);
        }
    }
    if (estranhas.empty() && int(ordem.size()) >= lugares_ordem) return ordem;

    std::string texto = "Match: the " + std::string(lado) + " kicking order was rejected";
    if (!estranhas.empty()) texto += "; no starter wears shirt " + estranhas;
    if (int(ordem.size()) < lugares_ordem)
        texto += "; it names " + std::to_string(ordem.size()) + " of " + std::to_string(lugares_ordem) + " places";
    texto += ". Playing its valid entries, then the other starters in line-up order.";
    engine::log::warning(texto);

    for (const auto& j : titulares) {
        if (int(validas.size()) >= lugares_ordem) break;
        if (j && std::find(validas.begin(), validas.end(), j->num_camisa) == validas.end())
            validas.push_back(j->num_camisa);
    }
    // A side with fewer than eleven starters repeats its order to fill the places.
    for (size_t i = 0; !validas.empty() && int(validas.size()) < lugares_ordem; ++i) validas.push_back(validas[i]);
    // With eight starters the first three places are repeated as the last three. The result is
    // empty only when there was neither a valid entry nor a starter.
    return validas;
}

bool Validar_Ordens_Dados_Jogo() {
    using data::Dados_Jogo;
    const auto mdt = Ordem_Validada(Dados_Jogo::escalaMdt, Dados_Jogo::ordemMdt, "home");
    const auto vis = Ordem_Validada(Dados_Jogo::escalaVis, Dados_Jogo::ordemVis, "away");
    // Compared before the two assignments below, which overwrite the orders being compared.
    const bool ok = mdt == Dados_Jogo::ordemMdt && vis == Dados_Jogo::ordemVis;
    Dados_Jogo::ordemMdt = mdt;
    Dados_Jogo::ordemVis = vis;
    return ok;
}

std::shared_ptr<data::Jogador> Batedor_Da_Vez(const data::Lista<data::Jogador>& titulares,
                                              const std::vector<int>& ordem, int lugar) {
    // Place 11 of an eleven-place order is already outside, so callers must wrap with
    // Proximo_Lugar_Ordem.
    if (lugar < 0 || lugar >= int(ordem.size())) return nullptr;
    for (const auto& j : titulares)
        if (j && j->num_camisa == ordem[size_t(lugar)]) return j;
    return nullptr;
}

}  // namespace match
