#pragma once
// Every physical and timing value of the match scene that the rules leave to us,
// in one place. World units are about half a metre: the goal mouth is 15 units
// wide and 5.5 high (a real goal is 7.32 m x 2.44 m scaled a little taller so
// the nine zones read well on a phone), the penalty spot 22 units from the line.
//
// The values were tuned with bench/match_bench.cpp: between clubs of equal
// strength about three kicks in four are goals, a centred kick beats a keeper
// who dives to a side, the frame of the goal is hit now and then, and a soft
// kick along the ground can die before the line.
#include "engine/math.hpp"

namespace match::fisica {

// --- The goal (the plane x = 50; z across, y up) ---------------------------
inline constexpr float trave_raio = 0.12f;                // posts and bar are round, 0.24 thick
inline constexpr float trave_z = 7.32f + trave_raio;      // centre of each post
inline constexpr float travessao_y = 4.88f + trave_raio;  // centre of the bar
inline constexpr float rede_fundo_x = 53.6f;              // the back net
inline constexpr float trave_restituicao = 0.55f;         // a ball off the woodwork keeps about half its speed

// The goal-check volume: inside the goal, from a ball's width behind the line, so a
// ball counts once all of it has crossed (its centre beyond 50 + ball radius).
inline constexpr float golcheck_x0 = 50.45f, golcheck_x1 = 53.4f;

// --- The ball ----------------------------------------------------------------
// Mass 0.3: the kick's impulse (power 10..25) gives 33..83 units/s, 16..42 m/s, so
// the flight to the goal takes 0.26 s at full power and 0.66 s at the softest kick
// and the curl impulses of the spins (0.2 and 0.3 per step) bend it by about their
// aim offsets at the usual power of 15.
inline constexpr float bola_massa = 0.3f;
inline constexpr float bola_raio = 0.22f;
inline constexpr float bola_sensor_raio = 0.26f;  // the trigger child reaches just beyond the ball
inline constexpr float bola_arrasto = 0.05f;      // air drag: a flight loses about 1 % of its speed
// Rolling is slowed through the spin: a ball rolling on the pitch loses its speed in a
// few seconds, so a soft kick along the ground stops short of the goal.
inline constexpr float bola_arrasto_angular = 2.0f;
inline constexpr float bola_restituicao = 0.5f;
inline constexpr float bola_atrito = 0.6f;
inline constexpr engine::Vec3 marca_penalti{28.f, bola_raio, 0.f};  // where the ball is placed
inline constexpr float campo_atrito = 0.8f;
inline constexpr float gravidade = -9.81f;

// --- The keeper --------------------------------------------------------------
// The keeper stands just in front of the line. His body is a kinematic capsule
// (trunk and legs) with a box for the arms, moved by the dive animations.
inline constexpr float goleiro_x = 49.4f;
inline constexpr float goleiro_altura = 3.4f;  // capsule end to end
inline constexpr float goleiro_raio = 0.7f;
// Gloves grip and smother: a ball that meets him loses most of its speed, so a
// right guess rarely deflects in.
inline constexpr float goleiro_atrito = 1.0f, goleiro_restituicao = 0.15f;
inline constexpr engine::Vec3 goleiro_bracos{0.6f, 0.8f, 3.6f};  // arms and gloves, across the body
// How far a dive carries him. Per zone, the centre of his body at full stretch
// (height y, across z) and how far he leans (degrees, about the kick axis).
struct Alcance_Zona {
    float y, z, inclinacao;
};
inline constexpr Alcance_Zona alcance[9] = {
    {1.7f, 0.0f, 0.f},    // 0: stays in the centre, arms up
    {4.0f, 5.2f, -62.f},  // 1: high, far right
    {3.7f, 2.6f, -28.f},  // 2: high, right
    {3.7f, -2.6f, 28.f},  // 3: high, left
    {4.0f, -5.2f, 62.f},  // 4: high, far left
    {1.0f, 5.4f, -72.f},  // 5: low, far right
    {0.9f, 2.7f, -68.f},  // 6: low, right
    {0.9f, -2.7f, 68.f},  // 7: low, left
    {1.0f, -5.4f, 72.f},  // 8: low, far left
};
// A dive reaches full stretch in this time and holds it; the stand in the centre is quicker.
inline constexpr float mergulho_duracao = 0.55f;
inline constexpr float centro_duracao = 0.3f;

// --- The kicker's run-up -----------------------------------------------------
// "Player_Chute": the run-up lasts this long; the keeper commits at SetPrepare and
// the foot meets the ball at SetKick. The gap gives the keeper a head start of about
// one flight time, as a real keeper guesses before the strike.
inline constexpr float corrida_duracao = 1.6f;
inline constexpr float corrida_prepare = 0.95f;
inline constexpr float corrida_kick = 1.2f;
inline constexpr float corrida_distancia = 5.f;  // he starts this far behind the ball

// --- Controls ----------------------------------------------------------------
inline constexpr float forca_minima = 8.f;  // the power slider's minimum

}  // namespace match::fisica
