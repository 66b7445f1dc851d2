#pragma once
// What plays the voices of the audio sources: SDL2_mixer on a sound device, or
// the null backend of headless runs, which plays nothing but keeps each voice
// for its clip's length on the engine's unscaled clock (as a device would
// during a pause), so tests can ask what is playing.
#include <memory>

#include "engine/resources.hpp"

namespace engine {

using VoiceId = uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool real() const { return false; }
    virtual VoiceId play(const ClipPtr& clip, bool loop, float volume) = 0;  // 0: not started
    virtual void stop(VoiceId v) = 0;
    virtual void set_volume(VoiceId v, float volume) = 0;  // 0..1, mute is volume 0
    virtual void set_loop(VoiceId v, bool loop) = 0;
    virtual bool playing(VoiceId v) const = 0;
    virtual float position(VoiceId v) const = 0;  // seconds into the clip
    virtual void update(float unscaled_dt) = 0;
};

std::unique_ptr<AudioBackend> make_null_audio();
// Opens the default sound device through SDL2_mixer; null when there is none.
std::unique_ptr<AudioBackend> make_sdl_audio();

}  // namespace engine
