/*
 * Builds the list of work that the simulation scene plays for the league, cup and group-stage
 * modes, and formats the line of a played game. The games are chosen when the visit is built, but
 * each closure simulates its game only when the scene calls it, so scores are read after play.
 */
#include "hubs/simulacao/visitas_modos.hpp"

#include "data/competicao/consultas_competicao.hpp"
#include "data/competicao/modos.hpp"
#include "engine/localization.hpp"
#include "hubs/simulacao/jogos_simulados.hpp"
#include "hubs/simulacao/listas_simulacao.hpp"
#include "shell/localization_manager.hpp"

namespace hubs {

using namespace data;

std::string Linha_Resultado(const std::string& nome, const Lista<Clube_Copa>& clubes, int mandt_id, int vist_id,
                            int placar_mandt, int placar_visit) {
    auto abrev = [&](int id) {
        // A club missing from the list shows as "?", so the line can still be built.
        const auto* c = Consultas_Competicao::detalhe::primeiro_clube(clubes, id);
        return c ? c->nome_abrev : std::string("?");
    };
    return nome + "\n" + abrev(mandt_id) + " " + std::to_string(placar_mandt) + " x " + std::to_string(placar_visit) +
        " " + abrev(vist_id);
}

namespace {

// One game after another, the status line left on "Modo.Simulando".
template <class Jogo>
Visita_Simulacao em_fila(const Lista<Jogo>& jogos, Simulado (*simular)(Jogo&, engine::Random&)) {
    Visita_Simulacao v;
    // The game pointer is captured by value: the list is a temporary in both callers and is gone
    // before the scene runs the closures.
    for (auto& j : jogos)
        v.jogos.push_back([j, simular] {
            // The generator is passed by hand because a function pointer carries no default
            // arguments.
            simular(*j, engine::random());
            return std::string();
        });
    return v;
}

}  // namespace

Visita_Simulacao Visita_Campeonato() { return em_fila(Jogos_Campeonato_Modo(), &Simular_Campeonato_Modo); }

Visita_Simulacao Visita_Copa() { return em_fila(Jogos_Copa_Modo(), &Simular_Copa_Modo); }

Visita_Simulacao Visita_FaseGrupos() {
    Visita_Simulacao v;
    const Torneio t{FaseGrupos_Completo::grupos, FaseGrupos_Completo::jogos};
    // Set ahead of the branches so that every return carries it, the early leave included: the
    // draw can be due with no game left to play.
    v.depois = [] { return Sorteio_Oitavas_Modo() ? engine::tr("Modo.SorteioOitavas") : std::string(); };
    if (Fase_De_Grupos_Aberta(t)) {
        for (auto& j : Jogos_Rodada_Grupos(t))
            v.jogos.push_back([j] {
                // An unplayed game leaves the status line alone instead of showing a score that
                // was not played.
                if (!Simular_FaseGrupos_Modo(j->jogo_id)) return std::string();
                // The simulation got only the id, yet `j` is the group's copy; its score is
                // current because the view writes every copy.
                return Linha_Resultado(shell::LocalizationManager::LocalizeGrupo(j->campeonato_id),
                                       FaseGrupos_Completo::clubes, j->mandt_id, j->vist_id, j->placar_mandt,
                                       j->placar_visit);
            });
        return v;
    }
    if (!Mata_Mata_Aberto(t)) {
        v.sair_ja = true;
        return v;
    }
    for (auto& j : Jogos_Abertos_Fase(t, FaseGrupos_Completo::FaseAtual()))
        v.jogos.push_back([j] {
            if (!Simular_FaseGrupos_Modo(j->jogo_id)) return std::string();
            // The header can be null; the name is then looked up with id 0.
            const int fg = FaseGrupos_Completo::faseGrupos ? FaseGrupos_Completo::faseGrupos->faseGrupos_id : 0;
            return Linha_Resultado(shell::LocalizationManager::LocalizeNomeFG(fg), FaseGrupos_Completo::clubes,
                                   j->mandt_id, j->vist_id, j->placar_mandt, j->placar_visit);
        });
    return v;
}

}  // namespace hubs
