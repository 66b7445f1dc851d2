/*
 * Carries the online match from the coin toss to the final panel on each phone's screen. The host
 * alone runs the timed waits and sends each step as a named call; the handlers set up in
 * Registrar, on both phones, check the call and then change state and screen. Button taps change
 * nothing themselves: they send a call, and its handler does the work. The order is both start
 * calls, the line-ups, the colour, the coin, the winner's choice and then the first turn, with
 * caracoroaEscolha, caracoroaResult and escolhaFeita marking how far it has come. On the host the
 * referee must also accept each choice, and its time limits supply the missing ones.
 */
#include "online/partida/ui_manager_multiplayer.hpp"

#include "data/dados_jogo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/net/wire.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/view3d/camera.hpp"
#include "match/kit_partida.hpp"
#include "match/narracao_amistoso.hpp"
#include "online/comum/relogio_online.hpp"
#include "online/comum/saida_online.hpp"
#include "online/comum/tela_envio.hpp"
#include "online/partida/gm_gameplay_multiplayer.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/load_resources.hpp"
#include "shell/services/gp_services_scores.hpp"
#include "shell/tela/paineis.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace online {

using data::Dados_Jogo_Multiplayer;
using engine::GameObject;
using engine::net::Call;

namespace {
// A missing panel, child or text is passed over without a word, so a layout may leave any of them
// out.
void texto_filho(GameObject* painel, int indice, const std::string& s) {
    if (!painel) return;
    if (auto* c = painel->child(indice))
        if (auto* t = c->get_in_children<engine::Text>(true)) t->text = s;
}
std::string nome_de(const std::shared_ptr<data::Clube_Copa>& c) { return c ? c->nome : ""; }
bool do_host(const Call& c) { return c.sender == engine::net::Role::Host; }
// The games service's ids of the online wins.
constexpr const char* conquista_primeira_vitoria = "achievement_vitoria_online";
constexpr const char* conquista_vitorias = "achievement_vitorias_online";
}  // namespace

// Sets the panel in both layouts, so turning the phone finds the same panels open. The pointer to
// member names the field once for the two.
void UI_Manager_Multiplayer::Mostra(GameObject* Tela_Online::*campo, bool on) {
    for (auto& t : tela)
        if (auto* o = t.*campo) o->set_active(on);
}

// Plays only in the layout Atual() gives, unlike Mostra, which goes over both.
void UI_Manager_Multiplayer::Anima(GameObject* Tela_Online::*campo, const char* estado) {
    if (auto* o = Atual().*campo)
        if (auto* a = o->get<engine::Animator>()) a->play(estado);
}

// The count lives in the match manager, so refusals here add to the same total as its own.
// Handlers return through this before they touch any state.
void UI_Manager_Multiplayer::Recusar(const Call& c, const std::string& porque) {
    if (gameManager) ++gameManager->recusadas;
    engine::log::warning("Multiplayer_Gameplay: " + c.name + " from the " + (do_host(c) ? "host" : "guest") +
                         " refused: " + porque);
}

// The handlers are in place before start sends this phone's own start call, which would otherwise
// find nobody listening here.
void UI_Manager_Multiplayer::awake() {
    if (!gameManager) gameManager = object().get<GM_Gameplay_Multiplayer>();
    if (!pv) pv = object().get<engine::net::NetView>();
    Registrar();
}

