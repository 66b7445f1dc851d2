// The seeded random source and the command line.
#include <gtest/gtest.h>

#include "engine/command_line.hpp"
#include "engine/random.hpp"

using engine::CommandLine;
using engine::Random;

// Pins down the seeded random source and the command-line parser by value, without starting an
// engine. The random tests compare whole sequences, check bounds over many draws and hold the
// generator to a fixed list of outputs. The parser tests hand argument lists to
// CommandLine::parse, which reports a refusal through the error text of its result: empty means
// accepted, and the values are then read from the fields.
TEST(Random, SameSeedRepeatsAndRangesKeepTheirBounds) {
    Random a(42), b(42), c(43);
    std::vector<int> xa, xb, xc;
    for (int i = 0; i < 200; ++i) {
        xa.push_back(a.range(0, 9)), xb.push_back(b.range(0, 9)), xc.push_back(c.range(0, 9));
    }
    EXPECT_EQ(xa, xb);
    // Over 200 draws from nine possible values, a match between two seeds by mere coincidence is
    // out of the question.
    EXPECT_NE(xa, xc);
    Random r(7);
    bool saw_low = false, saw_top = false;
    for (int i = 0; i < 5000; ++i) {
        int v = r.range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);  // the upper bound is excluded
        // 1 and 3 are the lowest and highest values the range can give; the flags show that both
        // ends really occur, not just that nothing falls outside.
        saw_low |= v == 1, saw_top |= v == 3;
        // Float draws come from the same generator, interleaved with the integer ones. Unlike the
        // integer form, the check here tolerates the upper bound itself.
        float f = r.range(-2.f, 2.f);
        ASSERT_GE(f, -2.f);
        ASSERT_LE(f, 2.f);
    }
    EXPECT_TRUE(saw_low && saw_top);
    // An empty range, and a reversed one below, give back the first argument.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    // The span of this range is 2^32 - 1, too large for a signed 32-bit int, so the range mapping
    // has to cope with a width that int cannot hold.
    EXPECT_EQ(r.range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}

TEST(Random, KnownSequenceForSeedOneStaysTheSameOnEveryMachine) {
    // Pinned: a change of generator or range mapping would change every seeded replay.
    Random r(1);
    std::vector<int> got;
    for (int i = 0; i < 8; ++i) got.push_back(r.range(0, 100));
    EXPECT_EQ(got, (std::vector<int>{57, 22, 0, 83, 71, 62, 86, 29}));
    // A new generator, so this is the first draw for the seed and not the ninth of the sequence
    // above.
    EXPECT_FLOAT_EQ(Random(1).range(0.f, 1.f), 0.702921867f);
}

TEST(CommandLine, ParsesEveryFlagAndRejectsBadOnes) {
    // The list holds only flags and their values; no program name comes first.
    auto c = CommandLine::parse({"--headless", "--data-dir", "/tmp/x", "--seed", "9", "--lang", "es", "--scene",
                                 "Main_Menu", "--frames", "30", "--screenshot", "o.png", "--size", "960x540"});
    EXPECT_TRUE(c.error.empty()) << c.error;
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.data_dir, "/tmp/x");
    EXPECT_EQ(c.seed.value(), 9u);
    EXPECT_EQ(c.lang, "es");
    EXPECT_EQ(c.scene, "Main_Menu");
    EXPECT_EQ(c.frames, 30);
    EXPECT_EQ(c.screenshot, "o.png");
    EXPECT_EQ(c.width, 960);
    EXPECT_EQ(c.height, 540);
    // --record and --pace go together with --bot here; the list of bad lines below shows --record
    // refused on its own.
    auto bot = CommandLine::parse({"--headless", "--relay", "127.0.0.1:9", "--bot", "guest", "--bot-seed", "4",
                                   "--record", "r.json", "--pace", "2.5"});
    EXPECT_TRUE(bot.error.empty()) << bot.error;
    EXPECT_EQ(bot.bot, "guest");
    EXPECT_EQ(bot.bot_seed, 4u);
    EXPECT_EQ(bot.record, "r.json");
    EXPECT_EQ(bot.pace, 2.5);

    struct Bad {
        std::vector<std::string> args;
    };
    // The sets fail for different reasons, among them a missing value, an unknown flag, a language
    // or bot role that is not accepted, --frames combined with --seconds, and a pace of 0 or 21
    // where 2.5 passes above.
    for (auto& b : {Bad{{"--seed"}}, Bad{{"--seed", "x1"}}, Bad{{"--lang", "fr"}}, Bad{{"--seconds", "-1"}},
                    Bad{{"--frames", "2", "--seconds", "1"}}, Bad{{"--wat"}}, Bad{{"--size", "10"}},
                    Bad{{"--bot", "referee"}}, Bad{{"--record", "r.json"}}, Bad{{"--bot", "host", "--pace", "0"}},
                    Bad{{"--bot", "host", "--pace", "21"}}, Bad{{"--bot-seed", "-2"}}})
        EXPECT_FALSE(CommandLine::parse(b.args).error.empty()) << b.args[0];
}

