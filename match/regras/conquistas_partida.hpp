#pragma once
// The games-service achievements a match earns, as plain values: the rules decide them,
// the scene hands each to the games-service wrapper (unlock, or increment by 1). The
// service's own identifiers are settings of that wrapper, keyed by these names.
#include <string_view>
#include <vector>

namespace match {

enum class Conquista {
    Gol_Marcado,              // the user scored a kick
    Gol_Efeito3,              // the user scored with spin 3
    Efeito3_Perdido,          // a spin-3 kick of the user that did not score
    Amistosos_Vencidos_1,     // incremental: won friendlies (first tier)
    Amistosos_Vencidos_2,     // incremental: won friendlies (second tier)
    Partida_Copa_Vencida,     // a won match of the cup mode
    Disputa_Perfeita,         // the user's club scored with every kick it took
    Partidas_Nao_Vencidas,    // incremental: friendlies and cup-mode matches not won
    Jogo_Copa_Vencido,        // a won national-cup game, handed back
    Final_Copa48_Vencida,     // a won game of phase 6 (the final of the 48-club cup)
    Eliminado_Primeira_Fase,  // a national-cup exit in phase 1
};

struct Acao_Conquista {
    Conquista conquista;
    bool incremento = false;  // false: unlock; true: advance by 1
    bool operator==(const Acao_Conquista&) const = default;
};

using Conquistas = std::vector<Acao_Conquista>;

// A stable name per achievement, for settings keys and logs ("Gol_Marcado", ...).
std::string_view Nome_Conquista(Conquista c);

}  // namespace match
