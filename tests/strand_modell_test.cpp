// The beach's model without a window: the new beach, hatching live and in the catch-up, the
// litter rule with its caps and the push from the lamps, the storm's edge, the crab, the click
// order, buying, the tasks, the bot, the map's values and the save keys.
#include "districts/strand/strand_modell.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stadt_daten.h"
#include "engine/headless.h"
#include "support/feste_nachbarn.h"

namespace {

using sulvan::AufholSummen;
using sulvan::AuswahlArt;
using sulvan::Json;
using sulvan::Nest;
using sulvan::StrandModell;
namespace s = sulvan::strand;

// The model counts its simulated time in hours, so one step of this length is a minute of the
// beach: 120 such steps make two hours.
constexpr double MINUTE = 1.0 / 60.0;

// A city with the real text table (for the bot ledger and the texts) and a beach in a frame of
// its own with 100 coins.
struct StrandModellTest : ::testing::Test {
    // The order of these members matters: the city is built from the platform above it, and the
    // model is linked to the frame `r`, so it is declared after it and destroyed before it.
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt{hp.platform(), 1};
    sulvan::FreierRahmen r;
    StrandModell m{7};
    sulvan::test::FestesWetter wetter;

    // With `stadt_kasse` off, prices and earnings go through `r.kasse`, which the tests set and
    // read directly. The global pointer and the texts are in place before the model makes its
    // first beach.
    void SetUp() override {
        sulvan::Stadt = &stadt;
        stadt.lade_texte();
        stadt.texte.setze_sprache("de");
        r.stadt_kasse = false;
        r.kasse = 100;
        m.verbinde(r);
        m._neu();
    }
    // The global would otherwise still point at this fixture's city after it is destroyed.
    void TearDown() override { sulvan::Stadt = nullptr; }

    // Gives all lamps a radio and leaves the first `weisse` of them white, the rest amber. With 1,
    // the lamp at index 0 is white and those at 1 and 2 are amber.
    void lampen_weiss(int weisse) {
        for (int i = 0; i < s::LAMPEN; ++i) m.lampen[static_cast<size_t>(i)] = {true, i >= weisse};
    }
    // Replaces all nests by one whose `kennung` follows from its place, so place 3 gets 903. The
    // returned reference points into the vector and holds only until the list of nests changes.
    Nest& nur_nest(int platz, int eier, double rest_h) {
        m.nester.clear();
        Nest n;
        n.platz = platz;
        n.eier = eier;
        n.rest_h = rest_h;
        n.kennung = 900 + static_cast<uint64_t>(platz);
        m.nester.push_back(n);
        return m.nester.back();
    }
    // Plays frames the way the running game does: the clock first, then the simulation in hours,
    // then the movement in seconds. The same `dt` goes in twice, once divided by 3600. A span that
    // is not a multiple of `dt` is rounded up, so 0.05 s runs two frames of 1/30 s.
    void live(double sekunden, double dt = 1.0 / 30) {
        for (double t = 0; t < sekunden; t += dt) {
            r.uhr += dt;
            m._simuliere(dt / 3600.0);
            m._live(dt);
        }
    }
    // Only the messages flagged as announcements, in the order they came. They pile up in the
    // frame until a test clears them.
    std::vector<std::string> ansagen() const {
        std::vector<std::string> a;
        for (const sulvan::Meldung& x : r.meldungen)
            if (x.ansage) a.push_back(x.text);
        return a;
    }
    // Searches all messages, announcements and the short notes such as "+2" alike, for the exact
    // text.
    bool hat_meldung(const std::string& text) const {
        return std::any_of(r.meldungen.begin(), r.meldungen.end(), [&](const auto& x) { return x.text == text; });
    }
};

// ---------------------------------------------------------------- the new beach

TEST_F(StrandModellTest, NeuerStrand) {
    for (const sulvan::Lampe& l : m.lampen) {
        EXPECT_FALSE(l.funk);
        EXPECT_FALSE(l.amber);
    }
    ASSERT_EQ(m.nester.size(), 2u);
    EXPECT_EQ(m.nester[0].platz, 1);
    EXPECT_DOUBLE_EQ(m.nester[0].rest_h, 0.2);
    EXPECT_EQ(m.nester[1].platz, 2);
    // The second nest's time is drawn, so only its range of two to four hours is fixed.
    EXPECT_GE(m.nester[1].rest_h, 2.0);
    EXPECT_LT(m.nester[1].rest_h, 4.0);
    for (const Nest& n : m.nester) {
        EXPECT_EQ(n.eier, 6);
        EXPECT_FALSE(n.zaun);
    }
    ASSERT_EQ(m.muell.size(), 5u);
    // The first nest's line: twelve minutes to go.
    EXPECT_EQ(StrandModell::nest_zeile(m.nester[0]), "6 Eier · in 12 Min.");
    EXPECT_EQ(m.babys.size(), 0u);
    EXPECT_FALSE(m.krabbe);
    EXPECT_EQ(m.funk_geraete(), 0);
    // The new lamps have no radio and are all white, which gives the lowest chance in these tests.
    // With no white lamp it is 1, and each white lamp takes off a quarter.
    EXPECT_DOUBLE_EQ(m.meer_chance(), 0.25);
}

// Minutes are cut off, not rounded: 1.5 minutes show as 1, and anything under a full minute
// becomes "Schlüpft gleich!". The default nest has six eggs, which is why the rows need only the
// time.
TEST_F(StrandModellTest, NestZeileBisZumSchluepfen) {
    struct Fall {
        double rest_h;
        const char* zeile;
    };
    for (const Fall& f : {Fall{2.5, "6 Eier · in 2 Std. 30 Min."}, Fall{0.2, "6 Eier · in 12 Min."},
                          Fall{1.5 / 60, "6 Eier · in 1 Min."}, Fall{0.9 / 60, "Schlüpft gleich!"},
                          Fall{0.2 / 60, "Schlüpft gleich!"}}) {
        Nest n;
        n.rest_h = f.rest_h;
        EXPECT_EQ(StrandModell::nest_zeile(n), f.zeile) << f.rest_h;
    }
}

// ---------------------------------------------------------------- hatching

TEST_F(StrandModellTest, AufholSchluepfenNachWeissenLampen) {
    // The catch-up doesn't draw each hatchling but rounds eggs times sea chance, halves upward:
    // one white lamp gives 6 x 0.75 = 4.5, so 5 are saved. Each saved one earns 2 coins, and 5
    // more come when the whole nest reaches the sea: 6 x 2 + 5 = 17. With two eggs, one white lamp
    // still saves both (1.5 becomes 2), hence 9.
    struct Fall {
        int weisse, eier, gerettet;
        double taler;
    };
    for (const Fall& f : {Fall{0, 6, 6, 17}, Fall{1, 6, 5, 10}, Fall{2, 6, 3, 6}, Fall{3, 6, 2, 4}, Fall{0, 2, 2, 9},
                          Fall{1, 2, 2, 9}, Fall{2, 2, 1, 2}, Fall{3, 2, 1, 2}}) {
        SCOPED_TRACE(std::to_string(f.weisse) + " weiss, " + std::to_string(f.eier) + " Eier");
        m._neu();
        lampen_weiss(f.weisse);
        // 0.01 hours are 36 seconds, less than the one-minute step below, so a single step hatches
        // the nest.
        nur_nest(0, f.eier, 0.01);
        // Totals other than zero show that the catch-up adds to them and doesn't overwrite them.
        m.gerettet = 10;
        m.verirrt = 4;
        r.kasse = 100;
        AufholSummen summen;
        m._aufhol_schritt(MINUTE, summen);
        EXPECT_TRUE(m.nester.empty());
        EXPECT_EQ(summen.n[sulvan::GESCHLUEPFT], 1);
        EXPECT_EQ(summen.n[sulvan::GERETTET], f.gerettet);
        EXPECT_EQ(summen.n[sulvan::VERIRRT], f.eier - f.gerettet);
        EXPECT_EQ(m.gerettet, 10 + f.gerettet);
        EXPECT_EQ(m.verirrt, 4 + f.eier - f.gerettet);
        EXPECT_DOUBLE_EQ(r.kasse, 100 + f.taler);
        EXPECT_TRUE(m.babys.empty());  // nothing crawls in the catch-up
    }
}

TEST_F(StrandModellTest, AufholSummenInFensterReihenfolge) {
    // `still` keeps the messages of the hours away from piling up; the last check of this test
    // relies on it.
    r.still = true;
    lampen_weiss(0);
    // This has to run before the steps: the coins earned are the balance at the end minus the one
    // noted here, so a later call would miss what was already paid.
    m._vor_aufholen(2.0);
    AufholSummen summen;
    for (int i = 0; i < 120; ++i) m._aufhol_schritt(MINUTE, summen);
    r.still = false;
    const std::vector<double> w = m._aufhol_summen(summen);
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0], 1);  // the twelve-minute nest; the other needs two hours or more
    EXPECT_EQ(w[1], 6);
    EXPECT_EQ(w[2], 0);
    EXPECT_EQ(w[3], 17);  // 6 x 2 + 5, the balance after minus before
    // The last value is the litter lying on the beach at the end, including the pieces that were
    // there before, not just what washed up meanwhile.
    EXPECT_EQ(w[4], static_cast<double>(m.muell.size()));
    EXPECT_TRUE(r.meldungen.empty());
}

