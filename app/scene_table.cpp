#include "app/demo_art_scenes.hpp"
#include "app/demo_scenes.hpp"
#include "app/game_setup.hpp"
#include "engine/engine.hpp"
#include "match/cena_gameplay.hpp"

namespace penalti {

void register_scenes(engine::Engine& engine) {
    auto& s = engine.scenes();
    // Build order. Competition modes keep loader, hub, simulation, line-up
    // (and the season's end-of-season scene) in a row: the hubs move by offset.
    s.add("Demo_Engine", build_demo_engine);
    s.add("Demo_Widgets", build_demo_widgets);
    s.add("Demo_Figures", build_demo_figures);
    s.add("Demo_Crests", build_demo_crests);
    s.add("Demo_Stadium", build_demo_stadium);
    s.add("Demo_Physics", build_demo_physics);
    s.add("Amistoso_Gameplay", match::build_amistoso_gameplay);
}

}  // namespace penalti
