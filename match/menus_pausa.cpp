/*
 * Builds the pause menus of a match scene and runs them. `construir_menus_pausa` lays out one
 * orientation's panels and binds their buttons to an `Acoes_Pausa`, which `Menus_Pausa::acoes`
 * fills with calls back into the component. A press that moves a panel first asks `livre`, then
 * starts a coroutine that holds `animando_` until the change is done. Panels are shown and hidden
 * on both orientation copies, while their animations play on the copy on screen. The pause menu
 * switches the time scale between 0 and 1, and leaving goes through the exit lock `trava_`.
 */
#include "match/menus_pausa.hpp"

#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/settings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "match/kit_partida.hpp"
#include "match/ui_manager_amistoso.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/load_resources.hpp"
#include "shell/ui/botao_voltar.hpp"

namespace match {

using engine::GameObject;
using engine::ui::Place;
using namespace kit;

Paineis_Pausa construir_menus_pausa(GameObject& canv, const Place& pq, const Acoes_Pausa& a, const Opcoes_Pausa& o) {
    namespace ui = engine::ui;
    auto tr = [](const char* k) { return engine::tr(k); };
    Paineis_Pausa t;

    auto& pp = *painel(canv, "Pause", pq, "Gameplay.Pausa").raiz;
    t.pPause = &pp;
    std::vector<std::pair<std::string, std::function<void()>>> itens = {
        {tr("Gameplay.Continuar"), a.Pause}, {tr("Gameplay.Controles"), a.Menu_Controles_In}};
    // Audio goes in after the first two entries, so "Continuar" keeps index 0, the one passed to
    // `coluna` as the back button.
    if (o.audio) itens.push_back({tr("Gameplay.Audio"), a.AudioIn});
    itens.push_back({tr("Gameplay.Sair"), a.MenuSair_In});
    coluna(quadro(pp), itens, 0);

    auto& pc = *painel(canv, "Controles", pq, "Gameplay.Controles").raiz;
    t.pCtrl = &pc;
    coluna(quadro(pc),
           {{tr("Gameplay.Ajuda"), a.MenuAjuda_In},
            {tr("Gameplay.Ajustes"), a.Ajusta_Ctrl_In},
            {tr("Gameplay.Voltar"), a.Menu_Controles_Out}},
           2);
    auto& pa = *painel(canv, "Ajuda", pq, "Gameplay.Ajuda").raiz;
    t.pCtrlAjuda = &pa;
    coluna(quadro(pa),
           {{tr("Gameplay.Ataque"), a.Ajuda_Ataque_In},
            {tr("Gameplay.Defesa"), a.Ajuda_Defesa_In},
            {tr("Gameplay.Voltar"), a.MenuAjuda_Out}},
           2);
    // The order of the children matters here: `SetAjudaDica` puts the picture on child 0 and
    // `WaitAjudaDicas_In` writes the title on child 1, so anything new must be added after these
    // two.
    auto& pimg = ui::node(canv, "Ajuda_Paginas", Place::fill());
    pimg.add<engine::UiImage>().color =
        shell::paleta::veu_painel_partida;  // the page and its title over a darker field
    t.pCtrlAjudaImg = &pimg;
    ui::image(pimg, "Pagina", Place::fractions(0, 0.1f, 1, 0.92f)).preserve_aspect = true;
    ui::text(pimg, "Titulo", Place::fractions(0, 0.92f, 1, 1), "", 56, kAmarelo);
    botao(pimg, "Btn_Voltar_Pag", Place::fractions(0.02f, 0.01f, 0.3f, 0.09f), "<", a.BackImg_Ajuda);
    shell::marcar_voltar(botao(pimg, "Btn_Fechar_Pag", Place::fractions(0.35f, 0.01f, 0.65f, 0.09f),
                               tr("Gameplay.Voltar"), a.Ajuda_Dicas_Out));
    botao(pimg, "Btn_Proxima_Pag", Place::fractions(0.7f, 0.01f, 0.98f, 0.09f), ">", a.NextImg_Ajuda);
    pimg.set_active(false);

    auto& pj = *painel(canv, "Ajustes", pq, "Gameplay.Ajustes").raiz;
    t.pCtrlAjusta = &pj;
    ui::text(quadro(pj), "Tipo_Rotulo", Place::fractions(0.1f, 0.76f, 0.9f, 0.84f), tr("Gameplay.TipoControle"), 34);
    ui::text(quadro(pj), "Velocidade_Rotulo", Place::fractions(0.1f, 0.51f, 0.9f, 0.59f),
             tr("Gameplay.VelocidadeControle"), 34);
    // The option texts are the keys' last parts; the scene's start localizes them.
    auto& dd = ui::dropdown(quadro(pj), "Tipo", Place::fractions(0.1f, 0.6f, 0.9f, 0.75f),
                            {"Fixo", "Flutuante", "Dinamico", "Toque"}, 40);
    // The handler keeps its own copy of the function, because `a` is only a reference and may be
    // gone when the player changes the type. An empty one is skipped.
    dd.on_value_changed.add([f = a.MudaControle](int) {
        if (f) f();
    });
    t.ctrlTipo = &dd;
    t.ctrlVelocidade = &ui::slider(quadro(pj), "Velocidade", Place::fractions(0.1f, 0.4f, 0.9f, 0.5f), 5, 40, 20);
    botao(quadro(pj), "Btn_Salvar", Place::fractions(0.1f, 0.08f, 0.45f, 0.25f), tr("Gameplay.Salvar"),
          a.Ajusta_Ctrl_Save, kVerde);
    shell::marcar_voltar(botao(quadro(pj), "Btn_Cancelar", Place::fractions(0.55f, 0.08f, 0.9f, 0.25f),
                               tr("Gameplay.Cancelar"), a.Ajusta_Ctrl_Cancel, kVermelho));

    // Without the audio option `pAudio` and both icons stay null, which is why the methods that
    // use them test for null first.
    if (o.audio) {
        auto& pau = *painel(canv, "Audio", pq, "Gameplay.Audio").raiz;
        t.pAudio = &pau;
        auto& bfx =
            botao(quadro(pau), "Btn_FX", Place::fractions(0.1f, 0.55f, 0.9f, 0.72f), tr("Gameplay.Efeitos"), a.MuteFX);
        t.imgSomGame = &ui::image(bfx.object(), "Icone", Place::fractions(0.02f, 0.1f, 0.2f, 0.9f));
        t.imgSomGame->preserve_aspect = true;
        auto& bmu = botao(quadro(pau), "Btn_Musica", Place::fractions(0.1f, 0.33f, 0.9f, 0.5f), tr("Gameplay.Musica"),
                          a.MuteMenus);
        t.imgSomBack = &ui::image(bmu.object(), "Icone", Place::fractions(0.02f, 0.1f, 0.2f, 0.9f));
        t.imgSomBack->preserve_aspect = true;
        shell::marcar_voltar(botao(quadro(pau), "Btn_Voltar", Place::fractions(0.1f, 0.08f, 0.9f, 0.25f),
                                   tr("Gameplay.Voltar"), a.AudioOut));
    }

    auto& ps = *painel(canv, "Sair", pq, "Gameplay.Sair").raiz;
    t.pSair = &ps;
    ui::text(quadro(ps), "Pergunta", Place::fractions(0.05f, 0.45f, 0.95f, 0.8f), tr(o.pergunta_sair), 40).wrap = true;
    botao(quadro(ps), "Btn_Sim", Place::fractions(0.1f, 0.1f, 0.45f, 0.3f), tr("Gameplay.Sim"), a.FechaPartida,
          kVermelho);
    shell::marcar_voltar(botao(quadro(ps), "Btn_Nao", Place::fractions(0.55f, 0.1f, 0.9f, 0.3f), tr("Gameplay.Nao"),
                               a.MenuSair_Out, kVerde));
    return t;
}

// Builds each key from the option's present text, so "Fixo" is looked up as "Gameplay.Fixo". The
// translated texts replace those key parts, so this has to run once per pair of screens; a second
// run would look up translated words as keys. The portrait list is the source for both copies,
// which keeps their order the same.
void Localiza_Tipos_Controle(engine::ui::Pair<Paineis_Pausa>& p) {
    auto* d = p.portrait.ctrlTipo;
    if (!d) return;
    std::vector<std::string> textos;
    for (auto& o : d->options()) textos.push_back(engine::tr("Gameplay." + o.text));
    d->set_options(textos);
    if (auto* dl = p.landscape.ctrlTipo) dl->set_options(textos);
}

namespace {

// The animator sits on the panel's card, its first child, and not on the panel itself. A null or
// childless panel is skipped.
void anima_primeiro_filho(GameObject* o, const char* estado) {
    if (!o || o->child_count() == 0) return;
    if (auto* a = o->child(0)->get<engine::Animator>()) a->play(estado);
}

}  // namespace

// Each function captures `this`, so the component has to outlive the buttons bound to them.
// `FechaPartida` is called without an argument here, so leaving from the menu does not bring the
// music back.
Acoes_Pausa Menus_Pausa::acoes() {
    Acoes_Pausa a;
    a.Pause = [this] { Pause(); };
    a.Menu_Controles_In = [this] { Menu_Controles_In(); };
    a.Menu_Controles_Out = [this] { Menu_Controles_Out(); };
    a.MenuAjuda_In = [this] { MenuAjuda_In(); };
    a.MenuAjuda_Out = [this] { MenuAjuda_Out(); };
    a.Ajuda_Ataque_In = [this] { Ajuda_Ataque_In(); };
    a.Ajuda_Defesa_In = [this] { Ajuda_Defesa_In(); };
    a.BackImg_Ajuda = [this] { BackImg_Ajuda(); };
    a.NextImg_Ajuda = [this] { NextImg_Ajuda(); };
    a.Ajuda_Dicas_Out = [this] { Ajuda_Dicas_Out(); };
    a.Ajusta_Ctrl_In = [this] { Ajusta_Ctrl_In(); };
    a.Ajusta_Ctrl_Save = [this] { Ajusta_Ctrl_Save(); };
    a.Ajusta_Ctrl_Cancel = [this] { Ajusta_Ctrl_Cancel(); };
    a.MudaControle = [this] { MudaControle(); };
    a.AudioIn = [this] { AudioIn(); };
    a.AudioOut = [this] { AudioOut(); };
    a.MuteFX = [this] { MuteFX(); };
    a.MuteMenus = [this] { MuteMenus(); };
    a.MenuSair_In = [this] { MenuSair_In(); };
    a.MenuSair_Out = [this] { MenuSair_Out(); };
    a.FechaPartida = [this] { FechaPartida(); };
    return a;
}

// An audio manager set beforehand is kept. The panels are hidden on both copies whatever state
// they were built in.
void Menus_Pausa::start() {
    if (!audioManager) audioManager = shell::AudioManager::instance();
    for (Campo c :
         {&Paineis_Pausa::pPause, &Paineis_Pausa::pCtrl, &Paineis_Pausa::pCtrlAjuda, &Paineis_Pausa::pCtrlAjudaImg,
          &Paineis_Pausa::pCtrlAjusta, &Paineis_Pausa::pSair, &Paineis_Pausa::pAudio})
        Mostra(c, false);
    isPaused = false;
    Localiza_Tipos_Controle(paineis);
}

// Acts on both orientations, so a turn of the screen finds the same panels open. A panel that was
// not built is null and is skipped.
void Menus_Pausa::Mostra(Campo c, bool on) {
    for (auto& p : paineis)
        if (auto* o = p.*c) o->set_active(on);
}

// One handler for both the pause button and "Continuar": it flips `isPaused` and plays the
// matching change. The flag and the hook `ao_pausar` do not wait for the animation to end.
void Menus_Pausa::Pause() {
    if (!livre()) return;
    isPaused = !isPaused;
    if (isPaused) start_coroutine(WaitPauseIn());
    else start_coroutine(WaitPauseOut());
    if (ao_pausar) ao_pausar(isPaused);
}

engine::Task Menus_Pausa::WaitPauseIn() {
    animando_ = true;
    Mostra(&Paineis_Pausa::pPause, true);
    anima_primeiro_filho(Atual().pPause, "Pause_In");
    co_await engine::wait_seconds(pauseAnimationTime);  // the match runs on under the opening
    // The time scale drops only after the wait, since `wait_seconds` counts game time and would
    // not finish at scale 0.
    engine::time().time_scale = 0;
    animando_ = false;
}

engine::Task Menus_Pausa::WaitPauseOut() {
    animando_ = true;
    // Time has to run again before the wait below, which counts game time.
    engine::time().time_scale = 1;
    anima_primeiro_filho(Atual().pPause, "Pause_Out");
    co_await engine::wait_seconds(pauseAnimationTime);
    Mostra(&Paineis_Pausa::pPause, false);
    animando_ = false;
    // Called last, when the menu is hidden and no longer counts as moving.
    if (ao_retomar) ao_retomar();
}

// Moves between a menu and the one above it, in either direction. Opening shows `filho` and plays
// `pai` out, then `filho` in; closing plays `filho` out, hides it, then plays `pai` in. `pai` is
// never deactivated, only animated away. The waits use real time because these menus open while
// the time scale is 0.
engine::Task Menus_Pausa::Troca(Campo filho, Campo pai, bool abrir) {
    animando_ = true;
    Paineis_Pausa& t = Atual();
    if (abrir) {
        Mostra(filho, true);
        anima_primeiro_filho(t.*pai, "Pause_Out");
        co_await engine::wait_realtime(pauseAnimationTime);
        anima_primeiro_filho(t.*filho, "Pause_In");
    } else {
        anima_primeiro_filho(t.*filho, "Pause_Out");
        co_await engine::wait_realtime(pauseAnimationTime);
        Mostra(filho, false);
        anima_primeiro_filho(t.*pai, "Pause_In");
    }
    animando_ = false;
}

// Writes a handler that only swaps two panels: `Menu_Controles_In` becomes a `Troca` of `pCtrl`
// over `pPause` with `abrir` true. Panels that must be filled before they open, the control
// settings and audio, have their own methods below.
#define PENALTI_TROCA(Nome, filho, pai, abrir)                                                  \
    void Menus_Pausa::Nome() {                                                                  \
        if (livre()) start_coroutine(Troca(&Paineis_Pausa::filho, &Paineis_Pausa::pai, abrir)); \
    }
PENALTI_TROCA(Menu_Controles_In, pCtrl, pPause, true)
PENALTI_TROCA(Menu_Controles_Out, pCtrl, pPause, false)
PENALTI_TROCA(MenuAjuda_In, pCtrlAjuda, pCtrl, true)
PENALTI_TROCA(MenuAjuda_Out, pCtrlAjuda, pCtrl, false)
PENALTI_TROCA(Ajusta_Ctrl_Cancel, pCtrlAjusta, pCtrl, false)
PENALTI_TROCA(AudioOut, pAudio, pPause, false)
PENALTI_TROCA(MenuSair_In, pSair, pPause, true)
PENALTI_TROCA(MenuSair_Out, pSair, pPause, false)
#undef PENALTI_TROCA

void Menus_Pausa::Ajusta_Ctrl_In() {
    if (!livre()) return;
    // Loads the kind's current settings into both copies on each opening, which also drops changes
    // left from a cancelled visit. The values are set without notice, so `MudaControle` runs once,
    // after the loop, and not for each list.
    for (auto& p : paineis) {
        if (p.ctrlTipo && typeJoy) p.ctrlTipo->set_value_without_notify(*typeJoy);
        if (p.ctrlVelocidade && speedJoy) p.ctrlVelocidade->set_value_without_notify(*speedJoy);
    }
    MudaControle();
    start_coroutine(Troca(&Paineis_Pausa::pCtrlAjusta, &Paineis_Pausa::pCtrl, true));
}

void Menus_Pausa::MudaControle() {
    // Tap aiming has no speed to set.
    auto& t = Atual();
    // 3 is the last of the four types, "Toque"; with 0 to 2 the slider is shown.
    if (t.ctrlTipo && t.ctrlVelocidade) t.ctrlVelocidade->object().set_active(t.ctrlTipo->value() != 3);
}

// Reads the controls of the copy on screen, the one the player touched. The kind's variables are
// written first, then the stored settings, and `ModeChanged` comes after both, so the kind finds
// the new values in place. `Ajusta_Ctrl_Cancel` then only closes the panel; its own `livre` test
// still passes because nothing has started moving.
void Menus_Pausa::Ajusta_Ctrl_Save() {
    if (!livre()) return;
    auto& t = Atual();
    if (typeJoy && t.ctrlTipo) *typeJoy = t.ctrlTipo->value();
    if (speedJoy && t.ctrlVelocidade) *speedJoy = t.ctrlVelocidade->value();
    if (typeJoy) engine::settings().set_int("JoystickType", *typeJoy);
    if (speedJoy) engine::settings().set_float("JoystickSpeed", *speedJoy);
    if (ModeChanged && typeJoy) ModeChanged(*typeJoy);
    Ajusta_Ctrl_Cancel();
}

void Menus_Pausa::AudioIn() {
    if (!livre()) return;
    // With no audio manager the effects state comes from the static query and the music counts as
    // on.
    bool fx = audioManager ? audioManager->audioFX : shell::AudioManager::EfeitosLigados();
    bool back = audioManager ? audioManager->audioBack : true;
    for (auto& t : paineis) {
        if (t.imgSomGame) t.imgSomGame->sprite = fx ? sFXSom : sFXMudo;
        if (t.imgSomBack) t.imgSomBack->sprite = back ? sBackSom : sBackMudo;
    }
    start_coroutine(Troca(&Paineis_Pausa::pAudio, &Paineis_Pausa::pPause, true));
}

// The new icon is the opposite of the one the portrait copy shows, and both copies get it. This
// relies on `AudioIn` having set the icons from the real state when the panel opened. No panel
// moves, so `livre` is not asked.
void Menus_Pausa::MuteFX() {
    if (audioManager) audioManager->Gameplay_FX_Pause();
    bool estava_mudo = paineis.portrait.imgSomGame && paineis.portrait.imgSomGame->sprite == sFXMudo;
    for (auto& t : paineis)
        if (t.imgSomGame) t.imgSomGame->sprite = estava_mudo ? sFXSom : sFXMudo;
}

void Menus_Pausa::MuteMenus() {
    if (audioManager) audioManager->MuteBackground();
    bool estava_mudo = paineis.portrait.imgSomBack && paineis.portrait.imgSomBack->sprite == sBackMudo;
    for (auto& t : paineis)
        if (t.imgSomBack) t.imgSomBack->sprite = estava_mudo ? sBackSom : sBackMudo;
}

void Menus_Pausa::Ajuda_Ataque_In() {
    if (!livre()) return;
    // Set before the coroutine starts, which takes the title and the pictures from it: 1 for
    // kicking, 2 for keeping.
    ajudaAtaqueDefesa = 1;
    start_coroutine(WaitAjudaDicas_In());
}

void Menus_Pausa::Ajuda_Defesa_In() {
    if (!livre()) return;
    ajudaAtaqueDefesa = 2;
    start_coroutine(WaitAjudaDicas_In());
}

// Opens the help pages at page 0 behind the scene's fade: title and picture are set after the fade
// out and before the fade in, so the change is not seen. The second is real time, as the match is
// paused.
engine::Task Menus_Pausa::WaitAjudaDicas_In() {
    animando_ = true;
    indexAjuda = 0;
    if (FadeOut) FadeOut();
    co_await engine::wait_realtime(1);
    for (auto& t : paineis)
        if (t.pCtrlAjudaImg && t.pCtrlAjudaImg->child_count() > 1)
            if (auto* txt = t.pCtrlAjudaImg->child(1)->get<engine::Text>())
                txt->text = engine::tr(ajudaAtaqueDefesa == 1 ? "Gameplay.Ataque" : "Gameplay.Defesa");
    SetAjudaDica();
    Mostra(&Paineis_Pausa::pCtrlAjudaImg, true);
    if (FadeIn) FadeIn();
    animando_ = false;
}

// Picks the picture by help kind, orientation, page and language. With no help open
// (`ajudaAtaqueDefesa` 0) it does nothing.
void Menus_Pausa::SetAjudaDica() {
    if (ajudaAtaqueDefesa == 0) return;
    // Pictures in the language on screen, so they never disagree with the words around them.
    const int idioma = Idioma_Exibido();
    using shell::LoadResources;
    const bool retrato = engine::ui::portrait_shown();
    engine::SpritePtr s = ajudaAtaqueDefesa == 1
        ? (retrato ? LoadResources::HelpAtaque_P(indexAjuda, idioma) : LoadResources::HelpAtaque_L(indexAjuda, idioma))
        : (retrato ? LoadResources::HelpDefesa_P(indexAjuda, idioma) : LoadResources::HelpDefesa_L(indexAjuda, idioma));
    if (auto* p = Atual().pCtrlAjudaImg; p && p->child_count() > 0)
        if (auto* img = p->child(0)->get<engine::UiImage>()) img->sprite = s;
}

void Menus_Pausa::NextImg_Ajuda() {
    // Seven pages in a ring: after 6 comes 0, and `BackImg_Ajuda` goes from 0 to 6.
    indexAjuda = indexAjuda >= 6 ? 0 : indexAjuda + 1;
    SetAjudaDica();
}

void Menus_Pausa::BackImg_Ajuda() {
    indexAjuda = indexAjuda <= 0 ? 6 : indexAjuda - 1;
    SetAjudaDica();
}

void Menus_Pausa::Ajuda_Dicas_Out() {
    if (livre()) start_coroutine(WaitAjudaDicas_Out());
}

engine::Task Menus_Pausa::WaitAjudaDicas_Out() {
    animando_ = true;
    indexAjuda = 0;
    // Cleared before the fade, so an arrow pressed meanwhile no longer changes the picture. It may
    // still move `indexAjuda`, which the next opening sets back to 0.
    ajudaAtaqueDefesa = 0;
    if (FadeOut) FadeOut();
    co_await engine::wait_realtime(1);
    Mostra(&Paineis_Pausa::pCtrlAjudaImg, false);
    if (FadeIn) FadeIn();
    animando_ = false;
}

// Asks only the exit lock and not `animando_`, so the match can be left while a panel is moving.
// Once the lock is taken, `livre` is false and the other panel changes are refused.
void Menus_Pausa::FechaPartida(bool musica) {
    if (trava_->tomada()) return;  // once, however often it is pressed
    if (musica && audioManager) audioManager->FadeIn();
    trava_->sair(*this, Wait_CloseScene());
}

engine::Task Menus_Pausa::Wait_CloseScene() {
    if (FadeOut) FadeOut();
    // Real time, because the exit is usually pressed with the time scale at 0. The scale goes back
    // to 1 before the load, so that the next scene does not start frozen.
    co_await engine::wait_realtime(1);
    engine::time().time_scale = 1;
    engine::scenes().load("Main_Menu");
}

}  // namespace match
