/*
 * Plays a penalty shootout between two phones, with the host in charge. Only the host builds the
 * referee, arbitro, whose clock moves each turn on; the steps go out as calls on pv, and the
 * handlers set in Registrar apply them on both phones. A turn runs through FindJogs, SetNextAll,
 * the authorisation, the commitment, the keeper's zone, the strike, the reveal and the closing
 * calls, while flags such as chuteRecebido_, batida_ and encerrado_ refuse steps out of order. The
 * ball flies on the host, which mirrors its position and the figures' states to the other phone.
 * EndTurn then schedules NextTurn until the referee calls the match decided.
 */
#include "online/partida/gm_gameplay_multiplayer.hpp"

#include <cmath>

#include "data/dados_jogo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/view3d/camera.hpp"
#include "match/bola_amistoso.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/constantes_partida.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/marcadores.hpp"
#include "match/regras/escolhas_cpu.hpp"
#include "match/regras/forca_chute.hpp"
#include "match/regras/ordem_cobranca.hpp"
#include "match/regras/zona_gol.hpp"
#include "match/torcida.hpp"
#include "online/partida/compromisso_chute.hpp"
#include "online/partida/regras_online.hpp"
#include "online/partida/ui_manager_multiplayer.hpp"
#include "online/protocolo/cliente_online.hpp"
#include "online/protocolo/mensagens_online.hpp"
#include "shell/cloth/interactive_cloth.hpp"
#include "shell/controles/manager_testes_controles.hpp"
#include "shell/tela/quadro_cena.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace online {

using data::Dados_Jogo_Multiplayer;
using engine::Vec3;
using engine::net::Args;
using engine::net::Call;

namespace {
// std::get throws when the argument holds another type, so a sender must pass exactly what the
// handler reads; that is why integers are sent as int32_t(...).
int inteiro(const Call& c, size_t i) { return std::get<int32_t>(c.args[i]); }
bool logico(const Call& c, size_t i) { return std::get<bool>(c.args[i]); }
float real(const Call& c, size_t i) { return std::get<float>(c.args[i]); }
Vec3 vetor(const Call& c, size_t i) { return std::get<Vec3>(c.args[i]); }
const std::string& texto(const Call& c, size_t i) { return std::get<std::string>(c.args[i]); }
}  // namespace

GM_Gameplay_Multiplayer* gerente_online() {
    return shell::controle_da_cena<GM_Gameplay_Multiplayer>(GM_Gameplay_Multiplayer::tag);
}

GM_Gameplay_Multiplayer::GM_Gameplay_Multiplayer() {
    base_alvo = match::base_alvo;
    batedor_automatico = false;
}

// Without a NetClient the answer is false, and such a phone builds no referee and sends none of
// the host's calls.
bool GM_Gameplay_Multiplayer::host() const {
    auto* n = engine::net::NetClient::find(object().engine());
    return n && n->is_host();
}

bool GM_Gameplay_Multiplayer::ProvocaNaEntrada() const { return host() && MeuChute(); }

void GM_Gameplay_Multiplayer::awake() {
    registro = match::Ler_Registro(match::Fonte_Registro::Online);
    if (!pv) pv = object().get<engine::net::NetView>();
    Registrar();
    // The checks of the turn's sender read this phone's view of the turn.
    definir_contexto_partida(object().engine(), [this] {
        // The host answers from its referee. The other phone builds the context from the copies
        // that the host's calls keep up to date.
        if (arbitro) return arbitro->contexto();
        ContextoPartida ctx;
        // The kicking side is filled in only once GetDados or a first SetNextAll has come; before
        // that the field keeps its default.
        if (partidaIniciada || turnos_ > 0) ctx.host_batendo = casaBatendo;
        // The toss winner is given only between the toss and the winner's choice.
        if (uiManager && uiManager->SorteioFeito() && !uiManager->escolhaFeita)
            ctx.host_venceu_sorteio = uiManager->HostVenceu();
        return ctx;
    });
}

// The context function set in awake captures this object, so an empty one replaces it before the
// object goes.
void GM_Gameplay_Multiplayer::on_destroy() { definir_contexto_partida(object().engine(), {}); }

void GM_Gameplay_Multiplayer::start() {
    if (!uiManager) uiManager = object().get<UI_Manager_Multiplayer>();
    if (!audioSource) audioSource = object().get<engine::AudioSource>();
    if (auto* t = engine::app().find_with_tag("Torcida")) torcida = t->get<match::Torcida>();
    IniciaControles();  // the stored controls, read as every match reads them

    if (host()) {
        // The clock counts 33 seconds of the turn but the display shows relogio - 3, so the
        // players see it start at 30.
        tempos.relogio = 33;
        // These limits must be read before the referee is built, because it receives tempos in its
        // constructor.
        if (uiManager) tempos.moeda = uiManager->limiteCor, tempos.escolha = uiManager->limiteEscolha;
        arbitro = std::make_unique<Arbitro_Online>(Dados_Jogo_Multiplayer::escalaMdt, Dados_Jogo_Multiplayer::ordemMdt,
                                                   Dados_Jogo_Multiplayer::escalaVis, Dados_Jogo_Multiplayer::ordemVis,
                                                   tempos);
    }
    AplicaClima();
}

void GM_Gameplay_Multiplayer::update() {
    if (parado) return;
    tempoTurno_ += engine::app().time().delta;
    if (clicavel) statusBatendo = MeuChute();
    Interface_Partida::update();  // the aiming input, the run-up's signs
    if (arbitro) Turno(engine::app().time().delta);
}

