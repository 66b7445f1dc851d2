// The lobby scene played through the headless driver against a relay on
// loopback: connecting, the nickname, searching, the room from 1:2 to 2:2, the
// host's scene load that the guest follows, and every failure panel. The other
// phone is a hand-driven connection, or a second game process started here.
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/localization.hpp"
#include "engine/net/net_client.hpp"
#include "engine/platform/app_bridge.hpp"
#include "engine/platform/games_service.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/input_field.hpp"
#include "online/cenas_online.hpp"
#include "online/lobby/fade_canvas_multiplayer.hpp"
#include "online/lobby/menu_multiplayer_manager.hpp"
#include "online/protocolo/cliente_online.hpp"
#include "support/relay_harness.hpp"

using namespace engine::net;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::RawPhone;
using penalti::testing::RelayHarness;

namespace {

// Prefix of the portrait canvas, which is the copy on show with the default opcoes(). Helpers and
// tests give paths relative to it; a landscape run has to look under Canvas_L/ instead.
const std::string P = "Canvas_P/";

// Starts the driver straight in the lobby scene. Only landscape sets a size, 960 by 540; portrait
// keeps the driver's own default.
DriverOptions opcoes(bool paisagem = false) {
    DriverOptions o;
    o.scene = "Multiplayer_Lobby";
    if (paisagem) o.width = 960, o.height = 540;
    return o;
}

// A path that finds nothing counts as closed, so a wait for a panel runs out with its message
// instead of failing on a null object. A false answer therefore does not prove that the panel
// exists.
bool aberto(Driver& d, const std::string& painel) {
    auto* o = d.find(P + painel);
    return o && o->active_self();
}

// Null when the path finds no object, so a test can assert on the field before it types into it.
engine::InputField* entrada(Driver& d, const std::string& caminho) {
    auto* o = d.find(P + caminho);
    return o ? o->get<engine::InputField>() : nullptr;
}

// The relay is declared before the driver, so it is built first and destroyed last: the game's
// client is gone before the relay it talks to.
class Lobby : public ::testing::Test {
public:
    RelayHarness relay;
    Driver d{opcoes()};
    NetClient& net() { return NetClient::of(d.engine()); }

    // The address has to be in place before any test presses Btn_Conectar, since that press starts
    // the connection. A fatal failure here keeps the test body from running, so a relay that did
    // not start is reported once, with its own error.
    void SetUp() override {
        ASSERT_TRUE(relay.ok()) << relay.error();
        relay.add(d);
        net().set_address_override(relay.address());
        net().set_poll_wait_ms(1);
        d.seconds(1.2);  // the fade-in
    }
    // Connect, up to the nickname panel.
    void conectar() {
        // An ASSERT in this helper leaves only the helper; the test that called it goes on to its
        // own next check.
        ASSERT_TRUE(d.press(P + "Inicio/Btn_Conectar"));
        EXPECT_TRUE(aberto(d, "Painel_Conectando"));
        // Both halves must hold in the same frame: the login panel may already be open while the
        // connecting panel is still on its way out.
        ASSERT_TRUE(relay.pump([&] { return aberto(d, "Painel_Login") && !aberto(d, "Painel_Conectando"); }))
            << "the nickname panel never replaced the connecting panel";
    }
    // Hand-driven phones present the same data fingerprint as the game. With another one the relay
    // still lets them in, but a room made under different data answers as if it did not exist.
    std::string fingerprint() { return online::impressao_dados_originais(); }
};

}  // namespace

