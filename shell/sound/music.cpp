// Menu music and supporters' chants from the step sequencer.
#include <cmath>

#include "engine/synth.hpp"
#include "shell/art/looks.hpp"
#include "shell/sound/sounds.hpp"

namespace penalti::sound {
namespace {
using namespace engine::synth;

// The envelope's sustain is 0, so a hit dies away by its own decay even if its note is longer. The
// other drums and the clap work the same way.
Instrument drum_kick() {
    Instrument i{Instrument::Kind::Tone, Wave::Sine, NoiseColor::White, {0.001f, 0.14f, 0.f, 0.04f}, 0.75f, 0.3f};
    return i;
}
// The gain is a parameter because the chant mixes its snare lower than the menu track does.
Instrument drum_snare(float gain = 0.28f) {
    Instrument i{Instrument::Kind::Noise, Wave::Sine, NoiseColor::White, {0.001f, 0.09f, 0.f, 0.05f}, gain};
    i.highpass_hz = 1500;
    return i;
}
Instrument drum_hat(float gain = 0.12f) {
    Instrument i{Instrument::Kind::Noise, Wave::Sine, NoiseColor::White, {0.001f, 0.025f, 0.f, 0.02f}, gain};
    i.highpass_hz = 7000;
    return i;
}
// Its decay is 0.35 s against 0.14 s for the kick, so it booms where the kick only thumps.
Instrument surdo() {
    Instrument i{Instrument::Kind::Tone, Wave::Sine, NoiseColor::White, {0.002f, 0.35f, 0.f, 0.1f}, 0.7f, 0.7f};
    return i;
}
Instrument clap() {
    Instrument i{Instrument::Kind::Noise, Wave::Sine, NoiseColor::Pink, {0.002f, 0.06f, 0.f, 0.04f}, 0.35f};
    i.highpass_hz = 900;
    i.lowpass_hz = 5000;
    return i;
}
Instrument synth_pad() {
    Instrument i;
    i.wave = Wave::Square;
    i.env = {0.04f, 0.3f, 0.6f, 0.2f};
    // Kept low because three pad notes sound together in each chord.
    i.gain = 0.07f;
    i.detune_cents = 12;
    i.lowpass_hz = 1500;
    return i;
}
Instrument synth_bass() {
    Instrument i;
    i.wave = Wave::Saw;
    i.env = {0.005f, 0.15f, 0.5f, 0.06f};
    i.gain = 0.2f;
    i.lowpass_hz = 500;
    return i;
}
Instrument synth_lead(Wave w = Wave::Triangle) {
    Instrument i;
    i.wave = w;
    i.env = {0.01f, 0.12f, 0.6f, 0.12f};
    i.gain = 0.17f;
    i.vib_rate = 5.5f, i.vib_depth = 0.15f;
    i.lowpass_hz = 3500;
    return i;
}
// Strong detuning, a slow attack and vibrato make one saw voice pass for a group; gain and
// brightness let the chant place the octave line behind the main one.
Instrument choir(float gain, float brightness) {
    Instrument i;
    i.wave = Wave::Saw;
    i.env = {0.06f, 0.2f, 0.8f, 0.15f};
    i.gain = gain;
    i.detune_cents = 18;
    i.lowpass_hz = brightness;
    i.vib_rate = 4.5f, i.vib_depth = 0.25f;
    return i;
}

// Chords as semitone offsets from the key's root.
struct Chord {
    int root;
    bool minor;
};

// Chords are read with bar % 4, so the pointer must lead to at least four of them. The seed fixes
// the melody: the same arguments give the same notes.
Buffer pop_track(float key, const Chord* chords, int bars, float bpm, bool swing, uint64_t seed, Wave lead_wave) {
    Track kick{drum_kick(), {}}, snare{drum_snare(), {}}, hat{drum_hat(), {}}, pad{synth_pad(), {}},
        bass{synth_bass(), {}}, lead{synth_lead(lead_wave), {}};
    engine::synth::Noise n(seed);
    const int major[] = {0, 2, 4, 5, 7, 9, 11}, minor_s[] = {0, 2, 3, 5, 7, 8, 10};
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[bar % 4];
        float b0 = float(bar * 4);
        float root = key + float(c.root);
        for (int note : {0, c.minor ? 3 : 4, 7}) pad.notes.push_back({b0, 3.8f, root + float(note)});
        for (int e = 0; e < 8; ++e) {
            // Swing delays the off-beat eighths by 0.08 of a beat, about 44 ms at 108 bpm. The
            // lead is not delayed.
            float t = b0 + e * 0.5f + (swing && e % 2 ? 0.08f : 0);
            // The bass plays on eighths 0, 2, 4, 5 and 6, with number 4 a fifth higher than the
            // rest.
            if (e % 2 == 0 || (e == 5)) bass.notes.push_back({t, 0.4f, root - 12 + (e == 4 ? 7.f : 0.f)});
            hat.notes.push_back({t, 0.1f, 60, e % 2 ? 0.6f : 1.f});
        }
        kick.notes.push_back({b0, 0.3f, 36});
        kick.notes.push_back({b0 + 2, 0.3f, 36});
        if (bar % 2) kick.notes.push_back({b0 + 2.5f, 0.3f, 36, 0.7f});
        snare.notes.push_back({b0 + 1, 0.2f, 60});
        snare.notes.push_back({b0 + 3, 0.2f, 60});
        // A simple melody from the chord and the scale, rests now and then.
        if (bar >= 2 || bars <= 4) {
            // In tracks longer than four bars the lead waits two bars, leaving the rhythm to open
            // alone. The scale starts on the chord's root and not on the key, so the melody moves
            // with the harmony.
            const int* scale = c.minor ? minor_s : major;
            for (int e = 0; e < 8; ++e) {
                // Each draw advances the generator, so adding, removing or reordering one changes
                // the rest of the melody.
                if (n.uniform() < 0.3f) continue;
                int deg = int(n.uniform() * 5);
                float len = n.uniform() < 0.3f ? 1.f : 0.5f;
                lead.notes.push_back({b0 + e * 0.5f, len * 0.9f, root + 12 + float(scale[deg])});
                // A one-beat note covers two eighths, so the next slot is skipped to keep the lead
                // from overlapping itself.
                if (len > 0.5f) ++e;
            }
        }
    }
    Buffer b = sequence({kick, snare, hat, pad, bass, lead}, bpm, float(bars * 4));
    normalize(b, 0.8f);
    return b;
}

Buffer samba_track() {
    Track su{surdo(), {}}, tam{drum_hat(0.16f), {}}, cav{synth_lead(Wave::Square), {}}, bass{synth_bass(), {}};
    // The hat and lead presets are copies inside the tracks, so these changes do not reach the pop
    // tracks.
    tam.instrument.highpass_hz = 4000;
    cav.instrument.gain = 0.09f;
    cav.instrument.lowpass_hz = 2600;
    const float key = 62;
    const Chord prog[] = {{0, false}, {9, true}, {2, true}, {7, false}};
    const int tam_pattern[16] = {1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0};
    for (int bar = 0; bar < 8; ++bar) {
        float b0 = float(bar * 2);  // samba bars of two beats
        // Each chord lasts two bars, so the eight bars go through the progression once.
        const Chord& c = prog[(bar / 2) % 4];
        su.notes.push_back({b0, 0.5f, 43, 0.6f});
        su.notes.push_back({b0 + 1, 0.8f, 38, 1.f});
        // Eight quarter-beat steps fill a bar, and the 16-step pattern spans two: odd bars read
        // its second half.
        for (int s = 0; s < 8; ++s)
            if (tam_pattern[(bar % 2) * 8 + s]) tam.notes.push_back({b0 + s * 0.25f, 0.1f, 60, s % 2 ? 0.7f : 1.f});
        float root = key + float(c.root);
        for (float off : {0.f, 0.75f, 1.25f})
            for (int note : {0, c.minor ? 3 : 4, 7}) cav.notes.push_back({b0 + off, 0.2f, root + float(note)});
        bass.notes.push_back({b0, 0.7f, root - 12});
        // Root - 5 is a fifth above the low root at - 12.
        bass.notes.push_back({b0 + 1, 0.4f, root - 5});
    }
    Buffer b = sequence({su, tam, cav, bass}, 100, 16);
    // The second copy is placed where the first ends, so mix_into has to lengthen the buffer.
    // Mixing from b leaves the source unchanged while the target grows.
    Buffer twice = b;
    mix_into(twice, b, seconds(b));
    normalize(twice, 0.8f);
    return twice;
}

// A crowd singing a tune in the flavour's style, over its drums and hand claps.
Buffer chant(int flavour, int variant) {
    // Flavour and variant alone set the seed, so a given pair always yields the same tune.
    engine::synth::Noise n(uint64_t(flavour) * 131 + uint64_t(variant) * 17 + 5);
    // Both scales have eight entries and the phrase draws degrees 0 to 5, so the lookup stays in
    // range. The minor one is pentatonic, continued into the next octave.
    const int major[] = {0, 2, 4, 5, 7, 9, 11, 12}, minor_p[] = {0, 3, 5, 7, 10, 12, 15, 17};
    bool minor = flavour == 3 || flavour == 4;
    const int* scale = minor ? minor_p : major;
    float bpm = flavour == 1 ? 104 : flavour == 2 ? 116 : flavour == 3 ? 84 : flavour == 4 ? 96 : 108;
    // Flavour 3 counts three beats in eight bars, the others four beats in six; both come to 24
    // beats.
    int beats_per_bar = flavour == 3 ? 3 : 4;
    int bars = flavour == 3 ? 8 : 6;
    // The key lies between 55 and 61 and moves with the variant: flavour 3 with variant 2 gives 55
    // + 13 % 7 = 61.
    float key = 55 + float((flavour * 3 + variant * 2) % 7);
    Track voices{choir(0.16f, 1100), {}}, high{choir(0.08f, 1500), {}}, drums{flavour == 1 ? surdo() : drum_kick(), {}},
        hands{clap(), {}}, snare{drum_snare(0.18f), {}};
    voices.instrument.seed = 31, high.instrument.seed = 37;
    // A two-bar phrase, sung twice with a different ending.
    std::vector<std::pair<float, int>> phrase;  // (length in beats, scale degree)
    float filled = 0;
    while (filled < float(beats_per_bar * 2) - 0.01f) {
        float len = n.uniform() < 0.5f ? 1.f : (n.uniform() < 0.5f ? 0.5f : 2.f);
        // Cuts the last note so that the phrase fills its two bars exactly. If 7 of 8 beats are
        // filled and 2 is drawn, the note becomes 1.
        len = std::min(len, float(beats_per_bar * 2) - filled);
        phrase.push_back({len, int(n.uniform() * 6)});
        filled += len;
    }
    // Six bars hold the phrase three times, eight bars four times.
    for (int rep = 0; rep * 2 < bars; ++rep) {
        float t = float(rep * beats_per_bar * 2);
        for (size_t i = 0; i < phrase.size(); ++i) {
            int deg = phrase[i].second;
            // Even rounds end on degree 4 and sound open, odd rounds return to the key note. This
            // replaces the drawn degree of the last note but keeps its length.
            if (i + 1 == phrase.size()) deg = rep % 2 ? 0 : 4;
            float pitch = key + float(scale[deg]);
            voices.notes.push_back({t, phrase[i].first * 0.92f, pitch});
            high.notes.push_back({t, phrase[i].first * 0.92f, pitch + 12, 0.8f});
            t += phrase[i].first;
        }
    }
    int beats = bars * beats_per_bar;
    for (int b = 0; b < beats; ++b) {
        bool strong = b % beats_per_bar == 0;
        // Must agree with the numbers flavour_of_country returns; 0 takes the generic branch.
        switch (flavour) {
            case 1:  // samba: surdo on the second beat, claps off the beat
                drums.notes.push_back({float(b), 0.5f, b % 2 ? 38.f : 45.f, b % 2 ? 1.f : 0.5f});
                hands.notes.push_back({b + 0.5f, 0.1f, 60, 0.7f});
                hands.notes.push_back({b + 0.75f, 0.1f, 60, 0.5f});
                break;
            case 2:  // march: drum on every beat, snare rolls at the bar's end
                drums.notes.push_back({float(b), 0.3f, 36, strong ? 1.f : 0.6f});
                if (b % 4 == 3)
                    for (int r = 0; r < 4; ++r) snare.notes.push_back({b + r * 0.25f, 0.1f, 60, 0.5f + 0.15f * r});
                break;
            case 3:  // slow anthem: a big drum on the one
                if (strong) drums.notes.push_back({float(b), 0.8f, 33});
                break;
            case 4:  // drums: heavy beats and claps on every beat
                drums.notes.push_back({float(b), 0.3f, 34, strong ? 1.f : 0.8f});
                drums.notes.push_back({b + 0.5f, 0.3f, 34, 0.5f});
                hands.notes.push_back({float(b), 0.1f, 60});
                break;
            default:  // generic: drum on one and three, claps on two and four
                if (b % 2 == 0) drums.notes.push_back({float(b), 0.3f, 36});
                else hands.notes.push_back({float(b), 0.1f, 60});
                break;
        }
    }
    Buffer b = sequence({voices, high, drums, hands, snare}, bpm, float(beats));
    // The stadium around the singers: a hiss of many voices, and some room.
    Buffer bed = noise(NoiseColor::Pink, seconds(b), uint64_t(flavour) * 7 + uint64_t(variant), 0.12f);
    highpass(bed, 250);
    lowpass(bed, 3000);
    mix_into(b, bed);
    // The echo follows the mix so that singers, drums and crowd share one room, and the level is
    // set last because the echo adds to it.
    echo(b, 0.11f, 0.35f, 0.35f);
    fade(b, 0.3f, 0.8f);
    normalize(b, 0.8f);
    return b;
}
}  // namespace

