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
// It reads Dados_Jogo (tipo, jogo_id, clubs) and, in a season, today's competitions
// (data::Competicoes_Da_Data): the user's own competition of today's kind, when it holds
// the game. A kind outside 0..4 plays as a friendly. A competition match whose
// competition or game cannot be found is logged and plays as a match without records
// (rule MataMata), keeping its `tipo` so the scene still returns to the mode's
// simulation scene.
#include <memory>

#include "data/competicao/tipo_competicao.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "match/regras/regras_disputa.hpp"

namespace match {

// Which container takes the kicks and the result (data/competicao/tipo_competicao.hpp).
using data::Competicao;

struct Competicao_Partida {
    int tipo = 0;  // Tipo_Jogo 0..4 as read at the start (a kind outside 0..4 becomes 0)
    Competicao competicao = Competicao::Nenhuma;
    // copa_id, campeonato_id, faseGrupos_id or supercopa_id of the competition; 0 for none.
    int competicao_id = 0;
    int pais_id = 0;     // the competition's country (a cup's bracket, cup and supercup trophies); else 0
    int jogo_id = 0;     // Dados_Jogo::jogo_id
    int fase_id = 0;     // the game's phase in a cup or continental competition; else 0
    bool final = false;  // the game is the last of its knockout list, or a one-game cup
    // The user's club as the competition marks it (cup achievements); 0 when unmarked.
    int clube_usuario = 0;
    Regra_Disputa regra = Regra_Disputa::MataMata;

    // Where the kick records go / the result is written.
    bool tem_registros() const { return competicao != Competicao::Nenhuma; }
    bool mata_mata() const;
    // The id the trophy picture is chosen by: league -> campeonato_id, cup and supercup
    // -> country, continental -> faseGrupos_id, recopa -> supercopa_id; 0 friendly.
    int trofeu_id() const;
    // The trophy picture: the competition's; without one, the mode's own when it needs
    // no id (the friendly's generic trophy), else none.
    data::Trofeu trofeu() const;
};

Competicao_Partida Determinar_Competicao();

// The competition the match was fixed to, opened afresh at each step; none for a match
// without competition, or when its container has gone.
std::unique_ptr<data::Vista_Competicao> Abrir_Competicao(const Competicao_Partida& cp);

// Ball look: 0 friendly, 2 cup (and a season league or cup date), 3 league and
// continental (modes; a season continental date), 4 supercup and recopa; -1 leaves the
// template's look (a season date whose competition was not found).
int Estilo_Bola(const Competicao_Partida& cp);

// Weight of the game (`tipoJogo`): 1 normal or group game, 2 knockout game, 3 final
// (a cup or continental final, a supercup or the recopa).
int Peso_Jogo(const Competicao_Partida& cp);

}  // namespace match
