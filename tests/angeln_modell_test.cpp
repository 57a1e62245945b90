// The fishing game's model: catch draw, worms, the rod's states, reeling, landing, the crate's
// sale, the save record and the self check. No city runs here, so texts show as their keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "districts/hafen/angeln_modell.h"
#include "districts/hafen/hafen_modell.h"
#include "engine/clock.h"
#include "engine/task.h"

namespace {

using sulvan::AngelnModell;
using sulvan::DrillAusgang;
using sulvan::Json;
namespace an = sulvan::angeln;

// Seconds, at the size of a real wall clock. Doubles near this value are about 2.4e-7 apart, which
// is why times computed from it are compared with a tolerance of 1e-6.
constexpr double T0 = 1'780'000'000.0;

// The model reads `uhr`, so a test moves wall time and frame time separately or, through bis(),
// together. The two counters stand in for the save and close hooks and are set before the screen
// opens.
struct Angel : ::testing::Test {
    engine::FakeClock uhr{T0};
    AngelnModell m{uhr, 7};
    int gespeichert = 0;
    int fertig = 0;

    void SetUp() override {
        m.bei_speichern = [this] { ++gespeichert; };
        m.fertig = [this] { ++fertig; };
        m.setze_aktiv(true);
    }
    // Drops sales that still wait; the scheduler is shared and would otherwise resume them after
    // the model is gone.
    void TearDown() override { engine::Scheduler::instance().reset(); }

