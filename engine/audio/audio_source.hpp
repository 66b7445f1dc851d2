#pragma once
// A sound source on an object: a clip, play/stop, loop, volume and mute. The
// audio system lists every source of the loaded scenes (with its object's tag,
// so a service can mute all but its own).
#include "engine/audio/audio_backend.hpp"
#include "engine/component.hpp"

namespace engine {

class AudioSource : public Component {
public:
    ClipPtr clip;
    bool play_on_awake = false;

    void play();  // from the start
    void stop();
    bool is_playing() const;
    float time() const;  // seconds into the clip

    bool loop() const { return loop_; }
    void set_loop(bool on);
    float volume() const { return volume_; }
    void set_volume(float v);  // clamped to 0..1
    bool mute() const { return mute_; }
    void set_mute(bool on);
    // Plays a clip once alongside whatever the source plays, at its volume times scale.
    void play_one_shot(const ClipPtr& c, float volume_scale = 1);

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void push_volume();
    float effective_volume() const { return mute_ ? 0.f : volume_; }
    AudioBackend* backend() const;
    VoiceId voice_ = 0;
    std::vector<VoiceId> shots_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
};

}  // namespace engine
