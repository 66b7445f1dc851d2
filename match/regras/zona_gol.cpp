#include "match/regras/zona_gol.hpp"

namespace match {

int Zona_Gol(float y, float z) {
    // Tested in this order, a later match overriding an earlier one, so the band edges
    // z = +-1.2 and z = +-4 belong to the inner side zones and y = 2.5 counts as low.
    int zona = 0;  // the open centre band
    const int base = y > 2.5f ? 0 : 4;
    if (z > 4.0f) zona = base + 1;
    else if (z >= 1.2f && z <= 4.0f) zona = base + 2;
    else if (z >= -4.0f && z <= -1.2f) zona = base + 3;
    else if (z < -4.0f) zona = base + 4;
    return zona;
}

engine::Vec3 Ponto_Na_Zona(int zona, engine::Random& rng, Caixas_Zona caixas) {
    struct Retangulo {
        float y0, y1, z0, z1;
    };
    static constexpr Retangulo centro{0.0f, 5.0f, -1.2f, 1.2f};
    static constexpr Retangulo retangulos[8] = {
        {2.5f, 5.0f, 4.0f, 7.3f}, {2.5f, 5.0f, 1.2f, 4.0f}, {2.5f, 5.0f, -4.0f, -1.2f}, {2.5f, 5.0f, -7.3f, -4.0f},
        {0.0f, 2.5f, 4.0f, 7.3f}, {0.0f, 2.5f, 1.2f, 4.0f}, {0.0f, 2.5f, -4.0f, -1.2f}, {0.0f, 2.5f, -7.3f, -4.0f},
    };
    Retangulo r = zona >= 1 && zona <= 8 ? retangulos[zona - 1] : centro;
    if (caixas == Caixas_Zona::Tutorial && zona == 8) r.z0 = -7.0f;
    const float y = rng.range(r.y0, r.y1);
    const float z = rng.range(r.z0, r.z1);
    return {linha_gol_x, y, z};
}

engine::Vec3 Limitar_Alvo(engine::Vec3 p) { return {p.x, engine::clamp(p.y, 0.f, 6.f), engine::clamp(p.z, -8.f, 8.f)}; }

engine::Vec3 Limitar_Luva(engine::Vec3 p) {
    return {p.x, engine::clamp(p.y, 0.2f, 5.5f), engine::clamp(p.z, -7.5f, 7.5f)};
}

}  // namespace match
