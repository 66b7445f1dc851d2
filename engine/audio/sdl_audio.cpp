// The sound device through SDL2_mixer: each clip becomes a Mix_Chunk in the
// device's format (converted once and cached), each voice a mixer channel.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {
// An id and a mixer channel are tied from both sides: voices_ gives the channel an id was started
// on, owners_ gives the id that last took a channel. Only while both agree does a voice count as
// playing, since the mixer reuses channels freely.
class SdlAudio : public AudioBackend {
public:
    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::warning(std::string("no sound device: ") + SDL_GetError());
            return false;
        }
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            log::warning(std::string("no sound device: ") + Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // What the mixer really runs with is read back here, because chunk_for converts every clip
        // to these three values.
        Mix_QuerySpec(&freq_, &format_, &channels_);
        // One slot for each channel; 0 means no owner, which no voice can be mistaken for because
        // ids start at 1.
        owners_.assign(size_t(Mix_AllocateChannels(64)), 0);
        return true;
    }
    ~SdlAudio() override {
        // Channels stop first, then the chunks they were reading are freed, and both happen while
        // the mixer is still open.
        Mix_HaltChannel(-1);
        for (auto& [k, c] : chunks_) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool real() const override { return true; }

    VoiceId play(const ClipPtr& clip, bool loop, float volume) override {
        Mix_Chunk* chunk = chunk_for(clip);
        if (!chunk) return 0;
        // The first -1 asks for whichever channel is free; with none free the call fails and the
        // caller gets 0. The loop count is -1 for endless and 0 for a single pass.
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0) return 0;
        VoiceId id = next_++;
        if (size_t(ch) >= owners_.size()) owners_.resize(size_t(ch) + 1, 0);
        // Taking the slot also retires its last owner: if voice 5 ended on channel 3 and voice 9
        // starts there, channel(5) now finds 9 and answers -1.
        owners_[size_t(ch)] = id;
        voices_[id] = {ch, chunk, SDL_GetTicks64(), clip->length(), loop, clip};
        // A channel keeps the volume its previous voice left, so it is set at every start. The
        // added half rounds: 0.7 of 128 is 89.6 and becomes 90.
        Mix_Volume(ch, int(clamp01(volume) * MIX_MAX_VOLUME + 0.5f));
        return id;
    }
    void stop(VoiceId v) override {
        // Going through channel() keeps an old id from silencing the voice that now has its
        // channel.
        if (int ch = channel(v); ch >= 0) Mix_HaltChannel(ch);
        voices_.erase(v);
    }
    void set_volume(VoiceId v, float volume) override {
        if (int ch = channel(v); ch >= 0) Mix_Volume(ch, int(clamp01(volume) * MIX_MAX_VOLUME + 0.5f));
    }
    void set_loop(VoiceId v, bool loop) override {
        // The mixer fixes the loop count at the start; a change takes effect at the next play.
        if (auto it = voices_.find(v); it != voices_.end()) it->second.loop = loop;
    }
    bool playing(VoiceId v) const override { return channel(v) >= 0; }
    float position(VoiceId v) const override {
        auto it = voices_.find(v);
        if (it == voices_.end()) return 0;
        // Counted from the tick at the start, in milliseconds, and wrapped by the length: 5
        // seconds into a clip of 2 gives 1.
        float t = float(SDL_GetTicks64() - it->second.started) / 1000.f;
        return it->second.length > 0 ? std::fmod(t, it->second.length) : 0;
    }
    void update(float) override {
        // Voices go before chunks: dropping an ended voice releases its hold on the clip, so a
        // clip nobody else holds has expired by the second loop and its chunk goes in the same
        // call.
        for (auto it = voices_.begin(); it != voices_.end();)
            if (channel(it->first) < 0) it = voices_.erase(it);
            else ++it;
        // A converted clip goes with its clip (a playing one is kept alive by its voice).
        for (auto it = chunks_.begin(); it != chunks_.end();)
            if (it->second.clip.expired()) {
                // The chunk points into the entry's data, so it is freed before the erase releases
                // that buffer.
                Mix_FreeChunk(it->second.chunk);
                it = chunks_.erase(it);
            } else ++it;
    }

private:
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
        uint64_t started;
        float length;
        bool loop;
        ClipPtr clip;  // keeps the clip (and so its chunk) alive while it plays
    };
    struct Cached {
        // Weak, so the cache does not keep a clip alive, and an expired one shows that the address
        // used as the key no longer means the same clip.
        std::weak_ptr<const AudioClip> clip;
        // Mix_QuickLoad_RAW does not copy the samples: the chunk plays straight from this buffer,
        // which must live as long as it. Moving the entry into the map keeps the vector's storage
        // where it is.
        std::vector<Uint8> data;
        Mix_Chunk* chunk;
    };
    int channel(VoiceId v) const {
        auto it = voices_.find(v);
        if (it == voices_.end()) return -1;
        int ch = it->second.channel;
        if (size_t(ch) >= owners_.size() || owners_[size_t(ch)] != v) return -1;
        if (!Mix_Playing(ch) || Mix_GetChunk(ch) != it->second.chunk) return -1;
        return ch;
    }
    Mix_Chunk* chunk_for(const ClipPtr& clip) {
        if (!clip || clip->samples.empty() || clip->channels <= 0) return nullptr;
        auto it = chunks_.find(clip.get());
        if (it != chunks_.end()) {
            if (!it->second.clip.expired()) return it->second.chunk;
            // A new clip at a freed address: drop the stale chunk (no channel plays it any more).
            Mix_FreeChunk(it->second.chunk);
            chunks_.erase(it);
        }
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip->channels), clip->sample_rate, format_, Uint8(channels_),
                              freq_) < 0) {
            log::warning("clip '" + clip->name + "' cannot be converted for the sound device");
            return nullptr;
        }
        Cached c;
        c.clip = clip;
        size_t bytes = clip->samples.size() * sizeof(int16_t);
        // The conversion works in place, so the buffer needs room for its largest stage. For
        // example, 2000 bytes of 16-bit mono become 8000 as stereo at twice the rate.
        c.data.resize(bytes * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
        std::memcpy(c.data.data(), clip->samples.data(), bytes);
        cvt.len = int(bytes);
        cvt.buf = c.data.data();
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
        // Only the converted length is played; the buffer may be longer than that.
        size_t out = cvt.needed ? size_t(cvt.len_cvt) : bytes;
        c.chunk = Mix_QuickLoad_RAW(c.data.data(), Uint32(out));
        if (!c.chunk) return nullptr;
        Mix_Chunk* ch = c.chunk;
        chunks_.emplace(clip.get(), std::move(c));
        return ch;
    }
    int freq_ = 44100, channels_ = 2;
    Uint16 format_ = AUDIO_S16SYS;
    std::map<const AudioClip*, Cached> chunks_;
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> owners_;
    VoiceId next_ = 1;
};
}  // namespace

std::unique_ptr<AudioBackend> make_sdl_audio() {
    auto a = std::make_unique<SdlAudio>();
    if (!a->open()) return nullptr;
    return a;
}

}  // namespace engine
