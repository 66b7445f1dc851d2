// The three online scenes after the lobby, played through the headless driver over
// a relay on loopback: two game phones in this process choose their clubs, line up
// and order their kickers; a hand-driven raw phone plays the guest to forge calls;
// the leaving and disconnection panels of each scene.
#include <gtest/gtest.h>

#include "data/dados_jogo.hpp"
#include "data/db_load_original.hpp"
#include "engine/localization.hpp"
#include "engine/net/net_client.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/input_field.hpp"
#include "online/cenas_online.hpp"
#include "online/comum/envio_online.hpp"
#include "online/comum/escolhas_online.hpp"
#include "online/comum/relogio_online.hpp"
#include "online/comum/tela_envio.hpp"
#include "online/protocolo/cliente_online.hpp"
#include "online/selecao/gm_selecao_multiplayer.hpp"
#include "preparation/cenas/gm_escalacao.hpp"
#include "shell/tela/paineis.hpp"
#include "support/relay_harness.hpp"

using namespace engine::net;
using data::Dados_Jogo_Multiplayer;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::RawPhone;
using penalti::testing::RelayHarness;

namespace {

// Object paths start with the canvas name. The helpers below default to this portrait canvas, and
// a landscape run has to pass "Canvas_L/" itself.
const std::string P = "Canvas_P/";
// The four names are taken by position from the game's own list, so the order there must stay
// choice, line-up, kicking order, match. Tests such as c.cena == Ordem further down compare
// pointers, which works because the case table is filled from these same constants.
const char* const Selecao = online::cenas_apos_lobby[0];
const char* const Escalacao = online::cenas_apos_lobby[1];
const char* const Ordem = online::cenas_apos_lobby[2];
const char* const Gameplay = online::cenas_apos_lobby[3];

DriverOptions opcoes(bool paisagem = false) {
    DriverOptions o;
    o.scene = "Multiplayer_Lobby";
    // At this step one game second is 20 frames, so a full 90-second countdown takes 1800 frames.
    o.frame_time = 1.f / 20;  // the countdowns are long; the screens do not need more
    // The comma operator puts both assignments under the if; in portrait the driver keeps its
    // default size.
    if (paisagem) o.width = 960, o.height = 540;
    return o;
}

// A path that finds nothing gives false, the same answer as a closed panel, so a mistyped path
// makes an EXPECT_FALSE pass. When renaming objects, check the negative expectations by hand.
bool aberto(Driver& d, const std::string& caminho, const std::string& canvas = P) {
    auto* o = d.find(canvas + caminho);
    return o && o->active_self();
}

// Asks shell::dentro about the card instead of its active flag, so it is not interchangeable with
// aberto. A missing object also gives false.
bool dentro(Driver& d, const std::string& card, const std::string& canvas = P) {
    auto* o = d.find(canvas + card);
    return o && shell::dentro(o);
}

// The object belongs to the selection scene, so a reference made from this result must not be used
// once that phone has changed scene.
online::GM_Selecao_Multiplayer* selecao(Driver& d) {
    return d.engine().find_object_of_type<online::GM_Selecao_Multiplayer>();
}
online::Envio_Online* envio(Driver& d) { return d.engine().find_object_of_type<online::Envio_Online>(); }

// An empty slot becomes 0 instead of being dropped, so two lists compare slot by slot and a gap
// cannot shift the players after it.
std::vector<int> ids(const data::Lista<data::Jogador>& js) {
    std::vector<int> v;
    for (auto& j : js) v.push_back(j ? j->jogador_id : 0);
    return v;
}
std::vector<int> camisas(const data::Lista<data::Jogador>& js) {
    std::vector<int> v;
    for (auto& j : js) v.push_back(j ? j->num_camisa : 0);
    return v;
}

// Connects a game phone from the lobby's first panel to the nickname panel.
void conectar(RelayHarness& relay, Driver& d, const std::string& apelido, const std::string& C) {
    // A failed ASSERT returns from this helper only; the caller goes on unless it checks for the
    // failure itself.
    ASSERT_TRUE(d.press(C + "Inicio/Btn_Conectar"));
    ASSERT_TRUE(relay.pump([&] { return aberto(d, "Painel_Login", C); }));
    d.find(C + "Painel_Login/Card/Conteudo/Ipt_Nome")->get<engine::InputField>()->set_text(apelido);
    // The condition is never true, so this pumps for the whole 0.3 and gives the relay and the
    // phones added so far time to exchange messages.
    relay.pump([] { return false; }, 0.3);
}

// Two game phones in one room, both in the club choice with their browsers in.
struct Sala {
    // Members are destroyed in reverse order, so declaring the relay first makes it outlive both
    // phones.
    RelayHarness relay;
    std::unique_ptr<Driver> host, guest;

