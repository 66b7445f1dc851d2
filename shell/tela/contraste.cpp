/*
 * Channels become linear light, then one luminance; contrast compares two luminances, and legivel
 * moves a text colour towards white or black until that ratio suffices.
 */
#include "shell/tela/contraste.hpp"

#include <algorithm>
#include <cmath>

namespace shell {

namespace {
float linear(float v) {
    v = std::clamp(v, 0.f, 1.f);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}
engine::Color mistura(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}
}  // namespace

float luminancia(engine::Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }

float contraste(engine::Color a, engine::Color b) {
    const float la = luminancia(a), lb = luminancia(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color sobre(engine::Color c, engine::Color fundo) {
    const float a = std::clamp(c.a, 0.f, 1.f);
    return {c.r * a + fundo.r * (1 - a), c.g * a + fundo.g * (1 - a), c.b * a + fundo.b * (1 - a), 1};
}

engine::Color legivel(engine::Color texto, engine::Color fundo, float minimo) {
    // Near 0.18 both targets contrast about equally (white 1.05 / 0.23 = 4.57, black 0.23 / 0.05 =
    // 4.6), so either side can reach 4.5.
    const engine::Color alvo = luminancia(fundo) < 0.18f ? engine::Color::white() : engine::Color::black();
    for (int passo = 0; passo <= 20; ++passo) {
        const auto c = mistura(texto, alvo, float(passo) / 20);
        if (contraste(c, fundo) >= minimo) return c;
    }
    return alvo;
}

}  // namespace shell
