/*
 * Fills the knockout places once the continental group stages are over. Each draw first asks
 * whether its competition is ready, then takes the clubs by group place, shuffles them and writes
 * their ids into games with fixed numbers. The draw of competition 1 also reaches into competition
 * 2 through the shared Temporada_Completa, to place the group thirds there.
 */
#include "season/simulacao/sorteios_temporada.hpp"

#include <string>

#include "data/competicao/consultas_competicao.hpp"
#include "data/competicao/temporada.hpp"
#include "engine/log.hpp"
#include "hubs/simulacao/listas_simulacao.hpp"

namespace season {

using namespace data;

namespace {

// Gives null for an unknown id; the draws then skip that place and carry on.
std::shared_ptr<Jogo_Copa> jogo(const Lista<Jogo_Copa>& jogos, int id) {
    for (const auto& j : jogos)
        if (j && j->jogo_id == id) return j;
    return nullptr;
}

// A list shorter than eight yields 0, the id that stands for no club.
int em(const std::vector<int>& v, size_t i) { return i < v.size() ? v[i] : 0; }

// Warns only; the draw still goes ahead with the groups it has.
void avisar_grupos(const std::vector<int>& v, int fg_id) {
    if (v.size() != 8)
        engine::log::warning("Season: continental competition " + std::to_string(fg_id) + " drew from " +
                             std::to_string(v.size()) + " groups instead of 8");
}

}  // namespace

bool SorteioMataMataLiberta(FaseGrupos_Completo_Temporada& fg, engine::Random& rng) {
    const hubs::Torneio t{fg.grupos, fg.jogos};
    // Nothing has been changed before this test, so a refused draw can be tried again on a later
    // date.
    if (!hubs::Pronto_Para_Sorteio(t, 97, 104, true, true)) return false;
    // Places count from 0: 0 is the winner, 1 the runner-up, 2 the third.
    const auto terceiros = hubs::Colocados(t, 2);
    const auto a = hubs::Embaralhar(hubs::Colocados(t, 0), rng);
    const auto b = hubs::Embaralhar(hubs::Colocados(t, 1), rng);
    avisar_grupos(a, 1);

    auto sula = Temporada_Completa::FaseGrupo(2);
    if (!sula) engine::log::warning("Season: no continental competition 2 takes the group thirds");
    // Without a season this is 0, which cannot match below because a third of 0 is skipped first.
    const int usuario = Temporada_Completa::temporada ? Temporada_Completa::temporada->clube_id : 0;
    for (size_t j = 0; j < 8; ++j) {
        // For j = 3, game 100 gets the fourth shuffled winner at home and the fourth shuffled
        // runner-up away.
        if (auto g = jogo(fg.jogos, 97 + int(j))) {
            g->mandt_id = em(a, j);
            g->vist_id = em(b, j);
        }
        const int terceiro = em(terceiros, j);
        if (!sula || terceiro == 0) continue;
        if (auto g = jogo(sula->jogos, 97 + int(j))) g->vist_id = terceiro;
        // The club is added only if competition 2 does not list it yet, so no duplicate arises.
        if (!Consultas_Competicao::Clube(sula->clubes, terceiro))
            if (auto c = Consultas_Competicao::Clube(fg.clubes, terceiro)) sula->clubes.push_back(c);
        if (terceiro == usuario && sula->faseGrupos) sula->faseGrupos->clube_id = terceiro;
    }
    return true;
}

bool SorteioMataMataSuda(FaseGrupos_Completo_Temporada& fg, engine::Random& rng) {
    const hubs::Torneio t{fg.grupos, fg.jogos};
    if (!hubs::Pronto_Para_Sorteio(t, 97, 112, true, false)) return false;
    const auto a = hubs::Embaralhar(hubs::Colocados(t, 0), rng);
    const auto b = hubs::Embaralhar(hubs::Colocados(t, 1), rng);
    avisar_grupos(a, 2);
    for (size_t j = 0; j < 8; ++j) {
        // For j = 2, the runner-up goes to game 99 and the winner to game 107; the away places are
        // left as they are.
        if (auto g = jogo(fg.jogos, 97 + int(j))) g->mandt_id = em(b, j);
        if (auto g = jogo(fg.jogos, 105 + int(j))) g->mandt_id = em(a, j);
    }
    return true;
}

}  // namespace season
