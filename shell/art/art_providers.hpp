#pragma once
namespace engine {
class Resources;
}

namespace penalti::art {
// Registers the drawing providers for every sprite and material path family of the game.
void register_art_providers(engine::Resources& resources);
}  // namespace penalti::art
