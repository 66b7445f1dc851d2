#pragma once
// The phone's back button (Escape on a keyboard) presses the screen's own back or
// close button: each screen marks its back and close buttons, and a press takes the
// one on top of what is shown (an open panel's close before the screen's back).
// Nothing happens while the screen fades or a scene change is on its way, so one
// press never acts twice.
#include "engine/engine.hpp"

namespace engine {
class Button;
}

namespace shell {

// Marks a button as its screen's back or close button.
class Botao_Voltar : public engine::Component {};
engine::Button& marcar_voltar(engine::Button& b);

// A fade covers the screen or a scene change has been asked for. (A tap on a button
// shown through a fade-in still acts: only the fade-out takes the presses.)
bool tela_em_transicao();

// Closes the open panel on top (Painel_Tela): presses its marked close button, or else
// its button labelled close, back or cancel; false when no open panel has one.
bool fechar_painel_do_topo();

// Presses the shown, usable marked button drawn last (on top); false when there is none.
bool pressionar_voltar_da_tela();

}  // namespace shell