void GM_Gameplay_Multiplayer::fixed_update() {
    // The host's ball in flight, for the other phone's ball: twenty times a second.
    if (!host() || !pvBola) return;
    auto* b = Bola();
    if (!b || !b->chutou) return;
    tempoBola_ += engine::app().time().delta;
    // The sum restarts at 0 and does not carry the surplus, so sends are never closer than 0.05 s.
    // With steps of 0.02 s, the third step after a send makes the next one, at 0.06 s.
    if (tempoBola_ < 0.05f) return;
    tempoBola_ = 0;
    ++enviosBola_;
    pvBola->rpc("SetPosicao", {b->transform().position()});
}

// Counts and logs a refused call; nothing goes back to the sender. It returns void so that a
// handler can refuse and leave in one statement.
void GM_Gameplay_Multiplayer::Recusar(const Call& c, const std::string& porque) {
    ++recusadas;
    engine::log::warning("Multiplayer_Gameplay: " + c.name + " from the " +
                         (c.sender == engine::net::Role::Host ? "host" : "guest") + " refused: " + porque);
}

void GM_Gameplay_Multiplayer::Narrar(int codigo) {
    // The host narrates for both phones; the other phone's pieces stay silent.
    if (host() && !parado) pv->rpc("Narracao", {int32_t(codigo)});
}

// ---------------------------------------------------------------------------
// The calls

