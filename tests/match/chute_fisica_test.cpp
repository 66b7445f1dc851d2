// Kicks in the real physics world of the match scene: the ball flown by the physics
// engine, the keeper's dive moving his body, the result decided by the ball.
#include <cmath>
#include <gtest/gtest.h>

#include "engine/localization.hpp"
#include "engine/physics/rigid_body.hpp"
#include "match/bola_amistoso.hpp"
#include "match/constantes_partida.hpp"
#include "match/figuras_amistoso.hpp"
#include "shell/cloth/interactive_cloth.hpp"
#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

struct Chute {
    const char* nome;
    engine::Vec3 alvo;
    float forca;
    int mergulho;  // the keeper's zone
    int esperado;  // Resultado_Cobranca
};

std::ostream& operator<<(std::ostream& o, const Chute& c) { return o << c.nome; }

class ChuteFisica : public ::testing::TestWithParam<Chute> {};

// Strikes the ball of an authorised user kick straight at `alvo` (no scatter), with
// the keeper diving to `mergulho` at once, and returns the ball once its turn ended.
match::Bola_Amistoso* chutar(Driver& d, Partida& p, const Chute& c) {
    auto* gm = p.gm();
    auto* gk = gm->Goleiro();
    auto* bola = gm->Bola();
    if (!gk || !bola) return nullptr;
    gm->DesativaBtns_para_teste();
    gm->jogando = true;
    gm->efeito = 0;
    gk->DefesaAnim(c.mergulho);
    d.seconds(0.15);
    engine::Vec3 dir = (c.alvo - bola->transform().position()).normalized();
    bola->AddForce(dir, c.forca, 0);
    bool fim = d.run_until([&] { return !gm->jogando; }, 12);
    return fim ? bola : nullptr;
}

TEST_P(ChuteFisica, TheBallDecidesTheKick) {
    const Chute c = GetParam();
    amistoso_teste();
    Driver d(opcoes_partida(11));
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    Jogador_Roteiro r;
    ASSERT_TRUE(p.ate_o_jogo());
    ASSERT_TRUE(p.ate_chute_do_usuario(r));
    auto* bola = chutar(d, p, c);
    ASSERT_NE(bola, nullptr);
    EXPECT_EQ(bola->resultParc, c.esperado) << c.nome << " ended at " << bola->transform().position().x << ", "
                                            << bola->transform().position().y << ", " << bola->transform().position().z;
    // Each kick arms each of its deadlines at most once.
    EXPECT_TRUE(bola->prazo_sem_contato());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ChuteFisica,
    ::testing::Values(Chute{"centred shot, keeper dives to a low corner", {50, 1.6f, 0.3f}, 18, 5, 1},
                      Chute{"high shot over the bar", {50, 7.8f, 1.0f}, 20, 8, 2},
                      Chute{"wide of the post", {50, 1.5f, 9.5f}, 20, 8, 2},
                      Chute{"saved, rolls back in front of the line", {50, 1.7f, 0.0f}, 14, 0, 3},
                      Chute{"soft shot along the ground stops short", {50, 0.22f, 0.0f}, 2.2f, 5, 4}),
    [](const auto& info) { return std::string("Caso") + std::to_string(info.index); });

