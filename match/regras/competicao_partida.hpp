#pragma once
// The competition a match belongs to, decided ONCE when the match starts and used by
// every later step (kick records, end rule, ball look, trophy, weight of the game,
// hand-back, replay, walkover), so they can never disagree.
//
//   // at scene start, after Dados_Jogo is filled:
//   const match::Competicao_Partida cp = match::Determinar_Competicao();
//   cp.regra          -> the end rule (regras_disputa.hpp)
//   cp.competicao     -> which container takes the kicks and the result
//   Estilo_Bola(cp), Peso_Jogo(cp), cp.trofeu_id  -> ball look, game weight, trophy
//
// It reads Dados_Jogo (tipo, jogo_id, clubs) and, in a season, today's calendar rows
// (data_id == data_atual), testing cup, league, continental, supercup, recopa in that
// order and taking the first kind whose user's competition holds the game. A kind
// outside 0..4 plays as a friendly. A competition match whose competition or game cannot
// be found is logged and plays as a match without records (rule MataMata), keeping its
// `tipo` so the scene still returns to the mode's simulation scene.
#include "match/regras/regras_disputa.hpp"

namespace match {

enum class Competicao {
    Nenhuma,          // friendly, or a competition that could not be found
    Copa,             // cup mode: Copa_Completa
    Campeonato,       // league mode: Campeonato_Completo
    FaseGrupos,       // group-stage mode: FaseGrupos_Completo
    Temp_Copa,        // season national cup: Temporada_Completa::Copa(competicao_id)
    Temp_Campeonato,  // season league: Temporada_Completa::Campeonato(competicao_id)
    Temp_FaseGrupos,  // season continental: Temporada_Completa::FaseGrupo(competicao_id)
    Temp_Supercopa,   // season supercup: the one of supercopas with supercopa_id competicao_id
    Temp_Recopa,      // season recopa: Temporada_Completa::recopa
};

struct Competicao_Partida {
    int tipo = 0;  // Tipo_Jogo 0..4 as read at the start (a kind outside 0..4 becomes 0)
    Competicao competicao = Competicao::Nenhuma;
    // copa_id, campeonato_id, faseGrupos_id or supercopa_id of the competition; 0 for none.
    int competicao_id = 0;
    int pais_id = 0;       // country of a cup or supercup (bracket and trophy); else 0
    int jogo_id = 0;       // Dados_Jogo::jogo_id
    int fase_id = 0;       // the game's phase in a cup or continental competition; else 0
    bool final = false;    // the game is the last of its knockout list, or a one-game cup
    // The user's club as the competition marks it (cup achievements); 0 when unmarked.
    int clube_usuario = 0;
    Regra_Disputa regra = Regra_Disputa::MataMata;

    // Where the kick records go / the result is written.
    bool tem_registros() const { return competicao != Competicao::Nenhuma; }
    bool mata_mata() const;
    // The id the trophy picture is chosen by: league -> campeonato_id, cup and supercup
    // -> country, continental -> faseGrupos_id, recopa -> supercopa_id; 0 friendly.
    int trofeu_id() const;
};

Competicao_Partida Determinar_Competicao();

// Ball look: 0 friendly, 2 cup (and a season league or cup date), 3 league and
// continental (modes; a season continental date), 4 supercup and recopa; -1 leaves the
// template's look (a season date whose competition was not found).
int Estilo_Bola(const Competicao_Partida& cp);

// Weight of the game (`tipoJogo`): 1 normal or group game, 2 knockout game, 3 final
// (a cup or continental final, a supercup or the recopa).
int Peso_Jogo(const Competicao_Partida& cp);

}  // namespace match
