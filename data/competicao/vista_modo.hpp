#pragma once
// What a competition mode's hub reads of its running competition, asked the same way for
// every mode: the cup, league and group-stage modes answer from their one container, the
// season from its date (competicoes_da_data.hpp).
//
//   if (auto v = data::Competicao_De_Hoje(modo)) titulo = hubs::Nome_Competicao(*v);
//   else if (data::Dia_De_Folga(modo)) titulo = engine::tr("Modo.DayOff");
//   auto clube = data::Registro_Do_Usuario(modo);
#include <memory>

#include "data/competicao/vista_competicao.hpp"
#include "data/modo_jogo.hpp"

namespace data {

// The user's competition the mode plays today: the mode's one (none before its container
// has a header); the season's own competition with a row on today's date (none on a day
// off or without a season).
std::unique_ptr<Vista_Competicao> Competicao_De_Hoje(const Modo_Jogo& modo);
// A season is held and its date has no competition of the user's.
bool Dia_De_Folga(const Modo_Jogo& modo);

// The user's club id in the mode (0 when its container or season is empty).
int Clube_Do_Usuario(const Modo_Jogo& modo);
// The user's club record: the mode's competition's own; the season's, the one every season
// competition shares.
std::shared_ptr<Clube_Copa> Registro_Do_Usuario(const Modo_Jogo& modo);

}  // namespace data
