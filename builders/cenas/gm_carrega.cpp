/*
 * Runs the loading scene as a small state machine: etapa_ says which panel is in charge, and each
 * button handler checks it before acting. Handlers change the stage at once and leave the panel
 * animations to coroutines, so a second press during a transition finds the wrong stage and does
 * nothing. Widget changes go to both orientation copies. Creating, loading and leaving also take
 * the scene lock; the first two end in the shared hand-over to the mode's hub.
 */
#include "builders/cenas/gm_carrega.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/modo_jogo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/rect_transform.hpp"
#include "shell/load_resources.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/paineis.hpp"

namespace builders {

using engine::ui::Place;
using shell::LoadResources;
namespace estados = shell::estados;

void GM_Carrega::start() {
    todas([](Vista_Carrega& v) {
        v.panel_load->set_active(false);
        v.txtAviso->text.clear();
    });
    // The save failed its check at start and its last good copy was loaded: told once.
    if (auto* card = data::MemoryCard_Load::instance(); card && card->copia_recuperada) {
        card->copia_recuperada = false;
        mostrar_aviso("Carrega.CopiaRecuperada");
    }
}

void GM_Carrega::update() {
    // Polled each frame until the lists and the saved header are ready; menutela then makes the
    // opening happen only once.
    if (menutela || !connection || !connection->select_dados) return;
    menutela = true;
    seletor = Seletor_Carrega(&connection->listLigas, [c = connection](const data::Liga& l) { return c->Oferece(l); });
    ChangeOrientation();
    etapa_ = Etapa::Inicio;
    start_coroutine(WaitInConfig());
}

// Needs the filled lists and saved header, so it runs from update() and not from start(). Without
// a save, New takes 0.58 to 0.88 of the height and Back 0.14 to 0.4.
void GM_Carrega::ChangeOrientation() {
    const bool salvo = connection->Id_Salvo() != 0;
    const bool escolha = seletor.TemEscolha();
    todas([&](Vista_Carrega& v) {
        v.btnLoad->object().set_active(salvo);
        v.semClubes->set_active(!escolha);
        // Without Load, New and Back close up around the empty place.
        if (!salvo) {
            Place::fractions(0, 0.58f, 1, 0.88f).apply(engine::rect_of(v.btnNew->object()));
            Place::fractions(0.2f, 0.14f, 0.8f, 0.4f).apply(engine::rect_of(v.btnVoltar->object()));
        }
    });
}

// Shared by the first opening, the return from the picker and a failed build, so it switches the
// buttons back on each time. Load can be enabled regardless, as its object is hidden when there is
// no save.
engine::Task GM_Carrega::WaitInConfig() {
    const bool escolha = seletor.TemEscolha();
    todas([&](Vista_Carrega& v) {
        v.btnNew->set_interactable(escolha);
        v.btnLoad->set_interactable(true);
    });
    // The stadium is faded out only if it is visible; the shown copy is checked on behalf of both.
    auto* g = vistas.shown().panelEstadio->get<engine::CanvasGroup>();
    if (g && g->alpha > 0)
        todas([](Vista_Carrega& v) { shell::animar(v.panelEstadio, estados::EstadioEscolhaOut, false); });
    co_await engine::wait_seconds(0.5);
    todas([](Vista_Carrega& v) { shell::animar(v.panel_configs, estados::MenuIn, true); });
}

void GM_Carrega::BtnNew() {
    if (etapa_ != Etapa::Inicio || trava.tomada() || !seletor.TemEscolha()) return;
    etapa_ = Etapa::Seletor;
    auto* card = data::MemoryCard_Load::instance();
    const int favorito = card ? card->GetClube() : 0;
    // With no save service the favourite is 0, and the picker is preselected with that.
    seletor.Preselecionar(favorito, connection->Select_LigaPais(favorito));
    todas([](Vista_Carrega& v) {
        v.btnNew->set_interactable(false);
        v.btnLoad->set_interactable(false);
        shell::animar(v.panel_configs, estados::MenuOut, false);
    });
    start_coroutine(WaitInMandt());
}

engine::Task GM_Carrega::WaitInMandt() {
    todas([](Vista_Carrega& v) { v.btnSelect->set_interactable(true); });
    // Filled before the wait, so the panel slides in with the current club already on it.
    SetMdtImgText();
    co_await engine::wait_seconds(0.5);
    todas([](Vista_Carrega& v) { shell::animar(v.panelMdt, estados::MenuIn, true); });
}

// Redraws the picker from the selector's current position, and is called after every step. A
// missing league or club gives empty texts and null sprites, not stale ones.
void GM_Carrega::SetMdtImgText() {
    auto liga = seletor.Liga();
    auto clube = seletor.Clube();
    const std::string nome_liga = liga ? shell::LocalizationManager::LocalizeNomeCamp(liga->liga) : "";
    todas([&](Vista_Carrega& v) {
        v.ligaMdt->text = nome_liga;
        v.clubeMdt->text = clube ? clube->nome_abrev : "";
        v.emblemaMdt->sprite = clube ? LoadResources::Emblema(clube->clube_ID) : nullptr;
        v.imgEstadio->sprite = clube ? LoadResources::BackgroundEstadio(clube->estadio_ID) : nullptr;
        shell::animar(v.panelEstadio, estados::EstadioEscolhaIn, false);
    });
}

// The four step handlers work alike: they move the selector only while the picker is in charge,
// then redraw.
void GM_Carrega::NextMdt() {
    if (etapa_ != Etapa::Seletor) return;
    seletor.NextMdt();
    SetMdtImgText();
}

void GM_Carrega::BackMdt() {
    if (etapa_ != Etapa::Seletor) return;
    seletor.BackMdt();
    SetMdtImgText();
}

void GM_Carrega::NextLigaMdt() {
    if (etapa_ != Etapa::Seletor) return;
    seletor.NextLigaMdt();
    SetMdtImgText();
}

void GM_Carrega::BackLigaMdt() {
    if (etapa_ != Etapa::Seletor) return;
    seletor.BackLigaMdt();
    SetMdtImgText();
}

void GM_Carrega::MdtOut() {
    todas([](Vista_Carrega& v) {
        v.btnSelect->set_interactable(false);
        shell::animar(v.panelMdt, estados::MenuOut, false);
    });
}

void GM_Carrega::SelectMandt() {
    if (etapa_ != Etapa::Seletor) return;
    auto clube = seletor.Clube();
    auto liga = seletor.Liga();
    if (!clube || !liga) return;
    // The choice is stored here because the build uses these two values, not the selector's
    // position.
    clubeEscolhido = clube;
    ligaEscolhida = liga->liga;
    etapa_ = Etapa::Confirmacao;
    MdtOut();
    start_coroutine(WaitInConfirma());
}

engine::Task GM_Carrega::WaitInConfirma() {
    auto liga = seletor.Liga();
    // A policy without a naming function shows an empty competition name.
    const std::string competicao = liga && politica->nome_competicao ? politica->nome_competicao(*liga) : "";
    todas([&](Vista_Carrega& v) {
        v.txtCompeticao->text = competicao;
        v.txtClube->text = clubeEscolhido->nome_abrev;
        v.emblemaConfirma->sprite = LoadResources::Emblema(clubeEscolhido->clube_ID);
        v.btnCriar->set_interactable(true);
    });
    co_await engine::wait_seconds(0.5);
    todas([](Vista_Carrega& v) { shell::animar(v.panelConfirma, estados::MenuIn, true); });
}

void GM_Carrega::VoltarSeletor() {
    if (etapa_ != Etapa::Confirmacao) return;
    etapa_ = Etapa::Seletor;
    // Dropping the club means a build needs a fresh selection; the selector keeps its position, so
    // the picker reopens on the same club.
    clubeEscolhido = nullptr;
    todas([](Vista_Carrega& v) {
        v.btnCriar->set_interactable(false);
        shell::animar(v.panelConfirma, estados::MenuOut, false);
    });
    start_coroutine(WaitInMandt());
}

void GM_Carrega::ResetConfig() {
    if (etapa_ != Etapa::Seletor) return;
    etapa_ = Etapa::Inicio;
    // Goes back to the first league and club; the next New preselects the favourite again.
    seletor.indexLiga = seletor.indexClube = 0;
    MdtOut();
    start_coroutine(WaitInConfig());
}

void GM_Carrega::NewCompeticao() {
    // The stage, the stored club and the lock must all agree before a build can start.
    if (etapa_ != Etapa::Confirmacao || !clubeEscolhido || trava.tomada()) return;
    etapa_ = Etapa::Saindo;
    todas([](Vista_Carrega& v) { v.btnCriar->set_interactable(false); });
    trava.sair(*this, WaitNew());
}

void GM_Carrega::BtnLoad() {
    if (etapa_ != Etapa::Inicio || connection->Id_Salvo() == 0 || trava.tomada()) return;
    etapa_ = Etapa::Saindo;
    todas([](Vista_Carrega& v) {
        v.btnNew->set_interactable(false);
        v.btnLoad->set_interactable(false);
    });
    trava.sair(*this, WaitLoad());
}

void GM_Carrega::Out() {
    // The stage changes only if the lock accepted the exit, so a refused press leaves the current
    // panel usable.
    if (etapa_ == Etapa::Saindo || !trava.sair(*this, "Main_Menu")) return;
    etapa_ = Etapa::Saindo;
}

// From the confirmation, three presses lead to the picker, the start panel and the main menu.
// While waiting for data or already leaving, the press is ignored.
void GM_Carrega::Voltar() {
    switch (etapa_) {
        case Etapa::Inicio: Out(); break;
        case Etapa::Seletor: ResetConfig(); break;
        case Etapa::Confirmacao: VoltarSeletor(); break;
        default: break;
    }
}

void GM_Carrega::mostrar_aviso(const std::string& chave) {
    const std::string t = engine::localization().get(chave);
    todas([&](Vista_Carrega& v) { v.txtAviso->text = t; });
}

// With espera_criar at 1 and no emptying, the waits are 1 and 2 s here plus 3 s in WaitPlay(), 6 s
// in all, with the time the save takes on top.
engine::Task GM_Carrega::WaitNew() {
    todas([](Vista_Carrega& v) {
        v.txtLoad->text = engine::localization().get("Carrega.Criando");
        v.panel_load->set_active(true);
        shell::animar(v.panelConfirma, estados::MenuOut, false);
    });
    co_await engine::wait_seconds(politica->espera_criar);
    if (politica->esvaziar_antes) {
        politica->modo->Limpar();
        co_await engine::wait_seconds(1);
    }
    if (!connection->Criar(ligaEscolhida, clubeEscolhido->clube_ID)) {
        // Nothing was built: back to the start panel with a word on why.
        todas([](Vista_Carrega& v) { v.panel_load->set_active(false); });
        mostrar_aviso("Carrega.FalhaCriar");
        // The lock was taken when the build began; unless it is released, New, Load and Back would
        // stay dead on the start panel.
        trava.soltar();
        todas([](Vista_Carrega& v) {
            v.btnSelect->set_interactable(false);
            v.btnCriar->set_interactable(false);
        });
        clubeEscolhido = nullptr;
        etapa_ = Etapa::Inicio;
        start_coroutine(WaitInConfig());
        co_return;
    }
    // Reached only after a successful build, so a failed one leaves the autosave setting as it
    // was.
    engine::settings().set_int(std::string(politica->modo->autosave), 1);
    auto* card = data::MemoryCard_Load::instance();
    const data::Salvamento salvamento = card ? politica->modo->Salvar(*card) : data::Salvamento::pronto(false);
    // Holds the scene until the save reports that it is done. A failed save adds a line to the
    // loading text but does not stop the hand-over.
    co_await engine::wait_until([salvamento] { return salvamento.feito(); });
    if (!salvamento.ok()) {
        engine::log::warning("Loading scene: the new competition was not saved; it is played from memory");
        todas([](Vista_Carrega& v) { v.txtLoad->text += "\n" + engine::localization().get("Carrega.FalhaSalvar"); });
    }
    co_await engine::wait_seconds(2);
    start_coroutine(WaitPlay());
}

// The waits are 2 s before and 2 s after the restore, then 2 and 1 s in WaitPlay(), 7 s in total.
engine::Task GM_Carrega::WaitLoad() {
    todas([](Vista_Carrega& v) {
        v.txtLoad->text = engine::localization().get("Carrega.Carregando");
        v.panel_load->set_active(true);
    });
    co_await engine::wait_seconds(2);
    connection->Restaurar();
    co_await engine::wait_seconds(2);
    start_coroutine(WaitPlay());
}

engine::Task GM_Carrega::WaitPlay() {
    co_await engine::wait_seconds(2);
    // The fade starts one second before the scene load, which gives it time to show.
    shell::FadeOut_Cena();
    co_await engine::wait_seconds(1);
    engine::scenes().load(politica->modo->menu);
}

}  // namespace builders