void GM_Gameplay_Multiplayer::Registrar() {
    if (!pv) return;
    auto& v = *pv;
    // The handlers take a copy of this check, since they go on running after Registrar has
    // returned.
    auto doHost = [this](const Call& c) {
        if (c.sender == engine::net::Role::Host) return true;
        Recusar(c, "only the host sends it");
        return false;
    };
    // Both score calls carry the host's score: the other phone keeps it, so its chants and
    // end panel agree.
    auto placar_do_host = [this, doHost](const Call& c) {
        if (!doHost(c)) return;
        // Both numbers are checked before either is used, so a refused call changes neither the
        // stored score nor the display.
        if (!Placar_Valido(inteiro(c, 0)) || !Placar_Valido(inteiro(c, 1))) return Recusar(c, "score out of range");
        // The host's placar comes from its referee, so there the call only updates the display.
        if (!host()) placar.placarCasa = inteiro(c, 0), placar.placarFora = inteiro(c, 1);
        if (uiManager) uiManager->AtualizaPlacar(inteiro(c, 0), inteiro(c, 1));
    };
    v.on("GM_AtualizaPlacar", placar_do_host);
    v.on("GetDados", [this, doHost](const Call& c) {
        if (!doHost(c)) return;
        // The squads and orders must be in place before the first FindJogs, which picks the kicker
        // and the keeper from them; IniciaJogo therefore sends GetDados ahead of NextTurn.
        jogCasa = Dados_Jogo_Multiplayer::escalaMdt;
        jogFora = Dados_Jogo_Multiplayer::escalaVis;
        // Both phones read the orders as the host's referee does.
        indexCasa = match::Ordem_Validada(jogCasa, Dados_Jogo_Multiplayer::ordemMdt, "home");
        indexFora = match::Ordem_Validada(jogFora, Dados_Jogo_Multiplayer::ordemVis, "away");
        partidaIniciada = true;
    });
    v.on("FindJogs", [this, doHost](const Call& c) {
        if (!doHost(c)) return;
        if (!Contador_Valido(inteiro(c, 0)) || !Contador_Valido(inteiro(c, 1)))
            return Recusar(c, "kicker counter out of range");
        FindJogs(inteiro(c, 0), inteiro(c, 1));
        // Opens one record per turn, with index 0 for the first kick. Later calls complete it:
        // relogio from SetAnimaChute_RPC, zona from the dive, gol and automatico from the mark.
        Cobranca_Online k;
        k.indice = int(cobrancas.size());
        k.casa = casaBatendo;
        k.batedor = jogC->jogador_id;
        k.camisa = jogC->num_camisa;
        k.goleiro = jogG->jogador_id;
        cobrancas.push_back(k);
    });
    v.on("SetNextAll", [this, doHost](const Call& c) {
        if (doHost(c)) SetNextAll(logico(c, 0));
    });
    v.on("SetContaBatedor", [this, doHost](const Call& c) {
        if (!doHost(c)) return;
        if (!Contador_Valido(inteiro(c, 0)) || !Contador_Valido(inteiro(c, 1)))
            return Recusar(c, "kicker counter out of range");
        // On the host these are the values NextTurn has just computed; the other phone gets its
        // counters here.
        contaBatedorCasa = inteiro(c, 0);
        contaBatedorFora = inteiro(c, 1);
    });
    v.on("Narracao", [this, doHost](const Call& c) {
        if (doHost(c) && uiManager) uiManager->Narrar(inteiro(c, 0));
    });
    v.on("Fade_In", [doHost](const Call& c) {
        if (!doHost(c)) return;
        if (auto* f = shell::Fade_Canvas::instance()) f->FadeIn();
    });
    v.on("Fade_Out", [doHost](const Call& c) {
        if (!doHost(c)) return;
        if (auto* f = shell::Fade_Canvas::instance()) f->FadeOut();
    });
    v.on("SetAudioAutorizacao", [this, doHost](const Call& c) {
        if (!doHost(c)) return;
        if (audioSource && !audioClip.empty()) audioSource->play_one_shot(audioClip[0]);
        if (!casaBatendo && torcida) torcida->Vaia();
        // The same call opens different controls on each phone: attack for the side that kicks,
        // defence for the side that keeps.
        if (MeuChute()) {
            AtivaAtaque();
            pv->rpc("SetPosition_RPC", {base_alvo});
        } else AtivaDefesa();
    });
    v.on("SetAutorizacao", [this, doHost](const Call& c) {
        if (!doHost(c)) return;
        AbreControles();
        // From here until SetBatida_RPC the turn is open: taunts and dives by hand depend on this
        // flag, and so does the commitment on the phone without a referee.
        aberto_ = true;
    });
    v.on("SetPosition_RPC", [this](const Call& c) {
        if (!Mira_No_Plano(vetor(c, 0))) return Recusar(c, "an aim off the goal");
        if (auto why = Verificar_Chute({0, vetor(c, 0), 0}, maxPower); !why.empty()) return Recusar(c, why);
        if (chuteRecebido_) return Recusar(c, "the kick is already taken");
    });
    v.on("SetAnimaChute_RPC", [this, doHost](const Call& c) {
        if (!doHost(c)) return;
        // Notes in the kick's record that the shot clock ran out before the kick was fixed.
        if (!cobrancas.empty()) cobrancas.back().relogio = true;
        // The kicking phone kicks with what it holds; the host's clock has run out.
        if (MeuChute() && !chuteRecebido_ && autorizado) ClickBatida();
    });
    // The press: the kick is fixed, and only its commitment goes out.
    v.on("SetCompromisso_RPC", [this](const Call& c) {
        const std::string& h = texto(c, 0);
        // On the host the referee judges the call. The other phone has none, so it tests the same
        // call against its own turn flags. Either way a refusal returns before any state changes.
        if (arbitro) {
            if (auto why = arbitro->Comprometer(h, c.sender); !why.empty()) return Recusar(c, why);
        } else {
            if (!Hex_Valido(h, digitos_compromisso)) return Recusar(c, "a commitment that is not 64 hex digits");
            if (!aberto_) return Recusar(c, "the turn is not authorised");
            if (chuteRecebido_) return Recusar(c, "this turn's kick is already taken");
        }
        compromisso_ = h;
        // Must be set before EnviaDefesa below, which sends nothing while the kick is not fixed.
        chuteRecebido_ = true;
        SetaBotoes(btnChute, false);
        if (MeuChute()) clicavel = false;  // the aim is fixed: the marker stays where it was
        // Only the shot clock stops: the kick ends that wait and no other.
        startTimer = false;
        // Only the host starts the run-up; the other phone's kicker follows through the mirrored
        // PlayAnimation call. The test on correu prevents a second start.
        if (host())
            if (auto* p = Batedor(); p && !p->correu) p->AnimaChute();
        EnviaDefesa(false);  // a dive by hand held until now goes out
    });
    // The strike: the kick's numbers, checked against the commitment.
    v.on("SetVelocity_RPC", [this](const Call& c) {
        Chute_Online chute{real(c, 0), vetor(c, 1), inteiro(c, 2)};
        const std::string& sal = texto(c, 3);
        if (!Mira_No_Plano(chute.alvo)) return Recusar(c, "an aim off the goal");
        if (arbitro) {
            if (auto why = arbitro->Revelar(chute, sal, c.sender); !why.empty()) return Recusar(c, why);
        } else {
            if (compromisso_.empty()) return Recusar(c, "no commitment to reveal");
            if (!batida_) return Recusar(c, "the kick is revealed at the strike, not before");
            if (revelado_) return Recusar(c, "this turn's kick is already revealed");
            // Set before the checks that follow, so a kick that fails them still uses up the
            // turn's one reveal on this phone.
            revelado_ = true;
            if (auto why = Verificar_Chute(chute, maxPower); !why.empty()) return Recusar(c, why);
            // The digest is worked out again from the revealed numbers and salt. A power, aim or
            // spin that differs from the one fixed at the press gives another digest and is
            // refused.
            if (Compromisso_Chute(chute, sal) != compromisso_)
                return Recusar(c, "the kick does not match its commitment");
        }
        revelado_ = true;
        velocity = chute.forca;
        position = chute.alvo;
        efeito = chute.efeito;
        GetCantoBatedor();
        // Only the host strikes the ball, and only after the referee has accepted the reveal. The
        // other phone keeps the numbers and sees the flight through SetPosicao.
        if (arbitro) Golpe(chute);
    });
    // The host at the run-up's prepare event: the automatic keeper's zone is due.
    v.on("Defender_RPC", [this](const Call& c) {
        (void)c;
        EnviaDefesa(true);
    });
    // The keeper's choice for the kick: his zone, and whether he dived by hand.
    v.on("SetCantoGK", [this](const Call& c) {
        int zona = inteiro(c, 0);
        bool mao = logico(c, 1);
        if (!Zona_Valida(zona)) return Recusar(c, "zone out of range");
        if (arbitro) {
            if (auto why = arbitro->Defender(zona, mao, c.sender); !why.empty()) return Recusar(c, why);
        } else {
            if (!chuteRecebido_) return Recusar(c, "the kick is not fixed yet");
            if (batida_) return Recusar(c, "the ball is already struck");
            if (mergulhou_) return Recusar(c, "the keeper has already dived this turn");
        }
        automaticGk = !mao;
        // The host makes the real dive; the other phone only records the zone, and its keeper
        // moves by the mirrored PlayAnim. mergulhou_ is not set ahead of this branch because
        // MergulhoDoHost returns at once when it finds it set.
        if (arbitro) MergulhoDoHost(zona);
        else {
            cantoGK = zona;
            mergulhou_ = true;
        }
    });
    v.on("SetProvocacao_RPC", [this](const Call& c) {
        // A taunt is taken from the authorisation until the dive or the strike, whichever comes
        // first.
        if (!aberto_ || mergulhou_ || batida_) return Recusar(c, "no taunt now");
        if (host())
            if (auto* g = Goleiro()) g->Provoca(1);
    });
    v.on("SetBatida_RPC", [this, doHost](const Call& c) {
        if (!doHost(c)) return;
        DesativaBotoes();
        clicavel = false;
        jogando = true;
        // On the phone without a referee this flag opens the reveal and closes the keeper's
        // choice, so it must be set before SetVelocity_RPC is sent below.
        batida_ = true;
        aberto_ = false;
        // The guest sees the strike when the host's word comes; the host where it strikes the ball.
        if (!host())
            if (auto* b = Bola()) MostraImpacto(b->transform().position());
        // The keeper's choice is final: the kicking phone reveals its kick.
        if (MeuChute() && segredo_ && !parado)
            pv->rpc("SetVelocity_RPC", {segredo_->forca, segredo_->alvo, int32_t(segredo_->efeito), sal_});
    });
    // The turn is over; with it the keeper's mode, which stayed on his phone until now.
    v.on("SetEndTurn_RPC", [this, doHost](const Call& c) {
        if (!doHost(c)) return;
        jogando = false;
        // Allows Destroy_Object for this turn's figures; until this call DestroyObject refuses it.
        encerrado_ = true;
        automaticGk = logico(c, 0);
    });
    // Makes the handler for one side's marks, so home and away share the same checks and the same
    // record keeping.
    auto marca = [this, doHost](bool casa) {
        return [this, doHost, casa](const Call& c) {
            if (!doHost(c)) return;
            int slot = inteiro(c, 0);
            if (slot < 1 || slot > casas_marcas) return Recusar(c, "mark slot out of range");
            // The mark is the turn's result on both phones.
            if (!cobrancas.empty() && cobrancas.back().gol < 0) {
                // A negative gol means that the kick has no result yet. The first mark writes it,
                // so a repeated mark redraws its slot but leaves the record alone.
                cobrancas.back().gol = logico(c, 1) ? 1 : 0;
                cobrancas.back().automatico = automaticGk;
            }
            if (!uiManager) return;
            if (casa) uiManager->AtualizaCobrancaCasaUI(slot, logico(c, 1));
            else uiManager->AtualizaCobrancaForaUI(slot, logico(c, 1));
        };
    };
    v.on("AtualizaUI_Casa_RPC", marca(true));
    v.on("AtualizaUI_Fora_RPC", marca(false));
    v.on("AtualizaPlacarUI_RPC", placar_do_host);
    v.on("SetAlternadas_RPC", [this, doHost](const Call& c) {
        if (doHost(c)) placar.alternadas = true;
    });
    v.on("SetFim_RPC", [this, doHost](const Call& c) {
        if (doHost(c)) placar.fimJogo = logico(c, 0);
    });
    v.on("SetCasaBatendo_RPC", [this, doHost](const Call& c) {
        // Must arrive before the next FindJogs, which uses this flag to pick the kicking side and
        // the keeping side.
        if (doHost(c)) casaBatendo = logico(c, 0);
    });
    v.on("SetFimJogo_RPC", [this, doHost](const Call& c) {
        if (!doHost(c)) return;
        if (!Placar_Valido(inteiro(c, 0)) || !Placar_Valido(inteiro(c, 1))) return Recusar(c, "score out of range");
        placar.placarCasa = inteiro(c, 0);
        placar.placarFora = inteiro(c, 1);
        // Stops the cycle: NextTurn returns as soon as it finds fimJogo set.
        placar.fimJogo = true;
        if (audioSource && audioClip.size() > 1) audioSource->play_one_shot(audioClip[1]);
        // Home wins only with the higher score: 4-3 gives Comemora and narration code 10, while
        // 3-4 gives Vaia and code 11.
        bool casa = placar.placarCasa > placar.placarFora;
        if (torcida) {
            if (casa) torcida->Comemora();
            else torcida->Vaia();
        }
        if (uiManager) {
            uiManager->AtualizaPlacar(placar.placarCasa, placar.placarFora);
            uiManager->Narrar(casa ? 10 : 11);
            uiManager->FimPartida();
        }
    });

    // The figures' views: the other phone's copies play what the host's play.
    if (pvBola) {
        pvBola->on("SetPosicao", [this, doHost](const Call& c) {
            // c.local marks the sender's own copy of the call. The host's ball is the source of
            // these positions, so only the other phone's ball is moved.
            if (!doHost(c) || c.local) return;
            Vec3 p = vetor(c, 0);
            // A NaN or infinite coordinate is refused before it can reach the ball's transform.
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return Recusar(c, "not a position");
            if (bola) bola->transform().set_position(p);
        });
        pvBola->on("PlayAnimation", [this, doHost](const Call& c) {
            if (!doHost(c) || c.local || !bola) return;
            static const char* estados[] = {"Bola_Down", "Bola_Dir", "Bola_Esq", "Bola_Up", "Bola_Idle"};
            int i = inteiro(c, 0);
            // Index 4 is the idle state that EndTurn sends; Golpe sends the kick's spin as the
            // index. A number outside 0 to 4 falls back to entry 0, so the array is never read out
            // of bounds.
            if (auto* b = Bola(); b && b->anim) b->anim->play(estados[i >= 0 && i <= 4 ? i : 0]);
        });
    }
    if (pvBola) pvBola->on("Destroy_Object", [this](const Call& c) { DestroyObject(c, bola, "ball"); });
    if (pvBatedor) pvBatedor->on("Destroy_Object", [this](const Call& c) { DestroyObject(c, player, "kicker"); });
    if (pvGoleiro) pvGoleiro->on("Destroy_Object", [this](const Call& c) { DestroyObject(c, gk, "keeper"); });
    if (pvBatedor)
        pvBatedor->on("PlayAnimation", [this, doHost](const Call& c) {
            if (!doHost(c) || c.local) return;
            if (auto* p = Batedor()) {
                // The handlers do not call AnimaChute on this phone, so correu is set from the
                // mirrored state 1.
                if (inteiro(c, 0) == 1) p->correu = true;
                p->PlayAnimation(inteiro(c, 0));
            }
        });
    if (pvGoleiro)
        pvGoleiro->on("PlayAnim", [this, doHost](const Call& c) {
            if (!doHost(c) || c.local) return;
            auto* g = Goleiro();
            if (!g) return;
            // The number chooses the path: 0 to 8 are dives, where the state is also the zone; 13
            // and 14 become results 3 and 1 for AnimaResult; the rest is played as it stands.
            int n = inteiro(c, 0);
            if (n >= 0 && n <= 8) {
                // The host's keeper dived: the first dive state of a turn is its zone.
                if (!cobrancas.empty() && cobrancas.back().zona < 0) cobrancas.back().zona = n;
                g->DefesaAnim(n);
            } else if (n == 13 || n == 14) {
                g->fimAnima = true;
                g->AnimaResult(n == 14 ? 1 : 3);
            } else g->PlayAnim(n);
        });
}

