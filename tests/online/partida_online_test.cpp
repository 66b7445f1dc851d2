// The online match played through the headless driver over a relay on loopback:
// two game phones in this process (or a game host and a hand-driven raw guest that
// forges calls) enter "Multiplayer_Gameplay" with the record filled as the scenes
// before it fill it, run the intro and the toss, and take every kick.
#include "support/partida_online.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

#include "data/dados_jogo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/net/net_client.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/input_field.hpp"
#include "match/bola_amistoso.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/partida_padrao.hpp"
#include "online/cenas_online.hpp"
#include "online/lobby/convite.hpp"
#include "online/partida/compromisso_chute.hpp"
#include "online/partida/gm_gameplay_multiplayer.hpp"
#include "online/partida/ui_manager_multiplayer.hpp"
#include "online/protocolo/cliente_online.hpp"
#include "shell/audio/audio_manager.hpp"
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

using penalti::testing::aberto;
using penalti::testing::figuras;
using penalti::testing::gm;
using penalti::testing::limites_rapidos;
using penalti::testing::ui;

const std::string& P = penalti::testing::Canvas_Retrato;
const char* const Gameplay = online::cenas_apos_lobby[3];

DriverOptions opcoes(bool paisagem) { return penalti::testing::opcoes_online(paisagem); }

// Two game phones in one room, in the match scene; the shared steps checked as they go.
struct Partida : penalti::testing::Partida_Online {
    void abrir(bool paisagem = false, bool chuva = false) { ASSERT_EQ(Partida_Online::abrir(paisagem, chuva), ""); }
    void toss(bool escolher = true) { ASSERT_EQ(Partida_Online::toss(escolher), ""); }
};

class PartidaOnline : public ::testing::Test, public Partida {};

}  // namespace

// The strike's burst stands on this phone, showing (looked up in the phone's own engine).
bool mostra_impacto(Driver& d) {
    auto* im = d.find("Impacto");
    auto* img = im ? im->child("Imagem") : nullptr;
    return img && img->active_in_hierarchy();
}

