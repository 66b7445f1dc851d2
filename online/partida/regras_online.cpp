/*
 * Stateless range checks that answer yes or no; the zone and counter limits are the offline rules'
 * own constants.
 */
#include "online/partida/regras_online.hpp"

#include <cmath>

#include "match/regras/ordem_cobranca.hpp"
#include "match/regras/zona_gol.hpp"

namespace online {

bool Zona_Valida(int zona) { return zona >= 0 && zona < match::zonas_gol; }
bool Efeito_Valido(int efeito) { return efeito >= 0 && efeito <= 3; }
bool Contador_Valido(int lugar) { return lugar >= 0 && lugar < match::lugares_ordem; }

// Both ends are inclusive; y and z go untested here.
bool Mira_No_Plano(engine::Vec3 m) { return std::isfinite(m.x) && std::abs(m.x - match::linha_gol_x) <= 2.f; }

bool Placar_Valido(int gols) { return gols >= 0 && gols <= 1000; }

}  // namespace online
