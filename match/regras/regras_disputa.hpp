#pragma once
// The two end rules of a shoot-out and the running score they judge.
//
//   Placar_Disputa p;                                 // at IniciaJogo
//   Iniciar_Chute(p, casaBatendo);                    // NextTurn: the kicking side's count + 1
//   Registrar_Resultado(p, casaBatendo, resultado);   // a goal (1) adds to the kicking side
//   if (Aplicar_Regra(cp.regra, p)) ... p.fimJogo     // after every kick
// Conferir_Resultado (conferencia_chute.hpp) does the last two plus the kick record.
namespace match {

enum class Regra_Disputa {
    MataMata,  // five kicks each with an early end, then sudden-death pairs; never level
    Liga,      // five kicks each with an early end; a level score stands
};

struct Placar_Disputa {
    int placarCasa = 0, placarFora = 0;            // goals of the home and away club
    int contaBatidaCasa = 0, contaBatidaFora = 0;  // kicks taken, the running kick included
    bool alternadas = false;                       // sudden death has begun (knockout only)
    bool fimJogo = false;                          // the shoot-out is decided
};

inline void Iniciar_Chute(Placar_Disputa& p, bool casa_batendo) {
    ++(casa_batendo ? p.contaBatidaCasa : p.contaBatidaFora);
}

// True when the result was a goal.
inline bool Registrar_Resultado(Placar_Disputa& p, bool casa_batendo, int resultado) {
    if (resultado != 1) return false;
    ++(casa_batendo ? p.placarCasa : p.placarFora);
    return true;
}

// Whether one club leads by more than the other can still score in its first five.
bool Fora_De_Alcance(const Placar_Disputa& p);

// Applies the rule to the score after a kick: sets `alternadas` (knockout, 5-5 level)
// and `fimJogo`, and returns `fimJogo`. Once decided it stays decided.
bool Aplicar_Regra(Regra_Disputa regra, Placar_Disputa& p);

}  // namespace match
