#pragma once
// Everything a run of the game needs before its first scene: the engine's
// systems and the scene order. Shared by the executable and the test driver.
#include <string>

namespace engine {
class Engine;
}

namespace penalti {

struct LaunchOptions {
    std::string lang;   // "", "pt", "es" or "en": overrides the saved language
    std::string relay;  // the online relay's address for this run ("": the "RelayAddress" setting)
};

void setup_game(engine::Engine& engine, const LaunchOptions& options = {});

// The scene order: every scene by name, in the place the game reaches it by offset.
void register_scenes(engine::Engine& engine);

}  // namespace penalti
