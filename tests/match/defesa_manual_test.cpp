// Keeping goal by hand against the computer's kicks, played through the driver:
// the user switches the automatic keeper off and taps the goal during the run-up.
// Each kick is first played with the keeper out of the way to learn where the
// ball crosses the line, then played again from the same seed with the keeper.
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <random>

#include "engine/animation/animator.hpp"
#include "engine/random.hpp"
#include "match/bola_amistoso.hpp"
#include "match/constantes_partida.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/regras/zona_gol.hpp"
#include "shell/audio/audio_manager.hpp"
#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

namespace fz = match::fisica;
using engine::Vec3;

enum class Goleiro { Fora, Certo, Errado };

struct Cobranca {
    std::optional<Vec3> cruzou;  // where the ball crossed the goal line, if it did
    Vec3 mira;                   // the kick's aim after the scatter
    int resultado = 0;
    bool pose_mantida = true;  // the dive was still held when the kick was decided
    bool mergulhou = false;
};

bool no_alvo(const Vec3& p) {
    return std::abs(p.z) <= fz::trave_z - fz::trave_raio - fz::bola_raio &&
        p.y <= fz::travessao_y - fz::trave_raio - fz::bola_raio;
}

// Where the wrong guess dives: the far corner on the other side, at the other height.
Vec3 canto_errado(const Vec3& p) { return {49.9f, p.y > 2.5f ? 1.0f : 4.2f, p.z >= 0 ? -6.2f : 6.2f}; }

class Defesa {
public:
    Driver d;
    Partida p;
    int lugar_casa = 0, lugar_fora = 0;

    Defesa() : d(opcoes_partida(21)), p(d) {
        auto casa = clube_teste(1), fora = clube_teste(2);
        for (auto* c : {&casa, &fora})
            for (auto& j : (*c)->elenco) j->frieza_g = 10;  // the computer never re-aims away from the guess
        match::Preencher_Amistoso(casa, fora, 1);
        d.engine().scenes().load_now("Amistoso_Gameplay");
        // The supporters pick their next chant by chance whenever one ends; silenced, every
        // replay of a seed draws the same numbers.
        if (auto* o = d.find("Organizadas")) o->set_active(false);
        if (auto* a = shell::AudioManager::instance()) a->set_enabled(false);  // so does the music
    }

    bool pronto() {
        if (!p.ate_o_jogo() || !d.run_until([&] { return p.gm()->autorizado; }, 10)) return false;
        lugar_casa = p.gm()->contaBatedorCasa;
        lugar_fora = p.gm()->contaBatedorFora;
        return true;
    }

    // One computer kick from the same seed and the same kicker every time it is asked. The
    // keeper taps `momento` seconds into the run-up, or, with `momento` negative, that many
    // seconds after the dive-now sign lights.
    Cobranca cobrar(uint64_t semente, Goleiro quem, float momento, std::optional<Vec3> sabe) {
        auto* gm = p.gm();
        gm->statusBatendo = false;
        gm->casaBatendo = false;  // the user is at home: the visitors kick
        gm->contaBatedorCasa = lugar_casa;
        gm->contaBatedorFora = lugar_fora;
        gm->placar = {};
        gm->NextTurn();
        Cobranca c;
        if (!d.run_until([&] { return gm->autorizado; }, 10)) return c;
        engine::random().seed_with(semente);  // from here on only this kick draws
        if (quem == Goleiro::Fora) {
            gm->Goleiro()->object().transform().set_position({fz::goleiro_x, 0, 60});
        } else {
            d.press(p.canvas() + "/Defesa/Btn_AutoGK");  // by hand
        }
        gm->Batedor()->AnimaChute();  // the run-up starts now
        auto* bola = gm->Bola();
        Vec3 antes = bola->transform().position();
        bool tocou = quem == Goleiro::Fora;
        double inicio = d.engine().time().time, sinal = -1;
        for (int f = 0; f < 60 * 10; ++f) {
            const double ja = d.engine().time().time;
            if (sinal < 0 && gm->sinal_mergulho()) sinal = ja;
            const bool hora = momento >= 0 ? ja - inicio >= momento : sinal >= 0 && ja - sinal >= -momento;
            if (!tocou && hora) {
                p.tocar(quem == Goleiro::Certo ? *sabe : canto_errado(*sabe));
                tocou = true;
            }
            d.frames(1);
            auto* gk = gm->Goleiro();
            if (gk && gk->pulou) c.mergulhou = true;
            Vec3 agora = bola->transform().position();
            if (!c.cruzou && bola->chutou && agora.x >= 50 && antes.x < 50) {
                float t = (50 - antes.x) / (agora.x - antes.x);
                c.cruzou = antes + (agora - antes) * t;
            }
            antes = agora;
            if (bola->chutou && c.mira == Vec3{}) c.mira = gm->position;
            if (bola->resultParc == 0 && gk && gk->pulou) {
                auto* an = gk->object().get<engine::Animator>();
                c.pose_mantida = c.pose_mantida && an->layer_weight(1) == 0 &&
                    an->current_state() == match::Estado_Goleiro(gk->zona_mergulho());
            }
            if (bola->resultParc != 0) c.resultado = bola->resultParc;
            if (quem == Goleiro::Fora && (c.cruzou || d.engine().time().time - inicio > fz::corrida_kick + 1.5)) break;
            if ((bola->resultParc != 0 && !bola->podeNarrar) || (bola->chutou && !gm->jogando)) break;
        }
        return c;
    }
};

