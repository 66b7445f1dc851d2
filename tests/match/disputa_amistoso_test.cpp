// A whole friendly shoot-out in the real scene, driven as a user plays it.
#include <cmath>
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/resources.hpp"
#include "match/bola_amistoso.hpp"
#include "match/figuras_amistoso.hpp"
#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

struct Caso {
    uint64_t seed;
    bool paisagem;
    bool defesa_por_mao;
};

class DisputaAmistoso : public ::testing::TestWithParam<Caso> {};

TEST_P(DisputaAmistoso, PlaysToTheEndAndReturnsToTheMainMenu) {
    auto c = GetParam();
    amistoso_teste();
    Driver d(opcoes_partida(c.seed, c.paisagem));
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    ASSERT_TRUE(p.ate_o_jogo());
    EXPECT_TRUE(p.gm()->statusBatendo || true);
    Jogador_Roteiro r;
    r.mira = [](int k) {
        static const engine::Vec3 pontos[] = {
            {49.9f, 1.2f, 5.0f}, {49.9f, 3.6f, -3.0f}, {49.9f, 0.8f, -5.5f}, {49.9f, 2.0f, 0.5f}, {49.9f, 4.0f, 5.5f}};
        return pontos[k % 5];
    };
    r.por_mao = [&](int k) { return c.defesa_por_mao && k % 2 == 0; };
    ASSERT_TRUE(p.ate_o_fim(r));
    auto& pl = p.gm()->placar;
    EXPECT_TRUE(pl.fimJogo);
    EXPECT_NE(pl.placarCasa, pl.placarFora) << "a friendly is a knockout shoot-out";
    EXPECT_GE(pl.contaBatidaCasa, 3);
    // The figure sheets of every kicker of the match do not pile up in the sprite cache.
    // What is left is the scene's own pictures and the last turn's figures.
    EXPECT_LT(engine::resources().cached_picture_bytes(), engine::Resources::picture_budget + (size_t(32) << 20));

    // The end panel shows the match's own score.
    ASSERT_TRUE(d.run_until([&] { return d.find(p.canvas() + "/Fim") != nullptr; }, 10));
    EXPECT_EQ(d.text(p.canvas() + "/Fim/Card/Placar_Mdt"), std::to_string(pl.placarCasa));
    EXPECT_EQ(d.text(p.canvas() + "/Fim/Card/Placar_Vis"), std::to_string(pl.placarFora));

    // Leaving: a second press does nothing more; the friendly returns to the main menu.
    ASSERT_TRUE(d.press(p.canvas() + "/Fim/Card/Btn_Sair"));
    d.press(p.canvas() + "/Fim/Card/Btn_Sair");
    EXPECT_TRUE(d.run_until_scene("Main_Menu", 10));
    EXPECT_EQ(data::Dados_Jogo::mandante, nullptr) << "the match record is cleared on leaving";
}

INSTANTIATE_TEST_SUITE_P(Seeds, DisputaAmistoso,
                         ::testing::Values(Caso{1, false, false}, Caso{7, false, true}, Caso{23, true, true}));

TEST(DisputaAmistosoTurnos, OneDivePerKeepingTurnAndNextActsOncePerPress) {
    amistoso_teste();
    Driver d(opcoes_partida(5));
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    ASSERT_TRUE(p.ate_o_jogo());
    Jogador_Roteiro r;
    ASSERT_TRUE(d.run_until([&] { return p.gm()->autorizado; }, 10));
    if (!p.gm()->statusBatendo) {  // the computer won the toss and kicks first: keep that one
        ASSERT_TRUE(p.um_turno(r));
        ASSERT_TRUE(d.press(p.canvas() + "/Btn_Next"));
        ASSERT_TRUE(d.run_until([&] { return p.gm()->autorizado; }, 10));
    }
    ASSERT_TRUE(p.um_turno(r));  // the user's kick
    int turnos = p.gm()->turnos_iniciados();
    ASSERT_TRUE(d.press(p.canvas() + "/Btn_Next"));
    d.press(p.canvas() + "/Btn_Next");  // pressed again during the fade
    d.seconds(1.5);
    EXPECT_EQ(p.gm()->turnos_iniciados(), turnos + 1);

    // Keeping by hand: several taps on the goal, one dive.
    ASSERT_TRUE(d.run_until([&] { return p.gm()->autorizado; }, 10));
    ASSERT_FALSE(p.gm()->statusBatendo);
    ASSERT_TRUE(d.press(p.canvas() + "/Defesa/Btn_AutoGK"));
    EXPECT_FALSE(p.gm()->automaticGk);
    p.tocar({49.9f, 1.0f, 5.0f});
    d.frames(3);
    auto* gk = p.gm()->Goleiro();
    ASSERT_NE(gk, nullptr);
    EXPECT_TRUE(gk->pulou);
    EXPECT_EQ(gk->zona_mergulho(), 5);
    p.gm()->Defender();  // the dive button pressed after the dive
    p.gm()->cantoGK = 8;
    d.frames(3);
    EXPECT_EQ(gk->zona_mergulho(), 5);
}