// The relay starts without rooms, so the game's random search ends in a room of its own and makes
// it the host. The hand-driven phone that searches next is the guest, and from there the test
// watches the host's messages from the guest's side.
TEST_F(Lobby, ARandomMatchFillsTheRoomAndTheHostTakesBothPhonesOn) {
    conectar();
    // The games service's user name, else the localized default; an empty one keeps play off.
    auto* nome = entrada(d, "Painel_Login/Card/Conteudo/Ipt_Nome");
    ASSERT_TRUE(nome);
    auto& gs = engine::GamesService::of(d.engine());
    EXPECT_EQ(nome->text(), gs.signed_in() ? clean_nickname(gs.user_name()) : engine::tr("Multiplayer.Jogador"));
    // Two spaces must count as no name at all. The frame that follows lets the screen update its
    // buttons, and press() then returns false for both ways into a match.
    nome->set_text("  ");
    d.frames(1);
    EXPECT_FALSE(d.press(P + "Painel_Login/Card/Conteudo/Btn_Jogar"));
    EXPECT_FALSE(d.press(P + "Painel_Login/Card/Conteudo/Btn_Amigo"));
    nome->set_text("Ana");
    d.frames(1);
    ASSERT_TRUE(d.press(P + "Painel_Login/Card/Conteudo/Btn_Jogar"));
    EXPECT_TRUE(aberto(d, "Painel_Busca"));
    // The text reads players present, then places: "1:2" is the host alone, "2:2" a full room.
    ASSERT_TRUE(relay.pump(
        [&] { return aberto(d, "Painel_Sala") && d.text(P + "Painel_Sala/Card/Conteudo/Txt_Players") == "1:2"; }));
    EXPECT_FALSE(aberto(d, "Painel_Busca"));
    std::string codigo = net().room_code();
    EXPECT_EQ(d.text(P + "Painel_Sala/Card/Conteudo/Txt_Sala"), engine::tr("Multiplayer.CodigoDaSala") + " " + codigo);
    EXPECT_EQ(d.text(P + "Painel_Sala/Card/Conteudo/Txt_Nick"), "Ana");
    EXPECT_TRUE(net().is_host());

    // The other phone presses play too and lands in this room; the guest's own "InLevel" is refused.
    auto& guest = relay.welcomed_phone(fingerprint(), "Bia");
    // The game's room is the only one on this relay and still has a place, so the search must
    // return its code rather than make a second room.
    guest.conn.send(JoinRandom{});
    ASSERT_TRUE(relay.pump([&] { return guest.last<RoomJoined>(); }));
    EXPECT_EQ(guest.last<RoomJoined>()->code, codigo);
    // Sent before the room's own move to the next scene, so the host has to refuse it while still
    // in the lobby. The refusal is made by the game, which is why it is looked for in the driver's
    // log.
    guest.conn.send(CallOut{0, online::vistas::lobby, "InLevel", {}});
    ASSERT_TRUE(relay.pump([&] { return d.text(P + "Painel_Sala/Card/Conteudo/Txt_Players") == "2:2"; }));
    ASSERT_TRUE(relay.pump([&] { return guest.last<SceneLoad>(); }));
    EXPECT_TRUE(d.log().contains("InLevel dropped: only the host sends it"));
    auto* aviso = guest.last<RoomState>();
    ASSERT_TRUE(aviso);
    EXPECT_FALSE(aviso->open) << "the host moved on without closing the room";
    // Exactly one call reached the guest, the host's InLevel; a second would mean that the room
    // panel started the move twice.
    ASSERT_EQ(guest.count<CallIn>(), 1);
    EXPECT_EQ(guest.last<CallIn>()->name, "InLevel");
    // The scene after the lobby is the next place in the scene list, hence the lobby's index plus
    // one.
    EXPECT_EQ(guest.last<SceneLoad>()->place, d.engine().scenes().index_of("Multiplayer_Lobby") + 1);
    ASSERT_TRUE(relay.pump([&] { return d.scene() == online::cenas_apos_lobby[0]; }));
}