TEST_F(PartidaOnline, TwoPhonesPlayAWholeShootOutAndAgreeOnEveryKick) {
    abrir(false, true);
    if (HasFatalFailure()) return;
    toss();
    if (HasFatalFailure()) return;
    auto* gh = gm(*host);
    auto* gg = gm(*guest);
    EXPECT_EQ(gh->casaBatendo, gg->casaBatendo) << "the phones disagree on who kicks first";
    EXPECT_TRUE(gh->chuva && gh->chuva->active_self()) << "the host's rain did not reach the pitch";

    int manual = 0, manual_na_corrida = 0, automatico = 0, sem_entrada = 0;
    penalti::testing::Figuras_Online anteriores;
    for (int k = 0; k < 30 && !gh->placar.fimJogo; ++k) {
        SCOPED_TRACE("kick " + std::to_string(k + 1));
        // Every state each phone's keeper plays from the new turn's set-up to the whistle.
        std::set<std::string> estados_h, estados_g;
        const int novo = gh->turnos_iniciados();  // the last turn ended with this one set up
        auto estado_goleiro = [](GM_Gameplay_Multiplayer* g) {
            auto* gk = g->Goleiro();
            return gk && gk->anim ? gk->anim->current_state() : std::string();
        };
        ate(
            [&] {
                if (gh->turnos_iniciados() == novo && gg->turnos_iniciados() == novo) {
                    estados_h.insert(estado_goleiro(gh));
                    estados_g.insert(estado_goleiro(gg));
                }
                return gh->placar.fimJogo || (aberto(batedor(), "Ataque", C) && aberto(defensor(), "Defesa", C));
            },
            30);
        if (!apito()) {
            for (auto& e : host->log().entries()) std::printf("H %s\n", e.text.c_str());
            for (auto& e : guest->log().entries()) std::printf("G %s\n", e.text.c_str());
            FAIL() << "the whistle never came";
        }
        if (gh->placar.fimJogo) break;
        int turnos = gh->turnos_iniciados();
        // One ball, one kicker and one keeper on the guest each turn; the last turn's gone by the host's word.
        ASSERT_TRUE(ate([&] { return gg->turnos_iniciados() == turnos; }, 2));
        const auto estas = figuras(*guest);
        EXPECT_TRUE(estas.uma_de_cada()) << estas.bolas.size() << " balls, " << estas.batedores.size() << " kickers, "
                                         << estas.goleiros.size() << " keepers on the guest";
        for (uint64_t id : anteriores.todas())
            EXPECT_EQ(guest->engine().lookup(id), nullptr) << "a figure of the last turn still stands on the guest";
        EXPECT_EQ(gg->figuras_destruidas(), 3 * (turnos - 1)) << "the host's Destroy_Object did not end each figure";
        EXPECT_EQ(gh->figuras_destruidas(), 3 * (turnos - 1));
        anteriores = estas;
        EXPECT_EQ(gg->jogC ? gg->jogC->jogador_id : 0, gh->jogC->jogador_id) << "the phones show other kickers";
        EXPECT_EQ(gg->jogG ? gg->jogG->jogador_id : 0, gh->jogG->jogador_id);
        // The keeper's own taunt as the turn opens is the host's, so both phones showed the same states.
        EXPECT_FALSE(estados_h.empty());
        EXPECT_EQ(estados_h, estados_g) << "the keeper played other states on the two phones as the turn opened";
        Driver& bat = batedor();
        Driver& def = defensor();
        if (k == 2) {
            // No input at all: the clock runs out and the kicking phone kicks with what it holds.
            ++sem_entrada;
        } else {
            // The keeper by hand: before the kick his dive stays on his phone, during the
            // run-up it goes at once, as in every match.
            const bool mao_antes = k % 3 == 1, mao_na_corrida = !mao_antes && k % 4 == 3;
            if (mao_antes) {
                ASSERT_TRUE(def.press(C + "Defesa/Btn_AutoGK"));
                ASSERT_TRUE(def.press(C + "Defesa/Btn_Defesa"));
                ASSERT_TRUE(gm(def)->defesa_guardada());
                passo(0.5);
                EXPECT_FALSE(gh->mergulhou()) << "the dive left the keeper's phone before the kick was fixed";
                EXPECT_FALSE(gm(bat)->mergulhou());
                ++manual;
            } else if (!mao_na_corrida) {
                ++automatico;
            }
            if (k % 2 == 0) {
                ASSERT_TRUE(bat.press(C + "Ataque/Btn_Efeito"));
            }
            ASSERT_TRUE(gg->bola);
            const float x0 = gg->bola->transform().position().x;
            ASSERT_TRUE(bat.press(C + "Ataque/Btn_Chute"));
            EXPECT_FALSE(bat.press(C + "Ataque/Btn_Chute")) << "the kick button took a second kick";
            if (mao_antes) {
                ASSERT_TRUE(ate([&] { return gh->mergulhou(); }, 2)) << "the held dive never reached the host";
                EXPECT_FALSE(gh->jogando) << "the held dive came only with the strike";
            }
            if (mao_na_corrida) {
                // The kick is fixed and the kicker runs up: the keeper's controls are still there.
                ASSERT_TRUE(ate([&] { return gm(def)->chute_recebido(); }, 2));
                passo(0.3);
                EXPECT_FALSE(gh->jogando);
                ASSERT_TRUE(aberto(def, "Defesa", C)) << "the keeper's controls went at the kick";
                ASSERT_TRUE(def.press(C + "Defesa/Btn_AutoGK"));
                ASSERT_TRUE(def.press(C + "Defesa/Btn_Defesa")) << "no dive by hand in the run-up";
                ASSERT_TRUE(ate([&] { return gh->mergulhou(); }, 2)) << "the run-up's dive never reached the host";
                EXPECT_FALSE(gh->jogando) << "the run-up's dive came after the strike";
                ++manual_na_corrida;
            }
            // Both phones show the strike's burst.
            bool burst_host = false, burst_guest = false;
            EXPECT_TRUE(ate(
                [&] {
                    burst_host = burst_host || mostra_impacto(*host);
                    burst_guest = burst_guest || mostra_impacto(*guest);
                    return burst_host && burst_guest;
                },
                2))
                << "burst on the host " << burst_host << ", on the guest " << burst_guest;
            // The guest's ball only shows, and it shows the host's flight.
            ASSERT_TRUE(ate([&] { return gh->jogando; }, 10));
            passo(0.3);
            ASSERT_TRUE(gh->bola && gg->bola);
            EXPECT_GT(gg->bola->transform().position().x, x0 + 1) << "the guest's ball never left the spot";
            // Where the host's ball came to rest, the guest's stands.
            ASSERT_TRUE(ate([&] { return !gh->jogando; }, 15));
            passo(0.2);
            EXPECT_LT((gh->bola->transform().position() - gg->bola->transform().position()).length(), 0.5f)
                << "the guest's ball is not where the host's is";
        }
        if (!fim_do_turno(turnos)) {
            for (auto& e : host->log().entries())
                if (e.level != engine::log::Level::Info || e.text.find("Multiplayer") != std::string::npos ||
                    e.text.find("Online") != std::string::npos)
                    std::printf("H %s\n", e.text.c_str());
            FAIL() << "the turn never ended in " << host->scene();
        }
        // The guest's score is the host's as soon as the host's calls arrive.
        ate(
            [&] {
                return gg->placar.placarCasa == gh->placar.placarCasa && gg->placar.placarFora == gh->placar.placarFora;
            },
            1);
        EXPECT_EQ(gg->placar.placarCasa, gh->placar.placarCasa);
        EXPECT_EQ(gg->placar.placarFora, gh->placar.placarFora);
    }
    for (auto& e : guest->log().entries())
        if (e.text.find("refused") != std::string::npos || e.text.find("dropped") != std::string::npos)
            ADD_FAILURE() << "G " << e.text;
    ASSERT_TRUE(gh->placar.fimJogo) << "no result after thirty kicks";
    EXPECT_GE(manual, 1);
    EXPECT_GE(manual_na_corrida, 1);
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
    for (auto& e : host->log().entries())
        if (e.text.find("refused") != std::string::npos || e.text.find("dropped") != std::string::npos)
            ADD_FAILURE() << e.text;
    EXPECT_TRUE(host->log().contains("the host kicks for it") == false) << "a live phone was kicked for";

    // The end panel on both phones, one win credited to the winner's phone.
    ASSERT_TRUE(ate([&] { return aberto(*host, "Fim", C) && aberto(*guest, "Fim", C); }, 6));
    EXPECT_EQ(host->text(C + "Fim/Card/Placar_Mdt"), std::to_string(p.placarCasa));
    EXPECT_EQ(guest->text(C + "Fim/Card/Placar_Mdt"), std::to_string(p.placarCasa));
    EXPECT_EQ(guest->text(C + "Fim/Card/Placar_Vis"), std::to_string(p.placarFora));
    EXPECT_EQ(ui(*host)->vitoriasCreditadas + ui(*guest)->vitoriasCreditadas, 1);
    EXPECT_EQ(ui(p.placarCasa > p.placarFora ? *host : *guest)->vitoriasCreditadas, 1);
    // The last turn's figures stay to the end of the scene.
    const auto finais = figuras(*guest);
    EXPECT_EQ(finais.todas(), anteriores.todas()) << "the last turn's figures did not stay on the guest";
    EXPECT_TRUE(figuras(*host).uma_de_cada());
    EXPECT_FALSE(guest->log().contains("still stood"))
        << "the guest replaced figures the host's word should have ended";

    // Both leave; the other's leaving after the final whistle shows no panel.
    ASSERT_TRUE(host->press(C + "Fim/Card/Btn_Sair"));
    ASSERT_TRUE(ate([&] { return host->scene() == online::cena_lobby; }, 10));
    passo(1);
    EXPECT_FALSE(aberto(*guest, "pAdvExit", C)) << "a decided match showed the opponent-left panel";
    ASSERT_TRUE(guest->press(C + "Fim/Card/Btn_Sair"));
    ASSERT_TRUE(ate([&] { return guest->scene() == online::cena_lobby; }, 10));
    EXPECT_EQ(Dados_Jogo_Multiplayer::mandante, nullptr) << "the record outlived the match";
    EXPECT_EQ(ui(*host) == nullptr, true);
    // Back in the lobby each phone's nickname is still the one typed before the match.
    for (auto par : {std::pair{host.get(), "Ana"}, std::pair{guest.get(), "Bia"}}) {
        auto* d = par.first;
        const char* apelido = par.second;
        ASSERT_TRUE(ate([&] { return aberto(*d, "Inicio", C); }, 5));
        ASSERT_TRUE(d->press(C + "Inicio/Btn_Conectar"));
        ASSERT_TRUE(ate([&] { return aberto(*d, "Painel_Login", C); }, 10));
        EXPECT_EQ(d->find(C + "Painel_Login/Card/Conteudo/Ipt_Nome")->get<engine::InputField>()->text(), apelido);
    }
}

// ---------------------------------------------------------------------------
// A raw phone plays the guest in the match and forges calls.

namespace {

struct MesaPartida {
    RelayHarness relay{limites_rapidos()};
    std::unique_ptr<Driver> d;
    RawPhone* raw = nullptr;
    uint32_t passo = 0;

