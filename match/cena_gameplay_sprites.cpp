/*
 * Draws small round pictures from formulas instead of loading them. Apart from the ring fetched
 * from penalti::art, a function hands pintar a name, a size and a lambda that turns a point (u, v)
 * into a colour, with shapes built from distance tests around the centre. The results sit in
 * function-local statics, so a picture is painted once and later calls return the same pointer.
 * Callers therefore share the sprite, and a change made through one pointer shows wherever it is
 * used.
 */
#include "match/cena_gameplay_sprites.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "shell/art/pintura.hpp"

namespace match::cena {

using engine::Color;
using engine::Image;
using penalti::art::banda;
using penalti::art::pintar;
using penalti::art::raio;

engine::SpritePtr sprite_alvo() {
    static auto s = pintar("Alvo", 96, [](float u, float v) {
        float r = raio(u, v);
        // Taking the largest alpha rather than a sum keeps overlaps of rings, centre dot and cross
        // from adding up; the cross stops at 0.95, the outer ring's edge.
        float a = std::max({banda(r, 0.78f, 0.95f), banda(r, 0.42f, 0.55f), r < 0.14f ? 1.f : 0.f,
                            (std::fabs(u) < 0.05f || std::fabs(v) < 0.05f) && r < 0.95f ? 0.9f : 0.f});
        return Color(1, 0.25f, 0.15f, a);
    });
    return s;
}

engine::SpritePtr sprite_luva() {
    static auto s = pintar("Luva", 96, [](float u, float v) {
        // A palm with four fingers and a thumb, in keeper-glove green.
        bool palma = raio(u * 1.1f, v + 0.25f) < 0.55f;
        bool dedo = false;
        for (int i = 0; i < 4; ++i) {
            // Finger centres fall at -0.36, -0.12, 0.12 and 0.36; with a half width of 0.1 a gap
            // of 0.04 stays between neighbours. The inner two reach v = 0.702, the outer two
            // 0.606.
            float cx = -0.36f + 0.24f * float(i);
            if (std::fabs(u - cx) < 0.1f && v > -0.1f && v < 0.75f - std::fabs(cx) * 0.4f) dedo = true;
        }
        bool polegar = raio(u + 0.6f, v + 0.05f) < 0.16f;
        bool borda = raio(u * 1.1f, v + 0.25f) > 0.47f && palma;
        if (!(palma || dedo || polegar)) return Color(0, 0, 0, 0);
        return borda ? Color(0.1f, 0.1f, 0.1f, 1) : Color(0.45f, 0.95f, 0.25f, 0.95f);
    });
    return s;
}

engine::SpritePtr sprite_contorno_mira() { return penalti::art::contorno_mira(); }

engine::SpritePtr sprite_impacto() {
    static auto s = pintar("Impacto", 96, [](float u, float v) {
        float r = raio(u, v);
        float ang = std::atan2(v, u);
        // Eight rays, long and short by turns, around a bright core.
        float raios = std::pow(std::fabs(std::cos(ang * 4)), 6.f);
        // The ray length switches where raios is zero, as at ang = pi/8, so no step shows there.
        // At ang = 0 the remainder is 3pi/8, giving a reach of 0.75; at pi/4 it is pi/8, giving
        // 0.95.
        float alcance =
            0.35f + (std::fmod(ang + 7 * 3.14159265f / 8, 3.14159265f / 2) < 3.14159265f / 4 ? 0.6f : 0.4f) * raios;
        float nucleo = engine::clamp01((0.32f - r) / 0.06f);
        // Multiplying by raios again fades the sides of a ray; without it the base reach of 0.35
        // would leave a disc around the core.
        float raio_a = r < alcance ? engine::clamp01((alcance - r) / 0.08f) * raios : 0.f;
        float a = std::max(nucleo, raio_a);
        Color c = r < 0.22f ? Color(1, 1, 1, a) : Color(1, 0.85f, 0.3f, a);
        return c;
    });
    return s;
}

engine::SpritePtr sprite_canto() {
    static auto s = pintar("Canto", 64, [](float u, float v) {
        float r = raio(u, v);
        return Color(1, 0.95f, 0.2f, r < 1 ? 0.55f * (1 - r * r) + banda(r, 0.85f, 0.97f) * 0.45f : 0);
    });
    return s;
}

engine::SpritePtr sprite_icone_chute(int tipo) {
    static engine::SpritePtr s[3] = {
        pintar("Icone_Gol", 48,
               [](float u, float v) {
                   float r = raio(u, v);
                   bool ok = (std::fabs(v - (-0.15f - u * 0.9f)) < 0.14f && u > -0.05f && u < 0.5f) ||
                       (std::fabs(v - (u * 1.1f + 0.12f)) < 0.14f && u > -0.5f && u < 0.05f);
                   if (r > 0.95f) return Color(0, 0, 0, 0);
                   return ok ? Color(1, 1, 1, 1) : Color(0.15f, 0.75f, 0.3f, 1);
               }),
        pintar("Icone_Perdeu", 48,
               [](float u, float v) {
                   float r = raio(u, v);
                   bool x = (std::fabs(u - v) < 0.16f || std::fabs(u + v) < 0.16f) && r < 0.6f;
                   if (r > 0.95f) return Color(0, 0, 0, 0);
                   return x ? Color(1, 1, 1, 1) : Color(0.85f, 0.15f, 0.15f, 1);
               }),
        pintar("Icone_Vazio", 48, [](float u, float v) {
            float r = raio(u, v);
            if (r > 0.95f) return Color(0, 0, 0, 0);
            return r > 0.78f ? Color(0.85f, 0.85f, 0.85f, 1) : Color(0.2f, 0.22f, 0.28f, 0.85f);
        })};
    // A tipo outside 0 to 2 falls back to the not-yet-taken icon, so -1 or 7 is never used as an
    // index.
    return s[tipo < 0 || tipo > 2 ? 2 : tipo];
}

engine::SpritePtr sprite_efeito(int efeito) {
    static engine::SpritePtr s[4];
    int e = efeito < 0 || efeito > 3 ? 0 : efeito;
    // Slots are painted on first request, one per effect, and the lambda holds its own copy of e.
    // Out-of-range values have already become 0, the plain ball.
    if (!s[e])
        s[e] = pintar("Efeito", 72, [e](float u, float v) {
            float r = raio(u, v);
            bool bola = r < 0.5f;
            bool mancha = bola && std::sin(u * 9) * std::sin(v * 9 + 0.7f) > 0.55f;
            float a = std::atan2(v, u);
            bool seta = false;
            if (e == 1 || e == 2) {  // a curve around the ball with a head
                float sinal = e == 1 ? 1.f : -1.f;
                seta = banda(r, 0.68f, 0.82f) > 0.5f && a * sinal > -0.5f && a * sinal < 2.4f;
                float hx = sinal * 0.12f, hy = 0.8f;
                seta = seta || (std::fabs(u - hx) + std::fabs(v - hy) < 0.18f);
            } else if (e == 3) {  // a dip: an arc over the top coming down
                seta = banda(r, 0.68f, 0.82f) > 0.5f && v > 0;
                // The arrow head is a diamond at the right-hand end of the upper half ring, just
                // below the middle.
                seta = seta || (std::fabs(u - 0.75f) + std::fabs(v + 0.05f) < 0.2f);
            }
            if (seta) return Color(1, 0.85f, 0.1f, 1);
            if (bola) return mancha ? Color(0.1f, 0.1f, 0.12f, 1) : Color(0.97f, 0.97f, 0.97f, 1);
            return Color(0, 0, 0, 0);
        });
    return s[e];
}

engine::SpritePtr sprite_disco(Color c) {
    // Drawn large with a soft rim, so a coin the size of a card keeps a smooth edge;
    // one picture per colour for the whole run.
    static std::map<std::array<float, 4>, engine::SpritePtr> feitos;
    // The key is the exact four floats, so a slightly different shade or alpha adds another entry,
    // and entries are not removed. A new key starts as a null pointer, which triggers the
    // painting.
    auto& s = feitos[{c.r, c.g, c.b, c.a}];
    if (!s)
        s = pintar("Disco", 256, [c](float u, float v) {
            Color k = c;
            // Scaling the alpha keeps a translucent colour translucent. The rim is full up to
            // about r = 0.952 and gone at 0.96.
            k.a *= engine::clamp01((0.96f - raio(u, v)) * 128.f);
            return k;
        });
    return s;
}

}  // namespace match::cena
