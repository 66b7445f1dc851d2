/*
 * Ties the training scene's widgets to the manager and pause menu on the same object. awake links
 * them, start prepares both orientation copies, and the Next button and resuming then share one
 * path: Next checks that a turn may begin, and WaitNext fades out, waits and calls NextTurn. The
 * flag proximo_ joins the two halves, so requests made meanwhile are dropped.
 */
#include "online/treino/ui_manager_treino.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "engine/localization.hpp"
#include "engine/screen.hpp"
#include "match/menus_pausa.hpp"
#include "online/treino/gm_gameplay_treino.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/tela/paleta.hpp"

namespace online {

using engine::GameObject;

void Fade_Canvas_Treino::on_enable() {
    if (panelFade) panelFade->set_active(true);
}

void UI_Manager_Treino::awake() {
    if (!gameManager) gameManager = object().get<GM_Gameplay_Treino>();
    if (!menus) menus = object().get<match::Menus_Pausa>();
    // Past this line both pointers are set, so the hooks below use them unchecked.
    if (!menus || !gameManager) return;
    // The menus receive addresses, not copies: they work on the manager's own settings, so the
    // manager must outlive their use.
    menus->typeJoy = &gameManager->typeJoy;
    menus->speedJoy = &gameManager->speedJoy;
    menus->ModeChanged = [this](int tipo) { gameManager->ModeChanged(tipo); };
    menus->FadeIn = [this] { FadeIn(); };
    menus->FadeOut = [this] { FadeOut(); };
    menus->ao_pausar = [this](bool pausado) {
        if (pausado) turno_da_pausa_ = gameManager->turnos_iniciados();
        if (audioManager) audioManager->SetAudioPause(pausado);
    };
    // Leaving the pause abandons the running turn: a new one starts (with a training type
    // chosen meanwhile), unless a Next is already taking the game there or a new turn
    // began while the menu slid in.
    menus->ao_retomar = [this] {
        // Paused in turn 4 and resumed in turn 4, Next runs; at turn 5 nothing does. Next refuses
        // while isPaused() holds, so the menu must clear that flag before calling this.
        if (gameManager->turnos_iniciados() == turno_da_pausa_) Next();
    };
}

void UI_Manager_Treino::start() {
    memoryCard = data::MemoryCard_Load::instance();
    audioManager = shell::AudioManager::instance();
    for (auto& t : tela)
        for (auto* o : {t.uiAtaque, t.uiDefesa, t.pButtons})
            if (o) o->set_active(false);
    if (audioManager) audioManager->SetAudioPause(false);
    ChangeOrientation();
    // The training types' option texts are the keys' last parts: "Gameplay." + text.
    if (auto* d = tela.portrait.dropTreino) {
        // Run this once: a second pass would look up texts already translated.
        std::vector<std::string> textos;
        for (auto& o : d->options()) textos.push_back(engine::tr("Gameplay." + o.text));
        d->set_options(textos);
        if (auto* dl = tela.landscape.dropTreino) dl->set_options(textos);
    }
    if (auto* b = Atual().pButtons) b->set_active(true);
}

void UI_Manager_Treino::ChangeOrientation() {
    // The scene's switch shows the canvas of the start orientation; each copy has its camera.
    for (bool p : {true, false})
        if (auto* cam = tela.of(p).mCam) cam->set_active(p == engine::ui::portrait_shown());
}

void UI_Manager_Treino::MostraResultado(int result, bool defendida) {
    // Codes other than 1 and 2 depend on defendida: 3 without a save gives "Treino.Curto". Code 0
    // also picks a key, but the text below stays empty.
    const char* chave = result == 1 ? "Treino.Gol"
        : result == 2               ? "Treino.Fora"
        : defendida                 ? "Treino.Defesa"
                                    : "Treino.Curto";
    for (auto& t : tela)
        if (t.resultado) {
            t.resultado->object().set_active(result != 0);
            t.resultado->text = result != 0 ? engine::tr(chave) : std::string();
            t.resultado->color = result == 1 ? shell::paleta::amarelo_partida : engine::Color::white();
        }
}

void UI_Manager_Treino::FadeIn() {
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeIn();
}
void UI_Manager_Treino::FadeOut() {
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeOut();
}

void UI_Manager_Treino::Pause() {
    if (menus) menus->Pause();
}

bool UI_Manager_Treino::isPaused() const { return menus && menus->isPaused; }

void UI_Manager_Treino::TrocaTipoTreino() {
    // Only stores the option's index; no turn starts here.
    if (gameManager && Atual().dropTreino) gameManager->tipoTreino = Atual().dropTreino->value();
}

void UI_Manager_Treino::Next() {
    if (proximo_ || isPaused() || (menus && menus->saindo())) return;  // one press, one next turn
    // Set before the coroutine starts, so a second press within its one-second wait is refused.
    proximo_ = true;
    start_coroutine(WaitNext());
}

engine::Task UI_Manager_Treino::WaitNext() {
    if (gameManager) gameManager->MostraNext(false);
    FadeOut();
    co_await engine::wait_seconds(1);
    // Cleared before NextTurn, so the step already counts as over when the new turn is set up.
    proximo_ = false;
    if (gameManager) gameManager->NextTurn();
}

}  // namespace online
