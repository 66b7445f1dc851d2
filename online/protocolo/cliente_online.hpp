#pragma once
// The game's side of the realtime client: the fingerprint of the football data
// both phones must share, and the check of every call against the message table
// in the scene where it arrives.
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "engine/net/net_client.hpp"
#include "online/protocolo/mensagens_online.hpp"

namespace online {

inline constexpr const char* cena_lobby = "Multiplayer_Lobby";

// A short hash of the shipped football tables (the unedited data): two games
// meet only when theirs are equal.
std::string impressao_dados_originais();

// The client with the game's fingerprint and the table's check installed.
engine::net::NetClient& cliente_online(engine::Engine& e);

// The match scene of this game says who kicks and who won the toss, for the checks
// that depend on the turn; an empty function (the default) knows nothing yet.
void definir_contexto_partida(engine::Engine& e, std::function<ContextoPartida()> f);

}  // namespace online
