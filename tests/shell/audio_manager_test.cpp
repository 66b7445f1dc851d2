// The audio service on the headless clock: music fades, the switches, pause, chants.
#include "shell/audio/audio_manager.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "support/driver.hpp"

using namespace shell;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {
// Silence at 100 samples a second, so ten minutes take just 60000 samples. That is longer than the
// time these tests step through, so no track runs out and changes under a check.
engine::ClipPtr clip_longo(const char* nome) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = nome;
    c->sample_rate = 100;
    c->samples.assign(100 * 600, 0);  // ten minutes
    return c;
}

// Shared by pointer, because the scene builder keeps it and runs again whenever Menu is loaded. A
// test changes the lists or the settings hook before it creates its Driver.
struct Mundo {
    std::vector<engine::ClipPtr> musicas = {clip_longo("m1"), clip_longo("m2")};
    std::vector<engine::ClipPtr> cantos = {clip_longo("canto")};
    std::function<void(engine::Engine&)> antes;  // settings before the first scene
};

// "Menu" holds the service, an effect source, a pause-button source; "Amistoso_Gameplay" a match.
DriverOptions opcoes(std::shared_ptr<Mundo> m) {
    DriverOptions o;
    o.game_setup = false;
    o.setup = [m](engine::Engine& e) {
        // Runs before the scenes are registered, so the service finds the stored switches already
        // there when it starts.
        if (m->antes) m->antes(e);
        e.scenes().add("Menu", [m](engine::Scene& s) {
            auto& obj = s.object("AudioManager");
            auto& am = criar_audio_manager(obj);
            am.clips = m->musicas;
            // Relies on criar_audio_manager having set torcida: the pointer is used at once,
            // without a check.
            am.torcida->clips = m->cantos;
            s.object("Efeito").add<engine::AudioSource>();
            auto& btn = s.object("BotaoPausa");
            // The tag sets this source apart during a pause: the tests expect it to stay audible
            // while the untagged Efeito goes mute.
            btn.set_tag("AudioBtns");
            btn.add<engine::AudioSource>();
            auto& inativo = s.object("PainelFechado");
            inativo.add<engine::AudioSource>();
            // An inactive object with a source, as in a closed panel; the effects switch has to
            // reach it too.
            inativo.set_active(false);
        });
        // Holds no service of its own, so a match played here depends on the one made in Menu
        // surviving the change of scene.
        e.scenes().add("Amistoso_Gameplay", [](engine::Scene& s) { s.object("Efeito").add<engine::AudioSource>(); });
    };
    o.scene = "Menu";
    return o;
}

// Looks through the root objects by name, which also finds the inactive PainelFechado. The result
// is null when the name is absent or the object has no source.
engine::AudioSource* fonte(Driver& d, const char* nome) {
    for (auto& r : d.engine().roots())
        if (r->name() == nome) return r->get<engine::AudioSource>();
    return nullptr;
}
}  // namespace

TEST(AudioManager, FirstStartSwitchesBothOnAndFadesTheMusicIn) {
    Driver d(opcoes(std::make_shared<Mundo>()));
    d.frames(1);
    auto* am = AudioManager::instance();
    ASSERT_TRUE(am);
    EXPECT_TRUE(am->audioBack);
    EXPECT_TRUE(am->audioFX);
    // The fallback of -1 tells a key that was written as 1 from one that was never stored.
    EXPECT_EQ(d.engine().settings().get_int("AudioBackground", -1), 1);
    EXPECT_EQ(d.engine().settings().get_int("AudioFX", -1), 1);
    EXPECT_FALSE(am->audioS->mute());
    EXPECT_TRUE(am->audioS->is_playing());
    // 0.35 is half of the full 0.7. The volume is still short of full at 5.1 s and has reached it
    // at 5.3 s, so the checks hold the rise to about five seconds.
    d.seconds(2.6);
    EXPECT_NEAR(am->audioS->volume(), 0.35f, 0.01f);
    d.seconds(2.5);
    EXPECT_LT(am->audioS->volume(), 0.7f);
    d.seconds(0.2);
    EXPECT_FLOAT_EQ(am->audioS->volume(), 0.7f);
    EXPECT_FALSE(fonte(d, "Efeito")->mute());
}

