// The seeded random source and the command line.
#include <gtest/gtest.h>

#include "engine/command_line.hpp"
#include "engine/random.hpp"

using engine::CommandLine;
using engine::Random;

TEST(Random, SameSeedRepeatsAndRangesKeepTheirBounds) {
    Random a(42), b(42), c(43);
    std::vector<int> xa, xb, xc;
    for (int i = 0; i < 200; ++i) {
        xa.push_back(a.range(0, 9)), xb.push_back(b.range(0, 9)), xc.push_back(c.range(0, 9));
    }
    EXPECT_EQ(xa, xb);
    EXPECT_NE(xa, xc);
    Random r(7);
    bool saw_low = false, saw_top = false;
    for (int i = 0; i < 5000; ++i) {
        int v = r.range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);  // the upper bound is excluded
        saw_low |= v == 1, saw_top |= v == 3;
        float f = r.range(-2.f, 2.f);
        ASSERT_GE(f, -2.f);
        ASSERT_LE(f, 2.f);
    }
    EXPECT_TRUE(saw_low && saw_top);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}

TEST(Random, KnownSequenceForSeedOneStaysTheSameOnEveryMachine) {
    // Pinned: a change of generator or range mapping would change every seeded replay.
    Random r(1);
    std::vector<int> got;
    for (int i = 0; i < 8; ++i) got.push_back(r.range(0, 100));
    EXPECT_EQ(got, (std::vector<int>{57, 22, 0, 83, 71, 62, 86, 29}));
    EXPECT_FLOAT_EQ(Random(1).range(0.f, 1.f), 0.702921867f);
}

TEST(CommandLine, ParsesEveryFlagAndRejectsBadOnes) {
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

    struct Bad {
        std::vector<std::string> args;
    };
    for (auto& b : {Bad{{"--seed"}}, Bad{{"--seed", "x1"}}, Bad{{"--lang", "fr"}}, Bad{{"--seconds", "-1"}},
                    Bad{{"--frames", "2", "--seconds", "1"}}, Bad{{"--wat"}}, Bad{{"--size", "10"}}})
        EXPECT_FALSE(CommandLine::parse(b.args).error.empty()) << b.args[0];
}
