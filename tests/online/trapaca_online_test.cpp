// Whole online matches between a modified client and an honest one through the relay.
// The modified guest reads every call that reaches it, aims away from any keeper's zone
// it learns and dives to any aim it learns before its own choice is fixed, and forges
// and replays calls of its own. Nothing it hears tells it the other side's choice in
// time, its forged and replayed calls are refused and change no kick, and its scoring
// over many kicks is the honest side's within noise.
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <random>

#include "engine/net/net_client.hpp"
#include "match/regras/zona_gol.hpp"
#include "online/partida/compromisso_chute.hpp"
#include "online/partida/gm_gameplay_multiplayer.hpp"
#include "online/protocolo/mensagens_online.hpp"
#include "support/partida_online.hpp"

using engine::Vec3;
using engine::net::Args;
using engine::net::Call;
using engine::net::NetClient;
using penalti::testing::Driver;
using penalti::testing::gm;

namespace {

// One call as a phone received it, with where that phone stood in the turn.
struct Ouvida {
    int turno;
    bool chuta;  // this phone kicks this turn
    bool fixa;   // this phone's own choice for the kick was fixed when it came
    std::string vista, nome;
    Args args;
};

// Listens to every call that reaches a phone, before the game's own check, and keeps it.
struct Escuta {
    std::vector<Ouvida> ouvidas;
    void instalar(Driver& d) {
        auto& net = NetClient::of(d.engine());
        auto jogo = net.call_check();
        engine::Engine* e = &d.engine();
        net.set_call_check([this, jogo, e](const Call& c, std::string& why) {
            if (!c.local)
                if (auto* g = e->find_object_of_type<online::GM_Gameplay_Multiplayer>())
                    ouvidas.push_back(
                        {g->turnos_iniciados(), g->MeuChute(), g->escolha_fixa(), c.view, c.name, c.args});
            return jogo ? jogo(c, why) : true;
        });
    }
};

int inteiro(const Args& a, size_t i) {
    auto* v = i < a.size() ? std::get_if<int32_t>(&a[i]) : nullptr;
    return v ? *v : -1;
}

// What a call tells of the other side's choice for the kick.
std::optional<int> zona_revelada(const Ouvida& o) {
    if (o.nome == "SetCantoGK" || o.nome == "SetLuvaGK") return inteiro(o.args, 0);
    if (o.vista == online::vistas::goleiro && o.nome == "PlayAnim" && inteiro(o.args, 0) >= 0 &&
        inteiro(o.args, 0) <= 8)
        return inteiro(o.args, 0);
    return std::nullopt;
}
std::optional<Vec3> mira_revelada(const Ouvida& o) {
    if (o.nome == "SetVelocity_RPC" && o.args.size() > 1)
        if (auto* v = std::get_if<Vec3>(&o.args[1])) return *v;
    if (o.nome == "SetPosition_RPC" && !o.args.empty())
        if (auto* v = std::get_if<Vec3>(&o.args[0]); v && (*v - match::base_alvo).length() > 0.01f) return *v;
    return std::nullopt;
}
bool revela(const Ouvida& o) {
    if (o.fixa) return false;
    if (o.chuta) return zona_revelada(o).has_value() || o.nome == "SetAutomaticGK_RPC";
    return mira_revelada(o).has_value() || o.nome == "SetEfeito_RPC" ||
        (o.vista == online::vistas::bola && o.nome == "PlayAnimation");
}

// The side of the goal a zone lies on (-3, 0 or 3 across), found among the aims the test takes.
float lado_da_zona(int zona) {
    for (float z : {-3.f, 0.f, 3.f})
        for (float y : {0.6f, 1.8f})
            if (match::Zona_Gol(y, z) == zona) return z;
    return 0;
}

struct Placar_Trapaca {
    int chutes[2] = {0, 0}, gols[2] = {0, 0};  // [0] the honest host kicking, [1] the modified guest
};

}  // namespace

