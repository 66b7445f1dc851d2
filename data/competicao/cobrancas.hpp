#pragma once
// Appending kick records. A new record's id is one more than the largest id already in
// its list, so ids stay unique after a replay has removed a game's kicks.
#include <algorithm>
#include <memory>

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

// Removes every kick of one game; the others keep their ids.
template <class Cob>
void Remover_Cobrancas_Jogo(Lista<Cob>& cobrancas, int jogo_id) {
    std::erase_if(cobrancas, [&](const auto& k) { return k && k->jogo_id == jogo_id; });
}

}  // namespace data