    void abrir(bool paisagem = false) {
        ASSERT_TRUE(relay.ok()) << relay.error();
        host = std::make_unique<Driver>(opcoes(paisagem));
        guest = std::make_unique<Driver>(opcoes(paisagem));
        for (Driver* d : {host.get(), guest.get()}) {
            relay.add(*d);
            auto& n = NetClient::of(d->engine());
            // The override has to be in place before conectar presses the connect button.
            n.set_address_override(relay.address());
            d->seconds(1.2);
        }
        const std::string C = paisagem ? "Canvas_L/" : P;
        // Both phones get as far as the nickname panel before either one asks to play.
        conectar(relay, *host, "Ana", C);
        conectar(relay, *guest, "Bia", C);
        ASSERT_TRUE(host->press(C + "Painel_Login/Card/Conteudo/Btn_Jogar"));
        // The guest presses only once the first phone is in the room. That order is what makes
        // Ana's phone the host, which every later step relies on and the is_host check confirms.
        ASSERT_TRUE(relay.pump([&] { return NetClient::of(host->engine()).in_room(); }));
        ASSERT_TRUE(guest->press(C + "Painel_Login/Card/Conteudo/Btn_Jogar"));
        ASSERT_TRUE(relay.pump([&] { return host->scene() == Selecao && guest->scene() == Selecao; }));
        ASSERT_TRUE(NetClient::of(host->engine()).is_host());
        ASSERT_TRUE(relay.pump([&] { return dentro(*host, "panelMdt", C) && dentro(*guest, "panelVis", C); }))
            << "the browsers never came in";
    }
    // Both phones on for this much game time (the relay in real time between frames).
    void passo(double segundos) {
        // The end is read from the host's clock alone. With 0.2 seconds, for example, the pump
        // goes on until the host has advanced about 4 frames.
        double fim = host->engine().time().time + segundos;
        relay.pump([&] { return host->engine().time().time >= fim; });
    }
    // Both phones must be in the scene at the same moment; the result is false when the limit
    // passes first.
    bool ambos(const char* cena, double limite = 10) {
        return relay.pump([&] { return host->scene() == cena && guest->scene() == cena; }, limite);
    }
};

// TEST_F builds a new fixture for each test, so each gets its own relay and phones. The looping
// tests further down make a local Sala per round for the same reason.
class DoisTelefones : public ::testing::Test, public Sala {};

}  // namespace

