#pragma once
// Small pictures the match scene draws for itself: the target and glove markers,
// the zone hint, the kick icons, the spin icons and the keeper switch.
#include "engine/resources.hpp"

namespace match::cena {

engine::SpritePtr sprite_alvo();
engine::SpritePtr sprite_luva();
// The faint ring each marker shows while its own picture is hidden.
engine::SpritePtr sprite_contorno_mira();
engine::SpritePtr sprite_canto();
// A white and gold burst with rays: the foot meets the ball.
engine::SpritePtr sprite_impacto();
// Kick icons: 0 goal, 1 missed, 2 not yet taken.
engine::SpritePtr sprite_icone_chute(int tipo);
// Spin icons 0-3: a ball with an arrow (none, curling right, curling left, dipping).
engine::SpritePtr sprite_efeito(int efeito);
engine::SpritePtr sprite_disco(engine::Color c);  // a plain round picture (badges' backing, the coin)

}  // namespace match::cena
