#pragma once
// The one palette of every screen: the shell's greens and gold, the veils and grounds
// laid over pictures, the match's night blue and buttons, the marks of the line-up
// screens and the fixed row colours of the hub lists. A screen names its colours here;
// only the one-off paints of a drawn world (pitch, ball, sky) stay beside their drawing.
#include <cstdint>

#include "engine/math.hpp"

namespace shell::paleta {

using engine::Color;

// The three tints laid over other things at an alpha of their own: the dark green veil
// that dims a stadium picture behind a screen, black grounds (lists, strips, shadows)
// and white glass (faint plates, bands, empty bars).
constexpr Color veu_estadio(std::uint8_t alfa) { return Color::rgb8(4, 22, 12, alfa); }
constexpr Color escuro(std::uint8_t alfa) { return Color::rgb8(0, 0, 0, alfa); }
constexpr Color vidro(std::uint8_t alfa) { return Color::rgb8(255, 255, 255, alfa); }

// Backgrounds, cards and text.
inline constexpr Color verde_noite = Color::rgb8(8, 38, 24);
inline constexpr Color verde = Color::rgb8(22, 120, 62);
inline constexpr Color verde_claro = Color::rgb8(46, 168, 86);
inline constexpr Color dourado = Color::rgb8(246, 196, 48);
inline constexpr Color branco = Color::rgb8(250, 250, 246);
inline constexpr Color cinza = Color::rgb8(190, 200, 196);
inline constexpr Color cartao = Color::rgb8(12, 34, 24, 250);
inline constexpr Color sombra = escuro(150);
inline constexpr Color botao = Color::rgb8(20, 96, 52);
inline constexpr Color botao_escuro = Color::rgb8(18, 44, 32, 230);
inline constexpr Color vermelho = Color::rgb8(196, 48, 40);
inline constexpr Color bronze = Color::rgb8(150, 110, 20);             // the secondary action of a footer
inline constexpr Color desligado = Color::rgb8(90, 90, 90);            // a lamp that is off
inline constexpr Color botao_desligado = Color::rgb8(78, 82, 80);      // the flat face of a button that cannot be used
inline constexpr Color tinta = Color::rgb8(20, 20, 20);                // dark text on a light face
inline constexpr Color tinta_verde = Color::rgb8(22, 30, 26);          // dark text on a white row
inline constexpr Color cartao_edicao = Color::rgb8(60, 130, 80, 200);  // the editor's preview card
inline constexpr Color marca_edicao = Color::rgb8(246, 196, 48, 160);  // the editor's chosen corner

// Veils and grounds of particular screens.
inline constexpr Color vinheta = Color::rgb8(4, 20, 12, 185);           // over the boot screen's stadium
inline constexpr Color rodape = Color::rgb8(4, 18, 10, 200);            // the main menu's footer
inline constexpr Color faixa = Color::rgb8(8, 20, 14, 210);             // the strip over the main menu's pictures
inline constexpr Color veu_hub = Color::rgb8(0, 20, 10, 110);           // over a hub's stadium
inline constexpr Color fundo_rolagem = escuro(50);                      // under a scrolling list
inline constexpr Color fundo_rolagem_leve = escuro(40);                 // under a scrolling list on a dark card
inline constexpr Color chuva = Color::rgb8(150, 170, 210, 70);          // rain over the next game's stadium
inline constexpr Color luz_noite = Color::rgb8(76, 86, 132);            // a stadium picture lit for a night game
inline constexpr Color luz_noite_selecao = Color(0.62f, 0.66f, 0.88f);  // the same, on the friendly's set-up
inline constexpr Color chuva_selecao = Color(1, 1, 1, 0.85f);           // rain over a set-up screen's stadium
inline constexpr Color bloqueio_lista = Color(0.8f, 0.8f, 0.8f, 0.5f);  // behind an open drop-down list
// The rotation lock's icon: red while the orientation is locked, green while it follows the phone.
inline constexpr Color trava_ligada = Color(1, 0, 0, 1);
inline constexpr Color trava_livre = Color(0, 1, 0, 1);

// The lawn under stadium pictures: the pitch's two greens of mowing stripes.
inline constexpr Color grama = Color::rgb8(68, 164, 70);
inline constexpr Color grama_faixa = Color::rgb8(58, 150, 62);
inline constexpr Color veu_gramado = Color::rgb8(16, 70, 38, 120);  // the pitch under a set-up screen's lists

// Marks of the line-up, kicking-order and set-up screens.
inline constexpr Color amarelo = Color::rgb8(250, 212, 60);
inline constexpr Color verde_marca = Color::rgb8(120, 220, 120);
inline constexpr Color vermelho_marca = Color::rgb8(226, 74, 60);
inline constexpr Color azul = Color::rgb8(70, 140, 230);
inline constexpr Color verde_barra = Color::rgb8(60, 190, 90);
inline constexpr Color linha = vidro(22);

// The match: night-blue cards (nearly opaque: a face is drawn over its gold outline)
// and its button colours.
inline constexpr Color cartao_partida = Color::rgb8(14, 26, 52, 250);
inline constexpr Color azul_partida = Color::rgb8(30, 110, 220);
inline constexpr Color verde_partida = Color::rgb8(34, 160, 80);
inline constexpr Color amarelo_partida = Color::rgb8(245, 200, 40);
inline constexpr Color vermelho_partida = Color::rgb8(200, 50, 50);
inline constexpr Color secundario_partida = Color::rgb8(50, 50, 80);  // the small helpers of a turn
inline constexpr Color pausa_partida = Color::rgb8(40, 40, 60, 220);
inline constexpr Color pular_partida = Color::rgb8(60, 60, 80);      // skipping the intro
inline constexpr Color olheiro_partida = Color::rgb8(120, 80, 20);   // the scout and the kicker's DNA
inline constexpr Color escolha_partida = Color::rgb8(200, 160, 20);  // choosing the coin's yellow side
inline constexpr Color alvo_partida = Color::rgb8(60, 90, 140);      // showing the target and the glove
inline constexpr Color provocar_partida = Color::rgb8(140, 50, 60);
inline constexpr Color numero_partida = Color::rgb8(255, 215, 60);         // a shirt number in a line-up row
inline constexpr Color abandonar_partida = Color::rgb8(120, 40, 40, 220);  // leaving an online match
inline constexpr Color fundo_narrador = Color(0, 0, 0, 0.55f);             // the narrator's bar, the power bar's track
inline constexpr Color fundo_dica = Color(0, 0, 0, 0.6f);                  // behind a hint or a lesson's line
inline constexpr Color veu_painel_partida = Color(0, 0, 0, 0.45f);         // under a match panel and a help page
inline constexpr Color veu_intro = Color(0, 0, 0, 0.35f);                  // over the pitch during the intro
inline constexpr Color chuva_partida = Color(1, 1, 1, 0.6f);               // rain over the pitch
// The keeper's automatic mode, off and on.
inline constexpr Color auto_gk_desligado = Color::rgb8(150, 150, 150);
inline constexpr Color auto_gk_ligado = Color::rgb8(90, 220, 110);
// The two sides of the coin toss.
inline constexpr Color moeda_azul = Color::rgb8(40, 110, 230);
inline constexpr Color moeda_amarela = Color::rgb8(250, 205, 40);
// The online coin's face as it lands.
inline constexpr Color moeda_online_amarela = Color::rgb8(240, 200, 30);
inline constexpr Color moeda_online_azul = Color::rgb8(40, 90, 220);

// Fixed colours of hub list rows (alpha 1): qualifying rows and won scores green, the
// season's second continental zone blue, relegated rows and lost scores red, every
// other row grey. Light tints of each, so every row reads on the dark panels (4.5:1 or
// more against `fundo_lista` under `fundo_linha`).
inline constexpr Color linha_classificado = Color::rgb8(92, 214, 124);
inline constexpr Color linha_zona2 = Color::rgb8(122, 168, 255);
inline constexpr Color linha_rebaixado = Color::rgb8(255, 112, 100);
inline constexpr Color linha_comum = Color::rgb8(196, 202, 200);
// The faint band of a hub list row, and the lightest ground a list lies on (a panel's
// card with the band over it).
inline constexpr Color fundo_linha = vidro(18);
inline constexpr Color fundo_lista = Color::rgb8(29, 50, 40);

}  // namespace shell::paleta
