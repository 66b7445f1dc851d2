#pragma once
// One kick of a simulated shoot-out (`Cobranca_Simulada`): no ball flight, only draws
// compared with the players' abilities (1..10; ten times an ability is a percentage).
// The keeper's guess is the match's own (`Palpite_Goleiro`), so a simulated keeper and
// the computer keeper of the match read a kick the same way.
//
// Draws, in this order:
//   kicker's zone   r in [0, 99]: r > 10 x confianca_c -> the preferred zone, else a zone 0..8
//   keeper's zone   Palpite_Goleiro (mode, percentage, random zone, each when needed)
//   on target       zones 6 and 7 always; any other: r in [0, 99] < 10 x precisao_c
//   beaten keeper   on target into the keeper's zone: r in [0, 99] < 10 x precisao_c scores
#include "data/modelos.hpp"
#include "engine/random.hpp"

namespace hubs {

// Simulated kicks only know these three results (`Resultado_Cobranca`).
inline constexpr int chute_fora = 0, chute_gol = 1, chute_defendido = 3;

struct Chute_Simulado {
    int resultado = chute_fora;
    int zona = 0;          // where the kicker aimed
    int zona_goleiro = 0;  // where the keeper dived
};

// The kicker's zone (`GetCantoBatedor`).
int Canto_Batedor(const data::Jogador& atacante, engine::Random& rng);

// One kick against `goleiro`, whose club's scout level is `olheiro` (the keeping club's
// own, read by the scout mode of the guess).
Chute_Simulado Cobranca_Simulada(const data::Jogador& atacante, const data::Jogador& goleiro, int olheiro,
                                 engine::Random& rng);

}  // namespace hubs
