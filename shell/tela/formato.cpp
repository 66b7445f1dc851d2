/*
 * Pads numbers with blanks, and Linha_Tabela passes a row's numbers through the fixed-width form
 * so that its columns line up.
 */
#include "shell/tela/formato.hpp"

namespace shell {

std::string FormataValor(int valor, int casas) {
    std::string s = std::to_string(valor);
    // The length is tested first because the subtraction is unsigned: five digits in three places
    // would wrap to a huge pad.
    if (int(s.size()) < casas) s.insert(0, size_t(casas) - s.size(), ' ');
    return s;
}

std::string FormataValor(int valor) { return valor > 9 ? std::to_string(valor) : " " + std::to_string(valor); }

std::string FormataValorFora(int valor) { return valor > 9 ? std::to_string(valor) : std::to_string(valor) + " "; }

// The minus sign counts as a character: a saldo of -12 becomes " -12".
std::array<std::string, 8> Linha_Tabela(int posicao, const std::string& nome_abrev, int pontos, int jogos, int vitorias,
                                        int gols_feitos, int gols_sofridos, int saldo) {
    return {FormataValor(posicao, 2),       nome_abrev,
            FormataValor(pontos, 3),        FormataValor(jogos, 2),
            FormataValor(vitorias, 2),      FormataValor(gols_feitos, 3),
            FormataValor(gols_sofridos, 3), FormataValor(saldo, 4)};
}

}  // namespace shell
