// The park's model without a window: breath by wall-clock hours, the pay of a run with its
// bonuses and records, the pull-up stop, the jump, the track's things and hit boxes, leaving,
// the bottle, the save keys and the self check.
#include "districts/park/park_modell.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/clock.h"

namespace {

using sulvan::DingArt;
using sulvan::Json;
using sulvan::ParkDing;
using sulvan::ParkModell;
using sulvan::ParkZustand;
namespace p = sulvan::park;

// In seconds, like the wall clock of the frame object.
constexpr double STUNDE = 3600;
// One frame at 60 Hz. The sums of time below are counted in these steps, which is why several
// expectations allow about a frame of tolerance.
constexpr double DT = 1.0 / 60;

// The model alone with a plain frame object in place of the town. That object supplies the wall
// clock and the purse and records the messages and the number of saves, so the tests can set the
// first two and read the rest.
struct ParkModellTest : ::testing::Test {
    // Declared before the model, so it is destroyed after it and the connected model never
    // outlives its frame object.
    sulvan::FreierRahmen rahmen;
    ParkModell m{11};

    void SetUp() override {
        // A fixed moment, since breath and the day's record both depend on the wall clock. The
        // test of the local day needs exactly this value.
        rahmen.wand_uhr = 1'780'000'000;
        rahmen.stadt_kasse = false;
        m.verbinde(rahmen);
        m._neu();
    }

