#pragma once
// The computer's choices in a penalty match, and the keeper's guess shared with the
// simulated shoot-outs. Pure decisions on abilities (1..10) and one random source; the
// physical kick, the dive animation and the waits stay with the match scene.
//
// Per kick, with the computer kicking (kicker `c`, user's keeper `g`):
//   at SetPrepare:  Vec3 alvo = Alvo_CPU(*c, rng);  cantoBatedor = Zona_Gol(alvo);
//   at SetKick:     auto [efeito, velocity] = Efeito_E_Forca_CPU(maxPower, rng);
//                   alvo = Dispersar_Chute(alvo, c->precisao_c, velocity, maxPower, efeito, rng);
//                   if (auto novo = Realinhar_Alvo_CPU(*g, *c, cantoGK, Zona_Gol(alvo), rng)) alvo = *novo;
// With the user kicking, at SetPrepare:
//   cantoGK = Palpite_Goleiro(*keeper, *kicker, cantoBatedor, olheiro_do_clube_goleiro, rng);
//   wait Espera_Mergulho(true, rng) seconds, then dive to cantoGK.
// The user's own kick goes through Dispersar_Chute too (the scatter applies to every kick).
#include <optional>

#include "data/modelos.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"

namespace match {

// The keeper's zone (`Palpite_Goleiro`): by scout (the keeping club's scout level
// `olheiro` reveals the kicker's preferred zone) or by feeling (reads the aimed zone
// `canto_batedor`), else a random zone. Draws: the mode when confianca_g == olheiro_g,
// then the percentage, then the random zone, each only when needed.
int Palpite_Goleiro(const data::Jogador& goleiro, const data::Jogador& batedor, int canto_batedor, int olheiro,
                    engine::Random& rng = engine::random());

// Seconds between the keeper's choice and its dive: a random [0, 0.1] against the
// user's kick (no draw otherwise), 0 (next frame) when the user keeps goal.
float Espera_Mergulho(bool usuario_chuta, engine::Random& rng = engine::random());

// The computer kicker's target (`EscolheCantoCPU`): its preferred zone when a draw in
// [0, 100) exceeds 10 x confianca_c, otherwise anywhere in the goal mouth.
engine::Vec3 Alvo_CPU(const data::Jogador& batedor, engine::Random& rng = engine::random());

struct Efeito_Forca {
    int efeito = 0;      // spin 0..3
    float velocity = 0;  // size of the impulse
};
// The computer's spin and power, drawn in that order: spin 3 kicks with 10..teto-1 (10..15
// in the friendly, 10..13 in training), any other spin with 10..maxPower-1.
inline constexpr int teto_efeito3_amistoso = 16;
Efeito_Forca Efeito_E_Forca_CPU(int max_power, engine::Random& rng = engine::random(),
                                int teto_efeito3 = teto_efeito3_amistoso);

// Base spread of a kick by the kicker's accuracy (`Dispersao_Chute`): 1.8 for 1 down
// to 0.0 for 10, 2.0 for any value outside 1..10.
float Dispersao_Chute(int precisao_c);

// The scattered target of a kick aimed at `alvo`: the spread grows for high aims
// (x1.5 at 3 <= y <= 4, x2.5 above 4) and by 1 near full power (velocity > maxPower-3);
// y then z drawn within +-spread; then the spin's offset (1: z+2, 2: z-2, 3: y+6).
engine::Vec3 Dispersar_Chute(engine::Vec3 alvo, int precisao_c, float velocity, int max_power, int efeito,
                             engine::Random& rng = engine::random());
// The same with the base spread given (a kind whose scatter does not follow the kicker).
struct Base_Dispersao {
    float valor = 0;
};
engine::Vec3 Dispersar_Chute(engine::Vec3 alvo, Base_Dispersao base, float velocity, int max_power, int efeito,
                             engine::Random& rng = engine::random());

// The computer kicker's re-aim after the scatter: when the user's keeper is colder
// than the kicker is sighted (frieza_g < visao_c) and already stands in the kick's zone,
// a fresh point of a random zone (no second scatter). None when the kick stays.
std::optional<engine::Vec3> Realinhar_Alvo_CPU(const data::Jogador& goleiro, const data::Jogador& batedor, int canto_gk,
                                               int canto_batedor, engine::Random& rng = engine::random());

// The scout button is usable for a keeping club whose scout level is above 4.
inline bool Olheiro_Disponivel(int olheiro) { return olheiro > 4; }

}  // namespace match
