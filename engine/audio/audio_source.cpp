/*
 * Turns a source's settings into calls on the audio backend. One voice id holds the main clip and
 * a list holds the one-shots, with 0 meaning no voice. Volume and mute changes are pushed to all
 * of them, and disabling or destroying the source stops them all.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_system.hpp"
#include "engine/engine.hpp"

namespace engine {

// Looked up on each use and not stored, because opening the sound device replaces the backend.
AudioBackend* AudioSource::backend() const { return &AudioSystem::of(object().engine()).backend(); }

void AudioSource::play() {
    AudioBackend* b = backend();
    if (voice_) b->stop(voice_);
    voice_ = 0;
    // Tested after the old voice is stopped, so play() without a clip or on an inactive source
    // ends in silence.
    if (!clip || !active_and_enabled()) return;
    voice_ = b->play(clip, loop_, effective_volume());
}

void AudioSource::stop() {
    // Leaves the backend alone when nothing was started, as when on_destroy follows on_disable.
    if (!voice_ && shots_.empty()) return;
    AudioBackend* b = backend();
    if (voice_) b->stop(voice_);
    voice_ = 0;
    for (VoiceId v : shots_) b->stop(v);
    shots_.clear();
}

bool AudioSource::is_playing() const { return voice_ && backend()->playing(voice_); }

float AudioSource::time() const { return voice_ ? backend()->position(voice_) : 0.f; }

void AudioSource::set_loop(bool on) {
    loop_ = on;
    if (voice_) backend()->set_loop(voice_, on);
}

void AudioSource::set_volume(float v) {
    volume_ = clamp01(v);
    push_volume();
}

void AudioSource::set_mute(bool on) {
    mute_ = on;
    push_volume();
}

void AudioSource::push_volume() {
    AudioBackend* b = backend();
    if (voice_) b->set_volume(voice_, effective_volume());
    shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [&](VoiceId v) { return !b->playing(v); }), shots_.end());
    for (VoiceId v : shots_) b->set_volume(v, effective_volume());
}

void AudioSource::play_one_shot(const ClipPtr& c, float scale) {
    if (!c || !active_and_enabled()) return;
    AudioBackend* b = backend();
    shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [&](VoiceId v) { return !b->playing(v); }), shots_.end());
    // The product is clamped, so volume 0.5 with scale 3 plays at 1. A voice that did not start
    // gives 0 and is not kept.
    if (VoiceId v = b->play(c, false, mute_ ? 0.f : clamp01(volume_ * scale))) shots_.push_back(v);
}

void AudioSource::on_enable() {
    if (play_on_awake && clip) play();
}

void AudioSource::on_disable() { stop(); }
void AudioSource::on_destroy() { stop(); }

}  // namespace engine
