// The four files the game keeps in its data folder (settings, games service, database,
// save) met with odd things in their place, through whole runs of the headless game:
// every run starts, nothing blocks, and no stored data is lost.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "data/competicao/memorycard_load.hpp"
#include "data/db_load.hpp"
#include "data/servicos_banco.hpp"
#include "engine/paths.hpp"
#include "engine/platform/games_service.hpp"
#include "support/driver.hpp"
#include "tabelas_teste.hpp"

using namespace data;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::TempDir;
namespace fs = std::filesystem;
namespace paths = engine::paths;

namespace {

// One run of the game over `dir`: the boot services loaded, signed in to the games
// service, then every store asked to write once.
struct Execucao {
    explicit Execucao(const fs::path& dir) : driver(opcoes(dir)) {
        // Both services are created by the scene and load over some frames, so the pointers are
        // tested before their `loaded` flags are read.
        EXPECT_TRUE(driver.run_until([&] {
            auto* b = driver.engine().find_with_tag("Database");
            return b && b->get<DB_Load>()->loaded && MemoryCard_Load::instance() && MemoryCard_Load::instance()->loaded;
        }));
        auto& games = engine::GamesService::of(driver.engine());
        bool signed_in = false;
        // The answer is written to a local variable through a reference, so the two frames that
        // let it arrive must pass before the constructor ends.
        games.sign_in([&](bool ok) { signed_in = ok; });
        driver.frames(2);
        EXPECT_TRUE(signed_in);
    }
    // One write for each of the four stores: settings, games service, database and save. It can be
    // repeated within a run, which the test uses to write twice over the same obstacle.
    void escrever_tudo() {
        driver.engine().settings().set_int("Volume", 3);
        engine::GamesService::of(driver.engine()).report_score(42, "Gols");
        driver.engine().find_with_tag("Database")->get<DB_Load>()->SaveData();
        // Waits for the save to finish, so its file is settled before the next step.
        MemoryCard_Load::instance()->SetClube(5).aguardar();
        driver.frames(2);
    }
    // Static because it runs in the initialiser of `driver`, before the object is complete.
    static DriverOptions opcoes(const fs::path& dir) {
        DriverOptions o;
        // Leaves out the game's own setup: the scene below creates just the database and save
        // services that the run needs.
        o.game_setup = false;
        o.data_dir = dir;
        o.scene = "Boot";
        o.setup = [](engine::Engine& e) {
            e.scenes().add("Boot", [](engine::Scene& s) {
                criar_servicos_banco(s, teste::mini());
                MemoryCard_Load::Criar(s);
            });
        };
        return o;
    }
    Driver driver;
};

// `nome` labels failures and is the key to the valid contents; `relativo` starts at the run's data
// folder.
struct Guardado {
    const char* nome;
    fs::path relativo;
};
const Guardado guardados[] = {
    {"settings", "settings.json"},
    {"games service", "games_service.json"},
    {"database", "data/Database/data.zvt"},
    {"save", "data/MemoryCard/saveData.zvt"},
};

// What each file holds after a normal run.
std::map<std::string, std::string> conteudos_validos() {
    TempDir dir;
    {
        // The inner block ends the run before the files are read, so whatever it writes while
        // closing is included.
        Execucao run(dir.path());
        run.escrever_tudo();
    }
    std::map<std::string, std::string> v;
    for (const auto& g : guardados) EXPECT_TRUE(paths::read_file(dir.path() / g.relativo, v[g.nome])) << g.nome;
    return v;
}

// The files set aside for `file`, told by their names: settings.json.corrupt- and whatever
// follows. The folder must exist, or the iterator throws.
std::vector<fs::path> postos_de_lado(const fs::path& file) {
    std::vector<fs::path> v;
    for (auto& f : fs::directory_iterator(file.parent_path()))
        if (f.path().filename().string().rfind(file.filename().string() + ".corrupt-", 0) == 0) v.push_back(f.path());
    return v;
}

bool socket_em(const fs::path& p) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The address has a fixed array for the path, and the copy also needs room for the closing
    // zero, so a path exactly as long as the array is refused too.
    if (p.string().size() >= sizeof addr.sun_path) return false;
    std::strcpy(addr.sun_path, p.c_str());
    // Binding is what creates the socket's entry in the folder, and closing the descriptor does
    // not remove it.
    bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

// The two outcomes allowed: the odd thing is moved aside and a new file written, or it stays
// untouched and the run stores nothing over it.
enum class Espera { PostoDeLado, FicaComoEstava };

struct Caso {
    const char* nome;
    Espera espera;
    // Puts the odd thing at `p` (given the intact bytes); false when this machine cannot.
    std::function<bool(const fs::path& p, const std::string& valido)> montar;
};

}  // namespace