// The nets feel the ball with its body: a kick into the goal hands momentum to the
// cloth and takes the cloth's push back.
TEST(ChuteFisicaRede, TheNetsTradeMomentumWithTheBallsBody) {
    amistoso_teste();
    Driver d(opcoes_partida(11));
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    Jogador_Roteiro r;
    ASSERT_TRUE(p.ate_o_jogo());
    ASSERT_TRUE(p.ate_chute_do_usuario(r));
    auto* bola = p.gm()->Bola();
    ASSERT_NE(bola, nullptr);
    auto* corpo = bola->object().get<engine::RigidBody>();
    ASSERT_NE(corpo, nullptr);
    for (auto* rede : p.gm()->redes) {
        ASSERT_NE(rede, nullptr);
        ASSERT_EQ(rede->spheres.size(), 1u);
        EXPECT_EQ(rede->spheres[0].objeto.get(), &bola->object());
        ASSERT_NE(rede->spheres[0].corpo, nullptr) << "the sphere without its body never moves the ball";
    }
    auto* fundo = p.gm()->redes[1];
    // A goal into the middle of the net.
    p.gm()->DesativaBtns_para_teste();
    p.gm()->jogando = true;
    p.gm()->efeito = 0;
    p.gm()->Goleiro()->DefesaAnim(1);
    d.seconds(0.15);
    // Around each step of the back net: the body's velocity as the cloth reads it, as the
    // cloth hands it back, and the body's own after the hand-back.
    bool trocou = false, devolveu = true, afundou = false;
    engine::Vec3 lida{};
    auto antes = fundo->antes_do_passo, depois = fundo->depois_do_passo;
    ASSERT_TRUE(antes && depois);
    fundo->antes_do_passo = [&, antes] {
        antes();
        lida = fundo->spheres[0].corpo->velocity;
    };
    fundo->depois_do_passo = [&, depois] {
        const engine::Vec3 dada = fundo->spheres[0].corpo->velocity;
        depois();
        if ((corpo->velocity() - dada).length() > 1e-5f) devolveu = false;
        // The ball pushing into the net is slowed by it.
        if (lida.x > 1 && dada.x < lida.x - 1) trocou = true;
    };
    bola->AddForce((engine::Vec3{49.9f, 1.2f, 0.5f} - bola->transform().position()).normalized(), 30, 0);
    for (int i = 0; i < 240; ++i) {
        d.frames(1);
        // ... and the net gives way behind the goal.
        for (const auto& v : fundo->cloth)
            if (v.vertex.x > match::fisica::rede_fundo_x + 0.05f) afundou = true;
    }
    EXPECT_TRUE(trocou) << "the ball went into the net without the cloth taking its momentum";
    EXPECT_TRUE(devolveu) << "the cloth's answer never reached the ball's body";
    EXPECT_TRUE(afundou) << "the net never gave way";
}

TEST(ChuteFisicaTrave, AShotAtThePostIsToldAsTheWoodwork) {
    amistoso_teste();
    Driver d(opcoes_partida(11));
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    Jogador_Roteiro r;
    ASSERT_TRUE(p.ate_o_jogo());
    ASSERT_TRUE(p.ate_chute_do_usuario(r));
    auto* bola = p.gm()->Bola();
    bool trave_narrada = false;
    auto* gm = p.gm();
    gm->DesativaBtns_para_teste();
    gm->jogando = true;
    gm->Goleiro()->DefesaAnim(8);
    d.seconds(0.15);
    bola->AddForce((engine::Vec3{50, 2.0f, 7.44f} - bola->transform().position()).normalized(), 20, 0);
    const std::string trave = engine::tr("Narracao.Trave");
    d.run_until(
        [&] {
            trave_narrada = trave_narrada || p.ui()->linha_narrada() == trave;
            return !gm->jogando;
        },
        12);
    EXPECT_TRUE(bola->contactTrave);
    EXPECT_TRUE(trave_narrada);
}

TEST(PausaPartida, PauseFreezesTheBallAndEveryGameTimeWait) {
    amistoso_teste();
    Driver d(opcoes_partida(3));
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    Jogador_Roteiro r;
    ASSERT_TRUE(p.ate_o_jogo());
    ASSERT_TRUE(p.ate_chute_do_usuario(r));
    auto* gm = p.gm();
    auto* bola = gm->Bola();
    gm->DesativaBtns_para_teste();
    gm->jogando = true;
    gm->Goleiro()->DefesaAnim(0);
    bola->AddForce((engine::Vec3{50, 0.22f, 0} - bola->transform().position()).normalized(), 2.2f, 0);
    d.seconds(0.5);
    ASSERT_TRUE(d.press(p.canvas() + "/Botoes/Btn_Pause"));
    d.press(p.canvas() + "/Botoes/Btn_Pause");  // a second press while the menu slides in is ignored
    d.run_until([&] { return d.engine().time().time_scale == 0; }, 2);
    ASSERT_EQ(d.engine().time().time_scale, 0.f);
    engine::Vec3 antes = bola->transform().position();
    double jogo = d.engine().time().time;
    int resultado = bola->resultParc;
    // Ten real seconds: longer than every deadline of the kick.
    for (int i = 0; i < 600; ++i) d.frames(1);
    EXPECT_EQ(bola->transform().position(), antes);
    EXPECT_EQ(d.engine().time().time, jogo);
    EXPECT_EQ(bola->resultParc, resultado);
    EXPECT_TRUE(gm->jogando);
    // Resume: the menu closes and the game runs again, the kick is decided as before.
    ASSERT_TRUE(d.press(p.canvas() + "/Pause/Card/Btn_0"));
    d.frames(2);
    EXPECT_EQ(d.engine().time().time_scale, 1.f);
    d.seconds(1);
    EXPECT_EQ(d.find(p.canvas() + "/Pause"), nullptr) << "the pause menu is closed";
    EXPECT_TRUE(d.run_until([&] { return !gm->jogando; }, 12));
    EXPECT_EQ(bola->resultParc, 4);
}

