// The harbour's model without a window: boats, batteries, storm, price, sale, pelican and gull,
// the bot, the save keys and a long catch-up.
#include "districts/hafen/hafen_modell.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stadt_daten.h"
#include "core_test_plattform.h"
#include "districts/frame/aufholen.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/viertel.h"
#include "districts/hafen/angeln_modell.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "online/online.h"
#include "online_geraet.h"
#include "support/meldungen.h"
#include "support/test_server.h"
#include "ui/text_measure.h"

namespace sulvan {
// Drives the harbour model by hand, mostly one simulated minute at a time, and reads boats, store,
// coins, messages and the number of saves afterwards. The fixture supplies the city that holds the
// coins and the bot's ledger, and sets the tasks as done, because storm and pelican wait for that.
// Sales run as tasks of the shared scheduler, so an answer that comes later needs a scheduler
// frame. The last part puts the same model into the district frame with a saved file, and finally
// against a server started by the test.
const ViertelBeschreibung& hafen_beschreibung();
}

namespace {

using sulvan::BootZustand;
using sulvan::HafenModell;
using sulvan::Json;
namespace h = sulvan::hafen;

// The model counts time in hours, so one simulated minute is 1/60.
constexpr double MINUTE = 1.0 / 60.0;

// A city (for coins and the bot ledger) and a harbour whose tutorial is done.
struct HafenModellTest : ::testing::Test {
    core_test::TestStadt stadt;
    sulvan::StadtDaten* s = nullptr;
    HafenModell m{7};
    // A reference to the frame's counter of saves, so tests can read how often the model asked to
    // be saved. It is bound when the fixture is built and therefore has to stay declared after m.
    int& speicherungen = m.eigener_rahmen().gespeichert;

    // With stadt_kasse set, prices and earnings go through the city's coins, which the tests read
    // as s->muenzen.
    void SetUp() override {
        s = &stadt.starte();
        m.eigener_rahmen().stadt_kasse = true;
        m.eigener_rahmen().auftrag_nr = h::AUFTRAEGE;
    }
    // A sale still waiting for its market would otherwise stay in the shared scheduler and run
    // into the next test.
    void TearDown() override { engine::Scheduler::instance().reset(); }

