#pragma once
// Kicking orders: the computer side's order by coach style, the check of an order
// against the side's starters at set-up, and the kicker of each turn.
//
//   Dados_Jogo::ordemVis = Camisas(Ordem_Por_Estilo(Dados_Jogo::escalaVis, clube.tec_estilo));
//   Validar_Ordens_Dados_Jogo();                      // at match set-up, before the first turn
//   jogC = Batedor_Da_Vez(jogCasa, indexCasa, contaBatedorCasa);
//   contaBatedorCasa = Proximo_Lugar_Ordem(contaBatedorCasa);   // 0..10, then 0 again
#include <string_view>
#include <vector>

#include "data/modelos.hpp"

namespace match {

inline constexpr int lugares_ordem = 11;

// The starters (line-up order, keeper first; empty entries dropped) sorted by the coach
// style's ability, best first, ties in line-up order: 1 precisao_c, 2 frieza_c,
// 3 confianca_c, 4 visao_c. Any other style keeps the line-up order (the keeper first).
data::Lista<data::Jogador> Ordem_Por_Estilo(const data::Lista<data::Jogador>& titulares, int tec_estilo);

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
