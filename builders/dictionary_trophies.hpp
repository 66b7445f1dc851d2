#pragma once
// The titles each club holds when a career starts: eight tables from a club id to a
// count, read once from the shipped content (assets/data/titulos_iniciais.json, made by
// `penalti-tool gen-content`). A club a table does not list counts 0.
#include <array>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace builders {

enum class Tabela_Titulos { nacional_A, nacional_B, nacional_C, copa, supercopa, libertadores, sulamericana, recopa };

// The tables' keys in the file, in the enum's order.
inline constexpr std::array<const char*, 8> kTabelasTitulos = {
    "nacional_A", "nacional_B", "nacional_C", "copa", "supercopa", "libertadores", "sulamericana", "recopa",
};

// Where the tables live, under the assets folder.
std::filesystem::path Caminho_Titulos_Iniciais();

using Titulos = std::array<std::unordered_map<int, int>, kTabelasTitulos.size()>;

// The tables of a file's text. Text that is not a JSON object gives empty tables and a
// log line naming `origem`; a missing table or a malformed row is left out with a log line.
Titulos Ler_Titulos(const std::string& texto, const std::string& origem);

class Dictionary_Trophies {
public:
    static int GetNacional_A(int clube_id) { return Get(Tabela_Titulos::nacional_A, clube_id); }  // first division
    static int GetNacional_B(int clube_id) { return Get(Tabela_Titulos::nacional_B, clube_id); }  // country 27's second
    static int GetNacional_C(int clube_id) { return Get(Tabela_Titulos::nacional_C, clube_id); }  // and third
    static int GetCopa(int clube_id) { return Get(Tabela_Titulos::copa, clube_id); }
    static int GetSupercopa(int clube_id) { return Get(Tabela_Titulos::supercopa, clube_id); }
    static int GetLibertadores(int clube_id) { return Get(Tabela_Titulos::libertadores, clube_id); }
    static int GetSulamericana(int clube_id) { return Get(Tabela_Titulos::sulamericana, clube_id); }
    static int GetRecopa(int clube_id) { return Get(Tabela_Titulos::recopa, clube_id); }

    static int Get(Tabela_Titulos tabela, int clube_id);
    static std::size_t Tamanho(Tabela_Titulos tabela);
    // Read the file again on the next use (after the assets folder changed).
    static void Recarregar();

    Dictionary_Trophies() = delete;
};

}  // namespace builders
