// Saves and databases damaged on disk: flipped bits, files cut short or grown. Every
// damaged file is caught by its check, set aside whole, and the last good copy loads.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "data/competicao/competicao_schema.hpp"
#include "data/competicao/instantaneo_save.hpp"
#include "data/database_schema.hpp"
#include "data/save_load.hpp"
#include "engine/checked_file.hpp"
#include "engine/log.hpp"
#include "engine/paths.hpp"
#include "engine/random.hpp"
#include "support/driver.hpp"
#include "support/nrbf_sample_model.hpp"
#include "support/save_temporada_exemplo.hpp"
#include "tabelas_teste.hpp"

namespace fs = std::filesystem;
namespace checked = engine::checked_file;
using penalti::testing::TempDir;

namespace {

// One kind of stored file, written twice: `antigo`, then `novo` over it.
struct Tipo {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* nome;
    const char* pasta;
    const char* arquivo;
    std::function<bool(int versao)> gravar;  // writes version 1 or 2 through the game's writer
    std::function<int()> versao_lida;        // loads the file as the game does; 0 when nothing loads
};

// GoogleTest finds this overload through the type's namespace and prints the name in place of the
// struct's raw bytes.
void PrintTo(const Tipo& t, std::ostream* os) { *os << t.nome; }

// The version travels as the club id, a plain field that comes back on loading. Versions must not
// be 0, which stands for a load that gave nothing.
Tipo tipo_save() {
    return {"save", "MemoryCard", "saveData",
            [](int versao) {
                // A fixed seed gives both versions the same random sequence, so the club id is the
                // difference meant to tell them apart.
                engine::Random rnd(5);
                save_exemplo::montar_temporada(rnd, 0.15f);
                data::Memory_Card card;
                // The snapshot takes no season as an argument: it reads the shared one, so the
                // season has to be built first.
                card.temporada = data::Instantaneo_Save::Tirar<data::Temporada_Full>();
                card.clube_id = versao;
                card.Completar();
                return data::SaveLoad<data::Memory_Card>::Save(card, "MemoryCard", "saveData");
            },
            [] {
                auto card = data::SaveLoad<data::Memory_Card>::Load("MemoryCard", "saveData");
                return card ? card->clube_id : 0;
            }};
}

Tipo tipo_banco() {
    return {"database", "Database", "data",
            [](int versao) {
                data::Database db = teste::mini_db();
                // Here the first club's id carries the version; loading checks that the table has
                // a row before reading it back.
                db.t_clube[0]->clube_id = versao;
                return data::SaveLoad<data::Database>::Save(db, "Database", "data");
            },
            [] {
                auto db = data::SaveLoad<data::Database>::Load("Database", "data");
                return db && !db->t_clube.empty() ? db->t_clube[0]->clube_id : 0;
            }};
}

// The result of the read is not passed on: a file that cannot be read comes back as an empty
// string, just like an empty one.
std::string ler(const fs::path& p) {
    std::string b;
    engine::paths::read_file(p, b);
    return b;
}

// The assertion ends only this helper. The test is marked as failed but goes on with the caller's
// next line.
void gravar_bytes(const fs::path& p, const std::string& b) { ASSERT_TRUE(engine::paths::write_file_atomic(p, b)); }

// Every file of the folder, by name, with its bytes.
std::map<std::string, std::string> pasta(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out[e.path().filename().string()] = ler(e.path());
    return out;
}

// The damages, each a change of the file's bytes.
struct Dano {
    std::string nome;
    // Takes the bytes by value, so the intact ones stay as they are for the next damage.
    std::function<std::string(std::string)> aplicar;
};

// `tamanho` is the size of the intact file in bytes. It must be at least 1, and eight times it
// must fit an int for the random range.
std::vector<Dano> danos(size_t tamanho) {
    std::vector<Dano> out;
    // The fixed seed repeats the same bits on every run, so a failure named by its bit can be met
    // again.
    engine::Random rnd(77);
    for (int i = 0; i < 24; ++i) {
        // The first two rounds take the very first and very last bit of the file, the other 22 a
        // random one.
        const size_t bit = i == 0 ? 0 : i == 1 ? tamanho * 8 - 1 : size_t(rnd.range(0, int(tamanho * 8) - 1));
        out.push_back({"bit " + std::to_string(bit), [bit](std::string b) {
                           // Bit 13 is bit 5 of byte 1: 13 / 8 = 1 and 13 % 8 = 5, so the mask is
                           // 32.
                           b[bit / 8] = char(b[bit / 8] ^ (1 << (bit % 8)));
                           return b;
                       }});
    }
    for (size_t corte : {size_t(0), size_t(1), tamanho / 2, tamanho - 1})
        out.push_back({"cut to " + std::to_string(corte), [corte](std::string b) { return b.substr(0, corte); }});
    out.push_back({"5000 bytes of garbage after the end", [](std::string b) { return b + std::string(5000, '\x5a'); }});
    out.push_back({"a block of zeros", [](std::string b) {
                       // The zeros start a third of the way in and stop at the end of the file at
                       // the latest: with 600 bytes they cover 200 to 599. The stretch must hold
                       // some byte other than zero, or the file is not changed at all.
                       const size_t de = b.size() / 3;
                       return b.replace(de, std::min<size_t>(512, b.size() - de), std::min<size_t>(512, b.size() - de),
                                        '\0');
                   }});
    return out;
}

class ArquivosDanificados : public ::testing::TestWithParam<Tipo> {
protected:
    void SetUp() override {
        // The data folder is a setting of the whole process. Each test points it at its own
        // temporary folder, and TearDown resets it before `dir` is destroyed.
        engine::paths::set_persistent_data(dir.path());
        engine::log::set_quiet(true);
    }
    void TearDown() override {
        engine::log::set_quiet(false);
        engine::paths::set_persistent_data({});
    }
    fs::path arquivo() const { return data::save_load::file_path(GetParam().pasta, GetParam().arquivo); }
    TempDir dir;
};

TEST_P(ArquivosDanificados, EveryDamageIsCaughtTheDamagedFileIsKeptAndTheLastGoodCopyLoads) {
    const Tipo& t = GetParam();
    ASSERT_TRUE(t.gravar(1));
    // The second write turns version 1 into the last good copy, so the file holds 2 and the copy
    // 1. The tests below rely on this pair.
    ASSERT_TRUE(t.gravar(2));
    const fs::path folder = arquivo().parent_path();
    const auto intacta = pasta(folder);
    const std::string bom = ler(arquivo()), anterior = ler(checked::last_good_of(arquivo()));
    // Intact, the file loads as 2, so a 1 further down can only have come from the copy.
    ASSERT_EQ(t.versao_lida(), 2);
    for (const Dano& d : danos(bom.size())) {
        SCOPED_TRACE(d.nome);
        // Each round starts from the intact folder. The round before left a file set aside and a
        // newer save, which would upset the count of set-aside files and the contents of the copy.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& [nome, bytes] : intacta) gravar_bytes(folder / nome, bytes);
        const std::string danificado = d.aplicar(bom);
        // Written past the game's own writer, so the check beside the file is still the one made
        // for the intact bytes.
        gravar_bytes(arquivo(), danificado);

        std::string why;
        EXPECT_EQ(checked::check(arquivo(), danificado, &why), checked::Check::Failed);
        // A new capture for each damage, so the messages looked for belong to this load and not to
        // an earlier round.
        engine::log::Capture log;
        EXPECT_EQ(t.versao_lida(), 1) << "the last good copy";
        EXPECT_TRUE(log.contains("Damaged file: " + arquivo().string()));
        EXPECT_TRUE(log.contains("Loaded the last good copy of " + arquivo().string()));
        EXPECT_TRUE(data::save_load::recovered(t.pasta, t.arquivo));
        // The mark outlives the load, so it is dropped here; otherwise the next round would find
        // it already set.
        data::save_load::forget_recovered(t.pasta, t.arquivo);
        // Nothing stored is lost: the damaged bytes lie aside whole, the good copy is the file again.
        int aside = 0;
        for (const auto& [nome, bytes] : pasta(folder))
            if (nome.rfind(arquivo().filename().string() + ".corrupt-", 0) == 0) {
                ++aside;
                EXPECT_EQ(bytes, danificado);
            }
        EXPECT_EQ(aside, 1);
        EXPECT_EQ(ler(arquivo()), anterior);
        EXPECT_EQ(checked::check(arquivo(), ler(arquivo())), checked::Check::Good);
        // The copy is not used up by the recovery: the file and its copy now both hold version 1.
        EXPECT_EQ(ler(checked::last_good_of(arquivo())), anterior);
        // The next save keeps that copy and writes a whole new file over it.
        EXPECT_TRUE(t.gravar(2));
        EXPECT_EQ(t.versao_lida(), 2);
    }
}

TEST_P(ArquivosDanificados, BothCopiesDamagedLoadNothingAndBothAreKeptAside) {
    const Tipo& t = GetParam();
    ASSERT_TRUE(t.gravar(1));
    ASSERT_TRUE(t.gravar(2));
    const std::string bom = ler(arquivo()), anterior = ler(checked::last_good_of(arquivo()));
    // One copy is cut short and the other grows by a byte, and their old checks stay beside them,
    // so neither matches.
    gravar_bytes(arquivo(), bom.substr(0, bom.size() / 2));
    gravar_bytes(checked::last_good_of(arquivo()), anterior + "x");
    engine::log::Capture log;
    EXPECT_EQ(t.versao_lida(), 0);
    EXPECT_TRUE(log.contains("No good copy of " + arquivo().string() + " is left"));
    // With both moved aside, neither the file nor a copy counts as stored any more.
    EXPECT_FALSE(data::save_load::exists(t.pasta, t.arquivo)) << "the caller starts afresh";
    std::vector<std::string> aside;
    for (const auto& [nome, bytes] : pasta(arquivo().parent_path()))
        if (nome.find(".corrupt-") != std::string::npos) aside.push_back(bytes);
    EXPECT_EQ(aside.size(), 2u);
}

TEST_P(ArquivosDanificados, AFileWithoutACheckLoadsAsItIs) {
    const Tipo& t = GetParam();
    ASSERT_TRUE(t.gravar(2));
    // Written by another tool: no check, no copy beside it.
    for (const fs::path& c : checked::companions_of(arquivo())) fs::remove(c);
    engine::log::Capture log;
    EXPECT_EQ(t.versao_lida(), 2);
    EXPECT_FALSE(log.contains("Damaged file"));
    EXPECT_FALSE(data::save_load::recovered(t.pasta, t.arquivo));
}

TEST_P(ArquivosDanificados, AMissingFileGivesWayToItsLastGoodCopy) {
    const Tipo& t = GetParam();
    ASSERT_TRUE(t.gravar(1));
    ASSERT_TRUE(t.gravar(2));
    fs::remove(arquivo());  // a crash between keeping the copy and writing the new file
    // A last good copy on its own counts as stored. Loading gives its version 1 and also puts the
    // file back in its place.
    EXPECT_TRUE(data::save_load::exists(t.pasta, t.arquivo));
    EXPECT_EQ(t.versao_lida(), 1);
    EXPECT_TRUE(fs::exists(arquivo()));
    data::save_load::forget_recovered(t.pasta, t.arquivo);
}

INSTANTIATE_TEST_SUITE_P(Arquivos, ArquivosDanificados, ::testing::Values(tipo_save(), tipo_banco()),
                         [](const auto& info) { return std::string(info.param.nome); });

// The check itself, over every bit of a real file and every length short of it.
TEST(ChecagemArquivo, EverySingleBitFlipAndEveryCutIsCaught) {
    TempDir dir;
    const fs::path f = dir.path() / "grafo.zvt";
    // Built from fixed arguments rather than from a game's save; its size sets how long the two
    // loops below take.
    const std::string bytes = engine::nrbf::write(nrbf_sample::make_database(3, 11));
    ASSERT_TRUE(checked::write(f, bytes));
    ASSERT_EQ(checked::check(f, bytes), checked::Check::Good);
    std::string b = bytes;
    int caught = 0, tried = 0;
    for (size_t bit = 0; bit < b.size() * 8; ++bit) {
        // Flip, check, flip back: applying the same mask twice restores the byte, so each round
        // differs from the intact bytes in a single bit.
        b[bit / 8] = char(b[bit / 8] ^ (1 << (bit % 8)));
        caught += checked::check(f, b) == checked::Check::Failed;
        ++tried;
        b[bit / 8] = char(b[bit / 8] ^ (1 << (bit % 8)));
    }
    // Runs from the empty file to one byte short. With n bytes both loops make 8n + n checks, 9000
    // for a file of 1000, and counting them gives one comparison at the end instead of thousands.
    for (size_t n = 0; n < bytes.size(); ++n) {
        caught += checked::check(f, std::string_view(bytes).substr(0, n)) == checked::Check::Failed;
        ++tried;
    }
    EXPECT_EQ(caught, tried);
    // A check that is itself garbled judges nothing good.
    gravar_bytes(checked::sum_of(f), "penalti-check 1\nnot a number\n");
    EXPECT_EQ(checked::check(f, bytes), checked::Check::Failed);
}

}  // namespace