TEST(ArquivosGuardados, OddThingsInPlaceOfAStoredFileNeverStopTheGameNorLoseData) {
    const auto validos = conteudos_validos();
    // Writes straight to disk with no check beside the file, so a truncated one has to be
    // recognised from its contents alone.
    auto escrever = [](const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
        return true;
    };
    const Caso casos[] = {
        {"symbolic-link loop", Espera::PostoDeLado,
         [](auto& p, auto&) { return ::symlink(p.filename().c_str(), p.c_str()) == 0; }},
        {"dangling link", Espera::PostoDeLado,
         [](auto& p, auto&) { return ::symlink("nothing-here", p.c_str()) == 0; }},
        {"FIFO", Espera::PostoDeLado, [](auto& p, auto&) { return ::mkfifo(p.c_str(), 0600) == 0; }},
        {"socket", Espera::PostoDeLado, [](auto& p, auto&) { return socket_em(p); }},
        {"device", Espera::PostoDeLado,
         [](auto& p, auto&) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0; }},  // like /dev/zero
        {"folder", Espera::PostoDeLado, [](auto& p, auto&) { return fs::create_directories(p / "inside"); }},
        {"huge file", Espera::PostoDeLado,
         [](auto& p, auto&) {
             // One byte over the limit is enough, and resizing makes the file that long without
             // writing it.
             std::ofstream(p, std::ios::binary) << "x";
             fs::resize_file(p, paths::max_file_bytes + 1);  // sparse: costs no disk
             return true;
         }},
        {"truncated", Espera::PostoDeLado,
         [&](auto& p, auto& valido) { return escrever(p, valido.substr(0, valido.size() / 2)); }},
        {"damaged and cannot be moved", Espera::FicaComoEstava,
         [&](auto& p, auto& valido) {
             // The fault is set before the file is made; the plain stream that writes it does not
             // go through `paths`, so the fault waits for the game. The damage is noticed, but the
             // file cannot be renamed.
             paths::inject_fault(p, paths::Fault::Rename, EACCES);
             return escrever(p, valido.substr(0, valido.size() / 2));
         }},
        {"read error", Espera::FicaComoEstava,
         [&](auto& p, auto& valido) {
             // Here the bytes are intact and only reading them fails, so moving them aside or
             // writing over them would lose good data.
             paths::inject_fault(p, paths::Fault::Read, EIO);
             return escrever(p, valido);
         }},
    };
    for (const auto& g : guardados) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(g.nome) + ", " + c.nome);
            TempDir dir;
            const fs::path p = dir.path() / g.relativo;
            fs::create_directories(p.parent_path());
            const std::string& valido = validos.at(g.nome);
            if (!c.montar(p, valido)) {
                // Only the device may be refused, since making one needs special rights; any other
                // case that cannot be set up ends the test as failed.
                ASSERT_EQ(std::string(c.nome), "device") << "cannot set up: " << std::strerror(errno);
                continue;  // no device nodes without the right to make them
            }
            struct stat antes {};
            // lstat looks at the link itself, so a loop or a dangling link can be examined without
            // being followed.
            ASSERT_EQ(::lstat(p.c_str(), &antes), 0);
            std::string bytes_antes;
            // Read through a plain stream, because the injected fault would stop the game's own
            // reader. The type is tested first, as opening a FIFO could block.
            if (S_ISREG(antes.st_mode) && c.espera == Espera::FicaComoEstava)
                bytes_antes.assign(std::istreambuf_iterator<char>(std::ifstream(p, std::ios::binary).rdbuf()), {});
            {
                Execucao run(dir.path());
                run.escrever_tudo();
                // The second round shows that the obstacle is handled once: no second file set
                // aside, and no second message about a file left alone.
                run.escrever_tudo();
                EXPECT_TRUE(run.driver.log().contains(p.filename().string()));
                if (c.espera == Espera::FicaComoEstava) {
                    EXPECT_EQ(run.driver.log().count("not written over in this run"), 1) << "said once";
                }
            }
            // Faults belong to the whole process. They are lifted once the run has ended, before
            // the file is read back and before the next case.
            paths::clear_faults();
            if (c.espera == Espera::PostoDeLado) {
                // Kept aside as it was; a sound file takes its place.
                auto aside = postos_de_lado(p);
                ASSERT_EQ(aside.size(), 1u);
                struct stat depois {};
                ASSERT_EQ(::lstat(aside[0].c_str(), &depois), 0);
                // The mask keeps the file type and drops the permissions: a FIFO must still be a
                // FIFO after the move, not a copy of its contents.
                EXPECT_EQ(depois.st_mode & S_IFMT, antes.st_mode & S_IFMT);
                // The status is taken without following links, so a link that leads to a regular
                // file would not pass.
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p)));
                std::string novo;
                EXPECT_TRUE(paths::read_file(p, novo));
                EXPECT_FALSE(novo.empty());
            } else {
                // Left exactly where and as it was, never written over.
                EXPECT_TRUE(postos_de_lado(p).empty());
                std::string depois;
                ASSERT_TRUE(paths::read_file(p, depois));
                // Guards the comparison that follows, which two empty strings would also pass.
                EXPECT_FALSE(bytes_antes.empty());
                EXPECT_TRUE(depois == bytes_antes) << "the file changed";
            }
            // The next run, with the fault gone, reads a file the game can use.
            if (c.espera == Espera::FicaComoEstava && std::string(c.nome) == "read error") {
                Execucao again(dir.path());
                EXPECT_FALSE(again.driver.log().contains("could not be read"));
                EXPECT_EQ(MemoryCard_Load::instance()->GetClube(), 5);
            }
        }
    }
}