    sulvan::Boot& boot(int i) { return m.boote[static_cast<size_t>(i)]; }
    // Puts a boat at sea directly, without bait cost or random catch. The remaining time is in
    // hours, and the battery is left as it was.
    void auf_see(int i, double rest, int fang, bool funk) {
        boot(i).zustand = BootZustand::Draussen;
        boot(i).rest_h = rest;
        boot(i).fang = fang;
        boot(i).funk = funk;
    }
    // Steps n minutes and adds up the reports. Boats are summed, while warning and storm tell
    // whether there was one at all, so two storms in the span look like one.
    sulvan::HafenBericht minuten(int n) {
        sulvan::HafenBericht summe;
        for (int i = 0; i < n; ++i) {
            sulvan::HafenBericht b = m.simuliere_mit_bericht(MINUTE);
            summe.heim += b.heim;
            summe.gerettet += b.gerettet;
            summe.verloren += b.verloren;
            summe.warnung = summe.warnung || b.warnung;
            summe.sturm = summe.sturm || b.sturm;
        }
        return summe;
    }
    std::vector<std::string> meldungs_schluessel() {
        return sulvan::test::schluessel_von(m.eigener_rahmen().meldungen);
    }
};

// ---------------------------------------------------------------- boats over steps

TEST_F(HafenModellTest, BootZustaendeUeberSchritte) {
    struct Fall {
        const char* name;
        double sturm_in_h;
        double rest_h;
        int fang;
        bool funk;
        int minuten;
        BootZustand zustand;
        int fang_danach;
        int gerettet, verloren;
    };
    // A countdown of 0.3 hours gives the warning after 3 minutes and the storm after 18. The radio
    // cuts the trip to at most 0.2 hours, so that boat is home by minute 15. Without it the
    // 24-minute trip runs into the storm, which lasts to minute 48: at 47 the boat is still out,
    // at 49 it is home empty. The minute of room on either side is there because sums of 1/60 are
    // not exact.
    for (const Fall& f : {
             Fall{"fahrt_endet_mit_fang", 3.0, 0.5, 7, false, 31, BootZustand::Fang, 7, 0, 0},
             Fall{"fahrt_noch_nicht_zu_ende", 3.0, 0.5, 7, false, 29, BootZustand::Draussen, 7, 0, 0},
             Fall{"leer_zurueck_liegt_am_steg", 3.0, 0.1, 0, false, 7, BootZustand::Hafen, 0, 0, 0},
             // warning at 0.05 h, storm at 0.3 h: the radio boat is home before the storm
             Fall{"funk_ruft_heim", 0.3, 1.0, 8, true, 20, BootZustand::Fang, 5, 1, 0},
             Fall{"funk_behaelt_zwei", 0.3, 1.0, 2, true, 20, BootZustand::Fang, 2, 1, 0},
             Fall{"funk_drei_werden_zwei", 0.3, 1.0, 3, true, 20, BootZustand::Fang, 2, 1, 0},
             // a storm keeps the boat out until it ends (0.3 + 0.5 h), its catch gone
             Fall{"sturm_haelt_fest", 0.3, 0.4, 8, false, 47, BootZustand::Draussen, 0, 0, 1},
             Fall{"nach_dem_sturm_heim", 0.3, 0.4, 8, false, 49, BootZustand::Hafen, 0, 0, 1},
             // sent out during the warning: the call came before it left, so the storm takes all
             Fall{"in_der_warnung_raus", 0.2, 1.0, 8, true, 30, BootZustand::Draussen, 0, 0, 1},
         }) {
        SCOPED_TRACE(f.name);
        m._neu();
        // The storm countdown stands still until the tasks are done, so the weather cases depend
        // on this.
        m.eigener_rahmen().auftrag_nr = h::AUFTRAEGE;
        m.sturm_in_h = f.sturm_in_h;
        auf_see(0, f.rest_h, f.fang, f.funk);
        sulvan::HafenBericht b = minuten(f.minuten);
        EXPECT_EQ(boot(0).zustand, f.zustand);
        EXPECT_EQ(boot(0).fang, f.fang_danach);
        EXPECT_EQ(b.gerettet, f.gerettet);
        EXPECT_EQ(b.verloren, f.verloren);
        // One boat is out, so it came home exactly when it is no longer at sea.
        EXPECT_EQ(b.heim, f.zustand == BootZustand::Draussen ? 0 : 1);
    }
}

// One step of 0.4 hours takes the countdown from 0.3 to -0.1 and so passes both marks. The warning
// has to be handled first: the radio boat counts as saved and then, still at sea, also as lost,
// which is why two boats give three entries.
TEST_F(HafenModellTest, LangerSchrittMeldetWarnungUndSturmZugleich) {
    m.sturm_in_h = 0.3;
    auf_see(0, 1.0, 8, true);
    auf_see(1, 1.0, 8, false);
    sulvan::HafenBericht b = m.simuliere_mit_bericht(0.4);
    EXPECT_TRUE(b.warnung);
    EXPECT_TRUE(b.sturm);
    EXPECT_EQ(b.gerettet, 1);
    EXPECT_EQ(b.verloren, 2);
    EXPECT_EQ(boot(0).fang, 0);  // shortened first, then lost at once
    EXPECT_LE(boot(0).rest_h, 0.2);
}

// The task number decides the length of a trip: at task 0 it takes the fixed first time,
// afterwards a random one. The fourth minute leaves room for rounding.
TEST_F(HafenModellTest, ErsteFahrtDreiMinutenDanachEinBisZweiStunden) {
    m.eigener_rahmen().auftrag_nr = 0;
    ASSERT_TRUE(m.rausfahren(0));
    EXPECT_DOUBLE_EQ(boot(0).rest_h, h::FAHRT_ERSTE_H);
    EXPECT_GE(boot(0).fang, h::FANG_MIN);
    EXPECT_LE(boot(0).fang, h::FANG_MAX);
    minuten(4);
    EXPECT_EQ(boot(0).zustand, BootZustand::Fang);

    m.eigener_rahmen().auftrag_nr = 1;
    // Enough for the bait of 200 trips, which comes to 1000 Taler.
    s->muenzen = 1e6;
    std::set<int> faenge;
    for (int i = 0; i < 200; ++i) {
        // A new boat each round, since the last one is still at sea and could not leave again.
        boot(1) = {};
        ASSERT_TRUE(m.rausfahren(1));
        EXPECT_GE(boot(1).rest_h, h::FAHRT_H_MIN);
        EXPECT_LT(boot(1).rest_h, h::FAHRT_H_MAX);
        faenge.insert(boot(1).fang);
    }
    // Equality with the full set shows both that 5 and 10 are reached and that nothing lies
    // outside them.
    EXPECT_EQ(faenge, (std::set<int>{5, 6, 7, 8, 9, 10}));
}

TEST_F(HafenModellTest, RausfahrenNurWennErlaubt) {
    struct Fall {
        const char* name;
        double muenzen, akku, sturm_in_h;
        BootZustand zustand;
        bool erlaubt;
    };
    // Money and battery are met from both sides of their limits: 5 Taler and 0.6 are just enough,
    // 4.99 and 0.59 are not. A warning does not hold a boat back, a running storm does.
    for (const Fall& f : {Fall{"bereit", 5, 0.6, 3.0, BootZustand::Hafen, true},
                          Fall{"warnung_haelt_nicht_auf", 50, 1.0, 0.1, BootZustand::Hafen, true},
                          Fall{"sturm", 50, 1.0, -0.1, BootZustand::Hafen, false},
                          Fall{"zu_wenig_geld", 4.99, 1.0, 3.0, BootZustand::Hafen, false},
                          Fall{"akku_zu_leer", 50, 0.59, 3.0, BootZustand::Hafen, false},
                          Fall{"fang_an_bord", 50, 1.0, 3.0, BootZustand::Fang, false},
                          Fall{"schon_draussen", 50, 1.0, 3.0, BootZustand::Draussen, false}}) {
        SCOPED_TRACE(f.name);
        m._neu();
        m.eigener_rahmen().auftrag_nr = h::AUFTRAEGE;
        s->muenzen = f.muenzen;
        m.sturm_in_h = f.sturm_in_h;
        boot(2).akku = f.akku;
        boot(2).zustand = f.zustand;
        boot(2).fang = f.zustand == BootZustand::Fang ? 6 : 0;
        // A battery that is not full is marked as charging, so the allowed case at 0.6 also shows
        // that leaving ends the charge.
        boot(2).laedt = f.akku < 1.0;
        const int vorher = speicherungen;
        EXPECT_EQ(m.rausfahren(2), f.erlaubt);
        EXPECT_DOUBLE_EQ(s->muenzen, f.muenzen - (f.erlaubt ? h::PREIS_KOEDER : 0));
        // A departure is saved once; a refusal must not ask for a save.
        EXPECT_EQ(speicherungen, vorher + (f.erlaubt ? 1 : 0));
        if (f.erlaubt) {
            EXPECT_EQ(boot(2).zustand, BootZustand::Draussen);
            EXPECT_FALSE(boot(2).laedt);  // a charge in progress ends, nothing refunded
        }
    }
    // Indices outside 0 to 2 are refused instead of reaching past the boats.
    EXPECT_FALSE(m.rausfahren(3));
    EXPECT_FALSE(m.rausfahren(-1));
}

// ---------------------------------------------------------------- batteries

TEST_F(HafenModellTest, LadekostenUndLaden) {
    struct Fall {
        double akku;
        double kosten;
    };
    // One Taler for each started tenth missing: 0.95 lacks half a tenth and costs 1, 0.05 lacks
    // 9.5 and costs 10. Even tenths must not be pushed up by rounding: in doubles 1 - 0.7 is
    // slightly above 0.3, and the cost still has to be 3 and not 4.
    for (const Fall& f : {Fall{0.95, 1}, Fall{0.05, 10}, Fall{0.7, 3}, Fall{0.2, 8}, Fall{0.5, 5}, Fall{0.0, 10},
                          Fall{0.9, 1}, Fall{1.0, 0}}) {
        boot(0).akku = f.akku;
        EXPECT_DOUBLE_EQ(m.ladekosten(0), f.kosten) << f.akku;
    }

    struct Ladefall {
        const char* name;
        BootZustand zustand;
        double akku;
        bool laedt;
        double muenzen;
        bool erlaubt;
    };
    // At 0.99 charging is refused although it could be paid, and so is a second charge on top of a
    // running one, which keeps it from being paid twice. For half a battery 5 Taler is the exact
    // price and 4.5 is too little.
    for (const Ladefall& f : {Ladefall{"am_steg", BootZustand::Hafen, 0.5, false, 100, true},
                              Ladefall{"mit_fang", BootZustand::Fang, 0.3, false, 100, true},
                              Ladefall{"auf_see", BootZustand::Draussen, 0.3, false, 100, false},
                              Ladefall{"laedt_schon", BootZustand::Hafen, 0.3, true, 100, false},
                              Ladefall{"fast_voll", BootZustand::Hafen, 0.99, false, 100, false},
                              Ladefall{"knapp_bezahlbar", BootZustand::Hafen, 0.5, false, 5, true},
                              Ladefall{"zu_teuer", BootZustand::Hafen, 0.5, false, 4.5, false}}) {
        SCOPED_TRACE(f.name);
        boot(1) = {};
        boot(1).zustand = f.zustand;
        boot(1).fang = f.zustand == BootZustand::Fang ? 5 : 0;
        boot(1).akku = f.akku;
        boot(1).laedt = f.laedt;
        s->muenzen = f.muenzen;
        // The price is worked out from the battery, so it is read before laden() touches the boat.
        const double kosten = m.ladekosten(1);
        EXPECT_EQ(m.laden(1), f.erlaubt);
        EXPECT_DOUBLE_EQ(s->muenzen, f.muenzen - (f.erlaubt ? kosten : 0));
        // A charge already running goes on after the refusal.
        EXPECT_EQ(boot(1).laedt, f.laedt || f.erlaubt);
    }
}

TEST_F(HafenModellTest, AkkuLaedtUndEntlaedt) {
    // charging: 2.0 per hour, full after 0.2 → 1.0 in 0.5 h (one step or thirty)
    boot(0).akku = 0.2;
    boot(0).laedt = true;
    // 0.2 plus 2.0 times 0.5 would be 1.2; the charge stops at 1.0 and the flag goes out in the
    // same step.
    m.simuliere_mit_bericht(0.5);
    EXPECT_DOUBLE_EQ(boot(0).akku, 1.0);
    EXPECT_FALSE(boot(0).laedt);
    boot(1).akku = 0.2;
    boot(1).laedt = true;
    // Twelve minutes are 0.2 hours and add 0.4 to the 0.2, so this boat is still charging.
    minuten(12);
    EXPECT_NEAR(boot(1).akku, 0.6, 1e-9);
    EXPECT_TRUE(boot(1).laedt);

    // a trip drains 0.55 to 0.7, never below 0.05
    for (double start : {1.0, 0.8, 0.6}) {
        // The drain is random, so each starting charge is tried 50 times.
        for (int i = 0; i < 50; ++i) {
            m._neu();
            auf_see(2, 0.01, 6, false);
            boot(2).akku = start;
            m.simuliere_mit_bericht(MINUTE);
            ASSERT_EQ(boot(2).zustand, BootZustand::Fang);
            // From 1.0 the boat comes back with 0.3 to 0.45. From 0.6 both limits meet at 0.05:
            // the smallest drain of 0.55 just reaches the floor, and a larger one is held there.
            // The tiny slack covers rounding.
            EXPECT_GE(boot(2).akku, std::max(h::AKKU_REST, start - h::AKKU_PRO_FAHRT_MAX) - 1e-12);
            EXPECT_LE(boot(2).akku, std::max(h::AKKU_REST, start - h::AKKU_PRO_FAHRT_MIN) + 1e-12);
        }
    }
}

// ---------------------------------------------------------------- catch and store, radio

TEST_F(HafenModellTest, AusladenUndFunk) {
    // Unloading moves the whole catch into the store, 3 + 7 = 10, and puts the boat back to Hafen,
    // so that it can leave again.
    boot(0).zustand = BootZustand::Fang;
    boot(0).fang = 7;
    m.lager = 3;
    EXPECT_TRUE(m.ausladen(0));
    EXPECT_EQ(m.lager, 10);
    EXPECT_EQ(boot(0).fang, 0);
    EXPECT_EQ(boot(0).zustand, BootZustand::Hafen);
    EXPECT_FALSE(m.ausladen(0));  // nothing more to unload
    EXPECT_EQ(speicherungen, 1);

    // a click on the boat selects it and unloads it
    boot(2).zustand = BootZustand::Fang;
    boot(2).fang = 4;
    // 120 to the right of BOOT_X still hits the boat and 130 does not; 500 is too high up on the
    // screen.
    EXPECT_TRUE(m.klick({h::BOOT_X[2] + 120, 600}));
    EXPECT_EQ(m.auswahl, 2);
    EXPECT_EQ(m.lager, 14);
    EXPECT_FALSE(m.klick({h::BOOT_X[2] + 130, 600}));
    EXPECT_FALSE(m.klick({h::BOOT_X[1], 500}));

    s->muenzen = 49;
    EXPECT_FALSE(m.funk_kaufen(1));
    s->muenzen = 120;
    auf_see(1, 1.0, 5, false);
    EXPECT_TRUE(m.funk_kaufen(1));  // in any state
    // The second purchase fails although 70 Taler are left, because the boat already has a radio.
    EXPECT_FALSE(m.funk_kaufen(1));
    EXPECT_DOUBLE_EQ(s->muenzen, 70);
    EXPECT_EQ(m.funk_geraete(), 1);
}

// ---------------------------------------------------------------- storm

TEST_F(HafenModellTest, SturmUndWarnungNachCountdown) {
    struct Fall {
        double sturm_in_h;
        bool warnung, sturm;
    };
    // The limits are half-open: the warning runs from 0.25 down to just above 0, the storm from 0
    // down to just above -0.5. No value is both, and at -0.5 the storm is over.
    for (const Fall& f :
         {Fall{3.0, false, false}, Fall{0.2501, false, false}, Fall{0.25, true, false}, Fall{1e-9, true, false},
          Fall{0.0, false, true}, Fall{-0.4999, false, true}, Fall{-0.5, false, false}}) {
        m.sturm_in_h = f.sturm_in_h;
        EXPECT_EQ(m._warnung(), f.warnung) << f.sturm_in_h;
        EXPECT_EQ(m._sturm(), f.sturm) << f.sturm_in_h;
    }
}

TEST_F(HafenModellTest, SturmWartetAufDasTutorialUndKommtWieder) {
    m.eigener_rahmen().auftrag_nr = 2;
    // Ten hours with open tasks must not move the countdown from its start of 3 hours.
    minuten(600);
    EXPECT_DOUBLE_EQ(m.sturm_in_h, 3.0);
    EXPECT_FALSE(m._warnung() || m._sturm());

    m.eigener_rahmen().auftrag_nr = h::AUFTRAEGE;
    int stuerme = 0, warnungen = 0;
    double letzter = -1, kuerzester = 1e9, laengster = 0;
    // Thirty days in minutes. The report's storm flag is set in the step where a storm begins, so
    // stuerme counts storms and not stormy minutes.
    for (int i = 0; i < 60 * 24 * 30; ++i) {
        sulvan::HafenBericht b = m.simuliere_mit_bericht(MINUTE);
        const double t = i * MINUTE;
        warnungen += b.warnung;
        if (!b.sturm) continue;
        ++stuerme;
        if (letzter < 0) {
            EXPECT_NEAR(t, 3.0, 2 * MINUTE);  // the first storm three hours after the tutorial
        } else {
            kuerzester = std::min(kuerzester, t - letzter);
            laengster = std::max(laengster, t - letzter);
        }
        letzter = t;
    }
    // Storm and warning come in pairs: a storm without its warning, or a warning given twice,
    // would break this.
    EXPECT_EQ(warnungen, stuerme);
    // storm to storm: half an hour of storm plus 3.6 to 8.4 hours
    EXPECT_GE(kuerzester, 4.1 - 2 * MINUTE);
    EXPECT_LE(laengster, 8.9 + 2 * MINUTE);
    // 720 hours with 4.1 to 8.9 hours from storm to storm give roughly 80 to 175 storms.
    EXPECT_GT(stuerme, 720 / 9);
    EXPECT_LT(stuerme, 720 / 4);
}

TEST_F(HafenModellTest, LiveSchrittKuendigtAn) {
    m.sturm_in_h = 0.26;
    // 0.26 minus a minute is about 0.243, which crosses the warning mark of 0.25 in this step. The
    // report goes straight to _live(), which turns it into messages.
    m._live(0.0, 0, m.simuliere_mit_bericht(MINUTE));
    EXPECT_EQ(meldungs_schluessel(), (std::vector<std::string>{"F_STURM_WARNUNG"}));
    EXPECT_TRUE(m.eigener_rahmen().meldungen[0].ansage);
    m.eigener_rahmen().meldungen.clear();
    m.sturm_in_h = 0.01;
    auf_see(1, 0.01, 6, false);
    // The storm begins in the same step in which boat 1 would be due, and the storm alone is
    // announced.
    m._live(0.0, 0, m.simuliere_mit_bericht(MINUTE));
    EXPECT_EQ(meldungs_schluessel(), (std::vector<std::string>{"F_STURM_DA"}));
    m.eigener_rahmen().meldungen.clear();
    m.sturm_in_h = 3.0;
    boot(1) = {};
    auf_see(2, 0.01, 6, false);
    m._live(0.0, 0, m.simuliere_mit_bericht(MINUTE));
    EXPECT_EQ(meldungs_schluessel(), (std::vector<std::string>{"F_ZURUECK"}));
    // The message stands at the boat it is about.
    EXPECT_FLOAT_EQ(m.eigener_rahmen().meldungen[0].pos.x, h::BOOT_X[2]);
    EXPECT_TRUE(m.karten_ereignis() == false);
    // The waiting catch is one thing to look after on the map, but it does not count as an event.
    EXPECT_EQ(m.karten_pflege(), 1);
}

// ---------------------------------------------------------------- price

TEST_F(HafenModellTest, KrabbenpreisDriftetInSeinenGrenzen) {
    std::set<int> gesehen;
    int bewegungen = 0, alt = m.preis;
    // Fourteen days in minutes, long enough for the price to visit each value from 2 to 5.
    for (int i = 0; i < 60 * 24 * 14; ++i) {
        m.simuliere_mit_bericht(MINUTE);
        ASSERT_GE(m.preis, h::PREIS_MIN);
        ASSERT_LE(m.preis, h::PREIS_MAX);
        // The price may move by one Taler in a step at most, so a jump from 2 to 4 would stop the
        // test.
        ASSERT_LE(std::abs(m.preis - alt), 1);
        ASSERT_LT(m.preis_takt, h::PREIS_TAKT_MAX);
        bewegungen += m.preis != alt;
        alt = m.preis;
        gesehen.insert(m.preis);
    }
    EXPECT_EQ(gesehen, (std::set<int>{2, 3, 4, 5}));
    EXPECT_GT(bewegungen, 100);
}

// ---------------------------------------------------------------- sale

// A market that answers in the next frame.
engine::Async<bool> antwortet_spaeter(bool ja, std::vector<std::string>* gesehen, std::string ware, int64_t menge,
                                      double preis) {
    // Written before the first wait, so the offer is in the list as soon as verkaufen() returns.
    // Goods and numbers come by value and live on in the coroutine, while the list behind the
    // pointer has to outlive the answer.
    gesehen->push_back(ware + " " + std::to_string(menge) + " " + std::to_string(static_cast<int>(preis)));
    co_await engine::next_frame();
    co_return ja;
}

// The crabs leave the store at the press and not at the answer, so whatever happens in between
// must not change the deal. Both answers count the 20 crabs as sold; they differ in the message
// and in whether coins come at once.
TEST_F(HafenModellTest, VerkaufNimmtDasLagerBeimDrueckenAb) {
    for (bool angenommen : {true, false}) {
        SCOPED_TRACE(angenommen ? "angenommen" : "abgelehnt");
        m._neu();
        m.eigener_rahmen().auftrag_nr = h::AUFTRAEGE;
        m.eigener_rahmen().meldungen.clear();
        std::vector<std::string> angebote;
        // This lambda calls a coroutine but is none itself, so its reference captures are used up
        // before the wait starts.
        m.markt = [&](std::string w, int64_t n, double p, std::string) {
            return antwortet_spaeter(angenommen, &angebote, w, n, p);
        };
        s->muenzen = 100;
        m.lager = 20;
        m.preis = 4;
        ASSERT_TRUE(m.verkaufen());
        EXPECT_EQ(angebote, (std::vector<std::string>{"krabbe 20 4"}));
        EXPECT_TRUE(m.auf_markt);
        EXPECT_EQ(m.lager, 0);
        EXPECT_FALSE(m.verkaufen());  // one sale at a time

        // while the market answers: a save holds the crabs as an open offer (not in store), a
        // boat unloads, the price moves
        Json d = Json::object();
        // At this moment the crabs are no longer in store and not yet settled, so a save without
        // the open offer would lose them. The offer keeps goods, amount, price and an identifier
        // by which it can be settled later.
        m.nach_json(d);
        EXPECT_EQ(d["lager"], 0);
        ASSERT_EQ(d["markt_offen"].size(), 1u);
        EXPECT_EQ(d["markt_offen"][0]["ware"], "krabbe");
        EXPECT_EQ(d["markt_offen"][0]["menge"], 20);
        EXPECT_EQ(d["markt_offen"][0]["preis"], 4);
        EXPECT_EQ(d["markt_offen"][0]["kennung"].get<std::string>().rfind("hafen-", 0), 0u);
        boot(0).zustand = BootZustand::Fang;
        boot(0).fang = 6;
        m.ausladen(0);
        // Moved away from 4, so the 180 expected after a refusal can only come from the price at
        // the press: 100 + 20 * 4.
        m.preis = 2;

        // One frame resumes the waiting market, and the sale is settled within it.
        engine::Scheduler::instance().run_frame(0.016);
        EXPECT_FALSE(m.auf_markt);
        EXPECT_EQ(m.lager, 6);  // only what came in meanwhile
        EXPECT_EQ(m.verkauft, 20);
        EXPECT_DOUBLE_EQ(s->muenzen, angenommen ? 100 : 180);  // the price of the press
        // F_AUSGELADEN stands first because the boat was unloaded while the offer was open.
        std::vector<std::string> k = meldungs_schluessel();
        if (angenommen)
            EXPECT_EQ(k, (std::vector<std::string>{"F_AUSGELADEN", "MK_AUF_MARKT", "MK_ERKLAERUNG"}));
        else
            EXPECT_EQ(k, (std::vector<std::string>{"F_AUSGELADEN", "F_VERKAUFT"}));
        d = Json::object();
        m.nach_json(d);
        EXPECT_EQ(d["lager"], 6);
        // Settled either way, the offer must leave the save, or a later start would take it up
        // again.
        EXPECT_TRUE(d["markt_offen"].empty());
    }
}

TEST_F(HafenModellTest, VerkaufOhneOnlineZahltSofortUndVertreibtDenPelikan) {
    // no online part installed: the offer is refused at once and paid directly
    s->muenzen = 0;
    m.lager = 5;
    m.preis = 3;
    m.pelikan = sulvan::Pelikan{h::PELIKAN_ZIEL, true};
    // 5 crabs at 3 Taler pay 15 within the call, without a scheduler frame. The sale also scares
    // off the pelican, which stays as an object until it has flown out.
    EXPECT_TRUE(m.verkaufen());
    EXPECT_FALSE(m.auf_markt);
    EXPECT_DOUBLE_EQ(s->muenzen, 15);
    EXPECT_TRUE(m.pelikan->fliegt_weg);
    EXPECT_TRUE(m.karten_ereignis()) << "on screen until it is gone";
    EXPECT_EQ(speicherungen, 2);  // the open offer at the press, the sale at its answer
    EXPECT_FALSE(m.verkaufen());  // empty store

    m.markt = nullptr;  // no market at all is a refusal too
    m.lager = 2;
    EXPECT_TRUE(m.verkaufen());
    // 15 from before plus 2 crabs at 3 Taler.
    EXPECT_DOUBLE_EQ(s->muenzen, 21);
    EXPECT_EQ(m.verkauft, 7);
}

// A city with the online part but no game code sells as one without it: the offer is refused
// before a request goes out, and 4 crabs at 2 Taler pay 8 at once.
TEST_F(HafenModellTest, VerkaufOnlineOhneSpielcodeZahltDirekt) {
    sulvan::Online::installieren(*s);
    HafenModell mit_online{2};  // its market goes through the city's online part
    s->code.clear();
    s->muenzen = 0;
    mit_online.lager = 4;
    mit_online.preis = 2;
    EXPECT_TRUE(mit_online.verkaufen());
    EXPECT_FALSE(mit_online.auf_markt);
    EXPECT_DOUBLE_EQ(s->muenzen, 8);
    EXPECT_TRUE(stadt.http.offen.empty());  // nothing was sent
}

TEST_F(HafenModellTest, RestaurantNimmtWaehrendDesAngebots) {
    std::vector<std::string> angebote;
    m.markt = [&](std::string w, int64_t n, double p, std::string) {
        return antwortet_spaeter(false, &angebote, w, n, p);
    };
    m.lager = 10;
    m.verkaufen();
    // The store is already 0 while the offer is open, so the smaller of 0 and 3 is taken. The
    // store cannot go negative, and no crab is both eaten and sold.
    m.lager -= std::min<int64_t>(m.lager, 3);  // the restaurant finds nothing to take
    engine::Scheduler::instance().run_frame(0.016);
    EXPECT_EQ(m.lager, 0);
    EXPECT_EQ(m.verkauft, 10);
}

// ---------------------------------------------------------------- pelican and gull

TEST_F(HafenModellTest, PelikanKommtKlautUndFliegt) {
    // Advances screen time in steps of 0.05 seconds with an empty report, so no boat or storm news
    // comes in from the simulation.
    auto frames = [&](double sekunden) {
        for (double t = 0; t < sekunden; t += 0.05) m._live(0.05, t, {});
    };
    // Keeps the gull away, so that karten_ereignis() speaks of the pelican alone.
    m.moewe_takt = 1e9;
    m.lager = 2;
    m.eigener_rahmen().auftrag_nr = 2;
    frames(80);
    EXPECT_FALSE(m.pelikan) << "not before the tutorial is done";
    // The pelican's timer has run out by now without effect; with the tasks done the bird comes in
    // the very next step.
    m.eigener_rahmen().auftrag_nr = h::AUFTRAEGE;
    m._live(0.05, 0, {});
    ASSERT_TRUE(m.pelikan);
    EXPECT_GE(m.ereignis_takt, h::EREIGNIS_MIN_S);
    EXPECT_LT(m.ereignis_takt, h::EREIGNIS_MAX_S);
    EXPECT_TRUE(m.karten_ereignis());
    // 430 / 180 is just under 2.4 seconds, so 2.5 get it to the jetty.
    frames(2.5);  // 430 px at 180 px/s
    EXPECT_TRUE(m.pelikan->am_steg);
    // The bird takes a crab after each 4 seconds of waiting: 2 in store become 1 and then 0, and
    // at the third mark it finds nothing and leaves.
    frames(4.1);
    EXPECT_EQ(m.lager, 1);
    frames(4.0);
    EXPECT_EQ(m.lager, 0);
    frames(4.0);
    EXPECT_TRUE(m.pelikan->fliegt_weg);
    // Still on screen on its way out: still an event on the map.
    EXPECT_TRUE(m.karten_ereignis());
    frames(3.0);
    EXPECT_FALSE(m.pelikan);
    EXPECT_FALSE(m.karten_ereignis());
}

TEST_F(HafenModellTest, PelikanLaesstDenFangAnBordInRuhe) {
    m.moewe_takt = 1e9;
    m.ereignis_takt = 0;
    boot(1).zustand = BootZustand::Fang;
    boot(1).fang = 9;
    m._live(0.05, 0, {});
    ASSERT_TRUE(m.pelikan);
    // 50 steps are 2.5 seconds for the flight in, and 81 are 4.05 for the first mark. The store is
    // empty and the 9 crabs on the boat do not count, so the bird leaves at that mark.
    for (int i = 0; i < 50 + 81; ++i) m._live(0.05, 0, {});  // there, then one 4-second mark
    EXPECT_TRUE(m.pelikan->fliegt_weg);
    EXPECT_EQ(boot(1).fang, 9);
    EXPECT_EQ(m.lager, 0);
}

TEST_F(HafenModellTest, KlickVerscheuchtPelikanUndMoewe) {
    s->muenzen = 0;
    m.pelikan = sulvan::Pelikan{h::PELIKAN_ZIEL, true};
    m.moewe = sulvan::Moewe{{300, 200}, 140, 0};
    // The hit area reaches 60 around a point 50 above the bird's position: 61 to the side misses
    // and 59 hits.
    EXPECT_FALSE(m.klick({h::PELIKAN_ZIEL.x + 61, h::PELIKAN_ZIEL.y - 50}));
    EXPECT_TRUE(m.klick({h::PELIKAN_ZIEL.x + 59, h::PELIKAN_ZIEL.y - 50}));
    EXPECT_TRUE(m.pelikan->fliegt_weg);
    EXPECT_TRUE(m.karten_ereignis()) << "chased, it is still on screen";
    // A bird on its way out pays nothing more, so the reward cannot be collected twice.
    EXPECT_FALSE(m.klick({h::PELIKAN_ZIEL.x, h::PELIKAN_ZIEL.y - 50}));  // already leaving
    EXPECT_TRUE(m.klick({300, 249}));
    EXPECT_FALSE(m.moewe);
    EXPECT_DOUBLE_EQ(s->muenzen, h::PELIKAN_LOHN + h::MOEWE_LOHN);
    EXPECT_EQ(meldungs_schluessel(), (std::vector<std::string>{"F_PELIKAN_WEG", "F_KREISCH"}));
}

// Forty starts try both sides and the random ranges of speed and height. The sign of the speed is
// the direction: a gull from the left has a positive one.
TEST_F(HafenModellTest, MoeweStartetFliegtUndVerschwindet) {
    m.eigener_rahmen().auftrag_nr = 0;  // the gull does not wait for the tutorial
    int von_links = 0, starts = 0;
    for (int runde = 0; runde < 40; ++runde) {
        m.moewe.reset();
        m.moewe_takt = 0.01;
        m._live(0.05, 0, {});
        ASSERT_TRUE(m.moewe);
        ++starts;
        // A copy, since the live gull moves on and is finally removed.
        const sulvan::Moewe g = *m.moewe;
        EXPECT_TRUE(g.pos.x == h::MOEWE_LINKS || g.pos.x == h::MOEWE_RECHTS);
        EXPECT_EQ(g.pos.x == h::MOEWE_LINKS, g.tempo > 0);
        EXPECT_GE(std::abs(g.tempo), h::MOEWE_TEMPO_MIN);
        EXPECT_LT(std::abs(g.tempo), h::MOEWE_TEMPO_MAX);
        EXPECT_GE(g.pos.y, h::MOEWE_Y_MIN);
        EXPECT_LT(g.pos.y, h::MOEWE_Y_MAX);
        EXPECT_GE(m.moewe_takt, h::MOEWE_MIN_S);
        von_links += g.tempo > 0;
        double t = 0;
        while (m.moewe && t < 20) m._live(0.05, t += 0.05, {});
        EXPECT_FALSE(m.moewe) << "crossed 1560 px in " << t << " s";
    }
    // Between 6 and 34 of the 40 starts may come from the left, which leaves room for chance but
    // fails a gull that uses one side alone.
    EXPECT_GT(von_links, 5);
    EXPECT_LT(von_links, starts - 5);
}

// ---------------------------------------------------------------- bot

TEST_F(HafenModellTest, BotArbeitetNurWaehrendDerMiete) {
    s->muenzen = 100;
    boot(0).zustand = BootZustand::Fang;
    boot(0).fang = 7;
    boot(1).akku = 0.4;
    m.sturm_in_h = 3.0;

    // schritt() lets the bot work as well, and without a hire it must leave the catch where it is.
    m.schritt(MINUTE);  // not hired
    EXPECT_EQ(boot(0).zustand, BootZustand::Fang);
    EXPECT_TRUE(s->bot.bericht.empty());

    s->bot.bis = core_test::T0 + 3600;
    // Within one step the bot unloads boat 0 and sends it out again, charges boat 1, whose 0.4 is
    // too little for a trip, and sends out boat 2. That costs 6 for the missing six tenths and 5
    // for each of two baits, leaving 84.
    m.schritt(MINUTE);
    EXPECT_EQ(m.lager, 7);
    EXPECT_EQ(boot(0).zustand, BootZustand::Draussen);  // unloaded, then sent out again
    EXPECT_TRUE(boot(1).laedt);
    EXPECT_EQ(boot(2).zustand, BootZustand::Draussen);
    EXPECT_EQ(s->bot.bericht, (decltype(s->bot.bericht){{"krabben", 7}, {"geladen", 1}, {"ausgefahren", 2}}));
    EXPECT_DOUBLE_EQ(s->muenzen, 100 - 6 - 2 * h::PREIS_KOEDER);
    EXPECT_EQ(m.verkauft, 0);  // the bot never sells

    // no departures during the warning; a catch-up step after the hire's end does nothing
    m._neu();
    m.eigener_rahmen().auftrag_nr = h::AUFTRAEGE;
    m.sturm_in_h = 0.2;
    m.schritt(MINUTE);
    EXPECT_EQ(boot(0).zustand, BootZustand::Hafen);
    // sim_zeit stands for the moment being caught up on, and the hire is compared with it: one
    // second after its end the bot rests, one second before it works.
    s->sim_zeit = core_test::T0 + 3601;
    m.sturm_in_h = 3.0;
    m.schritt(MINUTE);
    EXPECT_EQ(boot(0).zustand, BootZustand::Hafen);
    s->sim_zeit = core_test::T0 + 3599;
    m.schritt(MINUTE);
    EXPECT_EQ(boot(0).zustand, BootZustand::Draussen);
    s->sim_zeit = 0;
}

// ---------------------------------------------------------------- tasks and self check

TEST_F(HafenModellTest, AuftraegeUndHilfe) {
    m._neu();
    m.eigener_rahmen().auftrag_nr = 0;
    EXPECT_FALSE(m._auftrag_erfuellt(0));
    // The help points to the selected boat for the first trip, to nothing while the boat is out,
    // and to the boat with the catch once it is back.
    EXPECT_EQ(m.hilfe_slot(), std::optional<int>(0));
    m.auswahl = 1;
    EXPECT_EQ(m.hilfe_slot(), std::optional<int>(1));
    ASSERT_TRUE(m.rausfahren(1));
    EXPECT_TRUE(m._auftrag_erfuellt(0));
    m.eigener_rahmen().auftrag_nr = 1;
    EXPECT_FALSE(m._auftrag_erfuellt(1));
    EXPECT_EQ(m.hilfe_slot(), std::nullopt);
    // The first trip takes three minutes, so four bring the boat home with its catch.
    minuten(4);
    EXPECT_EQ(m.hilfe_slot(), std::optional<int>(1));
    m.ausladen(1);
    EXPECT_TRUE(m._auftrag_erfuellt(1));
    m.eigener_rahmen().auftrag_nr = 2;
    EXPECT_FALSE(m._auftrag_erfuellt(2));
    m.verkaufen();
    EXPECT_TRUE(m._auftrag_erfuellt(2));
    // The sale empties the store again, and the unloading task still has to count as done.
    EXPECT_TRUE(m._auftrag_erfuellt(1));
    m.eigener_rahmen().auftrag_nr = 3;
    EXPECT_EQ(m.hilfe_slot(), std::nullopt);
}

// The self check runs on the model in use, so it has to put everything back. Comparing two saves
// covers the stored fields; selection, pelican, messages and the save counter are compared
// separately.
TEST_F(HafenModellTest, SelbsttestBestehtUndLaesstDenHafenStehen) {
    m.lager = 33;
    m.verkauft = 12;
    boot(2).funk = true;
    auf_see(1, 0.7, 9, false);
    m.auswahl = 2;
    m.pelikan = sulvan::Pelikan{h::PELIKAN_ZIEL, true, 1.5};
    Json vorher = Json::object();
    m.nach_json(vorher);
    EXPECT_EQ(m.selbsttest(), std::vector<std::string>{});
    Json nachher = Json::object();
    m.nach_json(nachher);
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(m.auswahl, 2);
    ASSERT_TRUE(m.pelikan);
    EXPECT_DOUBLE_EQ(m.pelikan->gewartet, 1.5);
    EXPECT_TRUE(m.eigener_rahmen().meldungen.empty());
    EXPECT_EQ(speicherungen, 0);
}

// ---------------------------------------------------------------- save

TEST_F(HafenModellTest, SpielstandRundreiseMitAllenSchluesseln) {
    // The values are in the order state, remaining hours, catch, radio, battery, charging. A
    // negative remaining time is that of an overdue boat held out by the storm, and it has to
    // survive saving as it is.
    boot(0) = {BootZustand::Draussen, -0.25, 6, true, 0.35, false};
    boot(1) = {BootZustand::Fang, 0, 8, false, 0.42, true};
    boot(2) = {BootZustand::Hafen, 0, 0, true, 0.8, true};
    m.lager = 17;
    m.preis = 5;
    m.preis_takt = 0.61;
    m.sturm_in_h = -0.2;
    m.verkauft = 99;
    m.eigener_rahmen().auftrag_nr = 2;
    // No fishing game is attached to this model, so the fishing record is carried as raw JSON and
    // has to come back unchanged, odd entries included.
    m.angeln = Json::parse(R"({"wuermer":7,"wurm_zeit":1.78e9,"fangbuch":{"snapper":{"anzahl":2}},
                               "fische":{"makrele":3,"snapper":0,"tang":1},"neu":[1,"x",null]})");
    Json d = Json::object();
    m.nach_json(d);
    for (const char* k : {"boote", "lager", "preis", "preis_takt", "sturm_in_h", "verkauft", "angeln"})
        EXPECT_TRUE(d.contains(k)) << k;
    for (const Json& b : d["boote"])
        for (const char* k : {"zustand", "rest_h", "fang", "funk", "akku", "laedt"}) EXPECT_TRUE(b.contains(k)) << k;

