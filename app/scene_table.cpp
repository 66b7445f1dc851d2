#include "app/demo_art_scenes.hpp"
#include "app/demo_scenes.hpp"
#include "app/game_setup.hpp"
#include "engine/engine.hpp"
#include "shell/cenas/cenas_shell.hpp"

namespace penalti {

void register_scenes(engine::Engine& engine) {
    auto& s = engine.scenes();
    // Build order. Competition modes keep loader, hub, simulation, line-up
    // (and the season's end-of-season scene) in a row: the hubs move by offset.
    s.add("Cena_Inicial", shell::build_cena_inicial);
    s.add("Main_Menu", shell::build_main_menu);
    s.add("ClubePreferido", shell::build_clube_preferido);
    s.add("Controles", shell::build_controles);
    // Modes that later work builds; until then each says so and returns to the menu.
    s.add("Amistoso_Selecao", shell::cena_em_breve("Menu.Amistoso"));
    s.add("Carrega_Copa", shell::cena_em_breve("Menu.Copa"));
    s.add("Carrega_Campeonato", shell::cena_em_breve("Menu.Campeonato"));
    s.add("Carrega_FG", shell::cena_em_breve("Menu.FaseGrupos"));
    s.add("Carrega_Temporada", shell::cena_em_breve("Menu.Temporada"));
    s.add("Multiplayer_Lobby", shell::cena_em_breve("Menu.Multiplayer"));
    s.add("Treino", shell::cena_em_breve("Menu.Treino"));
    s.add("Tutorial", shell::cena_em_breve("Menu.Tutorial"));
    s.add("Edit_Mode", shell::cena_em_breve("Menu.Editor"));
    s.add("Demo_Engine", build_demo_engine);
    s.add("Demo_Widgets", build_demo_widgets);
    s.add("Demo_Figures", build_demo_figures);
    s.add("Demo_Crests", build_demo_crests);
    s.add("Demo_Stadium", build_demo_stadium);
}

}  // namespace penalti