    // A run on an empty track at a given distance, started from the model's own start.
    void laufe_ab(double meter, int gesammelt = 0) {
        // The start takes a breath and saves once, which the counts in the tests include. The
        // fields are written after it, so nothing the start sets can undo them.
        ASSERT_TRUE(m.starte());
        m.strecke = meter * p::PX_PRO_M;
        m.gesammelt = gesammelt;
        m.naechstes_ding = 1e9;  // no obstacles unless a test puts them there
        m.naechste_station = 1e9;
    }
    // Runs until the state leaves "lauf" or the time is up; returns the seconds run.
    double laufe_bis_nicht_lauf(double max_s) {
        double t = 0;
        while (m.zustand == ParkZustand::Lauf && t < max_s) {
            m._live(DT);
            t += DT;
        }
        return t;
    }
    // Searches all messages so far, not just the last one; the list grows until a test clears it.
    bool meldung_da(const std::string& text) const {
        return std::any_of(rahmen.meldungen.begin(), rahmen.meldungen.end(),
                           [&](const sulvan::Meldung& x) { return x.schluessel == text; });
    }
};

// --- breath

TEST_F(ParkModellTest, BreathComesBackByWholeWallClockHours) {
    struct Fall {
        const char* name;
        int puste;
        double seit_h;  // the interval started this many hours ago (negative: in the future)
        int erwartet;
        double seit_danach_h;  // where the interval stands afterwards, hours before now
    };
    // Whole hours are paid out and the rest stays on the interval: 1.5 hours after 0 give one
    // breath and move the start on by one hour, so half an hour remains. Once the breath is full
    // the rest is dropped, as with 2.5 hours from 1, and a start that lies in the future is set to
    // now.
    const Fall faelle[] = {
        {"1 breath and 2.5 h give 3, interval restarts", 1, 2.5, 3, 0},
        {"an hour after 0 gives 1", 0, 1.0, 1, 0},
        {"1.5 h after 0 gives 1, interval keeps the half hour", 0, 1.5, 1, 0.5},
        {"just under an hour gives nothing", 0, 0.999, 0, 0.999},
        {"ten hours fill up to 3 only", 0, 10, 3, 0},
        {"full breath restarts the interval", 3, 7, 3, 0},
        {"a clock set back restarts the interval", 1, -5, 1, 0},
    };
    for (const Fall& f : faelle) {
        m.puste = f.puste;
        m.puste_seit = rahmen.wand_uhr - f.seit_h * STUNDE;
        m.fuelle_puste();
        EXPECT_EQ(m.puste, f.erwartet) << f.name;
        EXPECT_NEAR(rahmen.wand_uhr - m.puste_seit, f.seit_danach_h * STUNDE, 1e-6) << f.name;
    }
}

TEST_F(ParkModellTest, BreathIsRefilledOnLoadAndCountsDownInMinutes) {
    // Just the two keys that matter, so this also loads a save in which all the others are absent.
    // Two of the 2.25 hours turn into breaths.
    Json d = {{"puste", 0}, {"puste_seit", rahmen.wand_uhr - 2.25 * STUNDE}};
    m.aus_json(d);
    EXPECT_EQ(m.puste, 2);
    // 15 of the 60 minutes of the next breath have passed.
    EXPECT_EQ(m.minuten_bis_puste(), 45);
    // Of the 45 minutes half a minute is left, and the minutes are rounded up, so the board never
    // announces zero while she still has to wait.
    rahmen.wand_uhr += 44.5 * 60;
    EXPECT_EQ(m.minuten_bis_puste(), 1);  // half a minute left still shows as one
    rahmen.wand_uhr += 30;
    // An ordinary frame hands out the breath once the hour is full, without a run and without a
    // new load.
    m._live(DT);
    EXPECT_EQ(m.puste, 3);
    EXPECT_EQ(m.karten_status(), (sulvan::KartenStatus{1, false}));
}

TEST_F(ParkModellTest, StartingAtFullBreathStartsTheIntervalAndWithoutBreathIsRefused) {
    // An old interval at full breath. If the start kept it, the 50 hours would return the breath
    // just spent at once; so the start has to move it to the present, which the ten seconds below
    // make distinguishable from the time in SetUp.
    m.puste_seit = rahmen.wand_uhr - 50 * STUNDE;
    rahmen.wand_uhr += 10;
    ASSERT_TRUE(m.starte());
    EXPECT_EQ(m.puste, 2);
    EXPECT_DOUBLE_EQ(m.puste_seit, rahmen.wand_uhr);
    EXPECT_EQ(m.karten_status().pflege, 0);

    m.verstecke();
    m.puste = 0;
    // A refused start must not write the save file, so the number of saves is held against this
    // one at the end.
    const int gespeichert = rahmen.gespeichert;
    EXPECT_FALSE(m.kann_starten());
    EXPECT_FALSE(m.starte());
    EXPECT_FALSE(m.taste());
    EXPECT_EQ(m.zustand, ParkZustand::Bereit);
    EXPECT_EQ(rahmen.gespeichert, gespeichert);
}

// --- pay, bonus and records

TEST_F(ParkModellTest, AnEndedRunPaysDistanceCoinsFinishAndDailyBonus) {
    struct Fall {
        const char* name;
        int laeufe_vorher;
        int tagesrekord_vorher;
        int rekord_vorher;
        double meter;  // distance when it ends; < 0: it reaches the finish
        int gesammelt;
        int lohn;  // the whole credit
        int bonus;
        bool rekord;
    };
    // One coin for each whole hundred metres, 15 for the finish, 20 for beating the day. Finish
    // over a day's 600 m: 10 + 15 + 20 + 2 collected = 47. 437.9 m count as 437 and pay 4 + 3 = 7.
    // Equalling a record is not beating it, see the first case, and the very first run sets a
    // record but gets no daily bonus.
    const Fall faelle[] = {
        {"finish: 1000 m, 10 + 15 + coins", 4, 1000, 1000, -1, 7, 32, 0, false},
        {"finish beating the day: + 20", 4, 600, 600, -1, 2, 47, 20, true},
        {"437 m pays 4 and the coins", 4, 500, 900, 437.9, 3, 7, 0, false},
        {"first run ever: no daily bonus", 0, 0, 0, 300, 0, 3, 0, true},
        {"first run of a later day, 1 m: 20", 9, 0, 800, 1.2, 0, 20, 20, false},
        {"under a metre earns nothing", 9, 0, 800, 0.5, 0, 0, 0, false},
    };
    for (const Fall& f : faelle) {
        m._neu();
        m.laeufe = f.laeufe_vorher;
        m.geschafft = 0;
        m.tagesrekord = f.tagesrekord_vorher;
        m.rekord = f.rekord_vorher;
        // Without today's date the model would take the day's record for an old one and clear it
        // before the run is judged.
        m.rekord_tag = m.heute();
        rahmen.kasse = 100;
        const int gespeichert = rahmen.gespeichert;
        if (f.meter < 0) {
            // 999 m with the line one pixel ahead, so a single step crosses it. The result still
            // has to read 1000 m, not the distance actually covered.
            laufe_ab(p::ZIEL_M - 1, f.gesammelt);
            m.dinge.push_back(ParkDing{DingArt::Ziel, p::LAEUFER_X + 1});
            m._live(DT);
        } else {
            laufe_ab(f.meter, f.gesammelt);
            // Hiding ends a run that is under way and pays it like any other end. The figures in
            // ende_werte can still be read afterwards.
            m.verstecke();
        }
        const bool ziel = f.meter < 0;
        // Cuts off the fraction, as the model does: 437.9 become 437.
        const int meter = ziel ? 1000 : static_cast<int>(f.meter);
        EXPECT_DOUBLE_EQ(rahmen.kasse, 100 + f.lohn) << f.name;
        EXPECT_EQ(m.ende_werte.meter, meter) << f.name;
        EXPECT_EQ(m.ende_werte.strecken_lohn, meter / 100) << f.name;
        EXPECT_EQ(m.ende_werte.muenzen, f.gesammelt) << f.name;
        EXPECT_EQ(m.ende_werte.bonus, f.bonus) << f.name;
        EXPECT_EQ(m.ende_werte.ziel, ziel) << f.name;
        EXPECT_EQ(m.ende_werte.rekord, f.rekord) << f.name;
        // She cheers for a finish or for a new overall record; the daily bonus by itself is no
        // reason, as the 1.2 m case shows.
        EXPECT_EQ(m.ende_werte.jubel(), f.rekord || ziel) << f.name;
        EXPECT_EQ(m.laeufe, f.laeufe_vorher + 1) << f.name;
        EXPECT_EQ(m.geschafft, ziel ? 1 : 0) << f.name;
        EXPECT_EQ(m.tagesrekord, std::max(f.tagesrekord_vorher, meter)) << f.name;
        EXPECT_EQ(m.rekord, std::max(f.rekord_vorher, meter)) << f.name;
        EXPECT_EQ(rahmen.gespeichert, gespeichert + 2) << f.name << ": saved at the start and the end";
    }
}

TEST_F(ParkModellTest, ANewDayClearsTheDaysRecordInLocalTime) {
    engine::FakeClock uhr(rahmen.wand_uhr, 2 * 3600);
    m.setze_uhr(&uhr);
    m.rekord_tag = uhr.local_date(rahmen.wand_uhr);
    m.tagesrekord = 700;
    // On the same date the day's record stays.
    m.pruefe_tag();
    EXPECT_EQ(m.tagesrekord, 700);
    // 1'780'000'000 is 20:26 UTC, 22:26 at UTC+2: two hours on is the next local day.
    rahmen.wand_uhr += 2 * STUNDE;
    // The day is also checked in every ordinary frame, so a park left open past midnight changes
    // over without a reload.
    m._live(DT);
    EXPECT_EQ(m.tagesrekord, 0);
    EXPECT_EQ(m.rekord_tag, uhr.local_date(rahmen.wand_uhr));
    // In UTC the two hours end at 22:26 on the same day. That the dates differ shows that the
    // model went by the local date; a check in UTC would have kept the 700.
    EXPECT_NE(m.rekord_tag, engine::FakeClock(0, 0).local_date(rahmen.wand_uhr));
}

// --- the pull-up stop

TEST_F(ParkModellTest, TwelveTapsRegainAHeartAndFiveCoinsElevenNothing) {
    struct Fall {
        int tipps;
        int herzen_vorher;
        int herzen;
        int gesammelt;
        const char* text;
    };
    // Twelve taps are the limit. More than that pay no more, so 20 taps from one heart still give
    // one heart and five coins, and a full set of three hearts stays at three while the coins are
    // paid all the same.
    const Fall faelle[] = {
        {12, 2, 3, 5, "P_STATION_GUT"},  {12, 3, 3, 5, "P_STATION_GUT"}, {20, 1, 2, 5, "P_STATION_GUT"},
        {11, 2, 2, 0, "P_STATION_NAJA"}, {0, 2, 2, 0, "P_STATION_NAJA"},
    };
    for (const Fall& f : faelle) {
        m._neu();
        // The frame object is not part of the model's reset, so old messages would remain and
        // could pass for this case's own.
        rahmen.meldungen.clear();
        laufe_ab(p::STATION_ALLE_M - 1);
        m.herzen = f.herzen_vorher;
        // Just where her hands reach the bar, so the very next step begins the stop.
        m.dinge.push_back(ParkDing{DingArt::Reck, p::LAEUFER_X + p::RECK_GRIFF});
        m._live(DT);
        ASSERT_EQ(m.zustand, ParkZustand::Station) << f.tipps;
        EXPECT_EQ(m.musik(), "");
        // Noted while she stands. The speed must neither fall back to the starting value nor grow
        // during the stop, so only the step after it may change it.
        const double tempo = m.tempo;
        for (int i = 0; i < f.tipps; ++i) EXPECT_TRUE(m.taste());
        // 4 s of standing: the taps count, nothing moves.
        for (int i = 0; i < 239; ++i) m._live(DT);
        ASSERT_EQ(m.zustand, ParkZustand::Station) << f.tipps;
        EXPECT_EQ(m.gesammelt, 0);
        // Two frames at once take the time to 4.02 seconds, clear of any rounding at exactly four.
        // The heart and the coins are given here, at the end of the stop, not with the twelfth
        // tap.
        m._live(2 * DT);
        EXPECT_EQ(m.zustand, ParkZustand::Lauf) << f.tipps;
        EXPECT_EQ(m.musik(), "park_lauf");
        EXPECT_EQ(m.herzen, f.herzen) << f.tipps;
        EXPECT_EQ(m.gesammelt, f.gesammelt) << f.tipps;
        EXPECT_NEAR(m.tempo, tempo, p::TEMPO_ZUWACHS * DT * 2) << "the run goes on at its speed";
        ASSERT_FALSE(rahmen.meldungen.empty());
        EXPECT_EQ(rahmen.meldungen.back().schluessel, f.text) << f.tipps;
    }
}

TEST_F(ParkModellTest, EachBarStopsTheRunnerOnce) {
    laufe_ab(p::STATION_ALLE_M - 5);
    // The helper pushed the next bar out of reach; this brings it back, 5 m ahead of her.
    m.naechste_station = p::STATION_ALLE_M;
    int stopps = 0;
    bool war_station = false;
    // Long enough for the bar to come in from the right and scroll away behind her.
    for (int i = 0; i < 60 * 20 && m.zustand != ParkZustand::Ende; ++i) {
        m._live(DT);
        m.naechstes_ding = 1e9;  // the bar alone on the track
        const bool station = m.zustand == ParkZustand::Station;
        // The bar still lies over her when she runs on, so a bar that did not remember its stop
        // would catch her again and raise this count.
        if (station && !war_station) ++stopps;
        war_station = station;
        // Far more taps than needed, so the one stop pays its bonus, which the sum below expects
        // exactly once.
        if (station) m.tippe();
    }
    EXPECT_EQ(stopps, 1);
    EXPECT_EQ(m.gesammelt, p::STATION_BONUS);
    EXPECT_FALSE(std::any_of(m.dinge.begin(), m.dinge.end(), [](const ParkDing& d) { return d.art == DingArt::Reck; }))
        << "the bar has scrolled away";
}

TEST_F(ParkModellTest, LeavingAtABarPaysTheRunAndReturnsToTheBoard) {
    laufe_ab(312, 4);
    m.dinge.push_back(ParkDing{DingArt::Reck, p::LAEUFER_X});
    m._live(DT);
    ASSERT_EQ(m.zustand, ParkZustand::Station);
    EXPECT_TRUE(m.escape_erlaubt());
    // Emptied so that the sum below is the pay alone: 4 collected and 3 for the 312 m.
    rahmen.kasse = 0;
    m.verstecke();
    EXPECT_EQ(m.zustand, ParkZustand::Bereit);
    EXPECT_EQ(m.laeufe, 1);
    EXPECT_DOUBLE_EQ(rahmen.kasse, 4 + 3);
    EXPECT_EQ(m.rekord, 312);
    // Hiding the board after a run also turns it back.
    ASSERT_TRUE(m.starte());
    // This run is left at once. It still counts, which makes two, while the third call finds only
    // the board and must not count again.
    m.verstecke();
    EXPECT_EQ(m.zustand, ParkZustand::Bereit);
    m.verstecke();
    EXPECT_EQ(m.laeufe, 2) << "hiding the board pays nothing";
}

// --- jump, speed and track

TEST_F(ParkModellTest, AJumpLastsAbout076SecondsAndRisesAbout144Pixels) {
    laufe_ab(10);
    ASSERT_TRUE(m.am_boden);
    // Up is negative, so her highest point is the smallest y, and the value is negated for the
    // comparison.
    double t = 0, hoechste = 0;
    bool abgesprungen = m.springe();
    ASSERT_TRUE(abgesprungen);
    EXPECT_FALSE(m.springe()) << "no jump in the air";
    while (!m.am_boden && t < 2) {
        m._live(DT);
        t += DT;
        hoechste = std::min(hoechste, m.y);
        // She may not jump from the air. The question stops at 0.7 seconds, before she lands at
        // about 0.76; asked in the landing frame it would start a new jump and the measured time
        // would be wrong.
        if (t < 0.7) {
            EXPECT_FALSE(m.springe());
        }
    }
    // A little over one frame of tolerance, since the landing is noticed at the end of a step.
    EXPECT_NEAR(t, p::SPRUNG_S, 0.02);
    EXPECT_NEAR(-hoechste, 144, 8);
    EXPECT_TRUE(m.springe()) << "back on the ground she jumps again";
}

TEST_F(ParkModellTest, InputDoesWhatTheStateAllows) {
    // Before the start nothing is under way, so jump, tap and click are all refused, while leaving
    // is allowed. The start below turns the last two round: a click now jumps and Escape is no
    // longer free.
    EXPECT_FALSE(m.springe());
    EXPECT_FALSE(m.tippe());
    EXPECT_FALSE(m.klick()) << "a click does not start a run";
    EXPECT_TRUE(m.escape_erlaubt());
    EXPECT_TRUE(m.taste());
    EXPECT_EQ(m.zustand, ParkZustand::Lauf);
    EXPECT_FALSE(m.escape_erlaubt());
    EXPECT_EQ(m.musik(), "park_lauf");
    EXPECT_TRUE(m.klick());
    EXPECT_FALSE(m.am_boden);
    // Taps count at a bar and nowhere else, not even during a run.
    EXPECT_FALSE(m.tippe());
}

TEST_F(ParkModellTest, SpeedGrowsToItsTopAndAGooseComesFaster) {
    laufe_ab(10);
    m.dinge.push_back(ParkDing{DingArt::Bank, 1000});
    m.dinge.push_back(ParkDing{DingArt::Gans, 1000});
    // lauf_schritt() makes one step of the full length, while _live() would cut it up. That keeps
    // the sums below exact.
    m.lauf_schritt(0.5);
    EXPECT_NEAR(m.tempo, p::TEMPO_START + 4.5, 1e-9);
    // Uses the speed after the step: the model raises the speed first and then moves the track
    // with the new value.
    const double bank = 1000 - m.tempo * 0.5;
    EXPECT_NEAR(m.dinge[0].x, bank, 1e-9);
    EXPECT_NEAR(m.dinge[1].x, bank - p::GANS_EXTRA * 0.5, 1e-9);
    // A hundred seconds of growth, 9 px/s more each second, are enough to reach the top speed,
    // which then has to hold exactly.
    for (int i = 0; i < 200; ++i) m.lauf_schritt(0.5);
    EXPECT_DOUBLE_EQ(m.tempo, p::TEMPO_MAX);
}

TEST_F(ParkModellTest, HitBoxesMeetOnlyWhenTheyOverlap) {
    struct Fall {
        DingArt art;
        double x;
        double y;  // her height (negative is up)
        bool trifft;
    };
    const double rechts = p::LAEUFER_X + p::LAEUFER_HALB + p::HINDERNIS_HALB;  // 278
    const double links = p::LAEUFER_X - p::LAEUFER_HALB - p::HINDERNIS_HALB;   // 182
    // Boxes that merely touch do not hit, half a pixel of overlap does. For a bench that means 278
    // misses and 277.5 hits; from above, the bottom of her box at 648 - 48 = 600 only touches the
    // top of the bench, and at 47.5 she is caught.
    const Fall faelle[] = {
        {DingArt::Bank, rechts, 0, false},
        {DingArt::Bank, rechts - 0.5, 0, true},
        {DingArt::Bank, links, 0, false},
        {DingArt::Bank, links + 0.5, 0, true},
        // bench top at 652 - 58 + 6 = 600; her box ends 4 px above the feet
        {DingArt::Bank, p::LAEUFER_X, -48, false},
        {DingArt::Bank, p::LAEUFER_X, -47.5, true},
        {DingArt::Pfuetze, p::LAEUFER_X, -6, false},
        {DingArt::Pfuetze, p::LAEUFER_X, -5.5, true},
        {DingArt::Gans, p::LAEUFER_X, -52, false},
        {DingArt::Gans, p::LAEUFER_X, -51.5, true},
    };
    for (const Fall& f : faelle) {
        m.y = f.y;
        EXPECT_EQ(m.laeufer_kasten().trifft(ParkModell::hindernis_kasten(ParkDing{f.art, f.x})), f.trifft)
            << sulvan::ding_name(f.art) << " at " << f.x << ", her height " << f.y;
    }
    // A coin counts within 10 px round her box, edges included.
    m.y = 0;
    const sulvan::Kasten k = m.laeufer_kasten();
    EXPECT_TRUE(k.links == 208 && k.rechts == 252 && k.oben == 544 && k.unten == 648);
    laufe_ab(10);
    m.dinge = {ParkDing{DingArt::Muenze, 1000, 100}};
    // A step of no time moves nothing but still compares the boxes, so positions can be tested
    // exactly as they were set.
    m.lauf_schritt(0);  // nothing moves
    EXPECT_EQ(m.gesammelt, 0);
    // The first coin sits on the corner of the reach, 252 + 10 = 262 across and 544 - 10 = 534 up,
    // and counts; the second is half a pixel too far. Below her the limit is 648 + 10 = 658,
    // reached by a height of -6 and missed by -6.5.
    m.dinge = {ParkDing{DingArt::Muenze, 262, p::BODEN_Y - 534}, ParkDing{DingArt::Muenze, 262.5, 100},
               ParkDing{DingArt::Muenze, 230, -6}, ParkDing{DingArt::Muenze, 230, -6.5}};
    m.lauf_schritt(0);
    EXPECT_EQ(m.gesammelt, 2);
    // A collected coin is first just marked and leaves the list with the next step, so the size is
    // checked after one more.
    m.lauf_schritt(0);
    EXPECT_EQ(m.dinge.size(), 2u) << "collected coins are removed";
}

TEST_F(ParkModellTest, AHitCostsAHeartProtectsFor13SecondsAndTheThirdEndsTheRun) {
    laufe_ab(100);
    // Both overlap her in the same step, yet one heart is lost: the first hit already protects her
    // from the second.
    m.dinge = {ParkDing{DingArt::Stamm, p::LAEUFER_X}, ParkDing{DingArt::Huetchen, p::LAEUFER_X + 40}};
    m.lauf_schritt(0);
    EXPECT_EQ(m.herzen, 2);
    EXPECT_TRUE(meldung_da("P_AUTSCH"));
    EXPECT_DOUBLE_EQ(m.unverwundbar, p::SCHUTZ_S);
    // Far enough ahead not to touch her while the time passes.
    m.dinge = {ParkDing{DingArt::Huetchen, 1000}};
    // Leaves 0.01 seconds of the 1.3, so the cone set on her below still does nothing.
    m.lauf_schritt(1.29);
    m.dinge = {ParkDing{DingArt::Huetchen, p::LAEUFER_X}};
    m.lauf_schritt(0);
    EXPECT_EQ(m.herzen, 2) << "still protected";
    // With an empty track the last bit of protection can run out without a hit during that step.
    m.dinge.clear();
    m.lauf_schritt(0.02);
    m.dinge = {ParkDing{DingArt::Huetchen, p::LAEUFER_X}};
    m.lauf_schritt(0);
    EXPECT_EQ(m.herzen, 1);
    // Protection is taken away by hand. The cone from before still lies on her and hits a second
    // time, because a hit does not use an obstacle up.
    m.unverwundbar = 0;
    m.lauf_schritt(0);
    EXPECT_EQ(m.herzen, 0);
    EXPECT_EQ(m.zustand, ParkZustand::Ende);
    EXPECT_EQ(m.ende_werte.meter, 109) << "100 m and the 1.3 s run in between";
    EXPECT_EQ(m.musik(), "");
}

TEST_F(ParkModellTest, TheTrackPlacesObstaclesBarsCoinArcsAndTheFinish) {
    ASSERT_TRUE(m.starte());
    int hindernisse = 0, boegen = 0, recks = 0, ziele = 0;
    double erstes = -1, t = 0;
    std::vector<double> reck_meter;
    while (m.zustand != ParkZustand::Ende && t < 200) {
        // The things that outlive this step keep their order; what it places comes after them.
        const double schritt = std::min(p::TEMPO_MAX, m.tempo + p::TEMPO_ZUWACHS * DT) * DT;
        // Leaves out what the step will remove, namely coins collected earlier and things that
        // scroll past the left limit. Whatever stands behind this many entries afterwards is new.
        const auto bleibt = std::count_if(m.dinge.begin(), m.dinge.end(), [&](const ParkDing& d) {
            const double extra = d.art == DingArt::Gans ? p::GANS_EXTRA * DT : 0;
            return !(d.weg && d.art == DingArt::Muenze) && d.x - schritt - extra >= p::WEG_X;
        });
        m.lauf_schritt(DT);
        t += DT;
        // Without this each bar would hold the track for four seconds and upset the times and
        // distances measured here.
        if (m.zustand == ParkZustand::Station) m.zustand = ParkZustand::Lauf;  // only the track counts here
        m.herzen = 3;
        m.unverwundbar = 10;  // she runs through everything
        // The count was made before the step. Limiting it to the present size keeps the iterator
        // inside the list if the step removed more than expected.
        const std::vector<ParkDing> neu(m.dinge.begin() + std::min<long>(bleibt, static_cast<long>(m.dinge.size())),
                                        m.dinge.end());
        if (neu.empty()) continue;
        const ParkDing& a = neu.front();
        if (sulvan::ist_hindernis(a.art)) {
            ++hindernisse;
            if (erstes < 0) erstes = t;
            const double extra = a.art == DingArt::Gans ? p::GANS_EXTRA * DT : 0;
            // A new obstacle is placed and then moved within the same step, so it already stands
            // one step to the left of its starting place, and a goose a little further.
            EXPECT_NEAR(a.x, p::HINDERNIS_X - schritt - extra, 1e-6);
            if (neu.size() > 1) {
                // An arc is an obstacle with two to four coins behind it, which makes three to
                // five new things in one step.
                ++boegen;
                EXPECT_GE(neu.size(), 3u);
                EXPECT_LE(neu.size(), 5u);
                const double h = neu[1].hoehe;
                EXPECT_GE(h, p::BOGEN_H_MIN);
                EXPECT_LT(h, p::BOGEN_H_MAX);
                for (size_t k = 1; k < neu.size(); ++k) {
                    EXPECT_EQ(neu[k].art, DingArt::Muenze);
                    // The first coin is placed 160 px behind the obstacle and the others 46 px
                    // apart, so the third lies 252 px behind it.
                    EXPECT_NEAR(neu[k].x, p::HINDERNIS_X + 160 + 46.0 * (k - 1) - schritt, 1e-6);
                    // The coins rise along a sine: the first at h, the second about 21 px higher,
                    // the third 30 px higher, the fourth back at 21.
                    EXPECT_NEAR(neu[k].hoehe, h + 30 * std::sin((k - 1) * M_PI / 4), 1e-9);
                }
            }
        } else if (a.art == DingArt::Reck) {
            ++recks;
            reck_meter.push_back(m.strecke / p::PX_PRO_M);
            EXPECT_NEAR(a.x, p::RECK_X - schritt, 1e-6);
            // A bar also puts off the next obstacle, so she does not run into one directly after
            // letting go.
            EXPECT_DOUBLE_EQ(m.naechstes_ding, p::NACH_STATION_S);
        } else if (a.art == DingArt::Ziel) {
            ++ziele;
            // The line is placed before the 1000 m are run, by just the stretch it needs to scroll
            // in to her. It can be late by one step at most.
            EXPECT_NEAR(m.strecke, p::ZIEL_M * p::PX_PRO_M - p::ZIEL_VORLAUF_PX, schritt + 1e-6);
            EXPECT_NEAR(a.x, p::ZIEL_X - schritt, 1e-6);
        }
        EXPECT_FALSE(m.ziel_gesetzt && a.art != DingArt::Ziel) << "nothing comes after the finish line";
    }
    EXPECT_NEAR(erstes, p::ERSTES_HINDERNIS_S, DT * 1.5);
    EXPECT_GT(hindernisse, 20);
    EXPECT_GT(boegen, 2);
    ASSERT_EQ(recks, 3) << "bars at 250, 500 and 750 m";
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(reck_meter[static_cast<size_t>(i)], 250.0 * (i + 1), 0.5);
    EXPECT_EQ(ziele, 1);
    EXPECT_EQ(m.zustand, ParkZustand::Ende);
    EXPECT_TRUE(m.ende_werte.ziel);
    EXPECT_EQ(m.ende_werte.meter, 1000);
}

TEST_F(ParkModellTest, AGoodPlayerReachesTheFinishAndANonJumperStopsWithinAMinute) {
    // Jumps when the next obstacle is close ahead, taps fast at every bar.
    ASSERT_TRUE(m.starte());
    double t = 0;
    while (m.im_lauf() && t < 200) {
        // The same rule as in the screen's run. springe() refuses by itself while she is in the
        // air, so no check for the ground is needed.
        for (const ParkDing& d : m.dinge) {
            const double vor = d.x - p::HINDERNIS_HALB - (p::LAEUFER_X + p::LAEUFER_HALB);
            if (sulvan::ist_hindernis(d.art) && vor > 0 && vor < m.tempo * 0.16) m.springe();
        }
        if (m.zustand == ParkZustand::Station) m.tippe();
        m._live(DT);
        t += DT;
    }
    EXPECT_EQ(m.zustand, ParkZustand::Ende);
    EXPECT_TRUE(m.ende_werte.ziel) << "ended at " << m.ende_werte.meter << " m";
    // The figure for the coins holds what was collected, bonus from the bars included, but not the
    // pay for distance or finish.
    EXPECT_EQ(m.ende_werte.muenzen, m.gesammelt);
    EXPECT_GE(m.gesammelt, 3 * p::STATION_BONUS);

    // Several seeds, so that the result does not hang on one lucky track. Each round has its own
    // model and its own frame object.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        ParkModell n{seed};
        sulvan::FreierRahmen r;
        r.stadt_kasse = false;
        n.verbinde(r);
        n._neu();
        ASSERT_TRUE(n.starte());
        double gelaufen = 0;
        while (n.im_lauf() && gelaufen < 60) {
            // Only running counts towards the minute. Stops at bars take time too, but no obstacle
            // can hit her there.
            if (n.zustand == ParkZustand::Lauf) gelaufen += DT;
            n._live(DT);
        }
        EXPECT_EQ(n.zustand, ParkZustand::Ende) << "seed " << seed;
        EXPECT_GE(r.kasse, 0);
    }
}

