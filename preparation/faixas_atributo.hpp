#pragma once
// The colour band of an ability average on the set-up screen's averages sheet, and
// the way the value is written there.
#include <string>

namespace preparation {

enum class Faixa_Atributo { Azul, Vermelho, Amarelo, Verde };

// Exactly 0 blue (no data), below 5 red, below 7 yellow, 7 and above green.
Faixa_Atributo Faixas_Atributo(float valor);

// One decimal ("0.0").
std::string Formata_Media(float valor);

}  // namespace preparation