TEST_F(DoisTelefones, TheHostSetsTheMatchAndBothPhonesLineUpAndOrderTheirOwnSide) {
    abrir();
    auto& gh = *selecao(*host);
    auto& gg = *selecao(*guest);
    EXPECT_FALSE(dentro(*host, "panelVis")) << "the host shows the away browser";
    EXPECT_EQ(host->text(P + "Adversario/txtNick"), "Ana");
    EXPECT_EQ(host->text(P + "Adversario/txtNickAdv"), "Bia");
    EXPECT_EQ(guest->text(P + "Adversario/txtNickAdv"), "Ana");

    // The host goes one league on; the guest sees it in its opponent strip.
    ASSERT_TRUE(host->press(P + "panelMdt/NextLiga"));
    // One press must give exactly 1, so the host's browser is expected to start at league 0.
    ASSERT_TRUE(relay.pump([&] { return gg.indexLigaMdt == 1; }));
    EXPECT_EQ(guest->text(P + "Adversario/txtAdv"), gh.ClubeMdt()->nome_abrev);
    // The guest steps on a club; two phones never browse onto one club.
    ASSERT_TRUE(guest->press(P + "panelVis/Next"));
    // A club index means something only within its league, so both indexes have to match before
    // the two phones agree on the club.
    ASSERT_TRUE(relay.pump([&] { return gh.indexVis == gg.indexVis && gh.indexLigaVis == gg.indexLigaVis; }));
    EXPECT_NE(gg.ClubeVis()->clube_ID, gg.ClubeMdt()->clube_ID);
    EXPECT_FALSE(guest->press(P + "panel_fichatec/btnFichaTecOk")) << "the guest can start";

    ASSERT_TRUE(host->press(P + "panelMdt/Selecionar"));
    ASSERT_TRUE(guest->press(P + "panelVis/Selecionar"));
    ASSERT_TRUE(relay.pump([&] { return dentro(*host, "panel_fichatec") && dentro(*guest, "panel_fichatec"); }));
    auto mandante = gh.mandante, visitante = gh.visitante;
    ASSERT_TRUE(mandante && visitante);
    // Equality here means the very same club object, which can hold because both phones run in one
    // process.
    EXPECT_EQ(gg.mandante, mandante);
    EXPECT_EQ(gg.visitante, visitante);
    EXPECT_FALSE(preparation::Kits_Colidem(*mandante, *visitante, gh.kits));
    // The false result of press is the check itself. The panel is already in on the guest, and the
    // same two buttons work on the host just below.
    EXPECT_FALSE(guest->press(P + "panel_fichatec/btnClima")) << "rain is the host's";
    EXPECT_FALSE(guest->press(P + "panel_fichatec/btnKitCasa")) << "kits are the host's";

    // Rain and night on the host; the guest's screen follows with the same values.
    ASSERT_TRUE(host->press(P + "panel_fichatec/btnClima"));
    ASSERT_TRUE(host->press(P + "panel_fichatec/tNoite"));
    ASSERT_TRUE(relay.pump([&] { return gg.chuva && gg.noite; }));
    EXPECT_TRUE(aberto(*guest, "clima"));
    ASSERT_TRUE(host->press(P + "panel_fichatec/btnKitCasa"));
    ASSERT_TRUE(relay.pump([&] { return gg.kits == gh.kits; }));
    // Changing the home kit must not leave the two sides in clashing kits, so the pair is checked
    // again after the change.
    EXPECT_FALSE(preparation::Kits_Colidem(*mandante, *visitante, gh.kits));
    // A copy, because gh belongs to the selection scene and the kits are still needed after both
    // phones have left it.
    auto kits = gh.kits;

    // The unedited data's line-ups, to see that nothing edits them.
    auto guardadaMdt = *mandante->escalacao;
    auto guardadaVis = *visitante->escalacao;

    ASSERT_TRUE(host->press(P + "panel_fichatec/btnFichaTecOk"));
    ASSERT_TRUE(ambos(Escalacao));
    using D = Dados_Jogo_Multiplayer;
    // These members are static, so the process holds one record for both phones, and the checks
    // cannot tell which phone wrote a value.
    EXPECT_EQ(D::mandante, mandante);
    EXPECT_EQ(D::visitante, visitante);
    EXPECT_EQ(D::clima, 1);
    EXPECT_EQ(D::horario, 1);
    EXPECT_EQ(D::kitCasa, kits.casaPrimeiro ? "Casa" : "Fora");
    // The string names the club's own first or second kit, not the side it plays on: an away team
    // in its first kit is recorded as "Casa".
    EXPECT_EQ(D::kitFora, kits.foraPrimeiro ? "Casa" : "Fora");
    EXPECT_EQ(D::estadio, mandante->estadio_ID);

    // Line-up: the host swaps its second and third starters and a formation, then confirms; the
    // guest leaves its line-up to the clock.
    host->seconds(1.2);
    auto* telaHost = host->engine().find_object_of_type<preparation::GM_Escalacao>();
    ASSERT_TRUE(telaHost && telaHost->modelo);
    // Taken before the swap, as the base from which the expected line-up is built later.
    auto antes = telaHost->modelo->TitularesPartida();
    // Button numbers start at 0, so BtnTit1 and BtnTit2 are the second and third starters,
    // matching the swap of entries 1 and 2 in esperado.
    ASSERT_TRUE(host->press(P + "panel_Titu/Content_Titu/BtnTit1"));
    ASSERT_TRUE(host->press(P + "panel_Titu/Content_Titu/BtnTit2"));
    // Gives the screen a frame to act on the two picks before the substitution button is pressed.
    host->frames(1);
    ASSERT_TRUE(host->press(P + "Rodape/btnSubs"));
    // The remainder wraps the last formation round to the first: with 5 formations, index 4 goes
    // to 0. The cast keeps the arithmetic signed.
    telaHost->ChangeFormacao((telaHost->modelo->indiceFormacao() + 1) % int(telaHost->modelo->formacoes().size()));
    // Read after the formation change, because these are the codes the match record must end up
    // with.
    auto codigosHost = telaHost->modelo->PosicoesPartida();
    ASSERT_TRUE(host->press(P + "Rodape/btnJogar"));
    EXPECT_TRUE(aberto(*host, "pAguardaAdversario"));
    ASSERT_TRUE(relay.pump([&] { return envio(*guest)->mdtOk; }));
    EXPECT_FALSE(envio(*guest)->visOk);
    // The countdown in numbers as well as the bar, the host's on both phones.
    passo(5);
    for (Driver* d : {host.get(), guest.get()}) {
        auto* e = envio(*d);
        ASSERT_TRUE(e->imgTimer.portrait);
        const std::string t = d->text(P + "Txt_Relogio");
        // The bar's fill is turned back into seconds: a fill of 0.9 gives 81, shown as 1:21.
        // Rounding absorbs the float error in the fill.
        EXPECT_EQ(t, online::Texto_Relogio(std::round(e->imgTimer.portrait->fill_amount * 90)))
            << "bar and numbers differ";
        EXPECT_NE(t, "1:30") << "the numbers stood still";
    }
    // Up to 85 game seconds, about 1700 frames, are still to run, so the limit is raised well
    // above the default 10.
    ASSERT_TRUE(ambos(Ordem, 60)) << "the clock did not end the line-up";
    auto esperado = antes;
    std::swap(esperado[1], esperado[2]);
    EXPECT_EQ(ids(D::escalaMdt), ids(esperado));
    EXPECT_EQ(D::formacaoMdt, codigosHost);
    // The expected away line-up is worked out afresh from the club's stored data, since nobody
    // touched the guest's screen.
    auto padraoVis = online::Escalacao_Padrao(visitante, online::Formacoes_Originais());
    EXPECT_EQ(ids(D::escalaVis), ids(padraoVis.jogadores)) << "the guest's clock-submitted line-up is its stored one";
    EXPECT_EQ(D::formacaoVis, padraoVis.codigos);
    EXPECT_EQ(mandante->escalacao->titulares, guardadaMdt.titulares) << "the unedited data was edited";
    EXPECT_EQ(mandante->escalacao->posicao, guardadaMdt.posicao) << "the unedited data was edited";
    EXPECT_EQ(visitante->escalacao->titulares, guardadaVis.titulares);

    // Order: the host swaps its first two kickers; the guest confirms at once.
    host->seconds(1.2);
    guest->seconds(1.2);
    ASSERT_TRUE(host->press(P + "panel_Lista/contentTitu/BtnOrdem0"));
    ASSERT_TRUE(host->press(P + "panel_Lista/contentTitu/BtnOrdem1"));
    host->frames(1);
    ASSERT_TRUE(host->press(P + "Rodape/btnSubs"));
    ASSERT_TRUE(host->press(P + "Rodape/btnJogar"));
    ASSERT_TRUE(guest->press(P + "Rodape/btnJogar"));
    ASSERT_TRUE(ambos(Gameplay, 20));
    auto reverso = [](std::vector<int> v) { return std::vector<int>(v.rbegin(), v.rend()); };
    // The default kicking order is the line-up backwards: shirts 1, 4, 9 give 9, 4, 1, and the
    // host's swap of the first two makes it 4, 9, 1. It starts from the recorded line-up, so the
    // earlier swap of starters is already in it.
    auto ordemMdt = reverso(camisas(D::escalaMdt));
    std::swap(ordemMdt[0], ordemMdt[1]);
    EXPECT_EQ(D::ordemMdt, ordemMdt);
    EXPECT_EQ(D::ordemVis, reverso(camisas(D::escalaVis)));
}