    HafenModell neu{1};
    // Goes through text and back, as a real file would, and is then saved again from the second
    // model. Comparing the two saves covers whatever nach_json() writes.
    neu.aus_json(Json::parse(d.dump()));
    Json wieder = Json::object();
    neu.nach_json(wieder);
    EXPECT_EQ(wieder, d);
    EXPECT_EQ(neu.angeln, m.angeln);
    // The countdown of -0.2 is loaded in the middle of a storm, and the storm goes on.
    EXPECT_TRUE(neu._sturm());
    EXPECT_DOUBLE_EQ(neu.boote[0].anzeige, 1.0);  // display values follow the loaded states
}

TEST_F(HafenModellTest, SpielstandMitFalschenTypenUndKaputtenBooten) {
    HafenModell neu{1};
    // Wrong types fall back to the default, such as the text for lager or the list for preis_takt.
    // Numbers are brought into range instead: a price of 17 becomes the highest allowed, a battery
    // of 4 becomes 1 and one of -1 becomes 0, and a catch of 3.9 is cut to 3.
    neu.aus_json(Json::parse(R"({"boote":[{"zustand":"fang","fang":0},
                                          {"zustand":7,"rest_h":"lang","fang":3.9,"funk":"ja","akku":4,"laedt":1},
                                          {"zustand":"draussen","rest_h":0.5,"fang":-4,"akku":-1}, {"zustand":"fang"}],
                                 "lager":"viel","preis":17,"preis_takt":[],"sturm_in_h":null,
                                 "verkauft":-5,"auftrag":9,"angeln":[1,2]})"));
    EXPECT_EQ(neu.boote[0].zustand, BootZustand::Hafen);  // a catch of nothing waits at the jetty
    EXPECT_EQ(neu.boote[1].zustand, BootZustand::Hafen);
    EXPECT_DOUBLE_EQ(neu.boote[1].rest_h, 0);
    EXPECT_EQ(neu.boote[1].fang, 3);
    EXPECT_FALSE(neu.boote[1].funk);
    EXPECT_DOUBLE_EQ(neu.boote[1].akku, 1.0);
    EXPECT_FALSE(neu.boote[1].laedt);
    EXPECT_EQ(neu.boote[2].zustand, BootZustand::Draussen);
    EXPECT_EQ(neu.boote[2].fang, 0);
    EXPECT_DOUBLE_EQ(neu.boote[2].akku, 0.0);
    EXPECT_EQ(neu.lager, 0);
    EXPECT_EQ(neu.preis, h::PREIS_MAX);
    EXPECT_DOUBLE_EQ(neu.preis_takt, 0.5);
    EXPECT_DOUBLE_EQ(neu.sturm_in_h, 3.0);
    EXPECT_EQ(neu.verkauft, 0);
    EXPECT_EQ(neu.angeln, Json::object());

    // missing boats are new ones; a list that is no list gives three new boats
    for (const char* text : {R"({"boote":[{"zustand":"draussen","rest_h":1}]})", R"({"boote":{"a":1}})", "{}"}) {
        // The same model loads one text after the other, so earlier contents have to be replaced
        // and not mixed in.
        neu.aus_json(Json::parse(text));
        EXPECT_EQ(neu.boote[2].zustand, BootZustand::Hafen) << text;
        EXPECT_DOUBLE_EQ(neu.boote[2].akku, 1.0) << text;
        EXPECT_EQ(neu.angeln, Json::object()) << text;
    }
}

