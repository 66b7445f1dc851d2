#pragma once
// The model layer every mode reads: built from the base tables by the conversion.
// Lists hold shared references: one club, player or line-up object sits at once in the
// database lists, in a league's clubs, in a club's squad and in any record that took it.
#include <memory>
#include <string>
#include <vector>

#include "data/tabelas_base.hpp"

namespace data {

struct Jogador {
    int jogador_id = 0;
    int clube_id = 0;
    int num_camisa = 0;
    int canto_preferido = 0;  // preferred goal zone 0..8
    std::string nome;
    std::string nome_Real;
    std::string p1;  // position codes; " " in p2/p3 stands for none
    std::string p2;
    std::string p3;
    std::string perna_dominante;  // "D" right, "E" left
    int precisao_c = 0;
    int frieza_c = 0;
    int confianca_c = 0;
    int visao_c = 0;
    int forca_c = 0;
    int feeling_g = 0;
    int frieza_g = 0;
    int confianca_g = 0;
    int visao_g = 0;
    int olheiro_g = 0;
    int body = 0;
    int eyebrown = 0;
    int beard = 0;
    int hair = 0;
    int boot = 0;
    int accessory = 0;
    int gloves = 0;
    std::string data_nasc;
    int pais_id = 0;
};

struct Escalacao {
    std::vector<std::string> posicao = std::vector<std::string>(11);  // slot 0 the goalkeeper's
    std::vector<int> titulares = std::vector<int>(11);                // slot 0 the goalkeeper
    std::vector<int> reservas = std::vector<int>(14);
    int clube_id = 0;
    int escalacao_id = 0;
    int formacao_id = 0;
};

struct Clube_Copa {
    int clube_ID = 0;
    int estadio_ID = 0;
    int tec_id = 0;
    int tec_estilo = 0;
    int olheiro = 0;
    int unif_1 = 0;
    int unif_2 = 0;
    int unif_num1 = 0;
    int unif_num2 = 0;
    int pais_id = 0;
    int nivel = 0;
    std::string nome;
    std::string nome_abrev;
    std::string estadio;
    std::string cidade;
    std::string pais;
    std::string tecnico;
    float precisao_c = 0;
    float frieza_c = 0;
    float confianca_c = 0;
    float visao_c = 0;
    float forca_c = 0;
    float feeling_g = 0;
    float frieza_g = 0;
    float confianca_g = 0;
    float visao_g = 0;
    float olheiro_g = 0;
    std::shared_ptr<Escalacao> escalacao;  // none for a club without a stored line-up
    Lista<Jogador> elenco;
    std::string dtFundacao;
    int cor1 = 0;
    int cor2 = 0;
    int cor3 = 0;
};

struct Formacao {
    std::vector<std::string> posicao = std::vector<std::string>(11);
    int formacao_id = 0;
    std::string nome;
};

struct Liga {
    int liga = 0;
    std::string nome;
    int nivel = 0;
    int pais_id = 0;
    std::string pais_nome;
    Lista<Clube_Copa> clubes;
};

struct LigaClube {
    int liga = 0;
    int clube = 0;
};

struct Estadios {
    int estadio_id = 0;
    std::string nome;
    std::string cidade;
    std::string pais;
};

struct Paises {
    int pais_id = 0;
    std::string nome_abrev;
};

// Orders a squad by position.
struct GetOrdemJogador {
    // A new list: every player whose p1 is "G" in input order, then "Z", "L", "V", "M", "A".
    // Players with any other p1 (exact, case-sensitive) are left out; the input is untouched.
    static Lista<Jogador> OrdenaPosicao(const Lista<Jogador>& jogadores);
};

}  // namespace data
