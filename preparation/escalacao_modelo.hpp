#pragma once
// The line-up screen's model, shared by every mode and by both orientations: a
// working copy of the club's stored line-up (formation codes, eleven starter slots,
// the reserves), the two-press selection with its highlights, swaps, formation
// changes and the read-back. Nothing here touches the club: its stored line-up
// changes only when a mode stores NovaEscalacao() on confirm.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/modelos.hpp"

namespace preparation {

inline constexpr int vagas_titulares = 11;

// A player button: a starter slot or a place in the reserve list.
struct Vaga {
    bool reserva = false;
    int indice = 0;
    bool operator==(const Vaga&) const = default;
};

enum class Cor_Botao { Branco, Amarelo, Verde };

// True when the code is one of the player's three positions.
bool HasPosition(const data::Jogador& jogador, const std::string& codigo);

class Modelo_Escalacao {
public:
    Modelo_Escalacao(std::shared_ptr<data::Clube_Copa> clube, data::Lista<data::Formacao> formacoes);

    const data::Clube_Copa& clube() const { return *clube_; }
    const std::shared_ptr<data::Clube_Copa>& clube_ptr() const { return clube_; }

    // Working copy.
    const std::vector<std::string>& posicao() const { return posicao_; }
    const data::Lista<data::Jogador>& titulares() const { return titulares_; }  // null: an empty slot
    const data::Lista<data::Jogador>& reservas() const { return reservas_; }
    const data::Lista<data::Formacao>& formacoes() const { return formacoes_; }
    std::shared_ptr<data::Formacao> formacao() const { return formacao_; }
    int indiceFormacao() const;  // place of the current formation in formacoes(), -1 when none

    std::shared_ptr<data::Jogador> jogador(Vaga v) const;
    // The code a button is labelled with: the slot's for a starter, the player's first
    // position for a reserve (" " when there is none).
    std::string codigo(Vaga v) const;
    int quantas(bool reserva) const { return int(reserva ? reservas_.size() : titulares_.size()); }

    // Selection.
    std::optional<Vaga> selecao1, selecao2;
    std::shared_ptr<data::Jogador> detalheTitular, detalheReserva;
    bool pTelaTitular = true;  // the portrait starter panel is in

    void Clicar(Vaga v);
    bool PodeTrocar() const { return selecao1 && selecao2; }
    bool Substituicao();  // false without a pair
    Cor_Botao Cor(Vaga v) const;
    void AlteraPanel();
    void LimparSelecao();  // also clears both detail panels

    // A formation of formacoes() by place: its codes are copied into the slots.
    bool ChangeFormacao(int indice);

    // Read-back for the match: the filled slots in slot order and their codes, aligned.
    data::Lista<data::Jogador> TitularesPartida() const;
    std::vector<std::string> PosicoesPartida() const;
    // The line-up to store: the slots' codes and starters, the other squad players in
    // squad order as reserves, the club's line-up id and the chosen formation's id.
    data::Escalacao NovaEscalacao() const;

private:
    bool cabe(Vaga selecionada, Vaga outra) const;
    bool valida(Vaga v) const;

    std::shared_ptr<data::Clube_Copa> clube_;
    data::Lista<data::Formacao> formacoes_;
    std::shared_ptr<data::Formacao> formacao_;
    std::vector<std::string> posicao_;
    data::Lista<data::Jogador> titulares_;
    data::Lista<data::Jogador> reservas_;
};

// The club's stored starters and codes as the match gets them (through a working copy,
// so a broken stored line-up gives the same robust answer the screen shows).
void Escalacao_Guardada(const std::shared_ptr<data::Clube_Copa>& clube, const data::Lista<data::Formacao>& formacoes,
                        data::Lista<data::Jogador>& jogadores, std::vector<std::string>& codigos);

}  // namespace preparation
