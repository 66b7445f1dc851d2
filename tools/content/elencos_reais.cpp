/*
 * Builds two invented squads as JSON rows from one seeded random stream. conteudo_elencos_reais
 * describes the squads as Forma values, and elenco draws the rows for each in turn. The order of
 * the draws is part of the result: adding, removing or moving one changes the values drawn after
 * it, the second squad's included.
 */
#include "tools/content/elencos_reais.hpp"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "tools/content/json_estavel.hpp"
#include "tools/content/nomes.hpp"
#include "tools/content/sorteio.hpp"

namespace content {
namespace {

using Json = nlohmann::ordered_json;

// Positions in table order with how many rows each; the feet of the rows marked left.
struct Forma {
    const char* chave;
    int pais_id;
    // A list of pairs, not a map, because a position may come twice: "ferramenta" has M with 4
    // rows and again with 3.
    std::vector<std::pair<const char*, int>> posicoes;
    int canhotos;
    int maior_numero;
};

Json elenco(Sorteio& r, GeradorNomes& nomes, const Forma& f) {
    int total = 0;
    for (const auto& [_, n] : f.posicoes) total += n;
    std::vector<int> numeros;
    for (int n = 1; n <= f.maior_numero; ++n) numeros.push_back(n);
    r.embaralha(numeros);
    // Shirt numbers are the first of a shuffled 1 to maior_numero, so none repeats. The total must
    // not exceed maior_numero, or resize would pad with zeros; "editor" takes 31 of 40.
    numeros.resize(static_cast<std::size_t>(total));
    std::vector<int> canhoto(static_cast<std::size_t>(total), 0);
    // Marks exactly canhotos rows, then shuffles who gets them.
    for (int k = 0; k < f.canhotos; ++k) canhoto[static_cast<std::size_t>(k)] = 1;
    r.embaralha(canhoto);
    Json linhas = Json::array();
    int k = 0;
    for (const auto& [pos, n] : f.posicoes)
        for (int i = 0; i < n; ++i, ++k) {
            char data[16];
            // One draw at a time: the order of a call's arguments differs between compilers.
            const int ano = r.entre(1984, 2003);
            const int mes = r.entre(1, 12);
            // Stops at 28 so that the day exists in every month.
            const int dia = r.entre(1, 28);
            std::snprintf(data, sizeof data, "%02d/%02d/%04d", dia, mes, ano);
            Json l = Json::object();
            l["nome"] = nomes.pessoa(sabor_do_pais(f.pais_id)).completo;
            l["data_nasc"] = data;
            l["pais_id"] = f.pais_id;
            l["num_camisa"] = numeros[static_cast<std::size_t>(k)];
            l["posicao"] = pos;
            l["perna"] = canhoto[static_cast<std::size_t>(k)] ? "E" : "D";
            linhas.push_back(std::move(l));
        }
    return linhas;
}

}  // namespace

std::string conteudo_elencos_reais(uint64_t seed) {
    Sorteio r(seed ^ 0x656c656e636f73ULL);
    GeradorNomes nomes(r);
    const Forma editor{"editor", 44, {{"G", 3}, {"Z", 7}, {"L", 5}, {"V", 2}, {"M", 7}, {"A", 7}}, 7, 40};
    const Forma ferramenta{
        "ferramenta", 204, {{"M", 4}, {"G", 4}, {"Z", 4}, {"L", 5}, {"V", 3}, {"M", 3}, {"A", 2}}, 4, 34};
    Json tabelas = Json::object();
    for (const Forma* f : {&editor, &ferramenta}) tabelas[f->chave] = elenco(r, nomes, *f);
    return escreve_tabelas(tabelas);
}

}  // namespace content
