#pragma once
// Handing a match back when the user leaves the match scene.
//
//   // the exit control (FechaPartida), once per exit:
//   auto f = Fechar_Partida(cp, placarCasa, placarFora, fimJogo);
//   for (auto a : f.devolucao.conquistas) report(a);
//   then fade out, wait 1 s of real time, time scale 1, wait 1 s, and if
//   f.musica_de_volta bring the menu music back; load f.cena.
//
// A finished match (fimJogo) writes both scores and the winner into its game (both
// copies of a group game) and moves a knockout winner on (avanco_mata_mata.hpp); a
// season national-cup or continental final also feeds the supercup or the recopa.
// Winner codes: cups, supercup, recopa 1 home more else 2; leagues 1/3/2 (home, level,
// away); group stage 1/2/3 (a level knockout moves nobody).
// A match left before its end (fimJogo false) is a 0-3 walkover of the user's club: the
// game's kicks so far are removed, the game reads 0-3 for the opponent, three goal
// records of the opponent's first three kickers against the user's keeper are added
// (ids continuing its list), and the opponent moves on in a knockout.
// A friendly writes nothing, and neither does a second hand-back of the same match
// (Dados_Jogo already cleared).
#include <string_view>

#include "match/regras/competicao_partida.hpp"
#include "match/regras/conquistas_partida.hpp"

namespace match {

struct Devolucao {
    bool escrito = false;                                  // a game record took the result
    bool abandono = false;                                 // ... as a walkover
    int placar_mandt = 0, placar_visit = 0, vencedor = 0;  // as written
    int classificado_id = 0;                               // club sent on in a knockout; 0 none
    Conquistas conquistas;
};

// The writes of the hand-back (reads Dados_Jogo for clubs, line-ups and orders; does not
// clear it).
Devolucao Devolver_Resultado(const Competicao_Partida& cp, int placar_casa, int placar_fora, bool fim_jogo);

// The scene opened after a match of kind `tipo`: "SimulaPartidas" (1),
// "SimulaPartidasCampeonato" (2), "SimulaPartidasTemporada" (3), "SimulaPartidasFG" (4),
// "Main_Menu" for a friendly and any other kind.
std::string_view Cena_Apos_Partida(int tipo);

struct Fechamento {
    Devolucao devolucao;
    std::string_view cena;         // the scene to load
    bool musica_de_volta = false;  // menu music and chants fade back in first (Main_Menu)
};

// Devolver_Resultado, then Dados_Jogo::ClearAll(), and the scene to open next.
Fechamento Fechar_Partida(const Competicao_Partida& cp, int placar_casa, int placar_fora, bool fim_jogo);

}  // namespace match
