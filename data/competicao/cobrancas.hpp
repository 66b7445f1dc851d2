#pragma once
// Appending kick records. A new record's id is one more than the largest id already in
// its list, so ids stay unique after a replay has removed a game's kicks.
#include <algorithm>
#include <memory>
#include <vector>

#include "data/modelos.hpp"

namespace data {

template <class Cob>
int Proximo_Cobranca_ID(const Lista<Cob>& cobrancas) {
    int maior = 0;
    for (const auto& k : cobrancas)
        if (k) maior = std::max(maior, k->cobranca_id);
    return maior + 1;
}

// Gives `cobranca` its id, appends it and returns the record now in the list.
template <class Cob>
std::shared_ptr<Cob> Adicionar_Cobranca(Lista<Cob>& cobrancas, Cob cobranca) {
    cobranca.cobranca_id = Proximo_Cobranca_ID(cobrancas);
    auto k = std::make_shared<Cob>(std::move(cobranca));
    cobrancas.push_back(k);
    return k;
}

// One kick as a simulated shoot-out hands it over, before it becomes a record.
struct Chute_Registrado {
    int atacante_id = 0;
    int goleiro_id = 0;
    int resultado = 0;
};

// Appends a whole game's kicks in their order, ids going on from the largest already in
// the list: the list is read once for them all, not once per kick. Each record is made
// from `modelo` (its competition's ids and jogo_id) and returned in order.
template <class Cob>
std::vector<std::shared_ptr<Cob>> Adicionar_Cobrancas(Lista<Cob>& cobrancas, const Cob& modelo,
                                                      const std::vector<Chute_Registrado>& chutes) {
    std::vector<std::shared_ptr<Cob>> novas;
    novas.reserve(chutes.size());
    int id = Proximo_Cobranca_ID(cobrancas);
    for (const auto& c : chutes) {
        auto k = std::make_shared<Cob>(modelo);
        k->cobranca_id = id++;
        k->atacante_id = c.atacante_id;
        k->goleiro_id = c.goleiro_id;
        k->resultado = c.resultado;
        cobrancas.push_back(k);
        novas.push_back(std::move(k));
    }
    return novas;
}

// Removes every kick of one game; the others keep their ids.
template <class Cob>
void Remover_Cobrancas_Jogo(Lista<Cob>& cobrancas, int jogo_id) {
    std::erase_if(cobrancas, [&](const auto& k) { return k && k->jogo_id == jogo_id; });
}

}  // namespace data
