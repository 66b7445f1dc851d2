#pragma once
// The scene builders of match preparation, for the scene order.
#include "engine/scenes.hpp"

namespace data {
struct Modo_Jogo;
}

namespace preparation {

void build_amistoso_selecao(engine::Scene& cena);
void build_amistoso_ordem(engine::Scene& cena);
// The line-up scene of a mode (the friendly and the four competition modes): one screen
// configured by the mode's policy.
engine::SceneBuilder build_escalacao(const data::Modo_Jogo& modo);

}  // namespace preparation
