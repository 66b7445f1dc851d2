#pragma once
// Animated panels (`Painel_Animado`): one animator controller, "Painel_Animado", holds
// every In and Out state a screen plays on a panel; one builder makes the dimmed panel
// with its animated card; opening activates the panel and plays an In state on its
// first child, closing plays the Out state, waits half a second and deactivates it.
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "shell/tela/paleta.hpp"

namespace engine {
class Animator;
}

namespace shell {

// The states of "Painel_Animado". Most grow in and shrink away; the match's pause
// menus pop; covers and tickers only fade.
namespace estados {
// Options and tips panels.
inline constexpr const char* Menu_IN = "Menu_IN";
inline constexpr const char* Menu_OUT = "Menu_OUT";
// List screens and the club card.
inline constexpr const char* Office_In = "Office_In";
inline constexpr const char* Office_Out = "Office_Out";
// The next-game panel.
inline constexpr const char* NextGame_In = "NextGame_In";
inline constexpr const char* NextGame_Out = "NextGame_Out";
// The saving panel, on its own animator.
inline constexpr const char* Load_Out = "Load_Out";
// The cover of the news box: OUT uncovers a headline, IN covers it.
inline constexpr const char* CobreVarnesk_IN = "CobreVarnesk_IN";
inline constexpr const char* CobreVarnesk_OUT = "CobreVarnesk_OUT";
// The cover of the statistics box: In covers it, Out uncovers it.
inline constexpr const char* StatsCopa_In = "StatsCopa_In";
inline constexpr const char* StatsCopa_Out = "StatsCopa_Out";
// The results ticker's text.
inline constexpr const char* txtResultCopa_IN = "txtResultCopa_IN";
inline constexpr const char* txtResultCopa_OUT = "txtResultCopa_OUT";
// The shell's menus.
inline constexpr const char* Options_In = "Options_In";
inline constexpr const char* Options_Out = "Options_Out";
inline constexpr const char* PauseIn = "PauseIn";
inline constexpr const char* PauseOut = "PauseOut";
// The set-up and line-up cards.
inline constexpr const char* MenuIn = "MenuIn";
inline constexpr const char* MenuOut = "MenuOut";
inline constexpr const char* MenuDadosIn = "MenuDadosIn";
inline constexpr const char* MenuDadosOut = "MenuDadosOut";
inline constexpr const char* EstadioEscolhaIn = "EstadioEscolhaIn";
inline constexpr const char* EstadioEscolhaOut = "EstadioEscolhaOut";
inline constexpr const char* Panel_In = "Panel_In";
inline constexpr const char* Panel_Out = "Panel_Out";
// The match: its pause menus and end panel, and the coin-toss menu.
inline constexpr const char* Pause_In = "Pause_In";
inline constexpr const char* Pause_Out = "Pause_Out";
inline constexpr const char* Menu_In = "Menu_In";
inline constexpr const char* Menu_Out = "Menu_Out";
}  // namespace estados

// How long a panel's Out state plays before the panel is switched off.
inline constexpr double espera_fechar = 0.5;

// "Painel_Animado", registered on first use.
engine::ControllerPtr controle_paineis();
// An animator on `o` with that controller, running on real time (a paused game still
// animates its menus).
engine::Animator& animador_painel(engine::GameObject& o);

// A panel: a dimmed full-screen root, inactive, whose first child "Card" is the animated
// card (its own canvas group), with the title "Titulo" on top and "Conteudo" below it.
// An empty title key leaves the card without title; `conteudo` then fills the card.
struct Painel {
    engine::GameObject* raiz = nullptr;
    engine::GameObject* card = nullptr;
    engine::GameObject* conteudo = nullptr;
};
struct Estilo_Painel {
    engine::Color card = paleta::cartao;
    engine::Color titulo = paleta::dourado;
    engine::Color veu = paleta::sombra;  // the dim over the screen behind
    float fonte_titulo = 64;
};
Painel painel(engine::GameObject& pai, std::string nome, std::string chave_titulo, const engine::ui::Place& lugar_card,
              const Estilo_Painel& estilo = {});
Painel painel(engine::GameObject& pai, std::string nome, std::string chave_titulo, engine::Vec2 tamanho,
              const Estilo_Painel& estilo = {});

// Painel_Animado: opening activates the panel in front of everything else of its screen and
// plays the In state on its first child; closing plays the Out state, waits `espera_fechar`
// and deactivates it. A closing panel lets presses through at once (a press right after
// Close reaches the screen behind), a second Close while it closes does nothing, and a
// panel opened again before the wait ends stays open.
void abrir_painel(engine::GameObject* p, const char* estado = estados::Options_In);
engine::Task fechar_painel(engine::GameObject* p, const char* estado = estados::Options_Out);
// Plays a state on the panel's first child, leaving the panel as it is.
void tocar(engine::GameObject* p, const char* estado);
// The same for a panel that carries its animator itself.
void abrir_painel_proprio(engine::GameObject* p, const char* estado);
void tocar_proprio(engine::GameObject* p, const char* estado);

// What the kit knows of an open panel: the back key closes the top one (it presses the
// panel's marked close button, or one labelled close, back or cancel).
class Painel_Tela : public engine::Component {
public:
    int aberturas = 0;      // counts the openings, so a late close of an earlier one is dropped
    bool fechando = false;  // playing its Out state
};
// Marks `p` as a panel of its screen (abrir_painel does it itself).
Painel_Tela& marcar_painel(engine::GameObject& p);
// Shows a panel in front of its screen or hides it, without animation (panels that open
// behind the scene's fade, the saving notice).
void mostrar_painel(engine::GameObject* p, bool mostrar);

// A card that stays active and slides in and out by its states: alpha 0 and no presses
// while out (unless `visivel`), a gold strip on top.
engine::GameObject& cartao_animado(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar,
                                   bool visivel = false, engine::Color cor = paleta::cartao);
// Plays an In or Out state on such a card; an Out card stops taking presses at once.
void animar(engine::GameObject* card, const char* estado, bool entra);
// Whether such a card is in (it takes presses).
bool dentro(const engine::GameObject* card);

}  // namespace shell