void GM_Gameplay_Multiplayer::DestroyObject(const Call& c, engine::Ref<>& figura, const char* nome) {
    if (c.sender != engine::net::Role::Host) return Recusar(c, "only the host sends it");
    if (!figura) return Recusar(c, std::string("no ") + nome + " stands");
    // A figure goes between its turn's end and the next set-up, never while the turn is played.
    if (!encerrado_) return Recusar(c, std::string("the ") + nome + "'s turn is still being played");
    object().engine().destroy(*figura.get());
    // Emptying the reference makes a second Destroy_Object for the same figure a refusal, and
    // tells Figuras that nothing is left to replace.
    figura.reset(nullptr);
    ++destruidas_;
}

// ---------------------------------------------------------------------------
// The turn cycle (host)

void GM_Gameplay_Multiplayer::Destroy_Bola() {
    // The host's own ball goes through the same handler as the other phone's, so both apply the
    // same checks. The kicker and the keeper below work alike.
    if (host() && pvBola) pvBola->rpc("Destroy_Object");
}
void GM_Gameplay_Multiplayer::Destroy_Player() {
    if (host() && pvBatedor) pvBatedor->rpc("Destroy_Object");
}
void GM_Gameplay_Multiplayer::Destroy_GK() {
    if (host() && pvGoleiro) pvGoleiro->rpc("Destroy_Object");
}

