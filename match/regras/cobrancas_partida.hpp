#pragma once
// Kick records of a match in its running competition (memory only; the mode's
// simulation scene saves later).
//
//   Registrar_Cobranca(cp, jogC->jogador_id, jogG->jogador_id, resultado);  // each kick
//   Limpar_Cobrancas_Rematch(cp);                                          // before a replay
//
// The record type follows the competition: Cobranca in the cup and league modes,
// Cobranca_Copa / Cobranca_Camp / Cobranca_Supercopa in a season (with the competition's
// id), Cobranca_FaseGrupo in a group stage (a group game's record also in its group's
// list, with the group's id and current round). A record's id is one more than the
// largest id in its list, so ids stay unique after a replay removed a game's kicks.
// A match without competition (friendly) records nothing.
#include "match/regras/competicao_partida.hpp"

namespace match {

void Registrar_Cobranca(const Competicao_Partida& cp, int atacante_id, int goleiro_id, int resultado);

// Removes every kick record of the match's game from every list that holds it (group
// lists included). The game stays open and Dados_Jogo is kept, so the reloaded scene
// plays the same game again.
void Limpar_Cobrancas_Rematch(const Competicao_Partida& cp);

}  // namespace match
