// Resources made ahead of need on the worker queue: off the main thread, joining the cache
// on it, never made twice, and what the making logs reaching the log.
#include <gtest/gtest.h>
#include <thread>

#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::engine_only;

namespace {
// A provider under its own prefix that counts its calls and notes the thread it ran on.
struct Counted {
    int calls = 0;
    std::thread::id thread;
    explicit Counted(const std::string& prefix) {
        resources().add_sheet_provider(prefix, [this](std::string_view path) {
            ++calls;
            thread = std::this_thread::get_id();
            log::warning("painted " + std::string(path));
            Sprite s;
            s.name = "000";
            s.image = std::make_shared<Image>(2, 2);
            return std::vector<Sprite>{s};
        });
        resources().add_clips_provider(prefix, [this](std::string_view) {
            ++calls;
            thread = std::this_thread::get_id();
            auto c = std::make_shared<AudioClip>();
            c->samples.assign(100, 1);
            return std::vector<ClipPtr>{c};
        });
    }
    ~Counted() { resources().clear_cache(); }
};
}  // namespace

TEST(ResourcesAhead, ASheetOrClipsAreMadeOnTheWorkerAndJoinTheCacheAtTheNextFrame) {
    Driver d(engine_only());
    log::Capture log;
    Counted made("Test/Ahead/");
    auto& worker = d.engine().worker();
    resources().prepare_sprites(worker, "Test/Ahead/Sheet");
    resources().prepare_sprites(worker, "Test/Ahead/Sheet");  // asked again: still one
    resources().prepare_clips(worker, "Test/Ahead/Clips");
    EXPECT_FALSE(resources().sprites_ready("Test/Ahead/Sheet"));
    EXPECT_FALSE(resources().clips_ready("Test/Ahead/Clips"));
    EXPECT_EQ(resources().preparing(), 2u);
    d.frames(1);
    EXPECT_TRUE(resources().sprites_ready("Test/Ahead/Sheet"));
    EXPECT_TRUE(resources().clips_ready("Test/Ahead/Clips"));
    EXPECT_EQ(resources().preparing(), 0u);
    EXPECT_EQ(made.calls, 2);
    EXPECT_NE(made.thread, std::this_thread::get_id());
    EXPECT_EQ(log.count("painted Test/Ahead/Sheet"), 1) << "the worker's log line never reached the log";
    ASSERT_EQ(resources().sprites("Test/Ahead/Sheet").size(), 1u);
    EXPECT_EQ(resources().clips("Test/Ahead/Clips").front()->samples.size(), 100u);
    resources().prepare_sprites(worker, "Test/Ahead/Sheet");  // cached: nothing to make
    d.frames(1);
    EXPECT_EQ(made.calls, 2);
}

TEST(ResourcesAhead, AskedForOnItsWayItIsWaitedForAndAClearedCacheDropsWhatComesBack) {
    Driver d(engine_only());
    Counted made("Test/Ahead/");
    auto& worker = d.engine().worker();
    resources().prepare_sprites(worker, "Test/Ahead/Now");
    auto now = resources().sprites("Test/Ahead/Now");
    ASSERT_EQ(now.size(), 1u);
    d.frames(2);
    EXPECT_EQ(made.calls, 1) << "made again on the main thread";
    EXPECT_EQ(resources().sprites("Test/Ahead/Now").front(), now.front())
        << "the worker's copy replaced the one in use";

    resources().prepare_clips(worker, "Test/Ahead/Gone");
    resources().clear_cache();
    d.frames(1);
    EXPECT_FALSE(resources().clips_ready("Test/Ahead/Gone"));
    EXPECT_EQ(resources().preparing(), 0u);
    // Asked for again after the clear: made anew, and the late result of the first does not land on it.
    resources().prepare_clips(worker, "Test/Ahead/Gone");
    d.frames(1);
    EXPECT_TRUE(resources().clips_ready("Test/Ahead/Gone"));
}

TEST(ResourcesAhead, PicturesAWindowLetGoAreMadeAgainOnTheWorkerNotAtTheirNextUpload) {
    Driver d(engine_only());
    Counted made("Test/Ahead/");
    auto& worker = d.engine().worker();
    auto sheet = resources().sprites("Test/Ahead/Kept");
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_TRUE(resources().prepare_pixels(worker, "Test/Ahead/Kept")) << "nothing was let go yet";
    const Image& picture = *sheet.front()->image;
    picture.release_pixels();  // as a window's renderer does once the picture is a texture
    ASSERT_FALSE(picture.holds_pixels());
    EXPECT_FALSE(resources().prepare_pixels(worker, "Test/Ahead/Kept"));
    EXPECT_FALSE(resources().prepare_pixels(worker, "Test/Ahead/Kept"));  // asked twice, made once
    d.frames(1);
    EXPECT_TRUE(picture.holds_pixels());
    EXPECT_EQ(made.calls, 2);  // the sheet, then its pixels once more
    EXPECT_NE(made.thread, std::this_thread::get_id());
    EXPECT_TRUE(resources().prepare_pixels(worker, "Test/Ahead/Kept"));
    EXPECT_FALSE(resources().prepare_pixels(worker, "Test/Ahead/Never")) << "a sheet not cached is not ready";
}