void GM_Gameplay_Multiplayer::IniciaJogo() {
    // Only the host gets past this test, and only once: SetNextAll raises turnos_ in the first
    // turn, so a later call does nothing.
    if (!arbitro || parado || turnos_ > 0) return;
    // NextTurn raises this to 1 straight away, because the cleared score has equal kick counts, 0
    // and 0.
    turno = 0;
    placar = {};
    contaBatedorCasa = contaBatedorFora = 0;
    pv->rpc("GM_AtualizaPlacar", {int32_t(0), int32_t(0)});
    pv->rpc("GetDados");
    NextTurn();
}

void GM_Gameplay_Multiplayer::NextTurn() {
    if (!arbitro || parado || placar.fimJogo) return;
    // The referee set up the first turn at the toss; every later one is set up here.
    if (!primeiroTurno_)
        if (auto why = arbitro->NovoTurno(); !why.empty()) {
            engine::log::warning("Multiplayer_Gameplay: no next turn: " + why);
            return;
        }
    primeiroTurno_ = false;
    bool limpa = false;
    // Equal counts mean that both sides have finished the round. At 0-0 turno becomes 1, at 1-0 it
    // stays 1, and at 1-1 it becomes 2. At 5-5 it would be 6, so it returns to 1 and the five
    // marks are cleared for the kicks that follow.
    if (placar.contaBatidaCasa == placar.contaBatidaFora) {
        ++turno;
        if (turno == 6) {
            turno = 1;
            limpa = true;
        }
    }
    // The last turn's figures go on both phones before this turn's are made.
    if (turnos_ > 0) {
        Destroy_Bola();
        Destroy_Player();
        Destroy_GK();
    }
    // This kicker's place is sent before the counter is stepped below; the stepped value is for
    // the same side's next kick.
    pv->rpc("FindJogs", {int32_t(contaBatedorCasa), int32_t(contaBatedorFora)});
    pv->rpc("SetNextAll", {limpa});
    // Taken only after the round test above, which needs the counts without the kick now being set
    // up.
    placar = arbitro->placar();  // the running kick counted
    int& lugar = casaBatendo ? contaBatedorCasa : contaBatedorFora;
    lugar = match::Proximo_Lugar_Ordem(lugar);
    pv->rpc("SetContaBatedor", {int32_t(contaBatedorCasa), int32_t(contaBatedorFora)});
    Narrar(1);
    minutes = 0;
    seconds = int(tempos.relogio - 3);
    startTimer = true;
    timerStop = false;
    // Lets Turno run and EndTurn accept one result; EndTurn clears it again.
    emTurno_ = true;
    fadeIn_ = apitou_ = forcado_ = false;
}

void GM_Gameplay_Multiplayer::FindJogs(int iCasa, int iFora) {
    auto& titulares = casaBatendo ? jogCasa : jogFora;
    auto& ordem = casaBatendo ? indexCasa : indexFora;
    // The kicker comes from the validated order. If that gives none, the first filled place in the
    // squad kicks, and if the squad is empty a default Jogador stands in, so jogC is never null
    // below.
    jogC = match::Batedor_Da_Vez(titulares, ordem, casaBatendo ? iCasa : iFora);
    if (!jogC)
        for (auto& j : titulares)
            if (j) {
                jogC = j;
                break;
            }
    auto& guardas = casaBatendo ? jogFora : jogCasa;
    // The keeper is always the first place of the side that is not kicking.
    jogG = guardas.empty() ? nullptr : guardas[0];
    if (!jogC) jogC = std::make_shared<data::Jogador>();
    if (!jogG) jogG = std::make_shared<data::Jogador>();
    // The referee's ceiling: a strength outside 3..10 is read as the nearest of them.
    maxPower = match::Forca_Maxima(jogC->forca_c);
    Figuras();
}