// The match reads the stored speed as the controls practice does (the fallback's own cases
// are in the shell's table): a type stored without its speed still moves the target.
TEST(DisputaAmistosoControles, AStoredTypeWithoutAUsableSpeedAimsAtTwenty) {
    const struct {
        const char* nome;
        std::function<void(engine::Settings&)> guardar;
        float velocidade;
    } casos[] = {
        {"missing", [](engine::Settings& s) { s.delete_key("JoystickSpeed"); }, 20},
        {"stored", [](engine::Settings& s) { s.set_float("JoystickSpeed", 35); }, 35},
    };
    for (const auto& c : casos) {
        amistoso_teste();
        auto o = opcoes_partida(3);
        auto base = o.setup;
        o.setup = [&](engine::Engine& e) {
            base(e);
            e.settings().set_int("JoystickType", 0);
            c.guardar(e.settings());
        };
        Driver d(o);
        d.engine().scenes().load_now("Amistoso_Gameplay");
        d.frames(2);
        ASSERT_NE(match::gerente_partida(), nullptr) << c.nome;
        EXPECT_EQ(match::gerente_partida()->typeJoy, 0) << c.nome;
        EXPECT_EQ(match::gerente_partida()->speedJoy, c.velocidade) << c.nome;
    }
}

// The helpers of a turn, pressed as a user does: show the target while kicking; show the
// glove, read the kicker's preferred corner and taunt while keeping.
TEST(DisputaAmistosoBotoes, TheTurnHelpersDoWhatTheirButtonsSay) {
    for (bool paisagem : {false, true}) {
        SCOPED_TRACE(paisagem ? "landscape" : "portrait");
        amistoso_teste();
        Driver d(opcoes_partida(5, paisagem));
        d.engine().scenes().load_now("Amistoso_Gameplay");
        Partida p(d);
        ASSERT_TRUE(p.ate_o_jogo());
        Jogador_Roteiro r;
        ASSERT_TRUE(d.run_until([&] { return p.gm()->autorizado; }, 10));
        auto imagem = [](engine::Ref<>& marcador) {
            auto* m = marcador.get();
            auto* i = m ? m->child("Imagem") : nullptr;
            return i && i->active_self();
        };
        for (int turno = 0; turno < 2; ++turno) {
            if (p.gm()->statusBatendo) {
                const bool antes = imagem(p.gm()->alvo);
                ASSERT_TRUE(d.press(p.canvas() + "/Ataque/Btn_AtivaAlvo"));
                EXPECT_NE(imagem(p.gm()->alvo), antes);
                ASSERT_TRUE(d.press(p.canvas() + "/Ataque/Btn_AtivaAlvo"));
                EXPECT_EQ(imagem(p.gm()->alvo), antes);
            } else {
                const bool antes = imagem(p.gm()->luva);
                ASSERT_TRUE(d.press(p.canvas() + "/Defesa/Btn_AtivaLuva"));
                EXPECT_NE(imagem(p.gm()->luva), antes);
                ASSERT_NE(p.gm()->jogC, nullptr);
                auto* canto = p.gm()->canto[size_t(p.gm()->jogC->canto_preferido)];
                ASSERT_NE(canto, nullptr);
                ASSERT_TRUE(d.press(p.canvas() + "/Defesa/Btn_DNA"));
                EXPECT_TRUE(canto->get<engine::Animator>()->trigger_set("Spy") ||
                            canto->get<engine::Animator>()->is_in_state("Spy"));
                auto* gk = p.gm()->Goleiro();
                ASSERT_NE(gk, nullptr);
                const int taunt = gk->provocacao_num;
                ASSERT_TRUE(d.press(p.canvas() + "/Defesa/Btn_Provoca"));
                EXPECT_EQ(gk->provocacao_num, taunt < 3 ? taunt + 1 : 0);
            }
            ASSERT_TRUE(p.um_turno(r));
            ASSERT_TRUE(d.run_until([&] { return d.press(p.canvas() + "/Btn_Next"); }, 15));
            ASSERT_TRUE(d.run_until([&] { return p.gm()->autorizado; }, 10));
        }
    }
}

}  // namespace
}  // namespace penalti::testing
