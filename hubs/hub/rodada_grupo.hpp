#pragma once
// The fixtures of one group round, as the season's continental panel shows them: five texts
// a row (home club and country, home score, "X", away score, away club and country) and
// their colours (the group's marked club in its first colour, the winner's score green and
// the loser's red). One routine fills the list the first time and on every switch, so the
// score formats and colours never depend on how the round was reached.
#include <array>
#include <string>
#include <vector>

#include "data/competicao/containers.hpp"
#include "engine/math.hpp"

namespace hubs {

struct Linha_Rodada {
    std::array<std::string, 5> textos;
    std::array<engine::Color, 5> cores;
};

struct Rodada_Grupo {
    std::string grupo;   // the group's name
    std::string rodada;  // "Round 3"
    std::vector<Linha_Rodada> linhas;
};

// Round `rodada_id` of the group (its games in list order).
Rodada_Grupo Rodada_Do_Grupo(const data::Grupo_Completo& g, int rodada_id);
// The round before and after, wrapping between the first and the group's last round.
int Rodada_Anterior(const data::Grupo_Completo& g, int rodada_id);
int Rodada_Seguinte(const data::Grupo_Completo& g, int rodada_id);
// The colour of the group's marked club: its first colour code, grey without a mark or
// for a code outside 1-12.
engine::Color Cor_Do_Marcado(const data::Grupo_Completo& g);

}  // namespace hubs
