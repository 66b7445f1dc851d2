#include "hubs/simulacao/disputa_simulada.hpp"

#include <string>
#include <vector>

#include "engine/log.hpp"
#include "hubs/simulacao/cobranca_simulada.hpp"
#include "match/regras/ordem_cobranca.hpp"

namespace hubs {

namespace {

// The squad's ids, read once: each shoot-out looks up a dozen starters, and reading a
// player's record for every comparison is what made that slow.
struct Ids_Elenco {
    explicit Ids_Elenco(const data::Clube_Copa& c) : clube(c) {
        ids.reserve(c.elenco.size());
        for (const auto& j : c.elenco) ids.push_back(j ? j->jogador_id : 0);
    }
    std::shared_ptr<data::Jogador> operator()(int jogador_id) const {
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == jogador_id && clube.elenco[i]) return clube.elenco[i];
        return nullptr;
    }
    const data::Clube_Copa& clube;
    std::vector<int> ids;
};

// A keeper nobody can name: no ability, id 0. Only a squad without players meets it.
const std::shared_ptr<data::Jogador>& goleiro_ausente() {
    static const auto g = std::make_shared<data::Jogador>();
    return g;
}

}  // namespace

Lado_Disputa Preparar_Lado(const data::Clube_Copa* clube) {
    Lado_Disputa lado;
    lado.goleiro = goleiro_ausente();
    if (!clube) return lado;
    lado.clube_id = clube->clube_ID;
    lado.olheiro = clube->olheiro;

    // Whatever is wrong with the side is told in one line.
    std::string nota;
    const Ids_Elenco do_elenco(*clube);
    data::Lista<data::Jogador> titulares;
    if (clube->escalacao) {
        std::string ausentes;
        titulares.reserve(clube->escalacao->titulares.size());
        for (int id : clube->escalacao->titulares) {
            if (auto j = do_elenco(id)) {
                titulares.push_back(std::move(j));
                continue;
            }
            if (!ausentes.empty()) ausentes += ", ";
            ausentes += std::to_string(id);
        }
        if (!ausentes.empty() || titulares.size() < size_t(match::lugares_ordem))
            nota = "kicks with " + std::to_string(titulares.size()) + " starters" +
                   (ausentes.empty() ? std::string() : "; not in its squad: " + ausentes);
    } else {
        nota = "has no line-up; it kicks no one";
    }
    lado.ordem = match::Ordem_Por_Estilo(titulares, clube->tec_estilo);

    const auto& esc = clube->escalacao;
    if (auto g = do_elenco(esc && !esc->titulares.empty() ? esc->titulares[0] : 0)) {
        lado.goleiro = std::move(g);
    } else {
        for (const auto& j : clube->elenco)
            if (j && j->p1 == "G") {
                lado.goleiro = j;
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
    size_t lugar[2] = {0, 0};
    constexpr int limite = 5 + pares_morte_subita;

    match::Placar_Disputa p;
    Resultado_Disputa r;
    for (;;) {
        const int b = casa ? 0 : 1;
        const Lado_Disputa& bat = lados[b];
        const Lado_Disputa& def = lados[1 - b];
        match::Iniciar_Chute(p, casa);
        ++r.chutes;
        if (!bat.ordem.empty()) {
            const data::Jogador& atacante = *bat.ordem[lugar[b]];
            lugar[b] = lugar[b] + 1 >= bat.ordem.size() ? 0 : lugar[b] + 1;
            const int res = Cobranca_Simulada(atacante, *def.goleiro, def.olheiro, rng).resultado;
            registrar(atacante.jogador_id, def.goleiro->jogador_id, res);
            match::Registrar_Resultado(p, casa, res);
        }
        if (match::Aplicar_Regra(regra, p)) break;
        if (p.contaBatidaCasa >= limite && p.contaBatidaFora >= limite) {
            r.sorteio = true;
            break;
        }
        casa = !casa;
    }

    r.placar_mandt = p.placarCasa;
    r.placar_visit = p.placarFora;
    if (p.placarCasa != p.placarFora) r.vencedor = p.placarCasa > p.placarFora ? 1 : 2;
    else if (!r.sorteio) r.vencedor = 3;
    else {
        r.vencedor = rng.range(1, 3);
        engine::log::warning("Simulation: clubs " + std::to_string(lados[0].clube_id) + " and " +
                             std::to_string(lados[1].clube_id) + " still level after " + std::to_string(limite) +
                             " kicks each; a draw sends the " + (r.vencedor == 1 ? "home" : "away") + " club through");
    }
    return r;
}

}  // namespace hubs