// Each orientation has its own nickname field; the one the user typed in, the copy on
// show, is the name the relay hears, whatever the hidden copy holds.
TEST(LobbyOrientacao, TheNicknameIsReadFromTheCopyOnShow) {
    // Each orientation gets a relay and a driver of its own, so no room or typed name carries over
    // from the first round to the second.
    for (bool paisagem : {false, true}) {
        SCOPED_TRACE(paisagem ? "landscape" : "portrait");
        RelayHarness relay;
        ASSERT_TRUE(relay.ok()) << relay.error();
        Driver d{opcoes(paisagem)};
        relay.add(d);
        auto& net = NetClient::of(d.engine());
        net.set_address_override(relay.address());
        net.set_poll_wait_ms(1);
        d.seconds(1.2);
        const std::string visto = paisagem ? "Canvas_L/" : "Canvas_P/";
        ASSERT_TRUE(d.press(visto + "Inicio/Btn_Conectar"));
        ASSERT_TRUE(relay.pump([&] {
            auto* o = d.find(visto + "Painel_Login");
            return o && o->active_self();
        }));
        // The hidden copy is out of the user's reach: its field is set through the screen.
        auto* menu = d.engine().find_object_of_type<online::MenuMultiplayer_Manager>();
        ASSERT_TRUE(menu);
        // of() is given paisagem itself and yields the copy that is not on show. Were it the
        // visible one, "Caio" would overwrite "Ana" in the same field and the last check would
        // fail.
        auto* oculto = menu->paineis.of(paisagem).iptName;
        auto* campo = d.find(visto + "Painel_Login/Card/Conteudo/Ipt_Nome");
        ASSERT_TRUE(campo && oculto);
        // The hidden field is written last on purpose: a screen that took the most recently
        // changed field would send "Caio".
        campo->get<engine::InputField>()->set_text("Ana");
        oculto->set_text("Caio");
        d.frames(1);
        ASSERT_TRUE(d.press(visto + "Painel_Login/Card/Conteudo/Btn_Jogar"));
        ASSERT_TRUE(relay.pump([&] { return net.in_room(); }));
        d.frames(2);
        EXPECT_EQ(d.text(visto + "Painel_Sala/Card/Conteudo/Txt_Nick"), "Ana");
    }
}

// The roles are swapped here: the hand-driven phone owns the room and the game is the guest, so
// each step of the host can be sent one at a time and the guest's answer seen in between.
TEST_F(Lobby, AFriendsCodeJoinsTheRoomAndTheGuestFollowsTheHost) {
    auto& host = relay.welcomed_phone(fingerprint(), "Bia");
    // False makes the room private: a random search does not land in it, only its code leads
    // there.
    host.conn.send(CreateRoom{false});
    ASSERT_TRUE(relay.pump([&] { return host.last<RoomJoined>(); }));
    std::string codigo = host.last<RoomJoined>()->code;

    conectar();
    ASSERT_TRUE(d.press(P + "Painel_Login/Card/Conteudo/Btn_Amigo"));
    ASSERT_TRUE(aberto(d, "Painel_Amigo"));
    auto* campo = entrada(d, "Painel_Amigo/Card/Conteudo/Ipt_Codigo");
    ASSERT_TRUE(campo);
    std::string minusculo = codigo;
    for (char& c : minusculo) c = char(std::tolower(c));
    // The first three characters of a valid code must not open the join button, even though the
    // field is no longer empty. The whole code, still in lower case, is set afterwards.
    campo->set_text(minusculo.substr(0, 3));
    d.frames(1);
    EXPECT_FALSE(d.press(P + "Painel_Amigo/Card/Conteudo/Btn_Entrar")) << "join open with three characters";
    campo->set_text(minusculo);
    d.frames(1);
    EXPECT_EQ(campo->text(), codigo) << "a typed code reads in upper case";
    ASSERT_TRUE(d.press(P + "Painel_Amigo/Card/Conteudo/Btn_Entrar"));
    ASSERT_TRUE(relay.pump([&] { return d.text(P + "Painel_Sala/Card/Conteudo/Txt_Players") == "2:2"; }));
    EXPECT_FALSE(net().is_host());
    EXPECT_FALSE(aberto(d, "Painel_Amigo"));
    // A full room makes a host leave the lobby, but a guest has to stay until the host says so.
    // This wait gives a wrong move time to show.
    d.seconds(0.6);
    EXPECT_EQ(d.scene(), "Multiplayer_Lobby") << "the guest moved by itself";

    // The invitation carries the code.
    engine::app_bridge().clear_opened();
    ASSERT_TRUE(d.press(P + "Painel_Sala/Card/Conteudo/Btn_Convidar"));
    ASSERT_EQ(engine::app_bridge().opened().size(), 1u);
    // %2A is the percent-encoded asterisk, so the decoded message holds the code between "_*" and
    // "*_".
    EXPECT_NE(engine::app_bridge().opened()[0].find("_%2A" + codigo + "%2A_"), std::string::npos);

    // The host moves on: the guest fades and follows to the same place.
    int lobby = d.engine().scenes().index_of("Multiplayer_Lobby");
    // Same order as the game's host: close the room, announce the move, load the scene. LoadScene
    // is held back until the fade is seen, which shows that InLevel alone starts it.
    host.conn.send(SetRoomOpen{false});
    host.conn.send(CallOut{0, online::vistas::lobby, "InLevel", {}});
    auto* fade = online::Fade_Canvas_Multiplayer::instance();
    ASSERT_TRUE(fade);
    ASSERT_TRUE(relay.pump([&] { return fade->panelFade->active_self(); })) << "the guest did not fade out";
    host.conn.send(LoadScene{lobby + 1});
    ASSERT_TRUE(relay.pump([&] { return d.scene() == online::cenas_apos_lobby[0]; }));
}

