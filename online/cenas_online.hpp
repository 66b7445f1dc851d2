#pragma once
// The scenes of online play: the lobby, then club choice, line-up and kicking
// order; the match after them says "coming soon" until it is built.
#include <string>

#include "engine/engine.hpp"

namespace online {

void build_multiplayer_lobby(engine::Scene& cena);
void build_selecao_multiplayer(engine::Scene& cena);
void build_escalacao_multiplayer(engine::Scene& cena);
void build_ordem_multiplayer(engine::Scene& cena);
void build_gameplay_multiplayer(engine::Scene& cena);

// The names of the four scenes after the lobby, in order.
inline constexpr const char* cenas_apos_lobby[] = {"Multiplayer_Selecao", "Multiplayer_Escalacao", "Multiplayer_Ordem",
                                                   "Multiplayer_Gameplay"};

}  // namespace online