    void abrir() {
        ASSERT_TRUE(relay.ok()) << relay.error();
        d = std::make_unique<Driver>(opcoes(false));
        relay.add(*d);
        NetClient::of(d->engine()).set_address_override(relay.address());
        d->seconds(1.2);
        ASSERT_EQ(penalti::testing::conectar(relay, *d, "Ana", P), "");
        ASSERT_TRUE(d->press(P + "Painel_Login/Card/Conteudo/Btn_Jogar"));
        ASSERT_TRUE(relay.pump([&] { return NetClient::of(d->engine()).in_room(); }));
        raw = &relay.welcomed_phone(online::impressao_dados_originais(), "Raw");
        raw->conn.send(JoinRandom{});
        ASSERT_TRUE(relay.pump([&] { return d->scene() == online::cenas_apos_lobby[0] && raw->last<SceneLoad>(); }));
        seguir();
        ASSERT_EQ(penalti::testing::preencher_registro(false), "");
        int antes = raw->count<SceneLoad>();
        ASSERT_TRUE(NetClient::of(d->engine()).load_scene(d->engine().scenes().index_of(Gameplay)));
        ASSERT_TRUE(relay.pump([&] { return d->scene() == Gameplay && raw->count<SceneLoad>() > antes; }));
        seguir();
        // A nickname the relay would refuse: control characters, far past sixteen characters.
        chamar(online::vistas::partida, "StartVis", {std::string("\x1b[31mRaw\x07 ") + std::string(50, 'x')});
    }
    void seguir() {
        passo = raw->last<SceneLoad>()->step;
        raw->conn.send(SceneReady{passo});
    }
    void chamar(const char* vista, const char* nome, Args args = {}, int delta = 0) {
        raw->conn.send(CallOut{passo + uint32_t(delta), vista, nome, std::move(args)});
    }
    bool ate(const std::function<bool()>& cond, double segundos = 60) {
        double fim = d->engine().time().time + segundos;
        return relay.pump([&] { return cond() || d->engine().time().time >= fim; }, 60) && cond();
    }
    // The host's last call of this name, as the raw phone received it.
    bool recebeu(const char* nome) {
        for (auto& m : raw->got)
            if (auto* c = std::get_if<CallIn>(&m); c && c->name == nome) return true;
        return false;
    }
};

// The raw guest's honest kick and its salt, as a kicking phone commits and reveals it.
const online::Chute_Online chute_honesto{12.f, engine::Vec3{49.9f, 1, 5}, 2};
const std::string sal_honesto = "0123456789abcdef0123456789abcdef";
std::string compromisso(const online::Chute_Online& k) { return online::Compromisso_Chute(k, sal_honesto); }
Args revelacao(const online::Chute_Online& k) { return {k.forca, k.alvo, int32_t(k.efeito), sal_honesto}; }

struct Forjada {
    const char* what;
    const char* vista;
    const char* nome;
    Args args;
    const char* log;  // what the host's log says of it
    int delta = 0;    // the scene step, from the room's
};

void injetar(MesaPartida& m, const std::vector<Forjada>& linhas) {
    for (auto& f : linhas) {
        int antes = m.d->log().count(f.log);
        m.chamar(f.vista, f.nome, f.args, f.delta);
        EXPECT_TRUE(m.relay.pump([&] { return m.d->log().count(f.log) > antes; }, 3))
            << f.what << ": the host did not log \"" << f.log << "\"";
    }
}

}  // namespace

