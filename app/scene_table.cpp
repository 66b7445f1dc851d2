#include "app/demo_art_scenes.hpp"
#include "app/demo_scenes.hpp"
#include "app/game_setup.hpp"
#include "data/modo_jogo.hpp"
#include "engine/engine.hpp"
#include "match/cena_gameplay.hpp"
#include "preparation/cenas/cenas_preparacao.hpp"
#include "shell/cenas/cenas_shell.hpp"

namespace penalti {

namespace {

// A scene that later work builds: it says so and returns to the menu until then.
engine::SceneBuilder em_breve(const data::Modo_Jogo& m) { return shell::cena_em_breve(std::string(m.chave_nome)); }

// The scenes of one competition mode, in its build order.
struct Cenas_Modo {
    engine::SceneBuilder carrega, menu, simula, escalacao, fim;
};

Cenas_Modo cenas_de(const data::Modo_Jogo& m) {
    return {em_breve(m), em_breve(m), em_breve(m), preparation::build_escalacao(m),
            em_breve(m)};
}

}  // namespace

void register_scenes(engine::Engine& engine) {
    auto& s = engine.scenes();
    // Build order. Competition modes keep loader, hub, simulation, line-up (and the
    // season's end-of-season scene) in a row: the hubs move by offset.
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
        auto c = cenas_de(*m);
        s.add(std::string(m->carrega), c.carrega);
        s.add(std::string(m->menu), c.menu);
        s.add(std::string(m->simula), c.simula);
        s.add(std::string(m->escalacao), c.escalacao);
        if (!m->fim.empty()) s.add(std::string(m->fim), c.fim);
    }

    for (const data::Modo_Jogo* m : {&data::Modo_Online(), &data::Modo_Treino(), &data::Modo_Tutorial()})
        s.add(std::string(m->carrega), em_breve(*m));
    s.add("Edit_Mode", shell::cena_em_breve("Menu.Editor"));
    s.add("Demo_Engine", build_demo_engine);
    s.add("Demo_Widgets", build_demo_widgets);
    s.add("Demo_Physics", build_demo_physics);
    s.add("Demo_Figures", build_demo_figures);
    s.add("Demo_Crests", build_demo_crests);
    s.add("Demo_Stadium", build_demo_stadium);
}

}  // namespace penalti
