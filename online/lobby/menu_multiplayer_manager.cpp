/*
 * Shows the lobby's state by opening, closing and animating panels. Texts are written to both
 * orientation copies, while panels are moved only on the copy being shown. Most transitions are
 * coroutines that start an animation, wait half a second and then change what is active, so a
 * newer transition can overlap an older one; InFailConnection cancels the pending ones. Leaving
 * the scene goes through saida, which lets it happen once.
 */
#include "online/lobby/menu_multiplayer_manager.hpp"

#include "data/dados_jogo.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/net/net_client.hpp"
#include "engine/platform/games_service.hpp"
#include "online/comum/saida_online.hpp"
#include "online/lobby/convite.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/tela/kit.hpp"

namespace online {

using engine::GameObject;

namespace {
// These helpers accept null, so a panel or text that a copy does not have is skipped.
void ativo(GameObject* o, bool on) {
    if (o) o->set_active(on);
}
void texto(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}
bool aberto(GameObject* o) { return o && o->active_self(); }
}  // namespace

void MenuMultiplayer_Manager::start() {
    // Every online match is set up afresh from here.
    data::Dados_Jogo_Multiplayer::ClearAll();
    // All seven panels start hidden, pFalha included, so the check for a lost connection has to
    // stay below this loop.
    Paineis_Lobby& c = copia();
    for (GameObject* o : {c.pLogin, c.pBusca, c.pSettings, c.pConectando, c.pFalha, c.pAmigo, c.pAmigoFail})
        ativo(o, false);
    audioManager = shell::AudioManager::instance();
    // Back from a scene whose connection was lost: the failure panel says why.
    if (auto causa = Tomar_Motivo_Volta(object().engine())) InFailConnection(chave_falha_conexao(*causa));
}

void MenuMultiplayer_Manager::update() {
    // Play and friend need a nickname the relay takes; join needs a whole code.
    ambas([](Paineis_Lobby& c) {
        // Tests the cleaned name, so text that cleans to nothing keeps both buttons off. Checking
        // every frame also covers names set by InLogin, not just typed ones.
        bool nick = c.iptName && !engine::net::clean_nickname(c.iptName->text()).empty();
        if (c.btn_Connect) c.btn_Connect->set_interactable(nick);
        if (c.btn_Amigo) c.btn_Amigo->set_interactable(nick);
        if (c.btn_ConnectAmigo)
            c.btn_ConnectAmigo->set_interactable(c.iptNameAmigo && engine::net::valid_code(c.iptNameAmigo->text()));
    });
}

void MenuMultiplayer_Manager::InConnecting() {
    // A new attempt clears the message of the previous failure.
    ativo(copia().pFalha, false);
    shell::abrir_painel(copia().pConectando);
}

void MenuMultiplayer_Manager::OutConnecting() { start_coroutine(WaitOutConnecting()); }

engine::Task MenuMultiplayer_Manager::WaitOutConnecting() { co_await shell::fechar_painel(copia().pConectando); }

void MenuMultiplayer_Manager::InFailConnection(const std::string& chave_motivo) {
    ambas([&](Paineis_Lobby& c) { texto(c.txtFalha, engine::tr(chave_motivo)); });
    // Whatever was open goes: the lobby is back to not connected.
    Paineis_Lobby& c = copia();
    // pConectando is left out on purpose: WaitInFail still has to play its closing animation.
    for (GameObject* o : {c.pLogin, c.pBusca, c.pSettings, c.pAmigo, c.pAmigoFail}) ativo(o, false);
    // A transition still waiting would wake up after the failure and animate or switch panels
    // again. This must come before the next line, or it would stop WaitInFail as well.
    stop_all_coroutines();
    start_coroutine(WaitInFail());
}

// With the connecting panel open, its exit plays for half a second before the failure shows;
// otherwise the failure panel appears without a wait.
engine::Task MenuMultiplayer_Manager::WaitInFail() {
    Paineis_Lobby& c = copia();
    if (aberto(c.pConectando)) {
        shell::tocar(c.pConectando, "Options_Out");
        co_await engine::wait_seconds(0.5);
    }
    ativo(c.pConectando, false);
    ativo(c.pFalha, true);
}

// Picks the suggested name in order: the one chosen this session, the games service user, then a
// translated default. The default also covers a user name that cleans to nothing.
void MenuMultiplayer_Manager::InLogin() {
    auto& gs = engine::GamesService::of(object().engine());
    std::string nome;
    // The nickname typed earlier in this session stays: back from a match it is still the user's.
    auto* net = engine::net::NetClient::find(object().engine());
    if (net && net->nickname_chosen()) {
        nome = net->nickname();
    } else if (gs.signed_in()) {
        nome = engine::net::clean_nickname(gs.user_name());
        engine::log::line("Games service user: " + nome);
    } else {
        engine::log::line("No games service user is signed in");
    }
    if (nome.empty()) nome = engine::tr("Multiplayer.Jogador");
    ambas([&](Paineis_Lobby& c) {
        if (c.iptName) c.iptName->set_text(nome);
    });
    start_coroutine(WaitLoginIn());
}

engine::Task MenuMultiplayer_Manager::WaitLoginIn() {
    Paineis_Lobby& c = copia();
    // Made active before the wait but animated in after it, once the connecting panel has gone.
    ativo(c.pLogin, true);
    if (aberto(c.pConectando)) shell::tocar(c.pConectando, "Options_Out");
    co_await engine::wait_seconds(0.5);
    ativo(c.pConectando, false);
    shell::tocar(c.pLogin, "Options_In");
}

void MenuMultiplayer_Manager::OutLogin() { start_coroutine(WaitLoginOut()); }

engine::Task MenuMultiplayer_Manager::WaitLoginOut() { co_await shell::fechar_painel(copia().pLogin); }

void MenuMultiplayer_Manager::InBusca() { ativo(copia().pBusca, true); }

void MenuMultiplayer_Manager::InSettings(const std::string& nick, const std::string& sala) {
    std::string linha = engine::tr("Multiplayer.CodigoDaSala") + " " + sala;
    ambas([&](Paineis_Lobby& c) {
        texto(c.txtSala, linha);
        texto(c.txtNick, nick);
    });
    start_coroutine(WaitSettings_In());
}

engine::Task MenuMultiplayer_Manager::WaitSettings_In() {
    Paineis_Lobby& c = copia();
    ativo(c.pSettings, true);
    // Both are closed because the player may arrive from a random search or from the friend panel.
    ativo(c.pBusca, false);
    ativo(c.pAmigo, false);
    // The nickname panel is only animated out and stays active; WaitSettings_Out relies on that to
    // bring it back with "Options_In" alone.
    shell::tocar(c.pLogin, "Options_Out");
    co_await engine::wait_seconds(0.5);
    shell::tocar(c.pSettings, "Options_In");
}

void MenuMultiplayer_Manager::AtualizaUIEspera(const std::string& jogadores) {
    std::string esperando = engine::tr("Multiplayer.Esperando");
    ambas([&](Paineis_Lobby& c) {
        texto(c.txtEsperando, esperando);
        texto(c.txtPlayers, jogadores);
    });
}

void MenuMultiplayer_Manager::OutSettings() { start_coroutine(WaitSettings_Out()); }

engine::Task MenuMultiplayer_Manager::WaitSettings_Out() {
    Paineis_Lobby& c = copia();
    shell::tocar(c.pSettings, "Options_Out");
    co_await engine::wait_seconds(0.5);
    shell::tocar(c.pLogin, "Options_In");
    ativo(c.pSettings, false);
}

// Opens over the nickname panel, which is not closed, so OutAmigo has nothing to restore.
void MenuMultiplayer_Manager::InAmigo() { shell::abrir_painel(copia().pAmigo); }

void MenuMultiplayer_Manager::InAmigoFail(const std::string& chave_motivo) {
    ambas([&](Paineis_Lobby& c) { texto(c.txtAmigoFail, engine::tr(chave_motivo)); });
    // Only the searching panel is hidden. An open friend panel stays, so the player can correct
    // the code after dismissing the message.
    ativo(copia().pBusca, false);
    ativo(copia().pAmigoFail, true);
}

// InFailConnection has already closed the other panels, so this returns to the start card.
void MenuMultiplayer_Manager::OutFail() { ativo(copia().pFalha, false); }
void MenuMultiplayer_Manager::OutAmigo() { ativo(copia().pAmigo, false); }
void MenuMultiplayer_Manager::OutAmigoFail() { ativo(copia().pAmigoFail, false); }

// Changes a to z only, so digits and other characters pass through: "ab3" becomes "AB3".
void MenuMultiplayer_Manager::ToUpperCase() {
    ambas([](Paineis_Lobby& c) {
        if (!c.iptNameAmigo) return;
        std::string s = c.iptNameAmigo->text();
        for (char& ch : s)
            if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
        // Writes only when something changed, and without notifying, because on_value_changed is
        // what calls this method.
        if (s != c.iptNameAmigo->text()) c.iptNameAmigo->set_text_without_notify(s);
    });
}

void MenuMultiplayer_Manager::SairMenu() {
    // A second press while the scene is already being left does nothing.
    if (saida.tomada()) return;
    // Leaving the lobby ends the connection: nobody is left waiting in a room.
    if (auto* net = engine::net::NetClient::find(object().engine())) net->disconnect();
    saida.sair(*this, "Main_Menu");
}

}  // namespace online