// Numbers are read whole and strictly; counts and sizes have bounds.
TEST(CommandLine, NumbersAreStrictAndBounded) {
    // Rows sit on both sides of the limits: 1000000 frames pass and 1000001 do not, 86400 seconds
    // pass and 86401 do not, and a side of 16 or 4096 passes where 15 or 4097 fails.
    const struct {
        std::vector<std::string> args;
        bool ok;
    } cases[] = {
        {{"--frames", "0"}, true},
        {{"--frames", "1000000"}, true},
        {{"--frames", "1000001"}, false},
        {{"--frames", "99999999999999999999999"}, false},  // overflows
        {{"--frames", "-1"}, false},
        {{"--frames", "+5"}, false},
        {{"--frames", " 5"}, false},
        {{"--frames", "5 "}, false},
        {{"--frames", "0x10"}, false},
        {{"--frames", "1e3"}, false},
        {{"--frames", ""}, false},
        {{"--seconds", "2.5"}, true},
        {{"--seconds", "86400"}, true},
        {{"--seconds", "86401"}, false},
        {{"--seconds", "inf"}, false},
        {{"--seconds", "nan"}, false},
        {{"--seconds", "1e308"}, false},
        {{"--seconds", "0x1p3"}, false},
        {{"--seconds", " 1"}, false},
        {{"--seconds", "-0"}, false},
        {{"--seed", "18446744073709551615"}, true},
        {{"--seed", "18446744073709551616"}, false},
        {{"--seed", "-1"}, false},
        {{"--seed", "0x2a"}, false},
        {{"--size", "960x540"}, true},
        {{"--size", "4096x4096"}, true},
        {{"--size", "16x16"}, true},
        {{"--size", "30000x30000"}, false},
        {{"--size", "4097x100"}, false},
        {{"--size", "15x100"}, false},
        {{"--size", "0x0"}, false},
        {{"--size", "100x"}, false},
        {{"--size", "x100"}, false},
        {{"--size", "100x100x"}, false},
        {{"--size", " 100x100"}, false},
        {{"--size", "100x 100"}, false},
        {{"--size", "-100x100"}, false},
        {{"--data-dir", ""}, false},
        {{"--data-dir", "d"}, true},
    };
    for (const auto& c : cases) {
        auto line = CommandLine::parse(c.args);
        // The failure message reads args[1], so a row added to the table must have a value after
        // its flag.
        EXPECT_EQ(line.error.empty(), c.ok) << c.args[0] << " '" << c.args[1] << "': " << line.error;
    }
    EXPECT_EQ(CommandLine::parse({"--seconds", "2.5"}).seconds, 2.5);
    // The largest 64-bit value must come back exactly; a detour through a signed integer or a
    // double would lose it.
    EXPECT_EQ(CommandLine::parse({"--seed", "18446744073709551615"}).seed.value(), UINT64_MAX);
}