// Live, each hatchling's way is drawn on its own, so the test counts how many head for the sea and
// derives totals and coins from that. With no white lamp none may stray; with three the sea chance
// is 0.25, and at least one has to.
TEST_F(StrandModellTest, LiveSchluepfenKrabbelnUndAnkommen) {
    struct Fall {
        const char* name;
        int weisse;
        int verirrt_min, verirrt_max;
    };
    for (const Fall& f : {Fall{"ohne weisse Lampe", 0, 0, 0}, Fall{"alle weiss", 3, 1, 6}}) {
        SCOPED_TRACE(f.name);
        m._neu();
        m.gerettet = m.verirrt = 0;
        r.meldungen.clear();
        lampen_weiss(f.weisse);
        nur_nest(1, 6, 0.0001);
        r.kasse = 0;
        // 0.001 hours are 3.6 seconds, longer than the nest's 0.36. Only `_live` moves hatchlings,
        // so they still sit at their starting places with their full waiting times when checked
        // below.
        m._simuliere(0.001);
        ASSERT_EQ(m.babys.size(), 6u);
        EXPECT_EQ(ansagen(), (std::vector<std::string>{"Ein Nest schlüpft! Die Babys krabbeln los."}));
        int zum_meer = 0;
        for (size_t j = 0; j < m.babys.size(); ++j) {
            const sulvan::Baby& b = m.babys[j];
            // They set off one after another, 0.9 s apart: the first at once, the sixth after 4.5
            // s.
            EXPECT_DOUBLE_EQ(b.warte, 0.9 * static_cast<double>(j));
            EXPECT_GE(b.pos.x, 520 - 30);
            EXPECT_LT(b.pos.x, 520 + 30);
            if (b.verirrt) {
                // nest place 1 at x 520: the middle lamp is the nearest white one
                EXPECT_NEAR(b.ziel.x, 640, 20);
                EXPECT_EQ(b.ziel.y, 706);
            } else {
                ++zum_meer;
                // The way to the sea ends up to 120 px to either side of the nest, at the
                // waterline's y of 458. A strayed one ends at y 706 by a lamp.
                EXPECT_NEAR(b.ziel.x, 520, 120);
                EXPECT_EQ(b.ziel.y, 458);
            }
        }
        EXPECT_GE(6 - zum_meer, f.verirrt_min);
        EXPECT_LE(6 - zum_meer, f.verirrt_max);
        EXPECT_TRUE(m.karten_status().ereignis);

        // 22 px a second: after ten seconds the first has crawled 220 px, the last is still waiting
        const engine::Vec2 start = m.babys[0].pos;
        m._live(0.0);
        for (int i = 0; i < 100; ++i) m._live(0.1);
        // The distance is only measured when the target is more than 230 px away. A hatchling with
        // a shorter way could have arrived within the 220 px and be gone from the list.
        if (!m.babys.empty() && m.babys.front().warte <= 0 &&
            std::hypot(m.babys[0].ziel.x - start.x, m.babys[0].ziel.y - start.y) > 230) {
            EXPECT_NEAR(std::hypot(m.babys[0].pos.x - start.x, m.babys[0].pos.y - start.y), 220, 1);
        }
        // Even the last to start has more than 55 s left, enough for over 1200 px at 22 px a
        // second, so the beach must be empty afterwards.
        live(60);
        EXPECT_TRUE(m.babys.empty());
        EXPECT_EQ(m.gerettet, zum_meer);
        EXPECT_EQ(m.verirrt, 6 - zum_meer);
        // Six saved live bring 12 coins, where the catch-up would pay 17.
        EXPECT_DOUBLE_EQ(r.kasse, 2.0 * zum_meer);  // no nest bonus live
        EXPECT_EQ(hat_meldung("Verirrt!"), zum_meer < 6);
        EXPECT_EQ(hat_meldung("+2"), zum_meer > 0);
    }
}

