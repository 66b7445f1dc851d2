#pragma once
// Invented names with a flavour per country: people, cities, clubs and
// stadiums. Every name is put together from syllables and patterns here, so no
// name is taken from a real person or club.
#include <string>

#include "tools/content/sorteio.hpp"

namespace content {

enum class Sabor { Brasil, Rioplatense, Andino, Chileno, Caribenho, Guarani };

Sabor sabor_do_pais(int pais_id);
bool fala_portugues(Sabor s);

struct NomePessoa {
    std::string prenome;
    std::string sobrenome;
    std::string completo;  // given name, surnames
    std::string curto;     // the shown name, at most 12 characters
};

struct NomeClube {
    std::string nome;       // shown name
    std::string nome_real;  // formal name
    std::string apelido;    // nickname
    std::string palavra;    // the distinctive word the short name is made from
};

struct NomeEstadio {
    std::string nome;
    std::string nome_real;
    std::string apelido;
};

class GeradorNomes {
public:
    explicit GeradorNomes(Sorteio& sorteio) : r_(sorteio) {}

    NomePessoa pessoa(Sabor s);
    std::string cidade(Sabor s);
    // `variante` picks the club pattern, so clubs of one city differ.
    NomeClube clube(Sabor s, const std::string& cidade, int variante);
    NomeEstadio estadio(Sabor s, const std::string& cidade, const NomePessoa& homenageado);

private:
    std::string prenome(Sabor s);
    std::string sobrenome(Sabor s);
    Sorteio& r_;
};

// Number of club patterns of a flavour (the range of `variante`).
int padroes_de_clube(Sabor s);

// Upper-case ASCII letters of a UTF-8 text, accents dropped, other characters removed.
std::string letras_ascii_maiusculas(const std::string& texto);
// Length of a UTF-8 text in characters.
std::size_t comprimento_utf8(const std::string& texto);

}  // namespace content
