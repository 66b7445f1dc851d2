#pragma once
// The kicking-order screen's model, one for both orientations: the user's starters
// as rows from the top (the last line-up slot first, the keeper last), the two-press
// selection, swaps that carry each player's position label with him, and the orders
// written for the match.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/modelos.hpp"

namespace preparation {

struct Linha_Ordem {
    std::shared_ptr<data::Jogador> jogador;
    std::string codigo;  // the position of the slot he started the screen in
};

class Modelo_Ordem {
public:
    // Starters in line-up order (keeper first) and their slot codes; empty entries are dropped.
    Modelo_Ordem(const data::Lista<data::Jogador>& titulares, const std::vector<std::string>& codigos);

    const std::vector<Linha_Ordem>& linhas() const { return linhas_; }  // top to bottom
    std::optional<int> selecao1, selecao2;
    std::shared_ptr<data::Jogador> detalhe;

    void Clicar(int linha);
    bool PodeTrocar() const { return selecao1 && selecao2; }
    bool Substituicao();
    void LimparSelecao();
    bool Selecionada(int linha) const { return selecao1 == linha || selecao2 == linha; }

    // Shirt numbers from the top row down: the user's kicking order.
    std::vector<int> OrdemUsuario() const;

private:
    std::vector<Linha_Ordem> linhas_;
};

// The computer side's kicking order: every one of its own starters (line-up order,
// empty entries dropped) ordered by its coach's style.
std::vector<int> Ordem_Computador(const data::Lista<data::Jogador>& titulares, int tec_estilo);

// Writes Dados_Jogo.ordemMdt and ordemVis: the user's order on the user's side (by
// Dados_Jogo.casaFora), the computer's built from the other side's starters.
void Preencher_Ordens(const Modelo_Ordem& modelo);

}  // namespace preparation
