#pragma once
namespace engine {
class Resources;
}

namespace penalti::sound {
// Registers the synthesiser providers for every sound path of the game.
void register_sound_providers(engine::Resources& resources);
}  // namespace penalti::sound
