/*
 * Looks up the active scene in the ordered list of online scenes and has the network client load
 * the one after it.
 */
#include "online/comum/cena_seguinte.hpp"

#include "data/modo_jogo.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "online/cenas_online.hpp"

namespace online {

std::string_view Cena_Seguinte(std::string_view atual) {
    if (atual == data::Modo_Online().carrega) return cenas_apos_lobby[0];
    // Stopping at i + 1 < size keeps the read of the next entry inside the list; the last scene
    // falls through to the empty name.
    for (std::size_t i = 0; i + 1 < std::size(cenas_apos_lobby); ++i)
        if (atual == cenas_apos_lobby[i]) return cenas_apos_lobby[i + 1];
    return {};
}

bool Carregar_Seguinte(engine::net::NetClient& net) {
    const std::string_view atual = engine::scenes().active_name();
    const int lugar = engine::scenes().index_of(Cena_Seguinte(atual));
    if (lugar < 0) {
        engine::log::warning("Online: no scene follows " + std::string(atual));
        return false;
    }
    return net.load_scene(lugar);
}

}  // namespace online
