#include "app/game_setup.hpp"

#include "app/demo_art_scenes.hpp"

#include "engine/engine.hpp"
#include "engine/shapes.hpp"
#include "shell/art_and_sound.hpp"

namespace penalti {

void setup_game(engine::Engine& engine, const LaunchOptions&) {
    engine.add_system<engine::ShapeSystem>();
    engine.add_system<SpriteGridSystem>();
    register_art_and_sound_providers();
    register_scenes(engine);
}

}  // namespace penalti
