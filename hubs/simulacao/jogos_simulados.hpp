#pragma once
// One simulated game of every kind of competition: the shoot-out of disputa_simulada.hpp
// bound to where the game lives, through the competition's view (vista_competicao.hpp).
// Each call plays the game only when it is open (both clubs known, no winner yet), takes
// the clubs from the competition's own club list, records every kick through the view
// (a group game's kicks in its group's list and the tournament's), writes the score and
// winner into every copy of the game, and sends a knockout winner on to its next game.
//
//   if (auto r = hubs::Simular_Campeonato_Modo(*jogo)) ... r->placar_mandt ...
//   hubs::Simular_Jogo(Temporada_Completa::Copa(3), *jogo);
//
// End rules: leagues and group games may end level; cups, group-stage knockouts,
// supercups and the recopa play sudden death.
#include <optional>

#include "data/competicao/containers.hpp"
#include "engine/random.hpp"
#include "hubs/simulacao/disputa_simulada.hpp"

namespace hubs {

using Simulado = std::optional<Resultado_Disputa>;

template <class Jogo>
bool Jogo_Aberto(const Jogo& j) {
    return j.mandt_id != 0 && j.vist_id != 0 && j.vencedor == 0;
}

// The league, cup and group-stage modes (their process-wide containers).
Simulado Simular_Campeonato_Modo(data::Jogo_Campeonato& jogo, engine::Random& rng = engine::random());
Simulado Simular_Copa_Modo(data::Jogo_Copa& jogo, engine::Random& rng = engine::random());
// A group game (phase 1: both copies) or a knockout game of the group-stage mode, by id.
Simulado Simular_FaseGrupos_Modo(int jogo_id, engine::Random& rng = engine::random());

// The season's competitions.
Simulado Simular_Jogo(const std::shared_ptr<data::Campeonato_Completo_Temporada>& camp, data::Jogo_Campeonato& jogo,
                      engine::Random& rng = engine::random());
Simulado Simular_Jogo(const std::shared_ptr<data::Copa_Completa_Temporada>& copa, data::Jogo_Copa& jogo,
                      engine::Random& rng = engine::random());
Simulado Simular_Jogo(const std::shared_ptr<data::FaseGrupos_Completo_Temporada>& fg, int jogo_id,
                      engine::Random& rng = engine::random());
// A supercup, or the recopa (`recopa`): its one game.
Simulado Simular_Jogo(const std::shared_ptr<data::Supercopa_Completa_Temporada>& sc, bool recopa,
                      engine::Random& rng = engine::random());

}  // namespace hubs