// The distance counts from the nest, and amber lamps don't attract. From place 1 at x 520 the
// middle lamp at 640 would be nearest, but once it is amber the lamp at 170 (350 px away) beats
// the one at 1110 (590 px).
TEST_F(StrandModellTest, VerirrteLaufenZurNaechstenWeissenLampe) {
    struct Fall {
        int platz;
        std::array<bool, 3> amber;
        float lampe_x;
    };
    for (const Fall& f :
         {Fall{0, {false, false, false}, 170}, Fall{1, {false, true, false}, 170}, Fall{2, {true, true, false}, 1110},
          Fall{3, {false, false, false}, 1110}, Fall{2, {false, false, false}, 640}}) {
        SCOPED_TRACE(f.platz);
        for (size_t i = 0; i < 3; ++i) m.lampen[i] = {true, f.amber[i]};
        nur_nest(f.platz, 6, 0.0001);
        // Hatchlings left over from the previous row still head for that row's lamp and would fail
        // the check below.
        m.babys.clear();
        // draw until some hatchling strays
        for (int versuch = 0;
             versuch < 20 && std::none_of(m.babys.begin(), m.babys.end(), [](const auto& b) { return b.verirrt; });
             ++versuch) {
            m.babys.clear();
            nur_nest(f.platz, 6, 0.0001);
            m._simuliere(0.001);
        }
        for (const sulvan::Baby& b : m.babys)
            if (b.verirrt) {
                EXPECT_NEAR(b.ziel.x, f.lampe_x, 20);
            }
    }
}

// A strayed hatchling that is clicked is set down at y 476, straight above where it was, with the
// sea 18 px ahead. At 22 px a second it arrives in under a second, then counts and pays like one
// that found the way itself.
TEST_F(StrandModellTest, GetragenesBabyZahltWieGerettet) {
    lampen_weiss(3);
    m.muell.clear();
    sulvan::Baby b;
    b.pos = {400, 650};
    b.ziel = {640, 706};
    b.verirrt = true;
    m.babys = {b};
    r.kasse = 0;
    ASSERT_TRUE(m.klick({405, 645}));
    EXPECT_FALSE(m.babys[0].verirrt);
    EXPECT_EQ(m.babys[0].pos, (engine::Vec2{400, 476}));
    EXPECT_EQ(m.babys[0].ziel, (engine::Vec2{400, 458}));
    EXPECT_TRUE(hat_meldung("Ab ins Meer!"));
    live(2);
    EXPECT_TRUE(m.babys.empty());
    EXPECT_EQ(m.gerettet, 1);
    EXPECT_EQ(m.verirrt, 0);
    EXPECT_DOUBLE_EQ(r.kasse, 2);
}

// ---------------------------------------------------------------- litter

TEST_F(StrandModellTest, MuellGrenzenUeberEinenSturm) {
    // The model keeps a pointer to the weather, so switching `wetter.sturm` takes effect without
    // linking again.
    m.setze_nachbarn({.wetter = &wetter});
    m.muell.clear();
    // `muell_dazu` returns false at the cap, which ends the loop: 12 pieces in calm weather, 20 in
    // a storm.
    while (m.muell_dazu()) {
    }
    EXPECT_EQ(m.muell.size(), 12u);
    wetter.sturm = true;
    while (m.muell_dazu()) {
    }
    EXPECT_EQ(m.muell.size(), 20u);
    wetter.sturm = false;
    // After the storm the pieces above 12 stay; none come while 12 or more lie there.
    EXPECT_FALSE(m.muell_dazu());
    EXPECT_EQ(m.muell.size(), 20u);
    while (m.muell.size() > 11) m.muell.pop_back();
    // With 11 lying there one more fits; that makes 12, and the next is refused.
    EXPECT_TRUE(m.muell_dazu());
    EXPECT_FALSE(m.muell_dazu());
    // Without a harbour the beach is calm.
    m.setze_nachbarn({});
    wetter.sturm = true;
    // The fixture's storm is on, but the model is no longer linked to it and falls back to the
    // calm cap.
    EXPECT_EQ(m.muell_grenze(), 12);
    EXPECT_FALSE(m._sturm());
}

