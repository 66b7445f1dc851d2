#include "match/kit_partida.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "match/cena_gameplay_sprites.hpp"
#include "shell/tela/kit.hpp"
#include "shell/ui/botao_voltar.hpp"

namespace match::kit {

using namespace engine;
using ui::Place;

// The backing of a match card: the shell's rounded, shaded card with its gold
// outline, in the match's night blue.
shell::Placa& cartao(GameObject& pai, const std::string& nome, const Place& pl, Color cor) {
    auto& c = shell::cartao_painel(pai, nome, pl);
    c.color = cor;
    return c;
}

// A rounded backing without outline (the narrator's bar).
shell::Placa& placa_lisa(GameObject& pai, const std::string& nome, const Place& pl, Color cor) {
    auto& p = shell::placa(pai, nome, pl, cor, 18);
    p.brilho = 0.08f;
    return p;
}

Animator& animador(GameObject& o, const char* controlador, bool sem_escala) {
    auto& a = o.add<Animator>();
    a.controller = find_controller(controlador);
    if (sem_escala) a.update_mode = AnimatorUpdate::Unscaled;
    return a;
}

// The match's panels are the kit's, in its night blue under a lighter veil (`veu` clear:
// no veil, and presses go through around the card).
shell::Painel painel(GameObject& pai, const std::string& nome, Place quadro, const char* chave_titulo, Color veu) {
    return shell::painel(pai, nome, chave_titulo, quadro,
                         {.card = kCartao, .titulo = kAmarelo, .veu = veu, .fonte_titulo = 58});
}

Button& botao(GameObject& pai, const std::string& nome, Place pl, const std::string& texto, std::function<void()> f,
              Color cor, float fonte) {
    // The shell's button face: a rounded, shaded plate over a darker lip, the label on
    // the face. Built here rather than with shell::botao, which localizes its key and
    // adds a click the match does not play.
    auto& face = shell::placa(pai, nome, pl, cor, 22, 10);
    auto& b = face.object().add<Button>();
    auto& t = ui::text(face.object(), "Text", {{0, 0}, {1, 1}, {10, 16}, {-10, -6}}, texto, fonte);
    t.raycast_target = false;
    t.best_fit = true;
    t.bold = true;
    b.add_listener(std::move(f));
    return b;
}

GameObject& botoes_pausa(GameObject& canv, Place retrato, bool paisagem, std::function<void()> pausa) {
    auto& pb = ui::node(canv, "Botoes", Place::fill());
    shell::marcar_voltar(botao(pb, "Btn_Pause", paisagem ? Place::fractions(0.92f, 0.87f, 0.99f, 0.99f) : retrato, "II",
                               std::move(pausa), kBotaoPausa, 52));
    return pb;
}

GameObject& camada_chuva(GameObject& canv) {
    auto& chuva = ui::image(canv, "Chuva", Place::fill(), shell::paleta::chuva_partida,
                            engine::resources().sprite("Sprites/Clima/Chuva"));
    chuva.raycast_target = false;
    return chuva.object();
}

Narrador montar_narrador(GameObject& canv, bool paisagem) {
    Narrador n;
    auto& nar =
        ui::node(canv, "Narrador",
                 paisagem ? Place::fractions(0.22f, 0.76f, 0.78f, 0.85f) : Place::fractions(0.04f, 0.84f, 0.96f, 0.9f));
    n.raiz = &nar;
    placa_lisa(nar, "Fundo", Place::fill(), kFundoNarrador);
    auto& boneco = ui::node(nar, "Microfone", Place::fractions(0.0f, 0.05f, 0.09f, 0.95f));
    ui::image(boneco, "Cabeca", Place::fill(), kAmarelo, cena::sprite_disco(kAmarelo)).preserve_aspect = true;
    n.anim = &animador(boneco, "Amistoso/Narrador");
    n.texto = &ui::text(nar, "Narracao", Place::fractions(0.11f, 0, 0.99f, 1), "", 38, Color::white(), HAlign::Left);
    n.texto->best_fit = true;
    return n;
}

// A column of buttons in a menu frame; the one at `voltar` is the menu's back button.
void coluna(GameObject& q, const std::vector<std::pair<std::string, std::function<void()>>>& itens, size_t voltar,
            float topo) {
    float h = std::min(0.16f, (topo - 0.06f) / float(itens.size()));
    for (size_t i = 0; i < itens.size(); ++i) {
        float y1 = topo - h * float(i), y0 = y1 - h * 0.8f;
        auto& b =
            botao(q, "Btn_" + std::to_string(i), Place::fractions(0.1f, y0, 0.9f, y1), itens[i].first, itens[i].second);
        if (i == voltar) shell::marcar_voltar(b);
    }
}

// The slider builder lays its bar across; a power bar rises from the bottom, so its
// track and fill stand upright in the middle and its handle lies across.
void em_pe(Slider& s) {
    for (const char* nome : {"Background", "Fill Area"})
        if (auto* c = s.object().child(nome)) Place::fractions(0.25f, 0, 0.75f, 1).apply(rect_of(*c));
    if (auto* f = s.object().find("Fill Area/Fill")) {  // built across, it was cut across too
        auto& rt = rect_of(*f);
        rt.anchor_min.x = 0, rt.anchor_max.x = 1;
    }
    if (auto* h = s.object().find("Handle Slide Area/Handle")) {
        auto& rt = rect_of(*h);
        rt.anchor_min.x = 0, rt.anchor_max.x = 1;
        rt.offset_min = {-8, -10}, rt.offset_max = {8, 10};
    }
    s.late_update();
}

}  // namespace match::kit
