#pragma once
// The pictures of the brackets, drawn by code once and kept: the 18 connector pieces (three
// sets, each a left and a right half, undecided, home won, away won), the badge of a club
// not yet known and the champion's crown.
#include "engine/resources.hpp"

namespace hubs {

engine::SpritePtr Sprite_Peca_Chave(int peca);  // none outside 0-17
engine::SpritePtr Sprite_Escudo_Vazio();
engine::SpritePtr Sprite_Coroa();

}  // namespace hubs