// A piece closer than 70 px to a lamp in x is moved to exactly 70 px, on the side where it lay:
// 605 goes left to 570, 1041 to 1040. Right on the lamp it goes to the right, 170 to 240. One
// already 70 px away stays put.
TEST_F(StrandModellTest, MuellWeichtDenLampenAus) {
    struct Fall {
        float x, nach;
    };
    for (const Fall& f :
         {Fall{170, 240}, Fall{169, 100}, Fall{200, 240}, Fall{101, 100}, Fall{100, 100}, Fall{240, 240},
          Fall{640, 710}, Fall{605, 570}, Fall{1110, 1180}, Fall{1041, 1040}, Fall{400, 400}})
        EXPECT_EQ(StrandModell::von_lampen_weg({f.x, 600}).x, f.nach) << f.x;

    // Drawn pieces and loaded ones alike.
    m.muell.clear();
    for (int i = 0; i < 200; ++i) {
        // At the cap the next piece would be refused, so the beach is emptied now and then to get
        // through 200 draws.
        if (m.muell.size() >= 12) m.muell.clear();
        ASSERT_TRUE(m.muell_dazu());
        const sulvan::Muell& x = m.muell.back();
        for (float lx : s::LAMPE_X) EXPECT_GE(std::fabs(x.pos.x - lx), 70);
        EXPECT_GE(x.pos.y, 493);
        EXPECT_LT(x.pos.y, 690);
        EXPECT_GE(x.art, 0);
        EXPECT_LT(x.art, 6);
        EXPECT_GE(x.dreh, -0.6);
        EXPECT_LT(x.dreh, 0.6);
    }
    // Loading pushes as well: 660 lies 20 px right of the middle lamp and comes back as 710. A
    // file can therefore not bring litter back under a lamp.
    Json d = Json::object();
    d["muell"] = Json::array({Json::array({170, 600, 2, 0.1}), Json::array({660, 520, 1, 0})});
    m.aus_json(d);
    ASSERT_EQ(m.muell.size(), 2u);
    EXPECT_EQ(m.muell[0].pos.x, 240);
    EXPECT_EQ(m.muell[1].pos.x, 710);
}

TEST_F(StrandModellTest, AufholMuellMitDreiJeStundeBisZurGrenze) {
    m.muell.clear();
    r.still = true;
    AufholSummen summen;
    // Sixty steps are one hour with about three pieces. The bound of 10 is loose because arrivals
    // are random, but it still lies below the cap of 12.
    for (int i = 0; i < 60; ++i) m._aufhol_schritt(MINUTE, summen);
    // three an hour on average: one hour brings a few, never a storm's worth
    EXPECT_LE(m.muell.size(), 10u);
    // Ten more hours would bring about thirty pieces, so the cap is what stops the count at 12.
    for (int i = 0; i < 600; ++i) m._aufhol_schritt(MINUTE, summen);
    EXPECT_EQ(m.muell.size(), 12u);
}

// ---------------------------------------------------------------- storm

TEST_F(StrandModellTest, SturmKanteAnsageUndMuellschub) {
    m.setze_nachbarn({.wetter = &wetter});
    m.muell.clear();
    // A calm second first, so that the model has seen linked weather without a storm. Without it
    // the storm below would be taken as the starting state and there would be no edge.
    live(1);
    EXPECT_TRUE(ansagen().empty());
    wetter.sturm = true;
    live(0.05);
    EXPECT_EQ(ansagen(), (std::vector<std::string>{"Sturm! Regen und Wellen spülen Müll an den Strand."}));
    // The edge shortens the wait for litter to two seconds, whatever was left on the timer; a
    // frame or so of it has already run off here.
    EXPECT_NEAR(m.muell_takt, 2.0, 0.1);
    EXPECT_TRUE(m.karten_status().ereignis);
    live(2.1);
    EXPECT_EQ(m.muell.size(), 1u);
    // After the first piece the next wait is drawn between 7 and 14 s. The allowance of 0.2 covers
    // the frames played since the draw.
    EXPECT_GE(m.muell_takt, 7 - 0.2);
    EXPECT_LT(m.muell_takt, 14);
    // Two waits take less than 28 s together, so these 30 s bring at least two pieces more, three
    // in all.
    live(30);
    EXPECT_GE(m.muell.size(), 3u);
    EXPECT_EQ(ansagen().size(), 1u);  // one edge, one announcement
    wetter.sturm = false;
    live(1);
    EXPECT_GE(m.muell_takt, 0);
    EXPECT_EQ(ansagen().size(), 1u);
}

TEST_F(StrandModellTest, StartImSturmOhneAnsageUndOhneSchub) {
    // A new beach, and one loaded from its file: the first linked frame takes the weather as it is.
    wetter.sturm = true;
    for (bool geladen : {false, true}) {
        SCOPED_TRACE(geladen ? "geladen" : "neu");
        // A second model on the same frame. Its state comes either from the fixture's saved beach
        // or from `_neu`, and neither may count the running storm as a change.
        StrandModell b{3};
        b.verbinde(r);
        if (geladen) {
            Json d = Json::object();
            m.nach_json(d);
            b.aus_json(d);
        } else {
            b._neu();
        }
        r.meldungen.clear();
        b._live(0.1);  // frames before the harbour is linked are calm
        b.setze_nachbarn({.wetter = &wetter});
        b._live(0.1);
        // If the first linked frame had not noted the storm in `war_sturm`, this one would see an
        // edge and announce it.
        b._live(0.1);
        EXPECT_TRUE(r.meldungen.empty());
        // More than 25 s left rules out both the two-second push of an edge and a storm's wait of
        // at most 14 s.
        EXPECT_GT(b.muell_takt, 25);
        EXPECT_TRUE(b.war_sturm);
    }
}

// ---------------------------------------------------------------- crab

