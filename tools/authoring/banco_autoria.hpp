#pragma once
// The authoring database "Pendravo.s3db": the fourteen base tables in SQLite, with their
// columns named and ordered as the data asset's rows expect.
//
// Writing (asset to database) replaces all fourteen tables in one transaction. Reading
// (database to asset) names every column, checks it against the file's schema and each
// value against its column's kind, and keeps every row in the file's order; any fault is an
// error naming the table, the row and the column.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/database.hpp"

namespace authoring {

inline constexpr const char* kNomeBanco = "Pendravo.s3db";

struct Erro_Autoria : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Conexao;

// Creates any of the fourteen tables that is missing.
void criar_esquema(Conexao& banco);
// Throws when a table is missing or its columns differ in name or order.
void conferir_esquema(Conexao& banco);

// Creates the missing tables, checks the schema, empties the fourteen tables and writes the
// asset's rows in list order, all in one transaction: on any error nothing of the file changes.
void escrever_tabelas(Conexao& banco, const data::Database& asset);

// The fourteen tables as rows (model lists empty). Leagues take their country's short name.
std::shared_ptr<data::Database_SO> ler_tabelas(Conexao& banco);

// The SQL of the schema, for the documentation and the tests.
std::string esquema_sql();

}  // namespace authoring