TEST_F(DoisTelefones, TwoPhonesConfirmingOneClubLeaveItToTheHost) {
    abrir();
    auto& gh = *selecao(*host);
    auto& gg = *selecao(*guest);
    // Both start on the same favourite club; the guest is put back on it by hand.
    gg.indexLigaVis = gh.indexLigaMdt;
    gg.indexVis = gh.indexMdt;
    ASSERT_EQ(gg.ClubeVis()->clube_ID, gh.ClubeMdt()->clube_ID);
    // There is no pump between the two presses, so the guest confirms without having been told of
    // the host's choice.
    ASSERT_TRUE(host->press(P + "panelMdt/Selecionar"));
    ASSERT_TRUE(guest->press(P + "panelVis/Selecionar"));
    // The host's confirmation must stand on both phones while the guest's is withdrawn and its
    // browser is back in. Waiting for only one of these could stop halfway through the exchange.
    ASSERT_TRUE(relay.pump([&] { return gh.mdtOk && gg.mdtOk && !gg.visOk && dentro(*guest, "panelVis"); }))
        << "the guest did not choose again";
    EXPECT_FALSE(gh.visOk);
    EXPECT_NE(gg.ClubeVis()->clube_ID, gh.mandante->clube_ID) << "the guest's browser stayed on the taken club";
    // The match-up panel must stay out while only one side has a club.
    EXPECT_FALSE(dentro(*host, "panelConfronto"));
    // Cancelling the exit after confirming goes back to waiting, not to the browser.
    EXPECT_TRUE(aberto(*host, "pAguardaAdversario"));
    ASSERT_TRUE(host->press(P + "Btn_Sair"));
    EXPECT_FALSE(aberto(*host, "pAguardaAdversario"));
    ASSERT_TRUE(host->press(P + "pExit/Card/Conteudo/Btn_Nao"));
    EXPECT_TRUE(aberto(*host, "pAguardaAdversario"));
    EXPECT_FALSE(dentro(*host, "panelMdt"));
    ASSERT_TRUE(guest->press(P + "panelVis/Selecionar"));
    ASSERT_TRUE(relay.pump([&] { return dentro(*host, "panelConfronto") && dentro(*guest, "panelConfronto"); }));
    EXPECT_NE(gh.visitante->clube_ID, gh.mandante->clube_ID);
    EXPECT_EQ(gg.visitante, gh.visitante);
}

