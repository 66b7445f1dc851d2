// A raw phone plays the guest and forges calls through a real relay: another side's
// calls, calls of other scenes or steps, bad places, ids and shirts, second
// submissions, broken frames and floods. Every one is refused and logged, the honest
// host's own choices stand, and the relay stays up.
#include <gtest/gtest.h>

#include "data/dados_jogo.hpp"
#include "engine/net/net_client.hpp"
#include "engine/ui/input_field.hpp"
#include "online/cenas_online.hpp"
#include "online/comum/envio_online.hpp"
#include "online/comum/escolhas_online.hpp"
#include "online/comum/tela_envio.hpp"
#include "online/protocolo/cliente_online.hpp"
#include "online/selecao/gm_selecao_multiplayer.hpp"
#include "preparation/cenas/gm_escalacao.hpp"
#include "preparation/cenas/gm_ordem_amistoso.hpp"
#include "shell/tela/paineis.hpp"
#include "support/relay_harness.hpp"

using namespace engine::net;
using D = data::Dados_Jogo_Multiplayer;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::RawPhone;
using penalti::testing::RelayHarness;

namespace {

// Root of the object paths handed to find and press; the club choice, the line-up and the kicking
// order all keep their widgets under it.
const std::string P = "Canvas_P/";

// Start options of the host's driver. AnOnlineSceneWithAnIncompleteRecordReturnsToTheLobby
// replaces the scene and keeps the frame time.
DriverOptions opcoes() {
    DriverOptions o;
    o.scene = "Multiplayer_Lobby";
    o.frame_time = 1.f / 20;
    return o;
}

// Keeps list order and writes 0 for an empty slot, so comparing two results checks both who plays
// and in which place, and a missing player shows as a mismatch, not a null dereference.
std::vector<int> ids(const data::Lista<data::Jogador>& js) {
    std::vector<int> v;
    for (auto& j : js) v.push_back(j ? j->jogador_id : 0);
    return v;
}

// The honest host in the club choice with its browser in, the raw guest in its room.
struct Mesa {
    // Declared before the driver, so it is destroyed after it: the host goes away while its relay
    // still exists.
    RelayHarness relay;
    Driver d{opcoes()};
    // Borrowed from the relay harness and null until abrir has the host in a room; seguir, chamar
    // and proxima_cena dereference it without a check.
    RawPhone* raw = nullptr;
    // Step of the last scene load the raw phone answered. chamar stamps it on each call, so passo
    // - 1 and passo + 1 forge a past and a future step.
    uint32_t passo = 0;