TEST(AudioManager, MusicStoredOffStaysSilentUntilSwitchedOn) {
    auto m = std::make_shared<Mundo>();
    // Stored before the first scene, so this is a player who switched the music off in an earlier
    // run.
    m->antes = [](engine::Engine& e) { e.settings().set_int("AudioBackground", 0); };
    Driver d(opcoes(m));
    auto* am = AudioManager::instance();
    d.seconds(1);
    EXPECT_FALSE(am->audioBack);
    EXPECT_TRUE(am->audioS->mute());
    // Two ways that normally bring the music up, a fade-in and a pause. Neither may override the
    // stored switch.
    am->FadeIn();
    am->SetAudioPause(true);
    d.seconds(1);
    EXPECT_TRUE(am->audioS->mute());
    EXPECT_EQ(am->audioS->volume(), 0);
    // The call is a toggle: from off it goes to on, stores 1 and starts the fade-in, which six
    // seconds cover.
    am->MuteBackground();
    EXPECT_EQ(d.engine().settings().get_int("AudioBackground"), 1);
    d.seconds(6);
    EXPECT_FLOAT_EQ(am->audioS->volume(), 0.7f);
}

TEST(AudioManager, SwitchingMusicOffMidFadeFallsLinearlyFromWhereItWas) {
    Driver d(opcoes(std::make_shared<Mundo>()));
    auto* am = AudioManager::instance();
    d.seconds(2.625);
    float meio = am->audioS->volume();
    EXPECT_NEAR(meio, 0.35f, 0.01f);
    am->MuteBackground();
    EXPECT_EQ(d.engine().settings().get_int("AudioBackground"), 0);
    EXPECT_FALSE(am->audioBack);
    // Half a second halves the volume, from about 0.35 to 0.175: the fall takes one second from
    // wherever it starts. The source is muted at the end of the fall and not at its beginning.
    d.seconds(0.5);
    EXPECT_NEAR(am->audioS->volume(), meio / 2, 0.02f);
    EXPECT_FALSE(am->audioS->mute());
    d.seconds(0.6);
    EXPECT_EQ(am->audioS->volume(), 0);
    EXPECT_TRUE(am->audioS->mute());
    EXPECT_TRUE(am->audioS->is_playing());  // muted, not stopped: no new track is drawn
}

TEST(AudioManager, EffectsSwitchMutesAllButTheServiceAndInactiveSourcesToo) {
    Driver d(opcoes(std::make_shared<Mundo>()));
    d.frames(1);
    auto* am = AudioManager::instance();
    am->MuteFX();
    EXPECT_EQ(d.engine().settings().get_int("AudioFX"), 0);
    EXPECT_TRUE(fonte(d, "Efeito")->mute());
    EXPECT_TRUE(fonte(d, "BotaoPausa")->mute());
    EXPECT_TRUE(fonte(d, "PainelFechado")->mute());
    EXPECT_FALSE(am->audioS->mute());
    EXPECT_FALSE(AudioManager::EfeitosLigados());
    // The second call undoes the first, and the inactive source must come back along with the
    // others.
    am->MuteFX();
    EXPECT_FALSE(fonte(d, "PainelFechado")->mute());
    EXPECT_TRUE(AudioManager::EfeitosLigados());
}

TEST(AudioManager, PauseMutesTheSceneAndFadesMusicInWhileTimeStandsStill) {
    Driver d(opcoes(std::make_shared<Mundo>()));
    auto* am = AudioManager::instance();
    // Lets the opening fade finish, then fades the music out and waits past the one-second fall,
    // so the pause starts from muted music.
    d.seconds(6);
    am->FadeOut();
    d.seconds(1.2);
    ASSERT_TRUE(am->audioS->mute());

    // Game time now stands still; a fade driven by it would stay at zero through the 180 frames
    // below.
    d.engine().time().time_scale = 0;
    am->SetAudioPause(true);
    EXPECT_TRUE(fonte(d, "Efeito")->mute());
    EXPECT_FALSE(fonte(d, "BotaoPausa")->mute());
    EXPECT_FALSE(am->audioS->mute());
    d.frames(60 * 3);  // three real seconds, no game time
    EXPECT_NEAR(am->audioS->volume(), 0.4f, 0.01f);

    // Effects switched off inside the pause menu: only the pause buttons follow at once.
    am->Gameplay_FX_Pause();
    EXPECT_TRUE(fonte(d, "BotaoPausa")->mute());
    // Switches the effects back on, since the end of the pause is expected to bring Efeito back.
    am->Gameplay_FX_Pause();

    d.engine().time().time_scale = 1;
    // The music was faded out before the pause, so leaving the pause must fade it out again and
    // not leave it playing.
    am->SetAudioPause(false);
    EXPECT_FALSE(fonte(d, "Efeito")->mute());
    d.seconds(1.1);
    EXPECT_TRUE(am->audioS->mute());
}

