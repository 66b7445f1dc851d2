/*
 * Sends one call per earned achievement to the games service, and does nothing when the list is
 * empty or no engine is running.
 */
#include "match/conquistas_servico.hpp"

#include <string>

#include "engine/platform/games_service.hpp"

namespace match {

void Reportar_Conquistas(const Conquistas& conquistas) {
    if (conquistas.empty() || !engine::Engine::has_current()) return;
    auto& gs = engine::GamesService::of(engine::app());
    for (auto& a : conquistas) {
        std::string id(Nome_Conquista(a.conquista));
        if (a.incremento) gs.increment(id, 1);
        else gs.report_progress(id, 100);
    }
}

}  // namespace match
