#pragma once
// Hands the achievements a match earned to the games service: an unlock reports
// full progress, an incremental one advances by one step. The service's ids are
// the achievements' stable names.
#include "match/regras/conquistas_partida.hpp"

namespace match {

void Reportar_Conquistas(const Conquistas& conquistas);

}  // namespace match
