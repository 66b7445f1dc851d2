#pragma once
// The look shared by the preparation screens: cards that slide in and out by their
// animation states, arrow buttons, the fade and scene change, the effects switch.
#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/animation.hpp"
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "shell/cenas/estilo.hpp"

namespace preparation::visual {

inline constexpr engine::Color amarelo = engine::Color::rgb8(250, 212, 60);
inline constexpr engine::Color verde_marca = engine::Color::rgb8(120, 220, 120);
inline constexpr engine::Color vermelho = engine::Color::rgb8(226, 74, 60);
inline constexpr engine::Color azul = engine::Color::rgb8(70, 140, 230);
inline constexpr engine::Color verde_barra = engine::Color::rgb8(60, 190, 90);
inline constexpr engine::Color linha = engine::Color::rgb8(255, 255, 255, 22);

// The states these screens' panels know: "MenuIn"/"MenuOut", "MenuDadosIn"/"MenuDadosOut",
// "EstadioEscolhaIn"/"EstadioEscolhaOut", "Panel_In"/"Panel_Out".
engine::ControllerPtr controle_paineis();

// A card: a dark rounded-looking panel with a gold strip on top, its own canvas group and
// animator; it starts out of view (alpha 0, no presses) unless `visivel`.
engine::GameObject& cartao(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar,
                           bool visivel = false, engine::Color cor = shell::estilo::cartao);
// Plays an In or Out state on a card; an Out card stops taking presses at once.
void animar(engine::GameObject* card, const char* estado, bool entra);
// A card that is in (its group takes presses).
bool dentro(const engine::GameObject* card);

// A square button with a glyph ("◀", "▶").
engine::Button& seta(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, std::string glifo,
                     float tamanho = 64);
// A button of these screens with a localized label.
engine::Button& botao(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, std::string chave,
                      engine::Color fundo = shell::estilo::botao, float fonte = 46);

// Both canvases of a screen, full-screen, with the copy of the orientation on show active.
struct Par_Canvas {
    engine::GameObject* canvP = nullptr;
    engine::GameObject* canvL = nullptr;
};
Par_Canvas par_canvas(engine::Scene& cena);
// Shows canvP for the portrait orientations, canvL otherwise; returns whether portrait.
bool mostrar_orientacao(const Par_Canvas& par, engine::Orientation o);

// The scene's fade canvas (tagged "Canvas") on top of everything.
void fade_da_cena(engine::Scene& cena);

// Troca_Cena: fade out, one second, then the load.
engine::Task Trocar_Cena(std::function<void()> carregar, double espera = 1.0);
void FadeOut();

// Effects on exactly when the audio service says so (its flag follows "AudioFX").
void Ajustar_Efeitos();
bool Efeitos_Ligados();
// The click sound on a button of this scene.
void som_clique(engine::Button& b);
// One row of a player list, as a template body: position, shirt number and name
// parts over a button with its click. Returns the click's source for the row's component.
engine::AudioSource& linha_jogador(engine::GameObject& o, float altura);

// The dark backdrop with the lawn shade of the line-up and kicking-order screens.
void fundo_tela(engine::GameObject& canv);
// The club header of those screens: crest, club name and coach.
struct Cabecalho_Clube {
    engine::UiImage* imgClube = nullptr;
    engine::Text* txtNomeClube = nullptr;
    engine::Text* txtTecnico = nullptr;
};
Cabecalho_Clube cabecalho_clube(engine::GameObject& canv, const engine::ui::Place& lugar);

// A row of the details panels: a label and a bar of 0..10.
struct Barra {
    engine::UiImage* fundo = nullptr;
    engine::UiImage* preenchimento = nullptr;
    engine::Text* valor = nullptr;
    void set(float v);  // 0 clears
};
Barra barra(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, std::string chave,
            float fonte = 30, float corte = 0.5f);

// Keys of the ten abilities, kicker's then keeper's.
extern const char* const chaves_atributos[10];

}  // namespace preparation::visual
