#pragma once
// The online kicking-order screen: the friendly's order screen on this phone's own
// starters as the line-up left them, under the host's 30-second countdown; confirm or
// 0:00 sends the eleven shirts once, and when both orders are complete the host moves
// both phones on to the match.
#include "engine/engine.hpp"
#include "online/comum/tela_envio.hpp"
#include "preparation/cenas/gm_ordem_amistoso.hpp"

namespace online {

class GM_Ordem_Multiplayer : public engine::Component {
public:
    preparation::GM_Ordem_Amistoso* tela = nullptr;
    Tela_Envio envio;

    void start() override;
    void PlayOrdem();
    void AbandonarPartida();
};

void build_ordem_multiplayer(engine::Scene& cena);

}  // namespace online
