/*
 * Loads the starting titles on first use and answers lookups from memory. Get and Tamanho go
 * through tabelas, which fills the one cached set held by carregados; Recarregar empties that
 * cache, so the next lookup reads the file again. An unreadable or malformed file still leaves a
 * usable set of tables, with the counts it could not supply read as 0.
 */
#include "builders/dictionary_trophies.hpp"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log.hpp"
#include "engine/paths.hpp"

namespace builders {

namespace {

std::optional<Titulos>& carregados() {
    static std::optional<Titulos> t;
    return t;
}

const Titulos& tabelas() {
    auto& t = carregados();
    if (!t) {
        const auto caminho = engine::paths::assets() / Caminho_Titulos_Iniciais();
        std::string texto;
        if (!engine::paths::read_file(caminho, texto)) {
            engine::log::error("starting titles: cannot read " + caminho.string() + "; every club starts with none");
            // Caching the empty set makes the failure stick: later lookups neither retry the file
            // nor log again until Recarregar.
            t = Titulos{};
        } else {
            t = Ler_Titulos(texto, caminho.string());
        }
    }
    return *t;
}

bool inteiro(const nlohmann::json& j) { return j.is_number_integer(); }

}  // namespace

std::filesystem::path Caminho_Titulos_Iniciais() { return std::filesystem::path("data") / "titulos_iniciais.json"; }

Titulos Ler_Titulos(const std::string& texto, const std::string& origem) {
    Titulos t;
    // With exceptions off, broken JSON comes back as a discarded value, which fails the is_object
    // test too.
    const auto j = nlohmann::json::parse(texto, nullptr, false);
    if (!j.is_object()) {
        engine::log::error("starting titles: " + origem + " is not a JSON object; every club starts with none");
        return t;
    }
    for (std::size_t k = 0; k < kTabelasTitulos.size(); ++k) {
        const std::string nome = kTabelasTitulos[k];
        const auto it = j.find(nome);
        if (it == j.end() || !it->is_array()) {
            engine::log::warning("starting titles: " + origem + " has no table \"" + nome + "\"");
            continue;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& linha = (*it)[i];
            // The tests run left to right: value needs an object, and the direct reads need both
            // keys present. A count of 2.0 is a float, so its row is left out.
            if (!linha.is_object() || !inteiro(linha.value("clube_id", nlohmann::json())) ||
                !inteiro(linha.value("titulos", nlohmann::json())) || linha["titulos"].get<int64_t>() < 0 ||
                linha["titulos"].get<int64_t>() > std::numeric_limits<int>::max()) {
                engine::log::warning("starting titles: " + origem + " " + nome + " row " + std::to_string(i) +
                                     " is not a club id with a count of 0 or more; left out");
                continue;
            }
            // emplace keeps the first row when a club id is repeated within a table.
            t[k].emplace(linha["clube_id"].get<int>(), linha["titulos"].get<int>());
        }
    }
    return t;
}

int Dictionary_Trophies::Get(Tabela_Titulos tabela, int clube_id) {
    const auto& m = tabelas()[std::size_t(tabela)];
    const auto it = m.find(clube_id);
    return it == m.end() ? 0 : it->second;
}

std::size_t Dictionary_Trophies::Tamanho(Tabela_Titulos tabela) { return tabelas()[std::size_t(tabela)].size(); }

void Dictionary_Trophies::Recarregar() { carregados().reset(); }

}  // namespace builders
