// The persistent key-value store across runs.
#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

#include "engine/engine.hpp"
#include "engine/paths.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::TempDir;
namespace fs = std::filesystem;

// Two Drivers share one data folder, one after the other, so a value reaches the second only by
// being written out and loaded again. A key deleted before the write must stay gone.
TEST(Settings, ValuesWrittenInOneRunAreReadInTheNext) {
    TempDir dir;
    DriverOptions o;
    o.game_setup = false;
    o.data_dir = dir.path();
    {
        // The inner scope ends the first run before the second Driver is built on the same
        // data_dir. The references to settings belong to their own Driver and must not outlive it.
        Driver d(o);
        auto& s = d.engine().settings();
        s.set_int("LockOrientation", 1);
        s.set_float("Volume", 0.25f);
        s.set_string("DB_Version", "0.1.0");
        s.set_int("Gone", 5);
        s.delete_key("Gone");
        d.frames(1);  // written at the end of the frame
    }
    Driver d(o);
    auto& s = d.engine().settings();
    EXPECT_EQ(s.get_int("LockOrientation"), 1);
    EXPECT_FLOAT_EQ(s.get_float("Volume"), 0.25f);
    EXPECT_EQ(s.get_string("DB_Version"), "0.1.0");
    EXPECT_FALSE(s.has_key("Gone"));
    // This key was never set, so the caller's fallback of 20 comes back. The next check gets its
    // fallback for another reason: the key exists but holds another type.
    EXPECT_EQ(s.get_int("JoystickSpeed", 20), 20);
    EXPECT_EQ(s.get_int("DB_Version", 7), 7);  // a string read as an int gives the fallback
    s.delete_all();
    EXPECT_FALSE(s.has_key("LockOrientation"));
}

TEST(Settings, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    TempDir dir;
    // Three kinds of damage: JSON cut off before its closing braces, bytes that are not JSON, and
    // valid JSON whose top level is an array, not an object. The explicit length 9 matters:
    // without it the string would end at its leading zero byte and the file would be empty.
    for (std::string junk :
         {std::string("{\"a\": {\"t\":\"i\""), std::string("\x00\x01garbage", 9), std::string("[1,2]")}) {
        // Each round starts with an empty folder, since the copy set aside in the round before
        // would otherwise be counted below.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        { std::ofstream(dir.path() / "settings.json", std::ios::binary) << junk; }
        log::Capture cap;
        log::set_quiet(true);
        // The constructor itself reads the file, finds the damage and moves the file away, so the
        // capture must exist before this line.
        Settings s(dir.path() / "settings.json");
        log::set_quiet(false);
        EXPECT_FALSE(s.has_key("a"));
        EXPECT_TRUE(cap.contains("damaged")) << junk;
        // The set-aside name starts with the file's own name, then ".corrupt-" and a varying
        // ending, so the test matches on the prefix and counts one match per damaged file.
        int aside = 0;
        for (auto& f : fs::directory_iterator(dir.path()))
            if (f.path().filename().string().find("settings.json.corrupt-") == 0) ++aside;
        EXPECT_EQ(aside, 1) << junk;
        // With the damaged file out of the way the store must be fully usable: a save to the same
        // path works, and a second store reads the value back.
        s.set_int("a", 1);
        EXPECT_TRUE(s.save());
        Settings again(dir.path() / "settings.json");
        EXPECT_EQ(again.get_int("a"), 1);
    }
}

TEST(Settings, AtomicWriteLeavesNoTemporaryBehind) {
    TempDir dir;
    auto target = dir.path() / "f.bin";
    ASSERT_TRUE(paths::write_file_atomic(target, "one"));
    // The second write goes over an existing file, so it must replace the content, not append to
    // it or refuse.
    ASSERT_TRUE(paths::write_file_atomic(target, "two"));
    std::string back;
    ASSERT_TRUE(paths::read_file(target, back));
    EXPECT_EQ(back, "two");
    int files = 0;
    for ([[maybe_unused]] auto& f : fs::directory_iterator(dir.path())) ++files;
    // Only the target may be left; a temporary file that was not renamed or removed would make
    // this 2.
    EXPECT_EQ(files, 1);
    std::string err;
    EXPECT_FALSE(paths::write_file_atomic(dir.path() / "missing-file-as-dir" / "x" / "\0bad", "z", &err) &&
                 err.empty());
}

