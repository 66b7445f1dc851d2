#pragma once
// The look and the shared patterns of the shell's screens: colours, localized labels
// that follow a language change, buttons, animated panels (`Painel_Animado`) and the
// portrait/landscape pair of every screen (`Par_Orientacao`).
#include <functional>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/build.hpp"
#include "shell/ui/graficos.hpp"

namespace shell::estilo {

inline constexpr engine::Color verde_noite = engine::Color::rgb8(8, 38, 24);
inline constexpr engine::Color verde = engine::Color::rgb8(22, 120, 62);
inline constexpr engine::Color verde_claro = engine::Color::rgb8(46, 168, 86);
inline constexpr engine::Color dourado = engine::Color::rgb8(246, 196, 48);
inline constexpr engine::Color branco = engine::Color::rgb8(250, 250, 246);
inline constexpr engine::Color cinza = engine::Color::rgb8(190, 200, 196);
inline constexpr engine::Color cartao = engine::Color::rgb8(12, 34, 24, 250);
inline constexpr engine::Color sombra = engine::Color::rgb8(0, 0, 0, 150);
inline constexpr engine::Color botao = engine::Color::rgb8(20, 96, 52);
inline constexpr engine::Color botao_escuro = engine::Color::rgb8(18, 44, 32, 230);
inline constexpr engine::Color vermelho = engine::Color::rgb8(196, 48, 40);

}  // namespace shell::estilo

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
                     float tamanho = 44, engine::Color cor = estilo::branco, engine::HAlign alinha = engine::HAlign::Center);
// A button with a localized label, a darker lower edge and an optional icon sprite.
engine::Button& botao(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, std::string chave,
                      engine::Color fundo = estilo::botao, float fonte = 50, engine::Color texto = estilo::branco);
// The same with a fixed label (a language's own name).
engine::Button& botao_fixo(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, std::string texto,
                           engine::Color fundo = estilo::botao, float fonte = 50, engine::Color texto_cor = estilo::branco);
// A button with an icon only (or an icon and a small caption under it).
engine::Button& botao_icone(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar,
                            engine::SpritePtr icone, engine::Color fundo = estilo::botao_escuro);

// The click of every shell button (on a source of the button's own object).
void som_de_clique(engine::Button& b);
// A card: a rounded dark plate with a gold outline.
Placa& cartao_painel(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar);

// A lawn in mowing stripes, to stand under a stadium picture.
engine::GameObject& gramado(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, int faixas = 6);

// The full-screen sky of the hour (day or night), kept in proportion.
ImagemCobre& ceu_do_horario(engine::GameObject& pai);

// A sprite of the resource store by path (null when missing).
engine::SpritePtr sprite(const std::string& path);
engine::SpritePtr icone(const std::string& frame);  // "Musica_On", "Cadeado", ...

// An animated panel: a dimmed full-screen root, inactive, whose first child "Card" is
// the animated card (title on top, `conteudo` below it).
struct Painel {
    engine::GameObject* raiz = nullptr;
    engine::GameObject* card = nullptr;
    engine::GameObject* conteudo = nullptr;
};
Painel painel(engine::GameObject& canvas, std::string nome, std::string chave_titulo, engine::Vec2 tamanho);

// Painel_Animado: opening activates the copy and plays the "In" state on its first child;
// closing plays the "Out" state, waits half a second and deactivates it.
void abrir_painel(engine::GameObject* p, const char* estado = "Options_In");
void tocar(engine::GameObject* p, const char* estado);  // on the first child, panel left as it is
engine::Task fechar_painel(engine::GameObject* p, const char* estado = "Options_Out");
// The same for a panel that carries its animator itself (activates it, plays the state).
void abrir_painel_proprio(engine::GameObject* p, const char* estado);
// The animation states every shell panel knows (In and Out of each pattern).
engine::ControllerPtr controle_painel();

// Par_Orientacao: portrait means orientation 1 or 2.
bool retrato(engine::Orientation o);
bool retrato_agora();

// Shows the canvas of the current orientation; with `seguir` it follows rotation
// every frame, otherwise it chooses once, at start.
class Par_Orientacao : public engine::Component {
public:
    engine::GameObject* canvP = nullptr;
    engine::GameObject* canvL = nullptr;
    bool seguir = true;
    engine::Orientation deviceOrientation = engine::Orientation::Unknown;
    std::function<void()> ao_girar;  // after a change of copy
    void start() override { ChangeOrientation(); }
    void update() override;
    void ChangeOrientation();
};

}  // namespace shell
