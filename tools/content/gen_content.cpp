/*
 * Turns a seed into the content files and writes them under an output folder. gen_content_main
 * reads the arguments and calls generate_content, which makes the world once, derives the files
 * from it or from the seed, and passes the bytes to grava. Errors are logged where they occur and
 * travel up as false, to end as the exit code.
 */
#include "tools/content/gen_content.hpp"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "engine/log.hpp"
#include "engine/paths.hpp"
#include "tools/content/elencos_reais.hpp"
#include "tools/content/json_estavel.hpp"
#include "tools/content/localizacao_nomes.hpp"
#include "tools/content/mundo.hpp"
#include "tools/content/titulos_iniciais.hpp"

namespace content {

std::filesystem::path caminho_tabelas() { return std::filesystem::path("data") / "tabelas_base.json"; }
std::filesystem::path caminho_nomes() { return std::filesystem::path("localization") / "nomes.tsv"; }
std::filesystem::path caminho_titulos() { return builders::Caminho_Titulos_Iniciais(); }
std::filesystem::path caminho_elencos_reais() { return std::filesystem::path("data") / "elencos_reais.json"; }

std::string conteudo_tabelas(uint64_t seed) { return escreve_tabelas(gera_mundo(seed)); }
std::string conteudo_nomes() { return escreve_tsv(linhas_de_nomes()); }
// Makes the world again from the same seed, so the titles fit the tables that conteudo_tabelas
// gives for that seed.
std::string conteudo_titulos(uint64_t seed) { return escreve_tabelas(gera_titulos(seed, gera_mundo(seed))); }

namespace {
// Creates the parent folders first; one that already exists is no error. Both failures are logged
// here, so callers need just the bool.
bool grava(const std::filesystem::path& alvo, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(alvo.parent_path(), ec);
    if (ec) {
        engine::log::error("gen-content: cannot create " + alvo.parent_path().string() + ": " + ec.message());
        return false;
    }
    std::string erro;
    if (!engine::paths::write_file_atomic(alvo, bytes, &erro)) {
        engine::log::error("gen-content: cannot write " + alvo.string() + ": " + erro);
        return false;
    }
    engine::log::line("gen-content: wrote " + alvo.string() + " (" + std::to_string(bytes.size()) + " bytes)");
    return true;
}
}  // namespace

bool generate_content(uint64_t seed, const std::filesystem::path& out_dir) {
    const auto mundo = gera_mundo(seed);
    // The && chain stops at the first failure: the files before it stay written and those after it
    // are not attempted. Tables and titles share one world, which saves generating it twice.
    return grava(out_dir / caminho_tabelas(), escreve_tabelas(mundo)) &&
        grava(out_dir / caminho_nomes(), conteudo_nomes()) &&
        grava(out_dir / caminho_titulos(), escreve_tabelas(gera_titulos(seed, mundo))) &&
        grava(out_dir / caminho_elencos_reais(), conteudo_elencos_reais(seed));
}

// Exit codes are 0 for success or help, 1 for a failed write and 2 for bad arguments. When an
// option is repeated, the last value wins.
int gen_content_main(const std::vector<std::string>& args) {
    const char* const uso = "usage: penalti-tool gen-content --seed N [--out DIR]";
    bool tem_semente = false;
    uint64_t semente = 0;
    std::filesystem::path saida = engine::paths::assets();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Tested before either option reads args[++i], which would otherwise run past the end.
        if ((a == "--seed" || a == "--out") && i + 1 >= args.size()) {
            engine::log::error(std::string("gen-content: ") + a + " needs a value; " + uso);
            return 2;
        }
        if (a == "--seed") {
            const std::string& v = args[++i];
            auto [fim, ec] = std::from_chars(v.data(), v.data() + v.size(), semente);
            // The number must use up the whole text: "12x" parses as 12 but stops at the x, and is
            // refused. A minus sign or a value beyond 64 bits sets ec.
            if (ec != std::errc() || fim != v.data() + v.size()) {
                engine::log::error("gen-content: --seed wants a whole number, got \"" + v + "\"");
                return 2;
            }
            tem_semente = true;
        } else if (a == "--out") {
            saida = args[++i];
        } else if (a == "--help" || a == "-h") {
            std::puts(uso);
            return 0;
        } else {
            engine::log::error("gen-content: unknown argument \"" + a + "\"; " + uso);
            return 2;
        }
    }
    // A separate flag, because 0 is a valid seed and cannot mean "not given".
    if (!tem_semente) {
        engine::log::error(std::string("gen-content: --seed is required (the shipped asset uses ") +
                           std::to_string(kSementeDoJogo) + "); " + uso);
        return 2;
    }
    return generate_content(semente, saida) ? 0 : 1;
}

}  // namespace content