    // Takes the host from the lobby through the login into a room, lets the raw phone join, and
    // stops at the club choice. A failed ASSERT returns from this method only, so callers must
    // check HasFatalFailure before they use the table.
    void abrir() {
        ASSERT_TRUE(relay.ok()) << relay.error();
        relay.add(d);
        // Set before any button is pressed, so that the host's client connects to the harness's
        // relay.
        NetClient::of(d.engine()).set_address_override(relay.address());
        d.seconds(1.2);
        ASSERT_TRUE(d.press(P + "Inicio/Btn_Conectar"));
        ASSERT_TRUE(relay.pump([&] {
            auto* o = d.find(P + "Painel_Login");
            return o && o->active_self();
        }));
        d.find(P + "Painel_Login/Card/Conteudo/Ipt_Nome")->get<engine::InputField>()->set_text("Ana");
        d.seconds(0.6);
        ASSERT_TRUE(d.press(P + "Painel_Login/Card/Conteudo/Btn_Jogar"));
        ASSERT_TRUE(relay.pump([&] { return NetClient::of(d.engine()).in_room(); }));
        // The raw phone comes in only once the host is in a room, so its JoinRandom has that room
        // to find.
        raw = &relay.welcomed_phone(online::impressao_dados_originais(), "Raw");
        raw->conn.send(JoinRandom{});
        // Both halves are needed: the host must show the club choice, and the raw phone must hold
        // a SceneLoad because seguir dereferences the last one.
        ASSERT_TRUE(relay.pump([&] { return d.scene() == online::cenas_apos_lobby[0] && raw->last<SceneLoad>(); }));
        seguir();
        // The raw phone runs no scenes, so the test sends by hand what a real guest's club choice
        // would; panelMdt must then be in before confirmar_casa can press its button.
        chamar(online::vistas::selecao, "SetDbVisOK");
        ASSERT_TRUE(relay.pump([&] { return selecao() && shell::dentro(d.find(P + "panelMdt")); }));
    }
    // The host confirms the club its browser starts on.
    void confirmar_casa() {
        ASSERT_TRUE(selecao());
        ASSERT_TRUE(d.press(P + "panelMdt/Selecionar"));
        ASSERT_TRUE(selecao()->mdtOk);
    }
    // Looked up on each call, not stored, because the object lives in its scene; the result can be
    // null, hence the asserts on it.
    online::GM_Selecao_Multiplayer* selecao() {
        return d.engine().find_object_of_type<online::GM_Selecao_Multiplayer>();
    }
    online::Envio_Online* envio() { return d.engine().find_object_of_type<online::Envio_Online>(); }
    // The raw phone follows the host's scene load.
    void seguir() {
        // Answers with the step it was given and keeps it for later calls. It needs a SceneLoad to
        // have arrived.
        passo = raw->last<SceneLoad>()->step;
        raw->conn.send(SceneReady{passo});
    }
    bool proxima_cena(const char* cena) {
        // Counting from here keeps an earlier scene's load from ending the wait. Call this right
        // after the press that moves the host on: a load already received would be counted as old,
        // and the wait would fail.
        int antes = raw->count<SceneLoad>();
        bool ok = relay.pump([&] { return d.scene() == cena && raw->count<SceneLoad>() > antes; });
        if (ok) seguir();
        return ok;
    }
    // Sends view, name and arguments unchecked, which is what lets a test forge them.
    void chamar(const char* vista, const char* nome, Args args = {}) {
        raw->conn.send(CallOut{passo, vista, nome, std::move(args)});
    }
    // Measures the host's engine time, not the wall clock, and keeps pumping the relay meanwhile.
    void passo_de(double segundos) {
        double fim = d.engine().time().time + segundos;
        relay.pump([&] { return d.engine().time().time >= fim; });
    }
};

// One forged call: what labels a failure, the next three fields are sent as they are, and log is a
// fragment of the expected refusal.
struct Forjada {
    const char* what;
    const char* vista;
    const char* nome;
    Args args;
    const char* log;  // what the host's log says of it
};

// Names the int32_t alternative outright, so seq({0, 1, 7}) is three integer arguments and no
// other type is picked.
Args seq(std::vector<int> v) {
    Args a;
    a.reserve(v.size());
    for (int n : v) a.emplace_back(std::in_place_type<int32_t>, n);
    return a;
}

// Sends the rows one at a time and waits for each refusal before the next, so row order matters
// where one call settles a side. It compares counts because a fragment can recur: "that side is
// already set" is expected once in the line-up and once in the kicking order, and a plain search
// would find the old entry.
void injetar(Mesa& m, const std::vector<Forjada>& linhas) {
    for (auto& f : linhas) {
        int antes = m.d.log().count(f.log);
        m.chamar(f.vista, f.nome, f.args);
        EXPECT_TRUE(m.relay.pump([&] { return m.d.log().count(f.log) > antes; }, 3))
            << f.what << ": the host did not log \"" << f.log << "\"";
    }
}

// The raw guest in the club choice, the host's club confirmed.
class ComClubeDaCasa : public ::testing::Test {
protected:
    Mesa m;
    void SetUp() override {
        m.abrir();
        // A fatal failure in abrir does not stop SetUp by itself; without this check
        // confirmar_casa would run on a half-built table. GoogleTest skips the test body after a
        // fatal failure here.
        if (!HasFatalFailure()) m.confirmar_casa();
    }
};

}  // namespace

