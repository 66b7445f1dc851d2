#pragma once
// Kicking orders: the computer side's order by coach style, the check of an order
// against the side's starters at set-up, and the kicker of each turn.
//
//   Dados_Jogo::ordemVis = Camisas(Ordem_Por_Estilo(Dados_Jogo::escalaVis, clube.tec_estilo));
//   Validar_Ordens_Dados_Jogo();                      // at match set-up, before the first turn
//   jogC = Batedor_Da_Vez(jogCasa, indexCasa, contaBatedorCasa);
//   contaBatedorCasa = Proximo_Lugar_Ordem(contaBatedorCasa);   // 0..10, then 0 again
#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "data/modelos.hpp"

namespace match {

inline constexpr int lugares_ordem = 11;

// The starters (line-up order, keeper first; empty entries dropped) sorted by the coach
// style's ability, best first, ties in line-up order: 1 precisao_c, 2 frieza_c,
// 3 confianca_c, 4 visao_c. Any other style keeps the line-up order (the keeper first).
data::Lista<data::Jogador> Ordem_Por_Estilo(const data::Lista<data::Jogador>& titulares, int tec_estilo);

// The ability a coach style sorts by (0 for a style that keeps the line-up order).
inline int Chave_Estilo(const data::Jogador& j, int estilo) {
    switch (estilo) {
        case 1: return j.precisao_c;
        case 2: return j.frieza_c;
        case 3: return j.confianca_c;
        case 4: return j.visao_c;
        default: return 0;
    }
}

// The same order in place over players without an empty entry, held by any pointer (the
// simulation sorts plain pointers, so no reference count moves).
template <class P>
void Ordenar_Por_Estilo(std::span<P> ordem, int tec_estilo) {
    if (tec_estilo < 1 || tec_estilo > 4) return;
    // A stable insertion sort on keys read once: a line-up is a dozen players, and every
    // simulated shoot-out sorts two, so no buffer and no player record read twice.
    int chaves[32];
    if (ordem.size() > std::size(chaves)) {
        std::stable_sort(ordem.begin(), ordem.end(), [&](const auto& a, const auto& b) {
            return Chave_Estilo(*a, tec_estilo) > Chave_Estilo(*b, tec_estilo);
        });
        return;
    }
    for (size_t i = 0; i < ordem.size(); ++i) chaves[i] = Chave_Estilo(*ordem[i], tec_estilo);
    for (size_t i = 1; i < ordem.size(); ++i) {
        const int chave = chaves[i];
        size_t k = i;
        while (k > 0 && chaves[k - 1] < chave) --k;
        if (k != i) {
            std::rotate(ordem.begin() + std::ptrdiff_t(k), ordem.begin() + std::ptrdiff_t(i),
                        ordem.begin() + std::ptrdiff_t(i) + 1);
            std::rotate(chaves + k, chaves + i, chaves + i + 1);
        }
    }
}

// Shirt numbers of the players, in order.
std::vector<int> Camisas(const data::Lista<data::Jogador>& jogadores);

// The order to play with. An order whose every entry is a shirt a starter wears and that
// holds all eleven places is returned as it is. Otherwise it is rejected with a warning
// naming `lado` and the offending shirts, and rebuilt: its valid entries in their order,
// then the starters it does not name, in line-up order, up to eleven places (a side
// with fewer starters repeats them).
std::vector<int> Ordem_Validada(const data::Lista<data::Jogador>& titulares, const std::vector<int>& ordem,
                                std::string_view lado);

// Checks both kicking orders of Dados_Jogo against its starters and replaces a rejected
// one in place (the match and a later walkover then read the same order). False when
// either was rejected.
bool Validar_Ordens_Dados_Jogo();

// The kicker at place `lugar` of the order: the first starter wearing that shirt; none
// when no starter does (a validated order always finds one).
std::shared_ptr<data::Jogador> Batedor_Da_Vez(const data::Lista<data::Jogador>& titulares,
                                              const std::vector<int>& ordem, int lugar);

// The next place: 0..10, then back to 0, so the twelfth kick is the first kicker's again.
inline int Proximo_Lugar_Ordem(int lugar) { return lugar + 1 >= lugares_ordem ? 0 : lugar + 1; }

}  // namespace match
