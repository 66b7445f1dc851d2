/*
 * Runs the timed exchange of the two sides on one screen. The host counts down and broadcasts each
 * second; at 0:00 a call makes each phone submit whatever it has. Each side's call passes through
 * regras.aplicar, and either the answer or a default sets mdtOk or visOk. Once both are set, the
 * host's update sends PlayGame, whose handler fades out, and the host loads the next scene.
 */
#include "online/comum/envio_online.hpp"

#include "engine/log.hpp"
#include "online/comum/cena_seguinte.hpp"
#include "online/comum/escolhas_online.hpp"
#include "shell/tela/trava_cena.hpp"

namespace online {

using engine::net::Call;

namespace {
void recusada(const Call& c, const std::string& porque) {
    engine::log::warning("Online: " + c.name + " from the " +
                         (c.local                                   ? "this phone"
                              : c.sender == engine::net::Role::Host ? "host"
                                                                    : "guest") +
                         " refused: " + porque);
}
}  // namespace

bool Envio_Online::host() const {
    auto* net = engine::net::NetClient::find(object().engine());
    return net && net->is_host();
}

// Reads pv and the two call names from regras, so both must be filled in before this runs; without
// pv no handler is registered.
void Envio_Online::awake() {
    if (!pv) return;
    pv->on("Fill_Img", [this](const Call& c) {
        // The check proves both arguments are int32 and the total is above zero, which the
        // std::get calls and the bar's division rely on.
        if (auto why = Ler_Relogio(c.args); !why.empty()) return recusada(c, why);
        if (regras.relogio) regras.relogio(std::get<int32_t>(c.args[0]), std::get<int32_t>(c.args[1]));
    });
    pv->on("SetFormationsTimer", [this](const Call&) {
        engine::log::line("Online: the clock ran out");
        if (!propriaCompleta()) Enviar();
    });
    pv->on(regras.msgMdt, [this](const Call& c) { recebe(true, c); });
    pv->on(regras.msgVis, [this](const Call& c) { recebe(false, c); });
    pv->on("SetPadraoVis", [this](const Call& c) { padraoVis(c); });
    pv->on("PlayGame", [this](const Call& c) {
        if (!(mdtOk && visOk)) engine::log::warning("Online: " + c.name + " came before both sides were complete");
        confrontoIn = true;
        // Parar stops every coroutine of this component, so it must come before WaitFade starts or
        // it would end the fade too.
        Parar();
        parado_ = false;
        start_coroutine(WaitFade());
    });
}

void Envio_Online::start() {
    if (!host()) return;
    totSec = totalSeconds = regras.segundos;
    minutes = regras.segundos / 60;
    seconds = regras.segundos % 60;
    start_coroutine(Countdown());
}

void Envio_Online::update() {
    if (parado_) return;
    // confrontoIn is set before the call goes out, so later frames do not send PlayGame again.
    if (mdtOk && visOk && !confrontoIn) {
        confrontoIn = true;
        if (host() && pv) pv->rpc("PlayGame");
    }
}

void Envio_Online::Enviar() {
    if (enviado || parado_ || !pv || !regras.minha) return;
    engine::log::line(std::string("Online: this phone sends its side (") + (host() ? regras.msgMdt : regras.msgVis) +
                      ")");
    enviado = true;
    if (saida) saida->MostrarAguarda(true);
    pv->rpc(host() ? regras.msgMdt : regras.msgVis, regras.minha());
}

void Envio_Online::Parar() {
    parado_ = true;
    stop_all_coroutines();
}

void Envio_Online::recebe(bool mdt, const Call& c) {
    bool& ok = mdt ? mdtOk : visOk;
    // The first answer for a side stands: a line-up arriving after the default was applied is
    // refused here.
    if (ok) return recusada(c, "that side is already set");
    if (confrontoIn) return recusada(c, "the screen is moving on");
    std::string why = regras.aplicar ? regras.aplicar(mdt, c.args) : "no check";
    if (!why.empty()) {
        recusada(c, why + "; the side plays its stored choice");
        // The host has the last word: the guest's phone takes the same default.
        if (!mdt && host() && pv && !c.local) {
            // visOk stays false on this path; padraoVis sets it when SetPadraoVis is handled.
            pv->rpc("SetPadraoVis");
            return;
        }
        if (regras.padrao) regras.padrao(mdt);
    }
    ok = true;
}

void Envio_Online::padraoVis(const Call& c) {
    if (confrontoIn) return recusada(c, "the screen is moving on");
    // On the guest the call is not local, so the default also replaces a side that phone had
    // already marked complete.
    if (c.local && visOk) return;  // the guest's side came in time after all
    engine::log::line("Online: the away side plays its stored choice, as the host said");
    if (regras.padrao) regras.padrao(false);
    visOk = true;
    if (saida && !host()) saida->MostrarAguarda(true);
}

engine::Task Envio_Online::Countdown() {
    while (totalSeconds > 0) {
        co_await engine::wait_seconds(1);
        // Tested after the wait, so no further tick is sent once both sides are in.
        if (mdtOk && visOk) co_return;  // both sides came before 0:00
        if (seconds > 0) {
            --seconds;
            if (seconds == 0 && minutes != 0) {
                seconds = 60;
                --minutes;
            }
        }
        --totalSeconds;
        if (pv) pv->rpc("Fill_Img", {int32_t(totalSeconds), int32_t(totSec)});
    }
    if (timerStop) co_return;
    timerStop = true;
    if (pv) pv->rpc("SetFormationsTimer");
    // The guest's answer to SetFormationsTimer needs time to travel; only if visOk is still false
    // after the grace does the default go out.
    co_await engine::wait_seconds(regras.graca);
    if (!visOk && pv) pv->rpc("SetPadraoVis");
}

engine::Task Envio_Online::WaitFade() {
    shell::FadeOut_Cena();
    co_await engine::wait_seconds(1);
    if (host()) {
        if (auto* net = engine::net::NetClient::find(object().engine())) Carregar_Seguinte(*net);
    }
}

}  // namespace online