// Each scene: the opponent leaving shows its panel and its button returns to the lobby;
// the relay going away takes both phones back to the lobby.
TEST(SalaOnline, LeavingAndLosingTheConnectionInEachSceneEndInTheLobby) {
    // The guest leaves in all three scenes, the host in the first two, and the relay goes down in
    // the first and third. host_sai has no effect when relay_cai is set, because that branch ends
    // the round early.
    struct Caso {
        const char* cena;
        bool relay_cai;
        bool host_sai = false;
    } casos[] = {{Selecao, false}, {Escalacao, false},     {Ordem, false},          {Selecao, true},
                 {Ordem, true},    {Selecao, false, true}, {Escalacao, false, true}};
    for (auto& c : casos) {
        SCOPED_TRACE(std::string(c.cena) +
                     (c.relay_cai      ? ", the relay goes"
                          : c.host_sai ? ", the host leaves"
                                       : ", the guest leaves"));
        // A new room per round, so a relay shut down in one case cannot affect the next.
        Sala s;
        s.abrir();
        // An ASSERT that fails inside abrir returns only from abrir, so the test has to stop
        // itself here.
        if (HasFatalFailure()) return;
        if (c.cena != Selecao) {
            ASSERT_TRUE(s.host->press(P + "panelMdt/Selecionar"));
            // Both browsers start on the same club, and confirming it would send the guest back to
            // choose again. The guest steps off it first, and the short wait lets that step reach
            // the host.
            ASSERT_TRUE(s.guest->press(P + "panelVis/Next"));
            s.passo(0.2);
            ASSERT_TRUE(s.guest->press(P + "panelVis/Selecionar"));
            ASSERT_TRUE(s.relay.pump([&] { return dentro(*s.host, "panel_fichatec"); }));
            ASSERT_TRUE(s.host->press(P + "panel_fichatec/btnFichaTecOk"));
            ASSERT_TRUE(s.ambos(Escalacao));
        }
        if (c.cena == Ordem) {
            s.host->seconds(1.2);
            ASSERT_TRUE(s.host->press(P + "Rodape/btnJogar"));
            ASSERT_TRUE(s.guest->press(P + "Rodape/btnJogar"));
            ASSERT_TRUE(s.ambos(Ordem));
        }
        if (c.relay_cai) {
            s.relay.server().shutdown();
            // No button is pressed: both phones must find their own way back to the lobby.
            ASSERT_TRUE(s.relay.pump(
                [&] { return s.host->scene() == online::cena_lobby && s.guest->scene() == online::cena_lobby; }));
            // A lobby reached this way must run at normal speed, with no pause carried over from
            // the scene that was cut short.
            EXPECT_EQ(s.host->engine().time().time_scale, 1.f);
            continue;
        }
        s.passo(1.2);  // both screens started (the two phones share this process's record)
        // One phone leaves through its exit confirmation (cancelling first changes nothing); the
        // other shows that its opponent left, and its button leaves too.
        Driver& sai = c.host_sai ? *s.host : *s.guest;
        Driver& fica = c.host_sai ? *s.guest : *s.host;
        // The selection scene has its exit button directly on the canvas, while the other two keep
        // theirs in the footer.
        const std::string sair = c.cena == Selecao ? "Btn_Sair" : "Rodape/btnVoltar";
        ASSERT_TRUE(sai.press(P + sair));
        ASSERT_TRUE(aberto(sai, "pExit"));
        ASSERT_TRUE(sai.press(P + "pExit/Card/Conteudo/Btn_Nao"));
        EXPECT_FALSE(aberto(sai, "pExit"));
        ASSERT_TRUE(sai.press(P + sair));
        ASSERT_TRUE(sai.press(P + "pExit/Card/Conteudo/Btn_Sim"));
        EXPECT_TRUE(aberto(sai, "pDisconnect"));
        ASSERT_TRUE(s.relay.pump([&] { return aberto(fica, "pAdvExit"); })) << "the other phone never heard it";
        ASSERT_TRUE(s.relay.pump([&] { return sai.scene() == online::cena_lobby; }));
        // The lookup can come back empty, and then the countdown check is skipped.
        if (auto* e = envio(fica)) {
            // Timed on the clock of the phone that stays, since the other one is already in the
            // lobby.
            double antes = fica.engine().time().time;
            s.relay.pump([&] { return fica.engine().time().time > antes + 2; });
            EXPECT_FALSE(e->timerStop) << "the countdown ran on after the opponent left";
        }
        ASSERT_TRUE(fica.press(P + "pAdvExit/Card/Conteudo/Btn_OK"));
        ASSERT_TRUE(s.relay.pump([&] { return fica.scene() == online::cena_lobby; }));
        // The record is static and would otherwise carry this round's clubs into the next.
        EXPECT_EQ(Dados_Jogo_Multiplayer::mandante, nullptr) << "the record outlived the match";
    }
}

