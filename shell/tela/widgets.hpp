#pragma once
// The widgets every screen is made of: localized labels that follow a language change,
// buttons with their click, cards, the lawn and the sky of the hour.
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "shell/tela/paleta.hpp"
#include "shell/ui/graficos.hpp"

namespace shell {

// Keeps a text on its key's text in the current language.
class TextoLocalizado : public engine::Component {
public:
    std::string chave;
    engine::Text* alvo = nullptr;
    void awake() override;
    void update() override;
    void atualiza();

private:
    std::string idioma_;
};

engine::Text& rotulo(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, std::string chave,
                     float tamanho = 44, engine::Color cor = paleta::branco,
                     engine::HAlign alinha = engine::HAlign::Center);
// A button with a localized label, a darker lower edge and an optional icon sprite.
engine::Button& botao(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, std::string chave,
                      engine::Color fundo = paleta::botao, float fonte = 50, engine::Color texto = paleta::branco);
// The same with a fixed label (a language's own name).
engine::Button& botao_fixo(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, std::string texto,
                           engine::Color fundo = paleta::botao, float fonte = 50,
                           engine::Color texto_cor = paleta::branco);
// A button with an icon only (or an icon and a small caption under it).
engine::Button& botao_icone(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar,
                            engine::SpritePtr icone, engine::Color fundo = paleta::botao_escuro);

// The click of every shell button (on a source of the button's own object).
void som_de_clique(engine::Button& b);
// A card: a rounded dark plate with a gold outline.
Placa& cartao_painel(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar,
                     engine::Color cor = paleta::cartao);
// A square button with a glyph ("◀", "▶") in gold.
engine::Button& seta(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, std::string glifo,
                     float tamanho = 64);

// A lawn in mowing stripes, to stand under a stadium picture.
engine::GameObject& gramado(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, int faixas = 6);

// The full-screen sky of the hour (day or night), kept in proportion.
ImagemCobre& ceu_do_horario(engine::GameObject& pai);

// A sprite of the resource store by path (null when missing).
engine::SpritePtr sprite(const std::string& path);
engine::SpritePtr icone(const std::string& frame);  // "Musica_On", "Cadeado", ...

}  // namespace shell
