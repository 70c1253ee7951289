/*
 * Checks the global generator: one shared state, advanced by multiplying by 48271 modulo 2^31 − 1,
 * set by SeedRnd and read by RndSeed. Each test reseeds first, because every draw moves the shared
 * state. RndDouble uses two steps per value, and Rand and Rnd map that value onto integer and real
 * ranges.
 */
#include <gtest/gtest.h>

#include "services/Random.h"

// States computed by hand from state' = 48271 * state mod (2^31 - 1).
TEST(RandomTest, StepsFollowTheMinimalStandardRecurrence) {
    SeedRnd(1);
    const int32_t expected[] = {48271, 182605794, 1291394886, 1914720637, 2078669041, 407355683};
    // i steps by two because each RndDouble advances the state twice, so after the first draw the
    // state is the second entry, 182605794.
    for (size_t i = 0; i < 6; i += 2) {
        RndDouble();
        EXPECT_EQ(RndSeed(), expected[i + 1]) << "after draw " << i / 2;
    }
}

TEST(RandomTest, RealDrawKeepsTheStatedBits) {
    SeedRnd(1);
    // hi = 48271 & bits 2..28, lo = 182605794 & bits 3..28.
    const double expected = (48268.0 + 182605792.0 / 134217728.0) / 536870912.0;
    EXPECT_DOUBLE_EQ(RndDouble(), expected);
    SeedRnd(12345);
    EXPECT_DOUBLE_EQ(RndDouble(), 0.10996048079683407);
    EXPECT_DOUBLE_EQ(RndDouble(), 0.7916505766277162);
}

TEST(RandomTest, IntegerDrawsFromAKnownSeed) {
    SeedRnd(12345);
    EXPECT_EQ(Rand(1, 6), 1);     // trunc(0.10996 * 6) = 0
    EXPECT_EQ(Rand(10, 20), 18);  // trunc(0.79165 * 11) = 8
}

TEST(RandomTest, SeedingUsesTheLow31BitsAndAvoidsTheFixedPoints) {
    SeedRnd(static_cast<int32_t>(0x80000005u));
    EXPECT_EQ(RndSeed(), 5);
    // 0 and 2^31 − 1 would both lead to 0 forever. They, and 0x80000000 whose low 31 bits are 0,
    // are replaced by one fallback state.
    SeedRnd(0);
    const int32_t fallback = RndSeed();
    EXPECT_NE(fallback, 0);
    SeedRnd(2147483647);
    EXPECT_EQ(RndSeed(), fallback);
    SeedRnd(static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(RndSeed(), fallback);
}

TEST(RandomTest, RandIncludesBothBoundsAndNothingOutside) {
    struct Case {
        int a, b, lo, hi;
    };
    // Reversed bounds such as {6, 1} cover the same range as ordered ones. 2000 draws from a fixed
    // seed reach both ends.
    const Case cases[] = {{1, 6, 1, 6}, {0, 1, 0, 1}, {-3, 3, -3, 3}, {6, 1, 1, 6}, {5, 5, 5, 5}, {4, 1, 1, 4}};
    SeedRnd(777);
    for (const Case& c : cases) {
        bool seenLo = false, seenHi = false;
        for (int i = 0; i < 2000; ++i) {
            const int v = Rand(c.a, c.b);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            seenLo |= v == c.lo;
            seenHi |= v == c.hi;
        }
        EXPECT_TRUE(seenLo && seenHi) << c.a << ".." << c.b;
    }
    // One argument: 1 to n.
    for (int i = 0; i < 500; ++i) {
        const int v = Rand(3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
    }
}

TEST(RandomTest, RealRangeIsHalfOpen) {
    SeedRnd(99);
    for (int i = 0; i < 5000; ++i) {
        const double v = Rnd(-0.05, 0.05);
        ASSERT_GE(v, -0.05);
        ASSERT_LT(v, 0.05);
        const double u = Rnd();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}
