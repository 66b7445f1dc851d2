/*
 * Connects the tutorial script to the scene: the runner's orders come back through executar, which
 * switches widgets in both orientation copies or calls the match, and cumprida answers the
 * runner's conditions from the match's state. start finds the components, hides the groups and
 * begins the first lesson; update then feeds the runner the frame time and copies its typed line
 * to the texts. The public entry points start and cancel sequences from outside.
 */
#include "online/tutorial/ui_manager_tutorial.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "match/menus_pausa.hpp"
#include "online/tutorial/despacho_tutorial.hpp"
#include "online/tutorial/gm_gameplay_tutorial.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace online::tutorial {

using C = Controle_Tutorial;
using O = Ordem_Tutorial;

// The callbacks keep this, so the object must stay where it was built. No sequence starts here, so
// none of them runs before linhas_ and escrito_ exist.
UI_Manager_Tutorial::UI_Manager_Tutorial()
    : roteiro_([this](const O& o) { executar(o); }, [](int n) { return engine::tr(Chave_Narracao(n)); }) {
    roteiro_.condicao([this](Condicao_Tutorial c) { return cumprida(c); });
}

bool UI_Manager_Tutorial::cumprida(Condicao_Tutorial c) const {
    const GM_Gameplay_Tutorial* gm = gameManager;
    // Without a match there is nothing to check, so the script goes on by time alone.
    if (!gm) return true;
    // Target and glove are both measured from base_alvo: 0.06 away counts as moved, 0.04 does not,
    // and a missing object counts as not moved.
    auto saiu = [gm](const engine::Ref<>& m) {
        return m && (m->transform().position() - gm->base_alvo).length() > 0.05f;
    };
    switch (c) {
        case Condicao_Tutorial::Nenhuma: return true;
        case Condicao_Tutorial::AlvoMovido: return saiu(gm->alvo);
        case Condicao_Tutorial::LuvaMovida: return saiu(gm->luva);
        case Condicao_Tutorial::LuvaNoCanto: return gm->cantoGK == gm->canto_preferido;
    }
    return true;
}

void UI_Manager_Tutorial::start() {
    memoryCard = data::MemoryCard_Load::instance();
    audioManager = shell::AudioManager::instance();
    if (!gameManager) gameManager = object().get<GM_Gameplay_Tutorial>();
    if (!menus) menus = object().get<match::Menus_Pausa>();
    for (auto& t : tela) {
        // Hidden before the first sequence starts, whose opening step runs inside this call;
        // IniciaUI, Mostra and MostraFim bring the parts back later.
        for (auto* o :
             {t.hudSuperior, t.hudInferior, t.pButtons, t.pFim, t.controle(C::uiAtaque), t.controle(C::uiDefesa)})
            if (o) o->set_active(false);
        if (t.narracaoTxt) t.narracaoTxt->text.clear();
    }
    ChangeOrientation();
    Inicia(Sequencia_Tutorial::Inicio);
}

void UI_Manager_Tutorial::ChangeOrientation() {
    // The scene's switch chose the copy once: the tutorial does not follow a later rotation.
    for (bool p : {true, false})
        if (auto* cam = tela.of(p).mCam) cam->set_active(p == engine::ui::portrait_shown());
}

void UI_Manager_Tutorial::update() {
    // Game time: the pause (time scale 0) freezes every step and the typewriter.
    roteiro_.pausar(engine::time().time_scale == 0);
    roteiro_.avancar(engine::time().delta);
    // The texts are written only when the line changed; a cancel leaves linha() alone, so a
    // half-typed line stays on screen.
    if (roteiro_.linha() != escrito_) {
        escrito_ = roteiro_.linha();
        for (auto& t : tela)
            if (t.narracaoTxt) t.narracaoTxt->text = escrito_;
    }
}

void UI_Manager_Tutorial::Inicia(Sequencia_Tutorial s) { roteiro_.iniciar(s); }

void UI_Manager_Tutorial::Cancela() { roteiro_.cancelar(); }

void UI_Manager_Tutorial::TutoDefesa() {
    // The cancel comes first, because afterwards it would also stop the sequence just started.
    // tutoAutoGK is what Tuto_Defesa chooses the sequence by.
    roteiro_.cancelar();
    roteiro_.iniciar(Tuto_Defesa(tutoAutoGK));
}

void UI_Manager_Tutorial::FimPartida() { Inicia(Sequencia_Tutorial::FimPartida); }

void UI_Manager_Tutorial::FechaPartidaFim() {
    if (menus) menus->FechaPartida(true);  // the music comes back on the way out
}

void UI_Manager_Tutorial::executar(const O& o) {
    GM_Gameplay_Tutorial* gm = gameManager;
    switch (o.tipo) {
        case O::FadeIn: FadeIn(); break;
        case O::IniciaUI: IniciaUI(); break;
        case O::Narrar:
            // Only the code is logged and the shown narrator triggered here; the text itself
            // arrives through update as it is typed.
            linhas_.push_back(o.valor);
            if (auto* a = tela.shown().animNarrador) a->set_trigger("Falando");
            break;
        case O::Mostra: Mostra(C(o.valor), true); break;
        case O::Esconde: Mostra(C(o.valor), false); break;
        case O::Interativo: Interativo(C(o.valor), true); break;
        case O::NaoInterativo: Interativo(C(o.valor), false); break;
        case O::NextTurn:
            if (gm) gm->NextTurn();
            break;
        case O::AtivaJoystick:
            if (gm) gm->AtivaJoystick();
            break;
        case O::NovoChute:
            if (gm) gm->NovoChute();
            break;
        case O::NovaDefesaAuto:
            if (gm) gm->NovaDefesaAuto();
            break;
        case O::PreparaDefesaTuto:
            if (gm) gm->PreparaDefesaTuto();
            break;
        case O::TutoManual:
            if (gm) gm->marcas.tutoManual = true;
            break;
        case O::Autoriza:
            if (gm) gm->Autoriza();
            break;
        case O::MostraFim: MostraFim(); break;
        case O::Inicia: break;  // the runner starts it
    }
}

void UI_Manager_Tutorial::Mostra(C c, bool on) {
    for (auto& t : tela)
        if (auto* o = t.controle(c)) o->set_active(on);
}

// An object without a Button, or a control one orientation lacks, is passed over.
void UI_Manager_Tutorial::Interativo(C c, bool on) {
    for (auto& t : tela)
        if (auto* o = t.controle(c))
            if (auto* b = o->get<engine::Button>()) b->set_interactable(on);
}

void UI_Manager_Tutorial::IniciaUI() {
    for (auto& t : tela)
        for (auto* o : {t.pButtons, t.hudInferior, t.hudSuperior})
            if (o) o->set_active(true);
}

void UI_Manager_Tutorial::MostraFim() {
    for (auto& t : tela)
        if (t.pFim) t.pFim->set_active(true);
    // Both panels are switched on, but only the shown one's first child plays the entrance.
    if (auto* f = tela.shown().pFim; f && f->child_count())
        if (auto* a = f->child(0)->get<engine::Animator>()) a->play("Pause_In");
}

void UI_Manager_Tutorial::FadeIn() {
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeIn();
}

void UI_Manager_Tutorial::FadeOut() {
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeOut();
}

}  // namespace online::tutorial