void GM_Gameplay_Multiplayer::Figuras() {
    auto& e = engine::app();
    // The host's word ends the last turn's figures; one still standing (that word lost or
    // late) is replaced all the same, so a phone never shows two kickers.
    const std::pair<engine::Ref<>*, const char*> figuras[] = {{&bola, "ball"}, {&gk, "keeper"}, {&player, "kicker"}};
    for (auto [r, nome] : figuras) {
        if (*r) {
            engine::log::warning(std::string("Multiplayer_Gameplay: the last turn's ") + nome +
                                 " still stood at the new turn's set-up (its Destroy_Object never came); replaced");
            e.destroy(*r->get());
        }
        r->reset(nullptr);
    }
    // From here Destroy_Object is refused until SetEndTurn_RPC, so a late call meant for the last
    // turn cannot remove the new figures.
    encerrado_ = false;
    bola.reset(e.instantiate(prefBola));
    bool dono = host();
    if (bola) {
        if (dono) {
            auto* esfera = bola->get<engine::SphereCollider>();
            for (auto* rede : redes)
                if (rede) {
                    // The old entry points at the last turn's ball, so it is dropped before the
                    // new ball's sphere is added. Only the host's nets get a sphere.
                    rede->spheres.clear();
                    if (esfera)
                        rede->spheres.push_back({engine::Ref<>(bola.get()), esfera->center, esfera->radius, nullptr});
                }
        } else {
            // The other phone's ball only shows: it stands where the host's ball is.
            if (auto* rb = bola->get<engine::RigidBody>()) rb->is_kinematic = true;
            // With the ball's script, Rede_Segura and the sensors off, this copy takes no part in
            // judging the kick; the result comes in the host's calls.
            if (auto* b = bola->get<match::Bola_Amistoso>()) b->set_enabled(false);
            if (auto* r = bola->get<match::cena::Rede_Segura>()) r->set_enabled(false);
            std::vector<match::Sensor_Bola*> sensores;
            bola->collect_in_children(sensores, true);
            for (auto* s : sensores) s->set_enabled(false);
        }
    }
    // Only the exact text "D" selects prefPlayerDir; another value, or an empty one, gives
    // prefPlayerEsq.
    player.reset(e.instantiate(jogC->perna_dominante == "D" ? prefPlayerDir : prefPlayerEsq));
    gk.reset(e.instantiate(prefGk));
    if (dono) {
        // A state goes out once: the reactions are asked again on every step after a touch.
        ultimoBatedor_ = ultimoGoleiro_ = -1;
        if (auto* p = Batedor())
            p->espelho = [this](int n) {
                // Compares with the last state sent and stores the new one while sending: 1, 1, 2
                // goes out as 1, 2, and a later return to 1 is sent again.
                if (n != ultimoBatedor_) pvBatedor->rpc("PlayAnimation", {int32_t(ultimoBatedor_ = n)});
            };
        if (auto* g = Goleiro())
            g->espelho = [this](int n) {
                if (n != ultimoGoleiro_) pvGoleiro->rpc("PlayAnim", {int32_t(ultimoGoleiro_ = n)});
            };
    }
    enviosBola_ = 0;
    tempoBola_ = 1;  // the first step of the flight goes out at once
}

// Puts both phones back to the start of a turn. It must follow FindJogs, because the slider's
// range and starting power come from the maxPower set there.
void GM_Gameplay_Multiplayer::SetNextAll(bool limpa) {
    auto& e = engine::app();
    if (!alvo) alvo.reset(e.instantiate(prefAlvo));
    if (!luva) luva.reset(e.instantiate(prefLuva));
    DesativaBotoes();
    clicavel = false;
    if (limpa && uiManager) uiManager->LimpaCobrancasUI();
    for (auto* sl : sldForca)
        if (sl) {
            sl->min_value = match::fisica::forca_minima;
            // The slider stops one below the ceiling: with maxPower 8 its highest value is 7.
            sl->max_value = float(maxPower - 1);
            sl->set_value_without_notify(float(match::Forca_Inicial(maxPower)));
        }
    cantoGK = 0;
    resultBatida = 0;
    efeito = 0;
    automaticGk = true;
    NovoTurno();
    // A flag left over would block the new turn: chuteRecebido_ refuses the next press, respondeu_
    // holds back the keeper's answer and golpeado_ stops the ball from being struck. The same goes
    // for segredo_ and defesaGuardada_ below.
    chuteRecebido_ = batida_ = aberto_ = revelado_ = respondeu_ = golpeado_ = false;
    segredo_.reset();
    sal_.clear();
    compromisso_.clear();
    defesaGuardada_ = -1;
    tempoTurno_ = 0;
    // A press without any aiming therefore commits to the base aim.
    position = base_alvo;
    GetCantoBatedor();
    statusBatendo = MeuChute();
    SetaBotoes(btnOlheiro, OlheiroDisponivel());
    // NextTurn tests this before it sends SetNextAll, so the first turn finds 0 and asks for no
    // figures to be destroyed.
    ++turnos_;
}

