/*
 * Sorts the kinds of competition into families and maps each to its trophy. The views use the
 * families to choose between rounds and phases and to recognise one-game competitions. A new kind
 * has to be placed by hand in the family tests and in both switches.
 */
#include "data/competicao/tipo_competicao.hpp"

namespace data {

bool Da_Temporada(Competicao c) {
    return c == Competicao::Temp_Copa || c == Competicao::Temp_Campeonato || c == Competicao::Temp_FaseGrupos ||
        c == Competicao::Temp_Supercopa || c == Competicao::Temp_Recopa;
}
bool E_Liga(Competicao c) { return c == Competicao::Campeonato || c == Competicao::Temp_Campeonato; }
bool Tem_Grupos(Competicao c) { return c == Competicao::FaseGrupos || c == Competicao::Temp_FaseGrupos; }
bool Jogo_Unico(Competicao c) { return c == Competicao::Temp_Supercopa || c == Competicao::Temp_Recopa; }

std::string_view Nome(Competicao c) {
    switch (c) {
        case Competicao::Nenhuma: return "none";
        case Competicao::Copa: return "cup mode";
        case Competicao::Campeonato: return "league mode";
        case Competicao::FaseGrupos: return "group-stage mode";
        case Competicao::Temp_Copa: return "season cup";
        case Competicao::Temp_Campeonato: return "season league";
        case Competicao::Temp_FaseGrupos: return "season continental";
        case Competicao::Temp_Supercopa: return "season supercup";
        case Competicao::Temp_Recopa: return "season recopa";
    }
    // Reached only by a value outside the enumeration, since each named kind returns above.
    return "?";
}

// Cups and supercups go by country, the others by their own id: with competition 12 and country 3,
// a season cup gives {Copa, 3} and a season league {Campeonato, 12}.
Trofeu Trofeu_Da_Competicao(Competicao c, int competicao_id, int pais_id) {
    switch (c) {
        case Competicao::Copa:
        case Competicao::Temp_Copa: return {Tipo_Trofeu::Copa, pais_id};
        case Competicao::Temp_Supercopa: return {Tipo_Trofeu::Supercopa, pais_id};
        case Competicao::Campeonato:
        case Competicao::Temp_Campeonato: return {Tipo_Trofeu::Campeonato, competicao_id};
        case Competicao::FaseGrupos:
        case Competicao::Temp_FaseGrupos: return {Tipo_Trofeu::Continental, competicao_id};
        case Competicao::Temp_Recopa: return {Tipo_Trofeu::Recopa, competicao_id};
        case Competicao::Nenhuma: break;
    }
    // Nenhuma ends here with the default trophy, kind Nenhum and id 0.
    return {};
}

}  // namespace data