// All three tracks are synthesised at each call. In key 60 the first progression is C, G, A minor,
// F; in key 57 the second is A minor, F, C, G.
std::vector<engine::ClipPtr> menu_music() {
    const Chord pop[] = {{0, false}, {7, false}, {9, true}, {5, false}};
    const Chord funk[] = {{0, true}, {8, false}, {3, false}, {10, false}};
    return {make_clip(pop_track(60, pop, 8, 120, false, 41, Wave::Triangle), "Arquibancada"),
            make_clip(pop_track(57, funk, 8, 108, true, 42, Wave::Square), "Contra_Ataque"),
            make_clip(samba_track(), "Samba_de_Bola")};
}

// Country 27 has its own style and ids of 0 or below the generic one. The rest are spread over 2
// to 4 by a hash, so a country keeps its style from run to run.
int flavour_of_country(int country_id) {
    if (country_id == 27) return 1;
    if (country_id <= 0) return 0;
    return 2 + int(art::hash32(uint32_t(country_id), 61) % 3);
}

// Variants 0 to 2 differ in seed and key; flavour 1 gives clips Canto_1_0 to Canto_1_2.
std::vector<engine::ClipPtr> chants(int flavour) {
    std::vector<engine::ClipPtr> out;
    for (int v = 0; v < 3; ++v)
        out.push_back(make_clip(chant(flavour, v), "Canto_" + std::to_string(flavour) + "_" + std::to_string(v)));
    return out;
}

}  // namespace penalti::sound
