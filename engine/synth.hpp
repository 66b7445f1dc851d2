#pragma once
// A small sound synthesiser: tones, noise, envelopes, one-pole filters, mixing
// and a step sequencer. Everything works on float buffers of mono samples at
// 44100 Hz and ends as an AudioClip of int16 samples. Deterministic: noise comes
// from its own generator seeded by the caller, never from the game's random source.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources.hpp"

namespace engine::synth {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Saw, Triangle };
enum class NoiseColor { White, Pink, Brown };

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float note_freq(float midi);

// Attack, decay and release in seconds; sustain as a level 0..1.
struct Adsr {
    float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.1f;
    // Level at time t of a note held for `gate` seconds.
    float level(float t, float gate) const;
    float length(float gate) const { return gate + release; }
};

// Own noise generator (xorshift), so the same seed always gives the same sound.
class Noise {
public:
    explicit Noise(uint64_t seed = 1);
    float white();  // -1..1
    float pink();   // -1..1, Paul Kellet's economy filter
    float brown();  // -1..1, leaky integrated white
    float next(NoiseColor c);
    float uniform();  // 0..1

private:
    uint64_t s_;
    float b0_ = 0, b1_ = 0, b2_ = 0, brown_ = 0;
};

Buffer silence(float seconds);
// A tone gliding exponentially from freq to freq_end (freq_end <= 0: steady), with
// optional vibrato (rate in Hz, depth in semitones).
Buffer tone(Wave w, float freq, float seconds, float amp = 1, float freq_end = 0, float vib_rate = 0,
            float vib_depth = 0);
Buffer noise(NoiseColor c, float seconds, uint64_t seed, float amp = 1);

// Shapes the buffer by the envelope of a note held for `gate` seconds (the buffer
// is cut or padded to gate + release).
void envelope(Buffer& b, const Adsr& env, float gate);
// Fades in and out linearly over the given seconds.
void fade(Buffer& b, float in_seconds, float out_seconds);
// Amplitude modulation: 1 - depth/2 + depth/2 * sin(2 pi rate t).
void tremolo(Buffer& b, float rate, float depth);
// Simple one-pole filters.
void lowpass(Buffer& b, float cutoff_hz);
void highpass(Buffer& b, float cutoff_hz);
// A low-pass whose cutoff moves linearly from `from` to `to` over the buffer.
void lowpass_sweep(Buffer& b, float from_hz, float to_hz);
void gain(Buffer& b, float g);
// Adds src into dst starting at `at` seconds (dst grows when needed).
void mix_into(Buffer& dst, const Buffer& src, float at = 0, float g = 1);
// Multiplies two buffers sample by sample (ring modulation, gates); the shorter wins.
Buffer multiply(const Buffer& a, const Buffer& b);
// Scales so the loudest sample reaches `peak`.
void normalize(Buffer& b, float peak = 0.9f);
// Soft clipping (tanh) with drive.
void saturate(Buffer& b, float drive);
// Feedback echo.
void echo(Buffer& b, float delay_seconds, float feedback, float mix);
float seconds(const Buffer& b);

// int16 mono 44100 Hz clip, clamped.
AudioClip to_clip(const Buffer& b, std::string name);
ClipPtr make_clip(const Buffer& b, std::string name);

// Step sequencer. A note starts at `beat`, lasts `beats`; `pitch` is a MIDI number.
struct Note {
    float beat = 0;
    float beats = 1;
    float pitch = 60;
    float velocity = 1;
};

struct Instrument {
    enum class Kind { Tone, Noise } kind = Kind::Tone;
    Wave wave = Wave::Square;
    NoiseColor color = NoiseColor::White;
    Adsr env;
    float gain = 0.3f;
    float glide = 1;         // pitch ratio reached at the end of each note (drums fall: 0.3)
    float detune_cents = 0;  // a second voice this far above, for width
    float lowpass_hz = 0;    // 0: none
    float highpass_hz = 0;   // 0: none
    float vib_rate = 0, vib_depth = 0;
    uint64_t seed = 7;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
};

// Renders the tracks at `bpm`, `beats` long (notes ringing past the end are cut,
// so the piece loops cleanly).
Buffer sequence(const std::vector<Track>& tracks, float bpm, float beats);

// One note of an instrument, as the sequencer plays it.
Buffer voice(const Instrument& inst, float pitch, float seconds, float velocity, uint64_t seed);

// Writes a 16-bit PCM WAV file.
bool save_wav(const AudioClip& clip, const std::string& path);

}  // namespace engine::synth
