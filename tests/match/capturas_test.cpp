// The gallery pictures of the match (intro, coin toss, an aimed kick, a dive, keeping
// goal, the computer's strike, the end panel) in both orientations. Written only when PENALTI_SCREENSHOTS names a folder.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/sdl/sdl_renderer.hpp"
#include "match/bola_amistoso.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/marcadores.hpp"
#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

class Capturas : public ::testing::TestWithParam<bool> {};

TEST_P(Capturas, MatchGallery) {
    const char* pasta = std::getenv("PENALTI_SCREENSHOTS");
    if (!pasta) GTEST_SKIP() << "set PENALTI_SCREENSHOTS to a folder to write the gallery";
    bool paisagem = GetParam();
    std::string sufixo = paisagem ? "_landscape.png" : "_portrait.png";
    auto foto = [&](Driver& d, const std::string& nome) {
        ASSERT_TRUE(engine::render_screenshot(d.engine(), (std::filesystem::path(pasta) / (nome + sufixo)).string()));
    };
    // The shipped clubs: an empty match record makes the scene pick the database's first two.
    data::Dados_Jogo::ClearAll();
    auto o = opcoes_partida(paisagem ? 4 : 9, paisagem);
    if (paisagem) o.width = 1280, o.height = 720;
    else o.width = 720, o.height = 1280;
    Driver d(o);
    d.engine().scenes().load_now("Amistoso_Gameplay");
    data::Dados_Jogo::horario = paisagem ? 1 : 0;  // after the scene filled in its match record, before it starts
    Partida p(d);
    d.seconds(7.2);
    foto(d, "match_intro");
    ASSERT_TRUE(d.press(p.canvas() + "/Intro/Btn_Skip"));
    d.seconds(1.4);
    d.press(p.canvas() + "/Menu_Moeda/Escolha_Cor/Btn_Amarelo");
    d.seconds(1.2);
    foto(d, "match_coin_toss");
    ASSERT_TRUE(d.run_until(
        [&] {
            d.press(p.canvas() + "/Menu_Moeda/Escolha_Batida/Btn_Bater");
            return p.gm()->turnos_iniciados() > 0;
        },
        30));
    Jogador_Roteiro r;
    ASSERT_TRUE(p.ate_chute_do_usuario(r));
    p.tocar({49.9f, 3.8f, -5.0f});
    d.frames(20);
    foto(d, "match_aimed_kick");
    ASSERT_TRUE(d.press(p.canvas() + "/Ataque/Btn_Chute"));
    ASSERT_TRUE(d.run_until([&] { return p.gm()->jogando; }, 5));
    // The keeper in the air: a little after he commits to his dive.
    ASSERT_TRUE(d.run_until(
        [&] {
            auto* gk = engine::app().find_object_of_type<match::GK_Amistoso>();
            return gk && gk->zona_mergulho() >= 0;
        },
        5));
    d.seconds(0.3);
    foto(d, "match_dive");
    ASSERT_TRUE(d.run_until([&] { return d.press(p.canvas() + "/Btn_Next"); }, 15));
    // The user's keeping turn, with its buttons, the glove shown.
    ASSERT_TRUE(d.run_until([&] { return p.gm()->autorizado && !p.gm()->statusBatendo; }, 15));
    ASSERT_TRUE(d.press(p.canvas() + "/Defesa/Btn_AtivaLuva"));
    d.frames(10);
    foto(d, "match_keeping");
    // The computer's run-up with its bar, at the moment the dive-now sign lights.
    ASSERT_TRUE(d.run_until([&] { return p.gm()->sinal_mergulho(); }, 10));
    d.frames(1);
    foto(d, "match_runup");
    // The computer's strike: the burst at the ball.
    ASSERT_TRUE(d.run_until([&] { return p.gm()->Bola() && p.gm()->Bola()->chutou; }, 10));
    d.frames(4);
    foto(d, "match_strike");
    ASSERT_TRUE(d.run_until([&] { return d.press(p.canvas() + "/Btn_Next"); }, 15));
    ASSERT_TRUE(p.ate_o_fim(r));
    d.seconds(5.5);
    foto(d, "match_end_panel");
}

INSTANTIATE_TEST_SUITE_P(Orientacoes, Capturas, ::testing::Values(false, true));

}  // namespace
}  // namespace penalti::testing
