/*
 * Runs a shoot-out turn by turn. IniciaJogo clears the state and calls NextTurn, which replaces
 * the ball and both figures, picks the players and starts a timed wait that opens the controls.
 * Batida then settles aim, spin and power for the person or the computer and strikes the ball,
 * while Defender sends the keeper. EndTurn scores the kick and either ends the match or swaps the
 * sides for the next turn. Two flags steer the flow: casaBatendo says whether the home club kicks,
 * statusBatendo whether the person at the screen does.
 */
#include "match/gm_gameplay_amistoso.hpp"

#include "data/dados_jogo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"
#include "engine/screen.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/text.hpp"
#include "engine/view3d/camera.hpp"
#include "match/bola_amistoso.hpp"
#include "match/conquistas_servico.hpp"
#include "match/constantes_partida.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/marcadores.hpp"
#include "match/regras/conferencia_chute.hpp"
#include "match/regras/escolhas_cpu.hpp"
#include "match/regras/forca_chute.hpp"
#include "match/regras/ordem_cobranca.hpp"
#include "match/regras/zona_gol.hpp"
#include "match/torcida.hpp"
#include "match/ui_manager_amistoso.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/cloth/cloth_fisica.hpp"
#include "shell/cloth/interactive_cloth.hpp"
#include "shell/controles/tipo_controle.hpp"
#include "shell/tela/quadro_cena.hpp"

