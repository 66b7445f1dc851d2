#pragma once
// What the tutorial match does with a lesson button's first press and with the result of a
// kick: which script sequence starts, and what the match shows. Pure; the flags live in the
// match (`GM_Gameplay_Tutorial`), which hands them in.
#include <optional>

#include "online/tutorial/roteiro_tutorial.hpp"

namespace online::tutorial {

// The tutorial match's flags that steer the script (all false at start but `statusBatendo`).
struct Marcas_Tutorial {
    bool statusBatendo = true;  // the user kicks
    // A lesson button has been pressed once.
    bool tutoAlvo = false, tutoDNA = false, tutoEfeito = false, tutoLuva = false, tutoProvoca = false, tutoSpy = false,
         tutoAutoGK = false;
    // Outcomes so far; never cleared.
    bool chuteErro = false, defFalhaAuto = false, defFalhaManual = false;
    bool tutoManual = false;  // the manual-keeper stage has begun (set by the script)
};

enum class Licao_Tutorial { Alvo, DNA, Efeito, Luva, Provoca, Spy, AutoGK };

// A lesson button pressed: on its first press the flag is set and the sequence to start is
// returned; later presses start nothing.
std::optional<Sequencia_Tutorial> Primeiro_Toque(Marcas_Tutorial& m, Licao_Tutorial l);

struct Despacho_Tutorial {
    Sequencia_Tutorial sequencia;
    bool cancela = false;     // every running sequence of the script stops first
    bool mostraNext = false;  // both next buttons shown
    bool perdeu = false;      // the kicker plays its miss animation
};

// The end of a kick (`ConfereResultado`): only a goal (1) counts against every other code.
Despacho_Tutorial Confere_Resultado(Marcas_Tutorial& m, int resultado);

// The next button (`TutoDefesa`), after the script's cancel: the automatic-keeper stage the
// first time, the manual one after. `abertoAuto` is the script's own mark of the first use.
Sequencia_Tutorial Tuto_Defesa(bool& abertoAuto);

}  // namespace online::tutorial
