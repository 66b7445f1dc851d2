/*
 * Builds the shell's common widgets on top of the engine's UI builders: a plate or image is made
 * first, then a button, label or sound is attached to its object. Localized labels carry a
 * component that remembers the language it last wrote and rewrites the text when the current one
 * differs. `botao` is `botao_fixo` plus that component, and the lawn and sky are assembled from
 * image widgets.
 */
#include "shell/tela/widgets.hpp"

#include "engine/localization.hpp"
#include "shell/menu/menu_widgets.hpp"
#include "shell/sound/sound_paths.hpp"
#include "shell/tela/paleta.hpp"
#include "shell/texto.hpp"
#include "shell/ui/graficos.hpp"

namespace shell {
using namespace engine::ui;

void TextoLocalizado::awake() {
    if (!alvo) alvo = object().get<engine::Text>();
    atualiza();
}

void TextoLocalizado::atualiza() {
    // The language is noted even when there is no target, so `update` does not retry the lookup
    // each frame.
    idioma_ = engine::localization().language();
    if (alvo) alvo->text = Texto(chave);
}

void TextoLocalizado::update() {
    // A frame without a language change costs one string comparison; the key is looked up again
    // just on a change.
    if (engine::localization().language() != idioma_) atualiza();
}

engine::Text& rotulo(engine::GameObject& pai, std::string nome, const Place& lugar, std::string chave, float tamanho,
                     engine::Color cor, engine::HAlign alinha) {
    auto& t = text(pai, std::move(nome), lugar, Texto(chave), tamanho, cor, alinha);
    t.raycast_target = false;
    t.best_fit = true;
    // The key moves into the component last, because the first text was looked up from it above.
    t.object().add<TextoLocalizado>().chave = std::move(chave);
    return t;
}

void som_de_clique(engine::Button& b) {
    // The source follows the effects switch like every source not tagged "AudioManager".
    button_sound(b, engine::resources().clip(penalti::sound_paths::kClique), 0.8f);
}

engine::Button& botao_fixo(engine::GameObject& pai, std::string nome, const Place& lugar, std::string texto,
                           engine::Color fundo, float fonte, engine::Color cor_texto) {
    // A rounded face over a darker lip; the label sits on the face.
    auto& face = placa(pai, std::move(nome), lugar, fundo, 22, 10);
    auto& o = face.object();
    auto& b = o.add<engine::Button>();
    // The label's inset is 18 at the bottom against 8 at the top; the extra 10 is the lip's
    // height, which centres the text on the face.
    auto& t = text(o, "Text", {{0, 0}, {1, 1}, {12, 18}, {-12, -8}}, std::move(texto), fonte, cor_texto);
    t.raycast_target = false;
    t.best_fit = true;
    t.bold = true;
    som_de_clique(b);
    return b;
}

engine::Button& botao(engine::GameObject& pai, std::string nome, const Place& lugar, std::string chave,
                      engine::Color fundo, float fonte, engine::Color cor_texto) {
    auto& b = botao_fixo(pai, std::move(nome), lugar, Texto(chave), fundo, fonte, cor_texto);
    // Relies on `botao_fixo` naming its label "Text"; the child is used unchecked, so renaming it
    // there breaks this line.
    b.object().child("Text")->add<TextoLocalizado>().chave = std::move(chave);
    return b;
}

engine::Button& botao_icone(engine::GameObject& pai, std::string nome, const Place& lugar, engine::SpritePtr ic,
                            engine::Color fundo) {
    auto& bg = placa(pai, std::move(nome), lugar, fundo, 26, 0);
    auto& b = bg.object().add<engine::Button>();
    auto& img = image(bg.object(), "Icone", Place::fill(14), engine::Color::white(), std::move(ic));
    img.preserve_aspect = true;
    // The icon lies over the plate that carries the button, so it must not take the presses
    // itself.
    img.raycast_target = false;
    som_de_clique(b);
    return b;
}

engine::Button& seta(engine::GameObject& pai, std::string nome, const Place& lugar, std::string glifo, float tamanho) {
    auto& b = button(pai, std::move(nome), lugar, std::move(glifo), paleta::botao_escuro, tamanho);
    if (auto* t = b.object().child("Text")->get<engine::Text>()) t->color = paleta::dourado;
    som_de_clique(b);
    return b;
}

Placa& cartao_painel(engine::GameObject& pai, std::string nome, const Place& lugar, engine::Color cor) {
    auto& c = placa(pai, std::move(nome), lugar, cor, 36);
    c.brilho = 0.16f;
    c.borda = 4;
    c.cor_borda = paleta::dourado;
    return c;
}

engine::GameObject& gramado(engine::GameObject& pai, std::string nome, const Place& lugar, int faixas) {
    // Mowing stripes in the two greens of the stadium pictures' pitch, wider towards
    // the viewer so the lawn lies flat.
    auto& g = image(pai, std::move(nome), lugar, paleta::grama);
    g.raycast_target = false;
    float total = 0;
    // Stripe weights grow by 0.35 each. For 6 stripes they run from 1 to 2.75 and add up to 11.25,
    // so the top stripe takes about 0.09 of the height and the bottom one about 0.24.
    for (int i = 0; i < faixas; ++i) total += 1.f + 0.35f * float(i);
    float topo = 1;
    for (int i = 0; i < faixas; ++i) {
        float alto = (1.f + 0.35f * float(i)) / total;
        // Odd stripes get an image; even ones are the base lawn showing through, which halves the
        // objects needed.
        if (i % 2)
            image(g.object(), "Faixa_" + std::to_string(i), Place::fractions(0, topo - alto, 1, topo),
                  paleta::grama_faixa)
                .raycast_target = false;
        topo -= alto;
    }
    return g.object();
}

ImagemCobre& ceu_do_horario(engine::GameObject& pai) {
    // The picture starts without a sprite, and the focus at y 1 keeps its top edge when the height
    // is cropped.
    auto& ceu = imagem_cobre(pai, "Ceu", Place::fill(), nullptr, {0.5f, 1});
    auto& horario = ceu.object().add<Back_Horario>();
    horario.img = &ceu;
    horario.sDia = sprite("Sprites/Ceu/Dia");
    horario.sNoite = sprite("Sprites/Ceu/Noite");
    return ceu;
}

engine::SpritePtr sprite(const std::string& path) { return engine::resources().sprite(path); }
engine::SpritePtr icone(const std::string& frame) { return engine::resources().frame("Sprites/UI/Icones", frame); }

}  // namespace shell
