/*
 * Builds sounds as float buffers at kRate: tone and noise fill one, the filters, envelopes and
 * effects rework it in place, and to_clip turns it into int16 samples. voice chains these steps
 * for one note, and sequence adds the voices of all tracks into one buffer. Filters, echo and tone
 * start from zero state on each call, so a sound processed in pieces does not join up like one
 * processed whole.
 */
#include "engine/synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace engine::synth {
namespace {
constexpr float kTwoPi = 6.28318530718f;

float wave_at(Wave w, float phase) {  // phase in [0, 1)
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < 0.5f ? 1.f : -1.f;
        case Wave::Saw: return 2.f * phase - 1.f;
        case Wave::Triangle: return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
    }
    return 0;
}

size_t samples_for(float seconds) { return seconds <= 0 ? 0 : size_t(seconds * float(kRate) + 0.5f); }

// Step size a for y += a * (x - y). The clamp holds the cutoff just under half the sample rate, so
// a stays between 0 and 1 and the filter cannot run away; 1000 Hz gives about 0.13.
float one_pole_coeff(float cutoff_hz) {
    float c = std::clamp(cutoff_hz, 1.f, float(kRate) * 0.49f);
    return 1.f - std::exp(-kTwoPi * c / float(kRate));
}
}  // namespace

float note_freq(float midi) { return 440.f * std::pow(2.f, (midi - 69.f) / 12.f); }

float Adsr::level(float t, float gate) const {
    if (t < 0) return 0;
    auto held = [&](float u) {
        if (u < attack) return attack > 0 ? u / attack : 1.f;
        u -= attack;
        if (u < decay) return 1.f - (1.f - sustain) * (decay > 0 ? u / decay : 1.f);
        return sustain;
    };
    if (t < gate) return held(t);
    // Release starts from the level actually reached, so a note let go in its attack does not
    // jump: with attack 0.1 and gate 0.05 it falls from 0.5, not from sustain.
    float at_release = held(gate);
    float r = t - gate;
    if (release <= 0 || r >= release) return 0;
    return at_release * (1.f - r / release);
}

Noise::Noise(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // Xorshift never leaves a zero state, so zero is replaced.
    if (s_ == 0) s_ = 1;
}

float Noise::uniform() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return float(s_ >> 40) / float(1ull << 24);
}

float Noise::white() { return uniform() * 2.f - 1.f; }

float Noise::pink() {
    float w = white();
    b0_ = 0.99765f * b0_ + w * 0.0990460f;
    b1_ = 0.96300f * b1_ + w * 0.2965164f;
    b2_ = 0.57000f * b2_ + w * 1.0526913f;
    return std::clamp((b0_ + b1_ + b2_ + w * 0.1848f) * 0.25f, -1.f, 1.f);
}

float Noise::brown() {
    // The division leaks the sum, so it stays within -1..1 instead of wandering off; the clamp
    // cuts what the gain of 3.5 pushes beyond.
    brown_ = (brown_ + 0.02f * white()) / 1.02f;
    return std::clamp(brown_ * 3.5f, -1.f, 1.f);
}

float Noise::next(NoiseColor c) {
    switch (c) {
        case NoiseColor::White: return white();
        case NoiseColor::Pink: return pink();
        case NoiseColor::Brown: return brown();
    }
    return 0;
}

Buffer silence(float s) { return Buffer(samples_for(s), 0.f); }

Buffer tone(Wave w, float freq, float s, float amp, float freq_end, float vib_rate, float vib_depth) {
    Buffer b(samples_for(s));
    double phase = 0;
    float n = float(std::max<size_t>(b.size(), 1));
    float ratio = freq_end > 0 && freq > 0 ? freq_end / freq : 1.f;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = float(i) / float(kRate);
        // Equal ratios in equal times: gliding from 200 to 50 Hz, the middle of the buffer is at
        // 100 Hz.
        float f = freq * std::pow(ratio, float(i) / n);
        if (vib_rate > 0 && vib_depth != 0) f *= std::pow(2.f, vib_depth * std::sin(kTwoPi * vib_rate * t) / 12.f);
        b[i] = amp * wave_at(w, float(phase));
        // The phase is summed step by step, so a changing frequency bends the wave without jumps;
        // the wrap keeps it in the range wave_at expects.
        phase += double(f) / kRate;
        phase -= std::floor(phase);
    }
    return b;
}