void UI_Manager_Multiplayer::start() {
    for (bool p : {true, false})
        if (auto* cam = tela.of(p).mCam) cam->set_active(p == engine::ui::portrait_shown());
    // Every panel of the match starts hidden.
    using Campo = GameObject* Tela_Online::*;
    // A braced list in a range-for must deduce a single type. The cast gives panelIntro the same
    // member-pointer type as the rest, which a field inherited from a base would not have by
    // itself.
    for (Campo campo : {&Tela_Online::pFim, &Tela_Online::pMenu, &Tela_Online::moeda, &Tela_Online::escolhaCC,
                        &Tela_Online::escolhaBatida, &Tela_Online::uiNarrador, &Tela_Online::uiPlacar,
                        static_cast<Campo>(&Tela_Online::panelIntro)})
        Mostra(campo, false);
    if (gameManager) gameManager->DesativaGrupos();
    // The sky of the match's hour and weather.
    int h = Dados_Jogo_Multiplayer::horario, c = Dados_Jogo_Multiplayer::clima;
    // Hour 0 is day and any other value night; weather 1 is rain and any other value dry. Hour 1
    // with weather 1 gives sNoite_chuva.
    auto ceu = h == 0 ? (c == 1 ? sDia_chuva : sDia) : (c == 1 ? sNoite_chuva : sNoite);
    for (auto& t : tela) {
        if (t.img_ceuBack && ceu) t.img_ceuBack->sprite = ceu;
        if (t.clima) t.clima->set_active(c == 1);
    }
    if (auto* a = shell::AudioManager::instance()) {
        a->SetAudioBackOut();
        a->SetAudioPause(false);
    }
    // A missing club asks for emblem 0, and a null emblem leaves the picture already in the
    // layout.
    auto em = shell::LoadResources::Emblema(
        Dados_Jogo_Multiplayer::mandante ? Dados_Jogo_Multiplayer::mandante->clube_ID : 0);
    auto ev = shell::LoadResources::Emblema(
        Dados_Jogo_Multiplayer::visitante ? Dados_Jogo_Multiplayer::visitante->clube_ID : 0);
    for (auto& t : tela) {
        for (auto* img : {t.imgMdt, t.imgFimMdt})
            if (img && em) img->sprite = em;
        for (auto* img : {t.imgVis, t.imgFimVis})
            if (img && ev) img->sprite = ev;
    }
    auto* net = engine::net::NetClient::find(object().engine());
    // A match opened without what the scenes before it write goes back to the lobby.
    std::string falta = Registro_Incompleto(true);
    // Read only when the first check found nothing, so the earlier reason is the one reported.
    // Each side needs an order of exactly eleven.
    if (falta.empty() &&
        (Dados_Jogo_Multiplayer::ordemMdt.size() != 11 || Dados_Jogo_Multiplayer::ordemVis.size() != 11))
        falta = "the record holds no kicking orders";
    // Leaving here keeps this phone's start call unsent. Its mdtIn or visIn then stays false on
    // the host, and the intro does not begin.
    if (!falta.empty()) {
        if (saida) saida->Voltar(falta);
        return;
    }
    if (!net || !net->in_room()) {
        if (saida) saida->Voltar("the match opened without a room");
        return;
    }
    const std::string nick = net->nickname();
    // Each phone announces only its own side. The call also runs on the phone that sends it, which
    // is how the host sees its own mdtIn.
    if (net->is_host()) pv->rpc("StartMdt", {nick});
    else pv->rpc("StartVis", {nick});
}

void UI_Manager_Multiplayer::update() {
    auto* gm = gameManager;
    if (!gm) return;
    // Comes before the parado test, so that a stopped match still gets its clock texts blanked.
    MostraRelogios();
    if (gm->parado) return;
    // startIntro is set before the coroutine starts, so the next frame cannot start a second
    // intro.
    if (!startIntro && mdtIn && visIn && gm->host()) {
        startIntro = true;
        esperas_.push_back(start_coroutine(Intro()));
    }
    // Only the host gets past this line, as the guest holds no referee; everything below is the
    // host's timekeeping.
    auto* a = gm->arbitro.get();
    if (!a) return;
    // The referee's limits run from the moment each choice is offered; past them its
    // defaults (blue; the winner kicks first) go out as the host's word.
    double dt = engine::app().time().delta;
    // Time counts only once the buttons are offered, so the long line-up sequence does not eat
    // into the limit. If this step runs the limit out, the stage moves on while caracoroaEscolha
    // is still -1, and the next test sends the default. The handler then sets caracoroaEscolha,
    // which closes that branch.
    if (a->etapa() == Etapa_Partida::Moeda && corOferecida_) a->Avancar(dt);
    if (a->etapa() != Etapa_Partida::Moeda && caracoroaEscolha < 0) {
        engine::log::line("Multiplayer_Gameplay: no colour chosen in time; the host takes blue");
        pv->rpc("SetEscolhaMoeda", {int32_t(a->cor())});
    }
    // Same pattern for the winner's choice: a stage already at Turno with escolhaFeita false means
    // that the limit passed and the referee settled it.
    if (a->etapa() == Etapa_Partida::Escolha && escolhaOferecida_) a->Avancar(dt);
    if (a->etapa() == Etapa_Partida::Turno && !escolhaFeita) {
        engine::log::line("Multiplayer_Gameplay: the toss winner did not choose in time; the winner kicks first");
        pv->rpc("SetEscolhaPadrao", {a->casaBatendo()});
    }
}

