#pragma once
// Which kit each side of a friendly wears. A side wears its first kit ("Casa", colour
// unif_1) or its second ("Fora", unif_2). Whenever the two clubs have kits of
// different colours to wear, the pair chosen never shows one colour on both sides.
namespace data {
struct Clube_Copa;
}

namespace preparation {

struct Kits {
    bool casaPrimeiro = true;  // the home side wears "Casa"
    bool foraPrimeiro = true;  // the away side wears "Casa"
    bool operator==(const Kits&) const = default;
};

int Cor_Kit(const data::Clube_Copa& clube, bool primeiro);
bool Kits_Colidem(const data::Clube_Copa& mandante, const data::Clube_Copa& visitante, Kits k);

// When the match sheet opens: home first kit, away first kit unless the colours meet
// (then its second); should that still clash, the home side changes as well.
Kits Kits_Iniciais(const data::Clube_Copa& mandante, const data::Clube_Copa& visitante);
// The user changes the home (or the away) side's kit: the other side changes when the
// colours meet; when no kit of the other side avoids the new colour, the change is refused.
Kits Troca_Kit_Casa(const data::Clube_Copa& mandante, const data::Clube_Copa& visitante, Kits atual);
Kits Troca_Kit_Fora(const data::Clube_Copa& mandante, const data::Clube_Copa& visitante, Kits atual);

}  // namespace preparation
