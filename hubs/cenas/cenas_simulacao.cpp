/*
 * Builds the scenes that play out a round without the user: a card with a status line and a
 * progress bar over a stadium, run by a SimulaJogos component. What differs between the modes is
 * gathered in a configuration: the visit that does the simulating, the autosave key, how to save
 * and where to return. The three builders at the end make that configuration from their mode's
 * record and pass it to the common scene.
 */
#include "hubs/cenas/cenas_simulacao.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/modo_jogo.hpp"
#include "engine/ui/build.hpp"
#include "hubs/simulacao/visitas_modos.hpp"
#include "shell/load_resources.hpp"
#include "shell/tela/kit.hpp"

namespace hubs {

using namespace engine::ui;

namespace {

// The simulation of a mode: its autosave key and save from the mode's record, and back to
// its hub (the scene right before) by the record's name.
Config_Simulacao modo(const data::Modo_Jogo& m, std::function<Visita_Simulacao()> visita) {
    Config_Simulacao c;
    c.visita = std::move(visita);
    c.autosave = std::string(m.autosave);
    // The record is captured by reference here and in `voltar`, so it must outlive the scene.
    // Without a memory card component the save is reported as failed instead of being attempted.
    c.salvar = [&m] {
        auto* card = data::MemoryCard_Load::instance();
        return card ? m.Salvar(*card) : data::Salvamento::pronto(false);
    };
    c.voltar = [&m] { engine::scenes().load(m.menu); };
    return c;
}

}  // namespace

engine::SceneBuilder cena_simulacao(std::function<Config_Simulacao()> config) {
    return [config](engine::Scene& cena) {
        // The copy of the orientation is chosen once: the scene lasts a few seconds.
        auto q = shell::quadro_cena<SimulaJogos>(cena, {.seguir_rotacao = false});
        auto& gm = *q.controle;
        // The configuration is made now, on each build of the scene, not when the builder was
        // created, so each run starts with a fresh visit.
        gm.config = config();
        q.em_cada([&](engine::GameObject& canv, bool p) {
            image(canv, "Fundo", Place::fill(), shell::paleta::verde_noite);
            shell::ceu_do_horario(canv);
            shell::imagem_cobre(canv, "Estadio", Place::fractions(0, 0, 1, p ? 0.5f : 0.8f),
                                shell::LoadResources::BackgroundEstadio(2), {0.5f, 0});
            image(canv, "Sombra", Place::fill(), shell::paleta::veu_estadio(130)).raycast_target = false;
            auto& card = shell::cartao_painel(
                canv, "Card", Place::at({0.5f, 0.5f}, {0, 0}, p ? engine::Vec2{920, 620} : engine::Vec2{1200, 560}));
            auto& desc =
                text(card.object(), "desc_P", {{0, 0.35f}, {1, 1}, {40, 0}, {-40, -40}}, "", 58, shell::paleta::branco);
            desc.wrap = true;
            gm.desc_P.of(p) = &desc;
            auto& sld = slider(card.object(), "sldSimula_P", {{0, 0}, {1, 0}, {70, 90}, {-70, 150}}, 0, 1, 0);
            sld.set_interactable(false);
            if (auto* h = sld.object().find("Handle Slide Area")) h->set_active(false);  // a bar, not a control
            gm.sldSimula_P.of(p) = &sld;
        });
    };
}

void build_simula_partidas(engine::Scene& cena) {
    // cena_simulacao returns a builder, which is called at once with the scene.
    cena_simulacao([] { return modo(data::Modo_Copa(), Visita_Copa); })(cena);
}

void build_simula_partidas_campeonato(engine::Scene& cena) {
    cena_simulacao([] { return modo(data::Modo_Campeonato(), Visita_Campeonato); })(cena);
}

void build_simula_partidas_fg(engine::Scene& cena) {
    cena_simulacao([] { return modo(data::Modo_FaseGrupos(), Visita_FaseGrupos); })(cena);
}

}  // namespace hubs