// ---------------------------------------------------------------------------
// The intro's calls

namespace {
// The other phone's nickname as this one shows it: the relay's nickname rule, so a
// phone that skips it shows no control, no overlong name and no empty one. The start
// still counts (the intro waits on it), with the name cleaned or the plain default.
std::string Apelido_Mostrado(const Call& c) {
    const std::string& dito = std::get<std::string>(c.args[0]);
    if (engine::net::valid_nickname(dito)) return dito;
    // Cleaning may leave a name that still fails, such as an empty one, so the result is tested
    // again before it is used.
    std::string limpo = engine::net::clean_nickname(dito);
    if (!engine::net::valid_nickname(limpo)) limpo = engine::tr("Multiplayer.Jogador");
    // Logged but not added to recusadas, because the call itself is accepted.
    engine::log::warning("Multiplayer_Gameplay: " + c.name + " carried a nickname the relay would refuse; shown as \"" +
                         limpo + "\"");
    return limpo;
}
}  // namespace

void UI_Manager_Multiplayer::Registrar() {
    if (!pv) return;
    auto& v = *pv;
    // Wraps a handler with the sender test alone. A step that must not repeat needs its own test
    // inside, as SetEscolhaMoeda and SetMoedaAnim have. The handler is captured by value because
    // it outlives this function.
    auto hostUmaVez = [this](const char* nome, std::function<void(const Call&)> f) {
        pv->on(nome, [this, f](const Call& c) {
            if (!do_host(c)) return Recusar(c, "only the host sends it");
            f(c);
        });
    };
    // A repeated start is refused, so a nickname cannot change once the intro has it. The name is
    // kept for the line-up panel as well as written on the end panel.
    v.on("StartMdt", [this](const Call& c) {
        if (!do_host(c)) return Recusar(c, "only the host sends it");
        if (mdtIn) return Recusar(c, "already started");
        mdtIn = true;
        nickMdt_ = Apelido_Mostrado(c);
        for (auto& t : tela)
            if (t.nickMdtFim) t.nickMdtFim->text = nickMdt_;
    });
    // Registered without the host wrapper because this is the guest's call: here the sender test
    // is reversed.
    v.on("StartVis", [this](const Call& c) {
        if (do_host(c)) return Recusar(c, "only the guest sends it");
        if (visIn) return Recusar(c, "already started");
        visIn = true;
        nickVis_ = Apelido_Mostrado(c);
        for (auto& t : tela)
            if (t.nickVisFim) t.nickVisFim->text = nickVis_;
    });
    // On the guest this is what sets startIntro; on the host update has already done so.
    hostUmaVez("SetIntro", [this](const Call&) {
        startIntro = true;
        if (auto* f = shell::Fade_Canvas::instance()) f->FadeIn();
        if (auto* o = Atual().panelIntro) o->set_active(true);
    });
    hostUmaVez("SetFormacaoMdt", [this](const Call&) {
        PreencheEscalacao(Dados_Jogo_Multiplayer::mandante.get(), Dados_Jogo_Multiplayer::escalaMdt, nickMdt_);
    });
    // Refills the same panel the home side used. Intro sends it a second after the home line-up's
    // exit animation starts.
    hostUmaVez("SetFormacaoVis", [this](const Call&) {
        PreencheEscalacao(Dados_Jogo_Multiplayer::visitante.get(), Dados_Jogo_Multiplayer::escalaVis, nickVis_);
    });
    hostUmaVez("SetFormIn_Left", [this](const Call&) {
        Mostra(&Tela_Online::panelFormacao, true);
        Anima(&Tela_Online::panelFormacao, "Escalacao_In_Left");
    });
    hostUmaVez("SetFormOut_Left", [this](const Call&) { Anima(&Tela_Online::panelFormacao, "Escalacao_Out_Left"); });
    hostUmaVez("SetFormIn_Right", [this](const Call&) { Anima(&Tela_Online::panelFormacao, "Escalacao_In_Right"); });
    hostUmaVez("SetFormOut_Right", [this](const Call&) {
        Anima(&Tela_Online::panelFormacao, "Escalacao_Out_Right");
        Mostra(&Tela_Online::panelFormacao, false);
    });
    hostUmaVez("SetDadosCC", [this](const Call&) {
        auto& t = Atual();
        if (t.pMenu) shell::abrir_painel(t.pMenu);
        // The winner is named only once the coin has fallen; until then the menu is the toss.
        for (auto& u : tela)
            if (u.txtMdtCC) u.txtMdtCC->text = engine::tr("Gameplay.CaraCoroa");
    });
    // Both phones show the question and start their displayed clock, but only the host can press.
    // corOferecida_ stays false on the guest, since the limit is the host's to keep.
    hostUmaVez("InEscolhaCC", [this](const Call&) {
        Mostra(&Tela_Online::escolhaCC, true);
        bool h = gameManager && gameManager->host();
        corOferecida_ = h;
        ofertaCor_ = engine::app().time().time;
        for (auto& t : tela)
            for (auto* b : {t.btnMoedaAzul, t.btnMoedaAmarelo})
                if (b) b->set_interactable(h);
    });
    // The colour is fixed once: range, then repetition, then the referee, and only after all three
    // is anything stored. A tap after the choice is refused by the second test.
    hostUmaVez("SetEscolhaMoeda", [this](const Call& c) {
        int cor = std::get<int32_t>(c.args[0]);
        if (cor != 0 && cor != 1) return Recusar(c, "colour out of range");
        if (caracoroaEscolha >= 0) return Recusar(c, "the colour is already chosen");
        if (auto* a = gameManager ? gameManager->arbitro.get() : nullptr) {
            // The referee's own default is announced by the host as it stands.
            bool padrao = c.local && a->etapa() != Etapa_Partida::Moeda && cor == a->cor();
            // A colour tapped in time finds the stage still at Moeda, so padrao is false and the
            // referee is asked; a non-empty answer is its reason for refusing. After a timeout the
            // referee already holds the colour and is not asked again.
            if (!padrao)
                if (auto why = a->EscolherCor(cor, c.sender); !why.empty()) return Recusar(c, why);
        }
        caracoroaEscolha = cor;
        for (auto& t : tela) {
            for (auto* b : {t.btnMoedaAzul, t.btnMoedaAmarelo})
                if (b) b->set_interactable(false);
            // Colour 0 is blue and hides the yellow button; colour 1 is yellow and hides the blue
            // one.
            auto* outro = cor == 0 ? t.btnMoedaAmarelo : t.btnMoedaAzul;
            if (outro) outro->object().set_active(false);
        }
        // Only the host goes on to the coin. If both phones started this wait, both would send the
        // calls that follow.
        if (gameManager && gameManager->host()) esperas_.push_back(start_coroutine(AposCor()));
    });
    hostUmaVez("CaraCoroa", [this](const Call&) {
        Mostra(&Tela_Online::escolhaCC, false);
        Mostra(&Tela_Online::moeda, true);
    });
    // The coin may fall once, and only after a colour. The host's referee records the draw through
    // Sortear; the guest, with no referee, relies on the tests above it.
    hostUmaVez("SetMoedaAnim", [this](const Call& c) {
        int cor = std::get<int32_t>(c.args[0]);
        if (cor != 0 && cor != 1) return Recusar(c, "colour out of range");
        if (caracoroaEscolha < 0) return Recusar(c, "the coin falls only after the colour");
        if (caracoroaResult >= 0) return Recusar(c, "the coin has already fallen");
        if (auto* a = gameManager ? gameManager->arbitro.get() : nullptr)
            if (auto why = a->Sortear(cor); !why.empty()) return Recusar(c, why);
        caracoroaResult = cor;
        if (auto* m = Atual().moeda) {
            if (auto* a = m->get<engine::Animator>()) a->play(cor == 1 ? "moeda_amarelo" : "moeda_azul");
            if (auto* face = m->get_in_children<engine::UiImage>())
                face->color = cor == 1 ? shell::paleta::moeda_online_amarela : shell::paleta::moeda_online_azul;
        }
    });
    // Needs the coin's result, because the winner's name and buttons are worked out from it.
    hostUmaVez("SetEscolhaVenc", [this](const Call& c) {
        if (!SorteioFeito()) return Recusar(c, "the coin has not fallen");
        SetEscolhaVenc();
        // True on the host even when the guest won the toss, since the host's referee times the
        // choice for either side.
        escolhaOferecida_ = gameManager && gameManager->host();
        ofertaEscolha_ = engine::app().time().time;
    });
    // Either phone may be the winner, so this call is registered without the host wrapper and the
    // sender is compared with the toss instead.
    v.on("SetEscolhaBatida", [this](const Call& c) {
        // Who sent it is the relay's word; the second argument is not trusted.
        if (!SorteioFeito()) return Recusar(c, "before the toss");
        if (do_host(c) != HostVenceu()) return Recusar(c, "only the toss winner chooses");
        if (escolhaFeita) return Recusar(c, "the choice is already made");
        // The flag speaks for the sender, not for the home side. A guest sending false (defend)
        // gives false == false, so home kicks; a guest sending true gives false, and away kicks.
        bool chuta = std::get<bool>(c.args[0]);
        if (auto* a = gameManager ? gameManager->arbitro.get() : nullptr) {
            // On the host the referee turns the choice into the kicking side, and its casaBatendo
            // is what gets applied.
            if (auto why = a->EscolherBatida(chuta, c.sender); !why.empty()) return Recusar(c, why);
            return AplicaEscolha(a->casaBatendo());
        }
        // The home side kicks when the host chose to kick or the guest chose to defend.
        AplicaEscolha(do_host(c) == chuta);
    });
    hostUmaVez("SetEscolhaPadrao", [this](const Call& c) {
        // The host's word is final: it replaces a late choice this phone made itself.
        if (!SorteioFeito()) return Recusar(c, "before the toss");
        // Without this reset AplicaEscolha would return at once on a phone that had already
        // applied its own choice, and the two phones could disagree on who kicks first.
        escolhaFeita = false;
        AplicaEscolha(std::get<bool>(c.args[0]));
    });
    hostUmaVez("FimIntro", [this](const Call&) {
        Anima(&Tela_Online::pMenu, "Menu_Out");
        if (auto* f = shell::Fade_Canvas::instance()) f->FadeOut();
    });
    // The club names go into both layouts, while the panels are switched only in the one Atual()
    // gives.
    hostUmaVez("IniciaUI", [this](const Call&) {
        for (auto& t : tela) {
            if (t.nomeMdt && Dados_Jogo_Multiplayer::mandante)
                t.nomeMdt->text = Dados_Jogo_Multiplayer::mandante->nome_abrev;
            if (t.nomeVis && Dados_Jogo_Multiplayer::visitante)
                t.nomeVis->text = Dados_Jogo_Multiplayer::visitante->nome_abrev;
        }
        auto& t = Atual();
        for (auto* o : {t.pMenu, t.panelIntro})
            if (o) o->set_active(false);
        for (auto* o : {t.uiNarrador, t.uiPlacar})
            if (o) o->set_active(true);
        LimpaCobrancasUI();
        // From here the opponent's departure counts as a win, as AdversarioSaiu reads this flag.
        if (gameManager) gameManager->partidaIniciada = true;
    });
}

