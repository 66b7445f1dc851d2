#pragma once
// The fixed tables of the competitions: which cup belongs to which league, the seeded
// clubs of the large cup, the first-season continental groups and the continental
// ranking. The builders read them, and so do the content tools that make and check the
// shipped football world: one source for both.
#include <array>
#include <span>
#include <string>
#include <vector>

namespace builders {

// The national cup that a league's clubs play in the cup mode.
struct Copa_Liga {
    int liga = 0;
    const char* nome = "";
    int pais_ID = 0;
};

// The cup of league `liga` (1 to 12); none for any other id. Leagues 1 to 3 (the three
// divisions of country 27) share one cup.
const Copa_Liga* Copa_Da_Liga(int liga);

// The leagues whose clubs together make the 48-club cup, in the order they fill the
// draw's slots (third division first).
inline constexpr std::array<int, 3> ligas_copa_48 = {3, 2, 1};

// Clubs seeded into the last slots of the season's 48-club cup.
const std::vector<int>& Sementes_Copa_27();

// A first-season continental table: eight groups of four club ids, in table order.
using Grupos_Fixos = std::array<std::array<int, 4>, 8>;
const Grupos_Fixos& Grupos_Iniciais_Libertadores();
const Grupos_Fixos& Grupos_Iniciais_Sudamericana();
// The 32 ids of a table, group A's four first.
std::vector<int> Clubes_Dos_Grupos(const Grupos_Fixos& grupos);
// "Grupo A" .. "Grupo H" for groups 1 to 8.
std::string Nome_Grupo(int grupo_id);

// The continental ranking (best first) and the club ids it leaves out.
const std::vector<int>& Ranking_Continental();
const std::vector<int>& Clubes_Fora_Do_Ranking();

}  // namespace builders
