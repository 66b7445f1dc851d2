// The boot never waits for the synthesiser: the menu music and the menu chants are made on
// the worker queue, and the audio service takes them once they are there.
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "engine/resources.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/sound/sound_providers.hpp"
#include "support/driver.hpp"

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

TEST(SonsArranque, TheMenuMusicAndChantsAreMadeOffTheBootsFramesAndPlayOnceMade) {
    struct Feito {
        std::atomic<int> no_quadro{0}, fora{0};
    };
    auto feito = std::make_shared<Feito>();
    const auto principal = std::this_thread::get_id();
    DriverOptions o;
    o.scene = "Cena_Inicial";
    o.setup = [feito, principal](engine::Engine&) {
        engine::resources().clear_cache();
        auto conta = [feito, principal](std::string_view) {
            (std::this_thread::get_id() == principal ? feito->no_quadro : feito->fora)++;
            auto c = std::make_shared<engine::AudioClip>();
            c->samples.assign(44100 * 60, 0);
            return std::vector<engine::ClipPtr>{c};
        };
        engine::resources().add_clips_provider("Sounds/Musica/", conta);
        engine::resources().add_clips_provider("Sounds/Torcidas/", conta);
    };
    {
        Driver d(o);
        d.frames(1);
        auto* am = shell::AudioManager::instance();
        ASSERT_TRUE(am);
        d.frames(2);
        EXPECT_EQ(feito->no_quadro.load(), 0) << "a boot frame made a sound";
        EXPECT_EQ(feito->fora.load(), 2) << "the menu music and the menu chants, once each";
        EXPECT_EQ(am->clips.size(), 1u);
        EXPECT_TRUE(am->audioS->is_playing()) << "the music never started once made";
        ASSERT_TRUE(am->torcida);
        // The menus' first chant comes after a minute, past the boot's change of scene.
        EXPECT_TRUE(d.run_until([&] { return am->torcida->audioS->is_playing(); }, 300)) << "no chant ever sung";
        EXPECT_EQ(am->torcida->clips.size(), 1u);
        EXPECT_EQ(feito->no_quadro.load(), 0);
    }
    engine::resources().clear_cache();
    penalti::sound::register_sound_providers(engine::resources());
}