// A read error on an intact file is told apart from damage by the reader itself.
TEST(ArquivosGuardados, TheReaderTellsMissingDamagedUnreadableAndRead) {
    TempDir dir;
    const fs::path f = dir.path() / "f";
    EXPECT_EQ(paths::read_stored(f).found, paths::Found::Missing);
    { std::ofstream(f, std::ios::binary) << ""; }
    auto empty = paths::read_stored(f);
    EXPECT_EQ(empty.found, paths::Found::Read);  // an empty file is read, as empty
    EXPECT_EQ(empty.bytes, "");
    { std::ofstream(f, std::ios::binary) << "abc"; }
    EXPECT_EQ(paths::read_stored(f).bytes, "abc");
    paths::inject_fault(f, paths::Fault::Read, EIO);
    EXPECT_EQ(paths::read_stored(f).found, paths::Found::Unreadable);
    // A failed read must leave the caller's string as it was, so a default set beforehand
    // survives.
    std::string out = "before";
    EXPECT_FALSE(paths::read_file(f, out));
    EXPECT_EQ(out, "before");
    paths::clear_faults();
    // The target is relative to the link's folder. A stored file behind a link is judged damaged,
    // while the general reader follows it.
    fs::create_symlink("f", dir.path() / "link");
    EXPECT_EQ(paths::read_stored(dir.path() / "link").found, paths::Found::Damaged);
    EXPECT_TRUE(paths::read_file(dir.path() / "link", out)) << "shipped files may be links";
    EXPECT_EQ(out, "abc");
    // A name of 5000 characters is longer than file systems accept. The error says nothing of
    // whether a file is there, so it must not pass for a missing one.
    EXPECT_EQ(paths::read_stored(dir.path() / std::string(5000, 'n')).found, paths::Found::Unreadable);
}
