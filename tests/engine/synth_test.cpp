/*
 * Checks sound synthesis from single parts up to a finished file: envelopes, noise, tones and
 * filters, then notes placed in time, mixing, 16-bit conversion and WAV output. Sound travels as a
 * Buffer of float samples, which to_clip turns into integers for save_wav. Random or filtered
 * sound is judged by loudness, sign changes and repeatability, while simple cases are compared
 * with exact samples.
 */
#include "engine/synth.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "support/driver.hpp"

namespace {
using namespace engine::synth;

// Root mean square loudness of the samples from the given index on; 0 when none are left, which
// avoids dividing by zero.
float rms(const Buffer& b, size_t from = 0) {
    double s = 0;
    for (size_t i = from; i < b.size(); ++i) s += double(b[i]) * b[i];
    return b.size() > from ? float(std::sqrt(s / double(b.size() - from))) : 0.f;
}

TEST(Synth, EnvelopeRisesHoldsAndReleases) {
    // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s, with the note held for 1 s. At
    // 0.15 s the decay is half done: 0.75. At 1.1 s the release is half done: 0.25.
    Adsr env{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t, expected;
    } cases[] = {{0, 0},       {0.05f, 0.5f}, {0.1f, 1}, {0.15f, 0.75f}, {0.5f, 0.5f},
                 {1.0f, 0.5f}, {1.1f, 0.25f}, {1.2f, 0}, {2, 0}};
    for (auto c : cases) EXPECT_NEAR(env.level(c.t, 1.0f), c.expected, 1e-3) << "t=" << c.t;
    // A note released during its attack falls from where it was, not from the peak.
    EXPECT_NEAR(env.level(0.05f, 0.05f), 0.5f, 1e-3);
    // Released at 0.05 s at level 0.5; 0.1 s later half the release has passed, leaving 0.25.
    EXPECT_NEAR(env.level(0.15f, 0.05f), 0.25f, 1e-3);
}

TEST(Synth, NoiseIsDeterministicAndBounded) {
    for (auto c : {NoiseColor::White, NoiseColor::Pink, NoiseColor::Brown}) {
        Buffer a = noise(c, 0.5f, 42), b = noise(c, 0.5f, 42), other = noise(c, 0.5f, 43);
        EXPECT_EQ(a, b);
        EXPECT_NE(a, other);
        for (float x : a) ASSERT_LE(std::fabs(x), 1.f);
        EXPECT_GT(rms(a), 0.01f);
    }
}

TEST(Synth, TonesHaveTheirLengthAndPitch) {
    Buffer b = tone(Wave::Square, 441, 1.0f);
    ASSERT_EQ(b.size(), size_t(kRate));
    int crossings = 0;
    for (size_t i = 1; i < b.size(); ++i) crossings += (b[i - 1] < 0) != (b[i] < 0);
    // A square wave changes sign twice per cycle, so 441 cycles give about 882; the margin covers
    // the ends.
    EXPECT_NEAR(crossings, 2 * 441, 4);
    for (auto w : {Wave::Sine, Wave::Saw, Wave::Triangle}) {
        Buffer t = tone(w, 220, 0.1f);
        for (float x : t) ASSERT_LE(std::fabs(x), 1.0001f);
    }
}

TEST(Synth, FiltersCutTheirBand) {
    Buffer high = tone(Wave::Sine, 8000, 0.5f), low = tone(Wave::Sine, 80, 0.5f);
    Buffer h1 = high, l1 = low;
    lowpass(h1, 300);
    lowpass(l1, 300);
    // The filters work in place, hence the copies. The first 2000 samples are skipped so the
    // filter's start does not count.
    EXPECT_LT(rms(h1, 2000), 0.1f * rms(high));
    EXPECT_GT(rms(l1, 2000), 0.8f * rms(low));
    Buffer h2 = high, l2 = low;
    highpass(h2, 2000);
    highpass(l2, 2000);
    EXPECT_GT(rms(h2, 2000), 0.8f * rms(high));
    EXPECT_LT(rms(l2, 2000), 0.1f * rms(low));
}

TEST(Synth, ClipsClampToSixteenBits) {
    Buffer b{0.f, 0.5f, 1.f, 2.f, -3.f};
    auto c = to_clip(b, "x");
    EXPECT_EQ(c.sample_rate, 44100);
    EXPECT_EQ(c.channels, 1);
    // 0.5 * 32767 is 16383.5, rounded to 16384. Values past 1 are clamped first, so the lowest
    // sample is -32767, not -32768.
    EXPECT_EQ(c.samples, (std::vector<int16_t>{0, 16384, 32767, 32767, -32767}));
}

TEST(Synth, SequencerPlacesNotesOnTheBeatAndCutsTheTail) {
    Instrument click;
    click.wave = Wave::Square;
    click.env = {0.001f, 0.01f, 1.f, 0.5f};  // a long release rings past the end
    click.gain = 0.5f;
    // A beat lasts 0.5 s at 120 bpm, so beats 1 and 3 start at 0.5 s and 1.5 s.
    Track t{click, {{1, 0.25f, 69}, {3, 1, 69}}};
    Buffer b = sequence({t}, 120, 4);  // 4 beats at 120 bpm: 2 s
    ASSERT_EQ(b.size(), size_t(2 * kRate));
    auto loud = [&](float s0, float s1) {
        return rms(Buffer(b.begin() + long(s0 * kRate), b.begin() + long(s1 * kRate)));
    };
    EXPECT_LT(loud(0, 0.45f), 1e-4f);   // silence before beat 1
    EXPECT_GT(loud(0.5f, 0.6f), 0.2f);  // the first note at 0.5 s
    EXPECT_GT(loud(1.5f, 2.0f), 0.2f);  // the second at 1.5 s, cut at the end
    EXPECT_EQ(sequence({t}, 120, 4), b);
}

TEST(Synth, MixingGrowsTheTarget) {
    Buffer dst(10, 0.f), src(10, 1.f);
    // The offset is in seconds: 5 / kRate is sample 5, so ten samples from there need a length of
    // 15.
    mix_into(dst, src, 5.f / kRate, 0.5f);
    ASSERT_EQ(dst.size(), 15u);
    EXPECT_EQ(dst[4], 0.f);
    EXPECT_EQ(dst[5], 0.5f);
    EXPECT_EQ(dst[14], 0.5f);
}

TEST(Synth, WavFileHasAPcmHeaderAndTheSamples) {
    auto c = to_clip(Buffer{0.f, 1.f, -1.f}, "w");
    penalti::testing::TempDir pasta;  // its own folder, so parallel runs never share the file
    auto path = pasta.path() / "synth_test.wav";
    ASSERT_TRUE(save_wav(c, path.string()));
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // A 44-byte header, then three samples of two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 6u);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(std::string(bytes.data() + 36, 4), "data");
    EXPECT_EQ(uint8_t(bytes[44 + 2]), 0xff);  // 32767 little-endian
    EXPECT_EQ(uint8_t(bytes[44 + 3]), 0x7f);
}
}  // namespace
