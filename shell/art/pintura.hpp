#pragma once
// Small square pictures painted pixel by pixel from coordinates in -1..1 (markers,
// icons, rings), and the aim ring the match and the controls practice both show.
#include <functional>

#include "engine/resources.hpp"

namespace penalti::art {

engine::SpritePtr pintar(const char* nome, int n, const std::function<engine::Color(float u, float v)>& f);
// Distance from the picture's centre, and the soft-edged band between radii r0 and r1.
float raio(float u, float v);
float banda(float r, float r0, float r1);

// A faint dashed white ring with a dot: where an aim or glove marker stands before it
// has been moved, while its own picture is hidden.
engine::SpritePtr contorno_mira();

}  // namespace penalti::art
