/*
 * Binds the simulated shoot-out to the competitions: each public function picks a view and an end
 * rule and hands both to pela_vista, which checks the game, plays it and writes the kicks and the
 * result. The knockout paths then read the winner back from the game object, so the result must be
 * written before the winner is moved on. An empty return means that nothing was played or written,
 * and it also blocks that advance.
 */
#include "hubs/simulacao/jogos_simulados.hpp"

#include <string>

#include "data/competicao/cobrancas.hpp"
#include "data/competicao/consultas_competicao.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "engine/log.hpp"
#include "match/regras/avanco_mata_mata.hpp"

namespace hubs {

namespace {

using namespace data;
using match::Regra_Disputa;

// Only an open game is played; an undecided one with an empty place is told.
template <class Jogo>
bool pode_jogar(const Jogo& jogo, const char* onde) {
    if (Jogo_Aberto(jogo)) return true;
    // Past the first test either a winner exists or a club id is 0, so vencedor == 0 alone singles
    // out the missing club; a decided game is refused without a log line.
    if (jogo.vencedor == 0)
        engine::log::warning(std::string("Simulation: ") + onde + " game " + std::to_string(jogo.jogo_id) +
                             " still misses a club; left unplayed");
    return false;
}

// A club that is not found goes on as null, which the shoot-out takes as an empty side, so the
// game still gets a result.
const Clube_Copa* clube(const Lista<Clube_Copa>& clubes, int id, const char* onde) {
    const Clube_Copa* c = Consultas_Competicao::detalhe::primeiro_clube(clubes, id);
    if (!c)
        engine::log::warning(std::string("Simulation: club ") + std::to_string(id) + " is not among the " + onde +
                             "'s clubs; it kicks no one");
    return c;
}

// The shoot-out of one open game, its kicks and result written through the view.
template <class Jogo>
Simulado pela_vista(std::unique_ptr<Vista_Competicao> vista, const Jogo& jogo, Regra_Disputa regra, const char* onde,
                    engine::Random& rng) {
    // A second call on a decided game ends here, before its kicks could be recorded twice.
    if (!pode_jogar(jogo, onde)) return std::nullopt;
    if (!vista) {
        engine::log::warning(std::string("Simulation: the ") + onde + " of game " + std::to_string(jogo.jogo_id) +
                             " has no header; left unplayed");
        return std::nullopt;
    }
    const int id = jogo.jogo_id;
    std::vector<Chute_Registrado> chutes;  // handed over whole: the kick lists are read once per game
    // A size hint only: a shoot-out with more than 12 recorded kicks makes the vector grow.
    chutes.reserve(12);
    // Registro_Chute keeps just a pointer to this lambda, so it has to be a named local that
    // outlives the call below.
    auto registrar = [&](int atacante, int goleiro, int resultado) {
        chutes.push_back({atacante, goleiro, resultado});
    };
    const auto& clubes = vista->Clubes();
    const Resultado_Disputa r =
        Disputa_Simulada(clube(clubes, jogo.mandt_id, onde), clube(clubes, jogo.vist_id, onde), regra, registrar, rng);
    // Both writes name the game by id because the view updates every copy of it; setting the
    // fields of `jogo` here would change one copy.
    vista->Adicionar_Cobrancas(id, chutes);
    vista->Escrever_Resultado(id, r.placar_mandt, r.placar_visit, r.vencedor);
    return r;
}

// Meaningful only after pela_vista has returned a result, since it works from the game's own
// fields.
int vencedor_id(const Jogo_Copa& j) { return Consultas_Competicao::Vencedor_ID(&j); }

std::shared_ptr<Jogo_Copa> do_torneio(const Lista<Jogo_Copa>& jogos, int jogo_id) {
    for (const auto& j : jogos)
        if (j && j->jogo_id == jogo_id) return j;
    engine::log::warning("Simulation: the tournament has no game " + std::to_string(jogo_id));
    return nullptr;
}

// Phase 1 may end level (vencedor 3). A game with fase_id 2 gets MataMata, because one club has to
// go on.
Regra_Disputa regra_do_torneio(const Jogo_Copa& j) {
    return j.fase_id == 1 ? Regra_Disputa::Liga : Regra_Disputa::MataMata;
}

}  // namespace

Simulado Simular_Campeonato_Modo(Jogo_Campeonato& jogo, engine::Random& rng) {
    return pela_vista(Abrir_Competicao(Competicao::Campeonato), jogo, Regra_Disputa::Liga, "league", rng);
}

Simulado Simular_Copa_Modo(Jogo_Copa& jogo, engine::Random& rng) {
    auto r = pela_vista(Abrir_Competicao(Competicao::Copa), jogo, Regra_Disputa::MataMata, "cup", rng);
    // pais_ID selects the bracket that tells where the winner plays next, so without a cup header
    // this step is skipped.
    if (r && Copa_Completa::copa)
        match::Avancar_Vencedor(Copa_Completa::jogos, match::Chave_Da_Copa(Copa_Completa::copa->pais_ID), jogo.jogo_id,
                                vencedor_id(jogo));
    return r;
}

Simulado Simular_FaseGrupos_Modo(int jogo_id, engine::Random& rng) {
    auto jogo = do_torneio(FaseGrupos_Completo::jogos, jogo_id);
    if (!jogo) return std::nullopt;
    auto r = pela_vista(Abrir_Competicao(Competicao::FaseGrupos), *jogo, regra_do_torneio(*jogo), "tournament", rng);
    // Group games are left out: they may end level, and their clubs go on by the standings and the
    // draw instead.
    if (r && jogo->fase_id > 1)
        match::Avancar_Vencedor(FaseGrupos_Completo::jogos, match::Chave_MataMata::Continental, jogo_id,
                                vencedor_id(*jogo));
    return r;
}

Simulado Simular_Jogo(const std::shared_ptr<Campeonato_Completo_Temporada>& camp, Jogo_Campeonato& jogo,
                      engine::Random& rng) {
    return pela_vista(Vista(camp), jogo, Regra_Disputa::Liga, "league", rng);
}

Simulado Simular_Jogo(const std::shared_ptr<Copa_Completa_Temporada>& copa, Jogo_Copa& jogo, engine::Random& rng) {
    auto r = pela_vista(Vista(copa), jogo, Regra_Disputa::MataMata, "cup", rng);
    if (r) match::Avancar_Copa_Temporada(*copa, jogo.jogo_id, vencedor_id(jogo));
    return r;
}

Simulado Simular_Jogo(const std::shared_ptr<FaseGrupos_Completo_Temporada>& fg, int jogo_id, engine::Random& rng) {
    // A null `fg` ends like an unknown id, with an empty result, but without the log line of
    // do_torneio.
    auto jogo = fg ? do_torneio(fg->jogos, jogo_id) : nullptr;
    if (!jogo) return std::nullopt;
    auto r = pela_vista(Vista(fg), *jogo, regra_do_torneio(*jogo), "tournament", rng);
    if (r && jogo->fase_id > 1) match::Avancar_Continental_Temporada(*fg, jogo_id, vencedor_id(*jogo));
    return r;
}

Simulado Simular_Jogo(const std::shared_ptr<Supercopa_Completa_Temporada>& sc, bool recopa, engine::Random& rng) {
    // The game is dereferenced in the call below, so it has to be tested here first.
    if (!sc || !sc->jogo) return std::nullopt;
    // No advance follows, as this is a single game; `recopa` selects both the view and the word
    // used in the log.
    return pela_vista(Vista(sc, recopa), *sc->jogo, Regra_Disputa::MataMata, recopa ? "recopa" : "supercup", rng);
}

}  // namespace hubs
