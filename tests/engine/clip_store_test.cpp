// Clips kept between runs: a file reads back as what was written, every damage is caught,
// and a damaged file is logged and made again.
#include "engine/clip_store.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/paths.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::TempDir;

namespace {
// The samples include both ends of the 16-bit range. The second clip sets its own rate and channel
// count, so a file format that lost either field would not read back equal. Each call makes new
// objects, which is why they are compared by content and not by pointer.
std::vector<ClipPtr> two_clips() {
    auto a = std::make_shared<AudioClip>();
    a->name = "Canto_1_0";
    a->samples = {0, 1, -1, 32767, -32768, 1234};
    auto b = std::make_shared<AudioClip>();
    b->name = "Apito";
    b->sample_rate = 22050;
    b->channels = 2;
    b->samples = {5, -5, 7, -7};
    return {a, b};
}

void expect_same(const std::vector<ClipPtr>& a, const std::vector<ClipPtr>& b) {
    // The sizes must match before b is indexed. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->name, b[i]->name);
        EXPECT_EQ(a[i]->sample_rate, b[i]->sample_rate);
        EXPECT_EQ(a[i]->channels, b[i]->channels);
        EXPECT_EQ(a[i]->samples, b[i]->samples);
    }
}

// Makes two_clips(), counting how often.
std::function<std::vector<ClipPtr>()> counted(int& made) {
    // The counter is captured by reference, so it must outlive the returned function.
    return [&made] {
        ++made;
        return two_clips();
    };
}

std::string read(const std::filesystem::path& p) {
    // Binary mode keeps the bytes untouched on every platform. A file that cannot be opened reads
    // as an empty string.
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}
void write(const std::filesystem::path& p, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete when
    // write() returns.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}
}  // namespace

TEST(ClipStore, ReadsBackWhatItWroteAndCatchesEveryBitFlipTruncationAndTail) {
    const uint64_t key = clip_store::hash64("recipe 1 Sounds/Musica/Menu");
    const std::string file = clip_store::encode(key, two_clips());
    std::vector<ClipPtr> back;
    ASSERT_TRUE(clip_store::decode(file, key, back));
    expect_same(back, two_clips());

    for (size_t bit = 0; bit < file.size() * 8; ++bit) {
        std::string bad = file;
        // Bit 19, for example, is bit 3 of byte 2, so that byte is XORed with 8. The file keeps
        // its length and differs in just that bit.
        bad[bit / 8] = char(bad[bit / 8] ^ (1 << (bit % 8)));
        EXPECT_FALSE(clip_store::decode(bad, key, back)) << "bit " << bit << " flipped";
        // back still holds two clips when the loop begins, so a failed decode has to empty it and
        // not just leave it alone.
        EXPECT_TRUE(back.empty());
    }
    // Runs from the empty file to one byte short of the whole; the full length is left out because
    // it is valid.
    for (size_t n = 0; n < file.size(); ++n)
        EXPECT_FALSE(clip_store::decode(file.substr(0, n), key, back)) << "cut at " << n;
    EXPECT_FALSE(clip_store::decode(file + std::string(5000, 'x'), key, back)) << "garbage after the end";
    std::string why;
    // The bytes are intact here and only the expected key differs, so the refusal needs a reason
    // of its own, apart from damage.
    EXPECT_FALSE(clip_store::decode(file, key + 1, back, &why)) << "another recipe's file";
    EXPECT_NE(why.find("another recipe"), std::string::npos) << why;
}

TEST(ClipStore, KeptClipsAreMadeOnceAndADamagedFileIsLoggedAndMadeAgain) {
    TempDir dir;
    log::Capture log;
    int made = 0;
    auto make = counted(made);
    expect_same(clip_store::kept(dir.path(), "recipe 1 chants 2", make), two_clips());
    EXPECT_EQ(made, 1);
    expect_same(clip_store::kept(dir.path(), "recipe 1 chants 2", make), two_clips());
    EXPECT_EQ(made, 1) << "made again although kept";
    // Another version of the code that makes it: its own file.
    clip_store::kept(dir.path(), "recipe 2 chants 2", make);
    // The recipe text decides which file is used, so a changed recipe makes its clips anew and
    // leaves the first file in place. That is why two files are found below.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(log.warnings(), 0);

    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) files.push_back(e.path());
    ASSERT_EQ(files.size(), 2u);
    made = 0;
    for (auto& f : files) {
        std::string bytes = read(f);
        // One flipped bit in the middle leaves the length unchanged, so the damage shows only in
        // the content.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
        write(f, bytes);
    }
    expect_same(clip_store::kept(dir.path(), "recipe 1 chants 2", make), two_clips());
    expect_same(clip_store::kept(dir.path(), "recipe 2 chants 2", make), two_clips());
    // One making and one warning for each of the two damaged files.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(log.count("are damaged"), 2);
    // Made again and kept whole: the next read needs no making.
    expect_same(clip_store::kept(dir.path(), "recipe 1 chants 2", make), two_clips());
    EXPECT_EQ(made, 2);
}

TEST(ClipStore, AFolderInTheFilesPlaceOrAnUnwritableFolderStillGivesTheClips) {
    TempDir dir;
    log::Capture log;
    int made = 0;
    auto make = counted(made);
    clip_store::kept(dir.path(), "r", make);
    // Taking the first entry works only because the single kept() call above left exactly one file
    // in the folder.
    auto file = std::filesystem::directory_iterator(dir.path())->path();
    std::filesystem::remove(file);
    // The folder is given a child, so it is not empty and a plain remove() of that path would
    // fail.
    std::filesystem::create_directories(file / "inside");
    expect_same(clip_store::kept(dir.path(), "r", make), two_clips());
    // One making for the first call, and one because a folder cannot be read as a clip file.
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(log.contains("are damaged"));
    EXPECT_TRUE(std::filesystem::is_directory(file)) << "a folder of someone else's removed";
    // A folder that cannot hold files: the clips are made all the same, and it is said.
    auto blocked = dir.path() / "blocked";
    // A regular file takes the folder's path, so no file can be created beneath it.
    write(blocked, "a file where the folder should be");
    expect_same(clip_store::kept(blocked, "r", make), two_clips());
    EXPECT_TRUE(log.contains("could not be kept"));
}