TEST(AudioManager, ChantCycleOverLoweredMusic) {
    Driver d(opcoes(std::make_shared<Mundo>()));
    auto* am = AudioManager::instance();
    auto* canto = am->torcida->audioS;
    // Stops just short of the first chant at 62 s; the next step crosses it.
    d.seconds(61.9);
    EXPECT_FALSE(canto->is_playing());
    d.seconds(0.2);  // 60 s wait + 2 s lead-in
    EXPECT_TRUE(canto->is_playing());
    EXPECT_FLOAT_EQ(am->audioS->volume(), 0.1f);
    d.seconds(2.5);
    EXPECT_NEAR(canto->volume(), 0.52f, 0.01f);  // 2.6 s of the 5 s rise
    d.seconds(17.4);                             // 19.9 s into the chant
    EXPECT_FLOAT_EQ(am->audioS->volume(), 0.1f);
    d.seconds(0.2);
    EXPECT_FLOAT_EQ(am->audioS->volume(), 0.7f);
    d.seconds(1.1);
    EXPECT_TRUE(canto->mute());
    // The next chant starts 2 + 20 + 60 s after the first.
    float primeiro = 62;
    double agora = d.engine().time().time;
    // Steps from the clock's real reading so that the earlier steps' rounding does not add up. At
    // about 83.3 s this is 62 + 82 - 83.3 - 0.1 = 60.6 s, which ends just before the second chant
    // at 144 s.
    d.seconds(primeiro + 82 - agora - 0.1);
    EXPECT_FLOAT_EQ(am->audioS->volume(), 0.7f);
    d.seconds(0.2);
    EXPECT_FLOAT_EQ(am->audioS->volume(), 0.1f);
}

TEST(AudioManager, NoChantInAMatchOrWithEffectsOffAndEmptyListsAreHarmless) {
    auto m = std::make_shared<Mundo>();
    m->musicas.clear();
    m->cantos.clear();
    Driver d(opcoes(m));
    auto* am = AudioManager::instance();
    d.seconds(70);  // no track, no chant: nothing breaks
    EXPECT_FALSE(am->audioS->is_playing());

    Driver d2(opcoes(std::make_shared<Mundo>()));
    // Read again, because the pointer above belongs to the first run's service.
    am = AudioManager::instance();
    d2.engine().scenes().load("Amistoso_Gameplay");
    d2.frames(1);
    ASSERT_EQ(d2.scene(), "Amistoso_Gameplay");
    ASSERT_EQ(AudioManager::instance(), am);  // survived the scene change
    // Long enough to pass 62 s and 144 s, the times at which the menu would start its first two
    // chants.
    d2.seconds(150);
    EXPECT_FALSE(am->torcida->audioS->is_playing());
}

TEST(AudioManager, ASecondCopyDestroysItselfAndTheFirstStays) {
    Driver d(opcoes(std::make_shared<Mundo>()));
    auto* am = AudioManager::instance();
    // Builds Menu again, and with it a second service. The frames give the copy time to remove
    // itself before the count.
    d.engine().scenes().load("Menu");
    d.frames(2);
    EXPECT_EQ(AudioManager::instance(), am);
    EXPECT_EQ(d.engine().find_objects_of_type<AudioManager>().size(), 1u);
}

TEST(Clima, RainFollowsTheServiceAndAnAbsentKeyMeansOn) {
    DriverOptions o;
    o.game_setup = false;
    o.setup = [](engine::Engine& e) {
        // The scene builds no audio service, so the rain's state has to come from the stored
        // switch or, without a key, from its default.
        e.scenes().add("Chuva", [](engine::Scene& s) {
            auto& c = s.object("Chuva");
            c.add<engine::AudioSource>();
            c.add<Clima>();
        });
    };
    o.scene = "Chuva";
    {
        Driver d(o);
        d.frames(1);
        EXPECT_FALSE(d.find("Chuva")->get<engine::AudioSource>()->mute());
    }
    {
        o.data_dir.clear();
        // Copied out before the member is replaced, so the new function can write the switch and
        // then call the old one.
        auto setup = o.setup;
        o.setup = [setup](engine::Engine& e) {
            e.settings().set_int("AudioFX", 0);
            setup(e);
        };
        Driver d(o);
        d.frames(1);
        EXPECT_TRUE(d.find("Chuva")->get<engine::AudioSource>()->mute());
    }
}

TEST(FadeAudio, ReachesHalfVolumeInFiveGameSeconds) {
    DriverOptions o;
    o.game_setup = false;
    o.setup = [](engine::Engine& e) {
        e.scenes().add("F", [](engine::Scene& s) {
            auto& c = s.object("Fonte");
            c.add<engine::AudioSource>().set_volume(1);
            c.add<Fade_audio>();
        });
    };
    o.scene = "F";
    Driver d(o);
    auto* src = d.find("Fonte")->get<engine::AudioSource>();
    d.seconds(2.5);
    // From 1 to 0.5 in five seconds is 0.1 a second, so 2.5 s give 0.75. The later check comes at
    // 5.5 s and shows that the volume stops at the half.
    EXPECT_NEAR(src->volume(), 0.75f, 0.01f);
    d.seconds(3);
    EXPECT_FLOAT_EQ(src->volume(), 0.5f);
}
