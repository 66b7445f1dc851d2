// The gallery pictures of training (an aimed kick, a keeping turn with its dive, the pause
// menu) in both orientations. Written only when PENALTI_SCREENSHOTS names a folder.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/view3d/camera.hpp"
#include "match/figuras_amistoso.hpp"
#include "online/treino/gm_gameplay_treino.hpp"
#include "tests/support/driver.hpp"

namespace penalti::testing {
namespace {

// The parameter is the orientation: true for landscape, false for portrait.
class TreinoCapturas : public ::testing::TestWithParam<bool> {};

TEST_P(TreinoCapturas, Gallery) {
    const char* pasta = std::getenv("PENALTI_SCREENSHOTS");
    // Skips before the driver is built, so an ordinary run doesn't load the scene.
    if (!pasta) GTEST_SKIP() << "set PENALTI_SCREENSHOTS to a folder to write the gallery";
    const bool paisagem = GetParam();
    const std::string sufixo = paisagem ? "_landscape.png" : "_portrait.png";
    DriverOptions o;
    o.seed = 8;
    o.scene = "Treino";
    if (paisagem) o.width = 1280, o.height = 720;
    else o.width = 720, o.height = 1280;
    o.setup = [](engine::Engine& e) { e.settings().set_int("JoystickType", 3); };
    Driver d(o);
    // A failed assertion in here leaves only the lambda, so the test goes on to the next picture.
    auto foto = [&](const std::string& nome) {
        ASSERT_TRUE(engine::render_screenshot(d.engine(), (std::filesystem::path(pasta) / (nome + sufixo)).string()));
    };
    auto* gm = online::gerente_treino();
    ASSERT_NE(gm, nullptr);
    const std::string canv = paisagem ? "Canvas_L" : "Canvas_P";
    // Projects a point of the goal through the game camera, so one aim serves both screen shapes.
    auto tocar = [&](engine::Vec3 p) {
        engine::Vec3 s = gm->cameraGame->world_to_screen_point(p);
        d.tap({s.x, s.y});
    };
    ASSERT_TRUE(d.run_until([&] { return gm->autorizado; }, 10));
    tocar({49.9f, 3.6f, 5.0f});
    d.frames(20);
    foto("treino_chute");
    ASSERT_TRUE(d.press(canv + "/Ataque/Btn_Chute"));
    ASSERT_TRUE(d.run_until([&] { return gm->btnNext.of(!paisagem)->active_in_hierarchy(); }, 20));
    // The defence type is chosen before next is pressed, and the wait below confirms that the new
    // turn is no longer a kicking one.
    d.find(canv + "/Botoes/Tipo/Lista")->get<engine::Dropdown>()->set_value(online::Tipo_Treino::defesa);
    ASSERT_TRUE(d.press(canv + "/Btn_Next"));
    ASSERT_TRUE(d.run_until([&] { return gm->autorizado && !gm->statusBatendo; }, 10));
    // There may be no keeper yet, hence the null check. A zone of 0 or more means the dive has
    // begun, and the twelve frames after it let the body get under way before the picture.
    ASSERT_TRUE(d.run_until(
        [&] {
            auto* gk = gm->Goleiro();
            return gk && gk->zona_mergulho() >= 0;
        },
        10));
    d.frames(12);
    foto("treino_defesa");
    ASSERT_TRUE(d.run_until([&] { return gm->btnNext.of(!paisagem)->active_in_hierarchy(); }, 20));
    ASSERT_TRUE(d.press(canv + "/Botoes/Btn_Pause"));
    // Gives the pause menu a second on screen before its picture.
    d.seconds(1);
    foto("treino_pausa");
}

INSTANTIATE_TEST_SUITE_P(Orientacoes, TreinoCapturas, ::testing::Bool());

}  // namespace
}  // namespace penalti::testing
