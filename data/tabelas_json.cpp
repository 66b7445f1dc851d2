#include "data/tabelas_json.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "data/campos.hpp"
#include "engine/log.hpp"
#include "engine/paths.hpp"

namespace data {
namespace {

using json = nlohmann::json;

// Fills one field; returns an empty text on success, else what is wrong with it.
template <class M>
std::string ler_campo(const json& valor, M& destino) {
    if constexpr (std::is_same_v<M, int>) {
        if (!valor.is_number_integer()) return "is not an integer";
        if (valor.is_number_unsigned()) {
            auto v = valor.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return "is out of range";
            destino = static_cast<int>(v);
        } else {
            auto v = valor.get<std::int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return "is out of range";
            destino = static_cast<int>(v);
        }
        return {};
    } else {
        static_assert(std::is_same_v<M, std::string>);
        if (valor.is_null()) {
            destino.clear();
            return {};
        }
        if (!valor.is_string()) return "is not a text";
        destino = valor.get<std::string>();
        return {};
    }
}

template <class Row>
void ler_tabela(const json& raiz, Lista<Row>& tabela, std::string_view origem) {
    const char* nome = Descricao<Row>::nome;
    tabela.clear();
    auto it = raiz.find(nome);
    if (it == raiz.end()) {
        engine::log::warning(std::string(origem) + ": table \"" + nome + "\" is missing; it reads as empty");
        return;
    }
    if (!it->is_array()) {
        engine::log::warning(std::string(origem) + ": table \"" + nome + "\" is not an array; it reads as empty");
        return;
    }
    tabela.reserve(it->size());
    std::size_t indice = 0;
    for (const json& objeto : *it) {
        std::string falha;
        auto linha = std::make_shared<Row>();
        if (!objeto.is_object()) {
            falha = "is not an object";
        } else {
            para_cada_campo<Row>([&](const auto& c) {
                if (!falha.empty()) return;
                auto campo = objeto.find(c.nome);
                if (campo == objeto.end()) {
                    falha = std::string("has no field \"") + c.nome + "\"";
                    return;
                }
                std::string erro = ler_campo(*campo, (*linha).*(c.membro));
                if (!erro.empty()) falha = std::string("field \"") + c.nome + "\" " + erro;
            });
        }
        if (falha.empty())
            tabela.push_back(std::move(linha));
        else
            engine::log::warning(std::string(origem) + ": " + nome + " row " + std::to_string(indice) + " " + falha +
                                 "; row skipped");
        ++indice;
    }
}

}  // namespace

std::filesystem::path caminho_tabelas_base() { return engine::paths::assets() / "data" / "tabelas_base.json"; }

std::shared_ptr<Database_SO> ler_tabelas_base(std::string_view texto, std::string_view origem) {
    auto db = std::make_shared<Database_SO>();
    json raiz = json::parse(texto, nullptr, /*allow_exceptions=*/false);
    if (raiz.is_discarded()) {
        engine::log::error(std::string(origem) + " is not valid JSON; the football tables are empty");
        return db;
    }
    if (!raiz.is_object()) {
        engine::log::error(std::string(origem) + " does not hold an object of tables; the football tables are empty");
        return db;
    }
    para_cada_tabela([&](auto tabela) { ler_tabela(raiz, (*db).*tabela, origem); });
    return db;
}

std::shared_ptr<Database_SO> carregar_tabelas_base(const std::filesystem::path& arquivo) {
    std::string texto;
    if (!engine::paths::read_file(arquivo, texto)) {
        engine::log::error("Cannot read the football tables " + arquivo.string() + "; the football tables are empty");
        return std::make_shared<Database_SO>();
    }
    auto db = ler_tabelas_base(texto, arquivo.string());
    engine::log::line("Football tables read from " + arquivo.string() + ": " + std::to_string(db->t_clube.size()) +
                      " clubs, " + std::to_string(db->t_jogador.size()) + " players");
    return db;
}

}  // namespace data
