/*
 * Lays out the outer object by hand and leaves names and rows to the library's dump, so that line
 * breaks fall between rows.
 */
#include "tools/content/json_estavel.hpp"

namespace content {

std::string escreve_tabelas(const nlohmann::ordered_json& tabelas) {
    std::string out = "{\n";
    bool primeira_tabela = true;
    for (const auto& [nome, linhas] : tabelas.items()) {
        if (!primeira_tabela) out += ",\n";
        primeira_tabela = false;
        out += nlohmann::ordered_json(nome).dump() + ": [";
        bool primeira_linha = true;
        for (const auto& linha : linhas) {
            out += primeira_linha ? "\n" : ",\n";
            primeira_linha = false;
            out += linha.dump();
        }
        // A table without rows closes on its own line as [].
        out += linhas.empty() ? "]" : "\n]";
    }
    out += "\n}\n";
    return out;
}

}  // namespace content