// The back key in the match: it opens the pause menu, steps back out of its menus one
// at a time, and closes the pause last; one step per press.
TEST(PausaPartida, TheBackKeyOpensThePauseStepsBackThroughItsMenusAndClosesIt) {
    amistoso_teste();
    Driver d(opcoes_partida(3));
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    Jogador_Roteiro r;
    ASSERT_TRUE(p.ate_o_jogo());
    ASSERT_TRUE(p.ate_chute_do_usuario(r));
    const std::string c = p.canvas();
    auto aberto = [&](const std::string& painel) { return d.find(c + "/" + painel) != nullptr; };
    d.back_key();
    d.seconds(1);
    ASSERT_TRUE(aberto("Pause"));
    EXPECT_EQ(d.engine().time().time_scale, 0.f);
    ASSERT_TRUE(d.press(c + "/Pause/Card/Btn_1"));  // Controls
    d.seconds(1);
    ASSERT_TRUE(d.press(c + "/Controles/Card/Btn_0"));  // Help
    d.seconds(1);
    ASSERT_TRUE(aberto("Ajuda"));
    for (auto [fecha, volta] : {std::pair{"Ajuda", "Controles"}, {"Controles", "Pause"}}) {
        d.back_key();
        d.seconds(1);
        EXPECT_FALSE(aberto(fecha)) << fecha << " closes";
        EXPECT_TRUE(aberto(volta)) << "one step back shows " << volta;
        EXPECT_EQ(d.engine().time().time_scale, 0.f);
    }
    d.back_key();
    d.seconds(1);
    EXPECT_FALSE(aberto("Pause"));
    EXPECT_EQ(d.engine().time().time_scale, 1.f);
    EXPECT_EQ(d.scene(), "Amistoso_Gameplay");
}

// Shots just under the bar and into the top corners: whatever the bar and the nets do
// to the ball, once inside the goal it never rises through the roof nor leaves by the
// back or a side.
TEST(ChuteFisicaRede, TheNetsHoldEveryBallInsideTheGoal) {
    namespace fz = match::fisica;
    amistoso_teste();
    Driver d(opcoes_partida(11));
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    Jogador_Roteiro r;
    ASSERT_TRUE(p.ate_o_jogo());
    ASSERT_TRUE(p.ate_chute_do_usuario(r));
    auto* gm = p.gm();
    const float teto = fz::travessao_y + fz::trave_raio, folga = 0.05f;
    int dentro = 0;
    for (float y : {4.5f, 4.75f, 4.95f})
        for (float z : {-6.5f, -2.f, 0.f, 3.f, 6.8f})
            for (float forca : {16.f, 25.f}) {
                gm->NextTurn();
                d.frames(2);
                auto* bola = gm->Bola();
                ASSERT_TRUE(bola);
                gm->Goleiro()->object().transform().set_position({fz::goleiro_x, 0, 60});  // out of the way
                gm->jogando = true;
                gm->efeito = 0;
                bola->AddForce((engine::Vec3{50, y, z} - bola->transform().position()).normalized(), forca, 0);
                bool entrou = false;
                for (int f = 0; f < 60 * 4; ++f) {
                    d.frames(1);
                    engine::Vec3 b = bola->transform().position();
                    bool no_gol = b.x > 50.3f && b.x < fz::rede_fundo_x && std::abs(b.z) < fz::trave_z;
                    if (no_gol && b.y < teto) entrou = true;
                    // Once in, the ball may only come back out through the mouth.
                    if (entrou && b.x > 50.3f) {
                        bool fora =
                            b.y > teto + folga || b.x > fz::rede_fundo_x + folga || std::abs(b.z) > fz::trave_z + folga;
                        EXPECT_FALSE(fora) << "out through the net at " << b.x << ", " << b.y << ", " << b.z
                                           << ": aimed " << y << ", " << z << " at " << forca;
                        if (fora) break;
                    }
                }
                dentro += entrou;
            }
    EXPECT_GT(dentro, 10) << "most of these shots go in";
}

}  // namespace
}  // namespace penalti::testing
