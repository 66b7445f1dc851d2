#include "hubs/simulacao/jogos_simulados.hpp"

#include <string>

#include "data/competicao/cobrancas.hpp"
#include "data/competicao/consultas_competicao.hpp"
#include "data/competicao/modos.hpp"
#include "engine/log.hpp"
#include "match/regras/avanco_mata_mata.hpp"

namespace hubs {

namespace {

using namespace data;
using match::Regra_Disputa;

// The competition-id field of each record type (a mode's plain Cobranca has none).
void marcar(Cobranca&, int) {}
void marcar(Cobranca_Copa& k, int id) { k.copa_id = id; }
void marcar(Cobranca_Camp& k, int id) { k.campeonato_id = id; }
void marcar(Cobranca_Supercopa& k, int id) { k.supercopa_id = id; }

// Appends each kick of one game to its list (and a group game's also to its group's),
// ids going on from the list's largest: counted once per game, not once per kick.
template <class Cob>
struct Gravador {
    Lista<Cob>& lista;
    Lista<Cob>* tambem = nullptr;
    Cob modelo;
    int proximo = Proximo_Cobranca_ID(lista);

    void operator()(int atacante_id, int goleiro_id, int resultado) {
        auto k = std::make_shared<Cob>(modelo);
        k->cobranca_id = proximo++;
        k->atacante_id = atacante_id;
        k->goleiro_id = goleiro_id;
        k->resultado = resultado;
        if (tambem) tambem->push_back(k);
        lista.push_back(std::move(k));
    }
};

template <class Cob>
Cob modelo_de(int competicao_id, int jogo_id) {
    Cob k;
    marcar(k, competicao_id);
    k.jogo_id = jogo_id;
    return k;
}

// Only an open game is played; an undecided one with an empty place is told.
template <class Jogo>
bool pode_jogar(const Jogo& jogo, const char* onde) {
    if (Jogo_Aberto(jogo)) return true;
    if (jogo.vencedor == 0)
        engine::log::warning(std::string("Simulation: ") + onde + " game " + std::to_string(jogo.jogo_id) +
                             " still misses a club; left unplayed");
    return false;
}

const Clube_Copa* clube(const Lista<Clube_Copa>& clubes, int id, const char* onde) {
    const Clube_Copa* c = Consultas_Competicao::detalhe::primeiro_clube(clubes, id);
    if (!c) engine::log::warning(std::string("Simulation: club ") + std::to_string(id) + " is not among the " + onde +
                                 "'s clubs; it kicks no one");
    return c;
}

template <class Jogo, class Registrar>
Resultado_Disputa disputar(const Jogo& jogo, const Lista<Clube_Copa>& clubes, Regra_Disputa regra, Registrar& registrar,
                           const char* onde, engine::Random& rng) {
    return Disputa_Simulada(clube(clubes, jogo.mandt_id, onde), clube(clubes, jogo.vist_id, onde), regra, registrar, rng);
}

template <class Jogo>
void escrever(Jogo& jogo, const Resultado_Disputa& r) {
    jogo.placar_mandt = r.placar_mandt;
    jogo.placar_visit = r.placar_visit;
    jogo.vencedor = r.vencedor;
}

int vencedor_id(const Jogo_Copa& j) { return Consultas_Competicao::Vencedor_ID(&j); }

// A game of a one-list competition: league or cup, of a mode or of the season.
template <class Jogo, class Cob>
Simulado simples(Jogo& jogo, const Lista<Clube_Copa>& clubes, Lista<Cob>& cobrancas, int competicao_id,
                 Regra_Disputa regra, const char* onde, engine::Random& rng) {
    if (!pode_jogar(jogo, onde)) return std::nullopt;
    Gravador<Cob> g{cobrancas, nullptr, modelo_de<Cob>(competicao_id, jogo.jogo_id)};
    const Resultado_Disputa r = disputar(jogo, clubes, regra, g, onde, rng);
    escrever(jogo, r);
    return r;
}

// A game of a group-stage tournament, by its tournament copy (found into `jogo`): a group game (phase 1)
// is also written into its group's copy and its kicks into the group's list.
Simulado torneio(int faseGrupos_id, Lista<Grupo_Completo>& grupos, Lista<Jogo_Copa>& jogos,
                 Lista<Cobranca_FaseGrupo>& cobrancas, const Lista<Clube_Copa>& clubes, int jogo_id,
                 std::shared_ptr<Jogo_Copa>& jogo, engine::Random& rng) {
    for (const auto& j : jogos)
        if (j && j->jogo_id == jogo_id) {
            jogo = j;
            break;
        }
    if (!jogo) {
        engine::log::warning("Simulation: the tournament has no game " + std::to_string(jogo_id));
        return std::nullopt;
    }
    if (!pode_jogar(*jogo, "tournament")) return std::nullopt;

    std::shared_ptr<Grupo_Completo> grupo;
    std::shared_ptr<Jogo_Campeonato> do_grupo;
    if (jogo->fase_id == 1)
        for (const auto& g : grupos) {
            if (!g) continue;
            for (const auto& j : g->jogos)
                if (j && j->jogo_id == jogo_id) do_grupo = j;
            if (do_grupo) {
                grupo = g;
                break;
            }
        }

    Cobranca_FaseGrupo modelo;
    modelo.faseGrupo_id = faseGrupos_id;
    modelo.fase_id = jogo->fase_id;
    modelo.jogo_id = jogo_id;
    if (do_grupo) {
        modelo.grupo_id = do_grupo->campeonato_id;
        modelo.rodada_id = do_grupo->rodada_id;
    }
    Gravador<Cobranca_FaseGrupo> g{cobrancas, grupo ? &grupo->cobrancas : nullptr, modelo};
    const Regra_Disputa regra = jogo->fase_id == 1 ? Regra_Disputa::Liga : Regra_Disputa::MataMata;
    const Resultado_Disputa r = disputar(*jogo, clubes, regra, g, "tournament", rng);
    escrever(*jogo, r);
    if (do_grupo) escrever(*do_grupo, r);
    return r;
}

int id_de(const std::shared_ptr<FaseGrupo>& f) { return f ? f->faseGrupos_id : 0; }

}  // namespace

Simulado Simular_Campeonato_Modo(Jogo_Campeonato& jogo, engine::Random& rng) {
    return simples(jogo, Campeonato_Completo::clubes, Campeonato_Completo::cobrancas, 0, Regra_Disputa::Liga, "league",
                   rng);
}

Simulado Simular_Copa_Modo(Jogo_Copa& jogo, engine::Random& rng) {
    auto r = simples(jogo, Copa_Completa::clubes, Copa_Completa::cobrancas, 0, Regra_Disputa::MataMata, "cup", rng);
    if (r && Copa_Completa::copa)
        match::Avancar_Vencedor(Copa_Completa::jogos, match::Chave_Da_Copa(Copa_Completa::copa->pais_ID), jogo.jogo_id,
                                vencedor_id(jogo));
    return r;
}

Simulado Simular_FaseGrupos_Modo(int jogo_id, engine::Random& rng) {
    std::shared_ptr<Jogo_Copa> jogo;
    auto r = torneio(id_de(FaseGrupos_Completo::faseGrupos), FaseGrupos_Completo::grupos, FaseGrupos_Completo::jogos,
                     FaseGrupos_Completo::cobrancas, FaseGrupos_Completo::clubes, jogo_id, jogo, rng);
    if (r && jogo->fase_id > 1)
        match::Avancar_Vencedor(FaseGrupos_Completo::jogos, match::Chave_MataMata::Continental, jogo_id, vencedor_id(*jogo));
    return r;
}

Simulado Simular_Jogo(Campeonato_Completo_Temporada& camp, Jogo_Campeonato& jogo, engine::Random& rng) {
    const int id = camp.campeonato ? camp.campeonato->campeonato_id : 0;
    return simples(jogo, camp.clubes, camp.cobrancas, id, Regra_Disputa::Liga, "league", rng);
}

Simulado Simular_Jogo(Copa_Completa_Temporada& copa, Jogo_Copa& jogo, engine::Random& rng) {
    const int id = copa.copa ? copa.copa->copa_id : 0;
    auto r = simples(jogo, copa.clubes, copa.cobrancas, id, Regra_Disputa::MataMata, "cup", rng);
    if (r) match::Avancar_Copa_Temporada(copa, jogo.jogo_id, vencedor_id(jogo));
    return r;
}

Simulado Simular_Jogo(FaseGrupos_Completo_Temporada& fg, int jogo_id, engine::Random& rng) {
    std::shared_ptr<Jogo_Copa> jogo;
    auto r = torneio(id_de(fg.faseGrupos), fg.grupos, fg.jogos, fg.cobrancas, fg.clubes, jogo_id, jogo, rng);
    if (r && jogo->fase_id > 1) match::Avancar_Continental_Temporada(fg, jogo_id, vencedor_id(*jogo));
    return r;
}

Simulado Simular_Jogo(Supercopa_Completa_Temporada& sc, engine::Random& rng) {
    if (!sc.jogo) return std::nullopt;
    const int id = sc.supercopa ? sc.supercopa->supercopa_id : 0;
    return simples(*sc.jogo, sc.clubes, sc.cobrancas, id, Regra_Disputa::MataMata, "supercup", rng);
}

}  // namespace hubs
