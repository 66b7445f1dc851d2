/*
 * Plays a whole shoot-out without showing it. Preparar_Lado turns each club into a kicking order,
 * a keeper and a scout level; Disputa_Simulada then alternates single kicks between the sides,
 * reports each to the caller's callback and lets the match's own rule say when to stop. Sides hold
 * plain pointers to players in the clubs' squads, so the clubs must stay alive and unchanged until
 * the shoot-out ends. Squad problems are logged and played around, not treated as errors.
 */
#include "hubs/simulacao/disputa_simulada.hpp"

#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "hubs/simulacao/cobranca_simulada.hpp"
#include "match/regras/ordem_cobranca.hpp"

namespace hubs {

namespace {

// The squad's ids, read once: each shoot-out looks up a dozen starters, and reading a
// player's record for every comparison is what made that slow.
class Ids_Elenco {
public:
    explicit Ids_Elenco(const data::Clube_Copa& c) : elenco_(c.elenco) {
        // Squads of up to 64 use the array inside the object and need no allocation; a larger one
        // moves to the vector, sized before ids_ is pointed at it.
        if (elenco_.size() > std::size(fixos_)) outros_.resize(elenco_.size());
        ids_ = outros_.empty() ? fixos_ : outros_.data();
        // The abilities a kick reads lie further into each record: asked for now, their
        // reads overlap with these.
        for (const auto& j : elenco_)
            if (j) __builtin_prefetch(&j->precisao_c);
        for (size_t i = 0; i < elenco_.size(); ++i) ids_[i] = elenco_[i] ? elenco_[i]->jogador_id : 0;
    }
    const data::Jogador* operator()(int jogador_id) const {
        // Compares the copied ids first and touches the squad only on a match. An empty slot has
        // id 0, so the second test keeps a search for 0 from returning it.
        for (size_t i = 0; i < elenco_.size(); ++i)
            if (ids_[i] == jogador_id && elenco_[i]) return elenco_[i].get();
        return nullptr;
    }

private:
    // A reference, not a copy: the squad must outlive this object and keep its size, as ids_ was
    // filled for that size.
    const data::Lista<data::Jogador>& elenco_;
    int fixos_[64];
    std::vector<int> outros_;  // a squad larger than any the game makes
    // Points into this same object when fixos_ is used, so a copied object would still read the
    // first one's array.
    int* ids_;
};

// A keeper nobody can name: no ability, id 0. Only a squad without players meets it.
const data::Jogador* goleiro_ausente() {
    // Static, so the pointer handed out stays valid after the call.
    static const data::Jogador g;
    return &g;
}

}  // namespace

Lado_Disputa Preparar_Lado(const data::Clube_Copa* clube) {
    Lado_Disputa lado;
    // Set before anything can return, so goleiro is never null and the kick loop can use it
    // without a test, even for a null club.
    lado.goleiro = goleiro_ausente();
    if (!clube) return lado;
    lado.clube_id = clube->clube_ID;
    lado.olheiro = clube->olheiro;

    // Whatever is wrong with the side is told in one line.
    std::string nota;
    const Ids_Elenco do_elenco(*clube);
    if (clube->escalacao) {
        std::string ausentes;
        lado.ordem.reserve(clube->escalacao->titulares.size());
        // A starter missing from the squad is skipped and noted; the others still kick, in a
        // shorter order.
        for (int id : clube->escalacao->titulares) {
            if (const data::Jogador* j = do_elenco(id)) {
                lado.ordem.push_back(j);
                continue;
            }
            if (!ausentes.empty()) ausentes += ", ";
            ausentes += std::to_string(id);
        }
        if (!ausentes.empty() || lado.ordem.size() < size_t(match::lugares_ordem))
            nota = "kicks with " + std::to_string(lado.ordem.size()) + " starters" +
                (ausentes.empty() ? std::string() : "; not in its squad: " + ausentes);
    } else {
        nota = "has no line-up; it kicks no one";
    }
    match::Ordenar_Por_Estilo(std::span(lado.ordem), clube->tec_estilo);

    const auto& esc = clube->escalacao;
    // Read from the first place of the line-up and not from lado.ordem, which has just been
    // sorted. An empty line-up searches for id 0.
    if (const data::Jogador* g = do_elenco(esc && !esc->titulares.empty() ? esc->titulares[0] : 0)) {
        lado.goleiro = g;
    } else {
        // Falls back on the first squad player whose p1 is "G". If there is none, the absent
        // keeper stays, and his id 0 selects the "no one" wording below.
        for (const auto& j : clube->elenco)
            if (j && j->p1 == "G") {
                lado.goleiro = j.get();
                break;
            }
        nota += std::string(nota.empty() ? "" : "; ") + "no starting keeper, " +
            (lado.goleiro->jogador_id ? "player " + std::to_string(lado.goleiro->jogador_id) + " keeps goal"
                                      : std::string("no one keeps goal"));
    }
    if (!nota.empty()) engine::log::warning("Simulation: club " + std::to_string(clube->clube_ID) + " " + nota);
    return lado;
}

Resultado_Disputa Disputa_Simulada(const data::Clube_Copa* mandante, const data::Clube_Copa* visitante,
                                   match::Regra_Disputa regra, Registro_Chute registrar, engine::Random& rng) {
    bool casa = rng.range(0, 2) == 1;  // 0: the away club kicks first
    const Lado_Disputa lados[2] = {Preparar_Lado(mandante), Preparar_Lado(visitante)};
    // Each side's next kicker, kept apart because the sides take turns. After the last kicker it
    // returns to 0, so eleven kickers start again on the twelfth kick.
    size_t lugar[2] = {0, 0};
    // Five regular kicks plus the allowed sudden-death pairs; this bounds a shoot-out that never
    // separates the sides.
    constexpr int limite = 5 + pares_morte_subita;

    match::Placar_Disputa p;
    Resultado_Disputa r;
    for (;;) {
        const int b = casa ? 0 : 1;
        const Lado_Disputa& bat = lados[b];
        const Lado_Disputa& def = lados[1 - b];
        // Runs for a side without kickers too: its turn passes with no shot and no result, and the
        // loop can still reach its end.
        match::Iniciar_Chute(p, casa);
        ++r.chutes;
        if (!bat.ordem.empty()) {
            const data::Jogador& atacante = *bat.ordem[lugar[b]];
            lugar[b] = lugar[b] + 1 >= bat.ordem.size() ? 0 : lugar[b] + 1;
            const int res = Cobranca_Simulada(atacante, *def.goleiro, def.olheiro, rng).resultado;
            registrar(atacante.jogador_id, def.goleiro->jogador_id, res);
            match::Registrar_Resultado(p, casa, res);
        }
        // The rule is asked before the limit, so a shoot-out settled by the very last kick is not
        // sent to a draw. The limit needs both counts, so the second side always gets its
        // answering kick.
        if (match::Aplicar_Regra(regra, p)) break;
        if (p.contaBatidaCasa >= limite && p.contaBatidaFora >= limite) {
            r.sorteio = true;
            break;
        }
        casa = !casa;
    }

    r.placar_mandt = p.placarCasa;
    r.placar_visit = p.placarFora;
    // 1 is the home club and 2 the away club; 3 means the rule itself ended the shoot-out level.
    if (p.placarCasa != p.placarFora) r.vencedor = p.placarCasa > p.placarFora ? 1 : 2;
    else if (!r.sorteio) r.vencedor = 3;
    else {
        // The upper bound is left out, so this draws 1 or 2 and a level shoot-out at the limit
        // still gets a winner.
        r.vencedor = rng.range(1, 3);
        engine::log::warning("Simulation: clubs " + std::to_string(lados[0].clube_id) + " and " +
                             std::to_string(lados[1].clube_id) + " still level after " + std::to_string(limite) +
                             " kicks each; a draw sends the " + (r.vencedor == 1 ? "home" : "away") + " club through");
    }
    return r;
}

}  // namespace hubs