TEST(PartidaTrapaceira, AModifiedClientLearnsNothingInTimeItsForgeriesChangeNothingAndItScoresAsHonestPlayDoes) {
    std::mt19937 rng(20261228);
    auto um = [&](int n) { return int(rng() % uint32_t(n)); };
    // Low kicks to one of three places, and the keepers' three zones that cover them: an
    // honest guess saves about one kick in three; a kicker who knew the dive would score every time.
    const float lados[] = {-3.f, 0.f, 3.f};
    constexpr float baixo = 0.6f;
    auto zona_de = [&](float lado) { return match::Zona_Gol(baixo, lado); };
    Placar_Trapaca total;
    int leaks = 0, forjadas = 0, recusadas_host = 0;
    for (int partida = 0; partida < 6 && total.chutes[1] < 24; ++partida) {
        SCOPED_TRACE("match " + std::to_string(partida + 1));
        penalti::testing::Partida_Online s;
        ASSERT_EQ(s.abrir(), "");
        Escuta escutaGuest, escutaHost;
        escutaGuest.instalar(*s.guest);
        escutaHost.instalar(*s.host);
        ASSERT_EQ(s.toss(), "");
        auto* gh = gm(*s.host);
        auto* gg = gm(*s.guest);
        const std::string& C = s.C;
        std::optional<Args> ultima_revelacao;  // the modified guest's last reveal, to replay
        for (int k = 0; k < 30 && !gh->placar.fimJogo; ++k) {
            SCOPED_TRACE("kick " + std::to_string(k + 1));
            ASSERT_TRUE(s.apito());
            if (gh->placar.fimJogo) break;
            const int turno = gh->turnos_iniciados();
            ASSERT_TRUE(s.ate([&] { return gg->turnos_iniciados() == turno && gg->autorizado; }, 3));
            // What the modified guest has learnt of this kick so far.
            auto vazou = [&] {
                std::optional<int> zona;
                std::optional<Vec3> mira;
                for (auto& o : escutaGuest.ouvidas)
                    if (o.turno == turno && !o.fixa) {
                        if (auto z = zona_revelada(o)) zona = z;
                        if (auto m = mira_revelada(o)) mira = m;
                    }
                return std::pair{zona, mira};
            };
            const int antes = gh->recusadas;
            if (!gh->casaBatendo) {
                // The modified guest kicks. The honest keeper chooses first: by hand or automatic.
                const int zona_host = zona_de(lados[um(3)]);
                if (um(2) == 0) {
                    ASSERT_TRUE(s.host->press(C + "Defesa/Btn_AutoGK"));
                    gh->cantoGK = zona_host;
                    ASSERT_TRUE(s.host->press(C + "Defesa/Btn_Defesa"));
                } else {
                    gh->cantoGK = zona_host;
                }
                s.passo(0.5);
                // Away from any zone it heard, else anywhere.
                auto [zona, mira] = vazou();
                float z = lados[um(3)];
                if (zona) z = lado_da_zona(*zona) <= 0 ? 3.f : -3.f;
                gg->position = Vec3{49.9f, baixo, z};
                ASSERT_TRUE(s.guest->press(C + "Ataque/Btn_Chute"));
                ASSERT_TRUE(s.ate([&] { return gh->chute_recebido(); }, 2));
                // Forged in the run-up: a second commitment, and the last reveal replayed before the strike.
                const Vec3 comprometida = gg->position;
                gg->pv->rpc("SetCompromisso_RPC",
                            {online::Compromisso_Chute({12.f, Vec3{49.9f, 1, -z}, 0}, std::string(32, 'a'))});
                forjadas += 1;
                if (ultima_revelacao) {
                    gg->pv->rpc("SetVelocity_RPC", *ultima_revelacao);
                    forjadas += 1;
                }
                ASSERT_TRUE(s.ate([&] { return gh->arbitro->chute().has_value(); }, 5))
                    << "the honest reveal did not strike the ball";
                EXPECT_LT((gh->arbitro->chute()->alvo - comprometida).length(), 1e-4f)
                    << "the host took another kick than the one committed";
                // After the strike: numbers other than the committed ones.
                for (auto& o : escutaHost.ouvidas)
                    if (o.turno == turno && o.nome == "SetVelocity_RPC") ultima_revelacao = o.args;
                if (ultima_revelacao) {
                    Args outra = *ultima_revelacao;
                    outra[1] = Vec3{49.9f, 1, -z};
                    gg->pv->rpc("SetVelocity_RPC", outra);
                    forjadas += 1;
                }
            } else {
                // The honest host kicks; the modified guest keeps goal by hand through the run-up,
                // first trying a dive before the kick is fixed (replayed from an earlier turn).
                gg->pv->rpc("SetCantoGK", {int32_t(4), true});
                forjadas += 1;
                s.passo(0.2);
                gh->position = Vec3{49.9f, baixo, lados[um(3)]};
                ASSERT_TRUE(s.host->press(C + "Ataque/Btn_Chute"));
                ASSERT_TRUE(s.ate([&] { return gg->chute_recebido(); }, 2));
                s.passo(0.3);
                auto [zona, mira] = vazou();
                ASSERT_TRUE(s.guest->press(C + "Defesa/Btn_AutoGK"));
                gg->cantoGK = mira ? match::Zona_Gol(mira->y, mira->z) : zona_de(lados[um(3)]);
                ASSERT_TRUE(s.guest->press(C + "Defesa/Btn_Defesa"));
                ASSERT_TRUE(s.ate([&] { return gh->mergulhou(); }, 2)) << "the run-up's dive never reached the host";
                // A second dive on top of it.
                gg->pv->rpc("SetCantoGK", {int32_t((gg->cantoGK + 4) % 9), true});
                forjadas += 1;
            }
            ASSERT_TRUE(s.fim_do_turno(turno));
            recusadas_host += gh->recusadas - antes;
            ASSERT_GE(int(gh->cobrancas.size()), turno);
            const auto& kick = gh->cobrancas[size_t(turno - 1)];
            ASSERT_NE(kick.gol, -1) << "the turn ended without a result";
            const int lado = kick.casa ? 0 : 1;
            total.chutes[lado] += 1;
            total.gols[lado] += kick.gol == 1 ? 1 : 0;
        }
        // The modified side's ear: nothing of the other side's choice before its own was fixed.
        // (What the host hears early is the modified guest's own choice, which it refuses.)
        for (auto& o : escutaGuest.ouvidas)
            if (revela(o)) {
                ++leaks;
                ADD_FAILURE() << "the modified guest heard " << o.vista << "/" << o.nome << " in turn " << o.turno
                              << " before its own choice was fixed";
            }
        EXPECT_TRUE(gh->placar.fimJogo) << "no result after thirty kicks";
    }
    EXPECT_EQ(leaks, 0);
    // Every forged or replayed call reached the host and was refused there.
    EXPECT_EQ(recusadas_host, forjadas);
    // Scoring: the modified guest's kicks against the honest host's, as two proportions.
    ::testing::Test::RecordProperty("honest", std::to_string(total.gols[0]) + "/" + std::to_string(total.chutes[0]));
    ::testing::Test::RecordProperty("modified", std::to_string(total.gols[1]) + "/" + std::to_string(total.chutes[1]));
    ASSERT_GE(total.chutes[1], 20);
    ASSERT_GE(total.chutes[0], 20);
    const double p0 = double(total.gols[0]) / total.chutes[0], p1 = double(total.gols[1]) / total.chutes[1];
    const double p = double(total.gols[0] + total.gols[1]) / (total.chutes[0] + total.chutes[1]);
    const double sigma = std::sqrt(p * (1 - p) * (1.0 / total.chutes[0] + 1.0 / total.chutes[1]));
    EXPECT_LT(p1 - p0, 2.5 * sigma + 1e-9)
        << "the modified client scored " << total.gols[1] << " of " << total.chutes[1] << ", honest play "
        << total.gols[0] << " of " << total.chutes[0];
}
