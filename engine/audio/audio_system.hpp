#pragma once
// Owns the audio backend (the null one until a front end opens the sound
// device) and lists the sources of the loaded scenes.
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/system.hpp"

namespace engine {

class Engine;
class AudioSource;

class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;
    // The engine's audio system, added on first use.
    static AudioSystem& of(Engine& e);

    AudioBackend& backend() { return *backend_; }
    // Switches to the sound device (the window front end calls it); false keeps the null backend.
    bool open_device();
    bool device_open() const { return backend_->real(); }

    // Every source of the loaded scenes, in hierarchy order (active objects only unless asked).
    std::vector<AudioSource*> sources(Engine& e, bool include_inactive = false) const;

    void animate(Engine&, float, float unscaled_dt) override { backend_->update(unscaled_dt); }

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
