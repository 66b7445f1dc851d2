/*
 * Turns button presses into requests to the network client, and the client's notices into panel
 * changes. Requests do not wait for an answer: connecting leads to on_connected, which joins the
 * lobby, and on_lobby_joined then opens the nickname panel. From there a random match, a code or a
 * new room ends in on_room_joined or in one of the failure notices. The player counter is switched
 * on only while in a room.
 */
#include "online/lobby/conn_online.hpp"

#include "engine/log.hpp"
#include "engine/platform/app_bridge.hpp"
#include "online/lobby/convite.hpp"
#include "online/lobby/menu_multiplayer_manager.hpp"
#include "online/protocolo/cliente_online.hpp"

namespace online {

using engine::net::Cause;
using engine::net::Refusal;

// Called for its effect, as the result is dropped; it belongs in awake because start already uses
// net().
void Conn_Online::awake() { cliente_online(object().engine()); }

// Dropping an old connection also makes Conectar usable, since that returns at once unless the
// client is disconnected.
void Conn_Online::start() {
    // The lobby always opens not connected, whatever scene came before it.
    if (net().state() != engine::net::ClientState::Disconnected) net().disconnect();
}

// The fields of the copy on show: the lobby's panels hold both.
engine::InputField* Conn_Online::inputNick() const {
    return menuMultiplayer ? menuMultiplayer->paineis.shown().iptName : nullptr;
}
engine::InputField* Conn_Online::inputRoom() const {
    return menuMultiplayer ? menuMultiplayer->paineis.shown().iptNameAmigo : nullptr;
}

void Conn_Online::Conectar() {
    if (net().state() != engine::net::ClientState::Disconnected) return;
    net().connect();  // a failure to start is told as a disconnection next frame
    // A failure arrives a frame later, so this panel has been opened by the time WaitInFail looks
    // for it to close it.
    if (menuMultiplayer) menuMultiplayer->InConnecting();
}

void Conn_Online::Login() {
    // Set before the join, so the player enters the room under this name.
    if (inputNick()) net().set_nickname(inputNick()->text());
    net().join_random();
    if (menuMultiplayer) menuMultiplayer->InBusca();
}

void Conn_Online::LoginAmigo() {
    // The friend panel has no name field, and JoinRoom and CreateRoom do not set one, so the
    // nickname must be handed over here.
    if (inputNick()) net().set_nickname(inputNick()->text());
    if (menuMultiplayer) menuMultiplayer->InAmigo();
}

void Conn_Online::JoinRoom() {
    // The same test that enables the button in the menu's update(), repeated so an incomplete code
    // sends nothing.
    if (!inputRoom() || !engine::net::valid_code(inputRoom()->text())) return;
    net().join_room(inputRoom()->text());
}

void Conn_Online::CreateRoom(bool isVisible) {
    if (net().state() == engine::net::ClientState::Connected) net().create_room(isVisible);
}

// Leaves the room but keeps the connection, so the player returns to the nickname panel and can
// join again.
void Conn_Online::ExitSala() {
    net().leave_room();
    if (verificaJogadores) verificaJogadores->set_active(false);
    if (menuMultiplayer) menuMultiplayer->OutSettings();
}

// The panel is closed here because on_disconnected stays silent for the player's own leaving.
// CancelaConexao follows the same pattern with the connecting panel.
void Conn_Online::ExitLobby() {
    net().disconnect();
    if (menuMultiplayer) menuMultiplayer->OutLogin();
}

void Conn_Online::CancelaConexao() {
    net().disconnect();
    if (menuMultiplayer) menuMultiplayer->OutConnecting();
}

void Conn_Online::SendWhatsapp() {
    // The invitation carries the room code, so outside a room there is nothing to send.
    if (!net().in_room()) return;
    std::string texto = texto_convite(net().room_code());
    engine::app_bridge().open_url(link_convite(texto));
    engine::log::line(texto);
}

void Conn_Online::on_connected() {
    net().set_scene_sync(true);
    net().join_lobby();
}

void Conn_Online::on_lobby_joined() {
    if (menuMultiplayer) menuMultiplayer->InLogin();
}

void Conn_Online::on_join_failed(Refusal why, bool random) {
    if (random) engine::log::line("Join Random Failed!");
    engine::log::line(std::string("Join failed: ") + engine::net::refusal_name(why));
    // A failed random match uses the friend failure panel too; InAmigoFail also hides the
    // searching panel.
    if (menuMultiplayer) menuMultiplayer->InAmigoFail(chave_falha_sala(why));
}

void Conn_Online::on_create_failed(Refusal why) {
    // The relay draws the code, so a refusal is not a clash to retry: say so.
    engine::log::line(std::string("Room not created: ") + engine::net::refusal_name(why));
    if (menuMultiplayer) menuMultiplayer->InAmigoFail(chave_falha_sala(why));
}

void Conn_Online::on_room_joined() {
    engine::log::line("Current room: " + net().room_code());
    // Name and code are read back from the client, since in a random match no code was ever typed.
    if (menuMultiplayer) menuMultiplayer->InSettings(net().nickname(), net().room_code());
    if (verificaJogadores) verificaJogadores->set_active(true);
}

void Conn_Online::on_disconnected(Cause cause) {
    // Stopped for every cause, because ExitLobby and CancelaConexao do not stop the counter
    // themselves.
    if (verificaJogadores) verificaJogadores->set_active(false);
    // The player's own leaving needs no word; every other ending says why.
    if (cause != Cause::ClientLeft && menuMultiplayer) menuMultiplayer->InFailConnection(chave_falha_conexao(cause));
}

}  // namespace online
