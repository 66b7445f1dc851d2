#pragma once
// A whole shoot-out played without the user (`Disputa_Simulada`), kick by kick with
// Cobranca_Simulada, under the end rule of the game's kind. The same model for every
// simulated game of every mode and of the season; a caller only says where the clubs
// come from, where each kick is recorded and where the result goes (jogos_simulados.hpp).
//
//   auto r = Disputa_Simulada(mandante, visitante, Regra_Disputa::Liga, registrar, rng);
//   // registrar(atacante_id, goleiro_id, resultado) once per kick, in kicking order
//
// Draws: the side to kick first (0 away, 1 home), then the draws of each kick.
// Bad data never stops a shoot-out: a starter missing from the squad is skipped (one
// log line) and the order wraps at its real length; a keeper missing from the squad is
// replaced by the squad's first "G"; a side with no kicker at all misses every kick (no
// record, there is no one to name). Sudden death is bounded: after `pares_morte_subita`
// level pairs one logged fair draw names the winner, and the score stays as kicked.
#include <memory>
#include <type_traits>
#include <vector>

#include "data/modelos.hpp"
#include "engine/random.hpp"
#include "match/regras/regras_disputa.hpp"

namespace hubs {

inline constexpr int pares_morte_subita = 100;

// One side as the shoot-out uses it: the club's own players, by plain pointer (a season
// simulates thousands of shoot-outs, and counting references to two dozen players each
// time cost more than the kicks); they live in the club's squad, which the shoot-out
// does not change.
struct Lado_Disputa {
    int clube_id = 0;
    std::vector<const data::Jogador*> ordem;  // kicking order (`GetOrdem`); empty: every kick misses
    const data::Jogador* goleiro = nullptr;   // starting keeper (`GetGoleiroTitular`), or a keeper of no ability
    int olheiro = 0;                          // the club's scout level
};

// The starters of `clube` as they stand in its squad, ordered by the coach style
// (Ordenar_Por_Estilo), and its keeper. A missing club gives an empty side.
Lado_Disputa Preparar_Lado(const data::Clube_Copa* clube);

struct Resultado_Disputa {
    int placar_mandt = 0;
    int placar_visit = 0;
    int vencedor = 0;      // 1 home, 2 away, 3 level (only under the league rule)
    int chutes = 0;        // kicks taken by both sides
    bool sorteio = false;  // sudden death reached its bound and a draw decided
};

// Called once per recorded kick.
class Registro_Chute {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Registro_Chute>)
        Registro_Chute(F& f)  // NOLINT: binds any callable (atacante_id, goleiro_id, resultado)
        : obj_(&f), fn_([](void* o, int a, int g, int r) { (*static_cast<F*>(o))(a, g, r); }) {}
    void operator()(int atacante_id, int goleiro_id, int resultado) const {
        fn_(obj_, atacante_id, goleiro_id, resultado);
    }

private:
    void* obj_;
    void (*fn_)(void*, int, int, int);
};

Resultado_Disputa Disputa_Simulada(const data::Clube_Copa* mandante, const data::Clube_Copa* visitante,
                                   match::Regra_Disputa regra, Registro_Chute registrar, engine::Random& rng);

}  // namespace hubs
