#pragma once
// The one palette of every screen: the shell's greens and gold, the match's night
// blue, the marks of the line-up screens and the fixed row colours of the hub lists.
#include "engine/math.hpp"

namespace shell::paleta {

using engine::Color;

// Backgrounds, cards and text.
inline constexpr Color verde_noite = Color::rgb8(8, 38, 24);
inline constexpr Color verde = Color::rgb8(22, 120, 62);
inline constexpr Color verde_claro = Color::rgb8(46, 168, 86);
inline constexpr Color dourado = Color::rgb8(246, 196, 48);
inline constexpr Color branco = Color::rgb8(250, 250, 246);
inline constexpr Color cinza = Color::rgb8(190, 200, 196);
inline constexpr Color cartao = Color::rgb8(12, 34, 24, 250);
inline constexpr Color sombra = Color::rgb8(0, 0, 0, 150);
inline constexpr Color botao = Color::rgb8(20, 96, 52);
inline constexpr Color botao_escuro = Color::rgb8(18, 44, 32, 230);
inline constexpr Color vermelho = Color::rgb8(196, 48, 40);
inline constexpr Color bronze = Color::rgb8(150, 110, 20);  // the secondary action of a footer

// Marks of the line-up, kicking-order and set-up screens.
inline constexpr Color amarelo = Color::rgb8(250, 212, 60);
inline constexpr Color verde_marca = Color::rgb8(120, 220, 120);
inline constexpr Color vermelho_marca = Color::rgb8(226, 74, 60);
inline constexpr Color azul = Color::rgb8(70, 140, 230);
inline constexpr Color verde_barra = Color::rgb8(60, 190, 90);
inline constexpr Color linha = Color::rgb8(255, 255, 255, 22);

// The match: night-blue cards (nearly opaque: a face is drawn over its gold outline)
// and its button colours.
inline constexpr Color cartao_partida = Color::rgb8(14, 26, 52, 250);
inline constexpr Color azul_partida = Color::rgb8(30, 110, 220);
inline constexpr Color verde_partida = Color::rgb8(34, 160, 80);
inline constexpr Color amarelo_partida = Color::rgb8(245, 200, 40);
inline constexpr Color vermelho_partida = Color::rgb8(200, 50, 50);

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
inline constexpr Color fundo_linha = Color::rgb8(255, 255, 255, 18);
inline constexpr Color fundo_lista = Color::rgb8(29, 50, 40);

}  // namespace shell::paleta
