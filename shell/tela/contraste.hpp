#pragma once
// Contrast of a text colour against what it is drawn on, as the accessibility guides
// count it (1:1 for equal colours up to 21:1 for black on white), and the lift that makes
// a club's own colour readable on the hubs' dark lists without changing its hue.
#include "engine/math.hpp"

namespace shell {

// The relative luminance of an sRGB colour (alpha not read).
float luminancia(engine::Color c);
// The contrast ratio of two opaque colours, 1 to 21.
float contraste(engine::Color a, engine::Color b);
// `c` drawn with its alpha over the opaque `fundo`.
engine::Color sobre(engine::Color c, engine::Color fundo);
// The text contrast every hub list row keeps against its panel.
inline constexpr float contraste_minimo = 4.5f;
// `texto` itself when it reads on `fundo`, else mixed towards white (on a dark ground) or
// black (on a light one) just enough to reach `minimo`.
engine::Color legivel(engine::Color texto, engine::Color fundo, float minimo = contraste_minimo);

}  // namespace shell
