#pragma once
// The narrator's lines (`Codigo_Narracao`): which keyed texts and names make the
// line of each event. Pure: the texts come through `tr`, the names from the caller.
#include <functional>
#include <string>
#include <string_view>

#include "engine/random.hpp"

namespace match {

struct Contexto_Narracao {
    std::string batedor;   // the kicker's name
    std::string goleiro;   // the keeper's name
    std::string mandante;  // full names of the clubs
    std::string visitante;
    int tipoJogo = 1;  // 1 normal, 2 knockout game, 3 final
};

using Traducao = std::function<std::string(std::string_view)>;

// The line of a narration code; the empty line for a code outside 1..13. Where an event
// has two forms one random integer in [0, 2) picks the first for 1, the second for 0.
std::string Linha_Narracao(int codigo, const Contexto_Narracao& c, const Traducao& tr,
                           engine::Random& rng = engine::random());

// The keeper's name with its first plain vowel heard written six times, the five added in
// small letters ("Kerb" -> "Keeeeeerb", "Alvarilho" -> "Aaaaaalvarilho").
std::string ReturnGKDefesa(std::string_view nome);

}  // namespace match
