#pragma once
// The online line-up screen: the friendly's line-up screen on this phone's own club
// (a working copy of its stored line-up, the unedited data's formations), under the
// host's 90-second countdown; confirm or 0:00 sends the eleven once, and when both
// sides are complete the host moves both phones on to the kicking order.
#include "engine/engine.hpp"
#include "online/comum/tela_envio.hpp"
#include "preparation/cenas/gm_escalacao.hpp"

namespace online {

class GM_Escalacao_Multiplayer : public engine::Component {
public:
    preparation::GM_Escalacao* tela = nullptr;
    Tela_Envio envio;

    void start() override;
    void PlayEscalacao();
    void AbandonarPartida();
};

void build_escalacao_multiplayer(engine::Scene& cena);

}  // namespace online
