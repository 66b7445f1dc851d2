/*
 * Decides one simulated penalty by draws: the kicker picks a zone, the keeper guesses, and the two
 * are compared. The order of the draws matters, since all share one generator.
 */
#include "hubs/simulacao/cobranca_simulada.hpp"

#include "match/regras/escolhas_cpu.hpp"
#include "match/regras/zona_gol.hpp"

namespace hubs {

int Canto_Batedor(const data::Jogador& atacante, engine::Random& rng) {
    const int r = rng.range(0, 100);
    // With confianca_c 7, draws 71 to 99 take the preferred zone and 0 to 70 a random one; at 10
    // the zone is always random.
    if (r > 10 * atacante.confianca_c) return atacante.canto_preferido;
    return rng.range(0, match::zonas_gol);
}

Chute_Simulado Cobranca_Simulada(const data::Jogador& atacante, const data::Jogador& goleiro, int olheiro,
                                 engine::Random& rng) {
    Chute_Simulado c;
    c.zona = Canto_Batedor(atacante, rng);
    c.zona_goleiro = match::Palpite_Goleiro(goleiro, atacante, c.zona, olheiro, rng);
    // The two inner low zones are never missed.
    const bool no_alvo = c.zona == 6 || c.zona == 7 || rng.range(0, 100) < 10 * atacante.precisao_c;
    // Only a correct guess costs another draw: with precisao_c 8, 0 to 79 still scores and 80 to
    // 99 is saved.
    if (!no_alvo) c.resultado = chute_fora;
    else if (c.zona_goleiro != c.zona) c.resultado = chute_gol;
    else c.resultado = rng.range(0, 100) < 10 * atacante.precisao_c ? chute_gol : chute_defendido;
    return c;
}

}  // namespace hubs
