#include "engine/audio/audio_system.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"

namespace engine {

AudioSystem::AudioSystem() : backend_(make_null_audio()) {}
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::of(Engine& e) {
    if (auto* a = e.system<AudioSystem>()) return *a;
    return e.add_system<AudioSystem>();
}

bool AudioSystem::open_device() {
    if (backend_->real()) return true;
    auto dev = make_sdl_audio();
    if (!dev) return false;
    backend_ = std::move(dev);  // voices of the null backend are dropped: the sources restart on their next play
    return true;
}

std::vector<AudioSource*> AudioSystem::sources(Engine& e, bool include_inactive) const {
    return e.find_objects_of_type<AudioSource>(include_inactive);
}

}  // namespace engine
