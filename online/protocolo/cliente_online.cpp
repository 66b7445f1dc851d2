/*
 * Gives an engine's realtime client its fingerprint of the football tables and its check of calls.
 * The check turns the active scene's place into a phase, asks the match scene's function for the
 * turn context, and passes both to verificar_chamada, whose empty answer lets the call run.
 * definir_contexto_partida supplies that function, kept separately for each engine.
 */
#include "online/protocolo/cliente_online.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "data/tabelas_json.hpp"
#include "engine/log.hpp"

namespace online {

namespace {
// One per game: tests run two phones in one process.
std::function<ContextoPartida()>& contexto(engine::Engine& e) {
    static std::map<engine::Engine*, std::function<ContextoPartida()>> f;
    return f[&e];
}
}  // namespace

std::string impressao_dados_originais() {
    static const std::string impressao = [] {
        std::ifstream in(data::caminho_tabelas_base(), std::ios::binary);
        if (!in) {
            engine::log::warning("Online: the shipped football tables cannot be read; no game will match this one");
            return std::string("unreadable");
        }
        // FNV-1a, 64 bits: a fingerprint, not a secret.
        uint64_t h = 1469598103934665603ull;
        // The raw bytes are hashed, so tables that differ only in a line ending already give
        // another fingerprint.
        for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
            h ^= uint8_t(*it);
            h *= 1099511628211ull;
        }
        // Sixteen padded hex digits and the closing zero.
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
        return std::string(hex);
    }();
    return impressao;
}

engine::net::NetClient& cliente_online(engine::Engine& e) {
    auto& c = engine::net::NetClient::of(e);
    c.set_fingerprint(impressao_dados_originais());
    c.set_call_check([&e](const engine::net::Call& call, std::string& why) {
        auto fase = fase_do_lugar(e.scenes().active_index(), e.scenes().index_of(cena_lobby));
        if (!fase) {
            why = "this scene is not an online scene";
            return false;
        }
        auto& f = contexto(e);
        // With no function set, the context stays empty and turn-bound calls pass from either
        // phone.
        ContextoPartida ctx = f ? f() : ContextoPartida{};
        why = verificar_chamada(call, *fase, ctx);
        return why.empty();
    });
    return c;
}

void definir_contexto_partida(engine::Engine& e, std::function<ContextoPartida()> f) { contexto(e) = std::move(f); }

}  // namespace online
