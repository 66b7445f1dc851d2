// The online match played through the headless driver over a relay on loopback:
// two game phones in this process (or a game host and a hand-driven raw guest that
// forges calls) enter "Multiplayer_Gameplay" with the record filled as the scenes
// before it fill it, run the intro and the toss, and take every kick.
#include <gtest/gtest.h>

#include "data/dados_jogo.hpp"
#include "data/db_load_original.hpp"
#include "engine/net/net_client.hpp"
#include "engine/ui/input_field.hpp"
#include "match/bola_amistoso.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/partida_padrao.hpp"
#include "match/regras/ordem_cobranca.hpp"
#include "online/cenas_online.hpp"
#include "online/partida/gm_gameplay_multiplayer.hpp"
#include "online/partida/ui_manager_multiplayer.hpp"
#include "online/protocolo/cliente_online.hpp"
#include "support/relay_harness.hpp"

using namespace engine::net;
using data::Dados_Jogo_Multiplayer;
using online::GM_Gameplay_Multiplayer;
using online::UI_Manager_Multiplayer;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::RawPhone;
using penalti::testing::RelayHarness;

namespace {

const std::string P = "Canvas_P/";
const char* const Gameplay = online::cenas_apos_lobby[3];

DriverOptions opcoes(bool paisagem) {
    DriverOptions o;
    o.scene = "Multiplayer_Lobby";
    o.frame_time = 1.f / 30;
    if (paisagem) o.width = 960, o.height = 540;
    return o;
}

bool aberto(Driver& d, const std::string& caminho, const std::string& canvas = P) {
    auto* o = d.find(canvas + caminho);
    return o && o->active_in_hierarchy();
}

GM_Gameplay_Multiplayer* gm(Driver& d) { return d.engine().find_object_of_type<GM_Gameplay_Multiplayer>(); }
UI_Manager_Multiplayer* ui(Driver& d) { return d.engine().find_object_of_type<UI_Manager_Multiplayer>(); }

// What the line-up and kicking-order scenes leave in the record: two clubs of the
// unedited data with their stored starters and the computer's orders.
void preencher_registro(bool chuva) {
    auto* db = data::DB_Load_Original::instance();
    ASSERT_TRUE(db);
    std::vector<std::shared_ptr<data::Clube_Copa>> clubes;
    for (auto& c : db->clubes)
        if (c && match::Titulares_Do_Clube(*c).size() == 11 && c->escalacao) clubes.push_back(c);
    ASSERT_GE(clubes.size(), 2u);
    using D = Dados_Jogo_Multiplayer;
    D::mandante = clubes[0];
    D::visitante = clubes[1];
    D::escalaMdt = match::Titulares_Do_Clube(*D::mandante);
    D::escalaVis = match::Titulares_Do_Clube(*D::visitante);
    D::formacaoMdt.assign(D::mandante->escalacao->posicao.begin(), D::mandante->escalacao->posicao.end());
    D::formacaoVis.assign(D::visitante->escalacao->posicao.begin(), D::visitante->escalacao->posicao.end());
    D::ordemMdt = match::Camisas(match::Ordem_Por_Estilo(D::escalaMdt, D::mandante->tec_estilo));
    D::ordemVis = match::Camisas(match::Ordem_Por_Estilo(D::escalaVis, D::visitante->tec_estilo));
    D::kitCasa = "Casa";
    D::kitFora = "Fora";
    D::horario = 1;
    D::clima = chuva ? 1 : 0;
    D::estadio = D::mandante->estadio_ID;
}

void conectar(RelayHarness& relay, Driver& d, const std::string& apelido, const std::string& C) {
    ASSERT_TRUE(d.press(C + "Inicio/Btn_Conectar"));
    ASSERT_TRUE(relay.pump([&] { return aberto(d, "Painel_Login", C); }));
    d.find(C + "Painel_Login/Card/Conteudo/Ipt_Nome")->get<engine::InputField>()->set_text(apelido);
    relay.pump([] { return false; }, 0.2);
}

// The headless clock runs many times faster than the wall's: the relay's per-second
// limits are widened to match (the flood row of the forged calls keeps the real ones).
engine::net::RelayLimits limites_rapidos() {
    engine::net::RelayLimits l;
    l.calls_per_second *= 50;
    l.call_burst *= 50;
    l.frames_per_second *= 50;
    l.frame_burst *= 50;
    return l;
}

// Two game phones in one room, in the match scene.
struct Partida {
    RelayHarness relay{limites_rapidos()};
    std::unique_ptr<Driver> host, guest;
    std::string C = P;