TEST_F(StrandModellTest, KrabbeErstAbAufgabeZweiUndVonDerFernenSeite) {
    for (int nr : {0, 1}) {
        r.auftrag_nr = nr;
        m.ereignis_takt = 0.01;
        live(1);
        EXPECT_FALSE(m.krabbe) << nr;
    }
    struct Fall {
        int platz;
        float start_x;
    };
    for (const Fall& f : {Fall{0, 1320}, Fall{1, 1320}, Fall{2, -40}, Fall{3, -40}}) {
        SCOPED_TRACE(f.platz);
        r.auftrag_nr = 2;
        r.meldungen.clear();
        // The crab of the previous row is still walking and has to go before a new one can be
        // checked.
        m.krabbe.reset();
        nur_nest(f.platz, 6, 3.0);
        m.ereignis_takt = 0.01;
        m._live(0.02);
        ASSERT_TRUE(m.krabbe);
        EXPECT_EQ(m.krabbe->pos.x, f.start_x);
        EXPECT_GE(m.krabbe->pos.y, 560);
        EXPECT_LT(m.krabbe->pos.y, 680);
        // The next visit is drawn between 80 and 200 s, less the part of this frame that has
        // already passed.
        EXPECT_GE(m.ereignis_takt, 80 - 0.1);
        EXPECT_LT(m.ereignis_takt, 200);
        EXPECT_EQ(ansagen(), (std::vector<std::string>{"Eine Krabbe ist hinter den Eiern her! Klick sie weg."}));
        EXPECT_TRUE(m.karten_status().ereignis);
    }
}

// A nest left without eggs is removed, whether it had two or one, and a selection pointing at it
// is cleared.
TEST_F(StrandModellTest, KrabbeFrisstZweiEier) {
    struct Fall {
        int eier;
        bool nest_bleibt;
    };
    for (const Fall& f : {Fall{6, true}, Fall{2, false}, Fall{1, false}}) {
        SCOPED_TRACE(f.eier);
        r.auftrag_nr = 2;
        nur_nest(3, f.eier, 3.0);
        m.auswahl = {AuswahlArt::Nest, 0, m.nester[0].kennung};
        m.krabbe.reset();
        m.ereignis_takt = 0.01;
        // Long enough for one crab to walk and eat, but shorter than the 80 s before the next
        // could come, so 6 eggs become 4 and not 2. The nest itself has three hours to go and
        // can't hatch meanwhile.
        live(60);
        ASSERT_EQ(m.nester.size(), f.nest_bleibt ? 1u : 0u);
        if (f.nest_bleibt) {
            EXPECT_EQ(m.nester[0].eier, 4);
        } else {
            EXPECT_EQ(m.auswahl.art, AuswahlArt::Keine);
        }
        EXPECT_TRUE(hat_meldung("Die Krabbe frisst 2 Eier!"));
        EXPECT_FALSE(m.krabbe && !m.krabbe->geht);  // it ate and left
    }
}

// The fence is bought while the crab is already on its way. The crab turns back within the next
// frames, and a crab that is leaving no longer counts as an event on the map.
TEST_F(StrandModellTest, ZaunSchicktDieKrabbeWeg) {
    r.auftrag_nr = 2;
    nur_nest(3, 6, 3.0);
    m.ereignis_takt = 0.01;
    live(5);
    ASSERT_TRUE(m.krabbe);
    ASSERT_TRUE(m.klick(s::NEST_ORT[3]));
    ASSERT_TRUE(m.kaufen());
    EXPECT_TRUE(m.nester[0].zaun);
    live(0.1);
    EXPECT_TRUE(m.krabbe->geht);
    EXPECT_FALSE(m.karten_status().ereignis);
    live(60);
    EXPECT_EQ(m.nester[0].eier, 6);
    EXPECT_FALSE(m.krabbe);  // off the screen and gone
}

// With no unfenced nest there is no target: the timer starts over without a crab and without an
// announcement.
TEST_F(StrandModellTest, AlleNesterUmzauntKeineKrabbe) {
    r.auftrag_nr = 2;
    for (Nest& n : m.nester) n.zaun = true;
    m.ereignis_takt = 0.5;
    live(1);
    EXPECT_FALSE(m.krabbe);
    EXPECT_GE(m.ereignis_takt, 80 - 1);  // the timer ran out and was drawn anew
    EXPECT_TRUE(ansagen().empty());
}

// The crab remembers its nest by `kennung`, not by its index in the list. When the front nest
// hatches after 3.6 s, the target moves from index 1 to 0 and an index would point past it.
TEST_F(StrandModellTest, KrabbeHaeltIhrNestFest) {
    // The crab walks to the nest at place 3; the nest before it in the list hatches meanwhile.
    r.auftrag_nr = 2;
    m.nester.clear();
    Nest vorne;
    vorne.platz = 0;
    vorne.rest_h = 0.001;
    // The fence on the front nest leaves place 3 as the only possible target.
    vorne.zaun = true;
    vorne.kennung = 50;
    Nest ziel;
    ziel.platz = 3;
    ziel.rest_h = 3;
    ziel.kennung = 51;
    m.nester = {vorne, ziel};
    m.ereignis_takt = 0.01;
    live(0.1);
    ASSERT_TRUE(m.krabbe);
    EXPECT_EQ(m.krabbe->nest, 51u);
    live(5);
    ASSERT_EQ(m.nester.size(), 1u);
    EXPECT_EQ(m.krabbe->nest, 51u);
    EXPECT_FALSE(m.krabbe->geht);
    live(60);
    EXPECT_EQ(m.nester[0].eier, 4);

    // Its own nest hatching sends it away, never on to another one.
    Nest anderes;
    anderes.platz = 1;
    anderes.rest_h = 3;
    anderes.kennung = 52;
    m.nester = {anderes, ziel};
    // 0.0001 hours are 0.36 s, so the crab's own nest hatches within the half second below while
    // the unfenced one at place 1 stays as bait.
    m.nester[1].rest_h = 0.0001;
    m.krabbe = sulvan::Krabbe{{-40, 600}, 51, false};
    live(0.5);
    EXPECT_TRUE(!m.krabbe || m.krabbe->geht);
    live(30);
    EXPECT_EQ(m.nester[0].eier, 6);
}

// ---------------------------------------------------------------- clicks and buying

