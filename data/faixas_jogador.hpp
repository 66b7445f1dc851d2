#pragma once
// The ranges of a player's values that the game's pictures and screens can show: every
// appearance index the sprite families provide, shirt numbers, birth years and abilities.
// The content generator builds to them, the validator checks them and the editor holds to them.
namespace data {

struct Faixa {
    int min;
    int max;
    constexpr int prender(int v) const { return v < min ? min : v > max ? max : v; }
    constexpr bool contem(int v) const { return v >= min && v <= max; }
};

constexpr Faixa kBody{0, 7};
constexpr Faixa kEyebrown{0, 7};
constexpr Faixa kBeard{0, 35};  // 0 none, then shapes of seven colours from 1, 8, 15, 22, 29
constexpr Faixa kHair{0, 247};  // 0 none, then the hair shapes
constexpr Faixa kBoot{0, 28};
constexpr Faixa kAccessory{0, 10};  // 0 none
constexpr Faixa kGloves{0, 9};

constexpr Faixa kCamisa{1, 99};
constexpr Faixa kAnoNascimentoJogador{1931, 2008};

constexpr Faixa kHabilidade{1, 10};         // the five kicking abilities
constexpr Faixa kHabilidadeGoleiro{0, 10};  // the five keeping ones (0 for players made as outfielders)
constexpr Faixa kCanto{0, 8};               // a goal zone

}  // namespace data
