#pragma once
// The data asset as a file for the authoring tools: read strictly (any fault of the file is
// an error, where the game would skip the row) and written in the generator's byte-stable form.
#include <filesystem>
#include <memory>
#include <string>

#include "data/database.hpp"

namespace authoring {

// Throws Erro_Autoria with the reader's own lines when the file is missing or any row is bad.
std::shared_ptr<data::Database_SO> ler_asset(const std::filesystem::path& arquivo);
// The fourteen tables of `db` as the asset's JSON text.
std::string texto_asset(const data::Database& db);
// Writes the text atomically; throws Erro_Autoria on failure.
void gravar_arquivo(const std::filesystem::path& arquivo, const std::string& bytes);

}  // namespace authoring
