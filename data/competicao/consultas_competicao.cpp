/*
 * Settles the title arithmetic from a table already sorted best first, and finds clubs by scanning
 * the list.
 */
#include "data/competicao/consultas_competicao.hpp"

namespace data::Consultas_Competicao {

bool Campeao(const std::vector<Tabela_Campeonato>& tabela, int rodadas, bool todos_decididos) {
    if (tabela.size() < 2) return false;
    if (todos_decididos) return true;
    const Tabela_Campeonato& lider = tabela[0];
    const Tabela_Campeonato& segundo = tabela[1];
    // With 38 rounds and the second on 70 points after 35 games, 3 remain and the reach is 79: a
    // leader on 80 is champion, on 78 is not.
    const int restam = rodadas - segundo.jogos;
    const int alcance = segundo.pontos + 3 * restam;
    if (lider.pontos != alcance) return lider.pontos > alcance;
    return lider.vitorias > segundo.vitorias + restam;
}

std::shared_ptr<Clube_Copa> Clube(const Lista<Clube_Copa>& clubes, int clube_id) {
    for (const auto& c : clubes)
        if (c && c->clube_ID == clube_id) return c;
    return nullptr;
}

std::shared_ptr<Clube_Copa> Clube_Vencedor(const Lista<Clube_Copa>& clubes, const Jogo_Copa* jogo) {
    const int id = Vencedor_ID(jogo);
    // Stops at 0 so that a club with id 0 is not taken for a winner.
    return id == 0 ? nullptr : Clube(clubes, id);
}

}  // namespace data::Consultas_Competicao
