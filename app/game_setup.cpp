#include "app/game_setup.hpp"

#include "engine/engine.hpp"
#include "engine/shapes.hpp"

namespace penalti {

void setup_game(engine::Engine& engine, const LaunchOptions&) {
    engine.add_system<engine::ShapeSystem>();
    register_scenes(engine);
}

}  // namespace penalti