TEST_F(HafenModellTest, AngelnGehtDurchDasAngelspiel) {
    sulvan::AngelnModell angel(stadt.uhr, 4);
    m.angel = &angel;
    angel.wuermer = 17;
    angel.fische["tang"] = 4;
    Json d = Json::object();
    m.nach_json(d);
    // With a fishing game attached, its own save takes the place of the raw record.
    EXPECT_EQ(d["angeln"], angel.speicher());

    sulvan::AngelnModell wieder(stadt.uhr, 5);
    HafenModell neu{1};
    // Attached before loading, because aus_json() hands the record to the fishing game it finds.
    neu.angel = &wieder;
    neu.aus_json(Json::parse(d.dump()));
    EXPECT_EQ(wieder.wuermer, 17);
    EXPECT_EQ(wieder.fische["tang"], 4);

    // missing or no object: the fishing game keeps its fresh state
    for (const char* text : {"{}", R"({"angeln":5})"}) {
        wieder.wuermer = 9;
        neu.aus_json(Json::parse(text));
        EXPECT_EQ(wieder.wuermer, 9) << text;
    }
}

TEST_F(HafenModellTest, SelbsttestPrueftAuchDasAngeln) {
    sulvan::AngelnModell angel(stadt.uhr, 4);
    m.angel = &angel;
    angel.wuermer = 12;
    m.lager = 8;
    // The self check reports on standard output; capturing it shows that the fishing part ran too.
    testing::internal::CaptureStdout();
    EXPECT_EQ(m.selbsttest(), std::vector<std::string>{});
    const std::string zeilen = testing::internal::GetCapturedStdout();
    EXPECT_NE(zeilen.find("ANGELN-TEST"), std::string::npos);
    EXPECT_FALSE(angel.statistik.empty());
    // The same fishing game has to be attached afterwards, with its worms untouched.
    EXPECT_EQ(m.angel, &angel);
    EXPECT_EQ(angel.wuermer, 12);
    EXPECT_EQ(m.lager, 8);
}

