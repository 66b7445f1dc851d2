// The steps of a turn every kind of match takes alike: showing and hiding the controls,
// the markers' reset, the kick button, the automatic keeper, the dive, the taunts.
#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/build.hpp"
#include "match/bola_amistoso.hpp"
#include "match/constantes_partida.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/interface_partida.hpp"
#include "match/marcadores.hpp"
#include "match/regras/forca_chute.hpp"
#include "shell/cloth/interactive_cloth.hpp"

namespace match {

// These three lookups give null both when the object is unset and when it lacks the component, so
// callers need to test only the one pointer they get back.
Bola_Amistoso* Interface_Partida::Bola() const { return bola ? bola->get<Bola_Amistoso>() : nullptr; }
GK_Amistoso* Interface_Partida::Goleiro() const { return gk ? gk->get<GK_Amistoso>() : nullptr; }
Player_Amistoso* Interface_Partida::Batedor() const { return player ? player->get<Player_Amistoso>() : nullptr; }

// With on true, only the copy for the orientation on screen is switched on and the other is
// switched off, so a repeated call after a rotation puts both right. With on false both go.
void Interface_Partida::MostraJoysticks(bool on) {
    for (bool p : {true, false})
        if (auto* o = joy.of(p)) o->set_active(on && p == engine::ui::portrait_shown());
}

// Opens the user's part of the turn and is undone by DesativaBotoes: clicavel lets update move the
// marker through Controla_Alvo, and autorizado lets AnimaChute and the run-up signals through.
void Interface_Partida::AbreControles() {
    clicavel = true;
    autorizado = true;
    for (auto* o : joystick)
        if (o) o->center();
    if (typeJoy != 3) MostraJoysticks(true);  // tap aiming has no joystick
}

void Interface_Partida::SetaBotoes(const engine::ui::Pair<engine::Button*>& par, bool usable) {
    for (auto* b : par)
        if (b) b->set_interactable(usable);
}

void Interface_Partida::MostraNext(bool on) {
    for (auto* o : btnNext)
        if (o) o->set_active(on);
}

void Interface_Partida::LigarRedes() {
    auto* esfera = bola ? bola->get<engine::SphereCollider>() : nullptr;
    for (auto* rede : redes)
        if (rede) {
            // Emptied first, so repeated calls leave one sphere at most, and a missing ball or
            // collider leaves the net with none.
            rede->spheres.clear();
            if (esfera) rede->spheres.push_back({engine::Ref<>(bola.get()), esfera->center, esfera->radius, nullptr});
        }
}

void Interface_Partida::AtivaGrupo(bool ataque) {
    for (auto* o : ataque ? uiAtaque : uiDefesa)
        if (o) o->set_active(true);
}

void Interface_Partida::DesativaGrupos() {
    for (auto* par : {&uiAtaque, &uiDefesa})
        for (auto* o : *par)
            if (o) o->set_active(false);
}

void Interface_Partida::AtivaAtaque() {
    AtivaGrupo(true);
    SetaBotoes(btnChute, true);
    if (alvo) {
        alvo->set_active(true);
        AtivaMarcador(*alvo.get(), false);
        alvo->transform().set_position(base_alvo);
    }
    // ChutaBola aims at position, not at the marker, so it goes back to the base even when there
    // is no marker; otherwise the previous turn's aim would carry over.
    position = base_alvo;
    GetCantoBatedor();
    efeito = 0;
    Zera_Efeito();
}

void Interface_Partida::AtivaDefesa() {
    AtivaGrupo(false);
    if (luva) {
        luva->set_active(true);
        AtivaMarcador(*luva.get(), false);
        luva->transform().set_position(base_alvo);
    }
    efeito = 0;
    // A defence starts with the automatic keeper on. The icon colour 1 and the disabled dive
    // button below must agree with this flag, as they do in AutomaticGK.
    automaticGk = true;
    for (auto* o : iconAutoGK)
        if (o) o->color = colorAutoGK[1];
    SetaBotoes(btnDefesa, false);
}

void Interface_Partida::DesativaBotoes() {
    // When the user is kicking, clicavel is left alone here and PreparaBatida clears it itself;
    // when defending, the marker stops at once.
    if (!statusBatendo) clicavel = false;
    autorizado = false;
    if (alvo) alvo->set_active(false);
    if (luva) luva->set_active(false);
    DesativaGrupos();
    for (auto* o : joystick)
        if (o) o->release();
    MostraJoysticks(false);
}

void Interface_Partida::AnimaChute() {
    if (!statusBatendo || !autorizado) return;
    auto* p = Batedor();
    if (!p || p->correu) return;  // one run-up per turn, however often the button is pressed
    SetaBotoes(btnChute, false);
    p->AnimaChute();
}

// Closes the controls and fixes the strength of the kick. A null return means there is no ball or
// it was already struck, and nothing has been changed. velocity is set here only when the user
// kicks, from the slider on screen or from Forca_Inicial without one; otherwise it keeps its
// value.
Bola_Amistoso* Interface_Partida::PreparaBatida() {
    auto* b = Bola();
    if (!b || b->chutou) return nullptr;  // the ball of a turn is struck once
    DesativaBotoes();
    jogando = true;
    if (statusBatendo) {
        clicavel = false;
        auto* sl = sldForca.shown();
        velocity = sl ? sl->value() : float(Forca_Inicial(maxPower));
    }
    return b;
}

void Interface_Partida::ChutaBola(Bola_Amistoso& b, bool impacto) {
    engine::Vec3 dir = position - b.transform().position();
    // A target practically on top of the ball gives a zero direction, which avoids dividing by a
    // length near zero.
    dir = dir.length() > 0.00001f ? dir.normalized() : engine::Vec3{};
    b.AddForce(dir, velocity, efeito);
    if (impacto) MostraImpacto(b.transform().position());
}

void Interface_Partida::AutomaticGK() {
    if (!PodeUsar(Botao_Turno::AutoGK)) return;
    automaticGk = !automaticGk;
    // The dive button needs both manual control and a dive not yet made: switching the automatic
    // keeper off after the dive leaves it disabled.
    SetaBotoes(btnDefesa, !automaticGk && !mergulhou_);
    for (auto* o : iconAutoGK)
        if (o) o->color = colorAutoGK[automaticGk ? 1 : 0];
    AoUsar(Botao_Turno::AutoGK);
}

// When the user kicks, only Defender runs. When the user defends, the automatic keeper goes
// through Defender and the manual one only takes up its stance, and in both cases the computer
// then picks its corner.
void Interface_Partida::SetPrepare() {
    if (statusBatendo || automaticGk) Defender();
    else PreparaDefesa();
    if (!statusBatendo) EscolheCantoCPU();
}

void Interface_Partida::PreparaDefesa() {
    auto* g = Goleiro();
    if (g && !g->pulou) {
        g->provocacao_num = 0;
        g->PlayAnim(12);
    }
}

void Interface_Partida::ProvocaGK() {
    if (!PodeUsar(Botao_Turno::Provoca)) return;
    if (auto* g = Goleiro()) g->Provoca(1);
    AoUsar(Botao_Turno::Provoca);
}

void Interface_Partida::AtivaAlvo() {
    if (!PodeUsar(Botao_Turno::Alvo)) return;
    if (alvo) AlternaMarcador(*alvo.get());
    AoUsar(Botao_Turno::Alvo);
}
void Interface_Partida::AtivaLuva() {
    if (!PodeUsar(Botao_Turno::Luva)) return;
    if (luva) AlternaMarcador(*luva.get());
    AoUsar(Botao_Turno::Luva);
}

namespace {
void acende_canto(const Interface_Partida& gm) {
    // Without a kicker the index is -1, and whatever falls outside 0 to 8 lights no corner.
    const int z = gm.jogC ? gm.jogC->canto_preferido : -1;
    if (z >= 0 && z < 9 && gm.canto[size_t(z)]) MostraDica(*gm.canto[size_t(z)]);
}
}  // namespace

void Interface_Partida::DNA() {
    if (!PodeUsar(Botao_Turno::DNA)) return;
    acende_canto(*this);
    AoUsar(Botao_Turno::DNA);
}

void Interface_Partida::OlheiroGK() {
    if (!PodeUsar(Botao_Turno::Olheiro) || !OlheiroDisponivel()) return;
    acende_canto(*this);
    AoUsar(Botao_Turno::Olheiro);
}

const char* Chave_Efeito(int efeito) {
    static const char* chaves[] = {"Gameplay.Efeito_0", "Gameplay.Efeito_1", "Gameplay.Efeito_2", "Gameplay.Efeito_3"};
    // An effect outside 0 to 3 falls back to the first key, so the table is not read past its
    // ends.
    return chaves[efeito >= 0 && efeito <= 3 ? efeito : 0];
}

void Interface_Partida::TrocaEfeito() {
    if (!PodeUsar(Botao_Turno::Efeito)) return;
    AoUsar(Botao_Turno::Efeito);  // a lesson on the spin starts before it changes
    // Cycles 0, 1, 2, 3 and back to 0; a value out of range also restarts at 0.
    efeito = efeito >= 0 && efeito < 3 ? efeito + 1 : 0;
    MostraEfeito();
}

void Interface_Partida::MostraEfeito() {
    const size_t e = efeito >= 0 && efeito <= 3 ? size_t(efeito) : 0;
    for (auto* i : iconEfeito)
        if (i && e < imgEfeito.size()) i->sprite = imgEfeito[e];
    for (auto* t : txtEfeito)
        if (t) t->text = engine::tr(Chave_Efeito(int(e)));
}

void Interface_Partida::AnimaResultado(int result) {
    if (auto* p = Batedor()) p->AnimaResult(result);
    if (auto* g = Goleiro()) g->AnimaResult(result);
}

// Share of the run-up already done, from 0 to 1, or -1 when the kicker is missing or not in the
// kicking animation. Callers use the sign to tell whether a run-up is on.
float Interface_Partida::progresso_corrida() const {
    auto* p = Batedor();
    if (!p || !p->animBody || !p->animBody->is_in_state("Player_Chute")) return -1;
    return std::clamp(p->animBody->state_time() / fisica::corrida_kick, 0.f, 1.f);
}

bool Interface_Partida::sinal_mergulho() const {
    const float t = progresso_corrida();
    // The signal opens antecipa_mergulho before the corrida_prepare moment and closes when the
    // run-up reaches 1. Both times are divided by corrida_kick to compare them with a share.
    return t >= (fisica::corrida_prepare - antecipa_mergulho) / fisica::corrida_kick && t < 1;
}

void Interface_Partida::update() {
    if (clicavel) Controla_Alvo();
    AtualizaSinais();
}

void Interface_Partida::AtualizaSinais() {
    const bool guarda = !statusBatendo && autorizado;
    // Held at -1 unless the user is defending with the controls open, which hides the run-up bar.
    const float t = guarda ? progresso_corrida() : -1.f;
    const bool agora = guarda && !automaticGk && sinal_mergulho() && !mergulhou_;  // the hand dives
    // A glove within 0.05 of its base counts as not yet moved, which keeps the hint up until the
    // user really drags it.
    const bool luva_parada = luva && (luva->transform().position() - base_alvo).length() < 0.05f;
    for (auto& s : sinalCorrida) {
        if (s.raiz) s.raiz->set_active(t >= 0 && t < 1 && !mergulhou_);
        // The fill spans from 0 to t of the width, so it is skipped while t is the negative
        // marker.
        if (s.enche && t >= 0) engine::ui::Place::fractions(0, 0, t, 1).apply(engine::rect_of(*s.enche));
        if (s.agora) s.agora->set_active(agora);
        if (s.dica_luva) s.dica_luva->set_active(guarda && automaticGk && luva_parada && t < 0);
    }
}

void Interface_Partida::NovoTurno() {
    // A dive still waiting from the last turn would otherwise make the keeper jump in the new one.
    // An id of 0 means none is pending.
    if (mergulho_) stop_coroutine(mergulho_);
    mergulho_ = 0;
    mergulhou_ = false;
}

void Interface_Partida::Mergulhar(float espera) { mergulho_ = start_coroutine(WaitGK(espera)); }

engine::Task Interface_Partida::WaitGK(float espera) {
    // A wait of zero or less still lets one frame pass before the dive.
    if (espera > 0) co_await engine::wait_seconds(espera);
    else co_await engine::next_frame();
    // Forgotten before the dive, so NovoTurno does not try to stop a wait that is over. cantoGK is
    // read only now, so a corner changed during the wait counts.
    mergulho_ = 0;
    if (auto* g = Goleiro()) g->DefesaAnim(cantoGK);
}

}  // namespace match