TEST_F(StrandModellTest, KlickReihenfolgeWoZieleSichTreffen) {
    // Everything at one spot in a lamp's area, then at a nest: each press takes the first target
    // left in the order hatchling, crab, litter, lamp / nest.
    struct Fall {
        const char* name;
        engine::Vec2 ort;
        const char* letztes;
    };
    for (const Fall& f : {Fall{"an der Lampe", {640, 640}, "lampe"}, Fall{"am Nest", s::NEST_ORT[2], "nest"}}) {
        SCOPED_TRACE(f.name);
        m._neu();
        m.lampen[1] = {true, false};
        // The waiting hatchling comes first in the list, so a click that ignored the waiting time
        // would pick it and fail the checks below.
        sulvan::Baby wartet{f.ort, {640, 706}, true, 0, 3.0};
        sulvan::Baby laeuft{f.ort, {640, 706}, true, 0, 0.0};
        m.babys = {wartet, laeuft};
        m.krabbe = sulvan::Krabbe{f.ort, m.nester[1].kennung, false};
        // Put there directly, since a piece drawn or loaded would be pushed away from the lamp and
        // the targets would no longer overlap.
        m.muell = {{f.ort, 0, 0}};
        r.kasse = 0;

        ASSERT_TRUE(m.klick(f.ort));
        EXPECT_FALSE(m.babys[1].verirrt);  // the moving one was carried
        EXPECT_TRUE(m.babys[0].verirrt);   // one still waiting is not taken
        ASSERT_TRUE(m.klick(f.ort));
        EXPECT_TRUE(m.krabbe->geht);
        // Chasing the crab off pays 2 coins and a piece of litter 1, which makes the 3 further
        // down.
        EXPECT_DOUBLE_EQ(r.kasse, 2);
        ASSERT_TRUE(m.klick(f.ort));
        EXPECT_TRUE(m.muell.empty());
        EXPECT_DOUBLE_EQ(r.kasse, 3);
        ASSERT_TRUE(m.klick(f.ort));
        if (std::string(f.letztes) == "lampe") {
            EXPECT_EQ(m.gewaehlte_lampe(), 1);
            // One click on a lamp with a radio both selects it and switches it, so a second click
            // switches it back.
            EXPECT_TRUE(m.lampen[1].amber);  // it has a radio: white turns amber
            EXPECT_TRUE(m.klick(f.ort));
            EXPECT_FALSE(m.lampen[1].amber);
            EXPECT_TRUE(hat_meldung("Bernstein"));
            EXPECT_TRUE(hat_meldung("Weiß"));
        } else {
            ASSERT_TRUE(m.gewaehltes_nest());
            EXPECT_EQ(m.gewaehltes_nest()->platz, 2);
        }
    }
    // A click that meets no target returns false.
    EXPECT_FALSE(m.klick({640, 300}));  // the sea: nothing
}

// A click on a lamp without a radio counts as a hit and selects it, so that the radio can be
// bought, but the lamp stays white.
TEST_F(StrandModellTest, LampeOhneFunkWirdNurGewaehlt) {
    m.muell.clear();
    ASSERT_TRUE(m.klick({170, 500}));
    EXPECT_EQ(m.gewaehlte_lampe(), 0);
    EXPECT_FALSE(m.lampen[0].amber);
    EXPECT_FALSE(m.klick({170, 480}));  // above its clickable height
    EXPECT_FALSE(m.klick({215, 600}));  // beside it
}

// The exact price is enough: 15 coins buy the fence and 60 the radio, while 14.5 and 59 buy
// nothing and stay untouched.
TEST_F(StrandModellTest, KaufknopfFolgtDerAuswahl) {
    struct Fall {
        const char* name;
        engine::Vec2 klick;
        double kasse;
        bool kauft;
        double kasse_danach;
    };
    for (const Fall& f :
         {Fall{"Zaun", s::NEST_ORT[1], 15, true, 0}, Fall{"Zaun zu teuer", s::NEST_ORT[1], 14.5, false, 14.5},
          Fall{"Funk", {1110, 600}, 60, true, 0}, Fall{"Funk zu teuer", {1110, 600}, 59, false, 59},
          Fall{"nichts gewaehlt", {-1, -1}, 100, false, 100}}) {
        SCOPED_TRACE(f.name);
        // A new beach also drops the selection. The last row depends on it: the lamp picked in the
        // row before would otherwise be affordable with 100 coins.
        m._neu();
        m.muell.clear();
        r.kasse = f.kasse;
        // A negative x stands for a row without a click.
        if (f.klick.x >= 0) {
            ASSERT_TRUE(m.klick(f.klick));
        }
        const int vorher = r.gespeichert;
        EXPECT_EQ(m.kann_kaufen(), f.kauft);
        EXPECT_EQ(m.kaufen(), f.kauft);
        // A refused purchase saves too, so the count goes up by one in each row.
        EXPECT_EQ(r.gespeichert, vorher + 1);  // saved after every press
        EXPECT_DOUBLE_EQ(r.kasse, f.kasse_danach);
        EXPECT_EQ(m.nester[0].zaun, f.kauft && f.klick == s::NEST_ORT[1]);
        EXPECT_EQ(m.lampen[2].funk, f.kauft && f.klick.x == 1110);
        EXPECT_EQ(m.lampen[2].amber, m.lampen[2].funk);  // a new radio turns the lamp amber
    }
    // Once bought, the selection offers nothing more.
    r.kasse = 100;
    ASSERT_TRUE(m.klick({1110, 600}));
    ASSERT_TRUE(m.kaufen());
    EXPECT_EQ(m.angebot().art, AuswahlArt::Keine);
    ASSERT_TRUE(m.klick(s::NEST_ORT[1]));
    ASSERT_TRUE(m.kaufen());
    EXPECT_EQ(m.angebot().art, AuswahlArt::Keine);
    // Radio and fence took 75 of the 100 coins. The offer still names the lamp and its price of 60
    // with only 25 left: `angebot` goes by the selection, and `kann_kaufen` by the money as well.
    ASSERT_TRUE(m.klick({640, 600}));
    EXPECT_EQ(m.angebot().art, AuswahlArt::Lampe);
    EXPECT_EQ(m.angebot().lampe, 1);
    EXPECT_EQ(m.angebot().preis, 60);
}

