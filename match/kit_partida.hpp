#pragma once
// The widget kit of the match screens: the night-blue cards and panels, the match's
// buttons (the shell's face without its click), a column of menu buttons and the upright
// power bar. Every match kind (the friendly, training, the tutorial) builds with these.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "shell/tela/paineis.hpp"
#include "shell/tela/paleta.hpp"
#include "shell/ui/graficos.hpp"

namespace engine {
class Animator;
class Button;
class Slider;
}

namespace match::kit {

inline constexpr engine::Color kCartao = shell::paleta::cartao_partida;
inline constexpr engine::Color kAzul = shell::paleta::azul_partida;
inline constexpr engine::Color kVerde = shell::paleta::verde_partida;
inline constexpr engine::Color kAmarelo = shell::paleta::amarelo_partida;
inline constexpr engine::Color kVermelho = shell::paleta::vermelho_partida;
inline constexpr engine::Color kBotaoSecundario = engine::Color::rgb8(50, 50, 80);  // the small helpers of a turn

// The backing of a match card: the shell's rounded, shaded card with its gold outline.
shell::Placa& cartao(engine::GameObject& pai, const std::string& nome, const engine::ui::Place& pl,
                     engine::Color cor = kCartao);
// A rounded backing without outline (the narrator's bar).
shell::Placa& placa_lisa(engine::GameObject& pai, const std::string& nome, const engine::ui::Place& pl, engine::Color cor);
engine::Animator& animador(engine::GameObject& o, const char* controlador, bool sem_escala = false);
// A match panel: the kit's in night blue under a lighter veil (`veu` clear: no veil, and
// presses go through around the card).
shell::Painel painel(engine::GameObject& pai, const std::string& nome, engine::ui::Place quadro, const char* chave_titulo,
                     engine::Color veu = engine::Color(0, 0, 0, 0.45f));
// A panel's card.
inline engine::GameObject& quadro(engine::GameObject& p) { return *p.child(0); }
// A match button: the shell's face with the label on it (already a text, not a key).
engine::Button& botao(engine::GameObject& pai, const std::string& nome, engine::ui::Place pl, const std::string& texto,
                      std::function<void()> f, engine::Color cor = kAzul, float fonte = 44);
// A column of buttons in a menu frame; the one at `voltar` is the menu's back button.
void coluna(engine::GameObject& q, const std::vector<std::pair<std::string, std::function<void()>>>& itens, size_t voltar,
            float topo = 0.78f);
// A power bar rises from the bottom: its track and fill stand upright, its handle lies across.
void em_pe(engine::Slider& s);

}  // namespace match::kit
