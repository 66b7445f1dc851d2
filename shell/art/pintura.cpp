/*
 * Turns a colour function into a square sprite by calling it once per pixel. raio and banda shape
 * soft rings for such functions, and contorno_mira combines them into a ring that is painted once
 * and then shared.
 */
#include "shell/art/pintura.hpp"

#include <algorithm>
#include <cmath>

namespace penalti::art {

using engine::Color;

engine::SpritePtr pintar(const char* nome, int n, const std::function<Color(float, float)>& f) {
    auto img = std::make_shared<engine::Image>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Samples pixel centres, with v flipped so that up is positive.
            float u = (float(x) + 0.5f) / float(n) * 2 - 1, v = 1 - (float(y) + 0.5f) / float(n) * 2;
            Color c = f(u, v);
            uint8_t* p = img->pixel(x, y);
            p[0] = uint8_t(engine::clamp01(c.r) * 255), p[1] = uint8_t(engine::clamp01(c.g) * 255);
            p[2] = uint8_t(engine::clamp01(c.b) * 255), p[3] = uint8_t(engine::clamp01(c.a) * 255);
        }
    auto s = std::make_shared<engine::Sprite>();
    s->name = nome;
    s->image = img;
    s->pixels_per_unit = float(n);
    return s;
}

float raio(float u, float v) { return std::sqrt(u * u + v * v); }

float banda(float r, float r0, float r1) {
    const float e = 0.04f;
    // Full between the radii, fading over 0.04 outside them: banda(0.70, 0.72, 0.86) is 0.5.
    return engine::clamp01((r - r0) / e + 1) * engine::clamp01((r1 - r) / e + 1) * (r >= r0 - e && r <= r1 + e);
}

engine::SpritePtr contorno_mira() {
    static auto s = pintar("Contorno_Mira", 96, [](float u, float v) {
        float r = raio(u, v);
        float ang = std::atan2(v, u);
        // Dashes of 30 degrees every 45, so eight; adding pi keeps fmod's input positive.
        bool traco = std::fmod(ang + 3.14159265f + 0.2f, 3.14159265f / 4) < 3.14159265f / 6;
        float a = std::max(traco ? banda(r, 0.72f, 0.86f) : 0.f, r < 0.12f ? 1.f : 0.f);
        return Color(1, 1, 1, 0.75f * a);
    });
    return s;
}

}  // namespace penalti::art