// The selection also holds the nest's `kennung`, so it stays on the same nest when the one before
// it is removed and the list moves up.
TEST_F(StrandModellTest, AuswahlHaeltIhrNest) {
    // The nest at place 2 selected; place 1, before it in the list, hatches: still place 2.
    ASSERT_TRUE(m.klick(s::NEST_ORT[2]));
    m.nester[0].rest_h = 0.0001;
    m._simuliere(0.001);
    ASSERT_EQ(m.nester.size(), 1u);
    ASSERT_TRUE(m.gewaehltes_nest());
    EXPECT_EQ(m.gewaehltes_nest()->platz, 2);
    // The selected nest hatches: nothing is selected, nothing can be bought.
    m.nester[0].rest_h = 0.0001;
    m._simuliere(0.001);
    EXPECT_FALSE(m.gewaehltes_nest());
    EXPECT_EQ(m.angebot().art, AuswahlArt::Keine);
    EXPECT_FALSE(m.kaufen());
}

// ---------------------------------------------------------------- tasks and new nests

TEST_F(StrandModellTest, AufgabenUndHilfeZiele) {
    r.auftrag_nr = 0;
    EXPECT_FALSE(m._auftrag_erfuellt(0));
    EXPECT_EQ(m.hilfe_ziel()->x, m.muell.front().pos.x);
    m.muell.resize(2);
    EXPECT_TRUE(m._auftrag_erfuellt(0));
    r.auftrag_nr = 1;
    EXPECT_EQ(m.hilfe_ziel()->x, s::NEST_ORT[1].x);
    EXPECT_FALSE(m._auftrag_erfuellt(1));
    // The arrow points at the first nest, but a fence around another one fulfils the task too.
    m.nester[1].zaun = true;
    EXPECT_TRUE(m._auftrag_erfuellt(1));
    r.auftrag_nr = 2;
    EXPECT_EQ(m.hilfe_ziel()->x, 640);
    m.lampen[1].funk = true;
    // The radio alone is not enough; the lamp has to be amber as well. A purchase does both at
    // once, here they are set separately.
    EXPECT_FALSE(m._auftrag_erfuellt(2));
    m.lampen[1].amber = true;
    EXPECT_TRUE(m._auftrag_erfuellt(2));
    r.auftrag_nr = 3;
    EXPECT_FALSE(m.hilfe_ziel());
}

TEST_F(StrandModellTest, NeueNesterErstNachDerEinfuehrung) {
    for (int nr : {0, 2}) {
        r.auftrag_nr = nr;
        m._neu();
        // A thousand hours outlast the thirty simulated below, so no nest hatches and a change in
        // the count could only come from a new one.
        m.nester[0].rest_h = m.nester[1].rest_h = 1000;
        for (int i = 0; i < 30 * 60; ++i) m._simuliere(MINUTE);
        EXPECT_EQ(m.nester.size(), 2u) << nr;
    }
    // After it, about one every three hours, at free places only, never two on one place.
    r.auftrag_nr = 3;
    m._neu();
    r.meldungen.clear();
    for (int i = 0; i < 30 * 60; ++i) {
        m._simuliere(MINUTE);
        // A set keeps each place once, so it would be smaller than the list if two nests shared a
        // place.
        std::set<int> plaetze;
        for (const Nest& n : m.nester) plaetze.insert(n.platz);
        ASSERT_EQ(plaetze.size(), m.nester.size());
    }
    // Nests hatch during the thirty hours, so new ones are counted by their message, not by how
    // many lie there. One every three hours makes about ten, fewer when the places are taken; 4 to
    // 20 leaves room for chance.
    const auto neue = std::count_if(r.meldungen.begin(), r.meldungen.end(),
                                    [](const sulvan::Meldung& x) { return x.schluessel == "S_NEUES_NEST"; });
    EXPECT_GE(neue, 4);
    EXPECT_LE(neue, 20);
}

TEST_F(StrandModellTest, ZaunAufgabeOhneNestBekommtEinNeues) {
    // Both nests hatched before the player fenced one: the fence task gets a nest to fence.
    r.auftrag_nr = 1;
    m.nester.clear();
    m._simuliere(MINUTE);
    ASSERT_EQ(m.nester.size(), 1u);
    // At least two hours to go leaves the player time to earn the coins and build the fence.
    EXPECT_GE(m.nester[0].rest_h, 2.0);
    EXPECT_FALSE(m.nester[0].zaun);
    // Not while a nest lies there, and not in the other tasks.
    m._simuliere(MINUTE);
    EXPECT_EQ(m.nester.size(), 1u);
    for (int nr : {0, 2}) {
        r.auftrag_nr = nr;
        m.nester.clear();
        m._simuliere(MINUTE);
        EXPECT_TRUE(m.nester.empty()) << nr;
    }
}

// ---------------------------------------------------------------- bot and map values

TEST_F(StrandModellTest, BotSammeltAllenMuell) {
    // Each piece the bot picks up pays one coin, as a click would, and adds one to the city's
    // report, which keeps counting across calls.
    r.kasse = 0;
    m._bot();
    EXPECT_EQ(stadt.bot.bericht["muell"], 5);
    EXPECT_TRUE(m.muell.empty());
    EXPECT_DOUBLE_EQ(r.kasse, 5);
    m._bot();  // nothing lies there: nothing reported
    EXPECT_EQ(stadt.bot.bericht["muell"], 5);
    EXPECT_EQ(m.nester.size(), 2u);  // the bot does nothing else
    EXPECT_FALSE(m.nester[0].zaun);
}