// The three scenes in both orientations, on each phone, written when PENALTI_SCREENSHOTS
// names a folder.
TEST(SalaOnlineCapturas, Cenas) {
    const char* pasta = std::getenv("PENALTI_SCREENSHOTS");
    if (!pasta) GTEST_SKIP() << "set PENALTI_SCREENSHOTS to a folder to write the gallery";
    // The window size is fixed when a driver is created, so each orientation needs its own room.
    for (bool paisagem : {false, true}) {
        Sala s;
        s.abrir(paisagem);
        if (::testing::Test::HasFatalFailure()) return;
        const std::string C = paisagem ? "Canvas_L/" : "Canvas_P/";
        // Waits 0.6 game seconds, about 12 frames, so that panels and messages can settle before
        // the picture. The host's first one in portrait is written as online_selecao_portrait.png.
        auto foto = [&](Driver& d, const std::string& nome) {
            s.passo(0.6);
            std::string f = std::string(pasta) + "/online_" + nome + (paisagem ? "_landscape.png" : "_portrait.png");
            ASSERT_TRUE(engine::render_screenshot(d.engine(), f));
        };
        foto(*s.host, "selecao");
        ASSERT_TRUE(s.host->press(C + "panelMdt/Selecionar"));
        ASSERT_TRUE(s.guest->press(C + "panelVis/Next"));
        s.passo(0.2);
        ASSERT_TRUE(s.guest->press(C + "panelVis/Selecionar"));
        ASSERT_TRUE(s.relay.pump(
            [&] { return dentro(*s.guest, "panel_fichatec", C) && dentro(*s.host, "panel_fichatec", C); }));
        ASSERT_TRUE(s.host->press(C + "panel_fichatec/btnClima"));
        foto(*s.guest, "confronto");
        ASSERT_TRUE(s.host->press(C + "panel_fichatec/btnFichaTecOk"));
        ASSERT_TRUE(s.ambos(Escalacao));
        s.host->seconds(1.5);
        foto(*s.host, "escalacao");
        ASSERT_TRUE(s.host->press(C + "Rodape/btnJogar"));
        // Taken before the guest confirms, because that confirmation moves both phones on and ends
        // the wait being photographed.
        foto(*s.host, "escalacao_aguarda");
        ASSERT_TRUE(s.guest->press(C + "Rodape/btnJogar"));
        ASSERT_TRUE(s.ambos(Ordem));
        s.guest->seconds(1.5);
        foto(*s.guest, "ordem");
        ASSERT_TRUE(s.guest->press(C + "Rodape/btnVoltar"));
        // The exit question has to be photographed before it is answered; the Btn_Sim press below
        // sends the guest away and brings up the host's panel for the last picture.
        foto(*s.guest, "ordem_sair");
        ASSERT_TRUE(s.guest->press(C + "pExit/Card/Conteudo/Btn_Sim"));
        ASSERT_TRUE(s.relay.pump([&] { return aberto(*s.host, "pAdvExit", C); }));
        foto(*s.host, "ordem_adversario_saiu");
    }
}