    void abrir(bool paisagem = false, bool chuva = false) {
        ASSERT_TRUE(relay.ok()) << relay.error();
        C = paisagem ? "Canvas_L/" : P;
        host = std::make_unique<Driver>(opcoes(paisagem));
        guest = std::make_unique<Driver>(opcoes(paisagem));
        for (Driver* d : {host.get(), guest.get()}) {
            relay.add(*d);
            NetClient::of(d->engine()).set_address_override(relay.address());
            d->seconds(1.2);
        }
        conectar(relay, *host, "Ana", C);
        conectar(relay, *guest, "Bia", C);
        ASSERT_TRUE(host->press(C + "Painel_Login/Card/Conteudo/Btn_Jogar"));
        ASSERT_TRUE(relay.pump([&] { return NetClient::of(host->engine()).in_room(); }));
        ASSERT_TRUE(guest->press(C + "Painel_Login/Card/Conteudo/Btn_Jogar"));
        // The host takes both phones on to the club choice; the record is filled as the
        // scenes after it would, and the host opens the match.
        ASSERT_TRUE(relay.pump([&] {
            return host->scene() == online::cenas_apos_lobby[0] && guest->scene() == online::cenas_apos_lobby[0];
        }));
        preencher_registro(chuva);
        if (::testing::Test::HasFatalFailure()) return;
        auto& n = NetClient::of(host->engine());
        ASSERT_TRUE(n.load_scene(host->engine().scenes().index_of(Gameplay)));
        ASSERT_TRUE(relay.pump([&] { return host->scene() == Gameplay && guest->scene() == Gameplay; }));
    }
    // Both phones on until the condition holds or this much game time passes.
    bool ate(const std::function<bool()>& cond, double segundos = 60) {
        double fim = host->engine().time().time + segundos;
        return relay.pump([&] { return cond() || host->engine().time().time >= fim; }, 120) && cond();
    }
    void passo(double segundos) {
        double fim = host->engine().time().time + segundos;
        relay.pump([&] { return host->engine().time().time >= fim; }, 120);
    }
    Driver& de(bool doHost) { return doHost ? *host : *guest; }
    // The phone that kicks this turn (the host plays the home side).
    Driver& batedor() { return de(gm(*host)->casaBatendo); }
    Driver& defensor() { return de(!gm(*host)->casaBatendo); }

    // Through the intro and the toss: the host takes yellow, the winner kicks first.
    void toss(bool escolher = true) {
        ASSERT_TRUE(ate([&] { return aberto(*host, "Menu_Moeda/Escolha_Cor", C); }, 40)) << "the toss never opened";
        EXPECT_FALSE(guest->press(C + "Menu_Moeda/Escolha_Cor/Btn_Azul")) << "the guest chose the coin's colour";
        ASSERT_TRUE(host->press(C + "Menu_Moeda/Escolha_Cor/Btn_Amarelo"));
        ASSERT_TRUE(ate([&] { return aberto(*host, "Menu_Moeda/Escolha_Batida", C) && aberto(*guest, "Menu_Moeda/Escolha_Batida", C); }, 20));
        bool hostVenceu = ui(*host)->HostVenceu();
        EXPECT_EQ(ui(*guest)->HostVenceu(), hostVenceu);
        if (escolher) {
            EXPECT_FALSE(de(!hostVenceu).press(C + "Menu_Moeda/Escolha_Batida/Btn_Bater")) << "the loser chose";
            ASSERT_TRUE(de(hostVenceu).press(C + "Menu_Moeda/Escolha_Batida/Btn_Bater"));
        }
        ASSERT_TRUE(ate([&] { return gm(*host)->partidaIniciada && gm(*guest)->partidaIniciada; }, 30));
    }
    // Waits for the whistle of the next turn: the kicker's attack and the keeper's defence shown.
    bool apito() {
        return ate([&] {
            auto* g = gm(*host);
            return g->placar.fimJogo || (aberto(batedor(), "Ataque", C) && aberto(defensor(), "Defesa", C));
        }, 30);
    }
    // Waits until the turn's kick has its result and the next turn is set up (or the end).
    bool fim_do_turno(int turnos) {
        return ate([&] {
            auto* g = gm(*host);
            return !g || g->placar.fimJogo || g->turnos_iniciados() > turnos;
        }, 60) && gm(*host);
    }
};

class PartidaOnline : public ::testing::Test, public Partida {};

}  // namespace

