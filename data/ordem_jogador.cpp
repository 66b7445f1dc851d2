/*
 * Builds a new list grouped by position code, one pass per code, keeping input order within each;
 * null players and other codes drop out.
 */
#include "data/modelos.hpp"

namespace data {

Lista<Jogador> GetOrdemJogador::OrdenaPosicao(const Lista<Jogador>& jogadores) {
    static const char* const ordem[] = {"G", "Z", "L", "V", "M", "A"};
    Lista<Jogador> ordenados;
    ordenados.reserve(jogadores.size());
    for (const char* codigo : ordem)
        for (const auto& j : jogadores)
            if (j && j->p1 == codigo) ordenados.push_back(j);
    return ordenados;
}

}  // namespace data