TEST(PartidaForjada, EveryForgedOutOfTurnOrBrokenMatchCallIsRefusedAndTheHonestRecordStands) {
    using namespace online::vistas;
    using V = engine::Vec3;
    MesaPartida m;
    m.abrir();
    if (HasFatalFailure()) return;
    auto* g = gm(*m.d);
    auto* u = ui(*m.d);
    ASSERT_TRUE(m.ate([&] { return u->startIntro; }, 5)) << "the raw guest's start never opened the intro";
    for (auto& t : u->tela) {
        ASSERT_TRUE(t.nickVisFim);
        EXPECT_EQ(t.nickVisFim->text, "[31mRaw xxxxxxxx") << "the guest's nickname skipped the nickname rule";
    }

    // Before the toss: the host's calls, a second start, wrong types, choices out of phase.
    injetar(
        m,
        {
            {"the host's narration", partida, "Narracao", {int32_t(5)}, "Narracao dropped: only the host sends it"},
            {"the host's kicker pick",
             partida,
             "FindJogs",
             {int32_t(3), int32_t(4)},
             "FindJogs dropped: only the host sends it"},
            {"the coin's colour",
             partida,
             "SetEscolhaMoeda",
             {int32_t(1)},
             "SetEscolhaMoeda dropped: only the host sends it"},
            {"the final whistle",
             partida,
             "SetFimJogo_RPC",
             {int32_t(0), int32_t(9)},
             "SetFimJogo_RPC dropped: only the host sends it"},
            {"a host's figure state", goleiro, "PlayAnim", {int32_t(3)}, "PlayAnim dropped: only the host sends it"},
            {"the ball's position", bola, "SetPosicao", {V{60, 1, 0}}, "SetPosicao dropped: only the host sends it"},
            {"a second start",
             partida,
             "StartVis",
             {std::string("Again")},
             "StartVis from the guest refused: already started"},
            {"a commitment as a number",
             partida,
             "SetCompromisso_RPC",
             {int32_t(3)},
             "SetCompromisso_RPC dropped: argument 1 must be"},
            {"a kick without its salt",
             partida,
             "SetVelocity_RPC",
             {12.f, V{49.9f, 2, 0}, int32_t(0)},
             "SetVelocity_RPC dropped: takes 4 arguments"},
            {"a dive without its mode", partida, "SetCantoGK", {int32_t(3)}, "SetCantoGK dropped: takes 2 arguments"},
            {"the choice before the coin",
             partida,
             "SetEscolhaBatida",
             {true, true},
             "SetEscolhaBatida from the guest refused: before the toss"},
            {"a kick before any turn",
             partida,
             "SetCompromisso_RPC",
             {compromisso(chute_honesto)},
             "SetCompromisso_RPC from the guest refused: no turn is running"},
            {"a call of the line-up scene",
             escalacao,
             "SetEscalaVis",
             {},
             "SetEscalaVis dropped: belongs to the line-up"},
            {"a call of the scene before",
             selecao,
             "SetOkVis",
             {int32_t(0), int32_t(0), int32_t(1)},
             "SetOkVis dropped: belongs to the club choice"},
        });
    // A call stamped with a step the room has left is dropped by the relay, never run.
    m.chamar(partida, "SetProvocacao_RPC", {}, -1);

    // The toss: the host takes yellow; the loser's choice changes nothing, the winner's once.
    ASSERT_TRUE(m.ate([&] { return aberto(*m.d, "Menu_Moeda/Escolha_Cor"); }, 40));
    ASSERT_TRUE(m.d->press(P + "Menu_Moeda/Escolha_Cor/Btn_Amarelo"));
    ASSERT_TRUE(m.ate([&] { return aberto(*m.d, "Menu_Moeda/Escolha_Batida"); }, 20));
    ASSERT_TRUE(m.ate([&] { return m.recebeu("SetEscolhaVenc"); }, 2));
    bool guest_chuta;
    if (u->HostVenceu()) {
        injetar(m,
                {{"the loser's choice",
                  partida,
                  "SetEscolhaBatida",
                  {true, true},
                  "SetEscolhaBatida dropped: only the toss winner's phone sends it"}});
        ASSERT_TRUE(m.d->press(P + "Menu_Moeda/Escolha_Batida/Btn_Defender"));
        guest_chuta = true;
    } else {
        // The second argument claims the host; the relay's stamp says the guest.
        m.chamar(partida, "SetEscolhaBatida", {true, true});
        ASSERT_TRUE(m.ate([&] { return u->escolhaFeita; }, 3));
        injetar(m,
                {{"a second choice",
                  partida,
                  "SetEscolhaBatida",
                  {false, false},
                  "SetEscolhaBatida from the guest refused: the choice is already made"}});
        guest_chuta = true;
    }
    ASSERT_TRUE(m.ate([&] { return g->turnos_iniciados() == 1; }, 20));
    EXPECT_EQ(g->casaBatendo, !guest_chuta) << "the guest's claim to be the host was believed";

    // The guest kicks first. Before the whistle: no kick; then its commitment once; its
    // numbers only at the strike, and only the ones committed to.
    // The guest cannot end the host's figures, on their views or any other.
    const auto figuras_host = figuras(*m.d);
    ASSERT_TRUE(figuras_host.uma_de_cada());
    injetar(m,
            {
                {"the ball's end by the guest",
                 bola,
                 "Destroy_Object",
                 {},
                 "Destroy_Object dropped: only the host sends it"},
                {"the kicker's end by the guest",
                 batedor,
                 "Destroy_Object",
                 {},
                 "Destroy_Object dropped: only the host sends it"},
                {"the keeper's end by the guest",
                 goleiro,
                 "Destroy_Object",
                 {},
                 "Destroy_Object dropped: only the host sends it"},
                {"a figure's end on a view nobody has",
                 "Bola_Reserva",
                 "Destroy_Object",
                 {},
                 "Destroy_Object dropped: not an online message on view Bola_Reserva"},
                {"a kick before the whistle",
                 partida,
                 "SetCompromisso_RPC",
                 {compromisso(chute_honesto)},
                 "SetCompromisso_RPC from the guest refused: the referee has not whistled"},
                {"a dive by the kicker",
                 partida,
                 "SetCantoGK",
                 {int32_t(4), true},
                 "SetCantoGK dropped: only the defender's phone sends it"},
            });
    ASSERT_TRUE(m.ate([&] { return g->autorizado; }, 10));
    injetar(m,
            {
                {"a commitment cut short",
                 partida,
                 "SetCompromisso_RPC",
                 {std::string("abc123")},
                 "SetCompromisso_RPC from the guest refused: a commitment that is not 64 hex digits"},
                {"the numbers before any commitment", partida, "SetVelocity_RPC", revelacao(chute_honesto),
                 "SetVelocity_RPC from the guest refused: no commitment to reveal"},
                {"an aim position far from the goal",
                 partida,
                 "SetPosition_RPC",
                 {V{10, 2, 0}},
                 "SetPosition_RPC from the guest refused"},
                {"a glove streamed by the kicker",
                 partida,
                 "SetLuvaGK",
                 {int32_t(3)},
                 "SetLuvaGK dropped: not an online message"},
                {"a spin sent before the strike",
                 partida,
                 "SetEfeito_RPC",
                 {int32_t(2)},
                 "SetEfeito_RPC dropped: not an online message"},
            });
    EXPECT_EQ(figuras(*m.d).todas(), figuras_host.todas()) << "a forged call ended the host's figures";
    EXPECT_EQ(g->figuras_destruidas(), 0);
    EXPECT_FALSE(g->chute_recebido()) << "a refused kick was taken";
    m.chamar(partida, "SetCompromisso_RPC", {compromisso(chute_honesto)});
    ASSERT_TRUE(m.ate([&] { return g->chute_recebido(); }, 2)) << "the kicker's honest commitment was refused";
    injetar(m,
            {
                {"a second kick",
                 partida,
                 "SetCompromisso_RPC",
                 {compromisso({20.f, V{49.9f, 5, -7}, 0})},
                 "SetCompromisso_RPC from the guest refused: this turn's kick is already taken"},
                {"the numbers before the strike", partida, "SetVelocity_RPC", revelacao(chute_honesto),
                 "SetVelocity_RPC from the guest refused: the kick is revealed at the strike, not before"},
            });
    // At the strike the host asks nothing: its word that the ball is struck is the cue.
    ASSERT_TRUE(m.ate([&] { return m.recebeu("SetBatida_RPC"); }, 5));
    m.chamar(partida, "SetVelocity_RPC", revelacao(chute_honesto));
    ASSERT_TRUE(m.ate([&] { return g->jogando && g->Bola() && g->Bola()->chutou; }, 3))
        << "the honest numbers did not strike the ball";
    injetar(m,
            {
                {"the numbers replayed", partida, "SetVelocity_RPC", revelacao(chute_honesto),
                 "SetVelocity_RPC from the guest refused: this turn's kick is already revealed"},
            });
    EXPECT_EQ(g->velocity, chute_honesto.forca);
    EXPECT_EQ(g->efeito, chute_honesto.efeito);

    // The guest keeps goal next: the host's side of the turn is refused, and the keeper's
    // choice is taken only once the host's kick is fixed. Nothing of the host's kick
    // reaches the guest before the strike but its commitment.
    ASSERT_TRUE(m.ate([&] { return g->turnos_iniciados() == 2; }, 30)) << "the second turn never came";
    EXPECT_TRUE(g->casaBatendo);
    ASSERT_TRUE(m.ate([&] { return g->autorizado; }, 10));
    injetar(m,
            {
                {"the host's kick by the guest",
                 partida,
                 "SetCompromisso_RPC",
                 {compromisso(chute_honesto)},
                 "SetCompromisso_RPC dropped: only the kicker's phone sends it"},
                {"the host's forced kick",
                 partida,
                 "SetAnimaChute_RPC",
                 {},
                 "SetAnimaChute_RPC dropped: only the host sends it"},
                {"the host's question for the zone",
                 partida,
                 "Defender_RPC",
                 {},
                 "Defender_RPC dropped: only the host sends it"},
                {"the score by the guest",
                 partida,
                 "AtualizaPlacarUI_RPC",
                 {int32_t(0), int32_t(5)},
                 "AtualizaPlacarUI_RPC dropped: only the host sends it"},
                {"a dive zone out of range",
                 partida,
                 "SetCantoGK",
                 {int32_t(9), true},
                 "SetCantoGK from the guest refused: zone out of range"},
                {"a dive before the kick is fixed",
                 partida,
                 "SetCantoGK",
                 {int32_t(3), true},
                 "SetCantoGK from the guest refused: the kick is not fixed yet"},
            });
    EXPECT_FALSE(g->mergulhou());
    size_t antes_do_chute = m.raw->got.size();
    ASSERT_TRUE(m.d->press(P + "Ataque/Btn_Chute"));
    ASSERT_TRUE(m.ate([&] { return m.recebeu("SetCompromisso_RPC"); }, 3));
    injetar(m,
            {
                {"the automatic zone before the run-up asks it",
                 partida,
                 "SetCantoGK",
                 {int32_t(3), false},
                 "SetCantoGK from the guest refused: the automatic keeper answers at the run-up, not before"},
            });
    m.chamar(partida, "SetCantoGK", {int32_t(6), true});
    ASSERT_TRUE(m.ate([&] { return g->mergulhou(); }, 2)) << "the keeper's honest dive in the run-up was refused";
    EXPECT_EQ(g->cantoGK, 6);
    EXPECT_FALSE(g->automaticGk);
    injetar(m,
            {
                {"a second dive",
                 partida,
                 "SetCantoGK",
                 {int32_t(2), true},
                 "SetCantoGK from the guest refused: the keeper has already dived this turn"},
                {"a taunt after the dive",
                 partida,
                 "SetProvocacao_RPC",
                 {},
                 "SetProvocacao_RPC from the guest refused: no taunt now"},
            });
    EXPECT_EQ(g->cantoGK, 6);
    // What the guest heard of the host's kick: a commitment, then at the strike the numbers it binds.
    ASSERT_TRUE(m.ate([&] { return m.recebeu("SetVelocity_RPC"); }, 5));
    std::string hash;
    bool batida = false;
    for (size_t i = antes_do_chute; i < m.raw->got.size(); ++i) {
        auto* c = std::get_if<CallIn>(&m.raw->got[i]);
        if (!c) continue;
        if (c->name == "SetCompromisso_RPC") hash = std::get<std::string>(c->args[0]);
        if (c->name == "SetBatida_RPC") batida = true;
        if (c->name == "SetVelocity_RPC") {
            EXPECT_TRUE(batida) << "the host's numbers came before its strike";
            online::Chute_Online k{std::get<float>(c->args[0]), std::get<V>(c->args[1]), std::get<int32_t>(c->args[2])};
            EXPECT_EQ(online::Compromisso_Chute(k, std::get<std::string>(c->args[3])), hash)
                << "the host's numbers are not the kick it committed to";
        }
    }

    // The guest kicks again and reveals another kick than the one it committed to: the kick
    // is lost, and the match goes on.
    ASSERT_TRUE(m.ate([&] { return g->turnos_iniciados() == 3; }, 30)) << "the third turn never came";
    ASSERT_TRUE(m.ate([&] { return g->autorizado; }, 10));
    int fora = g->placar.placarFora;
    m.chamar(partida, "SetCompromisso_RPC", {compromisso(chute_honesto)});
    int batidas = 0;
    for (auto& r : m.raw->got)
        if (auto* c = std::get_if<CallIn>(&r); c && c->name == "SetBatida_RPC") ++batidas;
    ASSERT_TRUE(m.ate(
        [&] {
            int n = 0;
            for (auto& r : m.raw->got)
                if (auto* c = std::get_if<CallIn>(&r); c && c->name == "SetBatida_RPC") ++n;
            return n > batidas;
        },
        5));
    // Aimed where the keeper went, now that his dive is known.
    online::Chute_Online outro{chute_honesto.forca, V{49.9f, 1, 6}, 0};
    injetar(m,
            {
                {"numbers other than the committed ones", partida, "SetVelocity_RPC", revelacao(outro),
                 "SetVelocity_RPC from the guest refused: the kick does not match its commitment"},
                {"the committed numbers after a false reveal", partida, "SetVelocity_RPC", revelacao(chute_honesto),
                 "SetVelocity_RPC from the guest refused: this turn's kick is already revealed"},
            });
    ASSERT_TRUE(m.ate([&] { return g->turnos_iniciados() == 4 || g->placar.fimJogo; }, 30))
        << "a lost kick stopped the match";
    EXPECT_EQ(g->placar.placarFora, fora) << "a kick never truly revealed scored";
    EXPECT_TRUE(m.d->log().contains("the kick is lost"));

    // The relay is still up and the honest host still holds the room.
    auto& novo = m.relay.welcomed_phone(online::impressao_dados_originais(), "Nova");
    EXPECT_TRUE(novo.conn.ready()) << "the relay went down";
    EXPECT_EQ(m.d->scene(), Gameplay);
    EXPECT_FALSE(aberto(*m.d, "pAdvExit")) << "the forged calls ended the match";
}

