// nrbf-dump: a decoded object-graph file as JSON.
#include "tools/nrbf_dump.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "engine/log.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "engine/paths.hpp"
#include "support/nrbf_sample_model.hpp"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Gives each test a file path carrying the process id, so test processes running side by side do
// not share a file, and removes it afterwards.
class NrbfDump : public testing::Test {
protected:
    void SetUp() override { path_ = fs::temp_directory_path() / ("penalti-dump-" + std::to_string(::getpid())); }
    void TearDown() override { fs::remove(path_); }
    // Takes serialized bytes through a real file and back as parsed JSON. Parsing throws if the
    // tool printed anything that is not one JSON document.
    Json dump(const std::string& bytes) {
        EXPECT_TRUE(engine::paths::write_file_atomic(path_, bytes));
        std::ostringstream out;
        EXPECT_EQ(tools::nrbf_dump(path_.string(), out), 0);
        return Json::parse(out.str());
    }
    fs::path path_;
};

// An object met for the first time is written in full with an "$id"; later mentions are only a
// "$ref" to that id. Sharing is therefore visible in the dump instead of appearing as two equal
// copies.
TEST_F(NrbfDump, ShowsClassesFieldsAndSharedReferences) {
    Json j = dump(engine::nrbf::write(*nrbf_sample::make_probe()));
    const Json& root = j["root"];
    EXPECT_EQ(root["$class"], "Probe");
    EXPECT_EQ(root["i"], std::numeric_limits<int>::min());
    EXPECT_TRUE(root["os"].is_null());
    EXPECT_EQ(root["sa"]["items"], Json::array({"a", "", "a"}));
    const Json& children = root["children"];
    EXPECT_EQ(children["_size"], 3);
    const Json& items = children["_items"]["items"];
    ASSERT_EQ(items.size(), 4u);  // the list's capacity
    EXPECT_EQ(items[0]["$class"], "Probe");
    EXPECT_TRUE(items[1].is_null());
    // Slot 2 of the list and the root's next field both lead to the object already shown in slot
    // 0.
    EXPECT_EQ(items[2]["$ref"], items[0]["$id"]);
    EXPECT_EQ(root["next"]["$ref"], items[0]["$id"]);
    // JSON has no number for NaN, so it is shown as a string.
    EXPECT_EQ(items[0]["f"], "NaN");
    EXPECT_EQ(j["libraries"].begin().value(), engine::nrbf::kLibraryName);
}

// Builds a chain of 300 linked objects. Such depth must not end up as nested JSON alone: some
// objects have to appear in the separate "objects" section.
TEST_F(NrbfDump, LongChainsGoUnderObjects) {
    nrbf_sample::Probe root;
    auto* at = &root;
    for (int i = 0; i < 300; ++i) {
        // Each node owns the next through its shared pointer; the raw pointer only marks the
        // current tail.
        at->next = std::make_shared<nrbf_sample::Probe>();
        at = at->next.get();
        at->i = i + 1;
    }
    Json j = dump(engine::nrbf::write(root));
    ASSERT_TRUE(j.contains("objects"));
    EXPECT_GT(j["objects"].size(), 0u);
}

TEST_F(NrbfDump, DamagedFileFails) {
    engine::log::set_quiet(true);
    engine::log::Capture log;
    ASSERT_TRUE(engine::paths::write_file_atomic(path_, "\x00\x01garbage"));
    std::ostringstream out;
    // A failure returns 1 and leaves the output empty, with the reason going to the log.
    EXPECT_EQ(tools::nrbf_dump(path_.string(), out), 1);
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(log.contains("nrbf-dump"));
    EXPECT_EQ(tools::nrbf_dump((path_.string() + "-missing"), out), 1);
    engine::log::set_quiet(false);
}

}  // namespace
