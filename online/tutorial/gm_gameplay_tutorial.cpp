#include "online/tutorial/gm_gameplay_tutorial.hpp"

#include "engine/physics/physics_system.hpp"
#include "engine/random.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "match/bola_amistoso.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/marcadores.hpp"
#include "match/regras/escolhas_cpu.hpp"
#include "match/regras/forca_chute.hpp"
#include "match/regras/zona_gol.hpp"
#include "online/tutorial/ui_manager_tutorial.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/cloth/interactive_cloth.hpp"
#include "shell/tela/quadro_cena.hpp"

namespace online::tutorial {

using engine::Vec3;

namespace {

// The computer's kick: no spin, power 15.
constexpr float forca_cpu = 15;
// Every kick scatters by a fixed base of 0.4 (0.6 for an aim at heights 3 to 4, 1.0
// above), the spread of an accuracy of 8.
constexpr int precisao_fixa = 8;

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
    return j;
}

}  // namespace

GM_Gameplay_Tutorial* partida_tutorial() {
    return shell::controle_da_cena<GM_Gameplay_Tutorial>(GM_Gameplay_Tutorial::tag);
}

GM_Gameplay_Tutorial::GM_Gameplay_Tutorial() {
    statusBatendo = true;  // the tutorial opens with the user kicking
    casaBatendo = true;
    jogC = figura_tutorial(false);
    jogG = figura_tutorial(true);
    toque_sempre = true;  // taps on the goal aim beside the joystick, at every control type
    maxPower = 26;
}

void GM_Gameplay_Tutorial::start() {
    portrait = engine::ui::portrait_shown();
    if (!uiManager) uiManager = object().get<UI_Manager_Tutorial>();
    if (!audioSource) audioSource = object().get<engine::AudioSource>();
    for (bool p : {true, false})
        if (auto* o = joy.of(p)) joystick.of(p) = o->get<engine::Joystick>();
    // The lessons teach the first joystick mode at its usual speed, whatever is stored;
    // only the tutorial's own settings dialog changes them.
    typeJoy = 0;
    speedJoy = 20;
    ModeChanged(0);
    for (auto* o : joy)
        if (o) o->set_active(false);
    if (alvo) alvo->set_active(false);
    if (luva) luva->set_active(false);
    for (auto* o : btnNext)
        if (o) o->set_active(false);
    cameraGame = camera.of(portrait);
    if (iluminaDia) iluminaDia->set_active(registro.horario == 0);
    if (iluminaNoite) iluminaNoite->set_active(registro.horario == 1);
    if (chuva) chuva->set_active(registro.clima == 1);
}

void GM_Gameplay_Tutorial::update() {
    if (clicavel) Controla_Alvo();
}

// ---------------------------------------------------------------------------
// Turns

void GM_Gameplay_Tutorial::NextTurn() {
    auto& e = engine::app();
    DesativaBotoes();
    for (auto* m : {&alvo, &luva})
        if (*m) {
            (*m)->set_active(true);
            match::AtivaMarcador(*m->get(), false);
            (*m)->transform().set_position(base_alvo);
        }
    position = base_alvo;
    GetCantoBatedor();

    for (auto* r : {&bola, &gk, &player})
        if (*r) e.destroy(*r->get());
    bola.reset(e.instantiate(prefBola));
    if (bola) {
        auto* esfera = bola->get<engine::SphereCollider>();
        for (auto* rede : redes)
            if (rede) {
                rede->spheres.clear();
                if (esfera) rede->spheres.push_back({engine::Ref<>(bola.get()), esfera->center, esfera->radius, nullptr});
            }
    }
    player.reset(e.instantiate(prefPlayer));
    // While the user kicks the goal stands empty.
    gk.reset(statusBatendo ? nullptr : e.instantiate(prefGk));

    resultBatida = 0;
    for (auto* o : btnNext)
        if (o) o->set_active(false);
    for (auto* sl : sldForca)
        if (sl) {
            sl->max_value = float(maxPower - 1);
            sl->set_value_without_notify(float(match::Forca_Inicial(maxPower)));
        }
    cantoGK = 0;
    mergulhou_ = false;
    ++turnos_;
}

void GM_Gameplay_Tutorial::DesativaBotoes() {
    if (!statusBatendo) clicavel = false;
    autorizado = false;
    if (alvo) alvo->set_active(false);
    if (luva) luva->set_active(false);
    if (uiManager) uiManager->DesativaBtns();
    for (auto* o : joystick)
        if (o) o->release();
    MostraJoysticks(false);
}

