#include "app/demo_art_scenes.hpp"
#include "app/demo_scenes.hpp"
#include "app/game_setup.hpp"
#include "builders/cenas/gm_carrega.hpp"
#include "data/competicao/modos.hpp"
#include "engine/engine.hpp"
#include "hubs/cenas/cenas_simulacao.hpp"
#include "season/cenas/cena_simula_temporada.hpp"
#include "match/cena_gameplay.hpp"
#include "online/cenas_online.hpp"
#include "preparation/cenas/cenas_preparacao.hpp"
#include "shell/cenas/cenas_shell.hpp"

namespace penalti {

void register_scenes(engine::Engine& engine) {
    auto& s = engine.scenes();
    // Build order. Competition modes keep loader, hub, simulation, line-up
    // (and the season's end-of-season scene) in a row: the hubs move by offset.
    // Scenes that later work builds say so and return to the menu until then.
    auto em_breve = [](std::string chave, std::function<void()> ao_sair = {}) {
        return shell::cena_em_breve(std::move(chave), std::move(ao_sair));
    };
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
    s.add("Carrega_Copa", builders::cena_carrega(builders::Carrega_Copa()));
    s.add("Copa_Menu", em_breve("Menu.Copa", data::Copa_Completa::ClearAll));
    s.add("SimulaPartidas", hubs::build_simula_partidas);
    s.add("Copa_Formacao_Menu", preparation::build_copa_formacao_menu);
    // League.
    s.add("Carrega_Campeonato", builders::cena_carrega(builders::Carrega_Campeonato()));
    s.add("Campeonato_Menu", em_breve("Menu.Campeonato", data::Campeonato_Completo::ClearAll));
    s.add("SimulaPartidasCampeonato", hubs::build_simula_partidas_campeonato);
    s.add("Campeonato_Formacao_Menu", preparation::build_campeonato_formacao_menu);
    // Group stage.
    s.add("Carrega_FG", builders::cena_carrega(builders::Carrega_FG()));
    s.add("FG_Menu", em_breve("Menu.FaseGrupos", data::FaseGrupos_Completo::ClearAll));
    s.add("SimulaPartidasFG", hubs::build_simula_partidas_fg);
    s.add("FG_Formacao_Menu", preparation::build_fg_formacao_menu);
    // Season, with its end-of-season scene after the line-up.
    s.add("Carrega_Temporada", em_breve("Menu.Temporada"));
    s.add("Temporada_Menu", em_breve("Menu.Temporada"));
    s.add("SimulaPartidasTemporada", season::build_simula_partidas_temporada);
    s.add("Temporada_Formacao_Menu", preparation::build_temporada_formacao_menu);
    s.add("Temporada_Fim", em_breve("Menu.Temporada"));

    // Online: the lobby, then club choice, line-up, kicking order and match, each
    // reached by the host at +1 with the guest following.
    s.add("Multiplayer_Lobby", online::build_multiplayer_lobby);
    for (const char* nome : online::cenas_apos_lobby) s.add(nome, online::cena_online_em_breve());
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
