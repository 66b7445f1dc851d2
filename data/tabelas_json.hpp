#pragma once
// Reads the shipped football tables (assets/data/tabelas_base.json, see docs/data-asset.md).
// Never throws: a missing or corrupt file gives empty tables with an error line, a bad row
// is skipped with one warning.
#include <filesystem>
#include <memory>
#include <string_view>

#include "data/database.hpp"

namespace data {

// The shipped asset's place under the assets folder.
std::filesystem::path caminho_tabelas_base();

std::shared_ptr<Database_SO> carregar_tabelas_base(const std::filesystem::path& arquivo = caminho_tabelas_base());

// The shipped tables of the database services' loads made on the worker queue: read there by
// the first job that needs them. Only the worker's jobs touch it.
class Tabelas_No_Worker {
public:
    const std::shared_ptr<const Database_SO>& obter();

private:
    std::shared_ptr<const Database_SO> tabelas_;
};

// The same from JSON text; `origem` names it in log lines.
std::shared_ptr<Database_SO> ler_tabelas_base(std::string_view json, std::string_view origem);

}  // namespace data
