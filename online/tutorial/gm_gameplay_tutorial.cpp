#include "online/tutorial/gm_gameplay_tutorial.hpp"

#include "engine/random.hpp"
#include "match/bola_amistoso.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/marcadores.hpp"
#include "match/regras/regras_chute.hpp"
#include "online/tutorial/ui_manager_tutorial.hpp"
#include "shell/tela/quadro_cena.hpp"

namespace online::tutorial {

using engine::Vec3;

namespace {

// The computer's kick: no spin, power 15.
constexpr float forca_cpu = 15;

// The tutorial's kicker and keeper: invented figures in the practice ground's kits.
std::shared_ptr<data::Jogador> figura_tutorial(bool goleiro) {
    auto j = std::make_shared<data::Jogador>();
    j->nome = goleiro ? "Goleiro" : "Batedor";
    j->p1 = goleiro ? "G" : "A";
    j->perna_dominante = "D";
    j->clube_id = goleiro ? 2 : 1;
    j->num_camisa = goleiro ? 1 : 10;
    j->body = goleiro ? 3 : 2;
    j->eyebrown = 1;
    j->hair = goleiro ? 60 : 20;
    j->boot = 1;
    j->gloves = 1;
    j->canto_preferido = 8;
    return j;
}

const match::Regras_Chute& regras() { return match::Regras_Tutorial(); }

}  // namespace

GM_Gameplay_Tutorial* partida_tutorial() {
    return shell::controle_da_cena<GM_Gameplay_Tutorial>(GM_Gameplay_Tutorial::tag);
}

GM_Gameplay_Tutorial::GM_Gameplay_Tutorial() {
    statusBatendo = true;  // the tutorial opens with the user kicking
    casaBatendo = true;
    toque_sempre = regras().toque_sempre;  // taps on the goal aim beside the joystick
    maxPower = regras().Forca_Maxima(0);
    prefBola = "Treino/Bola";  // the practice ball
    jogC = figura_tutorial(false);
    jogG = figura_tutorial(true);
}

void GM_Gameplay_Tutorial::start() {
    if (!uiManager) uiManager = object().get<UI_Manager_Tutorial>();
    if (!audioSource) audioSource = object().get<engine::AudioSource>();
    // The lessons teach the first joystick mode at its usual speed, whatever is stored;
    // only the tutorial's own settings dialog changes them.
    IniciaControles(regras().controles_guardados);
    if (alvo) alvo->set_active(false);
    if (luva) luva->set_active(false);
    MostraNext(false);
    AplicaClima();
}

// ---------------------------------------------------------------------------
// Turns

void GM_Gameplay_Tutorial::NextTurn() {
    auto& e = engine::app();
    DesativaBotoes();
    // Both markers back to the base, their pictures hidden; only the one of the user's role
    // stands in the goal, so the other's ring never sits in the middle while the first moves.
    for (auto* m : {&alvo, &luva})
        if (*m) {
            (*m)->set_active(statusBatendo == (m == &alvo));
            match::AtivaMarcador(*m->get(), false);
            (*m)->transform().set_position(base_alvo);
        }
    position = base_alvo;
    GetCantoBatedor();
    if (jogC) jogC->canto_preferido = canto_preferido;  // what the scout and the DNA light

    for (auto* r : {&bola, &gk, &player})
        if (*r) e.destroy(*r->get());
    bola.reset(e.instantiate(prefBola));
    LigarRedes();
    player.reset(e.instantiate(prefPlayerDir));
    // While the user kicks the goal stands empty.
    gk.reset(statusBatendo ? nullptr : e.instantiate(prefGk));

    resultBatida = 0;
    MostraNext(false);
    for (auto* sl : sldForca)
        if (sl) {
            sl->max_value = float(maxPower - 1);
            sl->set_value_without_notify(float(match::Forca_Inicial(maxPower)));
        }
    cantoGK = 0;
    NovoTurno();
    ++turnos_;
}

void GM_Gameplay_Tutorial::AtivaJoystick() {
    for (auto* o : joystick)
        if (o) o->center();
    MostraJoysticks(true);
    clicavel = true;
}

engine::Task GM_Gameplay_Tutorial::WaitAutorizacao() {
    co_await engine::wait_seconds(2);
    Autoriza();
}

void GM_Gameplay_Tutorial::Autoriza() {
    if (audioSource && !audioClip.empty()) audioSource->play_one_shot(audioClip[0]);
    autorizado = true;
}

void GM_Gameplay_Tutorial::NovoChute() {
    start_coroutine(WaitAutorizacao());
    NextTurn();
    AtivaAtaque();
    AtivaJoystick();
}

void GM_Gameplay_Tutorial::NovaDefesaAuto() {
    NextTurn();
    AtivaDefesa();
    AtivaJoystick();
    if (marcas.tutoManual) {
        automaticGk = false;
        IconesAutoGK();
    }
}

void GM_Gameplay_Tutorial::PreparaDefesaTuto() {
    automaticGk = true;
    IconesAutoGK();
}

void GM_Gameplay_Tutorial::IconesAutoGK() {
    for (auto* o : iconAutoGK)
        if (o) o->color = colorAutoGK[automaticGk ? 1 : 0];
}

// ---------------------------------------------------------------------------
// Lesson buttons

void GM_Gameplay_Tutorial::AoUsar(match::Botao_Turno b) {
    using B = match::Botao_Turno;
    using L = Licao_Tutorial;
    L l = L::Alvo;
    switch (b) {
        case B::Alvo: l = L::Alvo; break;
        case B::DNA: l = L::DNA; break;
        case B::Efeito: l = L::Efeito; break;
        case B::Luva: l = L::Luva; break;
        case B::Provoca: l = L::Provoca; break;
        case B::Olheiro: l = L::Spy; break;
        case B::AutoGK: l = L::AutoGK; break;
    }
    if (auto s = Primeiro_Toque(marcas, l); s && uiManager) uiManager->Inicia(*s);
}

// ---------------------------------------------------------------------------
// The kick

void GM_Gameplay_Tutorial::SetCantoPosition(int zona) {
    position = match::Ponto_Na_Zona(zona, engine::random(), regras().caixas);
    GetCantoBatedor();
}

void GM_Gameplay_Tutorial::Batida() {
    auto* b = PreparaBatida();
    if (!b) return;
    if (!statusBatendo) {
        efeito = 0;
        velocity = forca_cpu;
    }
    position = match::Dispersar_Chute(position, regras().Dispersao(0), velocity, maxPower, efeito);
    GetCantoBatedor();
    ChutaBola(*b);
}

void GM_Gameplay_Tutorial::Defender() {
    // Nobody to dive while the goal is empty; one dive per keeping turn.
    if (!Goleiro() || mergulhou_) return;
    mergulhou_ = true;
    Mergulhar(0);
}

void GM_Gameplay_Tutorial::EndTurn(int result) {
    jogando = false;
    ConfereResultado(result);
}

void GM_Gameplay_Tutorial::ConfereResultado(int result) {
    resultBatida = result;
    ++conferidos_;
    marcas.statusBatendo = statusBatendo;
    const Despacho_Tutorial d = Confere_Resultado(marcas, result);
    statusBatendo = marcas.statusBatendo;
    if (d.perdeu)
        if (auto* p = Batedor()) p->PlayAnimation(3);
    if (d.mostraNext) MostraNext(true);
    if (uiManager) {
        if (d.cancela) uiManager->Cancela();
        uiManager->Inicia(d.sequencia);
    }
}

}  // namespace online::tutorial
