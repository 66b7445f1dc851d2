/*
 * Runs the choice of language and then of club on the orientation copy that is on show when start
 * runs. start loads the save, the database and the sorted leagues, and a coroutine brings in the
 * language panel; Set_Idioma stores the language and another coroutine swaps that panel for the
 * chooser. indexLiga and indexClube hold the selection: the next and back methods move them with
 * wrap-around, then SetMdtImgText repaints the widgets from them. SelectClube hands over to a last
 * coroutine that fades out, saves the club's ID and loads the main menu.
 */
#include "shell/clube_preferido/gm_clube_preferido.hpp"

#include <algorithm>

#include "data/competicao/memorycard_load.hpp"
#include "data/db_load.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/load_resources.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/kit.hpp"
#include "shell/texto.hpp"
#include "shell/ui/fade_canvas.hpp"
#include "shell/ui/imagem_preparada.hpp"
#include "shell/ui/trava_orientacao.hpp"

namespace shell {

namespace {
// Zero when there are no leagues, which roda turns into index 0. Otherwise i must be a valid
// index; the entries are not null because ligas_por_nome drops null ones.
int clubes_da(const std::vector<std::shared_ptr<data::Liga>>& ligas, int i) {
    return ligas.empty() ? 0 : int(ligas[size_t(i)]->clubes.size());
}
// Wraps v into 0..n-1. The extra + n is needed because % keeps the sign of v: roda(-1, 5) gives
// -1, then 4, then 4. An n of 0 returns 0 before it could be a divisor.
int roda(int v, int n) { return n <= 0 ? 0 : (v % n + n) % n; }
}  // namespace

void GM_Canvas_ClubePreferido::start() {
    // The lock is settled first, so that the switch then applies the copy for the resulting
    // orientation.
    lockOrientation = trava_orientacao().Start_AutoRotate();
    if (auto* sw = engine::ui::OrientationSwitch::instance()) sw->apply();
}

std::vector<std::shared_ptr<data::Liga>> ligas_por_nome(const data::Lista<data::Liga>& ligas) {
    std::vector<std::shared_ptr<data::Liga>> out;
    for (auto& l : ligas)
        if (l) out.push_back(l);
    // The comparison dereferences both sides, so the null entries have to be filtered out before
    // the sort.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->nome < b->nome; });
    return out;
}

void GM_Clube_Preferido::start() {
    memoryCard = data::MemoryCard_Load::instance();
    db = data::DB_Load::instance();
    audioManager = AudioManager::instance();
    // Taken once: the methods below write to this copy alone.
    atual = &copias.shown();
    // Activating does not reveal the chooser, the data card or the language panel: they were built
    // with alpha 0 and wait for their "In" states.
    for (auto* p : {atual->panelMdt, atual->panelEstadio, atual->panelFicha, atual->panelIdioma})
        if (p) p->set_active(true);
    if (db) {
        listLigas = ligas_por_nome(db->ligas);
        // Null entries are copied too, hence the check in SetMdtImgText's search. Without a
        // database both lists stay empty and the chooser reports no clubs.
        listEstadios.assign(db->estadios.begin(), db->estadios.end());
    }
    indexLiga = 0;
    indexClube = 0;
    start_coroutine(WaitInIdioma());
}

engine::Task GM_Clube_Preferido::WaitInIdioma() {
    co_await engine::wait_seconds(0.5);
    if (atual->panelIdioma) abrir_painel_proprio(atual->panelIdioma, "MenuIn");
}

void GM_Clube_Preferido::Set_Idioma(int idioma) {
    if (saida_.tomada() || !memoryCard) return;
    memoryCard->SetIdioma(idioma);
    if (atual->panelIdioma) abrir_painel_proprio(atual->panelIdioma, "MenuOut");
    start_coroutine(WaitInMandt());
}

engine::Task GM_Clube_Preferido::WaitInMandt() {
    if (atual->panelMdt && atual->panelMdt->child_count() > 3)
        if (auto* b = atual->panelMdt->child(3)->get<engine::Button>()) b->set_interactable(true);
    // Painted before the wait, while the language panel is still fading, so the chooser comes in
    // already filled. This call also has the last word on the choose button enabled just above.
    SetMdtImgText();
    co_await engine::wait_seconds(0.5);
    if (atual->panelIdioma) atual->panelIdioma->set_active(false);  // faded out: no longer in the way
    abrir_painel_proprio(atual->panelMdt, "MenuIn");
    abrir_painel_proprio(atual->panelFicha, "MenuDadosIn");
}

std::shared_ptr<data::Clube_Copa> GM_Clube_Preferido::clube_atual() const {
    if (listLigas.empty()) return nullptr;
    auto& liga = listLigas[size_t(indexLiga)];
    // Tests just the upper bound, since roda and the resets to 0 keep indexClube from going
    // negative. The entry returned may itself be null, and callers treat that as no club.
    if (liga->clubes.empty() || indexClube >= int(liga->clubes.size())) return nullptr;
    return liga->clubes[size_t(indexClube)];
}

void GM_Clube_Preferido::SetMdtImgText() {
    auto* c = atual;
    clube = clube_atual();
    if (c->ligaMdt)
        c->ligaMdt->text =
            listLigas.empty() ? "" : LocalizationManager::LocalizeNomeCamp(listLigas[size_t(indexLiga)]->liga);
    auto* nome = c->clubeMdt && c->clubeMdt->child_count() > 0 ? c->clubeMdt->child(0)->get<engine::Text>() : nullptr;
    auto* emblema =
        c->clubeMdt && c->clubeMdt->child_count() > 1 ? c->clubeMdt->child(1)->get<engine::UiImage>() : nullptr;
    // A league without clubs (or no league at all) shows so, and nothing can be chosen.
    if (auto* b =
            c->panelMdt && c->panelMdt->child_count() > 3 ? c->panelMdt->child(3)->get<engine::Button>() : nullptr)
        b->set_interactable(bool(clube));
    if (!clube) {
        if (nome) nome->text = Texto("Clube.SemClubes");
        if (emblema) emblema->set_enabled(false);
        if (c->txtEstadio) c->txtEstadio->text = "";
        if (c->txtCidade) c->txtCidade->text = "";
        return;
    }
    if (nome) nome->text = clube->nome_abrev;
    // The pictures are painted on the worker (this club's, then its neighbours', so a press
    // of next or back finds them made): no frame of the chooser paints a crest or a stadium.
    if (emblema) {
        emblema->set_enabled(true);
        preparar_imagem(*emblema, LoadResources::PathEmblema(clube->clube_ID));
    }
    if (c->panelEstadio) {
        if (auto* img = c->panelEstadio->get<engine::UiImage>())
            preparar_imagem(*img, LoadResources::PathBackgroundEstadio(clube->estadio_ID));
        abrir_painel_proprio(c->panelEstadio, "EstadioEscolhaIn");
    }
    pintar_vizinhos();
    // A match ends the method through SetDados; the lines after the loop run when no stadium has
    // the club's ID.
    for (auto& e : listEstadios)
        if (e && e->estadio_id == clube->estadio_ID) return SetDados(*e);
    // A club whose stadium is not in the list: its own stadium name, no picture.
    if (c->txtEstadio) c->txtEstadio->text = clube->estadio;
    if (c->txtCidade) c->txtCidade->text = "(" + clube->cidade + ", " + clube->pais + ")";
    if (c->imgEstadioConfronto) {
        // The pending preparation is switched off before the sprite is cleared, so that a picture
        // on its way for the previous club does not fill the gap.
        if (auto* pendente = c->imgEstadioConfronto->object().get<Imagem_Preparada>()) pendente->set_enabled(false);
        c->imgEstadioConfronto->sprite = nullptr;
    }
}

void GM_Clube_Preferido::SetDados(const data::Estadios& e) {
    auto* c = atual;
    if (c->txtEstadio) c->txtEstadio->text = e.nome;
    if (c->txtCidade) c->txtCidade->text = "(" + e.cidade + ", " + e.pais + ")";
    if (c->imgEstadioConfronto)
        preparar_imagem(*c->imgEstadioConfronto, LoadResources::PathPreJogoEstadio(e.estadio_id));
    if (c->panelEstadio)
        if (auto* img = c->panelEstadio->get<engine::UiImage>())
            preparar_imagem(*img, LoadResources::PathBackgroundEstadio(e.estadio_id));
}

void GM_Clube_Preferido::pintar_vizinhos() {
    if (listLigas.empty()) return;
    const auto& clubes = listLigas[size_t(indexLiga)]->clubes;
    const int n = int(clubes.size());
    for (int passo : {1, -1}) {
        // With fewer than two clubs a neighbour would be the club itself, or there would be
        // nothing to index.
        if (n < 2) break;
        // Wraps like the buttons do: at club 0 of 20 the neighbours are 1 and 19.
        const auto& vizinho = clubes[size_t(roda(indexClube + passo, n))];
        if (!vizinho) continue;
        pintar_adiante(LoadResources::PathEmblema(vizinho->clube_ID));
        pintar_adiante(LoadResources::PathBackgroundEstadio(vizinho->estadio_ID));
        pintar_adiante(LoadResources::PathPreJogoEstadio(vizinho->estadio_ID));
    }
}

void GM_Clube_Preferido::NextMdt() {
    indexClube = roda(indexClube + 1, clubes_da(listLigas, indexLiga));
    SetMdtImgText();
}
void GM_Clube_Preferido::BackMdt() {
    indexClube = roda(indexClube - 1, clubes_da(listLigas, indexLiga));
    SetMdtImgText();
}
void GM_Clube_Preferido::NextLigaMdt() {
    indexLiga = roda(indexLiga + 1, int(listLigas.size()));
    // The new league may have fewer clubs, so the old club index could lie past its end.
    indexClube = 0;
    SetMdtImgText();
}
void GM_Clube_Preferido::BackLigaMdt() {
    indexLiga = roda(indexLiga - 1, int(listLigas.size()));
    indexClube = 0;
    SetMdtImgText();
}

void GM_Clube_Preferido::SelectClube() {
    // One choice only: a second press while the scene is leaving does nothing.
    if (saida_.tomada()) return;
    clube = clube_atual();
    // Checked before the exit is taken, so a press without a club or a save leaves the screen
    // usable.
    if (!clube || !memoryCard) return;
    saida_.sair(*this, WaitClubeEscolhido());
}

engine::Task GM_Clube_Preferido::WaitClubeEscolhido() {
    FadeOut_Cena();
    co_await engine::wait_seconds(1);
    // Written one second into the fade; the menu loads a second later, two seconds after the
    // press.
    memoryCard->SetClube(clube->clube_ID);
    co_await engine::wait_seconds(1);
    Menu();
}

void GM_Clube_Preferido::Menu() {
    // Locks the orientation in use before the scene change, so the lock is in place when the menu
    // loads.
    trava_orientacao().LockCurrent();
    engine::scenes().load("Main_Menu");
}

}  // namespace shell
