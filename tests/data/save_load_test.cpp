// SaveLoad<T>: file layout, log lines, atomic replacement and damaged files.
#include "data/save_load.hpp"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.hpp"
#include "engine/nrbf/byte_writer.hpp"
#include "engine/paths.hpp"
#include "engine/random.hpp"
#include "support/nrbf_sample_model.hpp"

namespace fs = std::filesystem;
using data::SaveLoad;
using nrbf_sample::Database;
using nrbf_sample::Probe;

namespace {

// Gives each test its own persistent data folder and a quiet log. Both are process-wide settings,
// so TearDown puts them back for tests of other fixtures.
class SaveLoadTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test processes running side by side out of each
        // other's folders.
        root_ = fs::temp_directory_path() /
            ("penalti-saveload-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left.
        fs::remove_all(root_);
        fs::create_directories(root_);
        engine::paths::set_persistent_data(root_);
        engine::log::set_quiet(true);
    }
    void TearDown() override {
        engine::log::set_quiet(false);
        engine::paths::set_persistent_data({});
        fs::remove_all(root_);
    }
    static std::string slurp(const fs::path& p) {
        std::string s;
        engine::paths::read_file(p, s);
        return s;
    }
    static void put(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of the statement and
        // the bytes are on file before the caller goes on.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Directory order is unspecified, so index the result only when one file is expected; names_in
    // returns a sorted set for comparing several.
    std::vector<fs::path> files_in(const fs::path& dir) const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
        return out;
    }
    // The names in a folder: the file and its companions (check, last good copy), never a temporary.
    std::set<std::string> names_in(const fs::path& dir) const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
        return out;
    }
    fs::path root_;
};

TEST_F(SaveLoadTest, PathIsDataFolderFileZvtUnderPersistentData) {
    EXPECT_EQ(SaveLoad<Probe>::GetFilePath("MemoryCard", "saveData"),
              (root_ / "data/MemoryCard/saveData.zvt").string());
    EXPECT_EQ(SaveLoad<Database>::GetFilePath("Database", "data"), (root_ / "data/Database/data.zvt").string());
}

TEST_F(SaveLoadTest, ExistFileIsFalseForAnEmptyFolder) {
    fs::create_directories(root_ / "data/MemoryCard");
    EXPECT_FALSE(SaveLoad<Probe>::ExistFile("MemoryCard", "saveData"));
    put(root_ / "data/MemoryCard/saveData.zvt", "x");
    EXPECT_TRUE(SaveLoad<Probe>::ExistFile("MemoryCard", "saveData"));
}

TEST_F(SaveLoadTest, FirstSaveCreatesTheFoldersAndLogsThatNoFileWasThere) {
    // Captures from before the save, since the missing-file line is logged while saving.
    engine::log::Capture log;
    Database db = nrbf_sample::make_database(4, 12);
    ASSERT_TRUE(SaveLoad<Database>::Save(db, "Database", "data"));
    const std::string path = SaveLoad<Database>::GetFilePath("Database", "data");
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_TRUE(log.contains("File not found: " + path));
    EXPECT_FALSE(log.contains("Deleted file: "));
    EXPECT_EQ(names_in(root_ / "data/Database"), (std::set<std::string>{"data.zvt", "data.zvt.sum"}));
}

TEST_F(SaveLoadTest, SaveOverAnOldFileReplacesItWhole) {
    Probe small;
    small.i = 1;
    Probe big = *nrbf_sample::make_probe();
    // Makes the old file much longer than the new one, so a tail left by overwriting in place
    // would show in the byte comparison.
    big.s = std::string(5000, 'b');
    ASSERT_TRUE(SaveLoad<Probe>::Save(big, "MemoryCard", "saveData"));
    // Starts after the first save, so the deletion line can come only from the second.
    engine::log::Capture log;
    ASSERT_TRUE(SaveLoad<Probe>::Save(small, "MemoryCard", "saveData"));
    const std::string path = SaveLoad<Probe>::GetFilePath("MemoryCard", "saveData");
    EXPECT_TRUE(log.contains("Deleted file: " + path));
    EXPECT_EQ(slurp(path), engine::nrbf::write(small));  // never appended
    auto back = SaveLoad<Probe>::Load("MemoryCard", "saveData");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->i, 1);
    EXPECT_TRUE(log.contains("Load completo!"));
}

TEST_F(SaveLoadTest, LoadKeepsSharedObjectsShared) {
    Database db = nrbf_sample::make_database(21, 11);
    ASSERT_TRUE(SaveLoad<Database>::Save(db, "Database", "data"));
    auto back = SaveLoad<Database>::Load("Database", "data");
    ASSERT_TRUE(back);
    // Compares addresses: a league entry loaded as a separate, equal club would fail.
    EXPECT_EQ(back->ligas[1]->clubes[0], back->clubes[20]);
}

