#pragma once
// The target and glove markers and the zone markers: each has an animator (the
// triggers "Click" and "Spy") and its picture on the child "Imagem".
#include "engine/game_object.hpp"

namespace match {

// Shows or hides the marker's picture.
void AtivaMarcador(engine::GameObject& marcador, bool mostrar);
// Flips whether the marker's picture is drawn.
void AlternaMarcador(engine::GameObject& marcador);
// The marker was placed by a tap or a joystick move: its picture shows, and a tap plays "Click".
void AnimaClique(engine::GameObject& marcador);
// The scout's hint on a zone marker ("Spy").
void MostraDica(engine::GameObject& canto);

}  // namespace match