// ---------------------------------------------------------------------------
// The host's intro

engine::Task UI_Manager_Multiplayer::Intro() {
    // Measured from SetIntro, the home line-up is filled at 5 s, enters at 6 and leaves at 11; the
    // away one enters at 12 and leaves at 17; the toss menu opens at 18 and the colour is offered
    // at 19. Each wait leaves the preceding animation its time, so changing one shifts everything
    // after it.
    pv->rpc("SetIntro");
    co_await engine::wait_seconds(5);
    pv->rpc("SetFormacaoMdt");
    co_await engine::wait_seconds(1);
    pv->rpc("SetFormIn_Left");
    co_await engine::wait_seconds(5);
    pv->rpc("SetFormOut_Left");
    co_await engine::wait_seconds(1);
    pv->rpc("SetFormacaoVis");
    pv->rpc("SetFormIn_Right");
    co_await engine::wait_seconds(5);
    pv->rpc("SetFormOut_Right");
    co_await engine::wait_seconds(1);
    pv->rpc("SetDadosCC");
    co_await engine::wait_seconds(1);
    pv->rpc("InEscolhaCC");
}

// Three seconds with the chosen colour in view, then four for the coin to land before the winner
// is named. CaraCoroa goes first because it shows the coin panel that SetMoedaAnim animates.
engine::Task UI_Manager_Multiplayer::AposCor() {
    co_await engine::wait_seconds(3);
    pv->rpc("CaraCoroa");
    // The draw is made once, on the host, and sent, so both phones show the same face. It has to
    // be 0 or 1, as the handler refuses anything else.
    pv->rpc("SetMoedaAnim", {int32_t(engine::random().range(0, 2))});
    co_await engine::wait_seconds(4);
    pv->rpc("SetEscolhaVenc");
}