// The host's word that ends a turn's figures: refused out of phase on both phones, and
// a word that never arrives still leaves the guest one figure of each.
TEST_F(PartidaOnline, TheHostsWordEndsEachTurnsFiguresAndALostOneNeverLeavesTwo) {
    abrir();
    if (HasFatalFailure()) return;
    auto* gh = gm(*host);
    auto* gg = gm(*guest);
    // Out of phase, from the host itself: before any figure stands, and while the turn is played.
    struct Caso {
        const char* quando;
        engine::net::NetView* GM_Gameplay_Multiplayer::*vista;
        const char* log;
    };
    auto recusar = [&](const Caso& caso) {
        SCOPED_TRACE(caso.quando);
        const auto antes = figuras(*guest);
        int rh = gh->recusadas, rg = gg->recusadas;
        ASSERT_TRUE((gh->*caso.vista)->rpc("Destroy_Object"));
        EXPECT_EQ(gh->recusadas, rh + 1) << "the host ended its own figure out of phase";
        EXPECT_TRUE(ate([&] { return gg->recusadas > rg; }, 2)) << "the guest took an out-of-phase end";
        EXPECT_TRUE(guest->log().contains(caso.log));
        EXPECT_EQ(figuras(*guest).todas(), antes.todas());
    };
    recusar({"in the intro", &GM_Gameplay_Multiplayer::pvBola, "Destroy_Object from the host refused: no ball stands"});
    toss();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(apito());
    const auto primeiras = figuras(*guest);
    ASSERT_TRUE(primeiras.uma_de_cada());
    for (const Caso& c : {Caso{"the kicker mid-turn", &GM_Gameplay_Multiplayer::pvBatedor,
                               "refused: the kicker's turn is still being played"},
                          Caso{"the keeper mid-turn", &GM_Gameplay_Multiplayer::pvGoleiro,
                               "refused: the keeper's turn is still being played"}})
        recusar(c);
    EXPECT_EQ(gh->figuras_destruidas() + gg->figuras_destruidas(), 0);

    // The host's word for this turn's figures is lost on the way to the guest.
    auto& rede = NetClient::of(guest->engine());
    rede.set_call_check([](const Call& c, std::string& why) {
        why = "lost on the way";
        return c.name != "Destroy_Object";
    });
    int turnos = gh->turnos_iniciados();
    ASSERT_TRUE(batedor().press(C + "Ataque/Btn_Chute"));
    ASSERT_TRUE(fim_do_turno(turnos));
    ASSERT_FALSE(gh->placar.fimJogo);
    ASSERT_TRUE(ate([&] { return gg->turnos_iniciados() > turnos; }, 2));
    online::cliente_online(guest->engine());  // the game's own check again
    EXPECT_EQ(gh->figuras_destruidas(), 3);
    EXPECT_EQ(gg->figuras_destruidas(), 0);
    EXPECT_EQ(guest->log().count("still stood at the new turn's set-up"), 3);
    const auto novas = figuras(*guest);
    EXPECT_TRUE(novas.uma_de_cada()) << novas.batedores.size() << " kickers on the guest";
    for (uint64_t id : primeiras.todas()) EXPECT_EQ(guest->engine().lookup(id), nullptr);
    EXPECT_TRUE(figuras(*host).uma_de_cada());
}

