#pragma once
// Which of the season's competitions play on a date, worked out in one place for every
// reader: the date's simulation, the match deciding where its game belongs, and the hub's
// next game, title, statistics, results, news, champion and calendar.
//
//   for (const auto& c : data::Competicoes_Da_Data(data::Data_De_Hoje()))
//       ... c.tipo, c.id, c.passo.rodada ...               // every competition of the day
//   if (auto p = data::Propria(data::Competicoes_Da_Data(d)))  // the user's own of that day
//       if (auto v = p->Abrir()) ...
//
// A date carries rows of one kind only (league, national cup, continental, supercup,
// recopa), so a date's competitions are all of one kind, and at most one of them is the
// user's own.
#include <memory>
#include <optional>
#include <vector>

#include "data/competicao/calendario.hpp"
#include "data/competicao/tipo_competicao.hpp"
#include "data/competicao/vista_competicao.hpp"

namespace data {

struct Competicao_Da_Data {
    Competicao tipo = Competicao::Nenhuma;  // Temp_Campeonato, Temp_Copa, Temp_FaseGrupos, Temp_Supercopa, Temp_Recopa
    Campo_Calendario campo = nullptr;       // the calendar field its rows carry
    int id = 0;              // the row's id: the header's campeonato_id, copa_id, faseGrupos_id, supercopa_id
    Passo_Calendario passo;  // where it stands on that date (its round or phase)
    // The user's own of its kind, the one Abrir_Competicao(tipo) opens: the user's league,
    // the cup and supercup of the user's club's country, the continental competition the
    // season's finder gives, the recopa.
    bool propria = false;

    // Its view; none when the season does not hold it.
    std::unique_ptr<Vista_Competicao> Abrir() const { return Abrir_Competicao(tipo, id); }
};

// The competition kind whose rows carry that calendar field (Nenhuma for none).
Competicao Competicao_Do_Campo(Campo_Calendario campo);

// Every competition with a row on the date, each once, in row order; none outside the
// season's calendar or without a season.
std::vector<Competicao_Da_Data> Competicoes_Da_Data(int data_id);
// The running season's date (0 without a season).
int Data_De_Hoje();
// A season is built: its header carries an id (a new process and a cleared season have none).
bool Temporada_Montada();
// The user's own competition among them; none on a date the user's own does not play.
std::optional<Competicao_Da_Data> Propria(const std::vector<Competicao_Da_Data>& dia);

}  // namespace data
