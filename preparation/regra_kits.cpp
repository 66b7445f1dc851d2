#include "preparation/regra_kits.hpp"

#include "data/modelos.hpp"

namespace preparation {

int Cor_Kit(const data::Clube_Copa& clube, bool primeiro) { return primeiro ? clube.unif_1 : clube.unif_2; }

bool Kits_Colidem(const data::Clube_Copa& m, const data::Clube_Copa& v, Kits k) {
    return Cor_Kit(m, k.casaPrimeiro) == Cor_Kit(v, k.foraPrimeiro);
}

Kits Kits_Iniciais(const data::Clube_Copa& m, const data::Clube_Copa& v) {
    // In order of preference; the second is also what is worn when every colour is one.
    const Kits preferidos[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (Kits k : preferidos)
        if (!Kits_Colidem(m, v, k)) return k;
    return preferidos[1];
}

Kits Troca_Kit_Casa(const data::Clube_Copa& m, const data::Clube_Copa& v, Kits atual) {
    Kits k = atual;
    k.casaPrimeiro = !k.casaPrimeiro;
    if (!Kits_Colidem(m, v, k)) return k;
    k.foraPrimeiro = !k.foraPrimeiro;
    if (!Kits_Colidem(m, v, k)) return k;
    // Both away kits meet the new home colour: keep the pair that was worn, unless it
    // clashed too (then there is nothing better than the change asked for).
    return Kits_Colidem(m, v, atual) ? Kits{!atual.casaPrimeiro, atual.foraPrimeiro} : atual;
}

Kits Troca_Kit_Fora(const data::Clube_Copa& m, const data::Clube_Copa& v, Kits atual) {
    Kits k = atual;
    k.foraPrimeiro = !k.foraPrimeiro;
    if (!Kits_Colidem(m, v, k)) return k;
    k.casaPrimeiro = !k.casaPrimeiro;
    if (!Kits_Colidem(m, v, k)) return k;
    return Kits_Colidem(m, v, atual) ? Kits{atual.casaPrimeiro, !atual.foraPrimeiro} : atual;
}

}  // namespace preparation