TEST(DefesaManual, TheRightCornerDuringTheRunUpSavesMostKicksAndTheWrongOneNone) {
    Defesa t;
    ASSERT_TRUE(t.pronto());
    std::mt19937 momentos(7);
    std::uniform_real_distribution<float> run_up(0.f, fz::corrida_kick);
    int no_gol = 0, defendidas = 0, defendidas_erradas = 0, mergulhos = 0, poses = 0;
    for (uint64_t k = 1; k <= 100; ++k) {
        Cobranca livre = t.cobrar(k, Goleiro::Fora, 0, {});
        if (!livre.cruzou || !no_alvo(*livre.cruzou)) continue;
        ++no_gol;
        Cobranca certo = t.cobrar(k, Goleiro::Certo, run_up(momentos), livre.cruzou);
        ASSERT_EQ(certo.mira, livre.mira) << "the same seed gives the same kick, kick " << k;
        mergulhos += certo.mergulhou;
        defendidas += certo.resultado == 3;
        poses += certo.pose_mantida;
        Cobranca errado = t.cobrar(k, Goleiro::Errado, run_up(momentos), livre.cruzou);
        defendidas_erradas += errado.resultado == 3;
    }
    ASSERT_GT(no_gol, 60);
    EXPECT_EQ(mergulhos, no_gol) << "every tap on the goal during the run-up dives";
    // At least half, and in fact about three in four: a right guess in time is usually rewarded.
    EXPECT_GE(defendidas * 3, no_gol * 2) << defendidas << " saved of " << no_gol << " on target";
    EXPECT_EQ(defendidas_erradas, 0);
    EXPECT_EQ(poses, no_gol) << "the dive is held until the kick is decided";
}

// A keeper who knows the corner and presses at a person's reaction time (a quarter of a
// second) after what he watches: the dive-now sign of the run-up saves far more than the
// strike's burst, which leaves him too late, and about as many as a dive at the kicker's
// prepare moment.
TEST(DefesaManual, PressingAQuarterSecondAfterTheRunUpSignSavesWhatTheBurstCannot) {
    constexpr float reacao = 0.25f;
    Defesa t;
    ASSERT_TRUE(t.pronto());
    struct Momento {
        const char* nome;
        float momento;
        int defendidas = 0;
    } momentos[] = {
        {"after the run-up's first step", reacao},
        {"after the dive-now sign", -reacao},
        {"after the strike's burst", fz::corrida_kick + reacao},
    };
    int no_gol = 0;
    for (uint64_t k = 1; k <= 60; ++k) {
        Cobranca livre = t.cobrar(k, Goleiro::Fora, 0, {});
        if (!livre.cruzou || !no_alvo(*livre.cruzou)) continue;
        ++no_gol;
        for (auto& m : momentos) m.defendidas += t.cobrar(k, Goleiro::Certo, m.momento, livre.cruzou).resultado == 3;
    }
    ASSERT_GT(no_gol, 30);
    for (const auto& m : momentos) std::printf("saved %d of %d on target, pressing %s\n", m.defendidas, no_gol, m.nome);
    EXPECT_GE(momentos[1].defendidas * 3, no_gol * 2) << "the sign gives time to dive";
    EXPECT_GE(momentos[1].defendidas, momentos[2].defendidas * 2) << "the burst alone comes too late";
}

// After every dive the keeper reacts to the result standing where he fell, his
// feet on the grass; before the result he holds the dive.
TEST(DefesaManual, TheKeeperReactsStandingOnTheGrassAfterEveryDive) {
    amistoso_teste();
    Driver d(opcoes_partida(4));
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    ASSERT_TRUE(p.ate_o_jogo());
    auto* gm = p.gm();
    for (int zona = 0; zona <= 8; ++zona) {
        for (int resultado : {1, 3}) {
            gm->NextTurn();
            d.frames(2);
            auto* gk = gm->Goleiro();
            ASSERT_NE(gk, nullptr);
            gk->DefesaAnim(zona);
            d.seconds(1.5);
            auto* an = gk->object().get<engine::Animator>();
            EXPECT_EQ(an->current_state(), match::Estado_Goleiro(zona)) << "zone " << zona;
            EXPECT_EQ(an->layer_weight(1), 0.f) << "no reaction before the result, zone " << zona;
            gm->AnimaResultado(resultado);
            d.frames(2);
            EXPECT_EQ(an->current_state(1), resultado == 1 ? "Triste" : "Comemora");
            for (auto* parte : {gk->body, gk->kit, gk->boot, gk->gloves, gk->hair})
                EXPECT_NEAR(parte->transform().position().y, 0.f, 0.01f)
                    << "zone " << zona << ", " << parte->name() << " is off the grass";
        }
    }
}

}  // namespace
}  // namespace penalti::testing
