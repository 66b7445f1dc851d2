// penalti-tool play-season: whole seasons, rolled over one into the next, from a fresh data folder.
#include "tools/temporada/play_season.hpp"

#include <gtest/gtest.h>

#include "data/competicao/memory_card.hpp"
#include "data/save_load.hpp"
#include "engine/clock.hpp"
#include "engine/paths.hpp"
#include "support/driver.hpp"

namespace {

// Runs the tool as the command line would, then checks it from two sides: the progress lines it
// printed and the save it left behind.
TEST(PlaySeason, PlaysTwoSeasonsWithoutABrokenInvariantAndSavesTheSecond) {
    penalti::testing::TempDir dir;
    // The fixed date decides the years: the first season starts from 2031, so the second must
    // report and save 2032.
    engine::clock::set_date(2031, 3, 4);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc =
        tools::play_season_main({"--data-dir", dir.path().string(), "--seed", "9", "--club", "1", "--seasons", "2"});
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    // The clock is restored before the checks, so a failing ASSERT cannot leave the fixed date to
    // later tests.
    engine::clock::reset();
    EXPECT_EQ(rc, 0) << err;
    EXPECT_EQ(err.find("broken"), std::string::npos) << err;
    // Dates are padded to two columns, giving "season 1 date  7 ". The closing blank makes the
    // number match as a whole.
    for (int k : {1, 2})
        for (int data = 1; data <= 64; ++data)
            EXPECT_NE(out.find("season " + std::to_string(k) + " date " + std::string(data < 10 ? " " : "") +
                               std::to_string(data) + " "),
                      std::string::npos)
                << "season " << k << " date " << data;
    EXPECT_NE(out.find("season 1 over"), std::string::npos);
    // Searching across the line break proves the order: the titles line must come directly before
    // the next season's start.
    EXPECT_NE(out.find("for club 1\nseason 2 starts"), std::string::npos)
        << "the titles are counted before the roll-over";
    EXPECT_NE(out.find("season 2 starts: year 2032"), std::string::npos)
        << out.substr(out.size() > 400 ? out.size() - 400 : 0);
    EXPECT_NE(out.find("season 2 over"), std::string::npos);

    // The loader reads from the global data folder, so it is pointed at the temporary one for this
    // single load and cleared again right after.
    engine::paths::set_persistent_data(dir.path());
    auto card = data::SaveLoad<data::Memory_Card>::Load("MemoryCard", "saveData");
    engine::paths::set_persistent_data({});
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->temporada && card->temporada->temporada);
    // 65 is one past the last date, 64, so the season was played to its end.
    EXPECT_EQ(card->temporada->temporada->data_atual, 65) << "the save holds the finished second season";
    EXPECT_EQ(card->temporada->temporada->ano_atual, 2032);
    EXPECT_EQ(card->temporada->temporada->clube_id, 1);
}

// Usage errors return 2: the first call lacks --club, the second has a seed that is not a number.
TEST(PlaySeason, ArgumentsAreChecked) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(tools::play_season_main({"--data-dir", "/tmp", "--seed", "1"}), 2);
    EXPECT_EQ(tools::play_season_main({"--data-dir", "/tmp", "--seed", "x", "--club", "1"}), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("usage: penalti-tool play-season"), std::string::npos);
}

}  // namespace
