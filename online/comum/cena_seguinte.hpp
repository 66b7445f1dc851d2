#pragma once
// Online play moves through its scenes by name: the lobby, club choice, line-up, kicking
// order, then the match. The host moves both phones on; the relay carries the scene's place.
#include <string_view>

#include "engine/net/net_client.hpp"

namespace online {

// The online scene after `atual`; "" after the match and for a scene outside online play.
std::string_view Cena_Seguinte(std::string_view atual);
// The host's move from the active scene to the next one, for both phones; false when the
// active scene has no next one.
bool Carregar_Seguinte(engine::net::NetClient& net);

}  // namespace online