TEST_F(Lobby, FailuresShowTheirPanelsAndKeepThePhoneConnected) {
    conectar();
    entrada(d, "Painel_Login/Card/Conteudo/Ipt_Nome")->set_text("Ana");
    d.frames(1);
    ASSERT_TRUE(d.press(P + "Painel_Login/Card/Conteudo/Btn_Amigo"));
    auto* campo = entrada(d, "Painel_Amigo/Card/Conteudo/Ipt_Codigo");
    // Long enough to open the join button, and no room has been made on this relay yet, so the
    // lookup is bound to fail.
    campo->set_text("QQQQ");
    d.frames(1);
    ASSERT_TRUE(d.press(P + "Painel_Amigo/Card/Conteudo/Btn_Entrar"));
    ASSERT_TRUE(relay.pump([&] { return aberto(d, "Painel_AmigoFail"); }));
    EXPECT_EQ(d.text(P + "Painel_AmigoFail/Card/Conteudo/Txt_Motivo"), engine::tr("Multiplayer.Falha.SalaInexistente"));
    EXPECT_TRUE(net().connected());
    ASSERT_TRUE(d.press(P + "Painel_AmigoFail/Card/Conteudo/Btn_OK"));
    EXPECT_FALSE(aberto(d, "Painel_AmigoFail"));

    // A private room made from the friend panel is private.
    ASSERT_TRUE(d.press(P + "Painel_Amigo/Card/Conteudo/Btn_CriarSala"));
    ASSERT_TRUE(relay.pump([&] { return net().in_room(); }));
    EXPECT_FALSE(net().room_visible());
    auto& estranho = relay.welcomed_phone(fingerprint(), "Caio");
    // The only room is private, so the stranger's search must make a new one; equal codes would
    // mean that the private room had been handed out.
    estranho.conn.send(JoinRandom{});
    ASSERT_TRUE(relay.pump([&] { return estranho.last<RoomJoined>(); }));
    EXPECT_NE(estranho.last<RoomJoined>()->code, net().room_code());

    // Leaving the room goes back to the nickname; leaving the lobby ends the connection.
    ASSERT_TRUE(d.press(P + "Painel_Sala/Card/Conteudo/Btn_SairSala"));
    ASSERT_TRUE(relay.pump([&] { return !net().in_room() && !aberto(d, "Painel_Sala"); }));
    EXPECT_TRUE(aberto(d, "Painel_Login"));
    ASSERT_TRUE(d.press(P + "Inicio/Btn_Voltar"));
    EXPECT_EQ(net().state(), ClientState::Disconnecting);
    ASSERT_TRUE(relay.pump([&] { return d.scene() == "Main_Menu"; }));
    // The stranger is still connected, so one peer is the right count; two would mean that the
    // game's connection outlived the lobby.
    ASSERT_TRUE(relay.pump([&] { return relay.server().relay().peers() == 1; })) << "the lobby left a player behind";
}