// IniciaUI goes before IniciaJogo so that the scoreboard is up, the marks are cleared and
// partidaIniciada is set when the first turn begins.
engine::Task UI_Manager_Multiplayer::AposEscolha() {
    co_await engine::wait_seconds(3);
    pv->rpc("FimIntro");
    co_await engine::wait_seconds(2);
    pv->rpc("IniciaUI");
    if (gameManager) gameManager->IniciaJogo();
}

// Both texts start empty and are written every frame, so a clock whose wait is over disappears
// without a separate step to clear it.
void UI_Manager_Multiplayer::MostraRelogios() {
    auto* gm = gameManager;
    const double agora = engine::app().time().time;
    // The toss's clock while a choice waits, the shot clock while a turn waits for its kick.
    std::string moeda, chute;
    if (!gm->parado) {
        // A negative offer time means the choice has not been offered yet. Each phone counts from
        // when it heard the offer: with a limit of 10 and 4 s gone, 6 goes to Texto_Relogio.
        if (ofertaCor_ >= 0 && caracoroaEscolha < 0) moeda = Texto_Relogio(limiteCor - (agora - ofertaCor_));
        if (ofertaEscolha_ >= 0 && !escolhaFeita) moeda = Texto_Relogio(limiteEscolha - (agora - ofertaEscolha_));
        // Shown from a turn's set-up until its kick is fixed; it stays blank during play and after
        // the match is decided.
        if (gm->turnos_iniciados() > 0 && !gm->chute_recebido() && !gm->jogando && !gm->placar.fimJogo)
            chute = Texto_Relogio(Tempos_Partida{}.relogio - gm->tempo_turno());
    }
    for (auto& t : tela) {
        if (t.txtRelogioMoeda) t.txtRelogioMoeda->text = moeda;
        if (t.txtRelogioChute) t.txtRelogioChute->text = chute;
    }
}

