// Resources by path with procedural fallbacks, sound files, and audio sources on the null backend.
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/paths.hpp"
#include "engine/resources.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::engine_only;
using penalti::testing::TempDir;

namespace {

// Checks how resources are found by path and how audio sources keep their playing state. The
// resource tests point the global asset path at a temporary folder through AssetsDir, put files
// there or register providers under their own path prefixes, then look paths up in the shared
// resources(). The audio test instead builds sources inside a Driver's engine and steps time past
// the lengths of clips made by tone.
ClipPtr tone(float seconds, int rate = 8000) {
    auto c = std::make_shared<AudioClip>();
    c->sample_rate = rate;
    c->samples.assign(size_t(seconds * rate), 1000);
    return c;
}

// Writes a minimal 16-bit PCM file: header, format chunk, then the samples, interleaved when there
// are two channels. Numbers go out in the machine's own byte order, which matches the format only
// on little-endian machines.
void write_wav(const std::filesystem::path& p, int rate, int channels, const std::vector<int16_t>& samples) {
    std::ofstream f(p, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk with
    // its header, 8 for the data header, then the samples.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    // Length of the format chunk's body; the fields from here to the data tag must add up to these
    // 16 bytes.
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400. The next field is the
    // size of one frame, 4 bytes in that case.
    u32(uint32_t(rate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(16);
    f.write("data", 4);
    u32(bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

struct AssetsDir {
    TempDir dir;
    AssetsDir() { paths::set_assets(dir.path()); }
    // The destructor body runs before the dir member is destroyed, so the asset path no longer
    // points at the folder when its owner goes. Clearing the cache keeps what was loaded from it
    // out of later tests.
    ~AssetsDir() {
        paths::set_assets({});
        resources().clear_cache();
    }
};
}  // namespace

TEST(Resources, FilesFirstThenTheProviderOfThePathFamilyAndNothingForUnknownPaths) {
    AssetsDir assets;
    std::filesystem::create_directories(assets.dir.path() / "Sprites/Test");
    Image red(4, 2);
    // 4 x 2 pixels of four bytes each: sets the red byte and the alpha byte of all eight.
    for (int i = 0; i < 8; ++i) red.rgba[size_t(i) * 4] = red.rgba[size_t(i) * 4 + 3] = 255;
    ASSERT_TRUE(save_png(red, (assets.dir.path() / "Sprites/Test/001.png").string()));
    int asked = 0;
    resources().add_sheet_provider("Sprites/Test/", [&](std::string_view path) {
        ++asked;
        Sprite s;
        // Keeps what follows the last slash, so Sprites/Test/002 is named 002.
        s.name = std::string(path.substr(path.rfind('/') + 1));
        s.image = std::make_shared<Image>(1, 1);
        return std::vector<Sprite>{s};
    });
    SpritePtr file = resources().sprite("Sprites/Test/001");
    ASSERT_TRUE(file);
    // The width tells the two sources apart: the file is 4 pixels wide, the provider's image only
    // 1.
    EXPECT_EQ(file->width(), 4);
    EXPECT_EQ(asked, 0);
    SpritePtr made = resources().sprite("Sprites/Test/002");  // no file: the provider makes it
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name, "002");
    EXPECT_EQ(resources().sprite("Sprites/Test/002"), made);  // cached
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(resources().sprite("Sprites/Nobody/Knows"), nullptr);
    EXPECT_TRUE(resources().sprites("Sprites/Nobody/Knows").empty());
    EXPECT_TRUE(resources().clips("Sounds/Nobody").empty());
    EXPECT_EQ(resources().material("Material/Nobody/000"), nullptr);
    // A path climbing out of the assets folder finds nothing.
    EXPECT_EQ(resources().sprite("../../etc/passwd"), nullptr);
}

TEST(Resources, AMissBeforeItsProviderIsRegisteredIsAskedAgainAfter) {
    AssetsDir assets;
    // The misses come first on purpose. If an empty answer were remembered for good, the same
    // paths would stay empty once the providers below exist.
    EXPECT_TRUE(resources().clips("Sounds/Late/One").empty());
    EXPECT_EQ(resources().sprite("Sprites/Late/One"), nullptr);
    EXPECT_EQ(resources().material("Materials/Late/One"), nullptr);
    resources().add_clips_provider("Sounds/Late/", [](std::string_view) {
        auto c = std::make_shared<AudioClip>();
        c->samples.assign(441, 0);
        return std::vector<ClipPtr>{c};
    });
    resources().add_sheet_provider("Sprites/Late/", [](std::string_view) {
        Sprite s;
        s.image = std::make_shared<Image>(1, 1);
        return std::vector<Sprite>{s};
    });
    resources().add_material_provider("Materials/Late/", [](std::string_view) { return std::make_shared<Material>(); });
    EXPECT_EQ(resources().clips("Sounds/Late/One").size(), 1u);
    EXPECT_NE(resources().sprite("Sprites/Late/One"), nullptr);
    EXPECT_NE(resources().material("Materials/Late/One"), nullptr);
}

TEST(Resources, SoundFilesOfAFolderLoadAsClips) {
    AssetsDir assets;
    auto folder = assets.dir.path() / "Sounds/Torcidas/025";
    std::filesystem::create_directories(folder);
    // 22050 mono samples at 22050 Hz last 1 second. The stereo file's 44100 samples are 22050
    // frames, which at 44100 Hz last 0.5 seconds.
    write_wav(folder / "a.wav", 22050, 1, std::vector<int16_t>(22050, 300));
    write_wav(folder / "b.wav", 44100, 2, std::vector<int16_t>(44100, -300));
    std::ofstream(folder / "broken.wav") << "not a sound";
    std::ofstream(folder / "notes.txt") << "ignored";
    // The capture has to be in place before the folder loads, or the line about the damaged file
    // would be missed.
    log::Capture cap;
    auto clips = resources().clips("Sounds/Torcidas/025");
    ASSERT_EQ(clips.size(), 2u);  // the damaged file is skipped with a log line
    EXPECT_EQ(clips[0]->name, "a");
    EXPECT_EQ(clips[0]->sample_rate, 22050);
    EXPECT_NEAR(clips[0]->length(), 1.0f, 1e-4);
    EXPECT_EQ(clips[1]->channels, 2);
    EXPECT_NEAR(clips[1]->length(), 0.5f, 1e-4);
    EXPECT_EQ(clips[1]->samples[0], -300);
    EXPECT_TRUE(cap.contains("broken.wav"));
}

TEST(Audio, NullBackendKeepsPlayingStateForTheClipLengthAndVolume) {
    Driver d(engine_only());
    auto& e = d.engine();
    e.begin_build();
    GameObject& music = e.create("Music");
    music.set_tag("AudioManager");
    auto& m = music.add<AudioSource>();
    m.clip = tone(1.0f);
    m.set_loop(true);
    GameObject& fx = e.create("Fx");
    auto& f = fx.add<AudioSource>();
    f.clip = tone(0.5f);
    // Never active after the build; it is here for the two source counts at the end.
    GameObject& hidden = e.create("Hidden");
    hidden.add<AudioSource>();
    hidden.set_active(false);
    e.end_build();
    m.play();
    f.play();
    EXPECT_TRUE(m.is_playing() && f.is_playing());
    e.time().time_scale = 0;  // a paused game still hears its sounds end
    // 0.6 seconds outlast the 0.5-second effect but not the 1-second music. The further second
    // takes the music past its own end, so only looping explains that it still plays.
    d.seconds(0.6);
    EXPECT_FALSE(f.is_playing());
    EXPECT_TRUE(m.is_playing());
    d.seconds(1.0);
    EXPECT_TRUE(m.is_playing());  // looping
    // Volume is limited to 1 at the top.
    m.set_volume(1.7f);
    EXPECT_FLOAT_EQ(m.volume(), 1);
    m.set_mute(true);
    EXPECT_TRUE(m.mute());
    m.stop();
    EXPECT_FALSE(m.is_playing());
    f.play();
    fx.set_active(false);  // a disabled source stops
    EXPECT_FALSE(f.is_playing());
    // Every source of the loaded scenes, with its object's tag.
    auto all = AudioSystem::of(e).sources(e, true);
    // Passing true includes sources on inactive objects: Music, Fx and Hidden. Without it only
    // Music remains, and it counts although it was stopped, so the list goes by active objects and
    // not by sound.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->tag(), "AudioManager");
    EXPECT_EQ(AudioSystem::of(e).sources(e).size(), 1u);
}
