// The slow-down of code guessing, with the clock handed in.
#include "server/bremse.h"

#include <gtest/gtest.h>

namespace {

using sulvan::server::Bremse;

TEST(ServerBremseZeit, BlocksAfterTheLimitUntilTheOldestMissLeavesTheWindow) {
    Bremse b(3, 10.0);
    b.fehlgriff("a", 100.0);
    b.fehlgriff("a", 104.0);
    EXPECT_DOUBLE_EQ(b.wartezeit("a", 105.0), 0.0) << "two misses are below the limit";
    b.fehlgriff("a", 106.0);
    EXPECT_DOUBLE_EQ(b.wartezeit("a", 106.0), 4.0) << "free when the miss at 100 is 10 s old";
    EXPECT_DOUBLE_EQ(b.wartezeit("a", 109.5), 0.5);
    EXPECT_DOUBLE_EQ(b.wartezeit("a", 110.0), 0.0);
    EXPECT_DOUBLE_EQ(b.wartezeit("b", 106.0), 0.0) << "other addresses are not affected";
    // One more miss right away brings the block back until the miss at 104 ages out.
    b.fehlgriff("a", 110.0);
    EXPECT_DOUBLE_EQ(b.wartezeit("a", 110.0), 4.0);
}

TEST(ServerBremseZeit, OldMissesDoNotAddUp) {
    Bremse b(2, 5.0);
    for (double t = 0; t < 100; t += 6) {
        b.fehlgriff("a", t);
        EXPECT_DOUBLE_EQ(b.wartezeit("a", t), 0.0) << t;
    }
}

TEST(ServerBremseZeit, ManyAddressesAreSweptWithoutLosingActiveOnes) {
    Bremse b(2, 5.0);
    for (int i = 0; i < 5000; ++i) b.fehlgriff("alt" + std::to_string(i), 0.0);
    b.fehlgriff("aktiv", 10.0);
    b.fehlgriff("aktiv", 11.0);
    b.fehlgriff("neu", 12.0);  // triggers a sweep of the old ones
    EXPECT_GT(b.wartezeit("aktiv", 12.0), 0.0);
    EXPECT_DOUBLE_EQ(b.wartezeit("alt1", 12.0), 0.0);
}

}  // namespace