// The host is the home side, so HostVenceu also picks the club named. Both phones show the two
// buttons, but only the winner's phone can press them.
void UI_Manager_Multiplayer::SetEscolhaVenc() {
    Mostra(&Tela_Online::moeda, false);
    bool hostVenceu = HostVenceu();
    auto& venc = hostVenceu ? Dados_Jogo_Multiplayer::mandante : Dados_Jogo_Multiplayer::visitante;
    bool meu = gameManager && gameManager->host() == hostVenceu;
    for (auto& t : tela) {
        if (t.txtEscolhe) t.txtEscolhe->text = nome_de(venc) + " " + engine::tr("Gameplay.Escolhe");
        for (auto* b : {t.btnBater, t.btnDefender})
            if (b) {
                b->object().set_active(true);
                b->set_interactable(meu);
            }
    }
    Mostra(&Tela_Online::escolhaBatida, true);
}

// The first choice applied stands, and later ones return at once. That also keeps the host from
// starting AposEscolha twice, which would begin the match twice.
void UI_Manager_Multiplayer::AplicaEscolha(bool casaBatendo) {
    if (escolhaFeita) return;
    escolhaFeita = true;
    if (gameManager) gameManager->casaBatendo = casaBatendo;
    // The button not chosen goes; the chosen one stays in view.
    bool vencedorChuta = casaBatendo == HostVenceu();
    for (auto& t : tela) {
        for (auto* b : {t.btnBater, t.btnDefender})
            if (b) b->set_interactable(false);
        // If the guest won and away kicks, casaBatendo and HostVenceu are both false, so
        // vencedorChuta is true and the defend button goes.
        auto* fora = vencedorChuta ? t.btnDefender : t.btnBater;
        if (fora) fora->object().set_active(false);
        // The question is answered: the line says what the winner chose, beside the button left.
        auto& venc = HostVenceu() ? Dados_Jogo_Multiplayer::mandante : Dados_Jogo_Multiplayer::visitante;
        if (t.txtEscolhe) t.txtEscolhe->text = nome_de(venc) + " " + engine::tr("Gameplay.VenceuSorteio");
    }
    if (gameManager && gameManager->host()) esperas_.push_back(start_coroutine(AposEscolha()));
}

