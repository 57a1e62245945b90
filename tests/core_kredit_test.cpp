#include "core/kredit.h"

#include <gtest/gtest.h>

#include "core/ton_schicht.h"
#include "core_test_plattform.h"

namespace {

using core_test::T0;
using core_test::TestStadt;

constexpr double TAG = 86400;

struct AbbuchFall {
    const char* name;
    int64_t rest;
    double muenzen;
    double seit_s;  // time since T (both clocks at T)
    int64_t rest_danach;
    double muenzen_danach;
    double zeit_danach;       // minus T
    double zins_zeit_danach;  // minus T
    bool fertig;              // "KR_FERTIG" shown
};

class CoreKreditAbbuchen : public ::testing::TestWithParam<AbbuchFall> {};

TEST_P(CoreKreditAbbuchen, RechnetGenau) {
    const AbbuchFall& f = GetParam();
    TestStadt t;
    auto& s = t.starte();
    s.muenzen = f.muenzen;
    s.kredit = {f.rest, 100, T0, T0};
    t.uhr.set(T0 + f.seit_s);
    s._kredit_abbuchen();
    EXPECT_EQ(s.kredit.rest, f.rest_danach);
    EXPECT_NEAR(s.muenzen, f.muenzen_danach, 1e-9);
    EXPECT_DOUBLE_EQ(s.kredit.zeit - T0, f.zeit_danach);
    EXPECT_DOUBLE_EQ(s.kredit.zins_zeit - T0, f.zins_zeit_danach);
    EXPECT_EQ(s.ton_schicht().nachricht_zeile().visible(), f.fertig);
    if (f.fertig) {
        EXPECT_EQ(s.ton_schicht().nachricht_zeile().text(), "Loan paid off");
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, CoreKreditAbbuchen,
                         ::testing::Values(
                             // a day later: 2 Taler interest, 100 paid
                             AbbuchFall{"ein_tag", 400, 1000, TAG, 302, 900, TAG, TAG, false},
                             // a quarter of a day: 25 paid, no interest yet
                             AbbuchFall{"viertel_tag", 400, 1000, TAG / 4, 375, 975, TAG / 4, 0, false},
                             // half a day: 1 Taler interest, and half a day's rate
                             AbbuchFall{"halber_tag", 400, 1000, TAG / 2, 351, 950, TAG / 2, TAG / 2, false},
                             // the first Taler is due after 864 seconds
                             AbbuchFall{"vor_dem_ersten_taler", 400, 1000, 863, 400, 1000, 0, 0, false},
                             AbbuchFall{"erster_taler", 400, 1000, 864, 399, 999, 864, 0, false},
                             // the coins limit the payment; the rest stays due
                             AbbuchFall{"zu_wenig_muenzen", 400, 30.7, TAG, 372, 0.7, 30 * 864, TAG, false},
                             // below one Taler nothing is paid, but the interest is added
                             AbbuchFall{"unter_einem_taler", 400, 0.99, TAG, 402, 0.99, 0, TAG, false},
                             AbbuchFall{"schulden", 400, -50, TAG, 402, -50, 0, TAG, false},
                             // paid off: 150 due, but only the 40 owed plus 3 of interest are taken
                             AbbuchFall{"abbezahlt", 40, 1000, TAG * 1.5, 0, 957, 43 * 864, TAG * 1.5, true},
                             AbbuchFall{"kein_kredit", 0, 1000, TAG, 0, 1000, 0, 0, false},
                             // a clock in the future charges nothing
                             AbbuchFall{"uhr_zurueck", 400, 1000, -TAG, 400, 1000, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoreKredit, GesperrtWirdNichtsAbgebucht) {
    for (int fall = 0; fall < 2; ++fall) {
        TestStadt t;
        auto& s = t.starte();
        s.kredit = {400, 100, T0, T0};
        (fall == 0 ? s.sperre : s.fremd_offen) = true;
        t.uhr.set(T0 + 10 * TAG);
        s._kredit_abbuchen();
        EXPECT_EQ(s.kredit.rest, 400);
        EXPECT_DOUBLE_EQ(s.muenzen, 500);
        EXPECT_DOUBLE_EQ(s.kredit.zins_zeit, T0);
    }
}

TEST(CoreKredit, FertigNurEinmal) {
    TestStadt t;
    auto& s = t.starte();
    s.kredit = {40, 100, T0, T0 + TAG};  // 100 due, no interest
    t.uhr.set(T0 + TAG);
    s._kredit_abbuchen();
    EXPECT_EQ(s.kredit.rest, 0);
    EXPECT_DOUBLE_EQ(s.muenzen, 460);
    EXPECT_TRUE(s.ton_schicht().nachricht_zeile().visible());
    s.update(10);  // the notice goes away
    EXPECT_FALSE(s.ton_schicht().nachricht_zeile().visible());
    t.uhr.set(T0 + 3 * TAG);
    s._kredit_abbuchen();
    EXPECT_FALSE(s.ton_schicht().nachricht_zeile().visible());
}

TEST(CoreKredit, AufnehmenSetztDieUhrenNurBeimErstenKredit) {
    TestStadt t;
    auto& s = t.starte();
    s.kredit_aufnehmen(400);
    EXPECT_EQ(s.kredit.rest, 400);
    EXPECT_DOUBLE_EQ(s.kredit.zeit, T0);
    EXPECT_DOUBLE_EQ(s.kredit.zins_zeit, T0);
    ASSERT_TRUE(t.stadt_datei());
    EXPECT_EQ((*t.stadt_datei())["kredit"]["rest"], 400);
    EXPECT_TRUE(s._geaendert);

    t.uhr.advance(1000);
    s.kredit_aufnehmen(100);
    EXPECT_EQ(s.kredit.rest, 500);
    EXPECT_DOUBLE_EQ(s.kredit.zeit, T0);  // a second loan keeps both clocks

    int schreib = t.daten.schreibvorgaenge;
    s.kredit_aufnehmen(0);
    s.kredit_aufnehmen(-300);  // no negative loan that would pay the player
    EXPECT_EQ(s.kredit.rest, 500);
    EXPECT_EQ(t.daten.schreibvorgaenge, schreib);
}

TEST(CoreKredit, TaktErstNachFuenfDannJedeMinute) {
    TestStadt t;
    auto& s = t.starte();
    s.kredit = {400, 100, T0, T0};
    // Wall time and frame time run together here.
    auto laufe = [&](double sekunden) {
        for (int i = 0; i < static_cast<int>(sekunden * 10 + 0.5); ++i) {
            t.uhr.advance(0.1);
            s.update(0.1);
        }
    };
    t.uhr.advance(864 * 3);  // three Taler due when the game starts
    laufe(4.9);
    EXPECT_EQ(s.kredit.rest, 400);
    laufe(0.2);
    EXPECT_EQ(s.kredit.rest, 397);
    laufe(59);
    EXPECT_EQ(s.kredit.rest, 397);
    laufe(864);  // the charge after the next 864 seconds pays the next Taler
    EXPECT_EQ(s.kredit.rest, 396);
}

TEST(CoreKredit, JsonRundreise) {
    sulvan::Kredit k{7, 50, 1.5, 2.5};
    sulvan::Kredit z = sulvan::kredit_aus_json(sulvan::kredit_nach_json(k), k.zeit);
    EXPECT_EQ(z.rest, 7);
    EXPECT_EQ(z.rate, 50);
    EXPECT_DOUBLE_EQ(z.zeit, 1.5);
    EXPECT_DOUBLE_EQ(z.zins_zeit, 2.5);
}

}  // namespace
