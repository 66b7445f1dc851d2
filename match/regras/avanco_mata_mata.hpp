#pragma once
// Knockout advancement (`Avanco_MataMata`): where the winner of a knockout game goes.
// One set of bracket tables for the match hand-back and the simulation scenes alike.
//
//   Chave_MataMata ch = Chave_Da_Copa(copa->pais_ID);        // 27: 48 clubs, 8: 16, else 8
//   if (auto d = Proximo_Jogo(ch, jogo_id)) ...              // {next game, side}
//   Avancar_Vencedor(jogos, ch, jogo_id, vencedor_id);       // writes that side
//   Avancar_Na_Temporada(...) also feeds the supercup / recopa from a season final.
//
// Brackets (game ids by phase):
//   Copa48 (country 27): 1-16 -> away side of 17-32 (whose home sides are seeded),
//     then pairs 17-32 -> 33-40 -> 41-44 -> 45-46 -> final 47
//   Copa16 (country 8):  1-8 -> 9-12 -> 13-14 -> final 15
//   Copa8 (any other):   1-4 -> 5-6 -> final 7
//   Continental (group-stage mode; season competition 1): 97-104 -> 105-108 -> 109-110 -> 111
//   Continental_Playoff (season competition 2): playoffs 97-104 -> away side of 105-112,
//     then 105-112 -> 113-116 -> 117-118 -> final 119
// In a paired phase the winners of k and k+1 (k the phase's odd place) meet, the first
// at home. Season finals: a national-cup final's winner becomes the away side of its
// country's supercup; continental final 111 (competition 1) the recopa's home side, 119
// (competition 2) its away side; each such winner is also appended to that cup's clubs.
#include <optional>

#include "data/competicao/containers.hpp"

namespace match {

enum class Chave_MataMata { Copa48, Copa16, Copa8, Continental, Continental_Playoff };

inline constexpr int lado_casa = 1, lado_fora = 2;

struct Destino_MataMata {
    int jogo_id = 0;
    int lado = lado_casa;  // lado_casa: mandt_id; lado_fora: vist_id
    bool operator==(const Destino_MataMata&) const = default;
};

Chave_MataMata Chave_Da_Copa(int pais_id);
// Season continental competitions: 1 without a playoff phase, any other with one.
Chave_MataMata Chave_Continental(int faseGrupos_id);

// The next game of the winner of `jogo_id`; none for the final and ids outside the table.
std::optional<Destino_MataMata> Proximo_Jogo(Chave_MataMata chave, int jogo_id);

// The final's id of the bracket.
int Jogo_Final(Chave_MataMata chave);

// Writes the winner into its side of the next game (the first of `jogos` with that id).
// A winner id 0 (no winner) and a game outside the table change nothing. True when a
// side was written; a missing next game is logged.
bool Avancar_Vencedor(data::Lista<data::Jogo_Copa>& jogos, Chave_MataMata chave, int jogo_id, int vencedor_id);

// Season: the winner of a final also enters the competition the final feeds: its
// country's supercup for a national-cup final (by Semear_Supercopa, which also takes the
// league's runner-up when the cup winner is the champion), the recopa for a continental
// final. The winner's club (first of Temporada_Completa::clubes with that id) joins that
// competition's clubs. Ordinary rounds go through Avancar_Vencedor as above.
void Avancar_Copa_Temporada(data::Copa_Completa_Temporada& copa, int jogo_id, int vencedor_id);
void Avancar_Continental_Temporada(data::FaseGrupos_Completo_Temporada& fg, int jogo_id, int vencedor_id);

}  // namespace match