// Only sends the call; the buttons and caracoroaEscolha change in its handler, the same way on
// both phones. The tests here merely avoid sending a call that would be refused.
void UI_Manager_Multiplayer::EscolheAzul() {
    if (gameManager && gameManager->host() && caracoroaEscolha < 0) pv->rpc("SetEscolhaMoeda", {int32_t(0)});
}
void UI_Manager_Multiplayer::EscolheAmarelo() {
    if (gameManager && gameManager->host() && caracoroaEscolha < 0) pv->rpc("SetEscolhaMoeda", {int32_t(1)});
}
// Repeats the handler's tests so that a tap by the loser, or a second tap, sends nothing. The
// handlers still check, as the other phone's tests cannot be relied on.
void UI_Manager_Multiplayer::EscolheBater() {
    if (!SorteioFeito() || escolhaFeita || !gameManager || gameManager->host() != HostVenceu()) return;
    pv->rpc("SetEscolhaBatida", {true, gameManager->host()});
}
void UI_Manager_Multiplayer::EscolheDefender() {
    if (!SorteioFeito() || escolhaFeita || !gameManager || gameManager->host() != HostVenceu()) return;
    pv->rpc("SetEscolhaBatida", {false, gameManager->host()});
}

// Used for both sides in turn on the same panel, so every text is written each time, with blanks
// where there is no club.
void UI_Manager_Multiplayer::PreencheEscalacao(const data::Clube_Copa* clube,
                                               const data::Lista<data::Jogador>& jogadores, const std::string& nick) {
    auto e = shell::LoadResources::Emblema(clube ? clube->clube_ID : 0);
    for (auto& t : tela) {
        if (t.imgClube && e) t.imgClube->sprite = e;
        if (t.txtClube) t.txtClube->text = clube ? clube->nome_abrev : "";
        // The literal is split after the escape because a hex escape takes in every hex digit that
        // follows, and the next letter, c, is one.
        if (t.txtTecnico)
            t.txtTecnico->text = clube ? "T\xc3\xa9"
                                         "c. " +
                    clube->tecnico
                                       : "";
        if (t.nickForm) t.nickForm->text = nick;
        // Rows are made only on the first fill and reused by the second, so the second side does
        // not add its players below the first's.
        if (t.panJogador.empty() && t.contentEscalacao)
            for (size_t i = 0; i < jogadores.size(); ++i)
                if (auto* row = engine::app().instantiate(prefPanelJogador, t.contentEscalacao))
                    t.panJogador.push_back(row);
        // Goes by rows, not players: with 11 rows and 9 players, the last two are blanked instead
        // of keeping the previous side's names.
        for (size_t i = 0; i < t.panJogador.size(); ++i) {
            auto j = i < jogadores.size() ? jogadores[i] : nullptr;
            texto_filho(t.panJogador[i], 0, j ? std::to_string(j->num_camisa) : "");
            texto_filho(t.panJogador[i], 1, j ? j->nome : "");
        }
    }
}

// ---------------------------------------------------------------------------
// Narration, scoreboard and controls

void UI_Manager_Multiplayer::Narrar(int codigo) {
    if (auto* a = Atual().animNarrador) a->set_trigger("Falando");
    // A new line cuts off the one being typed, or two coroutines would write to the same text. The
    // flag is cleared by hand because a stopped coroutine never reaches its own last line.
    if (narrando) {
        stop_coroutine(corNarracao_);
        narrando = false;
    }
    match::Contexto_Narracao c;
    // A kicker or keeper not yet set leaves its name empty in the context.
    if (gameManager) {
        if (gameManager->jogC) c.batedor = gameManager->jogC->nome;
        if (gameManager->jogG) c.goleiro = gameManager->jogG->nome;
    }
    c.mandante = nome_de(Dados_Jogo_Multiplayer::mandante);
    c.visitante = nome_de(Dados_Jogo_Multiplayer::visitante);
    linha_ = match::Linha_Narracao(codigo, c, [](std::string_view k) { return engine::tr(k); });
    corNarracao_ = start_coroutine(Narracao(linha_));
}

// Takes the line by value, so the coroutine keeps its own copy across the waits while Narrar may
// already have replaced linha_.
engine::Task UI_Manager_Multiplayer::Narracao(std::string linha) {
    narrando = true;
    // Starts at zero, which blanks the old line first. Fifty plain letters take fifty waits of
    // 0.02 s, about a second. The end is tested after writing, so the full line is shown and an
    // empty one finishes at once.
    for (size_t n = 0;; ++n) {
        std::string parte = engine::utf8_prefix(linha, n);
        for (auto& t : tela)
            if (t.narracaoTxt) t.narracaoTxt->text = parte;
        if (parte.size() >= linha.size()) break;
        co_await engine::wait_seconds(0.02);
    }
    narrando = false;
}

