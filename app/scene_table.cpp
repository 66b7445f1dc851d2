#include "app/demo_art_scenes.hpp"
#include "app/demo_scenes.hpp"
#include "app/game_setup.hpp"
#include "builders/cenas/cena_fim_temporada.hpp"
#include "builders/cenas/gm_carrega.hpp"
#include "data/modo_jogo.hpp"
#include "editor/cenas/cenas_editor.hpp"
#include "engine/engine.hpp"
#include "hubs/cenas/cena_hub.hpp"
#include "hubs/cenas/cenas_simulacao.hpp"
#include "match/cena_gameplay.hpp"
#include "online/cenas_online.hpp"
#include "online/treino/cena_treino.hpp"
#include "online/tutorial/cena_tutorial.hpp"
#include "preparation/cenas/cenas_preparacao.hpp"
#include "season/cenas/cena_simula_temporada.hpp"
#include "shell/cenas/cenas_shell.hpp"
#include "tools/bancada/bancadas.hpp"

namespace penalti {

namespace {

// The scenes of each competition mode, beside the line-up screen every mode shares;
// only the season has an end-of-season scene.
struct Cenas_Modo {
    engine::SceneBuilder carrega, simula, fim;
};

Cenas_Modo cenas_de(const data::Modo_Jogo& m) {
    switch (m.tipo) {
        case data::Tipo_Jogo::copa:
            return {builders::cena_carrega(builders::Carrega_Copa()), hubs::build_simula_partidas, {}};
        case data::Tipo_Jogo::campeonato:
            return {builders::cena_carrega(builders::Carrega_Campeonato()), hubs::build_simula_partidas_campeonato, {}};
        case data::Tipo_Jogo::fase_grupos:
            return {builders::cena_carrega(builders::Carrega_FG()), hubs::build_simula_partidas_fg, {}};
        case data::Tipo_Jogo::temporada:
            return {builders::cena_carrega(builders::Carrega_Temporada()), season::build_simula_partidas_temporada,
                    builders::build_temporada_fim};
        default: return {};
    }
}

}  // namespace

void register_scenes(engine::Engine& engine) {
    auto& s = engine.scenes();
    // Build order. Competition modes keep loader, hub, simulation, line-up (and the
    // season's end-of-season scene) in a row, as their records say: the hubs move by offset.
    s.add("Cena_Inicial", shell::build_cena_inicial);
    s.add("Main_Menu", shell::build_main_menu);
    s.add("ClubePreferido", shell::build_clube_preferido);
    s.add("Controles", shell::build_controles);

    // Friendly: set-up, line-up, kicking order, match; each opens the next at +1.
    const auto& amistoso = data::Modo_Amistoso();
    s.add(std::string(amistoso.carrega), preparation::build_amistoso_selecao);
    s.add(std::string(amistoso.escalacao), preparation::build_escalacao(amistoso));
    s.add(std::string(amistoso.ordem), preparation::build_amistoso_ordem);
    s.add(std::string(amistoso.partida), match::build_amistoso_gameplay);

    // Cup, league, group stage, season.
    for (const data::Modo_Jogo* m : data::Modos_Competicao()) {
        const Cenas_Modo c = cenas_de(*m);
        s.add(std::string(m->carrega), c.carrega);
        s.add(std::string(m->menu), hubs::cena_hub(*m));
        s.add(std::string(m->simula), c.simula);
        s.add(std::string(m->escalacao), preparation::build_escalacao(*m));
        if (!m->fim.empty()) s.add(std::string(m->fim), c.fim);
    }

    // Online: the lobby, then club choice, line-up, kicking order and match, each
    // reached by the host by name (online/comum/cena_seguinte.hpp) with the guest following.
    s.add(std::string(data::Modo_Online().carrega), online::build_multiplayer_lobby);
    s.add(online::cenas_apos_lobby[0], online::build_selecao_multiplayer);
    s.add(online::cenas_apos_lobby[1], online::build_escalacao_multiplayer);
    s.add(online::cenas_apos_lobby[2], online::build_ordem_multiplayer);
    s.add(online::cenas_apos_lobby[3], online::build_gameplay_multiplayer);
    s.add(std::string(data::Modo_Treino().carrega), online::build_treino);
    s.add(std::string(data::Modo_Tutorial().carrega), online::tutorial::build_tutorial);
    s.add("Edit_Mode", editor::build_edit_mode);
    s.add("Edit_Formacao_Menu", editor::build_edit_formacao_menu);
    s.add("Demo_Engine", build_demo_engine);
    s.add("Demo_Widgets", build_demo_widgets);
    s.add("Demo_Physics", build_demo_physics);
    s.add("Demo_Figures", build_demo_figures);
    s.add("Demo_Crests", build_demo_crests);
    s.add("Demo_Stadium", build_demo_stadium);
    s.add("Bancada_Chute", tools::bancada::build_bancada_chute);
    s.add("Bancada_Goleiro", tools::bancada::build_bancada_goleiro);
}

}  // namespace penalti