// ---------------------------------------------------------------- catch-up

TEST_F(HafenModellTest, VierzehnTageAufholenMitBot) {
    s->muenzen = 100000;
    // The hire ends far beyond the fourteen days, so the bot may work after each step.
    s->bot.bis = core_test::T0 + 1e9;
    // Silent mode holds back saves and messages during a catch-up; both are expected to be zero at
    // the end.
    m.eigener_rahmen().still = true;
    sulvan::HafenSummen summen;
    // Fourteen days of 1440 minutes. The bot acts after the step, so it finds the boats that came
    // home in it.
    for (int i = 0; i < 20160; ++i) {
        m._aufhol_schritt(MINUTE, summen);
        if (s->bot_aktiv()) m._bot();
    }
    m.eigener_rahmen().still = false;
    // Boats home come first and the price last; the price is the current one and not a sum.
    std::vector<double> liste = m.summen_liste(summen);
    ASSERT_EQ(liste.size(), 5u);
    EXPECT_EQ(liste[0], summen.heim);
    EXPECT_EQ(liste[4], m.preis);

    // 336 hours of storms every 4.1 to 8.9 hours
    EXPECT_GE(summen.stuerme, 336 / 9);
    EXPECT_LE(summen.stuerme, 336 / 4 + 1);
    EXPECT_EQ(summen.gerettet, 0);  // the bot buys no radios
    // each boat leaves again as soon as it is back: about one trip per 1.5 h and boat
    const int64_t raus = s->bot.bericht["ausgefahren"];
    // Each departure ends in a return except for the boats still at sea, and there are three boats
    // at most.
    EXPECT_GE(summen.heim, raus - 3);
    EXPECT_LE(summen.heim, raus);
    // 336 returns are one per boat in three hours, a low limit even with storms holding boats out.
    EXPECT_GT(summen.heim, 3 * 336 / 3);
    EXPECT_LE(summen.verloren, 3 * summen.stuerme);
    EXPECT_EQ(s->bot.bericht["krabben"], m.lager);  // everything unloaded went to the store
    EXPECT_EQ(speicherungen, 0);
    EXPECT_TRUE(m.eigener_rahmen().meldungen.empty());
    // coins went on bait and on charges of 1 to 10 Taler each
    const int64_t geladen = s->bot.bericht["geladen"];
    // What remains of the spent coins after 5 Taler for each bait must have gone on charging.
    const double ladungen = 100000 - s->muenzen - h::PREIS_KOEDER * static_cast<double>(raus);
    EXPECT_GE(ladungen, static_cast<double>(geladen));
    EXPECT_LE(ladungen, 10.0 * static_cast<double>(geladen));
    EXPECT_GT(s->bot.bericht["geladen"], 0);
}

