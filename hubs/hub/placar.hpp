#pragma once
// The two score texts of a fixture as the hub's lists show them (rounds, season calendar).
#include <array>
#include <string>

#include "data/competicao/registros.hpp"
#include "shell/tela/formato.hpp"

namespace hubs {

// Home and away score, lined up as the lists do; both blank until the game is decided, so a
// game still to play never reads like a played 0-0.
inline std::array<std::string, 2> Placar_Mostrado(int vencedor, int placar_mandt, int placar_visit) {
    if (vencedor == data::Vencedor_Jogo::nao_decidido) return {"", ""};
    return {shell::FormataValor(placar_mandt), shell::FormataValorFora(placar_visit)};
}

}  // namespace hubs