TEST_F(ParkModellTest, ALongFrameRunsInShortStepsSoNothingIsJumpedThrough) {
    laufe_ab(100);
    m.dinge = {ParkDing{DingArt::Bank, 500}};
    // Compared once after two seconds, the bench would already be behind her and would have cost
    // nothing. The lost heart shows that the frame was cut into steps short enough for the two
    // boxes to meet.
    m._live(2.0);  // one frame of two seconds: the bench passes under her feet
    EXPECT_EQ(m.herzen, 2);
}

// --- bottle, save and self check

TEST_F(ParkModellTest, ABottleCostsTwentyFiveForOneBreathBelowFull) {
    rahmen.kasse = 60;
    // There is money enough, so the refusal can come from the full breath alone.
    EXPECT_FALSE(m.flasche()) << "full breath";
    m.puste = 1;
    // Just under the price. Neither the question nor the attempt may change anything, and the
    // attempt must not save.
    rahmen.kasse = 24.9;
    EXPECT_FALSE(m.kann_flasche());
    EXPECT_FALSE(m.flasche());
    EXPECT_EQ(rahmen.gespeichert, 0);
    // Exactly the price is enough and empties the purse.
    rahmen.kasse = 25;
    EXPECT_TRUE(m.flasche());
    EXPECT_EQ(m.puste, 2);
    EXPECT_DOUBLE_EQ(rahmen.kasse, 0);
    EXPECT_TRUE(meldung_da("P_FLASCHE_GETRUNKEN"));
    EXPECT_EQ(rahmen.gespeichert, 1);
}

