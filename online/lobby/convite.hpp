#pragma once
// The lobby's texts that are built rather than looked up: the invitation that
// carries the room code, its share link, and the message key for every way a
// connection or a join can fail.
#include <string>
#include <string_view>

#include "engine/net/wire.hpp"

namespace online {

// "Come play" line, a line break, the room-code label, then " _*CODE*_".
std::string texto_convite(const std::string& sala);
// A URL query value: UTF-8 bytes outside the unreserved set as %XX.
std::string codificar_url(std::string_view texto);
// The share link of the messaging app ("Link.Convite" setting) carrying the text.
std::string link_convite(const std::string& texto);

// The "Multiplayer.Falha.*" key that explains why the connection ended.
const char* chave_falha_conexao(engine::net::Cause c);
// The "Multiplayer.Falha.*" key that explains a refused join or creation.
const char* chave_falha_sala(engine::net::Refusal r);

}  // namespace online