// ---------------------------------------------------------------------------
// Leaving and losing the connection

TEST(PartidaDesconexao, APhoneGoneInTheIntroWhileKickingOrKeepingOrTheRelayGoneNeverHangs) {
    enum class Quem { GuestSai, GuestDeixaSala, HostDeixaSala, GuestMorto, HostMorto, Relay };
    enum class Quando { Intro, Chutando, Defendendo };
    struct Caso {
        const char* what;
        Quem quem;
        Quando quando;
    } casos[] = {
        {"the guest leaves in the intro", Quem::GuestSai, Quando::Intro},
        {"the guest leaves while kicking", Quem::GuestSai, Quando::Chutando},
        // Out of the room without leaving the relay: the leaver is never credited.
        {"the guest leaves its room while kicking", Quem::GuestDeixaSala, Quando::Chutando},
        {"the host leaves its room while keeping", Quem::HostDeixaSala, Quando::Defendendo},
        {"the guest is killed while keeping", Quem::GuestMorto, Quando::Defendendo},
        {"the guest is killed while kicking", Quem::GuestMorto, Quando::Chutando},
        {"the host is killed while keeping", Quem::HostMorto, Quando::Defendendo},
        {"the relay goes while the host kicks", Quem::Relay, Quando::Chutando},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.what);
        Partida s;
        s.abrir();
        if (::testing::Test::HasFatalFailure()) return;
        bool intro = c.quando == Quando::Intro;
        if (intro) {
            ASSERT_TRUE(s.ate([&] { return ui(*s.host)->startIntro && ui(*s.guest)->startIntro; }, 10));
            s.passo(6);
        } else {
            s.toss();
            if (::testing::Test::HasFatalFailure()) return;
            // Play kicks until the phone that goes has the role of the case.
            bool sai_host = c.quem == Quem::HostMorto || c.quem == Quem::HostDeixaSala || c.quem == Quem::Relay;
            for (int k = 0; k < 4; ++k) {
                ASSERT_TRUE(s.apito());
                bool kicking = &s.batedor() == (sai_host ? s.host.get() : s.guest.get());
                if (kicking == (c.quando == Quando::Chutando)) break;
                int t = gm(*s.host)->turnos_iniciados();
                ASSERT_TRUE(s.batedor().press(s.C + "Ataque/Btn_Chute"));
                ASSERT_TRUE(s.fim_do_turno(t));
            }
        }
        if (c.quem == Quem::Relay) {
            s.relay.server().shutdown();
            ASSERT_TRUE(s.relay.pump(
                [&] { return s.host->scene() == online::cena_lobby && s.guest->scene() == online::cena_lobby; }, 20));
            EXPECT_EQ(s.host->engine().time().time_scale, 1.f);
            EXPECT_EQ(s.guest->engine().time().time_scale, 1.f);
            continue;
        }
        bool sai_host = c.quem == Quem::HostMorto || c.quem == Quem::HostDeixaSala;
        auto& fica = sai_host ? s.guest : s.host;
        auto& sai = sai_host ? s.host : s.guest;
        int turnos = gm(*s.host)->turnos_iniciados();
        if (c.quem == Quem::GuestSai) {
            ASSERT_TRUE(sai->press(s.C + "Btn_Sair"));
            ASSERT_TRUE(aberto(*sai, "pExit", s.C));
            ASSERT_TRUE(sai->press(s.C + "pExit/Card/Conteudo/Btn_Sim"));
            ASSERT_TRUE(s.relay.pump([&] { return sai->scene() == online::cena_lobby; }, 10));
        } else if (c.quem == Quem::GuestDeixaSala || c.quem == Quem::HostDeixaSala) {
            NetClient::of(sai->engine()).leave_room();
            int creditos = 0;
            bool painel = false;
            ASSERT_TRUE(s.relay.pump(
                [&] {
                    if (auto* u = ui(*sai)) creditos = std::max(creditos, u->vitoriasCreditadas);
                    painel = painel || aberto(*sai, "pAdvExit", s.C);
                    return sai->scene() == online::cena_lobby;
                },
                10))
                << "the phone out of its room stayed in the match";
            EXPECT_EQ(creditos, 0) << "the phone that left was credited";
            EXPECT_FALSE(painel) << "the phone that left was told its opponent left";
        } else {
            // The process is gone without a word; the relay hears the silence. The phone that
            // stays keeps its connection but its game clock is held meanwhile, so its match
            // does not play on to the end while the wall clock runs out the silence.
            size_t antes = s.relay.server().relay().peers();
            s.relay.remove(*sai);
            sai.reset();
            fica->engine().time().time_scale = 0;
            ASSERT_TRUE(s.relay.pump([&] { return s.relay.server().relay().peers() < antes; }, 20))
                << "the relay never noticed";
            fica->engine().time().time_scale = 1;
        }
        ASSERT_TRUE(s.relay.pump([&] { return aberto(*fica, "pAdvExit", s.C); }, 20))
            << "the other phone never heard it";
        auto* g = gm(*fica);
        auto* u = ui(*fica);
        EXPECT_TRUE(g->parado) << "the engine ran on";
        EXPECT_EQ(u->vitoriasCreditadas, intro ? 0 : 1) << "a win before play began, or more than one";
        // Nothing waits or runs on: no turn, no forced kick, no second credit.
        double fim = fica->engine().time().time + 40;
        s.relay.pump([&] { return fica->engine().time().time >= fim; }, 30);
        if (!sai_host) {
            EXPECT_EQ(gm(*fica)->turnos_iniciados(), turnos);
        }
        EXPECT_EQ(u->vitoriasCreditadas, intro ? 0 : 1);
        EXPECT_FALSE(aberto(*fica, "Ataque", s.C));
        EXPECT_FALSE(aberto(*fica, "Defesa", s.C));
        ASSERT_TRUE(fica->press(s.C + "pAdvExit/Card/Conteudo/Btn_OK"));
        ASSERT_TRUE(s.relay.pump([&] { return fica->scene() == online::cena_lobby; }, 10));
        EXPECT_EQ(fica->engine().time().time_scale, 1.f);
        EXPECT_EQ(Dados_Jogo_Multiplayer::mandante, nullptr) << "the record outlived the match";
    }
}

