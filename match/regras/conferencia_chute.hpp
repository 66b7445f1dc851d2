#pragma once
// Booking one kick and closing the shoot-out: the match manager's ConfereResultado and
// the decisions of FinaldeJogo. The scene keeps the icons, animations, sounds and
// narration; these return what it needs.
//
//   // EndTurn(result):
//   auto c = Conferir_Resultado(cp, placar, {casaBatendo, statusBatendo, efeito,
//                                            jogC->jogador_id, jogG->jogador_id, result});
//   icon(turno, c.gol); for (auto a : c.conquistas) report(a);
//   if (c.fimJogo) { auto f = Finalizar_Disputa(cp, placar, Dados_Jogo::casaFora);
//                    f.casa_venceu ? crowd cheers : crowd boos; Narrar(f.narracao); ... }
#include "match/regras/competicao_partida.hpp"
#include "match/regras/conquistas_partida.hpp"
#include "match/regras/regras_disputa.hpp"

namespace match {

struct Chute_Batido {
    bool casaBatendo = false;     // the home club kicked
    bool usuarioBatendo = false;  // the user's club kicked (statusBatendo)
    int efeito = 0;               // spin of the kick
    int atacante_id = 0;          // jogC.jogador_id
    int goleiro_id = 0;           // jogG.jogador_id
    int resultado = 0;            // Resultado_Cobranca 1..4
};

struct Chute_Conferido {
    bool gol = false;
    bool fimJogo = false;
    Conquistas conquistas;
};

// In order: the kick record in the match's competition, the score, the achievements of
// the user's kick, the end rule (cp.regra). The kick count must already include this
// kick (Iniciar_Chute at the turn's set-up).
Chute_Conferido Conferir_Resultado(const Competicao_Partida& cp, Placar_Disputa& placar, const Chute_Batido& chute);

struct Fim_Disputa {
    bool casa_venceu = false;  // the home crowd cheers; otherwise (a level score too) it boos
    int narracao = 13;         // closing narration: 10 home won, 11 away won, 13 level
    Conquistas conquistas;
};

// The decisions of the final whistle. `casa_fora` is Dados_Jogo::casaFora (1 the user
// at home, 2 away). Achievements: friendly won -> both friendly tiers + perfect check;
// cup mode won -> won cup match + perfect check; a friendly or cup-mode match not won
// (or with no user side) -> matches not won; other kinds none.
Fim_Disputa Finalizar_Disputa(const Competicao_Partida& cp, const Placar_Disputa& placar, int casa_fora);

}  // namespace match