    // Frames of dt until the rod reaches a state (or the time runs out).
    bool bis(const std::string& zustand, double max_s = 10, double dt = 1.0 / 60) {
        // No frame runs if the state is already reached, so the model is left exactly at the
        // moment the state begins. Market answers don't arrive here, because the scheduler is not
        // run.
        for (double t = 0; t < max_s && m.zustand != zustand; t += dt) {
            uhr.advance(dt);
            m.update(dt);
        }
        return m.zustand == zustand;
    }
    // A fish of the given kind on the line, about to be landed by one more held step.
    void fast_gelandet(const std::string& art) {
        // One frame of 1/60 s reels in 0.42 / 60 = 0.007, more than the 0.001 left. The low
        // tension and the distant sprint keep the line from snapping first.
        m.zustand = "drill";
        m.art = art;
        m.abstand = 0.001;
        m.spannung = 0.2;
        m.spurt = 0;
        m.naechster_spurt = 5;
        m.halten = true;
    }
};

TEST(AngelnTabelle, WeightsAreThePercentChancesInTableOrder) {
    int summe = 0;
    for (const auto& f : an::FAENGE) summe += f.gewicht;
    EXPECT_EQ(summe, 100);
    // Each whole number 1..100 lands on the kind whose weight band holds it.
    struct Fall {
        int z;
        const char* art;
    };
    // Both edges of every band. The weights 48, 22, 10, 8, 8 and 4 end at 48, 70, 80, 88, 96 and
    // 100, so a comparison that is off by one fails at one of these pairs.
    const Fall faelle[] = {{1, "makrele"},     {48, "makrele"},    {49, "snapper"}, {70, "snapper"},
                           {71, "kugelfisch"}, {80, "kugelfisch"}, {81, "stiefel"}, {88, "stiefel"},
                           {89, "tang"},       {96, "tang"},       {97, "schatz"},  {100, "schatz"}};
    for (const Fall& f : faelle) EXPECT_EQ(an::art_fuer_zahl(f.z), f.art) << f.z;
}

TEST_F(Angel, BitesFollowTheWeightsOverManyCasts) {
    std::map<std::string, int> zahl;
    constexpr int N = 4000;
    for (int i = 0; i < N; ++i) {
        // Filled up before each cast, so the 4000 casts never run out of worms.
        m.wuermer = 10;
        m.druecken();
        m.loslassen();
        // The default limit of 10 s covers the flight and the longest wait, which stays under 6 s.
        ASSERT_TRUE(bis("biss"));
        ++zahl[m.art];
        ASSERT_TRUE(bis("bereit"));  // the worm is taken, the rod comes back
    }
    // For the largest share, 48 %, the spread over 4000 casts is about 0.8 points, so 2.5 points
    // allow for chance but still show a wrong weight.
    for (const auto& f : an::FAENGE) EXPECT_NEAR(zahl[std::string(f.art)] * 100.0 / N, f.gewicht, 2.5) << f.art;
}

TEST_F(Angel, FreeWormsRefillByWallClock) {
    struct Fall {
        int64_t wuermer;
        double vor_s;
        int64_t danach;
        double naechster_s;
    };
    const Fall faelle[] = {
        {5, 800, 7, 280},                             // two whole intervals, 80 s into the third
        {9, 359, 9, 1},           {10, 5000, 10, 0},  // full: the interval restarts now
        {0, 36000, 10, 0},                            // never beyond ten
        {3, 7 * 360 + 10, 10, 0}, {25, 9000, 25, 0},  // bought worms are kept
        {5, -100, 5, 360},                            // a clock set back starts the interval again
    };
    for (const Fall& f : faelle) {
        m.wuermer = f.wuermer;
        // Opening the screen pays out the whole intervals since this time and keeps the remainder.
        // With 800 s that is 2 × 360 = 720, so two worms, and the 80 s left over leave 280 to the
        // next.
        m.wurm_zeit = uhr.now() - f.vor_s;
        m.setze_aktiv(true);
        EXPECT_EQ(m.wuermer, f.danach) << f.wuermer << " / " << f.vor_s;
        EXPECT_NEAR(m.naechster_wurm_s(), f.naechster_s, 1e-6) << f.wuermer << " / " << f.vor_s;
    }
}

TEST_F(Angel, WormsComeOnlyWhileTheScreenIsOpenOrOnLoad) {
    m.wuermer = 2;
    m.wurm_zeit = uhr.now();
    // Closing comes first, so the update below must not add worms although three intervals have
    // passed.
    m.setze_aktiv(false);
    uhr.advance(3 * 360);
    m.update(1);
    EXPECT_EQ(m.wuermer, 2);
    // All three intervals are paid at once when the screen opens: 2 + 3 = 5. After that the open
    // screen adds the sixth by a normal update.
    m.setze_aktiv(true);
    EXPECT_EQ(m.wuermer, 5);
    uhr.advance(360);
    m.update(0.01);
    EXPECT_EQ(m.wuermer, 6);
}

TEST_F(Angel, CastFromFullStartsTheInterval) {
    // Time spent with full worms must not count. If it did, the 1000 s would give a worm back
    // right after the cast; instead the interval begins with the cast and the full 360 s remain.
    uhr.advance(1000);
    m.druecken();
    EXPECT_EQ(m.wuermer, 9);
    EXPECT_DOUBLE_EQ(m.wurm_zeit, uhr.now());
    EXPECT_NEAR(m.naechster_wurm_s(), 360, 1e-9);
}

TEST_F(Angel, CanPurchaseBounds) {
    struct Fall {
        double muenzen;
        int64_t wuermer;
        bool gekauft;
        int64_t danach;
        double rest;
    };
    // The price is 30 and the limit 40. With 35 worms a can is sold at the full price although
    // only five fit; at 39 just one fits. Only a full box or too little money refuses, and then
    // neither worms nor coins change.
    const Fall faelle[] = {{30, 35, true, 40, 0},
                           {100, 0, true, 10, 70},
                           {100, 39, true, 40, 70},
                           {29.9, 5, false, 5, 29.9},
                           {100, 40, false, 40, 100}};
    for (const Fall& f : faelle) {
        m.muenzen() = f.muenzen;
        m.wuermer = f.wuermer;
        // Set back for each case, so the last check shows that a sale saves once and a refusal not
        // at all.
        gespeichert = 0;
        EXPECT_EQ(m.dose_kaufen(), f.gekauft) << f.muenzen << " / " << f.wuermer;
        EXPECT_EQ(m.wuermer, f.danach);
        EXPECT_DOUBLE_EQ(m.muenzen(), f.rest);
        EXPECT_EQ(gespeichert, f.gekauft ? 1 : 0);
    }
}

TEST_F(Angel, CastWaitBiteStrikeReel) {
    m.druecken();
    EXPECT_EQ(m.zustand, "wurf");
    EXPECT_TRUE(m.halten);
    m.loslassen();
    // The landing point lies in the bay's rectangle, with the right and lower edges excluded.
    EXPECT_GE(m.pose.x, an::BUCHT.x);
    EXPECT_LT(m.pose.x, an::BUCHT.x + an::BUCHT.w);
    EXPECT_GE(m.pose.y, an::BUCHT.y);
    EXPECT_LT(m.pose.y, an::BUCHT.y + an::BUCHT.h);
    ASSERT_TRUE(bis("warten", 0.7));
    EXPECT_GE(m.warte_s, 2.0);
    EXPECT_LT(m.warte_s, 6.0);
    // At most two nibbles, none in the first 0.6 s and none in the last 0.5 s before the bite, so
    // a nibble can't run into the real one.
    EXPECT_LE(m.knabbern.size(), 2u);
    for (double k : m.knabbern) {
        EXPECT_GE(k, 0.6);
        EXPECT_LT(k, m.warte_s - 0.5);
    }
    // Just above the longest possible wait of 6 s.
    ASSERT_TRUE(bis("biss", 6.1));
    EXPECT_FALSE(m.art.empty());
    EXPECT_FALSE(m.darf_verlassen());
    // The same press that casts also strikes; what it does depends on the state. A strike in time
    // starts the fight at full distance with a tension of 0.3.
    m.druecken();
    EXPECT_EQ(m.zustand, "drill");
    EXPECT_DOUBLE_EQ(m.abstand, 1.0);
    EXPECT_DOUBLE_EQ(m.spannung, 0.3);
    EXPECT_GE(m.naechster_spurt, 0.5);
    EXPECT_LT(m.naechster_spurt, 1.2);
    // With a fish on the line leaving is refused and the close hook isn't called.
    EXPECT_FALSE(m.verlassen());
    EXPECT_EQ(fertig, 0);
}

TEST_F(Angel, LossesShowTheirMessageThenTheRodIsReady) {
    struct Fall {
        const char* name;
        // Takes the whole fixture, since some cases need the clock and bis() and not just the
        // model.
        std::function<void(Angel&)> mach;
        const char* meldung;
        int64_t wuermer_danach;
    };
    const std::vector<Fall> faelle = {
        {"too early",
         [](Angel& a) {
             a.m.druecken();
             a.bis("warten", 1);
             a.m.druecken();
         },
         "AN_ZU_FRUEH", 9},
        {"during a nibble",
         [](Angel& a) {
             a.m.druecken();
             a.bis("warten", 1);
             a.m.knabbern = {0.6};
             // `rest` counts down from warte_s, so this places the rod 0.7 s into the wait, just
             // after the nibble at 0.6 began. A nibble must not pass as a bite.
             a.m.rest = a.m.warte_s - 0.7;  // 0.1 s into the nibble
             a.m.druecken();
         },
         "AN_ZU_FRUEH", 9},
        {"too late",
         [](Angel& a) {
             a.m.druecken();
             a.bis("biss", 7);
             // Nobody strikes, so the bite runs out by itself within 1.1 s and takes the worm with
             // it.
             a.bis("weg", 1.1);
         },
         "AN_WURM_WEG", 9},
        {"no worms",
         [](Angel& a) {
             a.m.wuermer = 0;
             // Starts the interval now, so that no worm grows back before the press.
             a.m.wurm_zeit = a.uhr.now();
             a.m.druecken();
         },
         "AN_KEINE_WUERMER", 0},
        {"storm",
         [](Angel& a) {
             a.m.sturm = [] { return true; };
             a.m.druecken();
         },
         "AN_STURM", 10},
    };
    for (const Fall& f : faelle) {
        m.setze_aktiv(true);
        // Removes the hook of the storm case, which would block every later cast.
        m.sturm = nullptr;
        m.wuermer = 10;
        f.mach(*this);
        EXPECT_EQ(m.zustand, "weg") << f.name;
        EXPECT_EQ(m.meldung_schluessel, f.meldung) << f.name;
        EXPECT_EQ(m.wuermer, f.wuermer_danach) << f.name;
        // The tolerance is a little more than one frame of 1/60 s, since bis() stops only at whole
        // frames.
        EXPECT_NEAR(m.rest, an::WEG_S, 0.02) << f.name;
        EXPECT_TRUE(bis("bereit", 1.7)) << f.name;
    }
}

TEST_F(Angel, TheHarboursStormStopsCastingItsWarningDoesNot) {
    sulvan::HafenModell hafen(3);
    // Uses the harbour's own storm test, so the fishing screen and the harbour agree on when a
    // storm begins and ends.
    m.sturm = [&hafen] { return hafen._sturm(); };
    struct Fall {
        double sturm_in_h;
        const char* zustand;
    };
    // sturm_in_h counts down through 0: above it the storm is still to come, below it the storm
    // lasts for STURM_DAUER_H. The second case tests the very start, the last one a tenth of an
    // hour after the end.
    const Fall faelle[] = {{sulvan::hafen::STURM_WARNUNG_H / 2, "wurf"},  // warning only
                           {0, "weg"},
                           {-sulvan::hafen::STURM_DAUER_H / 2, "weg"},
                           {-sulvan::hafen::STURM_DAUER_H - 0.1, "wurf"}};  // storm over
    for (const Fall& f : faelle) {
        hafen.sturm_in_h = f.sturm_in_h;
        m.setze_aktiv(true);
        m.wuermer = 10;
        m.druecken();
        EXPECT_EQ(m.zustand, f.zustand) << f.sturm_in_h;
        // A cast costs one worm at once, a cast refused by the storm none.
        EXPECT_EQ(m.wuermer, std::string(f.zustand) == "wurf" ? 9 : 10) << f.sturm_in_h;
    }
}

TEST_F(Angel, LeavingAndOpening) {
    m.druecken();  // a worm in flight is lost when leaving
    EXPECT_TRUE(m.verlassen());
    EXPECT_EQ(fertig, 1);
    EXPECT_FALSE(m.aktiv);
    EXPECT_EQ(m.wuermer, 9);
    // Five seconds would be enough to finish the flight, so the unchanged state shows that the
    // closed rod stands still.
    m.update(5);  // a closed screen does not advance the rod
    EXPECT_EQ(m.zustand, "wurf");
    // A button held when the screen went away must not count as pressed when it opens again.
    m.halten = true;
    m.setze_aktiv(true);
    EXPECT_EQ(m.zustand, "bereit");
    EXPECT_FALSE(m.halten);
    m.zustand = "drill";
    // The counter stays at 1, so the refusal doesn't reach the close hook.
    EXPECT_FALSE(m.verlassen());
    EXPECT_EQ(fertig, 1);
}

TEST_F(Angel, ReelingStepFollowsPullAndHold) {
    struct Fall {
        double kraft;
        bool halten;
        bool spurt;
        double d_spannung;
        double d_abstand;
    };
    constexpr double dt = 0.1;
    // Held, the tension rises by 0.38 plus a quarter of the pull per second, in a sprint 0.8 of
    // it; the fish comes 0.42 nearer, in a sprint 30 % of that. For a pull of 0.5 and 0.1 s this
    // gives +0.0505 and -0.042. Released, the tension falls by 1.1 per second and the fish gains
    // 0.05 plus 0.15 times half its pull, or 1.6 times its pull in a sprint.
    const Fall faelle[] = {
        {0.5, true, false, (0.38 + 0.5 * 0.25) * dt, -0.42 * dt},
        {0.5, true, true, (0.38 + 0.5 * 0.8) * dt, -0.42 * 0.3 * dt},
        {0.78, false, false, -1.1 * dt, (0.05 + 0.15 * 0.39) * dt},
        {0.78, false, true, -1.1 * dt, (0.05 + 0.15 * 0.78 * 1.6) * dt},
    };
    for (const Fall& f : faelle) {
        // Every case starts from the same middle values, far from landing, snapping and the clamp
        // at 0. The sprint of 0.5 s outlasts the step and the next one is 3 s away, so one formula
        // holds for the whole step.
        m.abstand = 0.8;
        m.spannung = 0.5;
        m.spurt = f.spurt ? 0.5 : 0;
        m.naechster_spurt = 3;
        EXPECT_EQ(m.drill_schritt(dt, f.kraft, f.halten), DrillAusgang::Laeuft);
        EXPECT_NEAR(m.spannung - 0.5, f.d_spannung, 1e-9) << f.kraft << f.halten << f.spurt;
        EXPECT_NEAR(m.abstand - 0.8, f.d_abstand, 1e-9) << f.kraft << f.halten << f.spurt;
    }
    // Letting go never takes the tension below 0.
    m.spannung = 0.05;
    // Without the clamp this would be 0.05 - 0.55 = -0.5, and the next pull would have hidden
    // slack.
    m.drill_schritt(0.5, 0.5, false);
    EXPECT_EQ(m.spannung, 0);
}

TEST_F(Angel, SprintStartsWhenDue) {
    m.spurt = 0;
    m.naechster_spurt = 0.01;
    // The step is longer than the 0.01 s left, so the sprint begins within it.
    m.drill_schritt(0.02, 0.5, true);
    EXPECT_GE(m.spurt, 0.4);
    EXPECT_LT(m.spurt, 0.8);
    // The time to the next sprint includes the length of the current one plus a pause of 0.7 to
    // 1.8 s, so two sprints never overlap.
    EXPECT_GE(m.naechster_spurt - m.spurt, 0.7);
    EXPECT_LT(m.naechster_spurt - m.spurt, 1.8);
}

TEST_F(Angel, HoldingWithoutPauseSnapsEveryLineBeforeLanding) {
    struct Fall {
        const char* art;
        double min_s;
        double max_s;
    };
    // Reeling in the full distance at 0.42 per second takes about 2.4 s. Even the weakest fish
    // must snap the line before that, here within 1.85 s, so holding the button down can't win.
    // Stronger fish and early sprints shorten the time.
    const Fall faelle[] = {{"makrele", 1.05, 1.4},   {"tang", 1.6, 1.85},   {"snapper", 0.5, 1.4},
                           {"kugelfisch", 0.8, 1.6}, {"stiefel", 0.8, 1.8}, {"schatz", 0.5, 1.4}};
    for (const Fall& f : faelle) {
        // Sprint times are drawn at random, so one run could meet the bounds by luck.
        for (int wdh = 0; wdh < 20; ++wdh) {
            m.abstand = 1.0;
            m.spannung = 0.3;
            m.spurt = 0;
            // Drawn from the range a real strike uses for its first sprint.
            m.naechster_spurt = m.zufall.uniform(0.5, 1.2);
            double t = 0;
            DrillAusgang a = DrillAusgang::Laeuft;
            // The 10 s limit ends the loop should the fight never be decided; the result is then
            // still Laeuft and the check below fails.
            while (a == DrillAusgang::Laeuft && t < 10) {
                a = m.drill_schritt(1.0 / 60, an::fang_von(f.art)->kraft, true);
                t += 1.0 / 60;
            }
            EXPECT_EQ(a, DrillAusgang::Gerissen) << f.art;
            EXPECT_GE(t, f.min_s) << f.art;
            EXPECT_LE(t, f.max_s) << f.art;
        }
    }
}

TEST_F(Angel, SnappedAndEscapedFishAreLost) {
    // Begins a new fight at full distance and holds or releases the button all the way. `halten`
    // is fixed for the whole run, so each call can lose the fish in just one way.
    const auto schwimm = [&](bool halten) {
        m.zustand = "drill";
        m.art = "snapper";
        m.abstand = 1.0;
        m.spannung = 0.3;
        m.halten = halten;
        return bis("weg", 60);
    };
    ASSERT_TRUE(schwimm(true));
    EXPECT_EQ(m.meldung_schluessel, "AN_GERISSEN");
    // Never held, the line can't tighten; the fish drifts away until it counts as escaped.
    ASSERT_TRUE(schwimm(false));
    EXPECT_EQ(m.meldung_schluessel, "AN_ENTKOMMEN");
    EXPECT_TRUE(m.fangbuch.empty());
    // A loss changes nothing worth keeping, so neither the catch book nor the save hook is
    // touched.
    EXPECT_EQ(gespeichert, 0);
}

TEST_F(Angel, LandingFillsTheCrateOrPaysAtOnce) {
    struct Fall {
        const char* art;
        int64_t kiste;
        double muenzen;
        const char* meldung;
    };
    // Three kinds go into the crate for a later sale. The puffer fish and the treasure pay 2 and
    // 25 at once, and the boot gives nothing, yet all of them are entered in the catch book and
    // saved. The texts show the raw keys with the amount behind them.
    const Fall faelle[] = {
        {"makrele", 1, 0, "AN_MAKRELE – AN_IN_KISTE"},
        {"snapper", 1, 0, "AN_SNAPPER – AN_IN_KISTE"},
        {"tang", 1, 0, "AN_TANG – AN_IN_KISTE"},
        {"kugelfisch", 0, 2, "AN_KUGELFISCH +2"},
        {"schatz", 0, 25, "AN_SCHATZ +25"},
        {"stiefel", 0, 0, "AN_STIEFEL"},
    };
    for (const Fall& f : faelle) {
        m.fische = {{"makrele", 0}, {"snapper", 0}, {"tang", 0}};
        m.fangbuch.clear();
        m.muenzen() = 0;
        gespeichert = 0;
        fast_gelandet(f.art);
        m.update(1.0 / 60);
        EXPECT_EQ(m.zustand, "fang") << f.art;
        // Exact, because the landing step itself sets the time and no further frame has run.
        EXPECT_DOUBLE_EQ(m.rest, an::FANG_S);
        // Landing releases the button; otherwise the hold would carry over into the next cast.
        EXPECT_FALSE(m.halten);
        EXPECT_EQ(m.fangbuch[f.art], 1) << f.art;
        int64_t in_kiste = 0;
        // Adds up all kinds, so a catch put under the wrong name would show as well.
        for (const auto& [k, n] : m.fische) in_kiste += n;
        EXPECT_EQ(in_kiste, f.kiste) << f.art;
        if (f.kiste) {
            EXPECT_EQ(m.fische[f.art], 1) << f.art;
        }
        EXPECT_DOUBLE_EQ(m.muenzen(), f.muenzen) << f.art;
        EXPECT_EQ(m.meldung, f.meldung);
        EXPECT_EQ(gespeichert, 1) << f.art;
        EXPECT_TRUE(bis("bereit", 2.5));
    }
}

// The market answers when the test says so.
struct Markt {
    struct Angebot {
        std::string ware;
        int64_t menge;
        double preis;
    };
    std::vector<Angebot> angebote;
    // Empty means no answer yet. It is shared, because a waiting offer keeps its own hold on it.
    std::shared_ptr<std::optional<bool>> antwort = std::make_shared<std::optional<bool>>();

