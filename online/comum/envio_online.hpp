#pragma once
// The timed submission of the online line-up and kicking-order screens: the host's
// countdown that both phones show, each phone's one submission of its own side,
// the check of every side's call, the stored answer for a side whose call is refused
// or never comes (the host gives it after a short grace past 0:00), and the host's
// move on once both sides are complete.
#include <functional>
#include <string>

#include "engine/net/net_client.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/text.hpp"
#include "online/comum/saida_online.hpp"

namespace online {

struct Regras_Envio {
    const char* msgMdt = "";  // the home side's call
    const char* msgVis = "";  // the away side's call
    int segundos = 90;        // the countdown
    double graca = 5;         // seconds past 0:00 before the host gives the guest its default
    // This phone's side as its buttons show it.
    std::function<engine::net::Args()> minha;
    // Checks a side's call and writes it into the record: "" when taken, otherwise why not.
    std::function<std::string(bool mdt, const engine::net::Args&)> aplicar;
    // Writes the side's default into the record.
    std::function<void(bool mdt)> padrao;
    // Shows the countdown: the seconds left of the whole.
    std::function<void(int restantes, int total)> relogio;
};

class Envio_Online : public engine::Component {
public:
    Regras_Envio regras;
    engine::net::NetView* pv = nullptr;
    Saida_Online* saida = nullptr;
    engine::ui::Pair<engine::UiImage*> imgTimer;  // the countdown on each canvas, as a bar
    engine::ui::Pair<engine::Text*> txtTimer;     // ... and in numbers

    bool mdtOk = false, visOk = false;  // the side is complete on this phone
    bool confrontoIn = false;           // the move on has begun on this phone
    bool enviado = false;               // this phone has sent its side
    bool timerStop = false;
    int minutes = 0, seconds = 0, totalSeconds = 0, totSec = 0;

    void awake() override;
    void start() override;
    void update() override;

    // Sends this phone's side, once (the confirm button; the end of the countdown).
    void Enviar();
    // Stops the countdown, the grace and any fade (the opponent left, the user leaves).
    void Parar();
    bool host() const;
    bool propriaCompleta() const { return host() ? mdtOk : visOk; }

private:
    void recebe(bool mdt, const engine::net::Call& c);
    void padraoVis(const engine::net::Call& c);
    engine::Task Countdown();
    engine::Task WaitFade();
    bool parado_ = false;
};

}  // namespace online
