/*
 * Checks the bot's rental: when it counts as active, how its report adds up, what hiring costs and
 * how far it extends the time, and the fixed tariff and item lists. The table tests build a new
 * TestStadt for each case, so no case sees the coins, times or saved file of another. Times in the
 * tables are offsets in seconds from T0, the test clock's present.
 */
#include "core/bot_buch.h"

#include <gtest/gtest.h>

#include "core_test_plattform.h"

namespace {

using core_test::T0;
using core_test::TestStadt;

// A nonzero sim_zeit replaces the clock: a rental that ended at T0 - 3600 is still active at
// simulated T0 - 7200. The end itself no longer counts, and fremd_offen turns the bot off even
// during a paid rental.
TEST(CoreBotBuch, AktivNachUhrUndSperre) {
    struct Fall {
        const char* name;
        double bis;       // minus now
        double sim_zeit;  // minus now; 0: live
        bool fremd;
        bool aktiv;
    };
    // The offset -T0 makes bis exactly 0.
    for (const Fall& f :
         {Fall{"laeuft", 3600, 0, false, true}, Fall{"nie_gemietet", -T0, 0, false, false},
          Fall{"abgelaufen", -1, 0, false, false}, Fall{"genau_das_ende", 0, 0, false, false},
          Fall{"nachholen_nach_dem_ende", 3600, 7200, false, false}, Fall{"nachholen_davor", 3600, -7200, false, true},
          Fall{"nachholen_nach_abgelaufener_miete", -3600, -7200, false, true},
          Fall{"gesperrt", 3600, 0, true, false}}) {
        TestStadt t;
        auto& s = t.starte();
        s.bot.bis = T0 + f.bis;
        s.sim_zeit = f.sim_zeit == 0 ? 0.0 : T0 + f.sim_zeit;
        s.fremd_offen = f.fremd;
        EXPECT_EQ(s.bot_aktiv(), f.aktiv) << f.name;
    }
}

// Amounts for one item add up, 3 + 3 = 6, and a call without an amount counts 1. Zero or negative
// amounts create no entry.
TEST(CoreBotBuch, Melden) {
    TestStadt t;
    auto& s = t.starte();
    s.bot_melde("eier", 3);
    s.bot_melde("eier", 3);
    s.bot_melde("milch", 0);
    s.bot_melde("milch", -2);
    s.bot_melde("muell");
    EXPECT_EQ(s.bot.bericht, (decltype(s.bot.bericht){{"eier", 6}, {"muell", 1}}));
}

// New hours are added to the later of now and the current end: one hour left plus two makes three,
// while a rental that ended an hour ago starts afresh from now. With 19.5 coins for a price of 20,
// coins and end stay untouched.
TEST(CoreBotBuch, Mieten) {
    struct Fall {
        const char* name;
        double muenzen;
        double bis;  // minus now; 0: never hired
        double stunden, preis;
        bool ok;
        double muenzen_danach;
        double bis_danach;  // minus now
    };
    for (const Fall& f :
         {Fall{"passend", 20, 0, 2, 20, true, 0, 2 * 3600}, Fall{"zu_wenig", 19.5, 0, 2, 20, false, 19.5, 0},
          Fall{"verlaengert", 100, 3600, 2, 20, true, 80, 3 * 3600},
          Fall{"nach_dem_ende_ab_jetzt", 100, -3600, 8, 60, true, 40, 8 * 3600}}) {
        SCOPED_TRACE(f.name);
        TestStadt t;
        auto& s = t.starte();
        s.muenzen = f.muenzen;
        s.bot.bis = f.bis == 0 ? 0.0 : T0 + f.bis;
        EXPECT_EQ(s.bot_mieten(f.stunden, f.preis), f.ok);
        EXPECT_DOUBLE_EQ(s.muenzen, f.muenzen_danach);
        EXPECT_DOUBLE_EQ(s.bot.bis, f.bis_danach == 0 ? 0.0 : T0 + f.bis_danach);
        EXPECT_EQ(t.daten.exists("sulvan_city.json"), f.ok);  // saved only on success
    }
}

TEST(CoreBotBuch, TarifeUndPosten) {
    ASSERT_EQ(sulvan::BOT_TARIFE.size(), 3u);
    EXPECT_EQ(sulvan::BOT_TARIFE[0].stunden, 2);
    EXPECT_EQ(sulvan::BOT_TARIFE[2].preis, 150);
    EXPECT_EQ(sulvan::BOT_POSTEN.front(), "tomaten");
    EXPECT_EQ(sulvan::BOT_POSTEN.back(), "muell");
}

}  // namespace
