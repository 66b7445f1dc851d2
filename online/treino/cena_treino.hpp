#pragma once
// The scene "Treino": penalty practice against the computer, on the match's own pitch,
// goal, ball and figures, with the training menus.
#include "engine/scenes.hpp"

namespace online {

void build_treino(engine::Scene& s);

}  // namespace online
