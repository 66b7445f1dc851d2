#pragma once
// The kicking and keeping sets of one orientation, the same in every kind of match that
// has them (the friendly, training, the online match): the kick and dive buttons, the spin button with the
// name of the spin it holds, the power bar, the automatic keeper with its dot, the scout,
// the helpers (show target / glove, the kicker's favourite corner, taunt), the joystick
// and the next-kick button. The kicker waits at the bottom left of a portrait screen for
// his run-up, so the sets keep to the right column and a row over the stands there.
#include <functional>

#include "engine/engine.hpp"
#include "engine/ui/text.hpp"

namespace engine {
class UiImage;
class Button;
}  // namespace engine

namespace match {

class Interface_Partida;

// The groups of one copy, for a kind's interface that shows or hides them with its own
// panels (the rest is filled on `gm`: btnChute, btnDefesa, btnOlheiro, sldForca, iconAutoGK,
// iconEfeito, txtEfeito, uiAtaque, uiDefesa, joy, btnNext, sinalCorrida).
struct Controles_Turno {
    engine::GameObject *ataque = nullptr, *defesa = nullptr;  // "Ataque" and "Defesa"
};

// The run-up's bar with its "dive now" sign and the automatic keeper's hint to move the
// glove, into `pai` (the match interface shows and fills them, Sinal_Corrida).
void construir_sinal_corrida(engine::GameObject& pai, Interface_Partida& gm, bool paisagem);

// Every control calls its step on `gm` (the kind answers through its hooks); the next-kick
// button calls `proxima` (none: a kind whose turns move on by themselves has no such button).
Controles_Turno construir_controles_turno(engine::GameObject& canv, Interface_Partida& gm,
                                          std::function<void()> proxima, bool paisagem);

}  // namespace match
