/*
 * Moves the data tables between the asset's JSON text and memory, and puts finished text on disk.
 * ler_asset runs the table reader under a log capture and turns what it logged into one error.
 * texto_asset walks the table and field descriptions to build the JSON, and gravar_arquivo stores
 * bytes without knowing about tables.
 */
#include "tools/authoring/asset_arquivo.hpp"

#include <nlohmann/json.hpp>

#include "data/campos.hpp"
#include "data/tabelas_json.hpp"
#include "engine/log.hpp"
#include "engine/paths.hpp"
#include "tools/authoring/banco_autoria.hpp"
#include "tools/content/json_estavel.hpp"

namespace authoring {

std::shared_ptr<data::Database_SO> ler_asset(const std::filesystem::path& arquivo) {
    std::string bytes;
    if (!engine::paths::read_file(arquivo, bytes)) throw Erro_Autoria("cannot read " + arquivo.string());
    // Must exist before the reader runs: the faults are known here only through the entries it
    // captures.
    engine::log::Capture captura;
    auto db = data::ler_tabelas_base(bytes, arquivo.string());
    std::string faltas;
    for (const auto& e : captura.entries())
        if (e.level != engine::log::Level::Info) faltas += "\n  " + e.text;
    if (!faltas.empty()) throw Erro_Autoria(arquivo.string() + " has faults:" + faltas);
    return db;
}

std::string texto_asset(const data::Database& db) {
    // Ordered, so tables and fields keep the order in which they are visited instead of being
    // sorted by name.
    nlohmann::ordered_json tabelas = nlohmann::ordered_json::object();
    data::para_cada_tabela([&](auto membro) {
        const auto& lista = db.*membro;
        using Row = typename std::decay_t<decltype(lista)>::value_type::element_type;
        auto linhas = nlohmann::ordered_json::array();
        for (const auto& linha : lista) {
            nlohmann::ordered_json o = nlohmann::ordered_json::object();
            data::para_cada_campo<Row>([&](const auto& c) { o[c.nome] = (*linha).*(c.membro); });
            linhas.push_back(std::move(o));
        }
        tabelas[data::Descricao<Row>::nome] = std::move(linhas);
    });
    return content::escreve_tabelas(tabelas);
}

void gravar_arquivo(const std::filesystem::path& arquivo, const std::string& bytes) {
    std::string erro;
    if (arquivo.has_parent_path()) {
        std::error_code ec;
        // The error code is not examined: without the directory the write below fails and raises
        // the error.
        std::filesystem::create_directories(arquivo.parent_path(), ec);
    }
    if (!engine::paths::write_file_atomic(arquivo, bytes, &erro))
        throw Erro_Autoria("cannot write " + arquivo.string() + ": " + erro);
}

}  // namespace authoring