void GM_Gameplay_Tutorial::MostraJoysticks(bool on) {
    // Only the copy of the start orientation takes the finger.
    for (bool p : {true, false})
        if (auto* o = joy.of(p)) o->set_active(on && p == portrait);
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

void GM_Gameplay_Tutorial::AtivaAtaque() {
    if (uiManager) uiManager->AtivaAtaque(true);
    for (auto* b : btnChute)
        if (b) b->set_interactable(true);
    if (alvo) {
        alvo->set_active(true);
        match::AtivaMarcador(*alvo.get(), false);
        alvo->transform().set_position(base_alvo);
    }
    position = base_alvo;
    GetCantoBatedor();
    efeito = 0;
    for (auto* i : iconEfeito)
        if (i) i->sprite = imgEfeito[0];
}

void GM_Gameplay_Tutorial::AtivaDefesa() {
    if (uiManager) uiManager->AtivaDefesa(true);
    if (luva) {
        luva->set_active(true);
        match::AtivaMarcador(*luva.get(), false);
        luva->transform().set_position(base_alvo);
    }
    efeito = 0;
    automaticGk = true;
    IconesAutoGK();
    for (auto* b : btnDefesa)
        if (b) b->set_interactable(false);
}

// ---------------------------------------------------------------------------
// Lesson buttons: each does its job on every press and starts its lesson on the first.

void GM_Gameplay_Tutorial::Licao(Licao_Tutorial l) {
    if (auto s = Primeiro_Toque(marcas, l); s && uiManager) uiManager->Inicia(*s);
}

void GM_Gameplay_Tutorial::AtivaAlvo() {
    if (alvo) match::AlternaMarcador(*alvo.get());
    Licao(Licao_Tutorial::Alvo);
}

void GM_Gameplay_Tutorial::DNA() {
    if (canto_preferido >= 0 && canto_preferido < 9 && canto[size_t(canto_preferido)])
        match::MostraDica(*canto[size_t(canto_preferido)]);
    Licao(Licao_Tutorial::DNA);
}

void GM_Gameplay_Tutorial::TrocaEfeito() {
    Licao(Licao_Tutorial::Efeito);  // the power lesson starts before the spin changes
    efeito = efeito >= 0 && efeito < 3 ? efeito + 1 : 0;
    for (auto* i : iconEfeito)
        if (i) i->sprite = imgEfeito[size_t(efeito)];
}

void GM_Gameplay_Tutorial::AtivaLuva() {
    if (luva) match::AlternaMarcador(*luva.get());
    Licao(Licao_Tutorial::Luva);
}

void GM_Gameplay_Tutorial::ProvocaGK() {
    if (auto* g = Goleiro()) g->Provoca(1);
    Licao(Licao_Tutorial::Provoca);
}

void GM_Gameplay_Tutorial::OlheiroGK() {
    if (canto_preferido >= 0 && canto_preferido < 9 && canto[size_t(canto_preferido)])
        match::MostraDica(*canto[size_t(canto_preferido)]);
    Licao(Licao_Tutorial::Spy);
}

void GM_Gameplay_Tutorial::AutomaticGK() {
    // Works once: the first press switches the keeper to manual.
    if (marcas.tutoAutoGK) return;
    automaticGk = false;
    IconesAutoGK();
    Licao(Licao_Tutorial::AutoGK);
}

// ---------------------------------------------------------------------------
// The kick

void GM_Gameplay_Tutorial::AnimaChute() {
    if (!statusBatendo) return;
    auto* p = Batedor();
    if (!p || p->correu) return;  // one run-up per turn, however often the button is pressed
    for (auto* b : btnChute)
        if (b) b->set_interactable(false);
    p->AnimaChute();
}

void GM_Gameplay_Tutorial::SetPrepare() {
    if (statusBatendo) return;  // no keeper in the goal: nobody dives
    if (automaticGk) Defender();
    else if (auto* g = Goleiro(); g && !g->pulou) {
        g->provocacao_num = 0;
        g->PlayAnim(12);
    }
    SetCantoPosition(canto_preferido);
}

void GM_Gameplay_Tutorial::SetKick() { Batida(); }

void GM_Gameplay_Tutorial::SetCantoPosition(int zona) {
    position = match::Ponto_Na_Zona(zona, engine::random());
    GetCantoBatedor();
}

void GM_Gameplay_Tutorial::Batida() {
    auto* b = Bola();
    if (!b || b->chutou) return;  // the ball of a turn is struck once
    DesativaBotoes();
    jogando = true;
    if (statusBatendo) {
        clicavel = false;
        auto* sl = sldForca.of(portrait);
        velocity = sl ? sl->value() : float(match::Forca_Inicial(maxPower));
    } else {
        efeito = 0;
        velocity = forca_cpu;
    }
    position = match::Dispersar_Chute(position, precisao_fixa, velocity, maxPower, efeito);
    GetCantoBatedor();
    Vec3 dir = position - b->transform().position();
    dir = dir.length() > 0.00001f ? dir.normalized() : Vec3{};
    b->AddForce(dir, velocity, efeito);
}

void GM_Gameplay_Tutorial::Defender() {
    // Nobody to dive while the goal is empty; one dive per keeping turn.
    if (!Goleiro() || mergulhou_) return;
    mergulhou_ = true;
    start_coroutine(WaitGK());
}

engine::Task GM_Gameplay_Tutorial::WaitGK() {
    co_await engine::next_frame();
    if (auto* g = Goleiro()) g->DefesaAnim(cantoGK);
}

void GM_Gameplay_Tutorial::AnimaResultado(int result) {
    if (auto* p = Batedor()) p->AnimaResult(result);
    if (auto* g = Goleiro()) g->AnimaResult(result);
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
    if (d.mostraNext)
        for (auto* o : btnNext)
            if (o) o->set_active(true);
    if (uiManager) {
        if (d.cancela) uiManager->Cancela();
        uiManager->Inicia(d.sequencia);
    }
}

match::Bola_Amistoso* GM_Gameplay_Tutorial::Bola() const { return bola ? bola->get<match::Bola_Amistoso>() : nullptr; }
match::GK_Amistoso* GM_Gameplay_Tutorial::Goleiro() const { return gk ? gk->get<match::GK_Amistoso>() : nullptr; }
match::Player_Amistoso* GM_Gameplay_Tutorial::Batedor() const {
    return player ? player->get<match::Player_Amistoso>() : nullptr;
}

}  // namespace online::tutorial