void GM_Gameplay_Multiplayer::Turno(double dt) {
    if (parado || !emTurno_) return;
    arbitro->Avancar(dt);
    double t = arbitro->tempoTurno();
    if (!fadeIn_ && t >= 1) {
        fadeIn_ = true;
        pv->rpc("Fade_In");
    }
    if (!apitou_ && arbitro->autorizado()) {
        // The referee goes on reporting the turn as authorised, so this flag keeps the whistle and
        // the opening calls to one per turn.
        apitou_ = true;
        pv->rpc("SetAudioAutorizacao");
        Narrar(2);
        pv->rpc("SetAutorizacao");
    }
    // A kicking phone that never revealed a kick matching its commitment loses the kick:
    // a withheld or false reveal cannot be worth more than an honest one.
    if (batida_ && !golpeado_ && t - tempoBatida_ >= esperaRevelacao) {
        // Shuts out a late reveal: Golpe returns once golpeado_ is set, so the lost kick cannot
        // still be struck.
        golpeado_ = true;
        engine::log::warning(
            "Multiplayer_Gameplay: the kicking phone never revealed a kick that matches its commitment; the kick is "
            "lost");
        Narrar(8);
        EndTurn(2);
        return;
    }
    // The rest serves only a kick that is not fixed yet. The wait for the reveal concerns a fixed
    // one, so it has to come before this return.
    if (chuteRecebido_) return;
    // The shot clock; at 0:00 the kicking phone kicks with what it holds.
    seconds = std::max(0, int(std::ceil(tempos.relogio - 3 - t)));
    if (startTimer && !timerStop && seconds == 0) {
        timerStop = true;
        startTimer = false;
        pv->rpc("SetAnimaChute_RPC");
    }
    // A phone that never answers is kicked for: the base aim, the starting power, no spin.
    if (!forcado_ && arbitro->chuteForcado()) {
        forcado_ = true;
        engine::log::warning("Multiplayer_Gameplay: the kicking phone never kicked; the host kicks for it");
        // Takes the referee's own kick and sets the same fields that a commitment and a reveal
        // would have set. It has no reveal to wait for, so Batida passes it to Golpe at the
        // strike.
        const auto& c = *arbitro->chute();
        chuteRecebido_ = true;
        velocity = c.forca;
        position = c.alvo;
        efeito = c.efeito;
        GetCantoBatedor();
        if (auto* p = Batedor(); p && !p->correu) p->AnimaChute();
        EnviaDefesa(false);
    }
}

void GM_Gameplay_Multiplayer::SetPrepare() {
    if (!arbitro || parado) return;
    arbitro->Preparar();
    // The keeper stands to face the kick unless he dived; the keeping phone is asked for
    // its choice now, when the kick is long fixed.
    if (auto* g = Goleiro(); g && !g->pulou) g->Provoca(0);
    pv->rpc("Defender_RPC");
}

void GM_Gameplay_Multiplayer::Batida() {
    if (!arbitro || parado || batida_) return;
    auto* b = Bola();
    if (!b || b->chutou) return;  // the ball of a turn is struck once
    // The referee must accept the strike before SetBatida_RPC goes out, because that call makes
    // the kicking phone reveal its kick.
    if (auto why = arbitro->Bater(); !why.empty()) {
        engine::log::warning("Multiplayer_Gameplay: no strike: " + why);
        return;
    }
    // Starts the wait for the reveal; Turno gives the kick up once esperaRevelacao has passed
    // since this moment.
    tempoBatida_ = arbitro->tempoTurno();
    MostraImpacto(b->transform().position());
    // Every phone's controls go off, and the kicking phone reveals its kick; a kick the
    // clock made is struck at once.
    pv->rpc("SetBatida_RPC");
    if (arbitro->chuteForcado() && arbitro->chute()) Golpe(*arbitro->chute());
}

void GM_Gameplay_Multiplayer::Golpe(const Chute_Online& chute) {
    auto* b = Bola();
    // A ball is struck once per turn, whether the kick comes from the reveal or from the clock;
    // golpeado_ also covers a kick already given up as lost.
    if (!b || b->chutou || golpeado_ || parado) return;
    golpeado_ = true;
    velocity = chute.forca;
    efeito = chute.efeito;
    // The scatter is worked out on the host alone, from the fixed aim and the kicker's precision.
    // The other phone keeps the aim as revealed and follows the ball by its mirrored positions.
    position = match::Dispersar_Chute(chute.alvo, jogC ? jogC->precisao_c : 0, velocity, maxPower, efeito);
    GetCantoBatedor();
    ChutaBola(*b, false);  // the burst showed at the strike
    if (Efeito_Valido(efeito)) pvBola->rpc("PlayAnimation", {int32_t(efeito)});
}

void GM_Gameplay_Multiplayer::MergulhoDoHost(int zona) {
    if (mergulhou_) return;
    mergulhou_ = true;
    cantoGK = zona;
    // The host notes the zone here because its PlayAnim handler skips local calls; the other phone
    // notes it from the first mirrored dive.
    if (!cobrancas.empty() && cobrancas.back().zona < 0) cobrancas.back().zona = zona;
    Mergulhar(0);  // the shared dive, to cantoGK
}

// Sends the keeper's choice at most once per turn, and only between the fixed kick and the strike.
// It is tried at the commitment, at the prepare event and at a dive by hand. With pedido false
// only a held dive goes out; with pedido true the automatic zone may go too. In manual mode with
// no dive, nothing is sent.
void GM_Gameplay_Multiplayer::EnviaDefesa(bool pedido) {
    if (parado || MeuChute() || respondeu_ || batida_ || mergulhou_ || !chuteRecebido_) return;
    if (defesaGuardada_ >= 0) {
        respondeu_ = true;
        pv->rpc("SetCantoGK", {int32_t(defesaGuardada_), true});
    } else if (pedido && automaticGk) {
        respondeu_ = true;
        pv->rpc("SetCantoGK", {int32_t(cantoGK), false});
    }
}