// `pflege` is one point for more than five pieces of litter plus one for each nest with less than
// a quarter of an hour to go: 0.24 counts, 0.25 doesn't. In the last row 12 pieces give 1 and the
// nests at 0.1 and 0.2 give 2, together 3.
TEST_F(StrandModellTest, KartenStatusUndFunkgeraete) {
    struct Fall {
        const char* name;
        size_t muell;
        std::vector<double> reste;
        int pflege;
    };
    for (const Fall& f : {Fall{"leer", 0, {}, 0}, Fall{"fuenf Muell", 5, {1.0}, 0}, Fall{"sechs Muell", 6, {1.0}, 1},
                          Fall{"Nest bald", 0, {0.24, 0.25}, 1}, Fall{"alles", 12, {0.1, 0.2, 3.0}, 3}}) {
        SCOPED_TRACE(f.name);
        m.muell.resize(f.muell);
        m.nester.clear();
        int platz = 0;
        for (double rest : f.reste) m.nester.push_back({platz++, 6, rest, false, 0});
        EXPECT_EQ(m.karten_status().pflege, f.pflege);
        EXPECT_FALSE(m.karten_status().ereignis);
    }
    // The count goes by the radios alone, whatever the lamps' colour.
    m.lampen[0].funk = m.lampen[2].funk = true;
    EXPECT_EQ(m.funk_geraete(), 2);
}

// ---------------------------------------------------------------- save

TEST_F(StrandModellTest, SpeichernUndLadenRundreise) {
    // Values that differ from a new beach, so a key that is not saved or not read shows up after
    // loading.
    m.nester[0].zaun = true;
    m.nester[1].eier = 4;
    m.lampen[1] = {true, true};
    m.gerettet = 17;
    m.verirrt = 3;
    Json d = Json::object();
    m.nach_json(d);
    for (const char* k : {"nester", "muell", "lampen", "gerettet", "verirrt"}) EXPECT_TRUE(d.contains(k)) << k;
    EXPECT_FALSE(d.contains("auftrag"));  // the frame's key
    ASSERT_TRUE(d["muell"][0].is_array());
    // A piece is saved as a short array instead of an object: x, y, `art` and `dreh`, in this
    // order.
    EXPECT_EQ(d["muell"][0].size(), 4u);

    // Another seed, so matching values can only come from the file. Going through text also checks
    // that the numbers survive being written out and parsed.
    StrandModell b{99};
    b.verbinde(r);
    b.aus_json(Json::parse(d.dump()));
    ASSERT_EQ(b.nester.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(b.nester[i].platz, m.nester[i].platz);
        EXPECT_EQ(b.nester[i].eier, m.nester[i].eier);
        EXPECT_DOUBLE_EQ(b.nester[i].rest_h, m.nester[i].rest_h);
        EXPECT_EQ(b.nester[i].zaun, m.nester[i].zaun);
    }
    ASSERT_EQ(b.muell.size(), m.muell.size());
    for (size_t i = 0; i < m.muell.size(); ++i) {
        EXPECT_EQ(b.muell[i].pos, m.muell[i].pos);
        EXPECT_EQ(b.muell[i].art, m.muell[i].art);
        EXPECT_DOUBLE_EQ(b.muell[i].dreh, m.muell[i].dreh);
    }
    EXPECT_TRUE(b.lampen[1].funk && b.lampen[1].amber);
    EXPECT_FALSE(b.lampen[0].funk || b.lampen[0].amber);
    EXPECT_EQ(b.gerettet, 17);
    EXPECT_EQ(b.verirrt, 3);
}

TEST_F(StrandModellTest, LadenMitFehlendenUndKaputtenEintraegen) {
    // An empty object loads as an empty beach with white lamps, not as the new beach with its two
    // nests and five pieces.
    m.aus_json(Json::object());
    EXPECT_TRUE(m.nester.empty());
    EXPECT_TRUE(m.muell.empty());
    for (const sulvan::Lampe& l : m.lampen) EXPECT_FALSE(l.funk || l.amber);
    EXPECT_EQ(m.gerettet, 0);

    // Broken entries are dropped one by one and the rest still loads. Of the litter, the first
    // piece is too short, the second has a text for y and the last is no array. The third stays,
    // with its kind of 99 cut to 5, the highest one.
    const Json d = Json::parse(R"({
        "nester": [{"platz": 2, "eier": 9, "rest_h": 1.5}, {"platz": 2, "eier": 3, "rest_h": 1},
                   {"eier": 6, "rest_h": 1}, {"platz": 7}, "kaputt", {"platz": 0}],
        "muell": [[100, 600], [300, "x", 1, 0], [300, 600, 99, 0.2], 5],
        "lampen": [{"funk": true, "amber": true}, 3],
        "gerettet": -4, "verirrt": "viele"})");
    m.aus_json(d);
    ASSERT_EQ(m.nester.size(), 2u);  // a second nest on place 2, no place, a place out of range: dropped
    EXPECT_EQ(m.nester[0].platz, 2);
    // Nine eggs are cut to the six a nest holds. The first entry for a place wins, so the three
    // eggs of the second one don't count.
    EXPECT_EQ(m.nester[0].eier, 6);
    EXPECT_EQ(m.nester[1].platz, 0);
    EXPECT_EQ(m.nester[1].eier, 6);
    // The entry with only a place gets the defaults: six eggs, two hours, no fence.
    EXPECT_DOUBLE_EQ(m.nester[1].rest_h, 2.0);
    EXPECT_FALSE(m.nester[1].zaun);
    ASSERT_EQ(m.muell.size(), 1u);
    EXPECT_EQ(m.muell[0].art, 5);
    EXPECT_TRUE(m.lampen[0].funk && m.lampen[0].amber);
    // The second entry is no object and the third is missing; both lamps fall back to no radio.
    EXPECT_FALSE(m.lampen[1].funk || m.lampen[2].funk);
    // A negative count and a text both load as 0.
    EXPECT_EQ(m.gerettet, 0);
    EXPECT_EQ(m.verirrt, 0);
}

// ---------------------------------------------------------------- self check

TEST_F(StrandModellTest, SelbsttestOk) {
    // Comparing with an empty list, and not just asking whether it is empty, prints the reported
    // entries when the check fails.
    EXPECT_EQ(m.selbsttest(), std::vector<std::string>{});
}

}  // namespace
