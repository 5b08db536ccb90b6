/*
 * Checks the random numbers at two levels: the raw generator against a known stream, and the range
 * functions by pinned draws, by twin generators run side by side and by bounds over many draws.
 * Every generator gets a constant seed, so a failure repeats on each run.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using engine::Pcg32;
using engine::Random;

TEST(Pcg32, MatchesTheReferenceStream) {
    // The published first outputs of PCG32 seeded with 42 on stream 54.
    Pcg32 g(42, 54);
    const std::vector<std::uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t e : expected) EXPECT_EQ(g.Next(), e);
}

TEST(Random, PinnedDrawsForAKnownSeed) {
    // If the algorithm or the range rules change, this shows it.
    Random r(2024);
    // All eleven draws come from one generator, so their order is part of the expectation: one
    // draw more or less in an early call shifts every value after it.
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(r.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{21, 73, 44, 75, 0, 61, 75, 64}));
    EXPECT_FLOAT_EQ(r.Range(-1.0f, 1.0f), -0.97604847f);
    EXPECT_FLOAT_EQ(r.Range(-1.0f, 1.0f), 0.62756145f);
    EXPECT_FLOAT_EQ(r.Range(-1.0f, 1.0f), -0.700880289f);
}

TEST(Random, SameSeedSameDrawsAndReseedingStartsOver) {
    Random a(99);
    Random b(99);
    Random other(100);
    std::vector<int> fromA;
    int differences = 0;
    for (int i = 0; i < 200; ++i) {
        const int x = a.Range(0, 1000);
        fromA.push_back(x);
        EXPECT_EQ(x, b.Range(0, 1000));
        // Unrelated draws from 1000 values agree about once in 1000, so nearly all 200 should
        // differ; 150 leaves ample room.
        if (x != other.Range(0, 1000)) ++differences;
    }
    EXPECT_GT(differences, 150);

    a.InitState(99);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(a.Range(0, 1000), fromA[i]);
}

TEST(Random, EmptyRangesGiveLowAndDrawNothing) {
    struct Case {
        int low, high;
    };
    // Equal bounds, reversed bounds and the extreme reversed pair, whose difference does not fit
    // an int.
    for (Case c : {Case{5, 5}, Case{5, 3}, Case{-2, -7}, Case{INT_MAX, INT_MIN}}) {
        Random r(1);
        // A twin with the same seed: if the range call had used a draw, the next raw numbers would
        // differ.
        Random untouched(1);
        EXPECT_EQ(r.Range(c.low, c.high), c.low);
        EXPECT_EQ(r.NextUInt(), untouched.NextUInt()) << "no draw was used";
    }
    Random r(1);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(r.Range(3.0f, 1.0f), 3.0f);
}

TEST(Random, WholeNumbersStayInTheHalfOpenRangeAndReachBothEnds) {
    Random r(7);
    bool sawLow = false;
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int x = r.Range(-3, 3);
        ASSERT_GE(x, -3);
        ASSERT_LT(x, 3);
        sawLow |= x == -3;
        // The upper bound is excluded, so 2 is the largest value that can come.
        sawTop |= x == 2;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawTop);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(r.Range(10, 11), 10);
    // The widest range does not overflow.
    for (int i = 0; i < 100; ++i) EXPECT_LT(r.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, RealsStayInTheClosedRange) {
    Random r(3);
    for (int i = 0; i < 5000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float x = r.Range(-0.5f, 0.25f);
        ASSERT_GE(x, -0.5f);
        ASSERT_LE(x, 0.25f);
    }
}

}  // namespace