void GM_Gameplay_Multiplayer::AnimaResultado(int result) {
    if (!arbitro) return;
    if (auto* p = Batedor()) p->AnimaResult(result);
    if (auto* g = Goleiro()) g->AnimaResult(result);
}

void GM_Gameplay_Multiplayer::EndTurn(int result) {
    if (!arbitro || parado || !emTurno_) return;
    // Cleared first, so a second result for the same kick, such as one arriving after the reveal
    // wait ran out, is ignored.
    emTurno_ = false;
    // Must go before the mark below: its handler stores automaticGk, which the mark then copies
    // into the kick's record.
    pv->rpc("SetEndTurn_RPC", {automaticGk});
    pvBola->rpc("PlayAnimation", {int32_t(4)});
    // Sends the final resting place, since the flight updates may have stopped short of it.
    if (auto* b = Bola()) pvBola->rpc("SetPosicao", {b->transform().position()});
    resultBatida = result;
    bool casa = casaBatendo;
    bool eram = placar.alternadas;
    // The side's score is kept from before the referee counts the kick. A goal is read from the
    // difference: 2 before and 3 after is a goal, 2 and 2 is not.
    int antes = casa ? placar.placarCasa : placar.placarFora;
    bool decidido = arbitro->Resultado(result);
    placar = arbitro->placar();
    bool gol = (casa ? placar.placarCasa : placar.placarFora) > antes;
    if (!gol) AnimaResultado(result);
    pv->rpc(casa ? "AtualizaUI_Casa_RPC" : "AtualizaUI_Fora_RPC", {int32_t(turno), gol});
    if (gol) pv->rpc("AtualizaPlacarUI_RPC", {int32_t(placar.placarCasa), int32_t(placar.placarFora)});
    // Sent only in the turn where the referee switches to alternate kicks, not in each one after
    // it.
    if (placar.alternadas && !eram) pv->rpc("SetAlternadas_RPC");
    if (placar.alternadas || decidido) pv->rpc("SetFim_RPC", {decidido});
    if (decidido) {
        pv->rpc("SetFimJogo_RPC", {int32_t(placar.placarCasa), int32_t(placar.placarFora)});
        // Once the match is decided no coroutine starts, so no further turn is set up.
        return;
    }
    pv->rpc("SetCasaBatendo_RPC", {arbitro->casaBatendo()});
    // The handle is kept so that Parar can cancel the wait.
    proximo_ = start_coroutine(WaitProximo());
}

engine::Task GM_Gameplay_Multiplayer::WaitProximo() {
    co_await engine::wait_seconds(5);
    pv->rpc("Fade_Out");
    co_await engine::wait_seconds(1);
    // Cleared before NextTurn because this coroutine is about to end and Parar must not try to
    // stop it afterwards.
    proximo_ = 0;
    NextTurn();
}

void GM_Gameplay_Multiplayer::Parar() {
    parado = true;
    // Without this the pending wait would still send Fade_Out, which does not look at parado.
    if (proximo_) stop_coroutine(proximo_);
    proximo_ = 0;
    emTurno_ = false;
    startTimer = false;
    DesativaBotoes();
    clicavel = false;
}

// ---------------------------------------------------------------------------
// Controls

void GM_Gameplay_Multiplayer::ClickBatida() {
    // segredo_ is set by the press itself, so a second press is stopped even before the commitment
    // call has set chuteRecebido_.
    if (parado || !MeuChute() || !autorizado || chuteRecebido_ || segredo_) return;
    SetaBotoes(btnChute, false);
    auto* sl = SliderAtual();
    float forca = sl ? sl->value() : float(match::Forca_Inicial(maxPower));
    // Power, aim and spin are copied here, so later aiming changes nothing. The reveal sends this
    // copy, which has to give the same digest as the one sent now.
    segredo_ = Chute_Online{forca, position, efeito};
    sal_ = Novo_Sal();
    pv->rpc("SetCompromisso_RPC", {Compromisso_Chute(*segredo_, sal_)});
}

bool GM_Gameplay_Multiplayer::PodeUsar(match::Botao_Turno b) const {
    using B = match::Botao_Turno;
    // Spin is part of the committed kick, so it can be changed only until the kick is fixed.
    if (b == B::Efeito) return !parado && MeuChute() && autorizado && !chuteRecebido_;
    // The keeper's buttons work from the authorisation until the strike, a dive, or a dive held on
    // this phone.
    if (b == B::AutoGK || b == B::Provoca)
        return !(parado || MeuChute() || !aberto_ || batida_ || mergulhou_ || defesaGuardada_ >= 0);
    return true;
}

bool GM_Gameplay_Multiplayer::OlheiroDisponivel() const {
    // The scout belongs to the side that keeps goal, so it is the away record while home kicks and
    // the home record otherwise.
    auto& guardiao = casaBatendo ? registro.visitante : registro.mandante;
    return guardiao && Olheiro_Online(guardiao->olheiro);
}

void GM_Gameplay_Multiplayer::Defender() {
    // Until the strike, also through the run-up, as in every match.
    if (parado || MeuChute() || automaticGk || !aberto_ || batida_ || mergulhou_ || defesaGuardada_ >= 0) return;
    // Local controls off at once; the dive waits on this phone until the kick is fixed.
    DesativaBotoes();
    // Holds the chosen zone by value, and any value of 0 or more also closes the keeper's
    // controls. If the kick is already fixed, the next line sends it at once; otherwise the
    // commitment's handler does so later.
    defesaGuardada_ = cantoGK;
    EnviaDefesa(false);
}

void GM_Gameplay_Multiplayer::ProvocaGK() {
    if (PodeUsar(match::Botao_Turno::Provoca)) pv->rpc("SetProvocacao_RPC");
}

}  // namespace online
