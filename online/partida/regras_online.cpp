#include "online/partida/regras_online.hpp"

#include <cmath>

#include "match/constantes_partida.hpp"
#include "match/regras/ordem_cobranca.hpp"
#include "match/regras/zona_gol.hpp"

namespace online {

namespace {
bool finito(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

bool Zona_Valida(int zona) { return zona >= 0 && zona < match::zonas_gol; }
bool Efeito_Valido(int efeito) { return efeito >= 0 && efeito <= 3; }
bool Contador_Valido(int lugar) { return lugar >= 0 && lugar < match::lugares_ordem; }

bool Forca_Valida(float forca, int max_power) {
    return std::isfinite(forca) && forca >= match::fisica::forca_minima && forca <= float(max_power - 1);
}

bool Mira_Valida(engine::Vec3 m) {
    if (!finito(m)) return false;
    // A tap aims at the hit point of the goal's target plane, a step either side of the markers' plane.
    if (std::abs(m.x - match::linha_gol_x) > 2.f) return false;
    auto limitada = match::Limitar_Alvo(m);
    return limitada.y == m.y && limitada.z == m.z;
}

bool Placar_Valido(int gols) { return gols >= 0 && gols <= 1000; }

}  // namespace online
