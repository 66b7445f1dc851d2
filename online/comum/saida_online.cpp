/*
 * Handles leaving an online scene, whether the user quits, the opponent goes or the connection
 * drops. The user's exit and Voltar set saindo and disconnect; on_disconnected then starts the
 * fade and the load of the lobby. When the client is already disconnected, they start that return
 * themselves. When the opponent leaves, a panel is shown first and its button runs the user's
 * exit. The flags saindo and adversarioSaiu keep these paths from overlapping.
 */
#include "online/comum/saida_online.hpp"

#include <map>

#include "data/dados_jogo.hpp"
#include "engine/log.hpp"
#include "online/protocolo/cliente_online.hpp"
#include "shell/tela/kit.hpp"

namespace online {
using namespace engine::ui;
namespace paleta = shell::paleta;

// The member pointer picks the same panel in both sets, so portrait and landscape stay in step
// when the phone is turned.
void Saida_Online::mostrar(engine::GameObject* Paineis_Saida::*p, bool sim) {
    for (auto* v : {&paineis.portrait, &paineis.landscape}) {
        auto* o = v->*p;
        if (!o) continue;
        if (sim) shell::abrir_painel(o);
        else o->set_active(false);
    }
}

void Saida_Online::MostrarAguarda(bool sim) {
    // A request to show is turned into a hide once either phone is leaving, so a late call cannot
    // bring the waiting panel up over the exit panels.
    mostrar(&Paineis_Saida::pAguardaAdversario, sim && !saindo && !adversarioSaiu);
}

bool Saida_Online::Aguardando() const {
    auto* o = paineis.shown().pAguardaAdversario;
    return o && o->active_self();
}

void Saida_Online::AbandonarPartida() {
    if (saindo || adversarioSaiu) return;
    mostrar(&Paineis_Saida::pAguardaAdversario, false);
    mostrar(&Paineis_Saida::pExit, true);
}

void Saida_Online::CancelExit() {
    mostrar(&Paineis_Saida::pExit, false);
    if (retomar) retomar();
}

// The order matters: saindo goes up first, so a player-left event or a second press during the
// exit returns early and on_disconnected stores no reason for the lobby.
void Saida_Online::Out_Multiplayer() {
    if (saindo) return;
    saindo = true;
    data::Dados_Jogo_Multiplayer::ClearAll();
    if (parar) parar();
    mostrar(&Paineis_Saida::pAguardaAdversario, false);
    mostrar(&Paineis_Saida::pExit, false);
    mostrar(&Paineis_Saida::pAdvExit, false);
    mostrar(&Paineis_Saida::pDisconnect, true);
    // A client already disconnected has no connection left to end, so the return starts here
    // instead of waiting for on_disconnected.
    if (net().state() == engine::net::ClientState::Disconnected) volta_.sair(*this, WaitOutMultiplayer());
    else net().disconnect();
}

void Saida_Online::PlayerLeft() {
    if (adversarioSaiu || saindo) return;
    // Asked before anything changes, so a scene that answers true keeps its flags and panels as
    // they were.
    if (sem_efeito && sem_efeito()) return;
    adversarioSaiu = true;
    engine::log::line("Online: the opponent left the room");
    if (parar) parar();
    if (adversario_saiu) adversario_saiu();
    // A move to the next scene may already have raised the fade panel; it is hidden so that the
    // opponent-left panel can be seen.
    if (auto* f = shell::Fade_Canvas::instance(); f && f->panelFade) f->panelFade->set_active(false);
    mostrar(&Paineis_Saida::pAguardaAdversario, false);
    mostrar(&Paineis_Saida::pExit, false);
    mostrar(&Paineis_Saida::pAdvExit, true);
}

void Saida_Online::on_player_left(const std::string&) { PlayerLeft(); }

// This phone is out of its room (it left, or the relay removed it): the phone that
// leaves is never credited; only the one left behind hears the other leave.
void Saida_Online::on_left_room() { Voltar("this phone is no longer in its room"); }

namespace {
// Keyed by engine and static, so a reason outlives the scene that stored it.
std::map<engine::Engine*, engine::net::Cause>& motivos() {
    static std::map<engine::Engine*, engine::net::Cause> m;
    return m;
}
}  // namespace

// A later cause replaces one not yet taken.
void Guardar_Motivo_Volta(engine::Engine& e, engine::net::Cause causa) { motivos()[&e] = causa; }

// Taking the reason also erases it, so a second call gives nullopt until another is stored.
std::optional<engine::net::Cause> Tomar_Motivo_Volta(engine::Engine& e) {
    auto it = motivos().find(&e);
    if (it == motivos().end()) return std::nullopt;
    auto c = it->second;
    motivos().erase(it);
    return c;
}

// Also the second half of the user's own exit, so parar can run twice on one way out and must bear
// it.
void Saida_Online::on_disconnected(engine::net::Cause cause) {
    engine::log::line(std::string("Online: the connection ended (") + engine::net::cause_name(cause) +
                      "); back to the lobby");
    // The user's own leaving needs no word; any other end is told in the lobby.
    if (!saindo && cause != engine::net::Cause::ClientLeft) Guardar_Motivo_Volta(object().engine(), cause);
    if (parar) parar();
    volta_.sair(*this, WaitOutMultiplayer());
}

engine::Task Saida_Online::WaitOutMultiplayer() {
    shell::FadeOut_Cena();
    // Waits in real time and then resets the time scale, so a paused or slowed scene neither holds
    // up the return nor passes its scale to the lobby.
    co_await engine::wait_realtime(1);
    engine::app().time().time_scale = 1;
    if (ao_voltar) ao_voltar();
    engine::scenes().load(cena_lobby);
}

// Called once per canvas. The button listeners keep a raw pointer to s, so the component must live
// as long as the panels. Only the raiz of each panel is returned, for mostrar to switch.
Paineis_Saida Saida_Online::montar(engine::GameObject& canv, bool retrato, Saida_Online& s) {
    Paineis_Saida p;
    auto* g = &s;
    engine::Vec2 tam = retrato ? engine::Vec2{900, 620} : engine::Vec2{1100, 560};
    auto texto = [](engine::GameObject& pai, const char* chave) {
        auto& t = shell::rotulo(pai, "Texto", Place::fractions(0.05f, 0.45f, 0.95f, 1), chave, 42, paleta::cinza);
        t.wrap = true;
    };
    auto botao = [](engine::GameObject& pai, const char* nome, float x0, float x1, const char* chave,
                    std::function<void()> f, engine::Color cor) {
        auto& b = shell::botao(pai, nome, Place::fractions(x0, 0.04f, x1, 0.36f), chave, cor, 44);
        b.add_listener(std::move(f));
    };
    // The panels with no buttons are shorter: in portrait, 620 * 0.7 gives 434 here and 620 * 0.5
    // gives 310 for pDisconnect.
    auto aguarda = shell::painel(canv, "pAguardaAdversario", "Multiplayer.Aguardando", {tam.x, tam.y * 0.7f});
    shell::rotulo(*aguarda.conteudo, "Texto", Place::fill(), "Multiplayer.AguardandoTexto", 42, paleta::cinza).wrap =
        true;
    p.pAguardaAdversario = aguarda.raiz;

    auto adv = shell::painel(canv, "pAdvExit", "Multiplayer.AdversarioSaiu", tam);
    texto(*adv.conteudo, "Multiplayer.AdversarioSaiuTexto");
    botao(
        *adv.conteudo, "Btn_OK", 0.25f, 0.75f, "Multiplayer.OK", [g] { g->Out_Multiplayer(); }, paleta::botao);
    p.pAdvExit = adv.raiz;

    auto sair = shell::painel(canv, "pExit", "Multiplayer.Abandonar", tam);
    texto(*sair.conteudo, "Multiplayer.AbandonarTexto");
    botao(
        *sair.conteudo, "Btn_Nao", 0.05f, 0.48f, "Multiplayer.Continuar", [g] { g->CancelExit(); }, paleta::botao);
    botao(
        *sair.conteudo, "Btn_Sim", 0.52f, 0.95f, "Multiplayer.Sair", [g] { g->Out_Multiplayer(); },
        paleta::botao_escuro);
    p.pExit = sair.raiz;

    auto desc = shell::painel(canv, "pDisconnect", "Multiplayer.Desconectando", {tam.x, tam.y * 0.5f});
    p.pDisconnect = desc.raiz;
    return p;
}

// Unlike Out_Multiplayer it shows no panel; since saindo is set, the reason goes to the log and
// not to the lobby.
void Saida_Online::Voltar(const std::string& porque) {
    if (saindo) return;
    engine::log::warning("Online: " + porque + "; back to the lobby");
    saindo = true;
    data::Dados_Jogo_Multiplayer::ClearAll();
    if (parar) parar();
    if (net().state() == engine::net::ClientState::Disconnected) volta_.sair(*this, WaitOutMultiplayer());
    else net().disconnect();
}

}  // namespace online
