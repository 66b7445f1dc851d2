#pragma once
// What the online match takes from the other phone, checked before it changes
// anything: every zone, spin, power, aim and counter in range and finite. The
// kick rules themselves are the offline ones (zones, scatter, power, the knockout
// end rule); only the scout's threshold differs online.
#include <string>

#include "engine/math.hpp"

namespace online {

// Kick marks fill slots 1..5.
inline constexpr int casas_marcas = 5;

bool Zona_Valida(int zona);       // 0..8
bool Efeito_Valido(int efeito);   // 0..3
bool Contador_Valido(int lugar);  // 0..10, a kicker counter through an order of eleven
// An aim on the goal's plane (the referee checks its height and side): a tap hits the
// target collider a step either side of the markers' plane.
bool Mira_No_Plano(engine::Vec3 mira);
// A score or kick count a shoot-out can reach.
bool Placar_Valido(int gols);

// The scout's hint is offered online for a keeping club whose scout level is above 3.
inline bool Olheiro_Online(int olheiro) { return olheiro > 3; }

}  // namespace online
