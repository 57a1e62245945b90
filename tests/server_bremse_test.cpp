// The slow-down of code guessing, with the clock handed in.
#include "server/bremse.h"

#include <gtest/gtest.h>

namespace {

using sulvan::server::Bremse;

TEST(ServerBremseZeit, BlocksAfterTheLimitUntilTheOldestMissLeavesTheWindow) {
    Bremse b(3, 10.0);
    b.vermerke("a", 100.0);
    b.vermerke("a", 104.0);
    EXPECT_DOUBLE_EQ(b.wartezeit("a", 105.0), 0.0) << "two misses are below the limit";
    b.vermerke("a", 106.0);
    EXPECT_DOUBLE_EQ(b.wartezeit("a", 106.0), 4.0) << "free when the miss at 100 is 10 s old";
    EXPECT_DOUBLE_EQ(b.wartezeit("a", 109.5), 0.5);
    EXPECT_DOUBLE_EQ(b.wartezeit("a", 110.0), 0.0);
    EXPECT_DOUBLE_EQ(b.wartezeit("b", 106.0), 0.0) << "other addresses are not affected";
    // One more miss right away brings the block back until the miss at 104 ages out.
    b.vermerke("a", 110.0);
    EXPECT_DOUBLE_EQ(b.wartezeit("a", 110.0), 4.0);
}

TEST(ServerBremseZeit, OldMissesDoNotAddUp) {
    Bremse b(2, 5.0);
    for (double t = 0; t < 100; t += 6) {
        b.vermerke("a", t);
        EXPECT_DOUBLE_EQ(b.wartezeit("a", t), 0.0) << t;
    }
}

TEST(ServerBremseZeit, ManyAddressesAreSweptWithoutLosingActiveOnes) {
    Bremse b(2, 5.0);
    for (int i = 0; i < 5000; ++i) b.vermerke("alt" + std::to_string(i), 0.0);
    b.vermerke("aktiv", 10.0);
    b.vermerke("aktiv", 11.0);
    b.vermerke("neu", 12.0);  // triggers a sweep of the old ones
    EXPECT_GT(b.wartezeit("aktiv", 12.0), 0.0);
    EXPECT_DOUBLE_EQ(b.wartezeit("alt1", 12.0), 0.0);
}

TEST(ServerBremseZeit, AFloodOfAddressesTryingOnceDoesNotFreeABlockedOne) {
    Bremse b(3, 60.0);
    for (int i = 0; i < 3; ++i) b.vermerke("rater", 1.0 + i);
    ASSERT_GT(b.wartezeit("rater", 4.0), 0.0);
    // More addresses than the table holds miss once each, all within the window.
    for (size_t i = 0; i < Bremse::HOECHSTENS + 100; ++i) b.vermerke("x" + std::to_string(i), 5.0);
    EXPECT_GT(b.wartezeit("rater", 6.0), 0.0) << "the blocked address was forgotten";
    EXPECT_DOUBLE_EQ(b.wartezeit("x0", 6.0), 0.0);
    // An address that hit the limit too is kept over those below it.
    for (int i = 0; i < 3; ++i) b.vermerke("zweiter", 7.0);
    for (int i = 0; i < 100; ++i) b.vermerke("y" + std::to_string(i), 8.0);
    EXPECT_GT(b.wartezeit("zweiter", 9.0), 0.0);
    EXPECT_GT(b.wartezeit("rater", 9.0), 0.0);
}

TEST(ServerBremseZeit, WhenOnlyBlockedAddressesAreLeftTheOldestGoes) {
    Bremse b(1, 60.0, 3);
    b.vermerke("a", 1.0);
    b.vermerke("b", 2.0);
    b.vermerke("c", 3.0);
    b.vermerke("d", 4.0);
    EXPECT_DOUBLE_EQ(b.wartezeit("a", 5.0), 0.0) << "the oldest made room";
    for (const char* blockiert : {"b", "c", "d"}) EXPECT_GT(b.wartezeit(blockiert, 5.0), 0.0) << blockiert;
}

}  // namespace
