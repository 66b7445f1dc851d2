#include "app/game_setup.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/shapes.hpp"
#include "engine/view3d/view3d_system.hpp"

namespace penalti {

void setup_game(engine::Engine& engine, const LaunchOptions&) {
    engine.add_system<engine::ShapeSystem>();
    engine.add_system<engine::PhysicsSystem>();
    engine.add_system<engine::View3DSystem>();
    register_scenes(engine);
}

}  // namespace penalti
