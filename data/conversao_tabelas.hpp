#pragma once
// Turns the fourteen tables of a database into its eight model lists.
//
// Every model object is new on each run; the list objects are refilled in place, so a
// reader holding a list sees the new content. Lookups by id take the first row with that
// id. Rows that break the tables' links never stop the run: what cannot be resolved is
// skipped or left empty, with one warning per fault.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/database.hpp"

namespace data {

class Conversao_Tabelas {
public:
    // Line-up rows that never become a line-up: those clubs play without a stored one.
    static constexpr int escalacoes_ignoradas[] = {26, 27, 52};

    explicit Conversao_Tabelas(Database& db);

    // Empties the eight model lists and runs the eight steps in order.
    void GetLists();

    // The steps, in the order GetLists runs them: each empties its own list and appends one
    // model per table row. Later steps read the lists of earlier ones.
    void GetJogadores();
    void GetEscalacoes();
    void GetFormacoes();
    void GetClubes();
    void GetLigas();
    void GetLigaClube();
    void GetEstadios();
    void GetPaises();

    // A club's team values, read from its line-up row and the player table: the kicking
    // values are the whole-number mean over the starters, the keeping values the goalkeeper's.
    float GetPrecisaoAT(int clube_id);
    float GetFriezaAT(int clube_id);
    float GetConfiancaAT(int clube_id);
    float GetVisaoAT(int clube_id);
    float GetForcaAT(int clube_id);
    float GetFeelingGK(int clube_id);
    float GetFriezaGK(int clube_id);
    float GetConfiancaGK(int clube_id);
    float GetVisaoGK(int clube_id);
    float GetOlheiroGK(int clube_id);

    // How many distinct faults this run has warned about.
    int avisos() const { return static_cast<int>(avisados_.size()); }

private:
    template <class Row>
    using Indice = std::unordered_map<int, const Row*>;

    std::string codigo_posicao(int posicao_id, bool opcional, const std::string& quem);
    float valor_chute(int clube_id, int Jogador_SO::*campo);
    float valor_goleiro(int clube_id, int Jogador_SO::*campo);
    const Escalacao_SO* linha_escalacao(int clube_id);
    const Lista<Jogador>& elenco_de(int clube_id);
    void indexar_elencos();
    void avisar(const std::string& chave, const std::string& texto);

    Database& db_;
    Indice<Pais_SO> paises_;
    Indice<Cidade_SO> cidades_;
    Indice<Estadios_SO> estadios_;
    Indice<Jogador_SO> jogadores_;
    Indice<Escalacao_SO> escalacoes_;
    Indice<Formacao_SO> formacoes_;
    Indice<Posicao_SO> posicoes_;
    Indice<Olheiro_SO> olheiros_;
    Indice<Treinador_SO> treinadores_;
    std::unordered_map<int, Lista<Jogador>> elencos_;  // club id -> players of the new list, in list order
    std::set<std::string> avisados_;
};

}  // namespace data
