// Our object-graph files against the .NET runtime's own binary formatter
// (mono): it reads what we write, and we read what it writes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/nrbf/nrbf.hpp"
#include "engine/paths.hpp"
#include "support/nrbf_sample_model.hpp"

namespace fs = std::filesystem;
namespace nrbf = engine::nrbf;

namespace {

std::string read_all(const fs::path& p) {
    std::string s;
    engine::paths::read_file(p, s);
    return s;
}

TEST(NrbfInterop, TheRuntimeFormatterReadsOurFilesAndWeReadItsFiles) {
    const char* exe = std::getenv("NRBF_INTEROP_EXE");
    const char* mono = std::getenv("MONO");
    // Both variables are needed: without either one the test counts as skipped, not failed.
    if (!exe || !mono) GTEST_SKIP() << "mono not available";
    // The process id keeps test processes running at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("penalti-interop-" + std::to_string(::getpid()));
    fs::create_directories(dir);

    const auto probe = nrbf_sample::make_probe();
    const auto db = nrbf_sample::make_database(25, 12);
    // These bytes are also the reference that both round trips are compared with at the end.
    const std::string probe_bytes = nrbf::write(*probe), db_bytes = nrbf::write(db);
    ASSERT_TRUE(engine::paths::write_file_atomic(dir / "probe.nrbf", probe_bytes));
    ASSERT_TRUE(engine::paths::write_file_atomic(dir / "db.nrbf", db_bytes));

    // Arguments go in pairs, our file and then the one to write back. The single quotes keep paths
    // with spaces whole, and 2>&1 brings error text into the failure message.
    std::string command = std::string(mono) + " '" + exe + "' '" + (dir / "probe.nrbf").string() + "' '" +
        (dir / "probe.mono").string() + "' '" + (dir / "db.nrbf").string() + "' '" + (dir / "db.mono").string() +
        "' 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    int status = ::pclose(pipe);
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is tested first.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

    // The runtime's files, with the few values the C# side changed.
    auto probe_back = nrbf::read<nrbf_sample::Probe>(read_all(dir / "probe.mono"));
    ASSERT_TRUE(probe_back) << probe_back.error();
    EXPECT_EQ(probe_back->s, "written by mono");
    EXPECT_EQ(probe_back->children[0]->i, 4242);  // one object behind next and the list
    // Undoing the edits makes a byte comparison possible. The number is reset through next alone:
    // were children[0] a separate copy, it would keep 4242 and the bytes would differ.
    probe_back->s = probe->s;
    probe_back->next->i = probe->next->i;
    EXPECT_EQ(nrbf::write(*probe_back), probe_bytes) << "values, nulls or sharing changed";

    auto db_back = nrbf::read<nrbf_sample::Database>(read_all(dir / "db.mono"));
    ASSERT_TRUE(db_back) << db_back.error();
    EXPECT_EQ(db_back->ligas[1]->clubes[0]->nome, "mono");
    // The same check on sharing: the name was read through ligas[1] but is restored through
    // clubes[20].
    db_back->clubes[20]->nome = db.clubes[20]->nome;
    EXPECT_EQ(nrbf::write(*db_back), db_bytes) << "values, nulls or sharing changed";
    fs::remove_all(dir);
}

}  // namespace