TEST_F(SaveLoadTest, LoadWithoutFolderOrFileGivesNone) {
    engine::log::Capture log;
    EXPECT_FALSE(SaveLoad<Probe>::Load("MemoryCard", "saveData"));
    EXPECT_TRUE(log.contains("File or path does not exist! " + SaveLoad<Probe>::GetFilePath("MemoryCard", "saveData")));
    // With the folder present but no file, Load takes another path and logs a different line. The
    // capture spans both calls, so the last check covers both.
    fs::create_directories(root_ / "data/MemoryCard");
    EXPECT_FALSE(SaveLoad<Probe>::Load("MemoryCard", "saveData"));
    EXPECT_TRUE(log.contains("Arquivo em uso! "));
    EXPECT_FALSE(log.contains("Load completo!"));
}

TEST_F(SaveLoadTest, ClearDeletesOrReportsAMissingFile) {
    ASSERT_TRUE(SaveLoad<Probe>::Save(Probe{}, "MemoryCard", "saveData"));
    const std::string path = SaveLoad<Probe>::GetFilePath("MemoryCard", "saveData");
    engine::log::Capture log;
    SaveLoad<Probe>::Clear("MemoryCard", "saveData");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(log.contains("Deleted file: " + path));
    SaveLoad<Probe>::Clear("MemoryCard", "saveData");
    EXPECT_TRUE(log.contains("File not found: " + path));
    // Counts over both Clear calls, which together may log just one warning.
    EXPECT_EQ(log.warnings(), 1);
}