TEST_F(HafenModellTest, BotImAufholenNurBisZumEndeDerMiete) {
    // ten hours away, the hire ended four hours ago: the bot works the first six hours only
    s->muenzen = 1000;
    s->bot.bis = core_test::T0 - 4 * 3600;
    m.eigener_rahmen().still = true;
    sulvan::HafenSummen summen;
    int64_t letzte_arbeit = -1;
    // The loop hands over the step number and the moment it stands for. sim_zeit has to be set
    // before bot_aktiv() is asked, or the hire would be compared with the present, four hours
    // after its end.
    sulvan::aufhol_schleife(10.0, core_test::T0, [&](int64_t i, double moment) {
        s->sim_zeit = moment;
        m._aufhol_schritt(sulvan::AUFHOL_SCHRITT_H, summen);
        // Either counter moving means that the bot sent out a boat or unloaded one, and the number
        // of the last such step is kept.
        const int64_t vorher = s->bot.bericht["ausgefahren"] + s->bot.bericht["krabben"];
        if (s->bot_aktiv()) m._bot();
        if (s->bot.bericht["ausgefahren"] + s->bot.bericht["krabben"] != vorher) letzte_arbeit = i;
    });
    s->sim_zeit = 0;
    EXPECT_GE(letzte_arbeit, 0);
    // Ten hours away with the end four hours ago leaves six hours of work, 360 steps.
    EXPECT_LT(letzte_arbeit, 6 * 60);
    EXPECT_GT(letzte_arbeit, 4 * 60);  // boats come back and leave again until near the end
    EXPECT_GT(summen.heim, 0);
}

