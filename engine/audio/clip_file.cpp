// Reads WAV and OGG files into clips of 16-bit samples. WAV goes through
// SDL_LoadWAV; other formats need SDL2_mixer's decoders, which need an open
// mixer: when no device is open the file is decoded through a mixer opened on
// SDL's silent "dummy" driver and closed again.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace engine {
namespace {
// Changes only the sample format to signed 16-bit; channels and rate stay as they come in. Empty
// data or a format SDL can't convert gives null.
ClipPtr clip_from(const Uint8* buf, Uint32 len, SDL_AudioFormat fmt, int channels, int freq, const std::string& name) {
    if (!buf || len == 0 || channels <= 0 || freq <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, fmt, Uint8(channels), freq, AUDIO_S16SYS, Uint8(channels), freq) < 0) return nullptr;
    // SDL converts in place, so the buffer needs room for the result: 1000 bytes of 8-bit sound
    // become 2000 bytes, which is 1000 samples.
    std::vector<Uint8> data(size_t(len) * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(data.data(), buf, len);
    size_t out = len;
    if (cvt.needed) {
        cvt.len = int(len);
        cvt.buf = data.data();
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        out = size_t(cvt.len_cvt);
    }
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->sample_rate = freq;
    c->channels = channels;
    // The division drops an odd byte at the end, and the copy below uses the rounded size.
    c->samples.resize(out / sizeof(int16_t));
    std::memcpy(c->samples.data(), data.data(), c->samples.size() * sizeof(int16_t));
    return c;
}

ClipPtr through_mixer(const std::string& path, const std::string& name) {
    int freq = 0, ch = 0;
    Uint16 fmt = 0;
    bool opened_here = false;
    if (!Mix_QuerySpec(&freq, &fmt, &ch)) {
        // Overrides any other driver choice for this one start, then is reset so that a later
        // opening of the real device is not sent to the dummy driver.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (ok && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            ok = false;
        }
        if (!ok) {
            log::warning("sound file could not be decoded (no mixer): " + path);
            return nullptr;
        }
        // Asks again because the mixer may have opened with other values than requested.
        Mix_QuerySpec(&freq, &fmt, &ch);
        opened_here = true;
    }
    ClipPtr out;
    if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
        // The mixer converts a loaded file to its own output format, so the chunk is described by
        // the mixer's values and not by the file's.
        out = clip_from(chunk->abuf, chunk->alen, fmt, ch, freq, name);
        Mix_FreeChunk(chunk);
    } else {
        log::warning("sound file could not be read: " + path + " (" + Mix_GetError() + ")");
    }
    // Closes only a mixer opened here, since one that was already open may be playing the sources'
    // voices. The chunk is freed before this.
    if (opened_here) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return out;
}
}  // namespace

// The clip is named after the file without folder or extension: "sfx/Door.wav" gives "Door".
ClipPtr load_clip_file(const std::string& path) {
    std::string name = std::filesystem::path(path).stem().string();
    std::string ext = std::filesystem::path(path).extension().string();
    // Lower case lets ".WAV" match too. The unsigned char parameter matters, as tolower is
    // undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".wav") {
        SDL_AudioSpec spec;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        if (SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
            ClipPtr c = clip_from(buf, len, spec.format, spec.channels, spec.freq, name);
            SDL_FreeWAV(buf);
            if (c) return c;
        }
        // Compressed WAV variants: the mixer's decoders may still read them.
    }
    return through_mixer(path, name);
}

}  // namespace engine
