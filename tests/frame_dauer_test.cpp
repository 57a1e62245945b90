// The duration text and the catch-up arithmetic.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <algorithm>

#include "districts/viertel_liste.h"

#include "core/stadt_daten.h"
#include "districts/frame/aufholen.h"
#include "districts/frame/dauer.h"
#include "districts/frame/viertel_werte.h"

namespace {

using sulvan::DauerArt;

// Below one hour the kinds differ: Normal drops the fraction but shows at least 1 minute, Laternen
// drops it and may show 0, and Rakete rounds up. So 0.999 h, which is 59.94 minutes, gives 59 for
// Normal and 60 for Rakete. Rakete keeps DAUER_M there, because the key follows the unrounded
// time. With DAUER_H, a is hours and b the minutes left over.
TEST(FrameDauer, PartsPerDistrictKind) {
    struct Fall {
        double h;
        DauerArt art;
        const char* schluessel;
        int64_t a, b;
    };
    // Not a number must read like zero hours, which for Normal is the 1 minute minimum.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Values such as 95.0 / 60 have no exact binary form, so a plain cut after multiplying back
    // could lose a minute. A genuine fraction is still dropped: 90.5 minutes is 1 h 30.
    const Fall faelle[] = {
        {0.004, DauerArt::Normal, "DAUER_M", 1, 0},
        {0.004, DauerArt::Laternen, "DAUER_M", 0, 0},
        {0.004, DauerArt::Rakete, "DAUER_M", 1, 0},
        {20.0 / 3600, DauerArt::Normal, "DAUER_M", 1, 0},  // 20 seconds
        {0.999, DauerArt::Normal, "DAUER_M", 59, 0},
        {0.999, DauerArt::Rakete, "DAUER_M", 60, 0},  // rounded up
        {0.5, DauerArt::Rakete, "DAUER_M", 30, 0},
        {0.5 + 1e-6, DauerArt::Rakete, "DAUER_M", 31, 0},
        {2.0 / 3, DauerArt::Normal, "DAUER_M", 40, 0},
        {95.0 / 60, DauerArt::Normal, "DAUER_H", 1, 35},  // not 34 from rounding
        {(7 * 60 + 7) / 60.0, DauerArt::Laternen, "DAUER_H", 7, 7},
        {0.25, DauerArt::Laternen, "DAUER_M", 15, 0},
        {1.0, DauerArt::Normal, "DAUER_H", 1, 0},
        {1.999, DauerArt::Normal, "DAUER_H", 1, 59},
        {1.999, DauerArt::Laternen, "DAUER_H", 1, 59},
        {90.5 / 60, DauerArt::Normal, "DAUER_H", 1, 30},
        {336.0, DauerArt::Normal, "DAUER_H", 336, 0},
        {0.0, DauerArt::Normal, "DAUER_M", 1, 0},
        {-2.0, DauerArt::Laternen, "DAUER_M", 0, 0},
        {nan, DauerArt::Normal, "DAUER_M", 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.h << " h, kind " << static_cast<int>(f.art));
        sulvan::DauerTeile t = sulvan::dauer_teile(f.h, f.art);
        // Compares the characters; equality on the two pointers would depend on where the literals
        // are stored.
        EXPECT_STREQ(t.schluessel, f.schluessel);
        EXPECT_EQ(t.a, f.a);
        EXPECT_EQ(t.b, f.b);
    }
}

TEST(FrameDauer, HoursAwayAreClampedAndStepsAreWholeMinutes) {
    // The quarter second is exact in binary, so subtracting whole seconds loses nothing and the
    // tolerance below only has to cover the division by 3600.
    const double jetzt = 1'780'000'000.25;
    struct Fall {
        double weg_s;
        double stunden;
        int64_t schritte;
    };
    // A negative weg_s puts the save in the future and counts as no time away. The upper bound is
    // 336 hours, 14 days, which makes 336 * 60 = 20160 steps.
    const Fall faelle[] = {
        {0, 0, 0},
        {-600, 0, 0},
        {1, 1.0 / 3600, 1},
        {60, 1.0 / 60, 1},
        {61, 61.0 / 3600, 2},
        {7200, 2, 120},
        {5430, 5430.0 / 3600, 91},
        {14 * 86400, 336, 20160},
        {20 * 86400, 336, 20160},
        {1e12, 336, 20160},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weg_s);
        double h = sulvan::weg_stunden(jetzt, jetzt - f.weg_s);
        EXPECT_NEAR(h, f.stunden, 1e-9);
        // A started minute counts as a full step: 5430 s is 90.5 minutes and gives 91. Exact
        // minutes must not gain one, so 7200 s stays at 120 although h has been through a
        // division.
        EXPECT_EQ(sulvan::aufhol_schritte(h), f.schritte);
    }
    EXPECT_EQ(sulvan::weg_stunden(jetzt, std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(FrameDauer, LoopMomentsRunFromTheSaveUpToNow) {
    int64_t n = 0;
    double erster = 0, letzter = 0;
    // Two hours make 120 steps, and each is handed the start of its minute: step 0 gets 10000 -
    // 7200 = 2800, step 119 gets 9940. The present moment itself is not passed.
    sulvan::aufhol_schleife(2.0, 10'000.0, [&](int64_t i, double moment) {
        if (i == 0) erster = moment;
        letzter = moment;
        ++n;
    });
    EXPECT_EQ(n, 120);
    EXPECT_DOUBLE_EQ(erster, 10'000.0 - 7200.0);
    EXPECT_DOUBLE_EQ(letzter, 10'000.0 - 60.0);

    // The threshold is in minutes and inclusive. Zero is due even with no time away, while a
    // negative one switches catching up off, even at the 336 hour limit.
    EXPECT_TRUE(sulvan::aufholen_faellig(10.0 / 60, 10));
    EXPECT_FALSE(sulvan::aufholen_faellig(9.99 / 60, 10));
    EXPECT_TRUE(sulvan::aufholen_faellig(0, 0));
    EXPECT_FALSE(sulvan::aufholen_faellig(336, -1));
}

}  // namespace

namespace {

// The descriptor list holds every district once, in the city's creation order, each with the
// save file that stored games and the online copy know it by.
TEST(FrameWerte, DescriptorsKeepTheSaveFilesAndTheCreationOrder) {
    const sulvan::ViertelListe& liste = sulvan::alle_viertel();
    // The file name can't be derived from the id: funk saves to funkturm.json. The order of the
    // rows matters too, since the loop compares by index.
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"laternen", "laternen.json"}, {"strand", "strand.json"},
        {"hain", "hain.json"},         {"park", "park.json"},
        {"hafen", "hafen.json"},       {"rakete", "rakete.json"},
        {"tower", "tower.json"},       {"farm", "farm.json"},
        {"ranch", "ranch.json"},       {"restaurant", "restaurant.json"},
        {"funk", "funkturm.json"},     {"hurrikan", "hurrikan.json"}};
    // Stops the test on a mismatch, because the loop indexes erwartet with positions from liste.
    ASSERT_EQ(liste.size(), erwartet.size());
    for (size_t i = 0; i < liste.size(); ++i) {
        const sulvan::ViertelBeschreibung* b = liste[i];
        SCOPED_TRACE(b->werte.id);
        EXPECT_EQ(b->werte.id, erwartet[i].first);
        const sulvan::ViertelWerte& w = b->werte;
        EXPECT_EQ(w.datei, erwartet[i].second);
        // A district that catches up must know when it saved.
        if (w.aufhol_schwelle_min >= 0) {
            EXPECT_TRUE(w.schreibt_zeit);
        }
        if (w.auftraege > 0) {
            EXPECT_FALSE(w.auftrag_praefix.empty());
        }
        // A screen needs its model (the self-check's scratch copy is built from it).
        if (b->ansicht) {
            EXPECT_TRUE(b->modell);
        }
    }
}

// A district that needs a neighbour interface finds a district that offers it.
TEST(FrameWerte, EveryNeededInterfaceIsOffered) {
    const sulvan::ViertelListe& liste = sulvan::alle_viertel();
    for (const sulvan::ViertelBeschreibung* b : liste) {
        // Districts without a screen are left out on both sides: their needs are not checked, and
        // below their offers don't count. A district can't satisfy its own need either.
        if (!b->ansicht) continue;
        for (const sulvan::Bedarf& bedarf : b->braucht) {
            bool da = false;
            for (const sulvan::ViertelBeschreibung* a : liste)
                if (a != b && a->ansicht &&
                    std::find(a->bietet.begin(), a->bietet.end(), bedarf.art) != a->bietet.end())
                    da = true;
            EXPECT_TRUE(da) << b->werte.id << " needs interface " << static_cast<int>(bedarf.art);
        }
    }
}

}  // namespace
