#pragma once
// penalti-tool gen-content: writes the shipped football world and its
// localized names from one seed.
//   <out>/data/tabelas_base.json      the fourteen base tables
//   <out>/localization/nomes.tsv      the names' localization rows
//   <out>/data/titulos_iniciais.json  the titles every club starts a career with
// The same seed gives the same bytes on every machine.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content {

// The seed of the committed asset.
constexpr uint64_t kSementeDoJogo = 2026;

// Relative paths of the files under the output folder.
std::filesystem::path caminho_tabelas();
std::filesystem::path caminho_nomes();
std::filesystem::path caminho_titulos();
std::filesystem::path caminho_elencos_reais();

// The file contents the seed makes.
std::string conteudo_tabelas(uint64_t seed);
std::string conteudo_nomes();
std::string conteudo_titulos(uint64_t seed);

// Writes every file under `out_dir` (made if missing). False, with a log line,
// when a file cannot be written.
bool generate_content(uint64_t seed, const std::filesystem::path& out_dir);

// Command line: the arguments after "gen-content": --seed N [--out DIR].
// DIR defaults to the shipped assets folder. Returns the process exit code.
int gen_content_main(const std::vector<std::string>& args);

}  // namespace content
