#pragma once
// The room counter: shows "players:limit" on the lobby, and once the room is
// full the host closes it and sends "InLevel", on which both phones fade out
// and the host loads the club choice that the guest follows.
#include "engine/net/net_client.hpp"

namespace online {

class MenuMultiplayer_Manager;

class VerificaJogadores : public engine::net::NetListenerComponent {
public:
    int iPlayers = 0;
    int iMaxSala = engine::net::room_capacity;
    bool pronto = false;
    MenuMultiplayer_Manager* menu = nullptr;
    engine::net::NetView* pv = nullptr;

    void awake() override;
    void on_enable() override;
    void start() override;
    void update() override;
    void on_player_entered(const std::string&) override { JogadoresUpdate(); }
    void on_player_left(const std::string&) override { JogadoresUpdate(); }

    void JogadoresUpdate();
    void EsperaJogadores();
    void StartGame();
    void InLevel();

private:
    engine::Task WaitLevel();
    bool trocando_ = false;
};

}  // namespace online
