// The effects switch reaches every match scene from its first frame: the training, the
// tutorial and the friendly's match, with effects stored off and on, mute every source but
// the audio service's own (its music) or none.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "shell/audio/audio_manager.hpp"
#include "tests/support/driver.hpp"

namespace penalti::testing {
namespace {

TEST(EfeitosPartidas, EveryMatchSceneFollowsTheStoredEffectsSwitch) {
    for (const char* cena : {"Treino", "Tutorial", "Amistoso_Gameplay"})
        for (const bool ligados : {false, true}) {
            // The audio service already running, as it is when a menu leads to the match.
            DriverOptions o;
            o.scene = "Main_Menu";
            o.setup = [ligados](engine::Engine& e) { e.settings().set_int("AudioFX", ligados ? 1 : 0); };
            Driver d(o);
            d.frames(3);
            d.engine().scenes().load_now(cena);
            d.frames(3);
            ASSERT_EQ(d.scene(), cena);
            int fontes = 0;
            for (auto* s : engine::app().find_objects_of_type<engine::AudioSource>(true)) {
                if (s->object().compare_tag(shell::AudioManager::tag)) continue;
                EXPECT_EQ(s->mute(), !ligados) << cena << " " << s->object().name();
                ++fontes;
            }
            EXPECT_GT(fontes, 0) << cena;
        }
}

}  // namespace
}  // namespace penalti::testing
