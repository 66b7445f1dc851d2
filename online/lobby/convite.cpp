/*
 * Builds the invitation and its share link, and maps failure codes to message keys. For an
 * invitation, texto_convite makes the readable text and link_convite encodes it through
 * codificar_url. The two key functions return string literals, so the pointers stay valid and are
 * never null.
 */
#include "online/lobby/convite.hpp"

#include "engine/engine.hpp"
#include "engine/localization.hpp"

namespace online {

using engine::net::Cause;
using engine::net::Refusal;

std::string texto_convite(const std::string& sala) {
    auto& loc = engine::localization();
    // The underscore and asterisk pairs are WhatsApp's marks for italic and bold, so the code
    // stands out in the chat.
    return loc.get("Multiplayer.VemProX1") + "\n" + loc.get("Multiplayer.CodigoDaSala") + " _*" + sala + "*_";
}

std::string codificar_url(std::string_view texto) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned matters: a UTF-8 byte above 127 in a signed char would be negative and index
    // outside hex.
    for (unsigned char c : texto) {
        bool livre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~';
        if (livre) {
            out += char(c);
        } else {
            out += '%';
            // High half first, then low: byte 0xC3 gives 12 and 3, so "%C3". A line break becomes
            // "%0A" and a space "%20".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string link_convite(const std::string& texto) {
    // Trailing slashes are dropped below, so a setting with or without one yields a single slash
    // before "send".
    std::string base = engine::settings().get_string("Link.Convite", "https://api.whatsapp.com");
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/send?text=" + codificar_url(texto);
}

// There is no default case, so a compiler that warns about unhandled enumerators points out a new
// cause. Causes that break, such as ConnectionLost, get the general "lost" message.
const char* chave_falha_conexao(Cause c) {
    switch (c) {
        case Cause::ServerFull: return "Multiplayer.Falha.Lotado";
        case Cause::VersionMismatch: return "Multiplayer.Falha.Versao";
        case Cause::DataMismatch: return "Multiplayer.Falha.Dados";
        case Cause::ProtocolViolation:
        case Cause::RateLimited: return "Multiplayer.Falha.Protocolo";
        case Cause::ServerShutdown: return "Multiplayer.Falha.Desligado";
        case Cause::ConnectTimeout: return "Multiplayer.Falha.SemResposta";
        case Cause::None:
        case Cause::ClientLeft:
        case Cause::ConnectionLost:
        case Cause::Redirected: break;  // the connection follows a redirect itself; never seen here
    }
    return "Multiplayer.Falha.Perdida";
}

// Serves refused joins and refused creations alike. A malformed code and an unknown room give the
// same message, the one after the switch.
const char* chave_falha_sala(Refusal r) {
    switch (r) {
        case Refusal::RoomFull: return "Multiplayer.Falha.SalaCheia";
        case Refusal::RoomClosed: return "Multiplayer.Falha.SalaFechada";
        case Refusal::TooManyAttempts: return "Multiplayer.Falha.Tentativas";
        case Refusal::DataMismatch: return "Multiplayer.Falha.Dados";
        case Refusal::NoFreeCode:
        case Refusal::TooManyRooms: return "Multiplayer.Falha.SemSala";
        case Refusal::None:
        case Refusal::NoSuchRoom:
        case Refusal::BadCode:
        case Refusal::AlreadyInRoom: break;
    }
    return "Multiplayer.Falha.SalaInexistente";
}

}  // namespace online