    // Static, with the answer as a parameter: a coroutine keeps its parameters in its own frame,
    // so it doesn't depend on the lambda or the Markt that started it.
    static engine::Async<bool> warte(std::shared_ptr<std::optional<bool>> a) {
        while (!a->has_value()) co_await engine::next_frame();
        // The first star goes through the shared pointer, the second reads the optional, which is
        // filled by now.
        co_return **a;
    }
    auto haken() {
        // Notes the offer at the call, before any waiting, so `angebote` shows the order in which
        // offers were made. It captures `this`, so the Markt has to outlive every call of the
        // hook.
        return [this](std::string ware, int64_t menge, double preis, std::string) {
            angebote.push_back({ware, menge, preis});
            // All offers share one answer: once it is set, later offers get it without waiting for
            // a frame.
            return warte(antwort);
        };
    }
};

TEST_F(Angel, RefusedSaleOfTheCratePaysTheDirectPrice) {
    // No city and no server refuse at once; so does a harbour that leaves no market hook.
    for (bool ohne_haken : {false, true}) {
        if (ohne_haken) m.markt = nullptr;
        // Opening again clears the message left by the first pass.
        m.setze_aktiv(true);
        gespeichert = 0;
        m.fische = {{"makrele", 4}, {"snapper", 2}, {"tang", 3}};
        m.muenzen() = 10;
        // 4 × 3 + 2 × 6 + 3 × 1 = 27, the sum that is paid below when the market refuses.
        EXPECT_EQ(m.kiste_wert(), 4 * 3 + 2 * 6 + 3);
        ASSERT_TRUE(m.markt_schritt());
        // The sale goes on as a task, so its result shows only after a scheduler frame.
        engine::Scheduler::instance().run_frame(0.016);
        EXPECT_DOUBLE_EQ(m.muenzen(), 10 + 27);
        EXPECT_EQ(m.kiste_wert(), 0);
        EXPECT_FALSE(m.auf_markt);
        EXPECT_EQ(m.zustand, "weg");
        // Nothing went to the market, so the market explanation does not show.
        EXPECT_EQ(m.meldung_schluessel, "AN_VERKAUFT");
        EXPECT_DOUBLE_EQ(m.rest, an::MARKT_MELDUNG_S);
        EXPECT_EQ(gespeichert, 2);        // the open offers at the press, the sale at its answer
        EXPECT_FALSE(m.markt_schritt());  // an empty crate has nothing to sell
    }
}

TEST_F(Angel, SaleTakesTheCrateAtThePressAndOffersEachKindInTurn) {
    Markt markt;
    m.markt = markt.haken();
    // The kind with none in the crate must be left out, so two offers are expected and not three.
    m.fische = {{"makrele", 4}, {"snapper", 0}, {"tang", 3}};
    m.muenzen() = 10;
    ASSERT_TRUE(m.markt_schritt());
    // The second press is refused while the first sale waits, otherwise the same fish could be
    // offered twice.
    EXPECT_FALSE(m.markt_schritt());  // one at a time
    EXPECT_EQ(m.fische["makrele"], 0);
    // The restaurant finds none of the offered fish; a fish landed meanwhile stays.
    fast_gelandet("makrele");
    // Lands one mackerel during the sale; it belongs to the crate and not to the offer already
    // made.
    m.update(1.0 / 60);
    EXPECT_EQ(m.fische["makrele"], 1);
    // While the answer waits the save holds the offered fish as open offers, not in the crate.
    const Json d = m.speicher();
    EXPECT_EQ(d["fische"]["makrele"], 1);
    EXPECT_EQ(d["fische"]["tang"], 0);
    // Fish on offer are in the save just once, as open offers. A game that ends before the answer
    // therefore neither loses nor doubles them.
    ASSERT_EQ(d["markt_offen"].size(), 2u);
    EXPECT_EQ(d["markt_offen"][0]["ware"], "makrele");
    EXPECT_EQ(d["markt_offen"][0]["menge"], 4);
    EXPECT_EQ(d["markt_offen"][1]["ware"], "tang");
    EXPECT_EQ(d["markt_offen"][1]["menge"], 3);

    *markt.antwort = true;
    // The second offer goes out only after the first is answered, so a few frames are allowed for
    // the chain.
    for (int i = 0; i < 5; ++i) engine::Scheduler::instance().run_frame(0.016);
    ASSERT_EQ(markt.angebote.size(), 2u);
    EXPECT_EQ(markt.angebote[0].ware, "makrele");
    EXPECT_EQ(markt.angebote[0].menge, 4);
    EXPECT_DOUBLE_EQ(markt.angebote[0].preis, 3);
    EXPECT_EQ(markt.angebote[1].ware, "tang");
    EXPECT_EQ(markt.angebote[1].menge, 3);
    EXPECT_DOUBLE_EQ(markt.angebote[1].preis, 1);
    EXPECT_DOUBLE_EQ(m.muenzen(), 10);  // accepted: paid when someone buys
    EXPECT_FALSE(m.auf_markt);
    EXPECT_EQ(m.meldung_schluessel, "MK_ERKLAERUNG");
    // Only the mackerel landed meanwhile is left, and the finished offers are gone from the save.
    EXPECT_EQ(m.speicher()["fische"]["makrele"], 1);
    EXPECT_TRUE(m.speicher()["markt_offen"].empty());
}

TEST_F(Angel, SaleAnswerDoesNotCutTheLine) {
    Markt markt;
    m.markt = markt.haken();
    m.fische["snapper"] = 2;
    ASSERT_TRUE(m.markt_schritt());
    // The fight is set up after the sale began, so the answer arrives with a fish on the line.
    m.zustand = "drill";
    m.art = "makrele";
    m.abstand = 0.9;
    m.spannung = 0.3;
    m.naechster_spurt = 10;
    *markt.antwort = false;
    // Delivers the refusal: 2 snappers at 6 make 12 coins. Showing the usual message would put the
    // rod into "weg" and lose the fish, so the text goes into a separate field with its own time.
    engine::Scheduler::instance().run_frame(0.016);
    EXPECT_EQ(m.zustand, "drill");
    EXPECT_DOUBLE_EQ(m.muenzen(), 12);
    EXPECT_EQ(m.markt_meldung, "AN_VERKAUFT");  // paid at once, said beside the rod
    EXPECT_GT(m.markt_meldung_rest, 0);
}

TEST_F(Angel, SaveRoundTrip) {
    m.wuermer = 23;
    m.wurm_zeit = T0 - 100;
    m.fangbuch = {{"makrele", 5}, {"schatz", 1}};
    m.fische = {{"makrele", 3}, {"snapper", 1}, {"tang", 0}};
    m.markt_offen.eroeffne("snapper", 4, 6, m.zufall);
    const Json d = m.speicher();
    // Worms, worm time, catch book, crate and open offers. A new field in the save has to be
    // counted here too.
    EXPECT_EQ(d.size(), 5u);
    AngelnModell neu(uhr, 1);
    // Goes through text and back, so number types change as they would with a stored save.
    neu.lade(Json::parse(d.dump()));
    EXPECT_EQ(neu.wuermer, 23);
    // The stored time of T0 - 100 is replaced: at ten worms or more nothing grows back, and an old
    // time would give free worms as soon as the count fell below ten.
    EXPECT_DOUBLE_EQ(neu.wurm_zeit, uhr.now());  // 23 worms: no interval runs
    EXPECT_EQ(neu.fangbuch, m.fangbuch);
    EXPECT_EQ(neu.fische, m.fische);
    ASSERT_EQ(neu.markt_offen.liste().size(), 1u);
    // The offer keeps its identifier, so after loading it is still the same offer and not a new
    // one.
    EXPECT_EQ(neu.markt_offen.liste()[0].kennung, m.markt_offen.liste()[0].kennung);
    EXPECT_EQ(neu.markt_offen.menge("snapper"), 4);
    EXPECT_EQ(sulvan::angeln_nach_json(neu), neu.speicher());
}

TEST_F(Angel, LoadTakesDefaultsForMissingKeysAndWrongTypes) {
    struct Fall {
        const char* json;
        int64_t wuermer;
        int64_t makrelen;
        int64_t fang_makrele;
    };
    // A wrong type counts as missing, whether for the whole record, a list or a single value.
    // Fractions are cut off, so 17.9 becomes 17 and 2.7 becomes 2, negative counts become 0, the
    // text "3" is not read as a number, and the unknown kind "wal" is dropped.
    const Fall faelle[] = {
        {"{}", 10, 0, 0},
        {"[1,2]", 10, 0, 0},
        {"null", 10, 0, 0},
        {R"({"wuermer":"viele","fische":[3,4],"fangbuch":7})", 10, 0, 0},
        {R"({"wuermer":17.9,"fische":{"makrele":2.7,"snapper":"3"},"fangbuch":{"makrele":4,"wal":9}})", 17, 2, 4},
        {R"({"wuermer":-3,"fische":{"makrele":-5}})", 0, 0, 0},
        {R"({"wuermer":4,"wurm_zeit":"gestern"})", 4, 0, 0},
    };
    for (const Fall& f : faelle) {
        AngelnModell neu(uhr, 1);
        // Old contents that loading has to replace; a load that only added to them would leave the
        // 99 or the seaweed behind.
        neu.fische["makrele"] = 99;
        neu.fangbuch["tang"] = 9;
        sulvan::angeln_aus_json(neu, Json::parse(f.json));
        EXPECT_EQ(neu.wuermer, f.wuermer) << f.json;
        EXPECT_EQ(neu.fische["makrele"], f.makrelen) << f.json;
        EXPECT_EQ(neu.fische["snapper"], 0) << f.json;
        EXPECT_EQ(neu.fangbuch.count("tang"), 0u) << f.json;
        EXPECT_EQ(neu.fangbuch.count("wal"), 0u) << f.json;
        // Asks with count() first, because the square brackets would insert the missing kind.
        EXPECT_EQ(neu.fangbuch.count("makrele") ? neu.fangbuch["makrele"] : 0, f.fang_makrele) << f.json;
        if (neu.wuermer < 10) {
            // Without a usable time the interval starts at loading, so the full 360 s remain.
            EXPECT_NEAR(neu.naechster_wurm_s(), 360, 1e-6) << f.json;
        }
    }
}

TEST_F(Angel, SelfCheckReelsFairlyAndPrintsItsStatistics) {
    ::testing::internal::CaptureStdout();
    const std::vector<std::string> fehler = m.selbsttest();
    const std::string ausgabe = ::testing::internal::GetCapturedStdout();
    // The message part runs only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(fehler.empty()) << fehler.front();
    ASSERT_EQ(m.statistik.size(), 4u);
    // The four kinds the self check plays, in its order; seaweed and boot are not among them.
    const char* arten[] = {"makrele", "snapper", "kugelfisch", "schatz"};
    for (size_t i = 0; i < 4; ++i) {
        const auto& s = m.statistik[i];
        EXPECT_EQ(s.art, arten[i]);
        EXPECT_GT(s.mittel_s, 2.4) << s.art;  // landing takes at least 2.4 s of holding
        EXPECT_LT(s.mittel_s, 30) << s.art;
        char zeile[128];
        // Builds the expected line from the returned numbers, so the printed text and `statistik`
        // can't drift apart.
        std::snprintf(zeile, sizeof zeile, "ANGELN-TEST %s: %d %% gefangen, im Schnitt %.1f s\n", s.art.c_str(),
                      s.prozent, s.mittel_s);
        EXPECT_NE(ausgabe.find(zeile), std::string::npos) << zeile;
    }
    // Lower bounds for steady play: 75 % for mackerel and puffer fish, 45 % for the harder snapper
    // and treasure. The upper bound for the snapper makes sure that some still get away.
    EXPECT_GE(m.statistik[0].prozent, 75);
    EXPECT_GE(m.statistik[1].prozent, 45);
    EXPECT_LE(m.statistik[1].prozent, 99);
    EXPECT_GE(m.statistik[2].prozent, 75);
    EXPECT_GE(m.statistik[3].prozent, 45);
    // The self check plays on this same model, so it must leave the line at full distance and
    // without tension.
    EXPECT_DOUBLE_EQ(m.abstand, 1.0);
    EXPECT_DOUBLE_EQ(m.spannung, 0);
}

}  // namespace
