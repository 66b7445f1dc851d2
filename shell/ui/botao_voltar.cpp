#include "shell/ui/botao_voltar.hpp"

#include "engine/ui/button.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace shell {

engine::Button& marcar_voltar(engine::Button& b) {
    if (!b.object().get<Botao_Voltar>()) b.object().add<Botao_Voltar>();
    return b;
}

bool tela_em_transicao() {
    if (!engine::Engine::has_current()) return false;
    auto& e = engine::app();
    if (e.scenes().load_pending()) return true;
    auto* f = Fade_Canvas::instance();
    return f && f->panelFade && f->panelFade->active_in_hierarchy();
}

bool pressionar_voltar_da_tela() {
    if (!engine::Engine::has_current()) return false;
    auto marcados = engine::app().find_objects_of_type<Botao_Voltar>();
    // Objects are listed in the order they are drawn, so the last usable one is on top.
    for (auto it = marcados.rbegin(); it != marcados.rend(); ++it) {
        auto& o = (*it)->object();
        if (!o.active_in_hierarchy()) continue;
        auto* b = o.get<engine::Button>();
        if (!b || !b->enabled() || !b->interactable()) continue;
        b->press();
        return true;
    }
    return false;
}

}  // namespace shell
