#pragma once
// The scene "Tutorial", opened from the main menu: one scripted match that teaches the
// controls (kicking at an empty goal, then keeping goal with the automatic and the manual
// keeper) and leads back to "Main_Menu".
#include "engine/scenes.hpp"

namespace online::tutorial {

void build_tutorial(engine::Scene& s);

}  // namespace online::tutorial
