/*
 * Turns the room's head count into one flag that the per-frame update watches. Players entering or
 * leaving only recompute the counts, the flag and the label; the next update on the host closes
 * the room and sends "InLevel". A phone that receives it fades out and waits one second, after
 * which only the host loads the next scene.
 */
#include "online/lobby/verifica_jogadores.hpp"

#include "online/comum/cena_seguinte.hpp"
#include "online/lobby/fade_canvas_multiplayer.hpp"
#include "online/lobby/menu_multiplayer_manager.hpp"
#include "online/protocolo/mensagens_online.hpp"

namespace online {

void VerificaJogadores::awake() {
    if (!pv) pv = object().get<engine::net::NetView>();
    if (pv) pv->on("InLevel", [this](const engine::net::Call&) { InLevel(); });
}

void VerificaJogadores::on_enable() {
    NetListenerComponent::on_enable();
    JogadoresUpdate();
}

void VerificaJogadores::start() {
    if (!menu) menu = object().engine().find_object_of_type<MenuMultiplayer_Manager>(true);
}

void VerificaJogadores::JogadoresUpdate() {
    iPlayers = net().players();
    iMaxSala = net().max_players();
    if (menu) menu->AtualizaUIEspera(std::to_string(iPlayers) + ":" + std::to_string(iMaxSala));
    pronto = iPlayers == iMaxSala;
}

void VerificaJogadores::update() { EsperaJogadores(); }

void VerificaJogadores::EsperaJogadores() {
    if (pronto) StartGame();
}

void VerificaJogadores::StartGame() {
    if (!net().is_host()) return;
    // Closed first, so no third phone can come in while the scenes change.
    net().set_room_open(false);
    // Lowered before the call goes out, or the next frame's update would send "InLevel" again.
    pronto = false;
    if (pv) pv->rpc("InLevel");
}

void VerificaJogadores::InLevel() {
    // A repeated call stops here; a second coroutine would load the next scene twice.
    if (trocando_) return;
    trocando_ = true;
    start_coroutine(WaitLevel());
}

engine::Task VerificaJogadores::WaitLevel() {
    if (auto* f = Fade_Canvas_Multiplayer::instance()) f->FadeOut();
    co_await engine::wait_seconds(1);
    // The guest's copy follows through the relay.
    if (net().is_host()) Carregar_Seguinte(net());
}

}  // namespace online