namespace match {

using data::Dados_Jogo;
using engine::Vec3;

GM_Gameplay_Amistoso* gerente_partida() {
    return shell::controle_da_cena<GM_Gameplay_Amistoso>(GM_Gameplay_Amistoso::tag);
}

GM_Gameplay_Amistoso::GM_Gameplay_Amistoso() = default;

void GM_Gameplay_Amistoso::awake() {
    // Fixed once, before any other component of the scene asks: the kick records, the
    // end rule, the ball, the trophy and the hand-back all read this one answer.
    competicao = Determinar_Competicao();
    registro = Ler_Registro(Fonte_Registro::Amistoso);
    // A kicking order naming a shirt that no starter wears is rejected here, with a log line.
    Validar_Ordens_Dados_Jogo();
}

void GM_Gameplay_Amistoso::start() {
    if (!uiManager) uiManager = object().get<UI_Manager_Amistoso>();
    if (!audioSource) audioSource = object().get<engine::AudioSource>();
    if (auto* t = engine::app().find_with_tag("Torcida")) torcida = t->get<Torcida>();
    IniciaControles();
    AplicaClima();
}

void GM_Gameplay_Amistoso::Narrar(int codigo) {
    if (uiManager) uiManager->Narrar(codigo);
}

int GM_Gameplay_Amistoso::EstiloBola() const { return Estilo_Bola(competicao); }

// ---------------------------------------------------------------------------
// The turn cycle

void GM_Gameplay_Amistoso::IniciaJogo() {
    // With casaFora at 1 the person plays the home side, so the home club kicks when they do. With
    // any other value the two flags are opposites: statusBatendo true gives casaBatendo false.
    casaBatendo = Dados_Jogo::casaFora == 1 ? statusBatendo : !statusBatendo;
    // Starts at 0 because NextTurn finds equal kick counts, 0 and 0, and raises it to 1.
    turno = 0;
    placar = {};
    contaBatedorCasa = contaBatedorFora = 0;
    if (uiManager) uiManager->AtualizaPlacar(0, 0);
    indexCasa = Dados_Jogo::ordemMdt;
    indexFora = Dados_Jogo::ordemVis;
    jogCasa = Dados_Jogo::escalaMdt;
    jogFora = Dados_Jogo::escalaVis;
    NextTurn();
}

void GM_Gameplay_Amistoso::NextTurn() {
    auto& e = engine::app();
    // The target and the glove are kept between turns and made again only if gone; the ball, the
    // keeper and the kicker are new each turn.
    if (!alvo) alvo.reset(e.instantiate(prefAlvo));
    if (!luva) luva.reset(e.instantiate(prefLuva));
    DesativaBotoes();

    if (bola) e.destroy(*bola.get());
    bola.reset(e.instantiate(prefBola));
    // The nets feel the ball and trade momentum with its body.
    for (auto* rede : redes)
        if (rede) shell::ligar_esfera(*rede, bola.get());
    // Every kicker and keeper brings the figure sheets of his own looks; those of the
    // figures gone by the last turn are let go once the sprite cache is over its budget.
    engine::resources().trim_unused(engine::Resources::picture_budget);
    if (gk) e.destroy(*gk.get());
    if (player) e.destroy(*player.get());
    gk.reset(nullptr);
    player.reset(nullptr);
    for (auto* o : btnNext)
        if (o) o->set_active(false);

    // A round begins only when both sides have kicked equally often: counts of 1 and 0 stay in
    // round 1, 1 and 1 open round 2. At 5 and 5 the number would be 6, so it goes back to 1 and
    // the row of marks is cleared for sudden death.
    if (placar.contaBatidaCasa == placar.contaBatidaFora) {
        ++turno;
        if (turno == 6) {
            turno = 1;
            if (uiManager) uiManager->LimpaCobrancasUI();
        }
    }
    // Has to run before the sliders, which need the new kicker's maxPower, and before the place in
    // the order moves on below.
    FindJogs();

    for (auto* sl : sldForca)
        if (sl) {
            sl->min_value = fisica::forca_minima;
            // The top of the bar is one below maxPower: with a maxPower of 20 the slider runs from
            // 8 to 19.
            sl->max_value = float(maxPower - 1);
            sl->set_value_without_notify(float(Forca_Inicial(maxPower)));
        }

    // The scout belongs to the keeping side, so a home kick reads the visitors' club; no club
    // counts as 0.
    auto& guardiao = casaBatendo ? Dados_Jogo::visitante : Dados_Jogo::mandante;
    olheiro = guardiao ? guardiao->olheiro : 0;
    MostraOlheiro();

    Iniciar_Chute(placar, casaBatendo);
    int& lugar = casaBatendo ? contaBatedorCasa : contaBatedorFora;
    // Moved on only after FindJogs has used the current place. Each side has its own counter, so
    // one side's kick leaves the other's order where it was.
    lugar = Proximo_Lugar_Ordem(lugar);

    NovoTurno();
    ++turnos_;
    if (uiManager) uiManager->Narrar(1);
    cantoGK = 0;
    // One whistle per turn: a chain left by a turn set up twice never authorises this one early.
    if (autorizacao_) stop_coroutine(autorizacao_);
    autorizacao_ = start_coroutine(WaitAutorizacao());
}

void GM_Gameplay_Amistoso::FindJogs() {
    auto& titulares = casaBatendo ? jogCasa : jogFora;
    auto& ordem = casaBatendo ? indexCasa : indexFora;
    int lugar = casaBatendo ? contaBatedorCasa : contaBatedorFora;
    jogC = Batedor_Da_Vez(titulares, ordem, lugar);
    if (!jogC) {
        // An order checked at set-up always finds its kicker; a hand-made record may not.
        for (auto& j : titulares)
            if (j) {
                jogC = j;
                break;
            }
        engine::log::warning("Amistoso_Gameplay: no starter wears the shirt at order place " + std::to_string(lugar) +
                             "; the first starter kicks");
    }
    auto& guardas = casaBatendo ? jogFora : jogCasa;
    // The first entry of the other side's line-up is the keeper.
    jogG = guardas.empty() ? nullptr : guardas[0];
    // With no starter at all a blank player stands in, since the lines below read jogC without a
    // check.
    if (!jogC) jogC = std::make_shared<data::Jogador>();
    if (!jogG) jogG = std::make_shared<data::Jogador>();

    auto& e = engine::app();
    // Only "D" picks prefPlayerDir; any other value, an empty one included, gets prefPlayerEsq.
    player.reset(e.instantiate(jogC->perna_dominante == "D" ? prefPlayerDir : prefPlayerEsq));
    gk.reset(e.instantiate(prefGk));
    maxPower = Forca_Maxima(jogC->forca_c);
}

// The controls open three seconds after the turn is set up: one before the fade, two more until
// the whistle. The handle is cleared at the end so that NextTurn stops only a wait still running.
engine::Task GM_Gameplay_Amistoso::WaitAutorizacao() {
    co_await engine::wait_seconds(1);
    if (uiManager) uiManager->FadeIn();
    co_await engine::wait_seconds(2);
    if (audioSource && !audioClip.empty()) audioSource->play_one_shot(audioClip[0]);
    if (uiManager) uiManager->Narrar(2);
    // The crowd sides with the home club: it boos an away kick whether the person or the computer
    // takes it.
    if (!casaBatendo && torcida) torcida->Vaia();
    AbreControles();
    if (statusBatendo) AtivaAtaque();
    else AtivaDefesa();
    autorizacao_ = 0;
}

// The scout button is usable only with a good enough scout; when it is not, it says so.
void GM_Gameplay_Amistoso::MostraOlheiro() {
    const bool pode = Olheiro_Disponivel(olheiro);
    SetaBotoes(btnOlheiro, pode);
    for (auto* b : btnOlheiro) {
        if (!b) continue;
        auto* motivo = b->object().child("Motivo");
        auto* rotulo = b->object().child("Text");
        if (!motivo || !rotulo) continue;
        motivo->set_active(!pode);
        if (auto* t = motivo->get<engine::Text>())
            t->text = engine::tr("Gameplay.OlheiroFraco") + " " + std::to_string(olheiro);
        // The label moves up to make room for the reason.
        engine::ui::Place{{0, pode ? 0.f : 0.4f}, {1, 1}, {10, pode ? 16.f : 0.f}, {-10, -6}}.apply(
            engine::rect_of(*rotulo));
    }
}

void GM_Gameplay_Amistoso::EndTurn(int result) {
    jogando = false;
    // Scored before the flags flip, because ConfereResultado reads them to know who kicked. When
    // the match is over, neither the swap nor the next button follows.
    ConfereResultado(result);
    if (placar.fimJogo) {
        FinaldeJogo();
        return;
    }
    MostraNext(true);
    statusBatendo = !statusBatendo;
    casaBatendo = !casaBatendo;
}

void GM_Gameplay_Amistoso::ConfereResultado(int result) {
    Chute_Batido chute{casaBatendo, statusBatendo, efeito, jogC ? jogC->jogador_id : 0, jogG ? jogG->jogador_id : 0,
                       result};
    bool casa = casaBatendo;
    auto c = Conferir_Resultado(competicao, placar, chute);
    // Only a kick that is not a goal gets its reaction from here.
    if (!c.gol) AnimaResultado(result);
    if (uiManager) {
        if (casa) uiManager->AtualizaCobrancaCasaUI(turno, c.gol);
        else uiManager->AtualizaCobrancaForaUI(turno, c.gol);
        // The mark of the kick is set either way, but the score is redrawn only after a goal.
        if (c.gol) uiManager->AtualizaPlacar(placar.placarCasa, placar.placarFora);
    }
    Reportar_Conquistas(c.conquistas);
}

void GM_Gameplay_Amistoso::FinaldeJogo() {
    if (audioSource && audioClip.size() > 1) audioSource->play_one_shot(audioClip[1]);
    auto f = Finalizar_Disputa(competicao, placar, Dados_Jogo::casaFora);
    if (torcida) {
        // Judged by the home club, so a person who wins as the visitors still hears boos.
        if (f.casa_venceu) torcida->Comemora();
        else torcida->Vaia();
    }
    Reportar_Conquistas(f.conquistas);
    if (uiManager) {
        uiManager->Narrar(f.narracao);
        uiManager->FimPartida();
    }
}

void GM_Gameplay_Amistoso::AnimaResultado(int result) {
    Interface_Partida::AnimaResultado(result);
    if (torcida) torcida->AnimaResult(result);
}

// ---------------------------------------------------------------------------
// Aiming and the kick

void GM_Gameplay_Amistoso::Batida() {
    auto* b = PreparaBatida();
    if (!b) return;
    // The computer's spin and power are drawn before the aim is scattered, since
    // GetPosition_ByPlayer feeds both into Dispersar_Chute. On a person's kick this step is
    // skipped.
    if (!statusBatendo) {
        auto ef = Efeito_E_Forca_CPU(maxPower);
        efeito = ef.efeito;
        velocity = ef.velocity;
    }
    GetPosition_ByPlayer();
    // The computer may then shift its aim, given the keeper's corner. The zone has to be worked
    // out again, or cantoBatedor would still describe the old point.
    if (!statusBatendo && jogG && jogC)
        if (auto novo = Realinhar_Alvo_CPU(*jogG, *jogC, cantoGK, cantoBatedor)) {
            position = *novo;
            GetCantoBatedor();
        }
    ChutaBola(*b);
}

void GM_Gameplay_Amistoso::GetPosition_ByPlayer() {
    // A missing kicker counts as precision 0. Each write to position here is followed by
    // GetCantoBatedor, which keeps the zone in step with the aim.
    position = Dispersar_Chute(position, jogC ? jogC->precisao_c : 0, velocity, maxPower, efeito);
    GetCantoBatedor();
}

// ---------------------------------------------------------------------------
// The keeper and the computer's kicker

void GM_Gameplay_Amistoso::SetCantoPosition(int c) {
    position = Ponto_Na_Zona(c);
    GetCantoBatedor();
}

void GM_Gameplay_Amistoso::Defender() {
    if (mergulhou_) return;  // one dive per turn: a second press or tap does nothing
    mergulhou_ = true;
    // When the person kicks, the computer guesses the keeper's corner now; without both players
    // cantoGK keeps its value. When the person keeps, the corner already in cantoGK stands and
    // further taps are shut off.
    if (statusBatendo) {
        if (jogG && jogC) cantoGK = Palpite_Goleiro(*jogG, *jogC, cantoBatedor, olheiro);
        Mergulhar(Espera_Mergulho(true));
    } else {
        clicavel = false;
        AtivaGrupo(false);
        Mergulhar(Espera_Mergulho(false));
    }
}

void GM_Gameplay_Amistoso::EscolheCantoCPU() {
    if (!jogC) return;
    position = Alvo_CPU(*jogC);
    GetCantoBatedor();
}

bool GM_Gameplay_Amistoso::OlheiroDisponivel() const {
    // Read from the club rather than from olheiro, so the answer follows casaBatendo even between
    // EndTurn's swap and the following NextTurn.
    auto& guardiao = casaBatendo ? Dados_Jogo::visitante : Dados_Jogo::mandante;
    return guardiao && Olheiro_Disponivel(guardiao->olheiro);
}

}  // namespace match