// All cases share one driver and one relay. Whatever address or fingerprint a case sets has to be
// put back before the next one, which the loop does at the end of each path.
TEST_F(Lobby, EveryDisconnectionEndsTheConnectingPanelWithItsReason) {
    struct Caso {
        const char* what;
        std::function<void(Lobby&)> prepara;
        // The localization key of the expected reason. Null marks the case where connecting
        // succeeds and the failure comes only on joining a room.
        const char* chave;
    } casos[] = {
        {"nobody answers",
         [](Lobby& t) {
             t.net().set_address_override("127.0.0.1:9");  // the discard port: no relay there
             t.net().set_options({300, 6000});
         },
         "Multiplayer.Falha.SemResposta"},
        {"other football data", [](Lobby& t) { t.net().set_fingerprint("another data set"); }, nullptr},
        {"a bad address", [](Lobby& t) { t.net().set_address_override("127.0.0.1:0"); },
         "Multiplayer.Falha.SemResposta"},
    };
    for (auto& c : casos) {
        c.prepara(*this);
        ASSERT_TRUE(d.press(P + "Inicio/Btn_Conectar")) << c.what;
        if (!c.chave) {
            // The relay itself admits any data; the friend's room then answers as a
            // code nobody holds (a guess learns nothing of live rooms).
            ASSERT_TRUE(relay.pump([&] { return aberto(d, "Painel_Login"); })) << c.what;
            auto& host = relay.welcomed_phone(fingerprint(), "Bia");
            host.conn.send(CreateRoom{false});
            ASSERT_TRUE(relay.pump([&] { return host.last<RoomJoined>(); }));
            // Joins through the client directly, without the friend panel; the failure panel must
            // open all the same.
            net().join_room(host.last<RoomJoined>()->code);
            ASSERT_TRUE(relay.pump([&] { return aberto(d, "Painel_AmigoFail"); })) << c.what;
            EXPECT_EQ(d.text(P + "Painel_AmigoFail/Card/Conteudo/Txt_Motivo"),
                      engine::tr("Multiplayer.Falha.SalaInexistente"));
            d.press(P + "Painel_AmigoFail/Card/Conteudo/Btn_OK");
            d.press(P + "Painel_Login/Card/Conteudo/Btn_Sair");
            // The fingerprint is changed back only after the old connection has ended, so the next
            // case starts from a disconnected client.
            relay.pump([&] { return net().state() == ClientState::Disconnected; });
            d.seconds(0.6);
            net().set_fingerprint(fingerprint());
            continue;
        }
        ASSERT_TRUE(relay.pump([&] { return aberto(d, "Painel_Falha"); }, 5)) << c.what;
        // Time for the connecting panel to finish closing; the failure panel may open before it is
        // gone.
        d.seconds(0.6);
        EXPECT_FALSE(aberto(d, "Painel_Conectando")) << c.what;
        EXPECT_EQ(d.text(P + "Painel_Falha/Card/Conteudo/Txt_Motivo"), engine::tr(c.chave)) << c.what;
        ASSERT_TRUE(d.press(P + "Painel_Falha/Card/Conteudo/Btn_OK"));
        net().set_address_override(relay.address());
    }
}

// The connection is lost from the relay's side while the game sits in a room. The expected reason
// is the one for a relay that shut down, not the one for a relay that never answered.
TEST_F(Lobby, ARelayThatGoesAwayEndsTheRoomPanel) {
    conectar();
    ASSERT_TRUE(d.press(P + "Painel_Login/Card/Conteudo/Btn_Jogar"));
    ASSERT_TRUE(relay.pump([&] { return aberto(d, "Painel_Sala"); }));
    relay.server().shutdown();
    ASSERT_TRUE(relay.pump([&] { return aberto(d, "Painel_Falha"); }));
    EXPECT_FALSE(aberto(d, "Painel_Sala"));
    EXPECT_EQ(d.text(P + "Painel_Falha/Card/Conteudo/Txt_Motivo"), engine::tr("Multiplayer.Falha.Desligado"));
}

