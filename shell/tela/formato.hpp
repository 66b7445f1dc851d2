#pragma once
// Numbers of the hub lists: right-aligned in fixed widths, and the two score texts of a
// fixture, whose one blank lines up one-digit scores beside two-digit ones.
#include <array>
#include <string>

namespace shell {

// The decimal text of `valor` padded on the left with blanks up to `casas` characters;
// a longer text is not cut.
std::string FormataValor(int valor, int casas);
// A home score: " 3", "12" (one blank before a number below 10).
std::string FormataValor(int valor);
// An away score: "3 ", "12" (one blank after a number below 10).
std::string FormataValorFora(int valor);

// The eight texts of a standings row, in order: position (width 2), the club's short
// name (as it is), points (3), games (2), wins (2), goals for (3), against (3), goal
// difference (4).
std::array<std::string, 8> Linha_Tabela(int posicao, const std::string& nome_abrev, int pontos, int jogos, int vitorias,
                                        int gols_feitos, int gols_sofridos, int saldo);

}  // namespace shell