void UI_Manager_Multiplayer::AtualizaPlacar(int casa, int fora) {
    for (auto& t : tela) {
        if (t.placarCasa) t.placarCasa->text = std::to_string(casa);
        if (t.placarFora) t.placarFora->text = std::to_string(fora);
    }
}

// imgResult must hold three pictures in this order: 0 scored, 1 not scored, 2 an empty mark, the
// last used by LimpaCobrancasUI.
void UI_Manager_Multiplayer::AtualizaCobrancaCasaUI(int slot, bool gol) {
    match::kit::marcar_cobranca(tela, true, slot, imgResult[gol ? 0 : 1]);
}

void UI_Manager_Multiplayer::AtualizaCobrancaForaUI(int slot, bool gol) {
    match::kit::marcar_cobranca(tela, false, slot, imgResult[gol ? 0 : 1]);
}

void UI_Manager_Multiplayer::LimpaCobrancasUI() { match::kit::limpar_cobrancas(tela, imgResult[2]); }

// ---------------------------------------------------------------------------
// End, credits and leaving

void UI_Manager_Multiplayer::FimPartida() {
    if (fimMostrado) return;
    // Set before anything else happens, so a second call can neither credit the win again nor open
    // the end panel twice.
    fimMostrado = true;
    auto* gm = gameManager;
    int casa = gm ? gm->placar.placarCasa : 0, fora = gm ? gm->placar.placarFora : 0;
    // At 4 to 5 the away club is shown as winner; casa > fora is false, so the credit test below
    // holds only where host() is false, on the guest's phone.
    auto& venc = fora < casa ? Dados_Jogo_Multiplayer::mandante : Dados_Jogo_Multiplayer::visitante;
    auto e = shell::LoadResources::Emblema(venc ? venc->clube_ID : 0);
    for (auto& t : tela) {
        if (t.imgVencedor && e) t.imgVencedor->sprite = e;
        if (t.txtFimMdt) t.txtFimMdt->text = std::to_string(casa);
        if (t.txtFimVis) t.txtFimVis->text = std::to_string(fora);
    }
    // The winning side's phone credits its online win.
    if (gm && gm->host() == (casa > fora)) CreditaVitoria();
    // Kept in esperas_, so Parar can still cancel the end panel while it waits.
    esperas_.push_back(start_coroutine(WaitFim()));
}

// Leaves the last kick in view for three seconds, then takes the controls away before the panel
// opens over them.
engine::Task UI_Manager_Multiplayer::WaitFim() {
    co_await engine::wait_seconds(3);
    if (gameManager) gameManager->DesativaGrupos();
    if (auto* o = Atual().pFim) shell::abrir_painel(o);
}

void UI_Manager_Multiplayer::CreditaVitoria() {
    // Counted even when there is no games service, because AdversarioSaiu reads it to avoid a
    // second credit.
    ++vitoriasCreditadas;
    engine::log::line("Multiplayer_Gameplay: an online win is credited to this phone");
    if (auto* gs = shell::GP_Services_Scores::instance()) {
        gs->UnlockAchievement(conquista_primeira_vitoria);
        gs->IncrementAchievement(conquista_vitorias, 1);
        gs->AddScore_Leaderboard(shell::GP_Services_Scores::leaderboardVitorias);
    }
}

// Cancels the pending intro, toss and end waits first, so none of them can send another call or
// begin the match afterwards; then the manager stops its own. The narration's coroutine is kept
// apart in corNarracao_ and is not stopped here.
void UI_Manager_Multiplayer::Parar() {
    for (auto id : esperas_) stop_coroutine(id);
    esperas_.clear();
    if (gameManager) gameManager->Parar();
}

void UI_Manager_Multiplayer::AdversarioSaiu() {
    // After the final whistle the departure changes nothing; before play it credits nothing.
    if (!gameManager || gameManager->placar.fimJogo || fimMostrado) return;
    // Leaving during the intro or toss credits nothing, as partidaIniciada is still false. The
    // count test keeps a departure reported twice from crediting two wins.
    if (gameManager->partidaIniciada && vitoriasCreditadas == 0) CreditaVitoria();
}

}  // namespace online