// Two game processes, each with its own data folder, and the relay executable,
// all started here: both press play and meet in one room; the host's scene
// change takes the other process along.
TEST(LobbyProcessos, TwoGamesMeetThroughTheRelayAndMoveOnTogether) {
    // The relay's standard output goes into this pipe, because port 0 lets the system choose the
    // port and only the printed line tells which one it took.
    int saida[2];
    ASSERT_EQ(pipe(saida), 0);
    pid_t relay = fork();
    ASSERT_GE(relay, 0);
    if (relay == 0) {
        dup2(saida[1], 1);
        close(saida[0]);
        execl(PENALTI_RELAY_EXE, PENALTI_RELAY_EXE, "--port", "0", static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit ends the child at once, without running the test
        // program's own exit work a second time.
        _exit(127);
    }
    // The parent must drop its copy of the write end: otherwise fgets would wait forever on a
    // relay that died without printing, as the pipe would never reach its end.
    close(saida[1]);
    FILE* linha = fdopen(saida[0], "r");
    char buf[256] = {};
    ASSERT_TRUE(fgets(buf, sizeof buf, linha)) << "the relay printed nothing";
    std::string texto = buf;
    auto pos = texto.rfind(' ');
    std::string endereco = texto.substr(pos + 1, texto.find_last_not_of("\r\n") - pos);
    ASSERT_NE(endereco.find("127.0.0.1:"), std::string::npos) << texto;

    // Plays one game from the connect button to the scene after the lobby. It returns whether all
    // steps worked and whether this game was the host. Both processes run it after the fork, so
    // each builds its own engine and connection.
    auto jogar = [&](double limite) {
        Driver d{opcoes()};
        auto& net = NetClient::of(d.engine());
        net.set_address_override(endereco);
        net.set_poll_wait_ms(1);
        d.seconds(1.2);
        // One wall-clock deadline for all the waits together, since the other game runs in its own
        // process and does not follow this driver's frames.
        auto fim = std::chrono::steady_clock::now() + std::chrono::duration<double>(limite);
        // Steps a frame before each check, so the condition is judged on fresh state; false once
        // the deadline has passed.
        auto ate = [&](const std::function<bool()>& c) {
            while (std::chrono::steady_clock::now() < fim)
                if (d.frames(1), c()) return true;
            return false;
        };
        bool ok = d.press(P + "Inicio/Btn_Conectar") && ate([&] { return aberto(d, "Painel_Login"); });
        d.frames(40);
        ok = ok && d.press(P + "Painel_Login/Card/Conteudo/Btn_Jogar");
        ok = ok && ate([&] { return d.text(P + "Painel_Sala/Card/Conteudo/Txt_Players") == "2:2"; });
        // Read once the room is full and before waiting for the next scene, so it tells the role
        // this game had in the lobby.
        bool host = net.is_host();
        ok = ok && ate([&] { return d.scene() == online::cenas_apos_lobby[0]; });
        return std::pair{ok, host};
    };

    pid_t outro = fork();
    ASSERT_GE(outro, 0);
    if (outro == 0) {
        auto [ok, host] = jogar(25);
        // The exit status carries the result to the parent: 10 for a host that got through, 11 for
        // a guest, 1 for a failure.
        _exit(ok ? (host ? 10 : 11) : 1);
    }
    auto [ok, host] = jogar(25);
    int status = 0;
    // Up to 300 waits of 100 ms, 30 seconds, which is more than the child's own limit of 25.
    // waitpid returns 0 while the child runs and its pid once it has ended, which stops the loop.
    for (int i = 0; i < 300 && waitpid(outro, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // If the loop has already collected the child, this call returns -1 and the status stays as it
    // was. Only a child that is still running gives 0 and is killed.
    if (waitpid(outro, &status, WNOHANG) == 0) {
        kill(outro, SIGKILL);
        waitpid(outro, &status, 0);
    }
    // The relay is stopped and collected before the checks, so a failed assertion leaves no
    // process behind.
    kill(relay, SIGTERM);
    waitpid(relay, nullptr, 0);
    fclose(linha);
    EXPECT_TRUE(ok) << "this game did not get through the lobby";
    ASSERT_TRUE(WIFEXITED(status));
    int codigo = WEXITSTATUS(status);
    EXPECT_TRUE(codigo == 10 || codigo == 11) << "the other game did not get through the lobby: " << codigo;
    // Exactly one of the two must be the host. If this game is the host and the other exits with
    // 11, true is compared with false and the check passes; two hosts or two guests give equal
    // values.
    EXPECT_NE(host, codigo == 10) << "both games, or neither, were the host";
}

// The panels in both orientations, written when PENALTI_SCREENSHOTS names a folder.
TEST(LobbyCapturas, Paineis) {
    const char* pasta = std::getenv("PENALTI_SCREENSHOTS");
    if (!pasta) GTEST_SKIP() << "set PENALTI_SCREENSHOTS to a folder to write the gallery";
    for (bool paisagem : {false, true}) {
        Driver d{opcoes(paisagem)};
        d.seconds(1.2);
        auto* menu = d.engine().find_object_of_type<online::MenuMultiplayer_Manager>();
        ASSERT_TRUE(menu);
        // Lets the panel's animation settle before the picture is taken; the orientation goes into
        // the file name, so the second round does not overwrite the first.
        auto foto = [&](const std::string& nome) {
            d.seconds(1.5);
            std::string f = std::string(pasta) + "/lobby_" + nome + (paisagem ? "_landscape.png" : "_portrait.png");
            ASSERT_TRUE(engine::render_screenshot(d.engine(), f));
        };
        auto& c = menu->copia();
        foto("inicio");
        // Panels are opened through the screen's own methods, with no relay involved. The order
        // follows a real visit, and OutFail and OutSettings clear their panels before the next one
        // is photographed.
        menu->InConnecting();
        foto("conectando");
        menu->InFailConnection("Multiplayer.Falha.SemResposta");
        foto("falha");
        menu->OutFail();
        menu->InLogin();
        foto("apelido");
        menu->InBusca();
        foto("buscando");
        menu->InSettings("Ana", "K7Q2");
        menu->AtualizaUIEspera("1:2");
        foto("sala");
        menu->OutSettings();
        d.seconds(0.7);
        menu->InAmigo();
        c.iptNameAmigo->set_text("k7q2");
        foto("amigo");
        menu->InAmigoFail("Multiplayer.Falha.SalaInexistente");
        foto("amigo_falha");
    }
}

// A relay with no room to spare: the random match cannot make one and says so,
// instead of trying again.
TEST(LobbyCheio, ARefusedRoomShowsTheFailurePanel) {
    RelayLimits limits;
    // One room is all this relay may hold, and the private room below takes it. The random search
    // can neither join that room nor make another.
    limits.max_rooms = 1;
    RelayHarness relay(limits);
    ASSERT_TRUE(relay.ok());
    Driver d{opcoes()};
    relay.add(d);
    auto& net = NetClient::of(d.engine());
    net.set_address_override(relay.address());
    d.seconds(1.2);
    auto& privado = relay.welcomed_phone(online::impressao_dados_originais(), "Bia");
    privado.conn.send(CreateRoom{false});
    ASSERT_TRUE(relay.pump([&] { return privado.last<RoomJoined>(); }));
    ASSERT_TRUE(d.press(P + "Inicio/Btn_Conectar"));
    ASSERT_TRUE(relay.pump([&] { return aberto(d, "Painel_Login"); }));
    d.seconds(0.6);
    ASSERT_TRUE(d.press(P + "Painel_Login/Card/Conteudo/Btn_Jogar"));
    // The refusal comes on the panel used for friend codes as well, with its own reason text; the
    // connection itself has not failed.
    ASSERT_TRUE(relay.pump([&] { return aberto(d, "Painel_AmigoFail"); }));
    EXPECT_FALSE(aberto(d, "Painel_Busca"));
    EXPECT_EQ(d.text(P + "Painel_AmigoFail/Card/Conteudo/Txt_Motivo"), engine::tr("Multiplayer.Falha.SemSala"));
    EXPECT_FALSE(net.in_room());
    EXPECT_EQ(relay.server().relay().rooms(), 1u) << "the private room was touched";
}
