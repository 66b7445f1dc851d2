/*
 * Decides after each kick whether a shoot-out is over, from the goals and the kicks each club has
 * left of its first five.
 */
#include "match/regras/regras_disputa.hpp"

namespace match {

// At 3-0 after three kicks each, 3 > 0 + 2 holds and it is over; at 2-0, 2 > 0 + 2 does not.
bool Fora_De_Alcance(const Placar_Disputa& p) {
    return p.placarCasa > p.placarFora + (5 - p.contaBatidaFora) ||
        p.placarFora > p.placarCasa + (5 - p.contaBatidaCasa);
}

bool Aplicar_Regra(Regra_Disputa regra, Placar_Disputa& p) {
    if (p.fimJogo) return true;
    if (regra == Regra_Disputa::Liga) {
        p.fimJogo = (p.contaBatidaCasa == 5 && p.contaBatidaFora == 5) || Fora_De_Alcance(p);
        return p.fimJogo;
    }
    if (p.contaBatidaCasa == 5 && p.contaBatidaFora == 5 && p.placarCasa == p.placarFora) p.alternadas = true;
    // Sudden death waits for equal counts; the early-end test would stop at the first goal of a
    // pair, before the other club's reply.
    if (p.alternadas) p.fimJogo = p.contaBatidaCasa == p.contaBatidaFora && p.placarCasa != p.placarFora;
    else p.fimJogo = Fora_De_Alcance(p);
    return p.fimJogo;
}

}  // namespace match