// The match fades the music out as it opens; every way out of it brings the music back,
// and a lost connection says why in the lobby's failure panel.
TEST(PartidaSaida, EveryWayOutBringsTheMusicBackAndALostConnectionSaysWhy) {
    enum class Como { Sai, AdversarioSai, RelayCai };
    struct Caso {
        const char* what;
        Como como;
    } casos[] = {
        {"the user leaves", Como::Sai},
        {"the opponent leaves", Como::AdversarioSai},
        {"the relay goes away", Como::RelayCai},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.what);
        MesaPartida m;
        m.abrir();
        if (::testing::Test::HasFatalFailure()) return;
        auto* a = shell::AudioManager::instance();
        ASSERT_TRUE(a && a->audioS);
        ASSERT_TRUE(a->audioBack) << "the music is off in this set-up";
        ASSERT_TRUE(m.ate([&] { return ui(*m.d)->startIntro; }, 5));
        ASSERT_TRUE(m.ate([&] { return a->audioS->volume() < 0.01f; }, 5)) << "the match did not fade the music out";
        if (c.como == Como::Sai) {
            ASSERT_TRUE(m.d->press(P + "Btn_Sair"));
            ASSERT_TRUE(m.d->press(P + "pExit/Card/Conteudo/Btn_Sim"));
        } else if (c.como == Como::AdversarioSai) {
            m.raw->conn.send(LeaveRoom{});
            ASSERT_TRUE(m.ate([&] { return aberto(*m.d, "pAdvExit"); }, 5));
            ASSERT_TRUE(m.d->press(P + "pAdvExit/Card/Conteudo/Btn_OK"));
        } else {
            m.relay.server().shutdown();
        }
        ASSERT_TRUE(m.relay.pump([&] { return m.d->scene() == online::cena_lobby; }, 20));
        EXPECT_TRUE(m.ate([&] { return a->audioS->volume() > 0.5f; }, 5)) << "the music stayed silent in the lobby";
        EXPECT_FALSE(a->audioS->mute());
        const bool perdida = c.como == Como::RelayCai;
        EXPECT_EQ(aberto(*m.d, "Painel_Falha"), perdida) << "the lobby's failure panel";
        if (perdida) {
            EXPECT_EQ(m.d->text(P + "Painel_Falha/Card/Conteudo/Txt_Motivo"),
                      engine::tr(online::chave_falha_conexao(engine::net::Cause::ServerShutdown)));
        }
    }
}

// The gallery: the intro's sheet, the toss, the kicker's and the keeper's phones in a
// turn, the ball in flight on the guest's display, the end panel, the opponent gone.
TEST(PartidaCapturas, Cenas) {
    const char* pasta = std::getenv("PENALTI_SCREENSHOTS");
    if (!pasta) GTEST_SKIP() << "set PENALTI_SCREENSHOTS to a folder to write the gallery";
    for (bool paisagem : {false, true}) {
        Partida s;
        s.abrir(paisagem, true);
        if (::testing::Test::HasFatalFailure()) return;
        const std::string& C = s.C;
        auto foto = [&](Driver& d, const std::string& nome) {
            std::string f =
                std::string(pasta) + "/online_partida_" + nome + (paisagem ? "_landscape.png" : "_portrait.png");
            ASSERT_TRUE(engine::render_screenshot(d.engine(), f));
        };
        ASSERT_TRUE(s.ate([&] { return aberto(*s.guest, "Intro/Escalacao", C); }, 20));
        s.passo(1.5);
        foto(*s.guest, "escalacao");
        ASSERT_TRUE(s.ate([&] { return aberto(*s.host, "Menu_Moeda/Escolha_Cor", C); }, 30));
        s.passo(0.8);
        foto(*s.host, "moeda");
        s.toss();
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(s.apito());
        s.passo(0.5);
        foto(s.batedor(), "ataque");
        foto(s.defensor(), "defesa");
        Driver& def = s.defensor();
        ASSERT_TRUE(s.batedor().press(C + "Ataque/Btn_Chute"));
        ASSERT_TRUE(s.ate([&] { return gm(*s.host)->jogando; }, 10));
        s.passo(0.12);
        foto(*s.guest, "voo");
        (void)def;
        // Through to the end: every kick taken at once (a long sudden death may take many).
        for (int k = 0; k < 80 && !gm(*s.host)->placar.fimJogo; ++k) {
            int t = gm(*s.host)->turnos_iniciados();
            ASSERT_TRUE(s.fim_do_turno(t));
            if (gm(*s.host)->placar.fimJogo) break;
            ASSERT_TRUE(s.apito());
            if (gm(*s.host)->placar.fimJogo) break;
            ASSERT_TRUE(s.batedor().press(C + "Ataque/Btn_Chute"));
        }
        ASSERT_TRUE(s.ate([&] { return aberto(*s.guest, "Fim", C); }, 10));
        s.passo(1);
        foto(*s.guest, "fim");
    }
    // The opponent gone mid-match.
    Partida s;
    s.abrir();
    if (::testing::Test::HasFatalFailure()) return;
    s.toss();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(s.apito());
    s.guest->engine().system<NetClient>()->disconnect();
    ASSERT_TRUE(s.relay.pump([&] { return aberto(*s.host, "pAdvExit"); }, 20));
    s.passo(1);
    ASSERT_TRUE(engine::render_screenshot(s.host->engine(),
                                          std::string(pasta) + "/online_partida_adversario_saiu_portrait.png"));
}

