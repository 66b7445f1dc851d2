/*
 * Runs the main menu once its scene is built: start() reads the orientation lock, closes the
 * panels and may offer the tutorial, and from then on the button listeners drive it. A press opens
 * or closes a panel, flips a sound or lock setting, opens a link, or leaves for another scene
 * through Rota. Once saida_ is taken the menu is leaving, and further routes and panel openings
 * are ignored. Widgets come in portrait and landscape pairs: panel moves act on the shown copy,
 * while icons and colours are updated in both.
 */
#include "shell/menu/main_menu_manager.hpp"

#include "engine/platform/app_bridge.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/services/gp_services_scores.hpp"
#include "shell/tela/kit.hpp"
#include "shell/ui/fade_canvas.hpp"
#include "shell/ui/trava_orientacao.hpp"

namespace shell {

// The maker's addresses are settings with no built-in value: the game invents none.
std::string link_menu(const std::string& nome) { return engine::settings().get_string(nome, ""); }

// Turns a button's object name into its address. For the first two networks the app link is chosen
// when the app is installed, otherwise the web link; an unknown name gives "".
std::string endereco_link(const std::string& botao) {
    auto& ponte = engine::app_bridge();
    if (botao == "Btn_Instagram")
        return link_menu(MainMenu_Manager::CheckPackageAppIsPresent("com.instagram.android") ? "Link.InstagramApp"
                                                                                             : "Link.InstagramWeb");
    if (botao == "Btn_Facebook")
        return link_menu(MainMenu_Manager::CheckPackageAppIsPresent("com.facebook.katana") ? "Link.FacebookApp"
                                                                                           : "Link.FacebookWeb");
    if (botao == "Btn_Twitter") return link_menu("Link.Twitter");
    if (botao == "Btn_Suporte") return link_menu("Link.Suporte");
    if (botao == "Btn_Loja") {
        // The store id is appended only to a base that is set. Otherwise the result would be a
        // bare id, and the button would stay visible with nothing useful to open.
        const std::string base = link_menu(ponte.is_android() ? "Link.LojaApp" : "Link.LojaWeb");
        return base.empty() ? "" : base + ponte.store_id();
    }
    return "";
}

namespace {
void abrir(const std::string& botao) {
    const std::string url = endereco_link(botao);
    if (!url.empty()) engine::app_bridge().open_url(url);
}
}  // namespace

void MainMenu_Manager::start() {
    audioManager = AudioManager::instance();
    // The menu follows rotation; a turn closes every panel.
    if (auto* sw = engine::ui::OrientationSwitch::instance()) sw->on_change = [this] { ChangeOrientation(); };
    lockOrientation = trava_orientacao().Start_AutoRotate();
    cores_trava();
    // This must come before CheckTutorial: it closes every panel and would close the tutorial
    // offer too.
    ChangeOrientation();
    CheckTutorial();
}

// Closes the panels of both copies, so none is still open in the hidden copy when the screen turns
// back.
void MainMenu_Manager::ChangeOrientation() {
    for (auto* par :
         {&pOptions, &pAudio, &pPratica, &pVarnesk, &pCreditos, &pServices, &pStadiums, &pTorneios, &pTutorial})
        for (auto* p : *par)
            if (p) p->set_active(false);
}

void MainMenu_Manager::CheckTutorial() {
    // The presence of the key counts, not its value, so any stored answer ends the offer.
    if (ofereceTutorial && !engine::settings().has_key(prefTutorial)) abre(pTutorial);
}

void MainMenu_Manager::abre(const Paineis& p) {
    if (saida_.tomada()) return;
    abrir_painel(p.shown());
}

// Unlike abre, closing is not refused while the menu is leaving.
void MainMenu_Manager::fecha(const Paineis& p) { start_coroutine(fechar_painel(p.shown())); }

void MainMenu_Manager::Rota(std::string_view cena) {
    // A second press while the menu is already leaving does nothing. The next scene
    // opens in the orientation the menu stands in.
    if (saida_.tomada()) return;
    // LockAutoRotate is a toggle, so it is called only when the setting reads 0; on a locked menu
    // it would flip the lock back.
    if (engine::settings().get_int("LockOrientation", 0) == 0) LockAutoRotate();
    saida_.sair(*this, std::string(cena));
}

void MainMenu_Manager::PlayTutorial() {
    // Checked here as well as in Rota, so a press during another exit does not record the tutorial
    // as answered.
    if (saida_.tomada()) return;
    engine::settings().set_int(prefTutorial, 1);
    Rota(data::Modo_Tutorial().carrega);
}

void MainMenu_Manager::DeclinaTutorial() {
    engine::settings().set_int(prefTutorial, 1);
    fecha(pTutorial);
}

void MainMenu_Manager::icones_audio() {
    // Without an audio manager both switches show as muted.
    bool fx = audioManager && audioManager->audioFX, back = audioManager && audioManager->audioBack;
    for (auto* i : imgFX)
        if (i) i->sprite = fx ? spriteFXSom : spriteFXMute;
    for (auto* i : imgBack)
        if (i) i->sprite = back ? spriteBackSom : spriteBackMute;
}

void MainMenu_Manager::Audio_In() {
    if (saida_.tomada()) return;
    icones_audio();
    start_coroutine(WaitAudio_In());
}

engine::Task MainMenu_Manager::WaitAudio_In() {
    // Both pointers are taken before the wait, so the two halves of the animation act on the same
    // copy even if the screen turns in between.
    auto* audio = pAudio.shown();
    auto* opcoes = pOptions.shown();
    if (audio) audio->set_active(true);
    tocar(opcoes, "Options_Out");
    // The panel root is active at once, but its first child stays hidden for the half second in
    // which the options slide out.
    if (audio && audio->child_count()) audio->child(0)->set_active(false);  // hidden until its turn
    co_await engine::wait_seconds(0.5);
    if (audio && audio->child_count()) audio->child(0)->set_active(true);
    tocar(audio, "Options_In");
}

void MainMenu_Manager::Audio_Out() { start_coroutine(WaitAudio_Out()); }

engine::Task MainMenu_Manager::WaitAudio_Out() {
    auto* audio = pAudio.shown();
    auto* opcoes = pOptions.shown();
    tocar(audio, "Options_Out");
    co_await engine::wait_seconds(0.5);
    tocar(opcoes, "Options_In");
    // Deactivated last, because the panel has to stay active while its closing animation plays.
    if (audio) audio->set_active(false);
}

void MainMenu_Manager::PlayStadium() {
    // galeria_ocupada_ stays set for the whole transition, so a repeated press cannot start a
    // second fade over the first.
    if (saida_.tomada() || galeria_ocupada_) return;
    galeria_ocupada_ = true;
    start_coroutine(WaitStadium_In());
}

engine::Task MainMenu_Manager::WaitStadium_In() {
    if (engine::settings().get_int("LockOrientation", 0) == 0) LockAutoRotate();
    if (auto* f = Fade_Canvas::instance()) f->FadeOut();
    co_await engine::wait_seconds(1);
    // Activating the gallery runs ManageStadiums::on_enable, which does the fade in, so there is
    // none here.
    if (auto* g = pStadiums.shown()) g->set_active(true);
    galeria_ocupada_ = false;
}

void MainMenu_Manager::OutStadium() {
    if (galeria_ocupada_) return;
    galeria_ocupada_ = true;
    start_coroutine(WaitStadium_Out());
}

engine::Task MainMenu_Manager::WaitStadium_Out() {
    if (auto* f = Fade_Canvas::instance()) f->FadeOut();
    co_await engine::wait_seconds(1);
    if (auto* g = pStadiums.shown()) g->set_active(false);
    co_await engine::wait_seconds(1);
    // The gallery has no step of its own for closing, so the fade in is started here. The flag is
    // released a second later, three seconds after the press.
    if (auto* f = Fade_Canvas::instance()) f->FadeIn();
    co_await engine::wait_seconds(1);
    galeria_ocupada_ = false;
}

void MainMenu_Manager::SomBackground() {
    if (audioManager) audioManager->MuteBackground();
    // The portrait icon decides for both copies, which keeps them equal: if it shows the mute
    // sprite, both change to the sound sprite, otherwise both to mute.
    bool mudo = imgBack.portrait && imgBack.portrait->sprite == spriteBackMute;
    for (auto* i : imgBack)
        if (i) i->sprite = mudo ? spriteBackSom : spriteBackMute;
}

void MainMenu_Manager::SomGameplay() {
    if (audioManager) audioManager->MuteFX();
    bool mudo = imgFX.portrait && imgFX.portrait->sprite == spriteFXMute;
    for (auto* i : imgFX)
        if (i) i->sprite = mudo ? spriteFXSom : spriteFXMute;
}

void MainMenu_Manager::cores_trava() {
    // Reads the lock's actual state back instead of flipping the local flag, so the colour follows
    // what the lock reports.
    lockOrientation = trava_orientacao().bloqueado();
    engine::Color c = lockOrientation ? paleta::trava_ligada : paleta::trava_livre;
    for (auto* i : imgAutoRotate)
        if (i) i->color = c;
}

void MainMenu_Manager::LockAutoRotate() {
    trava_orientacao().Toggle();
    cores_trava();
}

void MainMenu_Manager::ShowAchievements() {
    if (auto* g = GP_Services_Scores::instance()) g->ShowAchievementUI();
}

void MainMenu_Manager::ShowLeaderboard() {
    if (auto* g = GP_Services_Scores::instance()) g->ShowLeaderboard();
}

// Outside Android the answer is false without asking for the list, which makes endereco_link use
// the web addresses.
bool MainMenu_Manager::CheckPackageAppIsPresent(const std::string& package) {
    auto& ponte = engine::app_bridge();
    if (!ponte.is_android()) return false;
    for (auto& p : ponte.installed_packages())
        if (p == package) return true;
    return false;
}

void MainMenu_Manager::Instagram() { abrir("Btn_Instagram"); }
void MainMenu_Manager::Facebook() { abrir("Btn_Facebook"); }
void MainMenu_Manager::Twitter() { abrir("Btn_Twitter"); }
void MainMenu_Manager::PlayStore() { abrir("Btn_Loja"); }
void MainMenu_Manager::Suporte_Link() { abrir("Btn_Suporte"); }

void MainMenu_Manager::ExitGame() { engine::app_bridge().quit(); }

}  // namespace shell
