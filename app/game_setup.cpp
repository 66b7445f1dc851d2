/*
 * Brings a new engine to the point where a scene can be loaded: the engine's systems go in, the
 * launch options are applied, then the art and sound providers and the scene table are registered.
 * Nothing is loaded here; the caller picks the first scene once setup_game returns.
 */
#include "app/game_setup.hpp"

#include "app/demo_art_scenes.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/engine.hpp"
#include "engine/localization.hpp"
#include "engine/net/net_client.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/platform/games_service.hpp"
#include "engine/screen.hpp"
#include "engine/shapes.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/view3d/view3d_system.hpp"
#include "shell/art_and_sound.hpp"

namespace penalti {

void setup_game(engine::Engine& engine, const LaunchOptions& options) {
    engine.add_system<engine::ShapeSystem>();
    engine.add_system<engine::PhysicsSystem>();
    engine.add_system<engine::View3DSystem>();
    engine.add_system<engine::AnimationSystem>();
    engine::AudioSystem::of(engine);
    engine::Screen::of(engine);
    engine::GamesService::of(engine);
    engine.add_system<engine::UiSystem>();
    auto& net = engine::net::NetClient::of(engine);
    if (!options.relay.empty()) net.set_address_override(options.relay);
    // An empty or unlisted code matches no branch and leaves the language as it was.
    if (options.lang == "pt") engine::localization().set_language("Portuguese");
    else if (options.lang == "es") engine::localization().set_language("Spanish");
    else if (options.lang == "en") engine::localization().set_language("English");
    engine.add_system<SpriteGridSystem>();
    register_art_and_sound_providers();
    register_scenes(engine);
}

}  // namespace penalti
