#pragma once
// What the knockout brackets show, as free functions over a competition view: which slot
// of the scene each game takes, which columns stand, how big the content area is, which
// connector piece each game's slot shows (by phase, half and winner), and the champion.
// Four brackets share it: the cup mode's and the season's national cups (47 slots in 11
// columns), the season's continental competitions (23 slots in 9 columns) and the group
// stage's knockouts (15 slots). The components only put these answers into widgets.
#include <string>
#include <vector>

#include "data/competicao/vista_competicao.hpp"

namespace hubs {

// A column of a bracket: its slots [primeiro, primeiro + quantos) and where it stands,
// counted from the left (the final stands in the middle).
struct Coluna_Chave {
    int primeiro = 0, quantos = 0;
    int ordem = 0;
};
struct Layout_Chave {
    int slots = 0;
    std::vector<Coluna_Chave> colunas;  // scene order
};
// The 48-club national cup: slots 0-15 first phase, 16-31 second, 32-39 round of 16,
// 40-43 quarter-finals, 44-45 semi-finals, 46 the final; columns 0-3 the first two
// phases, 4-5 the round of 16, 6-10 the quarter-finals to the final.
const Layout_Chave& Layout_Nacional();
// The continental competitions: slots 0-7 playoffs, 8-15 round of 16, 16-19 quarter-
// finals, 20-21 semi-finals, 22 the final; columns 0-1 playoffs, 2-3 round of 16, 4-5
// quarter-finals, 6-7 semi-finals, 8 the final.
const Layout_Chave& Layout_Continental();
// The group stage's knockouts: slots 0-7 round of 16 ... 14 the final.
const Layout_Chave& Layout_MataMata_FG();

// The column holding a slot; -1 for none.
int Coluna_Do_Slot(const Layout_Chave& l, int slot);
// The games take the last slots in order, the final always the last slot: the slot of
// game `posicao` of `jogos`; -1 when it falls outside.
int Slot_Do_Jogo(int posicao, int jogos, int slots);
// The first column shown: a national cup by its country (27 all, 8 from 4, others from
// 6); a continental competition by its id (1 from 2, 2 all).
int Primeira_Coluna_Nacional(int pais_id);
int Primeira_Coluna_Continental(int fg_id);

struct Tamanho_Chave {
    float largura = 0, altura = 0;
    bool operator==(const Tamanho_Chave&) const = default;
};
// The content area of a national cup, chosen once when it is shown: the 48-club cup
// 2400 x 1500; the others 1400 high, 1600 wide in portrait and 2000 in landscape.
Tamanho_Chave Area_Nacional(int pais_id, bool retrato);
// The continental and group-stage brackets keep one area.
inline constexpr Tamanho_Chave area_continental{2000, 1400};

// The connector set of a phase: 0 the early phases, 1 the quarter-finals, 2 the semi-
// finals; -1 any other name (the final). The continental brackets count "Playoffs"
// among the early phases, the national ones "Segunda Fase".
int Conjunto_Chave(const std::string& fase, bool continental);
// The piece of the 18: six per set, three per half, undecided, home won, away won;
// -1 without a set.
int Peca_Chave(int conjunto, int lado, int vencedor);
// The half a game stands in (0 left, 1 right): the first half of each phase's games, in
// list order, stand on the left.
int LadoJogo(const std::vector<data::Jogo_Competicao>& jogos, int posicao);

// One slot as it is shown: the badge ids (0: the placeholder), abbreviations ("---"
// while a club is not known), scores (empty while undecided) and the piece (-1 none).
struct Confronto_Chave {
    int slot = -1;
    int jogo_id = 0;
    int mandt_id = 0, vist_id = 0;
    std::string abrev_mandt, abrev_visit, placar_mandt, placar_visit;
    int peca = -1;
};

struct Chaveamento {
    const Layout_Chave* layout = nullptr;
    int primeira_coluna = 0;
    Tamanho_Chave area{};
    std::vector<Confronto_Chave> confrontos;  // one per knockout game, in list order
    bool coroa = false;                       // the final is decided
    int campeao_id = 0;                       // its winner
    std::string nome;                         // the competition's localized name
    data::Trofeu trofeu;
    int pais_id = 0;  // a season cup's country (its flag); 0 for the others
    int id = 0;       // the header's id (copa_id, faseGrupos_id)
};

// The bracket of a cup mode's or season's national cup, a group stage's knockouts or a
// season continental competition; an empty bracket for any other kind.
Chaveamento Chaveamento_Da_Competicao(const data::Vista_Competicao& v, bool retrato);
// The knockout games a bracket shows: every game of a cup, a tournament's from phase 2.
std::vector<data::Jogo_Competicao> Jogos_MataMata(const data::Vista_Competicao& v);

// The season's switches: the cups by country id, the continental competitions in list
// order, each wrapping to the first after the last.
std::vector<int> Copas_Da_Temporada();
std::vector<int> Continentais_Da_Temporada();
int Proximo_Da_Lista(const std::vector<int>& ids, int atual);

}  // namespace hubs
