#pragma once
// The fixed shape of the shipped football world: what the competition code
// relies on by id and count. The generator builds to it and the content
// validator checks against it.
#include <array>
#include <vector>

#include "data/faixas_jogador.hpp"

namespace content {

struct LigaFixa {
    int liga_id;
    int pais_id;
    int nivel;
    int clubes;  // membership rows the league must have
};

// Leagues 1 to 12 in id order.
const std::vector<LigaFixa>& ligas_fixas();

// Countries that own a league, in league-id order of their first division.
const std::vector<int>& paises_com_liga();
// Countries that stand for the Spanish and English languages on the menu.
const std::vector<int>& paises_de_idioma();

constexpr int kUltimoClube = 161;  // club ids run 1 .. kUltimoClube
constexpr int kLigaAvulsa = 0;     // clubs outside the twelve leagues

// The cup seeds, the first-season continental groups and the continental ranking
// are the competitions' own tables (builders/tabelas_fixas.hpp).
// Clubs of the fixture test harness, in the order it adds them.
const std::vector<int>& clubes_harness();
// Clubs in no league at all, and the line-up rows the conversion skips.
const std::vector<int>& clubes_sem_liga();
const std::vector<int>& escalacoes_ignoradas();
// Keys of the starting-titles tables: national first-division titles (also
// cups and supercups), and the second- and third-division titles of country 27.
std::vector<int> clubes_titulos_nacionais();
std::vector<int> clubes_titulos_divisoes_27();

// Clubs with a fixed role: the menu's chant set and the free-transfer club.
constexpr int kClubeMenu = 25;
constexpr int kClubeTransferencias = 27;

// Appearance index ranges the sprite families provide (inclusive).
using data::Faixa;
using data::kAccessory;
using data::kBeard;
using data::kBody;
using data::kBoot;
using data::kEyebrown;
using data::kGloves;
using data::kHair;

// First index of every hair shape; a shape's colours run from its first index
// to the one before the next shape (the last ends at kHair.max). The bands of
// the hair-outline table fall on these boundaries.
const std::vector<int>& formas_cabelo();

// Shirt numbers and birth years the editor can show back.
using data::kAnoNascimentoJogador;
using data::kCamisa;

}  // namespace content