// ---------------------------------------------------------------- inside the district frame

// The model inside the district frame, without the harbour's drawing.
class RahmenHafen : public sulvan::ViertelAnsicht<HafenModell> {
public:
    // The reference modell hides the base function of that name, so the base one is called by its
    // full name. The base is built first with the model handed to it, and the reference is bound
    // afterwards.
    explicit RahmenHafen(engine::Platform& p)
        : ViertelAnsicht(p, sulvan::hafen_beschreibung().werte, std::make_unique<HafenModell>(3)),
          modell(ViertelAnsicht::modell()) {}
    HafenModell& modell;
};

struct HafenModellRahmen : ::testing::Test {
    engine::HeadlessPlatform hp;
    std::unique_ptr<sulvan::StadtDaten> stadt;

    void SetUp() override {
        stadt = std::make_unique<sulvan::StadtDaten>(hp.platform(), 5);
        sulvan::Stadt = stadt.get();
    }
    // The global pointer is cleared before the city it points to is destroyed, and the text canvas
    // is let go while the platform still exists.
    void TearDown() override {
        sulvan::Stadt = nullptr;
        stadt.reset();
        ui::set_text_canvas(nullptr);
    }
    // Writes a save dated the given minutes back, with one boat, four crabs in store and a small
    // fishing record. The other two boats are left for loading to fill in.
    void schreibe(double minuten_weg) {
        Json d = {{"version", 1},
                  {"zeit", hp.clock().now() - minuten_weg * 60},
                  {"auftrag", 3},
                  {"lager", 4},
                  {"boote", Json::array({{{"zustand", "draussen"},
                                          {"rest_h", 0.5},
                                          {"fang", 6},
                                          {"funk", true},
                                          {"akku", 0.9},
                                          {"laedt", false}}})},
                  {"angeln", {{"wuermer", 3}, {"fische", {{"tang", 2}}}}}};
        hp.data().write(sulvan::HAFEN_DATEI, d.dump());
    }
    // No file gives null, and text that does not parse gives a discarded value instead of an
    // exception, so is_object() tells both from a real save.
    Json datei() {
        auto t = hp.data().read(sulvan::HAFEN_DATEI);
        return t ? Json::parse(*t, nullptr, false) : Json();
    }
};

