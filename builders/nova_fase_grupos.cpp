/*
 * Builds the group stage and knockout games of one continental tournament as plain records. The
 * club records come first, so a missing id stops the build before any game is drawn. Each group is
 * then assembled with its clubs and rounds, attached to the tournament and filled through one
 * Jogos_Grupo bound to it. The knockout games follow, laid out by the tournament's bracket key.
 */
#include "builders/nova_fase_grupos.hpp"

#include <string>

#include "builders/listas_carga.hpp"
#include "builders/mata_mata.hpp"
#include "builders/round_robin.hpp"
#include "data/competicao/jogos_grupo.hpp"
#include "engine/log.hpp"

namespace builders {

Torneio_Continental Libertadores() { return {}; }

Torneio_Continental Sudamericana() {
    return {2, "Sudamericana", Grupos_Iniciais_Sudamericana(), match::Chave_MataMata::Continental_Playoff};
}

std::optional<data::FaseGrupos_Completo_Temporada> NovaFaseGrupos(const data::Lista<data::Clube_Copa>& clubes,
                                                                  int clube, engine::Random& rng,
                                                                  const Torneio_Continental& t) {
    data::FaseGrupos_Completo_Temporada fg;
    for (int id : Clubes_Dos_Grupos(t.grupos)) {
        auto c = Clube_Por_Id(clubes, id);
        if (!c) {
            engine::log::warning("Builders: club " + std::to_string(id) + " of the " + t.nome +
                                 " groups is not in the database; no tournament is made");
            return std::nullopt;
        }
        fg.clubes.push_back(std::move(c));
    }
    // The club is looked up among the 32 just collected, not in the whole list, so an absent club
    // leaves both the header and the groups marked 0.
    const bool joga = Clube_Por_Id(fg.clubes, clube) != nullptr;
    fg.faseGrupos = std::make_shared<data::FaseGrupo>();
    fg.faseGrupos->faseGrupos_id = t.faseGrupos_id;
    fg.faseGrupos->nome = t.nome;
    fg.faseGrupos->clube_id = joga ? clube : 0;

    data::Jogos_Grupo jogos_grupo(fg);
    // Shared by all eight groups, because each call adds to it: group 1 numbers its games 1 to 12,
    // group 2 13 to 24, and group 8 ends at 96.
    int numero = 0;
    for (int g = 1; g <= int(t.grupos.size()); ++g) {
        const auto& ids = t.grupos[std::size_t(g - 1)];
        auto grupo = std::make_shared<data::Grupo_Completo>();
        grupo->grupo = std::make_shared<data::Grupo>();
        grupo->grupo->grupo_id = g;
        grupo->grupo->nome = Nome_Grupo(g);
        grupo->grupo->fasegrupo_id = t.faseGrupos_id;
        for (int id : ids) {
            grupo->clubes.push_back(Clube_Por_Id(fg.clubes, id));
            if (joga && id == clube) grupo->grupo->clube_id = clube;
        }
        // Four clubs meeting twice need 2 * 4 - 2 = 6 rounds.
        for (int r = 1; r <= 6; ++r) {
            auto rodada = std::make_shared<data::RodadaGrupo>();
            rodada->rodada_id = r;
            rodada->grupo_id = g;
            rodada->faseGrupo_id = t.faseGrupos_id;
            grupo->rodadas.push_back(std::move(rodada));
        }
        // The group joins the tournament before its games are created, because jogos_grupo works
        // on fg and files each game in its group.
        fg.grupos.push_back(grupo);
        for (const auto& j : Jogos_RoundRobin(ids, g, numero, Regra_Horario::Noite, rng)) jogos_grupo.Criar(*j);
    }
    fg.fases = Fases_MataMata(t.chave, t.faseGrupos_id);
    for (auto& j : Jogos_MataMata(t.chave, {}, t.faseGrupos_id, Regra_Horario::Noite_Final_Dia, rng))
        fg.jogos.push_back(std::move(j));
    return fg;
}

}  // namespace builders
