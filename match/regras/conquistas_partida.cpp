/*
 * Maps each achievement to a fixed text that callers use as a key, so renaming a text here breaks
 * settings stored under the old one.
 */
#include "match/regras/conquistas_partida.hpp"

namespace match {

std::string_view Nome_Conquista(Conquista c) {
    // There is no default case, so compilers can warn when a new enumerator lacks a name.
    switch (c) {
        case Conquista::Gol_Marcado: return "Gol_Marcado";
        case Conquista::Gol_Efeito3: return "Gol_Efeito3";
        case Conquista::Efeito3_Perdido: return "Efeito3_Perdido";
        case Conquista::Amistosos_Vencidos_1: return "Amistosos_Vencidos_1";
        case Conquista::Amistosos_Vencidos_2: return "Amistosos_Vencidos_2";
        case Conquista::Partida_Copa_Vencida: return "Partida_Copa_Vencida";
        case Conquista::Disputa_Perfeita: return "Disputa_Perfeita";
        case Conquista::Partidas_Nao_Vencidas: return "Partidas_Nao_Vencidas";
        case Conquista::Jogo_Copa_Vencido: return "Jogo_Copa_Vencido";
        case Conquista::Final_Copa48_Vencida: return "Final_Copa48_Vencida";
        case Conquista::Eliminado_Primeira_Fase: return "Eliminado_Primeira_Fase";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "";
}

}  // namespace match
