/*
 * Runs penalty practice as a loop of turns. NextTurn settles who kicks, replaces the ball and both
 * figures, and launches WaitAutorizacao, which opens the controls for that role. Batida then sends
 * the ball off, Defender sends the keeper diving, and EndTurn records the result and offers the
 * next turn. The methods share statusBatendo, true while the user kicks, which picks the side the
 * computer plays in each of them.
 */
#include "online/treino/gm_gameplay_treino.hpp"

#include "engine/random.hpp"
#include "engine/view3d/camera.hpp"
#include "match/bola_amistoso.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/marcadores.hpp"
#include "match/regras/regras_chute.hpp"
#include "online/treino/ui_manager_treino.hpp"
#include "shell/tela/quadro_cena.hpp"

namespace online {

using engine::Vec3;
using match::Regras_Treino;

GM_Gameplay_Treino* gerente_treino() { return shell::controle_da_cena<GM_Gameplay_Treino>(GM_Gameplay_Treino::tag); }

namespace {
// The practice figures: a right-footed forward and a keeper in the plain looks.
std::shared_ptr<data::Jogador> figura_treino(bool goleiro) {
    auto j = std::make_shared<data::Jogador>();
    j->perna_dominante = "D";
    j->p1 = goleiro ? "G" : "A";
    j->num_camisa = goleiro ? 1 : 10;
    j->body = goleiro ? 2 : 1;
    j->hair = goleiro ? 12 : 30;
    j->boot = 1;
    j->gloves = 1;
    j->canto_preferido = 8;  // the practice kicker's favourite corner: both hints light it
    return j;
}
}  // namespace

GM_Gameplay_Treino::GM_Gameplay_Treino() {
    prefBola = "Treino/Bola";
    maxPower = Regras_Treino().Forca_Maxima(0);
}

void GM_Gameplay_Treino::awake() {
    // Reads the record again only when the one held comes from another source, so a training
    // record already in place is kept.
    if (registro.fonte != match::Fonte_Registro::Treino) registro = match::Ler_Registro(match::Fonte_Registro::Treino);
    jogC = figura_treino(false);
    jogG = figura_treino(true);
}

void GM_Gameplay_Treino::start() {
    if (!uiManager) uiManager = object().get<UI_Manager_Treino>();
    if (!audioSource) audioSource = object().get<engine::AudioSource>();
    IniciaControles(match::Regras_Treino().controles_guardados);
    AplicaClima();
    // Comes last because the turn uses the manager and audio source looked up above.
    NextTurn();
}

// ---------------------------------------------------------------------------
// The turn cycle

void GM_Gameplay_Treino::NextTurn() {
    auto& e = engine::app();
    MostraNext(false);
    if (uiManager) uiManager->MostraResultado(0, false);
    // The role is settled here alone, so a new tipoTreino counts from the next turn. Alternating
    // flips the previous role: after a turn in goal under defesa, switching to alternado makes the
    // user kick.
    if (tipoTreino == Tipo_Treino::defesa) statusBatendo = false;
    else if (tipoTreino == Tipo_Treino::ataque) statusBatendo = true;
    else if (tipoTreino == Tipo_Treino::alternado) statusBatendo = !statusBatendo;
    casaBatendo = statusBatendo;

    // The target and glove are created once and kept between turns, unlike the ball and figures
    // below.
    if (!alvo) alvo.reset(e.instantiate(prefAlvo));
    if (!luva) luva.reset(e.instantiate(prefLuva));
    DesativaBotoes();

    // A turn abandoned half-way (the pause's resume) leaves nothing running into this one.
    if (autorizacao_) stop_coroutine(autorizacao_);
    // Zero means no authorisation is pending; the coroutine also clears it when it finishes, so a
    // finished id is not stopped later.
    autorizacao_ = 0;
    NovoTurno();
    jogando = false;

    for (auto* r : {&bola, &gk, &player})
        if (*r) e.destroy(*r->get());
    bola.reset(e.instantiate(prefBola));
    gk.reset(e.instantiate(prefGk));
    player.reset(e.instantiate(prefPlayerDir));
    LigarRedes();

    resultBatida = 0;
    maxPower = Regras_Treino().Forca_Maxima(0);
    for (auto* sl : sldForca)
        if (sl) {
            // The slider tops out one below the ceiling: a maxPower of 10 would give 9. The
            // starting value is set without notifying, so listeners don't take it for the user's
            // input.
            sl->max_value = float(maxPower - 1);
            sl->set_value_without_notify(float(match::Forca_Inicial(maxPower)));
        }
    cantoGK = 0;
    ++turnos_;
    autorizacao_ = start_coroutine(WaitAutorizacao());
}

engine::Task GM_Gameplay_Treino::WaitAutorizacao() {
    co_await engine::wait_seconds(1);
    if (uiManager) uiManager->FadeIn();
    co_await engine::wait_seconds(2);
    if (audioSource && !audioClip.empty()) audioSource->play_one_shot(audioClip[0]);
    AbreControles();
    if (statusBatendo) AtivaAtaque();
    else AtivaDefesa();
    autorizacao_ = 0;
}

void GM_Gameplay_Treino::AnimaResultado(int result) {
    Interface_Partida::AnimaResultado(result);
    auto* b = Bola();
    // With no ball the contact flag is passed as false.
    if (uiManager) uiManager->MostraResultado(result, b && b->contactGK);
}

void GM_Gameplay_Treino::EndTurn(int result) {
    jogando = false;
    ConfereResultado(result);
    MostraNext(true);
}

// ---------------------------------------------------------------------------
// Controls

void GM_Gameplay_Treino::Defender() {
    if (mergulhou_) return;  // one dive per turn: a second press, tap or prepare does nothing
    mergulhou_ = true;
    float espera = 0;
    // The computer's keeper guesses from cantoBatedor and waits before diving; the user's own dive
    // keeps a delay of 0 and locks the defence input.
    if (statusBatendo) {
        // The computer's keeper reads the user's aim (unscattered) in 81 of 101 draws.
        cantoGK = match::Palpite_Goleiro(match::Goleiro_Treino(), match::Batedor_Treino(), cantoBatedor, 0);
        espera = match::Espera_Mergulho(true);
    } else {
        clicavel = false;
        AtivaGrupo(false);
        SetaBotoes(btnDefesa, false);
    }
    Mergulhar(espera);
}

// ---------------------------------------------------------------------------
// The kick

void GM_Gameplay_Treino::EscolheCantoCPU() {
    position = match::Alvo_CPU(match::Batedor_Treino());
    // Works from position, so the target has to be chosen first.
    GetCantoBatedor();
}

void GM_Gameplay_Treino::Batida() {
    auto* b = PreparaBatida();
    if (!b) return;
    const auto& r = Regras_Treino();
    // The computer's effect and speed are drawn here; on the user's kick the values already held
    // stand. Either way they must be set before the scatter, which takes both.
    if (!statusBatendo) {
        auto ef = match::Efeito_E_Forca_CPU(maxPower, engine::random(), r.teto_efeito3_cpu);
        efeito = ef.efeito;
        velocity = ef.velocity;
    }
    position = match::Dispersar_Chute(position, r.Dispersao(0), velocity, maxPower, efeito);
    // The scatter may have moved the target, so the corner is worked out again before the ball
    // leaves.
    GetCantoBatedor();
    ChutaBola(*b);
}

}  // namespace online