TEST_F(HafenModellRahmen, VierzehnTageWegMitBotUndFensterwerten) {
    // Twenty days away are cut to fourteen: 20160 minutes, or 336 hours in the window. The hire
    // runs an hour past the present, so the bot is hired for the whole span.
    schreibe(20 * 24 * 60);
    stadt->muenzen = 5000;
    stadt->bot.bis = hp.clock().now() + 3600;
    RahmenHafen v(hp.platform());
    v.starte();
    EXPECT_EQ(v.letzte_aufhol_schritte(), 20160);
    ASSERT_TRUE(v.fenster_offen);
    EXPECT_EQ(v.fenster_art, "zurueck");
    // The window takes the hours first and then the five totals, which puts the price at index 5.
    ASSERT_EQ(v.zurueck_werte.size(), 6u);
    EXPECT_DOUBLE_EQ(v.zurueck_werte[0], 336);
    EXPECT_GT(v.zurueck_werte[1], 300);      // boats home: the bot kept them going
    EXPECT_GE(v.zurueck_werte[2], 336 / 9);  // storms
    EXPECT_GE(v.zurueck_werte[3], 0);
    EXPECT_DOUBLE_EQ(v.zurueck_werte[5], v.modell.preis);
    EXPECT_FALSE(v.modell.leise());
    EXPECT_TRUE(v.schwebend.empty());
    // The file started with 4 crabs and the bot does not sell, so the rest of the store is what it
    // unloaded.
    EXPECT_EQ(stadt->bot.bericht["krabben"], v.modell.lager - 4);

    // written at once after the catch-up, with the fishing record as it was
    Json d = datei();
    ASSERT_TRUE(d.is_object());
    EXPECT_EQ(d["angeln"], Json({{"wuermer", 3}, {"fische", {{"tang", 2}}}}));
    EXPECT_EQ(d["lager"], v.modell.lager);
    EXPECT_EQ(d["auftrag"], 3);
    // One boat in the file, three after loading and saving.
    EXPECT_EQ(d["boote"].size(), 3u);
}

// Nine minutes away are too short for the window, and at ten it opens. The boat has 30 minutes
// left, so it is still out in both cases.
TEST_F(HafenModellRahmen, NeunMinutenHolenNichtsNachZehnSchon) {
    for (double minuten : {9.0, 10.0}) {
        schreibe(minuten);
        RahmenHafen v(hp.platform());
        v.starte();
        EXPECT_EQ(v.fenster_offen, minuten >= 10) << minuten;
        EXPECT_EQ(v.modell.boote[0].zustand, BootZustand::Draussen) << minuten;
        EXPECT_DOUBLE_EQ(v.modell.boote[0].anzeige, 1.0);
    }
}

// The game ends while the market answers: crabs and the fish crate are on disk as open offers,
// and the next start settles them with the real server.
TEST(HafenMarkt, OffeneAngeboteKlaerenSichBeimNaechstenStart) {
    sulvan::test::TestServer server;
    ASSERT_TRUE(server.start());
    online_test::Geraet g(server.base_url());
    ASSERT_TRUE(online_test::spielt_online(g));

    // Holds the save from the moment of the press, with the offers still open, although the server
    // answers later.
    Json auf_platte = Json::object();
    {
        HafenModell m{3};
        m.mit_angeln(g.hp.clock());
        m.lager = 12;
        m.preis = 4;
        // The snapper count of 0 makes no offer, so the fishing game puts up two and the harbour
        // one.
        m.angel->fische = {{"makrele", 5}, {"snapper", 0}, {"tang", 2}};
        ASSERT_TRUE(m.verkaufen());
        ASSERT_TRUE(m.angel->markt_schritt());
        // What the save holds at the press: nothing in store or crate, four open offers' worth.
        m.nach_json(auf_platte);
        EXPECT_EQ(auf_platte["lager"], 0);
        EXPECT_EQ(auf_platte["angeln"]["fische"]["makrele"], 0);
        // Waits until the server has answered both parts, then the block ends and drops this first
        // game. auf_platte knows nothing of the answers, just as if the game had ended between
        // press and answer.
        ASSERT_TRUE(online_test::bis({&g}, [&] { return !m.auf_markt && !m.angel->auf_markt; }));
    }
    // And offers that never reached the server: their goods come back.
    auf_platte["markt_offen"].push_back(
        {{"kennung", "hafen-nie-gesendet"}, {"ware", "krabbe"}, {"menge", 3}, {"preis", 2}});
    auf_platte["angeln"]["markt_offen"].push_back(
        {{"kennung", "angeln-nie-gesendet"}, {"ware", "snapper"}, {"menge", 2}, {"preis", 6}});

    HafenModell neu{4};
    neu.mit_angeln(g.hp.clock());
    neu.aus_json(auf_platte);
    // One crab offer the server knows and one it has not seen; for fishing it is two known and one
    // unknown.
    ASSERT_EQ(neu.markt_offen.liste().size(), 2u);
    ASSERT_EQ(neu.angel->markt_offen.liste().size(), 3u);
    // Settles each open offer by what the server knows: a known one stays on the market and its 12
    // crabs count as sold, while the unknown ones give their goods back, 3 crabs and 2 snapper.
    neu.klaere_markt();
    neu.angel->klaere_markt();
    ASSERT_TRUE(online_test::bis({&g}, [&] { return neu.markt_offen.leer() && neu.angel->markt_offen.leer(); }));
    EXPECT_EQ(neu.lager, 3) << "the crabs on the market stay there";
    EXPECT_EQ(neu.verkauft, 12);
    EXPECT_EQ(neu.angel->fische["makrele"], 0);
    EXPECT_EQ(neu.angel->fische["tang"], 0);
    EXPECT_EQ(neu.angel->fische["snapper"], 2);
    auto markt = sulvan::test::hole(server.base_url(), "/markt?code=" + g.stadt->code);
    ASSERT_EQ(markt.status, 200);
    // More than three would mean that settling had put up an offer a second time.
    EXPECT_EQ(markt.daten["angebote"].size(), 3u) << "each offer once: crabs, mackerel, kelp";
    // Cleared while g, which holds the city, is still alive.
    sulvan::Stadt = nullptr;
    engine::Scheduler::instance().reset();
}

}  // namespace