TEST_F(PartidaOnline, TwoPhonesPlayAWholeShootOutAndAgreeOnEveryKick) {
    abrir(false, true);
    if (HasFatalFailure()) return;
    toss();
    if (HasFatalFailure()) return;
    auto* gh = gm(*host);
    auto* gg = gm(*guest);
    EXPECT_EQ(gh->casaBatendo, gg->casaBatendo) << "the phones disagree on who kicks first";
    EXPECT_TRUE(gh->chuva && gh->chuva->active_self()) << "the host's rain did not reach the pitch";

    int manual = 0, automatico = 0, sem_entrada = 0;
    for (int k = 0; k < 30 && !gh->placar.fimJogo; ++k) {
        SCOPED_TRACE("kick " + std::to_string(k + 1));
        if (!apito()) {
            for (auto& e : host->log().entries()) std::printf("H %s\n", e.text.c_str());
            for (auto& e : guest->log().entries()) std::printf("G %s\n", e.text.c_str());
            FAIL() << "the whistle never came";
        }
        if (gh->placar.fimJogo) break;
        int turnos = gh->turnos_iniciados();
        EXPECT_EQ(gg->jogC ? gg->jogC->jogador_id : 0, gh->jogC->jogador_id) << "the phones show other kickers";
        EXPECT_EQ(gg->jogG ? gg->jogG->jogador_id : 0, gh->jogG->jogador_id);
        Driver& bat = batedor();
        Driver& def = defensor();
        if (k == 2) {
            // No input at all: the clock runs out and the kicking phone kicks with what it holds.
            ++sem_entrada;
        } else {
            if (k % 3 == 1) {
                // The keeper by hand: automatic off, then the dive before the kick.
                ASSERT_TRUE(def.press(C + "Defesa/Btn_AutoGK"));
                ASSERT_TRUE(ate([&] { return !gh->automaticGk; }, 2));
                ASSERT_TRUE(def.press(C + "Defesa/Btn_Defesa"));
                ASSERT_TRUE(ate([&] { return gh->mergulhou(); }, 2)) << "the manual dive never reached the host";
                ++manual;
            } else {
                ++automatico;
            }
            if (k % 2 == 0) ASSERT_TRUE(bat.press(C + "Ataque/Btn_Efeito"));
            ASSERT_TRUE(bat.press(C + "Ataque/Btn_Chute"));
            EXPECT_FALSE(bat.press(C + "Ataque/Btn_Chute")) << "the kick button took a second kick";
        }
        if (!fim_do_turno(turnos)) {
            for (auto& e : host->log().entries()) if (e.level != engine::log::Level::Info || e.text.find("Multiplayer") != std::string::npos || e.text.find("Online") != std::string::npos) std::printf("H %s\n", e.text.c_str());
            FAIL() << "the turn never ended in " << host->scene();
        }
        // The guest's score is the host's as soon as the host's calls arrive.
        ate([&] { return gg->placar.placarCasa == gh->placar.placarCasa && gg->placar.placarFora == gh->placar.placarFora; }, 1);
        EXPECT_EQ(gg->placar.placarCasa, gh->placar.placarCasa);
        EXPECT_EQ(gg->placar.placarFora, gh->placar.placarFora);
    }
    for (auto& e : guest->log().entries()) if (e.text.find("refused") != std::string::npos || e.text.find("dropped") != std::string::npos) ADD_FAILURE() << "G " << e.text;
    ASSERT_TRUE(gh->placar.fimJogo) << "no result after thirty kicks";
    EXPECT_GE(manual, 1);
    EXPECT_GE(automatico, 1);
    EXPECT_EQ(sem_entrada, 1);
    // The knockout rule: decided, never level; the guest's score is the host's.
    ASSERT_TRUE(ate([&] { return gg->placar.fimJogo; }, 5));
    const auto& p = gh->placar;
    EXPECT_NE(p.placarCasa, p.placarFora);
    if (!p.alternadas) EXPECT_TRUE(match::Fora_De_Alcance(p));
    else EXPECT_EQ(p.contaBatidaCasa, p.contaBatidaFora);
    EXPECT_EQ(gg->placar.placarCasa, p.placarCasa);
    EXPECT_EQ(gg->placar.placarFora, p.placarFora);
    EXPECT_EQ(gh->recusadas + gg->recusadas, 0) << "an honest match had calls refused";
    for (auto& e : host->log().entries()) if (e.text.find("refused") != std::string::npos || e.text.find("dropped") != std::string::npos) ADD_FAILURE() << e.text;
    EXPECT_TRUE(host->log().contains("the host kicks for it") == false) << "a live phone was kicked for";

    // The end panel on both phones, one win credited to the winner's phone.
    ASSERT_TRUE(ate([&] { return aberto(*host, "Fim", C) && aberto(*guest, "Fim", C); }, 6));
    EXPECT_EQ(host->text(C + "Fim/Card/Placar_Mdt"), std::to_string(p.placarCasa));
    EXPECT_EQ(guest->text(C + "Fim/Card/Placar_Mdt"), std::to_string(p.placarCasa));
    EXPECT_EQ(guest->text(C + "Fim/Card/Placar_Vis"), std::to_string(p.placarFora));
    EXPECT_EQ(ui(*host)->vitoriasCreditadas + ui(*guest)->vitoriasCreditadas, 1);
    EXPECT_EQ(ui(p.placarCasa > p.placarFora ? *host : *guest)->vitoriasCreditadas, 1);

    // Both leave; the other's leaving after the final whistle shows no panel.
    ASSERT_TRUE(host->press(C + "Fim/Card/Btn_Sair"));
    ASSERT_TRUE(ate([&] { return host->scene() == online::cena_lobby; }, 10));
    passo(1);
    EXPECT_FALSE(aberto(*guest, "pAdvExit", C)) << "a decided match showed the opponent-left panel";
    ASSERT_TRUE(guest->press(C + "Fim/Card/Btn_Sair"));
    ASSERT_TRUE(ate([&] { return guest->scene() == online::cena_lobby; }, 10));
    EXPECT_EQ(Dados_Jogo_Multiplayer::mandante, nullptr) << "the record outlived the match";
    EXPECT_EQ(ui(*host) == nullptr, true);
}
