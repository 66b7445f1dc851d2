#include "app/demo_art_scenes.hpp"
#include "app/demo_scenes.hpp"
#include "app/game_setup.hpp"
#include "engine/engine.hpp"
#include "hubs/cenas/cenas_simulacao.hpp"
#include "match/cena_gameplay.hpp"
#include "preparation/cenas/cenas_preparacao.hpp"
#include "shell/cenas/cenas_shell.hpp"

namespace penalti {

void register_scenes(engine::Engine& engine) {
    auto& s = engine.scenes();
    // Build order. Competition modes keep loader, hub, simulation, line-up
    // (and the season's end-of-season scene) in a row: the hubs move by offset.
    // Scenes that later work builds say so and return to the menu until then.
    auto em_breve = shell::cena_em_breve;
    s.add("Cena_Inicial", shell::build_cena_inicial);
    s.add("Main_Menu", shell::build_main_menu);
    s.add("ClubePreferido", shell::build_clube_preferido);
    s.add("Controles", shell::build_controles);

    // Friendly: set-up, line-up, kicking order, match; each opens the next at +1.
    s.add("Amistoso_Selecao", preparation::build_amistoso_selecao);
    s.add(preparation::cena_escalacao_amistoso, preparation::build_amistoso_escalacao);
    s.add("Amistoso_Ordem", preparation::build_amistoso_ordem);
    s.add("Amistoso_Gameplay", match::build_amistoso_gameplay);

    // Cup.
    s.add("Carrega_Copa", em_breve("Menu.Copa"));
    s.add("Copa_Menu", em_breve("Menu.Copa"));
    s.add("SimulaPartidas", hubs::build_simula_partidas);
    s.add("Copa_Formacao_Menu", preparation::build_copa_formacao_menu);
    // League.
    s.add("Carrega_Campeonato", em_breve("Menu.Campeonato"));
    s.add("Campeonato_Menu", em_breve("Menu.Campeonato"));
    s.add("SimulaPartidasCampeonato", hubs::build_simula_partidas_campeonato);
    s.add("Campeonato_Formacao_Menu", preparation::build_campeonato_formacao_menu);
    // Group stage.
    s.add("Carrega_FG", em_breve("Menu.FaseGrupos"));
    s.add("FG_Menu", em_breve("Menu.FaseGrupos"));
    s.add("SimulaPartidasFG", hubs::build_simula_partidas_fg);
    s.add("FG_Formacao_Menu", preparation::build_fg_formacao_menu);
    // Season, with its end-of-season scene after the line-up.
    s.add("Carrega_Temporada", em_breve("Menu.Temporada"));
    s.add("Temporada_Menu", em_breve("Menu.Temporada"));
    s.add("SimulaPartidasTemporada", em_breve("Menu.Temporada"));
    s.add("Temporada_Formacao_Menu", preparation::build_temporada_formacao_menu);
    s.add("Temporada_Fim", em_breve("Menu.Temporada"));

    s.add("Multiplayer_Lobby", em_breve("Menu.Multiplayer"));
    s.add("Treino", em_breve("Menu.Treino"));
    s.add("Tutorial", em_breve("Menu.Tutorial"));
    s.add("Edit_Mode", em_breve("Menu.Editor"));
    s.add("Demo_Engine", build_demo_engine);
    s.add("Demo_Widgets", build_demo_widgets);
    s.add("Demo_Physics", build_demo_physics);
    s.add("Demo_Figures", build_demo_figures);
    s.add("Demo_Crests", build_demo_crests);
    s.add("Demo_Stadium", build_demo_stadium);
}

}  // namespace penalti
