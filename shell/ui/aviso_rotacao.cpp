/*
 * Watches the engine's count of refused rotations and shows a short notice when it changes.
 * `update` compares the count with the last one seen, logs, shows the panel and sets the time at
 * which a later `update` hides it.
 */
#include "shell/ui/aviso_rotacao.hpp"

#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/screen.hpp"
#include "engine/ui/build.hpp"
#include "shell/tela/paleta.hpp"

namespace shell {

void Aviso_Rotacao::start() {
    // Refusals counted before this component started are taken as seen, so a new scene does not
    // open with an old notice.
    vistas_ = engine::screen().refused_rotations();
    if (painel) painel->set_active(false);
}

void Aviso_Rotacao::update() {
    auto& tela = engine::screen();
    const double agora = engine::time().realtime;
    if (tela.refused_rotations() != vistas_) {
        vistas_ = tela.refused_rotations();
        engine::log::line(std::string("Rotation: the screen stays in ") + engine::orientation_name(tela.orientation()) +
                          ", its orientation is locked (the main menu's padlock frees it)");
        if (texto) texto->text = engine::tr("Tela.RotacaoTravada");
        if (painel) painel->set_active(true);
        // A new refusal extends a notice still showing: one at 10 s ends at 13 s, but another at
        // 12 s moves the end to 15 s.
        ate_ = agora + segundos;
    }
    if (painel && painel->active_self() && agora >= ate_) painel->set_active(false);
}

Aviso_Rotacao& criar_aviso_rotacao(engine::Scene& cena) {
    using engine::ui::Place;
    auto& canv = engine::ui::canvas(cena, "Canvas_Aviso", {1080, 1920}, 90);
    auto& a = canv.add<Aviso_Rotacao>();
    auto& fundo = engine::ui::image(canv, "Aviso", Place::fractions(0.06f, 0.03f, 0.94f, 0.09f), paleta::cartao);
    fundo.raycast_target = false;
    a.painel = &fundo.object();
    a.texto = &engine::ui::text(fundo.object(), "Texto", Place::fill(12), "", 34, paleta::dourado);
    a.texto->best_fit = true;
    a.texto->wrap = true;
    a.texto->raycast_target = false;
    return a;
}

}  // namespace shell
