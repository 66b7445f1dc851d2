/*
 * Builds panels with an animated card and opens, plays and closes them. The states live in one
 * shared controller, made from a table on first request and looked up by name afterwards. A
 * panel's root carries a Painel_Tela whose opening count and closing flag tie trazer to
 * fechar_painel: the close remembers the count, waits, and gives up if it changed. Cards from
 * cartao_animado stay active instead, and their canvas group records whether they are in.
 */
#include "shell/tela/paineis.hpp"

#include "engine/animation/animator.hpp"
#include "shell/tela/widgets.hpp"

namespace shell {
using namespace engine::ui;
using engine::TrackProperty;
using engine::Vec3;

namespace {
constexpr const char* kControle = "Painel_Animado";

enum class Jeito { Cresce, Encolhe, Estoura, Some, Aparece, Gira_In, Gira_Out };

// Writes the keyframes of one motion into `s`. `t` is the time of the last scale key, so it must
// equal the state's length for the motion to fill it.
void desenha(engine::AnimationState& s, Jeito j, float t) {
    switch (j) {
        case Jeito::Cresce:  // grows in from a little smaller and fades in
            s.track("", TrackProperty::Scale, {{0, Vec3{0.88f, 0.88f, 1}}, {t, Vec3{1, 1, 1}}});
            s.track("", TrackProperty::Alpha, {{0, 0.f}, {t, 1.f}});
            break;
        case Jeito::Encolhe:
            s.track("", TrackProperty::Scale, {{0, Vec3{1, 1, 1}}, {t, Vec3{0.88f, 0.88f, 1}}});
            s.track("", TrackProperty::Alpha, {{0, 1.f}, {t, 0.f}});
            break;
        case Jeito::Estoura:  // pops out of the middle, overshooting a little
            // With t = 0.5 the card is fully opaque at 0.3 s, peaks at 1.05 at 0.35 s and settles
            // to 1 at 0.5 s.
            s.track("", TrackProperty::Scale,
                    {{0, Vec3{0.3f, 0.3f, 1}}, {0.7f * t, Vec3{1.05f, 1.05f, 1}}, {t, Vec3{1, 1, 1}}});
            s.track("", TrackProperty::Alpha, {{0, 0.f}, {0.6f * t, 1.f}});
            break;
        case Jeito::Gira_In:  // the coin-toss menu: from a fifth of its size, fully seen
            s.track("", TrackProperty::Scale, {{0, Vec3{0.2f, 0.2f, 1}}, {t, Vec3{1, 1, 1}}});
            break;
        case Jeito::Gira_Out:
            s.track("", TrackProperty::Scale, {{0, Vec3{1, 1, 1}}, {t, Vec3{0.2f, 0.2f, 1}}});
            s.track("", TrackProperty::Alpha, {{0, 1.f}, {t, 0.f}});
            break;
        case Jeito::Some: s.track("", TrackProperty::Alpha, {{0, 1.f}, {t, 0.f}}); break;
        case Jeito::Aparece: s.track("", TrackProperty::Alpha, {{0, 0.f}, {t, 1.f}}); break;
    }
}
}  // namespace

engine::ControllerPtr controle_paineis() {
    if (auto c = engine::find_controller(kControle)) return c;
    namespace e = estados;
    struct Estado {
        const char* nome;
        Jeito jeito;
        float duracao;
    };
    // An Out state played through fechar_painel should last no longer than `espera_fechar` (0.5
    // s), or the panel is switched off before the motion ends.
    static const Estado tabela[] = {
        {e::Menu_IN, Jeito::Cresce, 0.35f},
        {e::Menu_OUT, Jeito::Encolhe, 0.35f},
        {e::Office_In, Jeito::Cresce, 0.35f},
        {e::Office_Out, Jeito::Encolhe, 0.35f},
        {e::NextGame_In, Jeito::Cresce, 0.35f},
        {e::NextGame_Out, Jeito::Encolhe, 0.35f},
        {e::Load_Out, Jeito::Some, 0.5f},
        {e::CobreVarnesk_IN, Jeito::Aparece, 0.5f},
        {e::CobreVarnesk_OUT, Jeito::Some, 0.5f},
        {e::StatsCopa_In, Jeito::Aparece, 0.5f},
        {e::StatsCopa_Out, Jeito::Some, 0.5f},
        {e::txtResultCopa_IN, Jeito::Aparece, 0.5f},
        {e::txtResultCopa_OUT, Jeito::Some, 0.5f},
        {e::Options_In, Jeito::Cresce, 0.35f},
        {e::Options_Out, Jeito::Encolhe, 0.35f},
        {e::PauseIn, Jeito::Cresce, 0.35f},
        {e::PauseOut, Jeito::Encolhe, 0.35f},
        {e::MenuIn, Jeito::Cresce, 0.35f},
        {e::MenuOut, Jeito::Encolhe, 0.35f},
        {e::MenuDadosIn, Jeito::Cresce, 0.35f},
        {e::MenuDadosOut, Jeito::Encolhe, 0.35f},
        {e::EstadioEscolhaIn, Jeito::Cresce, 0.35f},
        {e::EstadioEscolhaOut, Jeito::Encolhe, 0.35f},
        {e::Panel_In, Jeito::Cresce, 0.35f},
        {e::Panel_Out, Jeito::Encolhe, 0.35f},
        {e::Pause_In, Jeito::Estoura, 0.5f},
        {e::Pause_Out, Jeito::Gira_Out, 0.5f},
        {e::Menu_In, Jeito::Gira_In, 0.5f},
        {e::Menu_Out, Jeito::Gira_Out, 0.5f},
    };
    engine::AnimatorController c;
    c.add_state("Idle", 0.1f);
    // The same duration goes to the state and to its keys, which keeps the two in step.
    for (const auto& s : tabela) desenha(c.add_state(s.nome, s.duracao), s.jeito, s.duracao);
    engine::register_controller(kControle, std::move(c));
    // `c` has been moved from by now, so the result is fetched from the registry.
    return engine::find_controller(kControle);
}

// Can be called again on the same object: an animator already there is reused and only its
// controller and update mode are set.
engine::Animator& animador_painel(engine::GameObject& o) {
    auto* a = o.get<engine::Animator>();
    if (!a) a = &o.add<engine::Animator>();
    a->controller = controle_paineis();
    a->update_mode = engine::AnimatorUpdate::Unscaled;
    return *a;
}

Painel painel(engine::GameObject& pai, std::string nome, std::string chave_titulo, const Place& lugar_card,
              const Estilo_Painel& estilo) {
    Painel p;
    auto& fundo = image(pai, std::move(nome), Place::fill(), estilo.veu);
    fundo.raycast_target = estilo.veu.a > 0;  // without a veil, presses go through around the card
    p.raiz = &fundo.object();
    // The card must stay the root's first child, because tocar plays states on child 0.
    auto& card = cartao_painel(*p.raiz, "Card", lugar_card, estilo.card);
    p.card = &card.object();
    p.card->add<engine::CanvasGroup>();
    animador_painel(*p.card);
    if (chave_titulo.empty()) {
        p.conteudo = &node(*p.card, "Conteudo", Place::fill());
    } else {
        rotulo(*p.card, "Titulo", {{0, 1}, {1, 1}, {30, -140}, {-30, -24}}, std::move(chave_titulo),
               estilo.fonte_titulo, estilo.titulo)
            .bold = true;
        // The content stops 160 below the card's top edge, 20 under the title's lower edge at 140.
        p.conteudo = &node(*p.card, "Conteudo", {{0, 0}, {1, 1}, {40, 40}, {-40, -160}});
    }
    p.raiz->set_active(false);
    return p;
}

// Centres a card of the given size on the root and leaves the rest to the other overload.
Painel painel(engine::GameObject& pai, std::string nome, std::string chave_titulo, engine::Vec2 tamanho,
              const Estilo_Painel& estilo) {
    return painel(pai, std::move(nome), std::move(chave_titulo), Place::at({0.5f, 0.5f}, {0, 0}, tamanho), estilo);
}

// Does nothing when the panel is null, has no child, or its first child has no animator.
void tocar(engine::GameObject* p, const char* estado) {
    if (!p || p->child_count() == 0) return;
    if (auto* a = p->child(0)->get<engine::Animator>()) a->play(estado);
}

void tocar_proprio(engine::GameObject* p, const char* estado) {
    if (!p) return;
    if (auto* a = p->get<engine::Animator>()) a->play(estado);
}

namespace {
// Whether the panel takes presses: its own group, added on first use.
void aceitar_toques(engine::GameObject& p, bool sim) {
    auto* g = p.get<engine::CanvasGroup>();
    if (!g) {
        // With no group of its own the panel has nothing to lift, so one is added only to refuse
        // presses.
        if (sim) return;
        g = &p.add<engine::CanvasGroup>();
    }
    g->blocks_raycasts = g->interactable = sim;
}

// Opens the panel on top: it takes presses again and any close still under way is dropped.
Painel_Tela& trazer(engine::GameObject& p) {
    auto& e = marcar_painel(p);
    // Makes a waiting fechar_painel give up: it stored 1, finds 2 after the reopening, and leaves
    // the panel alone.
    ++e.aberturas;
    e.fechando = false;
    aceitar_toques(p, true);
    p.set_as_last_sibling();
    p.set_active(true);
    return e;
}
}  // namespace

Painel_Tela& marcar_painel(engine::GameObject& p) {
    auto* e = p.get<Painel_Tela>();
    return e ? *e : p.add<Painel_Tela>();
}

void mostrar_painel(engine::GameObject* p, bool mostrar) {
    if (!p) return;
    if (mostrar) {
        trazer(*p);
        return;
    }
    auto& e = marcar_painel(*p);
    // The count stays as it is, so a close still waiting is not dropped; unless trazer runs first,
    // it wakes, hides the panel again and turns its presses back on.
    e.fechando = false;
    p->set_active(false);
}

// Only activates and plays: unlike abrir_painel, it neither moves the panel to the front nor
// counts an opening.
void abrir_painel_proprio(engine::GameObject* p, const char* estado) {
    if (!p) return;
    p->set_active(true);
    tocar_proprio(p, estado);
}

void abrir_painel(engine::GameObject* p, const char* estado) {
    if (!p) return;
    trazer(*p);
    tocar(p, estado);
}

engine::Task fechar_painel(engine::GameObject* p, const char* estado) {
    if (!p || !p->active_self()) co_return;
    auto& e = marcar_painel(*p);
    if (e.fechando) co_return;  // Close pressed again while it closes
    e.fechando = true;
    const int abertura = e.aberturas;
    // The panel may be destroyed during the wait, so after it only this reference is used, not `p`
    // or `e`.
    engine::Ref<engine::GameObject> r(p);
    // Acts on the root's group, so the veil stops catching presses along with the card.
    aceitar_toques(*p, false);
    tocar(p, estado);
    co_await engine::wait_seconds(espera_fechar);
    auto* o = r.get();
    if (!o) co_return;
    auto* agora = o->get<Painel_Tela>();
    if (agora && agora->aberturas != abertura) co_return;  // opened again meanwhile
    if (agora) agora->fechando = false;
    o->set_active(false);
    // Presses come back only once the panel is hidden, so it is not left deaf for an opening that
    // bypasses trazer.
    aceitar_toques(*o, true);
}

engine::GameObject& cartao_animado(engine::GameObject& pai, std::string nome, const Place& lugar, bool visivel,
                                   engine::Color cor) {
    auto& fundo = image(pai, std::move(nome), lugar, cor);
    auto& o = fundo.object();
    auto& g = o.add<engine::CanvasGroup>();
    // No state has played yet, so the starting look and the acceptance of presses are set by hand
    // and must agree.
    g.alpha = visivel ? 1.f : 0.f;
    g.interactable = g.blocks_raycasts = visivel;
    // Unlike animador_painel, this leaves the animator's update mode at its default.
    o.add<engine::Animator>().controller = controle_paineis();
    image(o, "Faixa", {{0, 1}, {1, 1}, {0, -10}, {0, 0}}, paleta::dourado).raycast_target = false;
    return o;
}

// `entra` is not derived from `estado`, so the caller must pass a matching pair, such as Panel_Out
// with false.
void animar(engine::GameObject* card, const char* estado, bool entra) {
    if (!card) return;
    if (auto* g = card->get<engine::CanvasGroup>()) g->interactable = g->blocks_raycasts = entra;
    if (auto* a = card->get<engine::Animator>()) a->play(estado);
}

// Reads the flag animar sets at once, so a card still fading out already counts as out; null or a
// missing group gives false.
bool dentro(const engine::GameObject* card) {
    auto* g = card ? card->get<engine::CanvasGroup>() : nullptr;
    return g && g->interactable;
}

}  // namespace shell
