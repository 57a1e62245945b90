/*
 * Pins down the engine's random generator: what a seed determines, its exact output, and the
 * limits of ranges and probabilities. Raw sequences are compared through a small collecting
 * helper. The statistical loops start from fixed seeds, so their outcome repeats from run to run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/random.h"

namespace {

// Takes the generator by value: the draws advance a copy, and the caller's own stays where it was.
std::vector<uint64_t> first(engine::Random r, int n) {
    std::vector<uint64_t> v;
    for (int i = 0; i < n; ++i) v.push_back(r.next_u64());
    return v;
}

TEST(EngineRandom, SameSeedSameSequenceOtherSeedOther) {
    EXPECT_EQ(first(engine::Random(42), 16), first(engine::Random(42), 16));
    EXPECT_NE(first(engine::Random(42), 16), first(engine::Random(43), 16));
    // Seed 0 must not leave the generator stuck at zero.
    auto zero = first(engine::Random(0), 4);
    EXPECT_NE(zero[0], zero[1]);
    engine::Random r(7);
    // Moves the state on first, so the comparison shows that reseeding discards earlier draws.
    r.next_u64();
    r.reseed(42);
    EXPECT_EQ(first(r, 16), first(engine::Random(42), 16));
}

TEST(EngineRandom, MatchesTheReferenceGenerator) {
    // xoshiro256** seeded through splitmix64, values from the published reference algorithm:
    // saves and replays rely on every platform producing this same sequence.
    const std::vector<uint64_t> expected = {0xb3f2af6d0fc710c5ULL, 0x853b559647364ceaULL, 0x92f89756082a4514ULL};
    EXPECT_EQ(first(engine::Random(1), 3), expected);
}

TEST(EngineRandom, RangesAreHalfOpenAndCoverEveryValue) {
    engine::Random r(99);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int v = r.range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
    // An empty or reversed range yields its first argument.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    // The span, 4294967295, does not fit a signed 32-bit int; computing it there would overflow.
    int wide = r.range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);

    for (int i = 0; i < 5000; ++i) {
        double u = r.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        double w = r.uniform(2.5, 3.0);
        ASSERT_GE(w, 2.5);
        ASSERT_LT(w, 3.0);
    }
    EXPECT_EQ(r.uniform(3.0, 3.0), 3.0);
}

TEST(EngineRandom, ChanceFollowsItsProbability) {
    engine::Random r(5);
    int hits = 0;
    // About 5000 hits are expected; the tolerance of 0.02 allows 400 either way.
    for (int i = 0; i < 20000; ++i) hits += r.chance(0.25);
    EXPECT_NEAR(hits / 20000.0, 0.25, 0.02);
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(r.chance(0));
        EXPECT_FALSE(r.chance(-1));
        EXPECT_TRUE(r.chance(1));
    }
    EXPECT_NE(engine::Random::entropy_seed(), engine::Random::entropy_seed());
}

}  // namespace
