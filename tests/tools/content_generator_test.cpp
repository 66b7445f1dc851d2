// The shipped asset is exactly what its seed makes, and the generator's own
// random source maps ranges the same way everywhere.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <unistd.h>

#include "engine/log.hpp"
#include "engine/paths.hpp"
#include "tools/content/gen_content.hpp"
#include "tools/content/sorteio.hpp"

namespace fs = std::filesystem;

namespace {

// Root of the source tree. Without PENALTI_SOURCE_DIR the working directory is used, so the test
// must then be started from the root for assets to be found.
fs::path fonte() {
    const char* d = std::getenv("PENALTI_SOURCE_DIR");
    return d ? fs::path(d) : fs::current_path();
}

// Reads a whole file. A failed read is recorded but does not stop the test, since a fatal
// assertion cannot be used in a function that returns a value.
std::string le(const fs::path& p) {
    std::string s;
    EXPECT_TRUE(engine::paths::read_file(p, s)) << p;
    return s;
}

// A scratch folder that lives as long as the object, so it is removed even when a fatal assertion
// leaves the test early. The process ID in the name keeps test processes running side by side
// apart, as std::rand without a seed gives each of them the same numbers.
struct PastaTemporaria {
    fs::path caminho;
    PastaTemporaria() {
        caminho = fs::temp_directory_path() /
            ("penalti-content-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
        fs::create_directories(caminho);
    }
    ~PastaTemporaria() {
        // The overload with an error code is used so that a failed removal does not throw out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(caminho, ec);
    }
};

// Reports the first differing line, so a failure says what moved.
void iguais(const std::string& esperado, const std::string& obtido, const std::string& arquivo) {
    if (esperado == obtido) return;
    std::size_t linha = 1, i = 0;
    while (i < esperado.size() && i < obtido.size() && esperado[i] == obtido[i]) {
        if (esperado[i] == '\n') ++linha;
        ++i;
    }
    ADD_FAILURE() << arquivo << " differs from what the seed makes, first at line " << linha
                  << " (regenerate with: penalti-tool gen-content --seed " << content::kSementeDoJogo << ")";
}

}  // namespace

TEST(GenContent, RegeneratesTheCommittedAssetByteForByte) {
    PastaTemporaria tmp;
    engine::log::Capture log;
    ASSERT_TRUE(content::generate_content(content::kSementeDoJogo, tmp.caminho));
    for (const fs::path& rel : {content::caminho_tabelas(), content::caminho_nomes(), content::caminho_titulos(),
                                content::caminho_elencos_reais()})
        iguais(le(fonte() / "assets" / rel), le(tmp.caminho / rel), rel.string());
}

// Equal seeds must give equal text and different seeds different text. The names are left out
// because conteudo_nomes takes no seed.
TEST(GenContent, TheSeedDecidesTheWorld) {
    const std::string a = content::conteudo_tabelas(7);
    EXPECT_EQ(a, content::conteudo_tabelas(7));
    EXPECT_NE(a, content::conteudo_tabelas(8));
    const std::string t = content::conteudo_titulos(7);
    EXPECT_EQ(t, content::conteudo_titulos(7));
    EXPECT_NE(t, content::conteudo_titulos(8));
}

TEST(GenContent, CommandLine) {
    PastaTemporaria tmp;
    engine::log::Capture log;
    // Quiet mode is not tied to this test's scope, so it is switched off again at the end. No
    // fatal assertion stands in between that could skip that.
    engine::log::set_quiet(true);
    struct Caso {
        std::vector<std::string> args;
        int codigo;
        const char* mensagem;
    };
    const std::vector<Caso> casos{
        {{}, 2, "--seed is required"},
        {{"--seed"}, 2, "needs a value"},
        {{"--seed", "12x"}, 2, "whole number"},
        {{"--seed", "-3"}, 2, "whole number"},
        {{"--seed", "5", "--frobnicate"}, 2, "unknown argument"},
    };
    for (const auto& c : casos) {
        // Two neighbouring cases expect the same "whole number" text. Without clearing, the first
        // one's message would satisfy the second.
        log.clear();
        EXPECT_EQ(content::gen_content_main(c.args), c.codigo) << c.mensagem;
        EXPECT_TRUE(log.contains(c.mensagem)) << c.mensagem;
    }
    // A valid run returns 0, and its files must equal what the content functions return for the
    // same seed.
    EXPECT_EQ(content::gen_content_main({"--seed", "5", "--out", tmp.caminho.string()}), 0);
    EXPECT_EQ(le(tmp.caminho / content::caminho_tabelas()), content::conteudo_tabelas(5));
    EXPECT_EQ(le(tmp.caminho / content::caminho_nomes()), content::conteudo_nomes());
    EXPECT_EQ(le(tmp.caminho / content::caminho_titulos()), content::conteudo_titulos(5));
    engine::log::set_quiet(false);
}

TEST(GenContent, UnwritableOutputFailsWithALogLine) {
    PastaTemporaria tmp;
    // A file where the data folder should be.
    ASSERT_TRUE(engine::paths::write_file_atomic(tmp.caminho / "data", "x"));
    engine::log::Capture log;
    engine::log::set_quiet(true);
    // The folder for the tables cannot be created where a plain file already has its name, so the
    // call must return false and log the reason.
    EXPECT_FALSE(content::generate_content(1, tmp.caminho));
    engine::log::set_quiet(false);
    EXPECT_TRUE(log.contains("gen-content: cannot"));
}

TEST(Sorteio, FixedSequenceForASeed) {
    // The committed asset depends on these numbers staying what they are.
    content::Sorteio r(2026);
    // Two generators with the same seed must agree on their first number. The literal for seed 0
    // further down also pins the algorithm itself, which this comparison alone would not.
    const uint64_t primeiro = r.proximo();
    content::Sorteio s(2026);
    EXPECT_EQ(s.proximo(), primeiro);
    content::Sorteio t(0);
    EXPECT_EQ(t.proximo(), 0x99ec5f36cb75f2b4ULL);  // xoshiro256** over splitmix64(0)
}

TEST(Sorteio, RangesIncludeBothBoundsAndNothingElse) {
    content::Sorteio r(1);
    struct Caso {
        int min, max;
    };
    // The last case has its bounds reversed: with 5 and 2 the two assertions leave 5 as the only
    // accepted value, so entre must return min.
    for (const Caso c : {Caso{0, 0}, Caso{1, 6}, Caso{-3, 3}, Caso{0, 99}, Caso{5, 2}}) {
        std::set<int> vistos;
        // Enough draws for even the widest range, 100 values, to show each of them. The seed is
        // fixed, so the outcome repeats from run to run.
        for (int k = 0; k < 4000; ++k) {
            const int v = r.entre(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, std::max(c.min, c.max));
            vistos.insert(v);
        }
        // Both ends count: -3 to 3 gives 3 - (-3) + 1 = 7 values, while an empty or reversed range
        // gives one.
        const int esperado = c.max <= c.min ? 1 : c.max - c.min + 1;
        EXPECT_EQ(int(vistos.size()), esperado) << c.min << ".." << c.max;
    }
}

TEST(Sorteio, ShuffleKeepsTheElements) {
    content::Sorteio r(3);
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    std::map<int, int> primeiro;
    for (int k = 0; k < 800; ++k) {
        auto w = v;
        r.embaralha(w);
        auto ordenado = w;
        std::sort(ordenado.begin(), ordenado.end());
        ASSERT_EQ(ordenado, v);
        // Only the first place is tallied. The map reaches eight keys only if each element has led
        // at least once.
        ++primeiro[w[0]];
    }
    EXPECT_EQ(primeiro.size(), v.size());  // every element can come first
}