// One session runs through the club choice, the line-up and the kicking order. Each stage starts
// from what the stage before left in D, so the blocks cannot be reordered.
TEST_F(ComClubeDaCasa, EveryForgedCallIsRefusedAndTheHostsOwnChoicesStand) {
    using namespace online::vistas;
    // Refers to an object of the club-choice scene, so it must not be used once the line-up has
    // loaded.
    auto& gm = *m.selecao();
    // Copied before the first forged call, so the later checks compare with the club the host
    // really confirmed.
    auto mandante = gm.mandante;
    auto& ligas = gm.ligas();
    // A club of the second league for the guest (the home club is in the first).
    auto outro = online::Clube_No_Lugar(ligas, 1, 0);
    // The rows below rest on the two ids differing: the home id sent for place 0 of league 1 is a
    // mismatch only because another club stands there.
    ASSERT_TRUE(outro && outro->clube_ID != mandante->clube_ID);
    // The home club's true place and id. Sent together they agree, so that row can be refused only
    // because the club is taken.
    int32_t L = gm.indexLigaMdt, C = gm.indexMdt, id = mandante->clube_ID;

    // Arguments run club place, league, id, while the log names the league first: seq({999, 1,
    // ...}) is logged as league 1, place 999, and the browse call seq({0, 4000}) as league 4000.
    injetar(m,
            {
                {"the home side's confirmation from the guest", selecao, "SetOkMdt", seq({0, 1, outro->clube_ID}),
                 "SetOkMdt dropped: only the host sends it"},
                {"a club id that is not at the place", selecao, "SetOkVis", seq({0, 1, id}),
                 "is not the one at that place"},
                {"a club place past the league", selecao, "SetOkVis", seq({999, 1, outro->clube_ID}),
                 "no club at league 1, place 999"},
                {"a negative league", selecao, "SetOkVis", seq({0, -3, outro->clube_ID}), "no club at league -3"},
                {"the home club as the away club", selecao, "SetOkVis", seq({C, L, id}), "is already the home club"},
                {"the start from the guest",
                 selecao,
                 "SetDadosGame",
                 {true, true, int32_t(1), int32_t(1)},
                 "SetDadosGame dropped: only the host sends it"},
                {"rain from the guest",
                 selecao,
                 "ChangeClimaAll",
                 {true},
                 "ChangeClimaAll dropped: only the host sends it"},
                {"a browse place of the wrong type",
                 selecao,
                 "SetVisAdv",
                 {std::string("x"), int32_t(1)},
                 "argument 1 must be"},
                {"a browse place out of the list", selecao, "SetVisAdv", seq({0, 4000}), "no club at league 4000"},
                {"a line-up in the club choice", escalacao, "SetEscalaVis", {}, "belongs to the line-up"},
                {"a message of no table", selecao, "Surprise", {}, "not an online message"},
                {"the lobby's go", lobby, "InLevel", {}, "belongs to the lobby"},
            });
    // injetar waits for the host's log only, so the answer to the guest may still be crossing the
    // relay.
    ASSERT_TRUE(m.relay.pump([&] { return m.raw->last<CallIn>() && m.raw->count<CallIn>() > 0; }));
    bool recusou = false;
    for (auto& msg : m.raw->got)
        if (auto* c = std::get_if<CallIn>(&msg); c && c->name == "RecusaOkVis") recusou = true;
    EXPECT_TRUE(recusou) << "the guest was not told its club was taken";
    // A call of a step the room has left goes nowhere.
    m.raw->conn.send(CallOut{m.passo - 1, selecao, "SetOkVis", seq({0, 1, outro->clube_ID})});
    // No log entry is expected to wait for, so the call gets a second of engine time to do harm
    // before visOk is checked.
    m.passo_de(1);
    EXPECT_FALSE(gm.visOk) << "a call of a past step was applied";
    EXPECT_TRUE(gm.mdtOk);
    EXPECT_EQ(gm.mandante, mandante) << "the host's club changed";

    // The honest confirmation; a club-choice call that reaches the line-up is refused there.
    m.chamar(selecao, "SetOkVis", seq({0, 1, outro->clube_ID}));
    // Waits for the panel as well as the flag, since the next press is on a button inside it.
    ASSERT_TRUE(m.relay.pump([&] { return gm.visOk && shell::dentro(m.d.find(P + "panel_fichatec")); }));
    EXPECT_EQ(gm.visitante, outro);
    ASSERT_TRUE(m.d.press(P + "panel_fichatec/btnFichaTecOk"));
    ASSERT_TRUE(m.proxima_cena(online::cenas_apos_lobby[1]));
    // proxima_cena has already moved passo on, so this call carries the line-up's own step and is
    // refused for its view instead.
    m.chamar(selecao, "SetOkVis", seq({0, 1, outro->clube_ID}));
    EXPECT_TRUE(m.relay.pump([&] { return m.d.log().contains("belongs to the club choice, not the line-up"); }))
        << "the late call was not refused in the scene it reached";
    EXPECT_EQ(D::visitante, outro);
    EXPECT_EQ(D::mandante, mandante);

    // Line-up.
    m.d.seconds(1.2);
    // Rebuilt here from the same club and formations the host uses, to compare with what the
    // guest's side ends up playing. alheia is a proper line-up of the home club, so only the squad
    // check stands against it.
    auto guardadaVis = online::Escalacao_Padrao(outro, online::Formacoes_Originais());
    auto alheia = online::Escalacao_Padrao(mandante, online::Formacoes_Originais());
    auto repetida = guardadaVis;
    // Would fail for its repeated player too, but it is sent after the side is settled, and the
    // expected log names that reason.
    repetida.jogadores[3] = repetida.jogadores[2];
    injetar(m,
            {
                {"the home line-up from the guest", escalacao, "SetEscalaMdt", online::Mensagem_Escalacao(alheia),
                 "SetEscalaMdt dropped: only the host sends it"},
                {"the clock from the guest", escalacao, "Fill_Img", seq({1, 90}),
                 "Fill_Img dropped: only the host sends it"},
                {"a line-up of ten", escalacao, "SetEscalaVis",
                 [&] {
                     // A full message is the word of codes plus eleven ids, 12 arguments; dropping
                     // the last id leaves 11.
                     auto a = online::Mensagem_Escalacao(guardadaVis);
                     a.pop_back();
                     return a;
                 }(),
                 "takes 12 arguments, got 11"},
                {"an order in the line-up", ordem, "SetOrdemVis", seq({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
                 "belongs to the kicking order"},
                {"the home side's players in the away line-up", escalacao, "SetEscalaVis",
                 online::Mensagem_Escalacao(alheia), "squad; the side plays its stored choice"},
                {"a second line-up", escalacao, "SetEscalaVis", online::Mensagem_Escalacao(repetida),
                 "that side is already set"},
            });
    auto* e = m.envio();
    ASSERT_TRUE(e);
    // A refused line-up still settles the side: the flag is set and the stored line-up is in D,
    // which is why the second submission came too late.
    EXPECT_TRUE(e->visOk);
    EXPECT_EQ(ids(D::escalaVis), ids(guardadaVis.jogadores)) << "the refused side does not play its stored line-up";
    EXPECT_TRUE(m.relay.pump([&] {
        for (auto& msg : m.raw->got)
            if (auto* c = std::get_if<CallIn>(&msg); c && c->name == "SetPadraoVis") return true;
        return false;
    })) << "the guest was not told to play its stored line-up";
    // The host's own line-up, with a swap, stands.
    ASSERT_TRUE(m.d.press(P + "panel_Titu/Content_Titu/BtnTit3"));
    ASSERT_TRUE(m.d.press(P + "panel_Titu/Content_Titu/BtnTit4"));
    m.d.frames(1);
    ASSERT_TRUE(m.d.press(P + "Rodape/btnSubs"));
    auto* tela = m.d.engine().find_object_of_type<preparation::GM_Escalacao>();
    // Read before btnJogar is pressed, because tela belongs to the scene that press leaves.
    auto minha = tela->modelo->TitularesPartida();
    ASSERT_TRUE(m.d.press(P + "Rodape/btnJogar"));
    ASSERT_TRUE(m.proxima_cena(online::cenas_apos_lobby[2]));
    EXPECT_EQ(ids(D::escalaMdt), ids(minha));

    // Kicking order.
    m.d.seconds(1.2);
    std::vector<int> shirts;
    // Each starter's shirt once, in line-up order, which is a valid order. It can therefore be
    // refused only for coming second, while duas repeats its first shirt and loses its second.
    for (auto& j : D::escalaVis) shirts.push_back(j->num_camisa);
    auto duas = shirts;
    duas[1] = duas[0];
    // The repeated shirt must go first: its refusal gives the side the computer's order, and the
    // next row depends on the side being set.
    injetar(
        m,
        {
            {"one shirt twice", ordem, "SetOrdemVis", online::Mensagem_Ordem(duas),
             "or is named twice; the side plays"},
            {"a second order", ordem, "SetOrdemVis", online::Mensagem_Ordem(shirts), "that side is already set"},
            {"the move on from the guest", ordem, "PlayGame", {}, "PlayGame dropped: only the host sends it"},
            {"the default from the guest", ordem, "SetPadraoVis", {}, "SetPadraoVis dropped: only the host sends it"},
        });
    // Works because Ordem_Padrao gives the same order again for the same starters and club.
    EXPECT_EQ(D::ordemVis, online::Ordem_Padrao(D::escalaVis, outro.get()))
        << "the refused order is not the computer's";
    auto* to = m.d.engine().find_object_of_type<preparation::GM_Ordem_Amistoso>();
    auto minhaOrdem = to->modelo->OrdemUsuario();
    ASSERT_TRUE(m.d.press(P + "Rodape/btnJogar"));
    ASSERT_TRUE(m.proxima_cena(online::cenas_apos_lobby[3]));
    EXPECT_EQ(D::ordemMdt, minhaOrdem);
    // Refused calls must not cost the guest its connection, or the host would have logged its
    // departure.
    EXPECT_EQ(m.d.log().count("Online: the opponent left"), 0);
    // The relay is still up and takes a new phone.
    auto& novo = m.relay.welcomed_phone(online::impressao_dados_originais(), "Nova");
    EXPECT_TRUE(novo.conn.ready());
}

// Frames the relay cannot read and a flood of calls end only the sender's connection:
// the host shows that the opponent left, and the relay takes new phones.
TEST(ChamadasForjadas, BrokenFramesAndFloodsEndOnlyTheForgersConnection) {
    // envia misbehaves on an open table; causa is the reason the raw phone must then be given for
    // its closed connection.
    struct Caso {
        const char* what;
        std::function<void(Mesa&)> envia;
        Cause causa;
    } casos[] = {
        {"a frame past the size limit",
         [](Mesa& m) { m.raw->conn.send_bytes(std::vector<uint8_t>(max_frame_size + 1, 0x08)); },
         Cause::ProtocolViolation},
        {"a frame cut short",
         [](Mesa& m) {
             // Encodes a well-formed call and cuts its last three bytes, so the message ends
             // before its content does.
             auto b = encode(CallOut{m.passo, online::vistas::selecao, "SetVisAdv", seq({0, 0})});
             b.resize(b.size() - 3);
             m.raw->conn.send_bytes(b);
         },
         Cause::ProtocolViolation},
        {"a call for a scene the room has not reached",
         [](Mesa& m) {
             m.raw->conn.send(CallOut{m.passo + 1, online::vistas::escalacao, "SetEscalaVis", {}});
         },
         Cause::ProtocolViolation},
        {"a flood of calls",
         [](Mesa& m) {
             // chamar does not pump, so all 400 calls are queued in one burst; the expected cause
             // is their rate, not their content.
             for (int i = 0; i < 400; ++i) m.chamar(online::vistas::selecao, "IndexVisNext");
         },
         Cause::RateLimited},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.what);
        // Each case ends its guest's connection, so the next needs a new relay, host and room.
        Mesa m;
        m.abrir();
        if (::testing::Test::HasFatalFailure()) return;
        c.envia(m);
        // closed is empty until the relay ends the connection, so the wait also makes the
        // dereference below valid.
        ASSERT_TRUE(m.relay.pump([&] { return m.raw->closed.has_value(); }));
        EXPECT_EQ(*m.raw->closed, c.causa);
        ASSERT_TRUE(m.relay.pump([&] {
            auto* o = m.d.find(P + "pAdvExit");
            return o && o->active_self();
        })) << "the host did not show that the opponent left";
        // The notice appears over the club choice; the host has not changed scene.
        EXPECT_EQ(m.d.scene(), online::cenas_apos_lobby[0]);
        auto& novo = m.relay.welcomed_phone(online::impressao_dados_originais(), "Nova");
        EXPECT_TRUE(novo.conn.ready()) << "the relay went down";
    }
}

// A guest that never sends its line-up or its order: after the host's clock and a short
// grace, the host gives it its stored line-up and the computer's order, and both move on.
TEST_F(ComClubeDaCasa, AGuestThatNeverSubmitsPlaysItsStoredChoices) {
    using namespace online::vistas;
    auto& gm = *m.selecao();
    auto outro = online::Clube_No_Lugar(gm.ligas(), 1, 0);
    m.chamar(selecao, "SetOkVis", seq({0, 1, outro->clube_ID}));
    ASSERT_TRUE(m.relay.pump([&] { return shell::dentro(m.d.find(P + "panel_fichatec")); }));
    ASSERT_TRUE(m.d.press(P + "panel_fichatec/btnFichaTecOk"));
    ASSERT_TRUE(m.proxima_cena(online::cenas_apos_lobby[1]));
    m.d.seconds(1.2);
    ASSERT_TRUE(m.d.press(P + "Rodape/btnJogar"));
    // The host has submitted and the guest stays silent. After 92 more seconds of engine time
    // visOk must still be false, so the default can only arrive during the wait in proxima_cena.
    m.passo_de(92);
    EXPECT_FALSE(m.envio()->visOk) << "the default came before the grace";
    ASSERT_TRUE(m.proxima_cena(online::cenas_apos_lobby[2]));
    auto padrao = online::Escalacao_Padrao(outro, online::Formacoes_Originais());
    EXPECT_EQ(ids(D::escalaVis), ids(padrao.jogadores));
    m.d.seconds(1.2);
    ASSERT_TRUE(m.d.press(P + "Rodape/btnJogar"));
    ASSERT_TRUE(m.proxima_cena(online::cenas_apos_lobby[3]));
    EXPECT_EQ(D::ordemVis, online::Ordem_Padrao(D::escalaVis, outro.get()));
}

// A scene after the lobby opened without what the scenes before it write goes back to
// the lobby.
TEST(ChamadasForjadas, AnOnlineSceneWithAnIncompleteRecordReturnsToTheLobby) {
    // Opens the line-up and the kicking order directly, with no relay and no club choice before
    // them, so the clubs they need were not written in this session.
    for (const char* cena : {online::cenas_apos_lobby[1], online::cenas_apos_lobby[2]}) {
        SCOPED_TRACE(cena);
        DriverOptions o = opcoes();
        o.scene = cena;
        Driver d(o);
        EXPECT_TRUE(d.run_until_scene(online::cena_lobby, 10));
        EXPECT_TRUE(d.log().contains("back to the lobby"));
    }
}