// Every damaged file gives none and is kept aside, byte for byte.
TEST_F(SaveLoadTest, UndecodableFilesAreSetAside) {
    const std::string good = engine::nrbf::write(*nrbf_sample::make_probe());
    std::string flipped = good;
    // The stream header takes 17 bytes, one for its record type and four 32-bit integers, so index
    // 17 is the first byte after it.
    flipped[17] = char(0x63);           // the first record's type
    engine::nrbf::ByteWriter dangling;  // a Probe whose first member names a missing object
    dangling.header(1);
    // Library id 2 is named again at the end of the class record below, so that link resolves and
    // the only broken one is the reference to 99.
    dangling.library(2, engine::nrbf::kLibraryName);
    dangling.record(engine::nrbf::RecordType::ClassWithMembersAndTypes);
    // After the type byte come object id 1, the class name, a count of one member, its name and
    // its type, then the library id. The member's value follows, as a reference to an id that no
    // record defines.
    dangling.i32(1);
    dangling.lps("Probe");
    dangling.i32(1);
    dangling.lps("next");
    dangling.u8(std::uint8_t(engine::nrbf::BinaryType::Object));
    dangling.i32(2);
    dangling.reference(99);
    dangling.end();
    std::string huge = good.substr(0, 17);  // a text that claims 2 GB
    // The explicit length of 10 is needed: built from the bare literal, the string would stop at
    // its first zero byte, after two characters.
    huge += std::string("\x06\x05\x00\x00\x00\xff\xff\xff\xff\x07", 10);
    struct Damaged {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // Each case carries a piece of its own log message, so a file refused for another reason than
    // the intended one fails the test.
    const Damaged cases[] = {
        {"dangling reference", dangling.take(), "missing object 99"},
        {"huge length", huge, "too long"},
        {"empty", "", "empty"},
        {"truncated", good.substr(0, good.size() / 2), "truncated"},
        {"no end record", good.substr(0, good.size() - 1), "truncated"},
        {"flipped record type", flipped, "unknown record type"},
        {"not a stream", "PNG\r\n\x1a\n garbage", "no header"},
        {"wrong root class", engine::nrbf::write(nrbf_sample::Jogador{}), "the root is a Jogador"},
    };
    const fs::path dir = root_ / "data/MemoryCard";
    for (const auto& [name, bytes, reason] : cases) {
        SCOPED_TRACE(name);
        // Removes the file set aside by the previous case; otherwise the count of one below would
        // fail from the second case on.
        fs::remove_all(dir);
        put(dir / "saveData.zvt", bytes);
        engine::log::Capture log;
        EXPECT_FALSE(SaveLoad<Probe>::Load("MemoryCard", "saveData"));
        // Setting aside renames the file, so the save slot reads as empty and the next save starts
        // fresh.
        EXPECT_FALSE(SaveLoad<Probe>::ExistFile("MemoryCard", "saveData"));
        EXPECT_TRUE(log.contains("Cannot decode"));
        EXPECT_TRUE(log.contains(reason));
        auto left = files_in(dir);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_NE(left[0].filename().string().find("saveData.zvt.corrupt-"), std::string::npos);
        EXPECT_EQ(slurp(left[0]), bytes);
    }
}

// A save that cannot be completed (here: the disk refuses more than a few
// bytes) reports failure and leaves the earlier file as it was.
TEST_F(SaveLoadTest, FailedSaveKeepsTheOldFile) {
    Database small = nrbf_sample::make_database(2, 11);
    ASSERT_TRUE(SaveLoad<Database>::Save(small, "Database", "data"));
    const std::string before = slurp(SaveLoad<Database>::GetFilePath("Database", "data"));
    // The size limit is set in a child process because it applies to the whole process and would
    // also hit the test runner's own files.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Passing the limit raises SIGXFSZ, which kills the process by default. Ignored, it lets
        // the write fail with an error that Save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string why;
        // The exit code carries the result to the parent: 0 for a failure with a reason, 1 if the
        // save went through, 2 for a failure without one. _exit skips the exit handlers and stream
        // flushing inherited from the parent.
        bool ok = SaveLoad<Database>::Save(nrbf_sample::make_database(50, 22), "Database", "data", &why);
        ::_exit(ok ? 1 : why.empty() ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code, so this must hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save should fail with a reason";
    EXPECT_EQ(slurp(SaveLoad<Database>::GetFilePath("Database", "data")), before);
    // One completed save leaves only the file and its sum, so the .prev pair was made by the
    // failed attempt before it gave up. No temporary may remain.
    EXPECT_EQ(names_in(root_ / "data/Database"),
              (std::set<std::string>{"data.zvt", "data.zvt.sum", "data.zvt.prev", "data.zvt.prev.sum"}));
    // The earlier file still passes its check: it loads, not its last good copy.
    engine::log::Capture log;
    auto back = SaveLoad<Database>::Load("Database", "data");
    ASSERT_TRUE(back);
    EXPECT_EQ(engine::nrbf::write(*back), before);
    EXPECT_FALSE(log.contains("last good copy"));
}

// A saving process killed at any moment leaves a file that loads: the old
// graph or the new one, whole.
TEST_F(SaveLoadTest, KilledWhileSavingLeavesALoadableFile) {
    const Database a = nrbf_sample::make_database(120, 22);
    Database b = nrbf_sample::make_database(120, 22);
    // The two graphs differ in this one name, so the bytes found after a kill tell which of them
    // was saved.
    b.clubes[0]->nome = "changed";
    const std::string bytes_a = engine::nrbf::write(a), bytes_b = engine::nrbf::write(b);
    ASSERT_TRUE(SaveLoad<Database>::Save(a, "Database", "data"));
    // The fixed seed repeats the same delays on each run, though where the kill lands still
    // depends on scheduling.
    engine::Random random(7);
    int saw_b = 0;
    // The folder is not reset between rounds, so each child starts from whatever the previous kill
    // left there.
    for (int round = 0; round < 12; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never returns; only the kill ends it. Even turns write b and odd turns a, so each
            // child begins with b. The parent waits between 0 and about 60 ms before killing it.
            for (int i = 0;; ++i) SaveLoad<Database>::Save(i % 2 ? a : b, "Database", "data");
        }
        ::usleep(useconds_t(random.range(0, 60000)));
        ::kill(child, SIGKILL);
        // The child is reaped before loading, so nothing is still writing when the file is read.
        int status;
        ::waitpid(child, &status, 0);
        auto back = SaveLoad<Database>::Load("Database", "data");
        ASSERT_TRUE(back) << "round " << round;
        std::string again = engine::nrbf::write(*back);
        // A mixture of both graphs, or a partly written one, would match neither byte string.
        ASSERT_TRUE(again == bytes_a || again == bytes_b) << "round " << round;
        saw_b += again == bytes_b;
    }
    // Recorded and not asserted, because which graph survives is a matter of timing.
    RecordProperty("rounds_ending_on_the_new_graph", saw_b);
    // The next save clears what killed saves left behind.
    ASSERT_TRUE(SaveLoad<Database>::Save(a, "Database", "data"));
    // Repeated kills may leave temporaries behind; after one undisturbed save only the file, its
    // last good copy and their sums may remain.
    EXPECT_EQ(names_in(root_ / "data/Database"),
              (std::set<std::string>{"data.zvt", "data.zvt.sum", "data.zvt.prev", "data.zvt.prev.sum"}));
}

}  // namespace
