#include "online/treino/ui_manager_treino.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/scenes.hpp"
#include "engine/screen.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "match/ui_manager_amistoso.hpp"
#include "online/treino/gm_gameplay_treino.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/load_resources.hpp"

namespace online {

using engine::GameObject;

namespace {
void anima_primeiro_filho(GameObject* o, const char* estado) {
    if (!o || o->child_count() == 0) return;
    if (auto* a = o->child(0)->get<engine::Animator>()) a->play(estado);
}

// Option texts are the keys' last parts: "Gameplay." + text.
void localizar(engine::Dropdown* retrato, engine::Dropdown* paisagem) {
    if (!retrato) return;
    std::vector<std::string> textos;
    for (auto& o : retrato->options()) textos.push_back(engine::tr("Gameplay." + o.text));
    retrato->set_options(textos);
    if (paisagem) paisagem->set_options(textos);
}
}  // namespace

void Fade_Canvas_Treino::on_enable() {
    if (panelFade) panelFade->set_active(true);
}

void UI_Manager_Treino::Mostra(GameObject* Tela_Treino::*campo, bool on) {
    for (auto& t : tela)
        if (t.*campo) (t.*campo)->set_active(on);
}

void UI_Manager_Treino::start() {
    memoryCard = data::MemoryCard_Load::instance();
    audioManager = shell::AudioManager::instance();
    if (!gameManager) gameManager = object().get<GM_Gameplay_Treino>();
    for (auto campo : {&Tela_Treino::pPause, &Tela_Treino::pCtrl, &Tela_Treino::pCtrlAjuda, &Tela_Treino::pCtrlAjudaImg,
                       &Tela_Treino::pCtrlAjusta, &Tela_Treino::pSair, &Tela_Treino::uiAtaque, &Tela_Treino::uiDefesa,
                       &Tela_Treino::pButtons})
        Mostra(campo, false);
    isPaused = false;
    if (audioManager) audioManager->SetAudioPause(false);
    ChangeOrientation();
    localizar(tela.portrait.ctrlTipo, tela.landscape.ctrlTipo);
    localizar(tela.portrait.dropTreino, tela.landscape.dropTreino);
    if (auto* b = Atual().pButtons) b->set_active(true);
}

void UI_Manager_Treino::ChangeOrientation() {
    // The scene's switch shows the canvas of the start orientation; each copy has its camera.
    portrait = engine::ui::portrait_shown();
    for (bool p : {true, false})
        if (auto* cam = tela.of(p).mCam) cam->set_active(p == portrait);
}

void UI_Manager_Treino::AtivaAtaque(bool on) {
    if (auto* o = Atual().uiAtaque) o->set_active(on);
}
void UI_Manager_Treino::AtivaDefesa(bool on) {
    if (auto* o = Atual().uiDefesa) o->set_active(on);
}
void UI_Manager_Treino::DesativaBtns() {
    AtivaAtaque(false);
    AtivaDefesa(false);
}

void UI_Manager_Treino::FadeIn() {
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeIn();
}
void UI_Manager_Treino::FadeOut() {
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeOut();
}

// ---------------------------------------------------------------------------
// Pause and the menus under it

void UI_Manager_Treino::Pause() {
    // A press while the menu still slides is ignored, so the time scale and the menu agree.
    if (menuAnimando_ || saindo_) return;
    isPaused = !isPaused;
    if (isPaused && gameManager) turno_da_pausa_ = gameManager->turnos_iniciados();
    if (isPaused) start_coroutine(WaitPauseIn());
    else start_coroutine(WaitPauseOut());
    if (audioManager) audioManager->SetAudioPause(isPaused);
}

engine::Task UI_Manager_Treino::WaitPauseIn() {
    menuAnimando_ = true;
    if (auto* p = Atual().pPause) p->set_active(true);
    anima_primeiro_filho(Atual().pPause, "Pause_In");
    co_await engine::wait_seconds(pauseAnimationTime);
    engine::time().time_scale = 0;
    menuAnimando_ = false;
}

engine::Task UI_Manager_Treino::WaitPauseOut() {
    menuAnimando_ = true;
    engine::time().time_scale = 1;
    anima_primeiro_filho(Atual().pPause, "Pause_Out");
    co_await engine::wait_seconds(pauseAnimationTime);
    if (auto* p = Atual().pPause) p->set_active(false);
    menuAnimando_ = false;
    // Leaving the pause abandons the running turn: a new one starts (with a training
    // type chosen meanwhile), unless a Next is already taking the game there or a new
    // turn began while the menu slid in.
    if (!gameManager || gameManager->turnos_iniciados() == turno_da_pausa_) Next();
}

engine::Task UI_Manager_Treino::Troca(GameObject* Tela_Treino::*filho, GameObject* Tela_Treino::*pai, bool abrir) {
    menuAnimando_ = true;
    Tela_Treino& t = Atual();
    if (abrir) {
        if (t.*filho) (t.*filho)->set_active(true);
        anima_primeiro_filho(t.*pai, "Pause_Out");
        co_await engine::wait_realtime(pauseAnimationTime);
        anima_primeiro_filho(t.*filho, "Pause_In");
    } else {
        anima_primeiro_filho(t.*filho, "Pause_Out");
        co_await engine::wait_realtime(pauseAnimationTime);
        if (t.*filho) (t.*filho)->set_active(false);
        anima_primeiro_filho(t.*pai, "Pause_In");
    }
    menuAnimando_ = false;
}

#define PENALTI_MENU_TREINO(Nome, filho, pai, abrir)                                   \
    void UI_Manager_Treino::Nome() {                                                   \
        if (!menuAnimando_ && !saindo_) start_coroutine(Troca(filho, pai, abrir));     \
    }
PENALTI_MENU_TREINO(Menu_Controles_In, &Tela_Treino::pCtrl, &Tela_Treino::pPause, true)
PENALTI_MENU_TREINO(Menu_Controles_Out, &Tela_Treino::pCtrl, &Tela_Treino::pPause, false)
PENALTI_MENU_TREINO(MenuSair_In, &Tela_Treino::pSair, &Tela_Treino::pPause, true)
PENALTI_MENU_TREINO(MenuSair_Out, &Tela_Treino::pSair, &Tela_Treino::pPause, false)
PENALTI_MENU_TREINO(MenuAjuda_In, &Tela_Treino::pCtrlAjuda, &Tela_Treino::pCtrl, true)
PENALTI_MENU_TREINO(MenuAjuda_Out, &Tela_Treino::pCtrlAjuda, &Tela_Treino::pCtrl, false)
PENALTI_MENU_TREINO(Ajusta_Ctrl_Cancel, &Tela_Treino::pCtrlAjusta, &Tela_Treino::pCtrl, false)
#undef PENALTI_MENU_TREINO

// Help pages.
void UI_Manager_Treino::Ajuda_Ataque_In() {
    if (menuAnimando_) return;
    ajudaAtaqueDefesa = 1;
    start_coroutine(WaitAjudaDicas(true));
}

void UI_Manager_Treino::Ajuda_Defesa_In() {
    if (menuAnimando_) return;
    ajudaAtaqueDefesa = 2;
    start_coroutine(WaitAjudaDicas(true));
}

void UI_Manager_Treino::Ajuda_Dicas_Out() {
    if (menuAnimando_) return;
    start_coroutine(WaitAjudaDicas(false));
}

engine::Task UI_Manager_Treino::WaitAjudaDicas(bool abrir) {
    menuAnimando_ = true;
    indexAjuda = 0;
    if (!abrir) ajudaAtaqueDefesa = 0;
    FadeOut();
    co_await engine::wait_realtime(1);
    if (abrir) {
        for (auto& t : tela)
            if (t.pCtrlAjudaImg && t.pCtrlAjudaImg->child_count() > 1)
                if (auto* txt = t.pCtrlAjudaImg->child(1)->get_in_children<engine::Text>(true))
                    txt->text = engine::tr(ajudaAtaqueDefesa == 1 ? "Gameplay.Ataque" : "Gameplay.Defesa");
        SetAjudaDica();
    }
    if (auto* v = Atual().pCtrlAjudaImg) v->set_active(abrir);
    FadeIn();
    menuAnimando_ = false;
}

void UI_Manager_Treino::SetAjudaDica() {
    if (ajudaAtaqueDefesa == 0) return;
    const int idioma = match::Idioma_Exibido();
    using shell::LoadResources;
    engine::SpritePtr s = ajudaAtaqueDefesa == 1
                              ? (portrait ? LoadResources::HelpAtaque_P(indexAjuda, idioma) : LoadResources::HelpAtaque_L(indexAjuda, idioma))
                              : (portrait ? LoadResources::HelpDefesa_P(indexAjuda, idioma) : LoadResources::HelpDefesa_L(indexAjuda, idioma));
    if (auto* p = Atual().pCtrlAjudaImg; p && p->child_count() > 0)
        if (auto* img = p->child(0)->get<engine::UiImage>()) img->sprite = s;
}

void UI_Manager_Treino::NextImg_Ajuda() {
    indexAjuda = indexAjuda >= 6 ? 0 : indexAjuda + 1;
    SetAjudaDica();
}

void UI_Manager_Treino::BackImg_Ajuda() {
    indexAjuda = indexAjuda <= 0 ? 6 : indexAjuda - 1;
    SetAjudaDica();
}

// Control settings.
void UI_Manager_Treino::Ajusta_Ctrl_In() {
    if (menuAnimando_ || saindo_ || !gameManager) return;
    auto& t = Atual();
    if (t.ctrlTipo) t.ctrlTipo->set_value_without_notify(gameManager->typeJoy);
    if (t.ctrlVelocidade) t.ctrlVelocidade->set_value_without_notify(gameManager->speedJoy);
    MudaControle();
    start_coroutine(Troca(&Tela_Treino::pCtrlAjusta, &Tela_Treino::pCtrl, true));
}

void UI_Manager_Treino::MudaControle() {
    // Taps need no speed.
    auto& t = Atual();
    if (t.ctrlTipo && t.ctrlVelocidade) t.ctrlVelocidade->object().set_active(t.ctrlTipo->value() != 3);
}

void UI_Manager_Treino::Ajusta_Ctrl_Save() {
    if (menuAnimando_ || !gameManager) return;
    auto& t = Atual();
    if (t.ctrlTipo) gameManager->typeJoy = t.ctrlTipo->value();
    if (t.ctrlVelocidade) gameManager->speedJoy = t.ctrlVelocidade->value();
    engine::settings().set_int("JoystickType", gameManager->typeJoy);
    engine::settings().set_float("JoystickSpeed", gameManager->speedJoy);
    gameManager->ModeChanged(gameManager->typeJoy);
    Ajusta_Ctrl_Cancel();
}

// ---------------------------------------------------------------------------
// Training type, Next and the exit

void UI_Manager_Treino::TrocaTipoTreino() {
    if (gameManager && Atual().dropTreino) gameManager->tipoTreino = Atual().dropTreino->value();
}

void UI_Manager_Treino::Next() {
    if (proximo_ || saindo_ || isPaused) return;  // one press, one next turn
    proximo_ = true;
    start_coroutine(WaitNext());
}

engine::Task UI_Manager_Treino::WaitNext() {
    if (gameManager)
        for (auto* b : gameManager->btnNext)
            if (b) b->set_active(false);
    FadeOut();
    co_await engine::wait_seconds(1);
    proximo_ = false;
    if (gameManager) gameManager->NextTurn();
}

void UI_Manager_Treino::FechaPartida() {
    if (saindo_ || menuAnimando_) return;
    saindo_ = true;
    start_coroutine(WaitFecha());
}

engine::Task UI_Manager_Treino::WaitFecha() {
    FadeOut();
    co_await engine::wait_realtime(1);
    engine::time().time_scale = 1;
    engine::scenes().load("Main_Menu");
}

}  // namespace online
