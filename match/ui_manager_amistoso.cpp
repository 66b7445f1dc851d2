/*
 * Runs the screens around the match: line-ups, coin toss, scoreboard, narration, pause menus,
 * result and exit. The interface exists once per orientation in tela, so texts and visibility are
 * mostly written to each copy, while animations play on the one Atual gives. Control passes
 * through timed coroutines: start launches the line-ups, which lead, by themselves or through
 * SkipIntro, to the toss, to the choice of who kicks, and to WaitInicio, which starts the match in
 * gameManager. From then on Next asks for further turns and FimPartida shows the score. The flags
 * introIniciada_, escolheu_ and proximo_ and the lock saida_ keep a repeated press from running a
 * step twice.
 */
#include "match/ui_manager_amistoso.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/dados_jogo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "match/conquistas_servico.hpp"
#include "match/gm_gameplay_amistoso.hpp"
#include "match/kit_partida.hpp"
#include "match/narracao_amistoso.hpp"
#include "match/panel_titulo.hpp"
#include "match/regras/cobrancas_partida.hpp"
#include "match/regras/devolucao_resultado.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/load_resources.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace match {

using data::Dados_Jogo;
using engine::GameObject;

namespace {

std::string nome_de(const std::shared_ptr<data::Clube_Copa>& c, bool abreviado = false) {
    // A missing club gives an empty name, so callers can pass the shared match data without
    // testing it.
    if (!c) return "";
    return abreviado ? c->nome_abrev : c->nome;
}

// Bytes of the UTF-8 character that starts at s[i].
size_t tamanho_utf8(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length: 0xC3 shifted right by 5 is 0x6, so two bytes. A byte that
    // starts no character counts as one, which keeps Narracao moving forward, and the limit below
    // stops a cut-off character from reaching past the end. The index must be inside the string.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

void texto_filho(GameObject* painel, int indice, const std::string& s) {
    // A missing panel, child or text is skipped, so a copy of the interface may lack any of them.
    if (!painel) return;
    if (auto* c = painel->child(indice))
        if (auto* t = c->get_in_children<engine::Text>(true)) t->text = s;
}

void mostra_filho(GameObject* painel, int indice, bool on) {
    if (!painel) return;
    if (auto* c = painel->child(indice)) c->set_active(on);
}

}  // namespace

// ---------------------------------------------------------------------------
// Set-up

void UI_Manager_Amistoso::Mostra(GameObject* Tela::*campo, bool on) {
    // campo is a pointer to member, so one call reaches the same element in each copy; copies
    // where it is null are passed over.
    for (auto& t : tela)
        if (t.*campo) (t.*campo)->set_active(on);
}

void UI_Manager_Amistoso::MostraTexto(engine::Text* Tela::*campo, const std::string& s) {
    for (auto& t : tela)
        if (t.*campo) (t.*campo)->text = s;
}

void UI_Manager_Amistoso::Anima(GameObject* o, const char* estado) {
    if (!o) return;
    if (auto* a = o->get<engine::Animator>()) a->play(estado);
}

void UI_Manager_Amistoso::AnimaPrimeiroFilho(GameObject* o, const char* estado) {
    if (o && o->child_count() > 0) Anima(o->child(0), estado);
}

void UI_Manager_Amistoso::start() {
    memoryCard = data::MemoryCard_Load::instance();
    audioManager = shell::AudioManager::instance();
    // A manager assigned beforehand is kept; otherwise it is looked for on this same object.
    if (!gameManager) gameManager = object().get<GM_Gameplay_Amistoso>();
    if (audioManager) audioManager->SetAudioBackOut();

    bool noite = Dados_Jogo::horario != 0, chuva = Dados_Jogo::clima != 0;
    // Zero means day for horario and dry for clima: horario 1 with clima 0 gives sNoite, and
    // horario 0 with clima 1 gives sDia_chuva.
    engine::SpritePtr ceu = noite ? (chuva ? sNoite_chuva : sNoite) : (chuva ? sDia_chuva : sDia);
    for (auto& t : tela) {
        for (auto* img : {t.img_ceuBack, t.img_ceuFront})
            if (img && ceu) img->sprite = ceu;
        if (t.clima) t.clima->set_active(Dados_Jogo::clima == 1);
    }

    // The trophy of the competition fixed at the start of the match.
    engine::SpritePtr trofeu;
    if (gameManager) {
        auto& cp = gameManager->competicao;
        trofeu = shell::LoadResources::Trofeu(cp.trofeu());
        // Kept for the whole match: it goes into the narration's context, and the value 3 brings
        // up the title panel in WaitFimPartida.
        tipoJogo = Peso_Jogo(cp);
    }
    if (trofeu)
        for (auto& t : tela)
            if (t.trofeu) t.trofeu->sprite = trofeu;
    PreencheBadges();

    // Whatever the scene left active is hidden here, and each later step shows just what it needs.
    for (auto campo :
         {&Tela::uiPlacar,      &Tela::uiNarrador,  &Tela::pPause,    &Tela::pCtrl,         &Tela::pCtrlAjuda,
          &Tela::pCtrlAjudaImg, &Tela::pCtrlAjusta, &Tela::pSair,     &Tela::pAudio,        &Tela::pFim,
          &Tela::pMenu,         &Tela::moeda,       &Tela::escolhaCC, &Tela::escolhaBatida, &Tela::perdeuEscolha,
          &Tela::escolhaCPU,    &Tela::pButtons,    &Tela::uiAtaque,  &Tela::uiDefesa,      &Tela::panelTitulo})
        Mostra(campo, false);
    ChangeOrientation();
    for (bool p : {true, false})
        if (auto* intro = tela.of(p).panelIntro) intro->set_active(p == engine::ui::portrait_shown());

    // The pause menus: the sound icons, the aiming settings, the fade, and the pause
    // muting the effects. They leave with the match: one lock for every exit.
    auto& m = Menus();
    m.audioManager = audioManager;
    m.sFXMudo = sFXMudo, m.sFXSom = sFXSom, m.sBackMudo = sBackMudo, m.sBackSom = sBackSom;
    if (gameManager) {
        // The menu receives the addresses of the manager's own settings, so the manager must
        // outlive the menus; the same holds for the pointer captured by ModeChanged.
        m.typeJoy = &gameManager->typeJoy;
        m.speedJoy = &gameManager->speedJoy;
        m.ModeChanged = [gm = gameManager](int i) { gm->ModeChanged(i); };
    }
    m.FadeIn = [this] { FadeIn(); };
    m.FadeOut = [this] { FadeOut(); };
    m.ao_pausar = [this](bool p) {
        if (audioManager) audioManager->SetAudioPause(p);
    };
    // Sharing saida_ means that leaving from the pause menu and leaving from the end screen
    // exclude each other.
    m.usar_trava(saida_);
    // SkipIntro refuses to act until this is set. The id of the line-up coroutine is kept next so
    // that it can be stopped.
    pronto_ = true;
    intro_.push_back(start_coroutine(WaitFormacaoMdt()));
}

void UI_Manager_Amistoso::PreencheBadges() {
    auto em = shell::LoadResources::Emblema(Dados_Jogo::mandante ? Dados_Jogo::mandante->clube_ID : 0);
    auto ev = shell::LoadResources::Emblema(Dados_Jogo::visitante ? Dados_Jogo::visitante->clube_ID : 0);
    for (auto& t : tela) {
        // The same badge serves the scoreboard and the end panel. A badge that did not load leaves
        // the picture already there.
        for (auto* img : {t.imgMdt, t.imgFimMdt})
            if (img && em) img->sprite = em;
        for (auto* img : {t.imgVis, t.imgFimVis})
            if (img && ev) img->sprite = ev;
    }
}

void UI_Manager_Amistoso::ChangeOrientation() {
    // The scene's switch shows the canvas; each copy has its camera.
    for (bool p : {true, false})
        if (auto* cam = tela.of(p).mCam) cam->set_active(p == engine::ui::portrait_shown());
}

// ---------------------------------------------------------------------------
// Intro and coin toss

void UI_Manager_Amistoso::PreencheEscalacao(const data::Lista<data::Jogador>& jogadores, bool criar) {
    // Rows are created only when criar is true, for the home side, and the away side writes over
    // the same rows. Filling stops at the shorter of rows and players, and a null player blanks
    // both number and name.
    for (auto& t : tela) {
        if (criar && t.contentEscalacao) {
            for (size_t i = 0; i < jogadores.size(); ++i)
                if (auto* row = engine::app().instantiate(prefPanelJogador, t.contentEscalacao))
                    t.panJogador.push_back(row);
        }
        for (size_t i = 0; i < t.panJogador.size() && i < jogadores.size(); ++i) {
            auto& j = jogadores[i];
            texto_filho(t.panJogador[i], 0, j ? std::to_string(j->num_camisa) : "");
            texto_filho(t.panJogador[i], 1, j ? j->nome : "");
        }
    }
}

void UI_Manager_Amistoso::SetFormacaoMdt() {
    auto& c = Dados_Jogo::mandante;
    auto e = shell::LoadResources::Emblema(c ? c->clube_ID : 0);
    for (auto& t : tela) {
        if (t.imgClube && e) t.imgClube->sprite = e;
        if (t.txtClube) t.txtClube->text = nome_de(c, true);
        if (t.txtTecnico) t.txtTecnico->text = c ? c->tecnico : "";
    }
    // This call creates the rows, so the home line-up has to be set before the away one.
    PreencheEscalacao(Dados_Jogo::escalaMdt, true);
}

void UI_Manager_Amistoso::SetFormacaoVis() {
    auto& c = Dados_Jogo::visitante;
    auto e = shell::LoadResources::Emblema(c ? c->clube_ID : 0);
    for (auto& t : tela) {
        if (t.imgClube && e) t.imgClube->sprite = e;
        if (t.txtClube) t.txtClube->text = nome_de(c, true);
        if (t.txtTecnico) t.txtTecnico->text = c ? c->tecnico : "";
    }
    PreencheEscalacao(Dados_Jogo::escalaVis, false);
}

// Counted from its start, the home side is filled in at 5 seconds, slides in at 6 and out at 10;
// the away side comes in at 11 and out at 15, and the toss begins at 16. Atual is asked again at
// each step, so a rotation during the waits is followed.
engine::Task UI_Manager_Amistoso::WaitFormacaoMdt() {
    co_await engine::wait_seconds(5);
    SetFormacaoMdt();
    co_await engine::wait_seconds(1);
    Anima(Atual().panelFormacao, "Escalacao_In_Left");
    co_await engine::wait_seconds(4);
    Anima(Atual().panelFormacao, "Escalacao_Out_Left");
    co_await engine::wait_seconds(1);
    // Swapped only after the one-second wait for the exit animation, since both sides share the
    // same panel and rows.
    SetFormacaoVis();
    Anima(Atual().panelFormacao, "Escalacao_In_Right");
    co_await engine::wait_seconds(4);
    Anima(Atual().panelFormacao, "Escalacao_Out_Right");
    co_await engine::wait_seconds(1);
    if (!introIniciada_) start_coroutine(WaitCaraCoroa());
}

void UI_Manager_Amistoso::SkipIntro() {
    if (introIniciada_ || !pronto_) return;  // before the set-up or once the toss has begun
    // Left running, the line-up coroutine would go on changing and animating a panel that is now
    // hidden.
    for (auto id : intro_) stop_coroutine(id);
    intro_.clear();
    Mostra(&Tela::panelFormacao, false);
    start_coroutine(WaitCaraCoroa());
}

engine::Task UI_Manager_Amistoso::WaitCaraCoroa() {
    // Set before the first wait, so neither SkipIntro nor the end of the line-ups can start a
    // second toss.
    introIniciada_ = true;
    Mostra(&Tela::btnSkip, false);
    Mostra(&Tela::pMenu, true);
    Anima(Atual().pMenu, "Menu_In");
    co_await engine::wait_seconds(1);
    // With casaFora at 1 the user calls the coin. The coroutine ends here and EscolheAzul or
    // EscolheAmarelo carries on from the button.
    if (Dados_Jogo::casaFora == 1) {
        Mostra(&Tela::escolhaCC, true);
        co_return;
    }
    for (auto& t : tela)
        texto_filho(t.escolhaCPU, 0, nome_de(Dados_Jogo::mandante, true) + " " + engine::tr("Gameplay.Escolheu"));
    Mostra(&Tela::escolhaCPU, true);
    caracoroaEscolha = engine::random().range(0, 2);
    for (auto& t : tela) {
        // Child 1 is shown for a call of 0 and child 2 for a call of 1, the same values the blue
        // and yellow buttons store.
        mostra_filho(t.escolhaCPU, 1, caracoroaEscolha == 0);
        mostra_filho(t.escolhaCPU, 2, caracoroaEscolha == 1);
    }
    co_await WaitEscolheCPU();
}

engine::Task UI_Manager_Amistoso::WaitEscolheCPU() {
    co_await engine::wait_seconds(2);
    Mostra(&Tela::escolhaCPU, false);
    CaraCoroa();
}

void UI_Manager_Amistoso::EscolheAzul() {
    // Only the first press counts, and only when the call belongs to the user. WaitResultado opens
    // the flag again for the choice between kicking and defending.
    if (escolheu_ || Dados_Jogo::casaFora != 1) return;
    escolheu_ = true;
    caracoroaEscolha = 0;
    CaraCoroa();
}

void UI_Manager_Amistoso::EscolheAmarelo() {
    if (escolheu_ || Dados_Jogo::casaFora != 1) return;
    escolheu_ = true;
    caracoroaEscolha = 1;
    CaraCoroa();
}

void UI_Manager_Amistoso::CaraCoroa() {
    if (Dados_Jogo::casaFora == 1) Mostra(&Tela::escolhaCC, false);
    Mostra(&Tela::moeda, true);
    // The coin is decided before it spins: the animation merely shows the result, and
    // WaitResultado compares it with the call three seconds later.
    caracoroaResult = engine::random().range(0, 2);
    Anima(Atual().moeda, caracoroaResult == 1 ? "moeda_amarelo" : "moeda_azul");
    start_coroutine(WaitResultado());
}

engine::Task UI_Manager_Amistoso::WaitResultado() {
    co_await engine::wait_seconds(3);
    Mostra(&Tela::moeda, false);
    int cf = Dados_Jogo::casaFora;
    // With casaFora at 2 the computer made the call, so the user wins when the coin differs from
    // it: a call of 0 and a coin of 1 is a win. With casaFora at 1 the user called, so the two
    // must match.
    bool ganhou = (cf == 2 && caracoroaResult != caracoroaEscolha) || (cf == 1 && caracoroaResult == caracoroaEscolha);
    // The kick and defend buttons share this flag with the coin buttons, so it must be open before
    // they appear.
    escolheu_ = false;
    if (ganhou) {
        auto& meu = cf == 1 ? Dados_Jogo::mandante : Dados_Jogo::visitante;
        for (auto& t : tela) texto_filho(t.escolhaBatida, 0, nome_de(meu, true) + " " + engine::tr("Gameplay.Escolhe"));
        Mostra(&Tela::escolhaBatida, true);
        co_return;
    }
    // The computer won and chooses by lot: 0 leaves the user kicking, anything else leaves the
    // user defending. The two panel children and statusBatendo must follow the same value, or the
    // screen would announce the opposite of what is played.
    int a = engine::random().range(0, 2);
    auto& cpu = cf == 2 ? Dados_Jogo::mandante : Dados_Jogo::visitante;
    for (auto& t : tela) {
        texto_filho(t.perdeuEscolha, 0, nome_de(cpu, true) + " " + engine::tr("Gameplay.VenceuSorteio"));
        mostra_filho(t.perdeuEscolha, 1, a != 0);
        mostra_filho(t.perdeuEscolha, 2, a == 0);
    }
    Mostra(&Tela::perdeuEscolha, true);
    if (gameManager) gameManager->statusBatendo = a == 0;
    escolheu_ = true;  // the computer chose: the user's buttons are not on screen
    co_await WaitPerdeuEscolha();
}

engine::Task UI_Manager_Amistoso::WaitPerdeuEscolha() {
    co_await engine::wait_seconds(2);
    co_await WaitInicio();
}

void UI_Manager_Amistoso::EscolheBater() {
    if (escolheu_) return;
    escolheu_ = true;
    // Stored before WaitInicio starts, so the choice is already in place when IniciaJogo runs two
    // seconds later.
    if (gameManager) gameManager->statusBatendo = true;
    start_coroutine(WaitInicio());
}

void UI_Manager_Amistoso::EscolheDefender() {
    if (escolheu_) return;
    escolheu_ = true;
    if (gameManager) gameManager->statusBatendo = false;
    start_coroutine(WaitInicio());
}

engine::Task UI_Manager_Amistoso::WaitInicio() {
    Anima(Atual().pMenu, "Menu_Out");
    FadeOut();
    // The fade gets two seconds to cover the screen before the intro panels are swapped for the
    // match interface.
    co_await engine::wait_seconds(2);
    Mostra(&Tela::pMenu, false);
    Mostra(&Tela::escolhaBatida, false);
    Mostra(&Tela::perdeuEscolha, false);
    Mostra(&Tela::panelIntro, false);
    // The names, scoreboard and cleared kick marks are put up before the manager starts the match.
    IniciaUI();
    if (gameManager) gameManager->IniciaJogo();
}

void UI_Manager_Amistoso::IniciaUI() {
    MostraTexto(&Tela::nomeMdt, nome_de(Dados_Jogo::mandante, true));
    MostraTexto(&Tela::nomeVis, nome_de(Dados_Jogo::visitante, true));
    Mostra(&Tela::pButtons, true);
    Mostra(&Tela::uiNarrador, true);
    Mostra(&Tela::uiPlacar, true);
    LimpaCobrancasUI();
}

// ---------------------------------------------------------------------------
// Narration and scoreboard

std::string UI_Manager_Amistoso::ReturnGKDefesa() const {
    // The qualifier is needed: without it the name would find this member instead of the free
    // function. With no keeper the name passed is empty.
    return match::ReturnGKDefesa(gameManager && gameManager->jogG ? gameManager->jogG->nome : "");
}

void UI_Manager_Amistoso::Narrar(int codigo) {
    if (auto* a = Atual().animNarrador) a->set_trigger("Falando");
    // A new line cuts off the one being typed. The stopped coroutine never reaches its own reset,
    // so the flag is cleared here; otherwise the new Narracao would return at once and show
    // nothing.
    if (narrando) {
        stop_coroutine(corNarracao);
        narrando = false;
    }
    Contexto_Narracao c;
    if (gameManager) {
        if (gameManager->jogC) c.batedor = gameManager->jogC->nome;
        if (gameManager->jogG) c.goleiro = gameManager->jogG->nome;
    }
    c.mandante = nome_de(Dados_Jogo::mandante);
    c.visitante = nome_de(Dados_Jogo::visitante);
    c.tipoJogo = tipoJogo;
    linha_ = Linha_Narracao(codigo, c, [](std::string_view k) { return engine::tr(k); });
    corNarracao = start_coroutine(Narracao(linha_));
}

// The line is taken by value, so the coroutine keeps its own text across the waits even when a
// later Narrar replaces linha_.
engine::Task UI_Manager_Amistoso::Narracao(std::string linha) {
    if (narrando) co_return;
    narrando = true;
    MostraTexto(&Tela::narracaoTxt, "");
    size_t i = 0;
    while (i < linha.size()) {
        // Adds whole characters, so no half of an accented letter reaches the screen: "Não" has
        // four bytes but takes three steps of 0.02 seconds.
        size_t n = tamanho_utf8(linha, i);
        for (auto& t : tela)
            if (t.narracaoTxt) t.narracaoTxt->text += linha.substr(i, n);
        i += n;
        co_await engine::wait_seconds(0.02);
    }
    narrando = false;
}

void UI_Manager_Amistoso::AtualizaPlacar(int casa, int fora) {
    MostraTexto(&Tela::placarCasa, std::to_string(casa));
    MostraTexto(&Tela::placarFora, std::to_string(fora));
}

// In imgResult, entry 0 marks a goal, 1 a kick without a goal, and 2 is the picture the marks are
// cleared to.
void UI_Manager_Amistoso::LimpaCobrancasUI() { kit::limpar_cobrancas(tela, imgResult[2]); }

void UI_Manager_Amistoso::AtualizaCobrancaCasaUI(int turno, bool gol) {
    kit::marcar_cobranca(tela, true, turno, imgResult[gol ? 0 : 1]);
}

void UI_Manager_Amistoso::AtualizaCobrancaForaUI(int turno, bool gol) {
    kit::marcar_cobranca(tela, false, turno, imgResult[gol ? 0 : 1]);
}

// ---------------------------------------------------------------------------
// Fades, pause and the menus

void UI_Manager_Amistoso::FadeIn() {
    // Without a fade canvas nothing is drawn, but the coroutines that call this still keep their
    // own waits, so the flow goes on.
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeIn();
}

void UI_Manager_Amistoso::FadeOut() {
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeOut();
}

int Idioma_Exibido() {
    const std::string& l = engine::localization().language();
    // Any language other than English or Spanish counts as 1.
    return l == "English" ? 3 : l == "Spanish" ? 2 : 1;
}

// Finds the pause menus on this object the first time and adds them if there are none, so callers
// get a usable reference without checking.
Menus_Pausa& UI_Manager_Amistoso::Menus() {
    if (!menus_) menus_ = object().get<Menus_Pausa>();
    if (!menus_) menus_ = &object().add<Menus_Pausa>();
    return *menus_;
}

// ---------------------------------------------------------------------------
// Between kicks and the end

void UI_Manager_Amistoso::Next() {
    if (proximo_ || saida_.tomada() || isPaused()) return;  // one press, one next turn
    proximo_ = true;
    start_coroutine(WaitNext());
}

engine::Task UI_Manager_Amistoso::WaitNext() {
    Mostra(&Tela::pButtons, true);
    if (gameManager) {
        for (auto* b : gameManager->btnNext)
            if (b) b->set_active(false);
    }
    FadeOut();
    co_await engine::wait_seconds(1);
    // Reopened before NextTurn, so the button can be accepted again in the turn that is about to
    // start.
    proximo_ = false;
    if (gameManager) gameManager->NextTurn();
}

void UI_Manager_Amistoso::TrocaEfeito() {
    if (gameManager) gameManager->TrocaEfeito();
}

void UI_Manager_Amistoso::FimPartida() {
    // The score comes from the match's own numbers, never from the texts on screen.
    int casa = gameManager ? gameManager->placar.placarCasa : 0;
    int fora = gameManager ? gameManager->placar.placarFora : 0;
    for (auto& t : tela) {
        if (t.imgVencedor) {
            // A draw hides the winner's badge. Otherwise it copies the sprite of the winning
            // side's scoreboard badge: 4 to 3 takes the home one.
            t.imgVencedor->object().set_active(casa != fora);
            auto* fonte = casa > fora ? t.imgMdt : t.imgVis;
            if (fonte) t.imgVencedor->sprite = fonte->sprite;
        }
        if (t.txtFimMdt) t.txtFimMdt->text = std::to_string(casa);
        if (t.txtFimVis) t.txtFimVis->text = std::to_string(fora);
    }
    Mostra(&Tela::pButtons, false);
    start_coroutine(WaitFimPartida());
}

engine::Task UI_Manager_Amistoso::WaitFimPartida() {
    co_await engine::wait_seconds(3);
    Mostra(&Tela::pFim, true);
    // Only this kind of match shows the title panel. The fade out gets a second to cover the
    // screen, the panel is filled behind it, and the fade in reveals it.
    if (tipoJogo == 3 && gameManager) {
        FadeOut();
        co_await engine::wait_seconds(1);
        bool casa = gameManager->placar.placarCasa > gameManager->placar.placarFora;
        auto& clube = casa ? Dados_Jogo::mandante : Dados_Jogo::visitante;
        // The starters come from the line-up of the winning side, so club and line-up are picked
        // with the same flag.
        auto titulares = Titulares_Campeao(clube.get(), casa ? Dados_Jogo::escalaMdt : Dados_Jogo::escalaVis);
        if (auto* p = Atual().panelTitulo) {
            p->set_active(true);
            if (auto* pt = p->get_in_children<PanelTitulo>(true))
                pt->SetDados(titulares, casa, gameManager->competicao);
        }
        FadeIn();
    }
    co_await engine::wait_seconds(1);
    AnimaPrimeiroFilho(Atual().pFim, "Pause_In");
}

void UI_Manager_Amistoso::JogarNovamente() {
    // Tested before the cleaning below, because the competition's kicks must not be cleared once
    // another exit is under way.
    if (saida_.tomada()) return;
    LimpaCobrancasRematch();
    saida_.sair(*this, WaitPlayAgain());
}

engine::Task UI_Manager_Amistoso::WaitPlayAgain() {
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeOut();
    co_await engine::wait_seconds(1);
    // Loading the active scene again rebuilds the match from its start.
    engine::scenes().load(engine::scenes().active_index());
}

void UI_Manager_Amistoso::LimpaCobrancasRematch() {
    if (gameManager) Limpar_Cobrancas_Rematch(gameManager->competicao);
}

void UI_Manager_Amistoso::FechaPartidaFim() {
    // FechaPartida makes this same test, but here it also keeps a second press from starting the
    // music fade again.
    if (saida_.tomada()) return;
    if (audioManager) audioManager->FadeIn();
    FechaPartida();
}

void UI_Manager_Amistoso::FechaPartida() {
    if (saida_.tomada()) return;  // the hand-back runs once per exit, however often it is pressed
    // Without a manager the hand-back gets an empty competition and an unfinished 0 to 0. The fim
    // flag tells a match played to its end from one left halfway.
    Competicao_Partida cp = gameManager ? gameManager->competicao : Competicao_Partida{};
    int casa = gameManager ? gameManager->placar.placarCasa : 0;
    int fora = gameManager ? gameManager->placar.placarFora : 0;
    bool fim = gameManager && gameManager->placar.fimJogo;
    auto f = Fechar_Partida(cp, casa, fora, fim);
    Reportar_Conquistas(f.devolucao.conquistas);
    // The scene's name is copied into a string of its own, which the coroutine still holds after f
    // is gone.
    saida_.sair(*this, Wait_CloseScene(std::string(f.cena), f.musica_de_volta));
}

engine::Task UI_Manager_Amistoso::Wait_CloseScene(std::string cena, bool musica) {
    FadeOut();
    // Counted in real time because a pause may have left the time scale at 0, where a scaled wait
    // would not end. The scale goes back to 1 next, so that the following wait advances and the
    // next scene runs at normal speed.
    co_await engine::wait_realtime(1);
    engine::time().time_scale = 1;
    co_await engine::wait_seconds(1);
    if (musica && audioManager) audioManager->SetAudioBackIn();
    engine::scenes().load(cena);
}

}  // namespace match