Buffer noise(NoiseColor c, float s, uint64_t seed, float amp) {
    Buffer b(samples_for(s));
    Noise n(seed);
    for (auto& x : b) x = amp * n.next(c);
    return b;
}

void envelope(Buffer& b, const Adsr& env, float gate) {
    b.resize(samples_for(env.length(gate)), 0.f);
    for (size_t i = 0; i < b.size(); ++i) b[i] *= env.level(float(i) / float(kRate), gate);
}

void fade(Buffer& b, float in_s, float out_s) {
    size_t in = std::min(samples_for(in_s), b.size()), out = std::min(samples_for(out_s), b.size());
    for (size_t i = 0; i < in; ++i) b[i] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= float(i) / float(out);
}

void tremolo(Buffer& b, float rate, float depth) {
    for (size_t i = 0; i < b.size(); ++i)
        b[i] *= 1.f - depth * 0.5f + depth * 0.5f * std::sin(kTwoPi * rate * float(i) / float(kRate));
}

void lowpass(Buffer& b, float cutoff) {
    float a = one_pole_coeff(cutoff), y = 0;
    for (auto& x : b) x = y += a * (x - y);
}

void highpass(Buffer& b, float cutoff) {
    float a = one_pole_coeff(cutoff), y = 0;
    for (auto& x : b) {
        // y follows the low part, and taking it away leaves the highs. y must be updated before x
        // is overwritten.
        y += a * (x - y);
        x -= y;
    }
}

void lowpass_sweep(Buffer& b, float from, float to) {
    float y = 0, n = float(std::max<size_t>(b.size(), 1));
    for (size_t i = 0; i < b.size(); ++i) {
        float a = one_pole_coeff(from + (to - from) * float(i) / n);
        b[i] = y += a * (b[i] - y);
    }
}

void gain(Buffer& b, float g) {
    for (auto& x : b) x *= g;
}

void mix_into(Buffer& dst, const Buffer& src, float at, float g) {
    size_t off = samples_for(at);
    if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.f);
    for (size_t i = 0; i < src.size(); ++i) dst[off + i] += g * src[i];
}

Buffer multiply(const Buffer& a, const Buffer& b) {
    Buffer out(std::min(a.size(), b.size()));
    for (size_t i = 0; i < out.size(); ++i) out[i] = a[i] * b[i];
    return out;
}

void normalize(Buffer& b, float peak) {
    float m = 0;
    for (float x : b) m = std::max(m, std::fabs(x));
    // A nearly silent buffer is left alone, as scaling it would divide by almost nothing.
    if (m > 1e-6f) gain(b, peak / m);
}

void saturate(Buffer& b, float drive) {
    float k = std::tanh(drive);
    for (auto& x : b) x = std::tanh(x * drive) / k;
}

void echo(Buffer& b, float delay, float feedback, float mix) {
    size_t d = samples_for(delay);
    if (d == 0) return;
    Buffer wet(b.size(), 0.f);
    // Reading wet[i - d] makes the repeats repeat: with feedback 0.5 a lone 1 returns as 0.5 after
    // d samples and 0.25 after 2d. b stays dry until the second loop, and repeats past its end are
    // lost.
    for (size_t i = d; i < b.size(); ++i) wet[i] = (b[i - d] + wet[i - d]) * feedback;
    for (size_t i = 0; i < b.size(); ++i) b[i] += mix * wet[i];
}

float seconds(const Buffer& b) { return float(b.size()) / float(kRate); }