// Values the file format cannot hold as they are must neither crash the save nor make
// the next start throw every other setting away.
TEST(Settings, OddValuesSurviveASaveAndKeepTheOtherSettings) {
    TempDir dir;
    const auto file = dir.path() / "settings.json";
    {
        Settings s(file);
        s.set_int("LockOrientation", 1);
        s.set_float("Nan", std::numeric_limits<float>::quiet_NaN());
        s.set_float("Inf", std::numeric_limits<float>::infinity());
        s.set_float("MinusInf", -std::numeric_limits<float>::infinity());
        // The length 4 counts J, o, the single byte e3 and o. That byte is not valid UTF-8 here,
        // and JSON text must be, so the save has to cope with it instead of failing.
        s.set_string("Name", std::string("Jo\xe3o", 4));  // Latin-1 text, not UTF-8
        EXPECT_TRUE(s.save());
    }
    log::Capture cap;
    Settings again(file);
    EXPECT_FALSE(cap.contains("damaged"));
    EXPECT_EQ(again.get_int("LockOrientation"), 1);
    // The fallback is 1, so a NaN here proves the entry was stored and read; a dropped entry would
    // give 1.
    EXPECT_TRUE(std::isnan(again.get_float("Nan", 1)));
    EXPECT_EQ(again.get_float("Inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(again.get_float("MinusInf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(again.has_key("Name"));
    // Just the two characters before the odd byte are compared, so the test does not fix what the
    // store puts in that byte's place.
    EXPECT_EQ(again.get_string("Name").substr(0, 2), "Jo");

    // A file from before, holding null where a NaN was, keeps its other settings too.
    { std::ofstream(file, std::ios::binary) << R"({"Volume": {"t":"f","v":null}, "A": {"t":"i","v":2}})"; }
    Settings older(file);
    EXPECT_TRUE(std::isnan(older.get_float("Volume", 1)));
    EXPECT_EQ(older.get_int("A"), 2);
}

// Two damaged copies of one file set aside in quick succession are both kept.
TEST(Settings, SettingAsideTwiceKeepsBothDamagedCopies) {
    TempDir dir;
    const auto file = dir.path() / "saveData.zvt";
    log::Capture cap;
    std::vector<fs::path> aside;
    for (std::string junk : {"first", "second", "third"}) {
        { std::ofstream(file, std::ios::binary) << junk; }
        // Each pass writes the same path again after the last copy was moved, and set_aside
        // returns where that copy went.
        aside.push_back(paths::set_aside(file));
    }
    std::vector<std::string> kept;
    // The copies are read after the last one was set aside. Had two of them been given the same
    // name, the later text would show up twice and the final comparison would fail.
    for (const auto& p : aside) {
        std::string text;
        ASSERT_FALSE(p.empty());
        EXPECT_TRUE(paths::read_file(p, text));
        kept.push_back(text);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
}

// One bad entry costs only itself; numbers beyond their type are clamped, never wrapped.
TEST(Settings, EachEntryIsReadOnItsOwnAndNumbersAreClamped) {
    // The value is a double because it holds every int and float limit exactly.
    // 18446744073709551615 is 2^64 - 1, which would turn into -1 if forced into a signed 64-bit
    // number; it must give INT_MAX. 2.9 loses its fraction and gives 2, and a whole 12 is accepted
    // for a float. The rows not kept have a value of the wrong type, an unknown or absent "t", no
    // "v", or no object at all.
    const struct {
        const char* entry;  // the JSON of the entry "k"
        bool kept;
        double value;  // what get_int or get_float gives, when kept
        bool is_float;
    } cases[] = {
        {R"({"t":"i","v":7})", true, 7, false},
        {R"({"t":"i","v":1e300})", true, INT_MAX, false},
        {R"({"t":"i","v":-1e300})", true, INT_MIN, false},
        {R"({"t":"i","v":99999999999})", true, INT_MAX, false},
        {R"({"t":"i","v":-99999999999})", true, INT_MIN, false},
        {R"({"t":"i","v":18446744073709551615})", true, INT_MAX, false},
        {R"({"t":"i","v":2.9})", true, 2, false},
        {R"({"t":"f","v":1e300})", true, FLT_MAX, true},
        {R"({"t":"f","v":-1e300})", true, -FLT_MAX, true},
        {R"({"t":"f","v":12})", true, 12, true},
        {R"({"t":"i","v":"twelve"})", false, 0, false},
        {R"({"t":"i","v":true})", false, 0, false},
        {R"({"t":"f","v":"fast"})", false, 0, true},
        {R"({"t":"s","v":3})", false, 0, false},
        {R"({"t":"q","v":1})", false, 0, false},
        {R"({"v":1})", false, 0, false},
        {R"({"t":"i"})", false, 0, false},
        {R"(5)", false, 0, false},
    };
    // The entry under test is spliced between two good ones, "A" and "Z", so the checks show that
    // a bad entry harms neither the one before it nor the one after it.
    for (const auto& c : cases) {
        TempDir dir;
        const auto file = dir.path() / "settings.json";
        {
            std::ofstream(file, std::ios::binary)
                << R"({"A": {"t":"i","v":1}, "k": )" << c.entry << R"(, "Z": {"t":"s","v":"z"}})";
        }
        log::Capture cap;
        log::set_quiet(true);
        Settings s(file);
        log::set_quiet(false);
        EXPECT_EQ(s.get_int("A"), 1) << c.entry;
        EXPECT_EQ(s.get_string("Z"), "z") << c.entry;
        EXPECT_EQ(s.has_key("k"), c.kept) << c.entry;
        EXPECT_FALSE(cap.contains("damaged")) << c.entry;
        // A dropped entry must be named in the log with its key in quotes, although the file as a
        // whole is not reported as damaged.
        if (!c.kept) EXPECT_TRUE(cap.contains("\"k\"")) << c.entry << ": the dropped entry is named";
        else if (c.is_float) EXPECT_EQ(s.get_float("k"), float(c.value)) << c.entry;
        else EXPECT_EQ(s.get_int("k"), int(c.value)) << c.entry;
        EXPECT_TRUE(fs::exists(file)) << "not set aside";
    }
}

TEST(Settings, ARepeatedSaveFailureIsLoggedOnceUntilASaveWorks) {
    TempDir dir;
    const auto file = dir.path() / "settings.json";
    Settings s(file);
    // Something in the way of the temporary file every save writes first.
    const fs::path block = dir.path() / (".settings.json.tmp-" + std::to_string(::getpid()));
    // A directory with something inside cannot be opened for writing as a file, nor deleted by a
    // plain remove, so every save fails until remove_all clears it.
    fs::create_directories(block / "x");
    log::Capture cap;
    log::set_quiet(true);
    for (int i = 0; i < 50; ++i) {
        s.set_int("n", i);
        EXPECT_FALSE(s.save());
    }
    // Fifty failed saves in a row give one message.
    EXPECT_EQ(cap.count("settings not saved"), 1);
    fs::remove_all(block);
    EXPECT_TRUE(s.save());
    fs::create_directories(block / "x");
    // Nothing was set since the save that worked, yet this one must fail too: save() tries to
    // write even without a new change. The capture keeps counting from the start, so one message
    // from the loop and one from here make 2.
    EXPECT_FALSE(s.save());
    log::set_quiet(false);
    EXPECT_EQ(cap.count("settings not saved"), 2) << "said again after a save that worked";
    fs::remove_all(block);
}

TEST(Settings, EverySaveRemovesTemporariesOfInterruptedSavesOnly) {
    TempDir dir;
    const auto file = dir.path() / "settings.json";
    // A process id that cannot be running (above the kernel's limit) and this process's own.
    const fs::path stale = dir.path() / ".settings.json.tmp-2147483646";
    const fs::path other = dir.path() / ".other.json.tmp-2147483646";
    // This uses the parent's process id, which belongs to a running process. This process's own id
    // would not do, as that is the name its own save writes to.
    const fs::path live = dir.path() / (".settings.json.tmp-" + std::to_string(::getppid()));
    for (auto& p : {stale, other, live}) std::ofstream(p) << "half";
    // No settings.json exists yet, so the store starts without a file; the clean-up is checked
    // after its first save.
    Settings s(file);
    s.set_int("a", 1);
    ASSERT_TRUE(s.save());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(other)) << "another file's temporary is not this save's";
    EXPECT_TRUE(fs::exists(live)) << "a running process's temporary stays";
}

TEST(Log, TheLogFileIsRotatedAtItsBound) {
    TempDir dir;
    const std::string file = (dir.path() / "penalti.log").string();
    log::set_quiet(true);
    log::set_file(file, 1000);
    // Lines take 47 or 48 bytes with their newline, about 4790 bytes in all. At most 1000 fit in a
    // file, so the log rotates several times: 21 lines make 998 bytes, and later files hold 20
    // lines, or 960 bytes. That is why the older file must be above 900.
    for (int i = 0; i < 100; ++i) log::line("line " + std::to_string(i) + std::string(40, '.'));
    log::set_file("");
    log::set_quiet(false);
    EXPECT_LE(fs::file_size(file), 1000u);
    EXPECT_LE(fs::file_size(file + ".1"), 1000u);
    EXPECT_GT(fs::file_size(file + ".1"), 900u);
    std::string last;
    ASSERT_TRUE(paths::read_file(file, last));
    EXPECT_NE(last.find("line 99"), std::string::npos);
    int files = 0;
    for ([[maybe_unused]] auto& f : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 2) << "one older file kept, no more";
    // A new run appending to a full file starts a new one.
    log::set_file(file, 100);
    log::line("next run");
    log::set_file("");
    std::string next;
    ASSERT_TRUE(paths::read_file(file, next));
    EXPECT_EQ(next, "next run\n");
}
