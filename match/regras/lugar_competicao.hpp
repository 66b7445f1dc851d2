#pragma once
// Internal to the match rules: one view over "the container a match belongs to", so
// the kick record, the replay clean-up, the result and the walkover are written once
// for every kind of competition. Opened afresh from a Competicao_Partida at each step.
#include <memory>

#include "data/competicao/containers.hpp"
#include "match/regras/competicao_partida.hpp"

namespace match::detalhe {

class Lugar_Competicao {
public:
    virtual ~Lugar_Competicao() = default;
    // Writes the result into every copy of the match's game (a group game has two).
    virtual void Escrever_Resultado(int placar_mandt, int placar_visit, int vencedor) = 0;
    // Appends one kick record of the match's game with its competition's ids; its id is
    // one more than the largest in the list.
    virtual void Adicionar_Cobranca(int atacante_id, int goleiro_id, int resultado) = 0;
    // Removes every kick record of the match's game from every kick list holding it.
    virtual void Remover_Cobrancas() = 0;
    virtual const data::Lista<data::Clube_Copa>& Clubes() const = 0;
};

// None for a match without competition, or when its container has gone.
std::unique_ptr<Lugar_Competicao> Abrir_Lugar(const Competicao_Partida& cp);

// The first game of the list with that id, or none.
template <class Jogo>
std::shared_ptr<Jogo> Jogo_Por_Id(const data::Lista<Jogo>& jogos, int jogo_id) {
    for (const auto& j : jogos)
        if (j && j->jogo_id == jogo_id) return j;
    return nullptr;
}

std::shared_ptr<data::Supercopa_Completa_Temporada> Supercopa_Por_Id(int supercopa_id);

}  // namespace match::detalhe
