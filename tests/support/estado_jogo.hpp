#pragma once
// The game's process-wide records back as a new process has them, so that no test case
// sees what an earlier one left: both match records empty, the league, cup and
// group-stage containers and the season with empty lists (the same list objects) and no
// header. The test support does it before every test case of every test executable.
namespace penalti::testing {

void Reiniciar_Estado_Jogo();

}  // namespace penalti::testing
