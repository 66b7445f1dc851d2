#pragma once
// The lobby's connection side: connect, nickname, random match, a room for a
// friend by code, leave, the invitation; and the reactions to the relay's
// notices, which open and close the lobby's panels.
#include "engine/net/net_client.hpp"
#include "engine/ui/input_field.hpp"

namespace online {

class MenuMultiplayer_Manager;

class Conn_Online : public engine::net::NetListenerComponent {
public:
    MenuMultiplayer_Manager* menuMultiplayer = nullptr;
    engine::GameObject* verificaJogadores = nullptr;
    int maxPlayers = engine::net::room_capacity;

    void awake() override;
    void start() override;

    // The controls.
    void Conectar();
    void Login();
    void LoginAmigo();
    void JoinRoom();
    void CreateRoom(bool isVisible);
    void ExitSala();
    void ExitLobby();
    void CancelaConexao();
    void SendWhatsapp();

    // The relay's notices.
    void on_connected() override;
    void on_lobby_joined() override;
    void on_join_failed(engine::net::Refusal why, bool random) override;
    void on_create_failed(engine::net::Refusal why) override;
    void on_room_joined() override;
    void on_disconnected(engine::net::Cause cause) override;

private:
    engine::InputField* inputNick() const;
    engine::InputField* inputRoom() const;
};

}  // namespace online
