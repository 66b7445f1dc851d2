#pragma once
// Appending kick records. A new record's id is one more than the largest id already in
// its list, so ids stay unique after a replay has removed a game's kicks.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/modelos.hpp"

namespace data {

namespace detalhe_cobrancas {
// The largest id of each list as last seen, so a season's thousands of appends never read
// a whole list again. A list whose size or last record changed since (a replay removed a
// game, a restore refilled it, someone appended by hand) is read once more; a list is never
// changed by swapping a record in its middle. A stale entry can only be too high, and then
// ids merely skip numbers: they stay unique.
struct Marca {
    size_t tamanho = 0;
    const void* ultimo = nullptr;
    int maior = 0;
};
template <class Cob>
std::unordered_map<const void*, Marca>& marcas() {
    static std::unordered_map<const void*, Marca> m;  // the simulation's thread only
    return m;
}
template <class Cob>
void Lembrar(const Lista<Cob>& cobrancas, int maior) {
    auto& m = marcas<Cob>();
    if (m.size() > 4096) m.clear();  // lists come and go with competitions
    m[&cobrancas] = {cobrancas.size(), cobrancas.empty() ? nullptr : cobrancas.back().get(), maior};
}
}  // namespace detalhe_cobrancas

template <class Cob>
int Proximo_Cobranca_ID(const Lista<Cob>& cobrancas) {
    auto& m = detalhe_cobrancas::marcas<Cob>();
    if (auto it = m.find(&cobrancas); it != m.end() && !cobrancas.empty() && it->second.tamanho == cobrancas.size() &&
        it->second.ultimo == cobrancas.back().get() && cobrancas.back())
        return std::max(it->second.maior, cobrancas.back()->cobranca_id) + 1;
    int maior = 0;
    for (const auto& k : cobrancas)
        if (k) maior = std::max(maior, k->cobranca_id);
    detalhe_cobrancas::Lembrar(cobrancas, maior);
    return maior + 1;
}

// Gives `cobranca` its id, appends it and returns the record now in the list.
template <class Cob>
std::shared_ptr<Cob> Adicionar_Cobranca(Lista<Cob>& cobrancas, Cob cobranca) {
    cobranca.cobranca_id = Proximo_Cobranca_ID(cobrancas);
    auto k = std::make_shared<Cob>(std::move(cobranca));
    cobrancas.push_back(k);
    detalhe_cobrancas::Lembrar(cobrancas, k->cobranca_id);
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
    if (!chutes.empty()) detalhe_cobrancas::Lembrar(cobrancas, id - 1);
    return novas;
}

// Removes every kick of one game; the others keep their ids.
template <class Cob>
void Remover_Cobrancas_Jogo(Lista<Cob>& cobrancas, int jogo_id) {
    std::erase_if(cobrancas, [&](const auto& k) { return k && k->jogo_id == jogo_id; });
}

}  // namespace data
