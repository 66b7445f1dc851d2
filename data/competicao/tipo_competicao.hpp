#pragma once
// Which container a competition lives in, and the trophy that stands for it.
#include <string_view>

namespace data {

enum class Competicao {
    Nenhuma,          // a friendly, or a competition that could not be found
    Copa,             // cup mode: Copa_Completa
    Campeonato,       // league mode: Campeonato_Completo
    FaseGrupos,       // group-stage mode: FaseGrupos_Completo
    Temp_Copa,        // a season national cup (Copa_Completa_Temporada)
    Temp_Campeonato,  // a season league (Campeonato_Completo_Temporada)
    Temp_FaseGrupos,  // a season continental competition (FaseGrupos_Completo_Temporada)
    Temp_Supercopa,   // a season national supercup (Supercopa_Completa_Temporada)
    Temp_Recopa,      // the season's recopa (Temporada_Completa::recopa)
};

// Every kind that holds records, in the order the mode containers come first.
inline constexpr Competicao Competicoes_Com_Registros[] = {
    Competicao::Copa,           Competicao::Campeonato,      Competicao::FaseGrupos,
    Competicao::Temp_Copa,      Competicao::Temp_Campeonato, Competicao::Temp_FaseGrupos,
    Competicao::Temp_Supercopa, Competicao::Temp_Recopa,
};

bool Da_Temporada(Competicao c);      // one of the season's competitions
bool E_Liga(Competicao c);            // a league: standings, no final
bool Tem_Grupos(Competicao c);        // a group stage: groups, then knockouts
bool Jogo_Unico(Competicao c);        // a supercup or the recopa: one game, no periods
std::string_view Nome(Competicao c);  // for log lines and test names

enum class Tipo_Trofeu { Nenhum, Generico, Campeonato, Copa, Supercopa, Continental, Recopa };

// The trophy picture of a competition: its kind, and the id it is chosen by (the league's
// campeonato_id, a cup's or supercup's country, the faseGrupos_id, the recopa's supercopa_id).
struct Trofeu {
    Tipo_Trofeu tipo = Tipo_Trofeu::Nenhum;
    int id = 0;
    bool operator==(const Trofeu&) const = default;
};

// The trophy of a competition of kind `c` whose header carries `competicao_id` and `pais_id`.
Trofeu Trofeu_Da_Competicao(Competicao c, int competicao_id, int pais_id);

}  // namespace data
