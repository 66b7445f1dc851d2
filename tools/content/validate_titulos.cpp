/*
 * Checks the starting-titles JSON and gathers problems instead of stopping at the first; only a
 * document that is not an object ends the check early. Each table is read into a map from club to
 * count, then judged against the exact list from chaves or, where that list is empty, by its
 * number of clubs. The fixed rows come last because they look up the maps the first pass filled.
 */
#include "tools/content/validate_titulos.hpp"

#include <map>
#include <set>

#include "tools/content/estrutura_fixa.hpp"
#include "tools/content/titulos_iniciais.hpp"

namespace content {

using builders::Tabela_Titulos;

namespace {

// The clubs a table must list exactly; none for a continental table (any club of the
// world with a title).
std::vector<int> chaves(Tabela_Titulos t) {
    switch (t) {
        case Tabela_Titulos::nacional_A:
        case Tabela_Titulos::copa:
        case Tabela_Titulos::supercopa: return clubes_titulos_nacionais();
        case Tabela_Titulos::nacional_B:
        case Tabela_Titulos::nacional_C: return clubes_titulos_divisoes_27();
        default: return {};
    }
}

}  // namespace

std::vector<std::string> validate_titulos(const nlohmann::json& titulos) {
    std::vector<std::string> problemas;
    if (!titulos.is_object()) return {"starting titles: not a JSON object"};
    std::map<Tabela_Titulos, std::map<int, int>> lidas;
    // The index doubles as the enum value, so kTabelasTitulos must keep the order of
    // Tabela_Titulos.
    for (std::size_t k = 0; k < builders::kTabelasTitulos.size(); ++k) {
        const auto tabela = Tabela_Titulos(k);
        const std::string nome = builders::kTabelasTitulos[k];
        const auto it = titulos.find(nome);
        if (it == titulos.end() || !it->is_array()) {
            problemas.push_back(nome + ": missing table");
            continue;
        }
        auto& m = lidas[tabela];
        // A continental table is judged by its number of clubs, so a row with 0 titles would fill
        // a place; 0 is reported there and accepted elsewhere.
        const int minimo = tamanho_continental(tabela) > 0 ? 1 : 0;
        for (const auto& l : *it) {
            // is_object comes first because value() throws on other types; an absent key yields
            // null, which fails the integer test.
            if (!l.is_object() || !l.value("clube_id", nlohmann::json()).is_number_integer() ||
                !l.value("titulos", nlohmann::json()).is_number_integer()) {
                problemas.push_back(nome + ": a row is not {clube_id, titulos}: " + l.dump());
                continue;
            }
            const int clube = l["clube_id"], n = l["titulos"];
            const std::string quem = nome + " clube_id " + std::to_string(clube);
            // emplace keeps the first row: 5 titles, then 7 for the same club, leaves 5 for the
            // fixed-row check. Rows out of range stay in the map too, so they still count as
            // listed.
            if (!m.emplace(clube, n).second) problemas.push_back(quem + ": listed twice");
            if (clube < 1 || clube > kUltimoClube) problemas.push_back(quem + ": not a club of the world");
            if (n < minimo || n > kMaxTitulos)
                problemas.push_back(quem + ": " + std::to_string(n) + " titles, outside " + std::to_string(minimo) +
                                    " to " + std::to_string(kMaxTitulos));
        }
        if (const auto esperadas = chaves(tabela); !esperadas.empty()) {
            const std::set<int> devidas(esperadas.begin(), esperadas.end());
            for (int c : devidas)
                if (!m.count(c)) problemas.push_back(nome + " clube_id " + std::to_string(c) + ": missing");
            for (const auto& [c, n] : m)
                if (!devidas.count(c))
                    problemas.push_back(nome + " clube_id " + std::to_string(c) + ": should not be listed");
        } else if (int(m.size()) != tamanho_continental(tabela)) {
            problemas.push_back(nome + ": " + std::to_string(m.size()) + " clubs, should be " +
                                std::to_string(tamanho_continental(tabela)));
        }
    }
    for (const auto& f : titulos_fixos()) {
        const std::string quem =
            std::string(builders::kTabelasTitulos[std::size_t(f.tabela)]) + " clube_id " + std::to_string(f.clube_id);
        // A table skipped as missing gets an empty map here, so each of its fixed rows is reported
        // as well.
        const auto& m = lidas[f.tabela];
        const auto it = m.find(f.clube_id);
        if (it == m.end()) problemas.push_back(quem + ": missing, the content fixes " + std::to_string(f.titulos));
        else if (it->second != f.titulos)
            problemas.push_back(quem + ": " + std::to_string(it->second) + " titles, the content fixes " +
                                std::to_string(f.titulos));
    }
    return problemas;
}

}  // namespace content
