// The names' localization rows: every key the lookups build, in the three
// languages, in the table format, with position letters that read back.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

#include "engine/paths.hpp"
#include "tools/content/estrutura_fixa.hpp"
#include "tools/content/gen_content.hpp"

namespace {

// Splits the shipped names table into rows of cells, with the header as row 0. Nothing is skipped
// or trimmed, so the tests see empty cells and stray characters as they are in the file.
std::vector<std::vector<std::string>> linhas_tsv() {
    const char* d = std::getenv("PENALTI_SOURCE_DIR");
    std::string s;
    const auto p = std::filesystem::path(d ? d : ".") / "assets" / content::caminho_nomes();
    EXPECT_TRUE(engine::paths::read_file(p, s)) << p;
    std::vector<std::vector<std::string>> out;
    std::istringstream in(s);
    std::string linha;
    while (std::getline(in, linha)) {
        std::vector<std::string> colunas;
        std::size_t a = 0, b;
        // Two tabs in a row produce an empty cell instead of being merged, which lets the format
        // test notice a missing translation.
        while ((b = linha.find('\t', a)) != std::string::npos) {
            colunas.push_back(linha.substr(a, b - a));
            a = b + 1;
        }
        // The last cell has no tab after it and is added here. An empty line becomes a row with
        // one empty cell and fails the column count.
        colunas.push_back(linha.substr(a));
        out.push_back(colunas);
    }
    return out;
}

// The letters the position lookup accepts back, per stored code.
std::string codigo_lido(const std::string& mostrado) {
    static const std::map<std::string, std::string> pares{{"G", "G"}, {"P", "G"}, {"Z", "Z"}, {"B", "Z"},
                                                          {"L", "L"}, {"W", "L"}, {"V", "V"}, {"D", "V"},
                                                          {"M", "M"}, {"A", "A"}, {"F", "A"}};
    auto it = pares.find(mostrado);
    // An unlisted letter reads back as a single space, the code the test below uses for the key
    // ending in 0.
    return it == pares.end() ? " " : it->second;
}

}  // namespace

TEST(ContentLocalization, TableFormat) {
    const auto linhas = linhas_tsv();
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas[0], (std::vector<std::string>{"key", "Portuguese", "Spanish", "English"}));
    std::set<std::string> chaves;
    // Starts after the header. The message adds 1 because row index 0 is the first line of the
    // file.
    for (std::size_t k = 1; k < linhas.size(); ++k) {
        ASSERT_EQ(linhas[k].size(), 4u) << "line " << k + 1;
        // insert reports false when the key is already present, which is how a duplicate shows up.
        EXPECT_TRUE(chaves.insert(linhas[k][0]).second) << "key twice: " << linhas[k][0];
        for (const auto& texto : linhas[k]) {
            EXPECT_FALSE(texto.empty()) << linhas[k][0];
            // getline cuts only at the newline, so a file with Windows line ends would leave a
            // carriage return in the last cell.
            EXPECT_EQ(texto.find('\r'), std::string::npos) << linhas[k][0];
        }
    }
}

TEST(ContentLocalization, EveryNameKeyInThreeLanguages) {
    std::set<std::string> chaves;
    for (const auto& l : linhas_tsv()) chaves.insert(l[0]);
    // The list starts with the fixed keys. The loops below add one per league, two per country
    // with a league, eight groups, the positions and the phases.
    std::vector<std::string> esperadas{"NomeCamp.0", "NomeFG.01", "NomeFG.02", "NomeRecopa.01"};
    for (const auto& f : content::ligas_fixas()) esperadas.push_back("NomeCamp." + std::to_string(f.liga_id));
    for (int p : content::paises_com_liga()) {
        esperadas.push_back("NomeCopa." + std::to_string(p));
        esperadas.push_back("NomeSup." + std::to_string(p));
    }
    for (int g = 1; g <= 8; ++g) esperadas.push_back("Grupos.Grupo" + std::to_string(g));
    for (const char* p : {"G", "Z", "L", "V", "M", "A", "0"}) esperadas.push_back(std::string("Posicao.") + p);
    for (const char* f : {"Primeira", "Segunda", "Oitavas", "Quartas", "Semi", "Final", "Playoffs", "Grupos"})
        esperadas.push_back(std::string("Fases.") + f);
    for (const auto& k : esperadas) EXPECT_TRUE(chaves.count(k)) << "missing " << k;
}

TEST(ContentLocalization, ShownPositionLettersReadBackAsTheirCode) {
    for (const auto& l : linhas_tsv()) {
        // rfind with position 0 matches only at the start of the key, so rows of other families
        // are passed over.
        if (l[0].rfind("Posicao.", 0) != 0) continue;
        // Drops the 8 characters of the prefix and leaves the stored code.
        std::string codigo = l[0].substr(8);
        if (codigo == "0") codigo = " ";
        for (std::size_t idioma = 1; idioma <= 3; ++idioma) {
            // The size is in bytes, so an accented letter, which takes two in UTF-8, would fail
            // here.
            EXPECT_EQ(l[idioma].size(), 1u) << l[0] << " language " << idioma;
            EXPECT_EQ(codigo_lido(l[idioma]), codigo)
                << l[0] << " shows \"" << l[idioma] << "\" in language " << idioma;
        }
    }
}
