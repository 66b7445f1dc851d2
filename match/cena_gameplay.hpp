#pragma once
// The scene "Amistoso_Gameplay": the penalty match of every single-player mode.
#include "engine/scenes.hpp"

namespace match {

void build_amistoso_gameplay(engine::Scene& s);

}  // namespace match
