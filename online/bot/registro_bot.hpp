#pragma once
// The JSON record a scripted player writes of its online run: the set-up it held when
// the match opened (clubs, kits, weather, line-ups, orders), then the match as this
// phone saw it (the toss, every kick, the score, the winner, the wins credited).
#include <nlohmann/json.hpp>

namespace online {

class GM_Gameplay_Multiplayer;
class UI_Manager_Multiplayer;

// The set-up in Dados_Jogo_Multiplayer.
nlohmann::json Registro_Preparacao();
// The match on this phone's manager and interface.
nlohmann::json Registro_Partida(const GM_Gameplay_Multiplayer& gm, const UI_Manager_Multiplayer& ui);

}  // namespace online