AudioClip to_clip(const Buffer& b, std::string name) {
    AudioClip c;
    c.name = std::move(name);
    c.sample_rate = kRate;
    c.channels = 1;
    c.samples.resize(b.size());
    // Clamping first keeps loud mixes from overflowing int16; 1 becomes 32767 and -1 becomes
    // -32767.
    for (size_t i = 0; i < b.size(); ++i) c.samples[i] = int16_t(std::lround(std::clamp(b[i], -1.f, 1.f) * 32767.f));
    return c;
}

ClipPtr make_clip(const Buffer& b, std::string name) {
    return std::make_shared<const AudioClip>(to_clip(b, std::move(name)));
}

Buffer voice(const Instrument& inst, float pitch, float s, float velocity, uint64_t seed) {
    // Rendered for gate plus release, so there is still sound to fade after the note is let go.
    float len = inst.env.length(s);
    Buffer b;
    if (inst.kind == Instrument::Kind::Noise) {
        b = noise(inst.color, len, seed, 1.f);
    } else {
        float f = note_freq(pitch);
        b = tone(inst.wave, f, len, 1.f, inst.glide != 1 ? f * inst.glide : 0, inst.vib_rate, inst.vib_depth);
        if (inst.detune_cents != 0) {
            float f2 = f * std::pow(2.f, inst.detune_cents / 1200.f);
            mix_into(
                b, tone(inst.wave, f2, len, 1.f, inst.glide != 1 ? f2 * inst.glide : 0, inst.vib_rate, inst.vib_depth));
            // Two full-scale voices can add up to 2, so the sum is halved.
            gain(b, 0.5f);
        }
    }
    if (inst.lowpass_hz > 0) lowpass(b, inst.lowpass_hz);
    if (inst.highpass_hz > 0) highpass(b, inst.highpass_hz);
    // The envelope comes after the filters, so they cannot smear its attack or ring on past its
    // release.
    envelope(b, inst.env, s);
    gain(b, inst.gain * velocity);
    return b;
}

Buffer sequence(const std::vector<Track>& tracks, float bpm, float beats) {
    float spb = 60.f / bpm;
    Buffer out = silence(beats * spb);
    uint64_t n = 0;
    for (auto& t : tracks)
        for (auto& note : t.notes) {
            // n counts notes across all tracks, so repeated noise notes of an instrument differ,
            // yet rendering the same tracks again gives the same sound.
            Buffer v = voice(t.instrument, note.pitch, note.beats * spb, note.velocity, t.instrument.seed * 7919 + ++n);
            mix_into(out, v, note.beat * spb);
        }
    // mix_into may have grown the buffer for a note that rings on; this brings it back to length.
    out.resize(samples_for(beats * spb));
    return out;
}

bool save_wav(const AudioClip& clip, const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    // Written byte by byte, low byte first as WAV needs, whatever the machine's own order.
    auto u32 = [&](uint32_t v) {
        unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        std::fwrite(b, 1, 4, f.get());
    };
    auto u16 = [&](uint16_t v) {
        unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
        std::fwrite(b, 1, 2, f.get());
    };
    uint32_t data = uint32_t(clip.samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f.get());
    // 36 is the header after this field: 4 for WAVE, 24 for the format chunk and 8 for the head of
    // the data chunk. 100 samples give data 200 and 236 here.
    u32(36 + data);
    std::fwrite("WAVEfmt ", 1, 8, f.get());
    u32(16);
    u16(1);
    u16(uint16_t(clip.channels));
    u32(uint32_t(clip.sample_rate));
    u32(uint32_t(clip.sample_rate * clip.channels * 2));
    u16(uint16_t(clip.channels * 2));
    u16(16);
    std::fwrite("data", 1, 4, f.get());
    u32(data);
    for (int16_t s : clip.samples) u16(uint16_t(s));
    return std::ferror(f.get()) == 0;
}

}  // namespace engine::synth
