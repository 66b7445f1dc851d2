/*
 * Keeps the books of a sound device without making any sound. Starting a clip records its length,
 * and update moves every voice forward by the time it is given, dropping those that reach their
 * end. Voices move only in update, so without those calls a started voice plays until it is
 * stopped. Ids start at 1, which leaves 0 to say that there was no clip to play.
 */
#include <map>

#include "engine/audio/audio_backend.hpp"

namespace engine {
namespace {
class NullAudio : public AudioBackend {
public:
    VoiceId play(const ClipPtr& clip, bool loop, float volume) override {
        if (!clip) return 0;
        VoiceId id = next_++;
        voices_[id] = {clip->length(), 0, loop, volume};
        return id;
    }
    void stop(VoiceId v) override { voices_.erase(v); }
    void set_volume(VoiceId v, float volume) override {
        if (auto it = voices_.find(v); it != voices_.end()) it->second.volume = volume;
    }
    void set_loop(VoiceId v, bool loop) override {
        if (auto it = voices_.find(v); it != voices_.end()) it->second.loop = loop;
    }
    bool playing(VoiceId v) const override { return voices_.count(v) != 0; }
    float position(VoiceId v) const override {
        auto it = voices_.find(v);
        return it == voices_.end() ? 0 : it->second.at;
    }
    void update(float dt) override {
        for (auto it = voices_.begin(); it != voices_.end();) {
            Voice& v = it->second;
            v.at += dt;
            if (v.at >= v.length) {
                // A looping voice of length 2 that reaches 4.5 goes back to 0.5. Length 0 must be
                // kept out, as subtracting it would never end the loop.
                if (v.loop && v.length > 0) {
                    while (v.at >= v.length) v.at -= v.length;
                } else {
                    it = voices_.erase(it);
                    continue;
                }
            }
            ++it;
        }
    }

private:
    struct Voice {
        float length, at;
        bool loop;
        float volume;
    };
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};
}  // namespace

std::unique_ptr<AudioBackend> make_null_audio() { return std::make_unique<NullAudio>(); }

}  // namespace engine
