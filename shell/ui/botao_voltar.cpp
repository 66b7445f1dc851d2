/*
 * Finds which button a back press should act on and presses it through the button's own `press`.
 * Candidates are walked from the last drawn to the first, skipping those hidden or disabled.
 * Neither pressing function checks for a fade or a pending load, so callers ask
 * `tela_em_transicao` first.
 */
#include "shell/ui/botao_voltar.hpp"

#include <string_view>

#include "engine/ui/button.hpp"
#include "shell/tela/paineis.hpp"
#include "shell/tela/widgets.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace shell {

engine::Button& marcar_voltar(engine::Button& b) {
    // Marking the same button twice leaves a single marker.
    if (!b.object().get<Botao_Voltar>()) b.object().add<Botao_Voltar>();
    return b;
}

bool tela_em_transicao() {
    if (!engine::Engine::has_current()) return false;
    auto& e = engine::app();
    if (e.scenes().load_pending()) return true;
    auto* f = Fade_Canvas::instance();
    // The panel counts while it is active, fade-in included; it stops counting once the fade-in's
    // end switches it off.
    return f && f->panelFade && f->panelFade->active_in_hierarchy();
}

namespace {
bool usavel(const engine::Button* b) {
    return b && b->object().active_in_hierarchy() && b->enabled() && b->interactable();
}

// A button whose label reads close, back or cancel, for panels that mark none.
bool fecha_pelo_rotulo(const engine::Button& b) {
    std::vector<TextoLocalizado*> textos;
    b.object().collect_in_children(textos);
    for (auto* t : textos) {
        // The localization key is compared, not the shown text, so the match holds in any
        // language.
        const std::string_view k = t->chave;
        if (k == "Edit.Fechar" || k == "Menu.Voltar" || k == "Edit.Cancelar") return true;
    }
    return false;
}

engine::Button* fechar_de(engine::GameObject& painel) {
    std::vector<Botao_Voltar*> marcados;
    painel.collect_in_children(marcados);
    // Marked buttons are tried before labels. A marked one that cannot be pressed is passed over,
    // so the label search below may still find a way to close the panel.
    for (auto it = marcados.rbegin(); it != marcados.rend(); ++it)
        if (auto* b = (*it)->object().get<engine::Button>(); usavel(b)) return b;
    std::vector<engine::Button*> botoes;
    painel.collect_in_children(botoes);
    for (auto it = botoes.rbegin(); it != botoes.rend(); ++it)
        if (usavel(*it) && fecha_pelo_rotulo(**it)) return *it;
    return nullptr;
}
}  // namespace

bool fechar_painel_do_topo() {
    if (!engine::Engine::has_current()) return false;
    auto abertos = engine::app().find_objects_of_type<Painel_Tela>();
    // Listed in drawing order: the last open one is on top.
    for (auto it = abertos.rbegin(); it != abertos.rend(); ++it) {
        // A panel already closing is skipped, so a second press does not reach its button again.
        if ((*it)->fechando || !(*it)->object().active_in_hierarchy()) continue;
        // An open panel without a usable close button does not end the search; the next one
        // beneath it is tried.
        if (auto* b = fechar_de((*it)->object())) {
            b->press();
            return true;
        }
    }
    return false;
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
