// Match and menu effects: whistles, ball contacts, crowd reactions, rain, clicks.
#include <cmath>
#include <map>
#include <string>

#include "engine/synth.hpp"
#include "shell/sound/sound_paths.hpp"
#include "shell/sound/sounds.hpp"

namespace penalti::sound {
namespace {
using namespace engine::synth;

// A pea whistle: a high tone warbled by the pea.
Buffer whistle_blast(float seconds, uint64_t seed) {
    // The second tone runs at twice the pitch of the first, 5800 to 5700 over 2900 to 2850, so it
    // stays an octave above through the whole slide. Change both together.
    Buffer b = tone(Wave::Sine, 2900, seconds, 0.6f, 2850, 32, 0.7f);
    mix_into(b, tone(Wave::Triangle, 5800, seconds, 0.12f, 5700, 32, 0.7f));
    Buffer air = noise(NoiseColor::White, seconds, seed, 0.08f);
    highpass(air, 3000);
    mix_into(b, air);
    tremolo(b, 31, 0.5f);
    Adsr env{0.02f, 0.05f, 0.9f, 0.06f};
    envelope(b, env, seconds);
    return b;
}

Buffer apito_autorizacao() { return whistle_blast(0.55f, 3); }

// The blasts start at 0, 0.45 and 0.9 s. The first two last 0.28 s, which leaves 0.17 s of silence
// after each, and the long one ends at about 2 s. The seeds differ so that the breath noise is not
// identical.
Buffer apito_final() {
    Buffer b;
    mix_into(b, whistle_blast(0.28f, 4), 0);
    mix_into(b, whistle_blast(0.28f, 5), 0.45f);
    mix_into(b, whistle_blast(1.1f, 6), 0.9f);
    return b;
}

Buffer chute() {
    // The pitch drops from 140 to 45 Hz within 0.16 s, which gives the thud; the filtered noise
    // burst below adds the contact.
    Buffer b = tone(Wave::Sine, 140, 0.16f, 0.9f, 45);
    // Hold and release together, 0.1 + 0.05 s, fit inside the 0.16 s tone, so the sound fades out
    // before the buffer ends. The other short effects keep to the same rule.
    envelope(b, {0.001f, 0.08f, 0.2f, 0.05f}, 0.1f);
    Buffer slap = noise(NoiseColor::White, 0.05f, 11, 0.7f);
    lowpass(slap, 2500);
    envelope(slap, {0.0005f, 0.02f, 0.1f, 0.02f}, 0.03f);
    mix_into(b, slap);
    normalize(b, 0.9f);
    return b;
}

Buffer trave() {
    Buffer b = silence(1.4f);
    // The partials are not whole multiples of 523 Hz, which makes the ring sound like metal and
    // not like a musical note.
    const float partials[][2] = {{523, 1}, {1318, 0.6f}, {2211, 0.45f}, {3150, 0.3f}, {4470, 0.2f}};
    for (auto& p : partials) {
        Buffer t = tone(Wave::Sine, p[0], 1.4f, p[1]);
        // Higher partials die sooner: the decay is about 1.2 s at 523 Hz but only about 0.4 s at
        // 4470 Hz. A partial above 6500 Hz would make it negative.
        envelope(t, {0.001f, 1.3f - p[0] / 5000.f, 0.f, 0.05f}, 1.3f);
        mix_into(b, t);
    }
    Buffer hit = noise(NoiseColor::White, 0.03f, 12, 0.8f);
    envelope(hit, {0.0005f, 0.02f, 0.f, 0.01f}, 0.02f);
    mix_into(b, hit);
    // The ball's own thud at half level, so the post sounds struck by the same kick.
    mix_into(b, chute(), 0, 0.5f);
    normalize(b, 0.85f);
    return b;
}

Buffer rede() {
    Buffer b = noise(NoiseColor::Pink, 0.7f, 13, 1.f);
    highpass(b, 600);
    // The cut-off falls from 6000 to 900 Hz, so the rustle grows duller as the net settles.
    lowpass_sweep(b, 6000, 900);
    envelope(b, {0.03f, 0.25f, 0.3f, 0.3f}, 0.35f);
    normalize(b, 0.6f);
    return b;
}

Buffer goleiro() {
    Buffer b = noise(NoiseColor::White, 0.09f, 14, 1.f);
    lowpass(b, 3200);
    envelope(b, {0.0005f, 0.04f, 0.1f, 0.03f}, 0.05f);
    Buffer thump = tone(Wave::Sine, 220, 0.12f, 0.7f, 90);
    envelope(thump, {0.001f, 0.06f, 0.1f, 0.04f}, 0.07f);
    mix_into(b, thump);
    normalize(b, 0.8f);
    return b;
}

Buffer clique() {
    Buffer b = tone(Wave::Sine, 1500, 0.05f, 0.6f, 900);
    envelope(b, {0.0005f, 0.03f, 0.f, 0.01f}, 0.03f);
    Buffer tick = noise(NoiseColor::White, 0.004f, 15, 0.5f);
    mix_into(b, tick);
    return b;
}

// Many voices on one vowel: detuned saws through a low-pass, over a crowd hiss.
Buffer crowd_voice(float seconds, float pitch, float pitch_end, float brightness, uint64_t seed, int voices = 6) {
    Buffer b = silence(seconds);
    engine::synth::Noise n(seed);
    for (int v = 0; v < voices; ++v) {
        // Each voice is shifted by up to 6 percent either way, so 330 Hz lands between about 310
        // and 350. Start and end are drawn separately, so the voices also glide differently and do
        // not merge into one tone.
        float f = pitch * (1 + 0.06f * (n.uniform() - 0.5f) * 2),
              fe = pitch_end * (1 + 0.06f * (n.uniform() - 0.5f) * 2);
        Buffer t = tone(Wave::Saw, f, seconds, 0.2f, fe, 4 + 3 * n.uniform(), 0.3f);
        // Voices enter up to 20 ms apart, which keeps the attack from sounding like a single
        // instrument.
        mix_into(b, t, 0.02f * n.uniform());
    }
    lowpass(b, brightness);
    lowpass(b, brightness * 1.5f);
    Buffer hiss = noise(NoiseColor::Pink, seconds, seed + 1, 0.5f);
    lowpass(hiss, 2500);
    highpass(hiss, 300);
    mix_into(b, hiss);
    return b;
}

Buffer comemora() {
    Buffer b = crowd_voice(3.2f, 330, 390, 1800, 21, 8);
    mix_into(b, crowd_voice(3.2f, 220, 260, 1400, 22, 6));
    // The shaping comes before the claps are mixed in; applied afterwards, it would fade the late
    // ones along with the voices.
    envelope(b, {0.15f, 0.6f, 0.75f, 1.2f}, 2.f);
    // Scattered claps and whistles on top.
    engine::synth::Noise n(23);
    for (int i = 0; i < 30; ++i) {
        Buffer clap = noise(NoiseColor::White, 0.03f, 100 + uint64_t(i), 0.4f);
        highpass(clap, 1200);
        envelope(clap, {0.001f, 0.015f, 0.f, 0.01f}, 0.02f);
        mix_into(b, clap, 0.2f + 2.6f * n.uniform());
    }
    normalize(b, 0.85f);
    return b;
}

Buffer reclama() {
    // The pitch falls from 240 to 150 Hz, a groan, where the cheer in comemora rises.
    Buffer b = crowd_voice(2.2f, 240, 150, 900, 24, 8);
    envelope(b, {0.08f, 0.5f, 0.6f, 0.9f}, 1.2f);
    normalize(b, 0.75f);
    return b;
}

Buffer vaia() {
    Buffer b = crowd_voice(2.6f, 135, 120, 500, 25, 8);
    mix_into(b, crowd_voice(2.6f, 180, 160, 600, 26, 5));
    tremolo(b, 5.5f, 0.35f);
    envelope(b, {0.2f, 0.4f, 0.8f, 0.8f}, 1.8f);
    normalize(b, 0.75f);
    return b;
}

// Rain that loops: its tail is cross-faded into its head.
Buffer chuva() {
    const float len = 4.f, over = 0.5f;
    Buffer b = noise(NoiseColor::Pink, len + over, 27, 0.5f);
    highpass(b, 500);
    lowpass(b, 7000);
    engine::synth::Noise n(28);
    for (int i = 0; i < 160; ++i) {
        Buffer drop = tone(Wave::Sine, 1800 + 2400 * n.uniform(), 0.02f, 0.15f * n.uniform(), 900);
        envelope(drop, {0.0005f, 0.012f, 0.f, 0.005f}, 0.012f);
        // The start is limited to 4.45 s so that a 0.02 s drop always fits inside the 4.5 s of
        // rain.
        mix_into(b, drop, (len + over - 0.05f) * n.uniform());
    }
    size_t L = size_t(len * kRate), O = size_t(over * kRate);
    Buffer out(b.begin(), b.begin() + long(L));
    for (size_t i = 0; i < O; ++i) {
        float t = float(i) / float(O);
        // The first output sample is b[L], the one that follows the last output sample b[L - 1],
        // so the jump back to the start is seamless. Over half a second the weight moves to the
        // original head; at 0.25 s both count half.
        out[i] = out[i] * t + b[L + i] * (1 - t);
    }
    normalize(out, 0.6f);
    return out;
}

// A short victory anthem: brass on a march beat.
Buffer champion_song(bool home) {
    float root = home ? 60 : 62;  // C or D major
    Instrument brass;
    brass.wave = Wave::Saw;
    brass.env = {0.04f, 0.2f, 0.7f, 0.25f};
    brass.gain = 0.22f;
    brass.detune_cents = 9;
    brass.lowpass_hz = 2200;
    brass.vib_rate = 5, brass.vib_depth = 0.12f;
    // Starts as a copy, so a change to the envelope or vibrato of the brass above also changes the
    // bass.
    Instrument bass = brass;
    bass.wave = Wave::Square;
    bass.lowpass_hz = 600;
    bass.gain = 0.25f;
    bass.detune_cents = 0;
    Instrument kick{Instrument::Kind::Tone, Wave::Sine, NoiseColor::White, {0.001f, 0.12f, 0.f, 0.05f}, 0.7f, 0.35f};
    Instrument snare{Instrument::Kind::Noise, Wave::Sine, NoiseColor::White, {0.001f, 0.1f, 0.f, 0.05f}, 0.3f};
    snare.highpass_hz = 1200;
    Instrument cymbal = snare;
    cymbal.env = {0.001f, 0.8f, 0.f, 0.3f};
    cymbal.highpass_hz = 5000;
    cymbal.gain = 0.18f;
    const int theme_home[] = {0, 4, 7, 12, 11, 7, 9, 12, 7, 4, 5, 7, 12, 14, 16, 12};
    const int theme_away[] = {0, 7, 4, 7, 9, 7, 12, 11, 9, 7, 5, 4, 7, 11, 14, 12};
    const int* theme = home ? theme_home : theme_away;
    Track lead{brass, {}}, low{bass, {}}, drums{kick, {}}, sn{snare, {}}, cy{cymbal, {}};
    for (int i = 0; i < 16; ++i) {
        float beat = float(i) * (i % 4 == 3 ? 1.f : 1.f);
        lead.notes.push_back({beat, i % 4 == 3 ? 1.f : 0.9f, root + 12 + float(theme[i])});
    }
    // Three notes held for four beats after the 16-beat theme. Offsets 16, 19 and 24 are the
    // third, fifth and octave of a major chord.
    lead.notes.push_back({16, 4, root + 24});
    lead.notes.push_back({16, 4, root + 19, 0.7f});
    lead.notes.push_back({16, 4, root + 16, 0.7f});
    const int bass_line[] = {0, 0, 5, 7};
    // Four bars carry the theme, and the fifth wraps round to the root under the final chord. Odd
    // beats play a fifth higher: at home, bar 2, beat 1 is 60 - 12 + 5 + 7 = 60.
    for (int bar = 0; bar < 5; ++bar)
        for (int q = 0; q < 4; ++q) {
            low.notes.push_back(
                {float(bar * 4 + q), 0.8f, root - 12 + float(bass_line[bar % 4]) + (q % 2 ? 7.f : 0.f)});
            drums.notes.push_back({float(bar * 4 + q), 0.3f, 40, q % 2 ? 0.6f : 1.f});
            if (q % 2) sn.notes.push_back({float(bar * 4 + q), 0.2f, 60});
        }
    cy.notes.push_back({0, 1, 60});
    cy.notes.push_back({16, 3, 60});
    // The music takes 20 beats; the 21st leaves room for the last chord to die away under the
    // fade.
    Buffer b = sequence({lead, low, drums, sn, cy}, 112, 21);
    fade(b, 0.01f, 1.2f);
    normalize(b, 0.85f);
    return b;
}
}  // namespace

// Builds the clip anew at each call and keeps none, so a caller that plays an effect often should
// hold on to the result. An unknown path gives null.
engine::ClipPtr effect(std::string_view path) {
    using namespace sound_paths;
    // std::less<> lets find take the string_view without building a string. The entries are plain
    // function pointers, so the lambdas must not capture anything.
    static const std::map<std::string, Buffer (*)(), std::less<>> makers = {
        {kApitoAutorizacao, apito_autorizacao},
        {kApitoFinal, apito_final},
        {kChute, chute},
        {kTrave, trave},
        {kRede, rede},
        {kGoleiro, goleiro},
        {kClique, clique},
        {kComemora, comemora},
        {kReclama, reclama},
        {kVaia, vaia},
        {kChuva, chuva},
        {kCampeaoMandante, [] { return champion_song(true); }},
        {kCampeaoVisitante, [] { return champion_song(false); }},
    };
    auto it = makers.find(path);
    if (it == makers.end()) return nullptr;
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    std::string name(path.substr(path.rfind('/') + 1));
    return make_clip(it->second(), name);
}

}  // namespace penalti::sound
