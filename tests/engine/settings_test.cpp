// The persistent key-value store across runs.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/engine.hpp"
#include "engine/paths.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::TempDir;
namespace fs = std::filesystem;

TEST(Settings, ValuesWrittenInOneRunAreReadInTheNext) {
    TempDir dir;
    DriverOptions o;
    o.game_setup = false;
    o.data_dir = dir.path();
    {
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
    EXPECT_EQ(s.get_int("JoystickSpeed", 20), 20);
    EXPECT_EQ(s.get_int("DB_Version", 7), 7);  // a string read as an int gives the fallback
    s.delete_all();
    EXPECT_FALSE(s.has_key("LockOrientation"));
}

TEST(Settings, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    TempDir dir;
    for (std::string junk : {std::string("{\"a\": {\"t\":\"i\""), std::string("\x00\x01garbage", 9), std::string("[1,2]"),
                             std::string("{\"k\": {\"t\":\"q\",\"v\":1}}")}) {
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        { std::ofstream(dir.path() / "settings.json", std::ios::binary) << junk; }
        log::Capture cap;
        log::set_quiet(true);
        Settings s(dir.path() / "settings.json");
        log::set_quiet(false);
        EXPECT_FALSE(s.has_key("a"));
        EXPECT_TRUE(cap.contains("damaged")) << junk;
        int aside = 0;
        for (auto& f : fs::directory_iterator(dir.path()))
            if (f.path().filename().string().find("settings.json.corrupt-") == 0) ++aside;
        EXPECT_EQ(aside, 1) << junk;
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
    ASSERT_TRUE(paths::write_file_atomic(target, "two"));
    std::string back;
    ASSERT_TRUE(paths::read_file(target, back));
    EXPECT_EQ(back, "two");
    int files = 0;
    for ([[maybe_unused]] auto& f : fs::directory_iterator(dir.path())) ++files;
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
        s.set_string("Name", std::string("Jo\xe3o", 4));  // Latin-1 text, not UTF-8
        EXPECT_TRUE(s.save());
    }
    log::Capture cap;
    Settings again(file);
    EXPECT_FALSE(cap.contains("damaged"));
    EXPECT_EQ(again.get_int("LockOrientation"), 1);
    EXPECT_TRUE(std::isnan(again.get_float("Nan", 1)));
    EXPECT_EQ(again.get_float("Inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(again.get_float("MinusInf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(again.has_key("Name"));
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
        aside.push_back(paths::set_aside(file));
    }
    std::vector<std::string> kept;
    for (const auto& p : aside) {
        std::string text;
        ASSERT_FALSE(p.empty());
        EXPECT_TRUE(paths::read_file(p, text));
        kept.push_back(text);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
}