// The shared controls as each phone plays them: the kicking phone's spin names itself and
// stays once the kick is fixed; the keeping phone, and only it, sees the run-up coming on the
// shared bar, its dive-now sign lit with the keeper by hand before the strike, and the hint
// to move the glove while the automatic keeper waits on an unmoved glove.
TEST_F(PartidaOnline, TheKeepingPhoneSeesTheRunUpAndTheKickersSpinStaysOnceFixed) {
    abrir();
    if (HasFatalFailure()) return;
    toss();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(apito());
    Driver& bat = batedor();
    Driver& def = defensor();
    EXPECT_TRUE(aberto(def, "Dica_Luva", C)) << "no hint to move the glove for the automatic keeper";
    EXPECT_FALSE(aberto(bat, "Dica_Luva", C)) << "the kicking phone shows the keeper's hint";
    EXPECT_FALSE(aberto(def, "Btn_Next", C)) << "a next-kick button in a match whose turns the host moves on";

    ASSERT_TRUE(bat.press(C + "Ataque/Btn_Efeito"));
    EXPECT_EQ(bat.text(C + "Ataque/Efeito_Rotulo"), engine::tr("Gameplay.Efeito_1"));
    ASSERT_TRUE(def.press(C + "Defesa/Btn_AutoGK"));  // the keeper by hand
    passo(0.1);
    EXPECT_FALSE(aberto(def, "Dica_Luva", C)) << "the automatic keeper's hint stayed for the keeper by hand";
    ASSERT_TRUE(bat.press(C + "Ataque/Btn_Chute"));
    ASSERT_TRUE(ate([&] { return gm(bat)->chute_recebido(); }, 2));
    bat.press(C + "Ataque/Btn_Efeito");  // the kick is fixed: its spin no longer changes
    EXPECT_EQ(gm(bat)->efeito, 1);
    EXPECT_EQ(bat.text(C + "Ataque/Efeito_Rotulo"), engine::tr("Gameplay.Efeito_1"));

    bool barra = false, agora = false, barra_do_batedor = false;
    ASSERT_TRUE(ate(
        [&] {
            barra = barra || aberto(def, "Sinal_Corrida", C);
            agora = agora || aberto(def, "Sinal_Corrida/Agora", C);
            barra_do_batedor = barra_do_batedor || aberto(bat, "Sinal_Corrida", C);
            return gm(*host)->jogando;
        },
        10))
        << "the ball was never struck";
    EXPECT_TRUE(barra) << "the keeping phone never saw the run-up's bar";
    EXPECT_TRUE(agora) << "the dive-now sign never lit for the keeper by hand";
    EXPECT_FALSE(barra_do_batedor) << "the kicking phone showed the keeper's run-up bar";
    passo(0.3);
    EXPECT_FALSE(aberto(def, "Sinal_Corrida", C)) << "the bar stayed after the strike";
}

// Nobody chooses: past its limit the coin's colour is blue, and past the choice's limit the
// toss winner kicks first; both phones agree and play starts.
TEST_F(PartidaOnline, TheTossFallsToItsDefaultsWhenNobodyChooses) {
    abrir();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ate([&] { return aberto(*host, "Menu_Moeda/Escolha_Cor", C); }, 40));
    // The colour's clock in numbers on both phones; nobody is named the winner before the coin.
    passo(5.5);
    for (Driver* d : {host.get(), guest.get()}) {
        const std::string t = d->text(C + "Menu_Moeda/Relogio");
        EXPECT_TRUE(t == "0:10" || t == "0:09") << t;
        EXPECT_EQ(d->text(C + "Menu_Moeda/Titulo"), engine::tr("Gameplay.CaraCoroa"));
        EXPECT_FALSE(aberto(*d, "Menu_Moeda/Escolha_Batida", C)) << "the winner's question before the coin";
    }
    ASSERT_TRUE(ate([&] { return ui(*host)->caracoroaEscolha >= 0 && ui(*guest)->caracoroaEscolha >= 0; }, 20))
        << "the colour never fell to its default";
    EXPECT_EQ(host->text(C + "Menu_Moeda/Relogio"), "") << "the colour's clock ran on after the colour";
    // The winner's question once the coin has fallen, with its own clock.
    ASSERT_TRUE(ate([&] { return aberto(*guest, "Menu_Moeda/Escolha_Batida", C); }, 20));
    passo(1.2);
    for (Driver* d : {host.get(), guest.get()}) {
        const std::string t = d->text(C + "Menu_Moeda/Relogio");
        EXPECT_TRUE(t == "0:14" || t == "0:13") << t;
        EXPECT_NE(d->text(C + "Menu_Moeda/Escolha_Batida/Texto").find(engine::tr("Gameplay.Escolhe")),
                  std::string::npos);
    }
    EXPECT_EQ(ui(*host)->caracoroaEscolha, 0);
    EXPECT_EQ(ui(*guest)->caracoroaEscolha, 0);
    ASSERT_TRUE(ate([&] { return gm(*host)->partidaIniciada && gm(*guest)->partidaIniciada; }, 40))
        << "the choice never fell to its default";
    bool hostVenceu = ui(*host)->HostVenceu();
    EXPECT_EQ(gm(*host)->casaBatendo, hostVenceu) << "the winner does not kick first";
    EXPECT_EQ(gm(*guest)->casaBatendo, hostVenceu);
    EXPECT_TRUE(host->log().contains("did not choose in time"));
    // The question answered: the line says what the winner did, and asks no more.
    for (Driver* d : {host.get(), guest.get()})
        EXPECT_EQ(d->text(C + "Menu_Moeda/Escolha_Batida/Texto").find(engine::tr("Gameplay.Escolhe")),
                  std::string::npos);
    ASSERT_TRUE(apito());
    // The shot clock in numbers, the same on both phones, until the kick is fixed.
    passo(2);
    const std::string rh = host->text(C + "Placar/Relogio"), rg = guest->text(C + "Placar/Relogio");
    EXPECT_TRUE(rh == "0:22" || rh == "0:21") << rh;
    EXPECT_TRUE(rg == rh || rg == "0:22" || rg == "0:21") << rg;
    ASSERT_TRUE(batedor().press(C + "Ataque/Btn_Chute"));
    ASSERT_TRUE(ate([&] { return gm(*guest)->chute_recebido() && gm(*host)->chute_recebido(); }, 2));
    passo(0.1);
    EXPECT_EQ(host->text(C + "Placar/Relogio"), "");
    EXPECT_EQ(guest->text(C + "Placar/Relogio"), "");
    EXPECT_EQ(gm(*host)->recusadas + gm(*guest)->recusadas, 0);
}