TEST_F(ParkModellTest, SaveKeysRoundTripAndDamagedValuesStayInRange) {
    m.puste = 1;
    m.puste_seit = rahmen.wand_uhr - 600;
    m.rekord = 812;
    m.tagesrekord = 400;
    m.rekord_tag = "2026-05-28";
    m.laeufe = 17;
    m.geschafft = 3;
    Json d = Json::object();
    m.nach_json(d);
    // One key for each of the seven fields set above. A field added to the save needs its key
    // counted here and a value in the list above.
    EXPECT_EQ(d.size(), 7u);
    // A second model with another seed: if it writes the same object after loading, nothing was
    // lost either way, and the seed plays no part in the save.
    ParkModell n{1};
    n.verbinde(rahmen);
    n.aus_json(d);
    Json e = Json::object();
    n.nach_json(e);
    EXPECT_EQ(e, d);

    // Numbers out of range go to the nearest limit: 9 breaths become 3, a huge record the 1000 m
    // of the finish, a negative one 0. A text where a number belongs counts as absent, so the runs
    // become 0 and the interval starts now.
    n.aus_json(
        Json{{"puste", 9}, {"rekord", 1e12}, {"tagesrekord", -5}, {"laeufe", "viele"}, {"puste_seit", "gestern"}});
    EXPECT_EQ(n.puste, 3);
    EXPECT_EQ(n.rekord, 1000);
    EXPECT_EQ(n.tagesrekord, 0);
    EXPECT_EQ(n.laeufe, 0);
    EXPECT_DOUBLE_EQ(n.puste_seit, rahmen.wand_uhr);
    // An empty object loads like a new park: full breath, no date for the day's record and the
    // board showing.
    n.aus_json(Json::object());
    EXPECT_EQ(n.puste, 3);
    EXPECT_EQ(n.rekord_tag, "");
    EXPECT_EQ(n.zustand, ParkZustand::Bereit);
}

TEST_F(ParkModellTest, SelfCheckHoldsAndDoesNotTouchTheLiveCoins) {
    rahmen.kasse = 12;
    EXPECT_EQ(m.selbsttest(), std::vector<std::string>{});
    // Checks that the self check took nothing from the purse that belongs to the live model.
    EXPECT_GE(rahmen.kasse, 12);
}

}  // namespace
