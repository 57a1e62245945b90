// The ranch's model without a window: laying, milking, growing, hunger and the automaton; the
// player's clicks and purchases; the bot; the trip to the market; the store the restaurant
// takes from; the save keys; the built-in self check.
#include "districts/ranch/ranch_modell.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stadt_daten.h"
#include "core_test_plattform.h"
#include "engine/task.h"
#include "online/online.h"
#include "support/meldungen.h"

namespace {

using sulvan::Json;
using sulvan::RanchModell;
namespace r = sulvan::ranch;

// The model's step length is given in hours, so one game minute is 1/60. The clocks of hens and
// cows count in minutes: a step of MINUTE takes 1 off Huhn::t, as the first case below shows with
// 0.5 turning into 19.5.
constexpr double MINUTE = 1.0 / 60.0;

// A ranch on a frame of its own, with an empty paddock unless a test fills it.
struct RanchModellTest : ::testing::Test {
    // The order of these members matters: rahmen is a reference into m, so m has to be constructed
    // first. The seed 11 is fixed, which makes each run draw the same random numbers.
    RanchModell m{11};
    sulvan::FreierRahmen& rahmen = m.eigener_rahmen();
    std::map<std::string, int64_t> bot;

    // Each test starts from the state of _neu(), with two hens, one ready cow and 3 eggs; a test
    // that wants the paddock empty calls leer() itself. The bot's reports are summed per key, so
    // two reports of 5 under one key show up as 10.
    void SetUp() override {
        m._neu();
        m.bot_bericht = [this](std::string_view was, int64_t n) { bot[std::string(was)] += n; };
        rahmen.kasse = 100;
    }
    // The scheduler is shared by the whole process. Without the reset, a coroutine still waiting
    // at the end of a test could resume in the next one and touch a model that is gone.
    void TearDown() override { engine::Scheduler::instance().reset(); }

    // Takes out animals and eggs and fills the trough. Store, prices, automaton and money stay as
    // they are, so a test that depends on those sets them itself or calls _neu() first.
    void leer() {
        m.huehner.clear();
        m.kuehe.clear();
        m.rinder.clear();
        m.eier_im_nest = 0;
        m.futter = 1.0;
    }
    // Takes a hen from the model, so that her other fields hold usable values, and replaces just
    // the clock: t is the number of fed minutes until her next egg.
    sulvan::Huhn huhn(double t) {
        sulvan::Huhn h = m.neues_huhn();
        h.t = t;
        return h;
    }
    // Runs n steps of one minute and adds up their reports. One step of n minutes would not be the
    // same: a step that starts with feed runs to its end even if the trough empties on the way, so
    // the step length decides how much hunger is counted.
    sulvan::RanchBericht minuten(int n) {
        sulvan::RanchBericht s;
        for (int i = 0; i < n; ++i) {
            const sulvan::RanchBericht b = m.simuliere_mit_bericht(MINUTE);
            s.eier += b.eier;
            s.kuehe_bereit += b.kuehe_bereit;
            s.gewachsen += b.gewachsen;
            s.nachgefuellt += b.nachgefuellt;
            s.hunger_min += b.hunger_min;
        }
        return s;
    }
    // Compares messages by their text key, which keeps the tests independent of the language and
    // of the wording.
    std::vector<std::string> meldungen() const { return sulvan::test::schluessel_von(rahmen.meldungen); }
};

// ---------------------------------------------------------------- a new ranch

TEST_F(RanchModellTest, NeueRanch) {
    ASSERT_EQ(m.huehner.size(), 2u);
    for (const sulvan::Huhn& h : m.huehner) {
        // The first egg comes after 10 to 20 minutes, so the hens of a new ranch start somewhere
        // in the second half of their 20-minute cycle.
        EXPECT_GE(h.t, 10);
        EXPECT_LT(h.t, 20);
        EXPECT_GE(h.x, 80);
        EXPECT_LT(h.x, 420);
    }
    ASSERT_EQ(m.kuehe.size(), 1u);
    EXPECT_TRUE(m.kuehe[0].bereit);
    EXPECT_TRUE(m.rinder.empty());
    EXPECT_EQ(m.eier_im_nest, 3);
    // 0.15 sits just above the 0.1 at which the trough begins to count as a chore on the map, so
    // it adds nothing to the status of 2 expected below.
    EXPECT_DOUBLE_EQ(m.futter, 0.15);
    EXPECT_FALSE(m.automat);
    EXPECT_EQ(m.lager, (std::array<int64_t, 3>{0, 0, 0}));
    EXPECT_EQ(m.preis, (std::array<int, 3>{1, 3, 7}));
    // two hens and a cow: a quarter of a trough per hour
    EXPECT_NEAR(m.verbrauch_pro_h(), 0.25, 1e-12);
    EXPECT_EQ(m.karten_status(), (sulvan::KartenStatus{2, false}));  // the nest's 3 eggs and the ready cow
    EXPECT_TRUE(m.hat_daten());
}

// ---------------------------------------------------------------- simulation

TEST_F(RanchModellTest, SchritteAmTrog) {
    // One case builds its ranch in aufbau, runs for the given minutes and hands the model and the
    // summed report to pruefe. The lambdas that capture this need the fixture for huhn() or for
    // the money in rahmen.
    struct Fall {
        const char* name;
        std::function<void(RanchModell&)> aufbau;
        int minuten;
        std::function<void(const RanchModell&, const sulvan::RanchBericht&)> pruefe;
    };
    const std::vector<Fall> faelle = {
        {"rest_traegt_sich_fort", [this](RanchModell& x) { x.huehner = {huhn(0.5)}; }, 1,
         [](const RanchModell& x, const sulvan::RanchBericht& b) {
             // The half minute left over is carried on: 0.5 - 1 + 20 = 19.5. Restarting at a flat
             // 20 would make hens lay more slowly the longer the steps are.
             EXPECT_NEAR(x.huehner[0].t, 19.5, 1e-9);
             EXPECT_EQ(b.eier, 1);
             EXPECT_EQ(x.eier_im_nest, 1);
         }},
        {"volles_nest_verliert_eier_die_uhren_laufen",
         [this](RanchModell& x) {
             x.huehner = {huhn(20), huhn(5)};
             x.eier_im_nest = r::NEST_MAX;
         },
         30,
         [](const RanchModell& x, const sulvan::RanchBericht& b) {
             // The report counts eggs that reach the nest, not eggs laid. The hen at 20 lays after
             // 20 minutes and has 10 left; the one at 5 lays after 5 and 25 minutes and has 15
             // left. All three eggs are lost.
             EXPECT_EQ(x.eier_im_nest, 30);
             EXPECT_EQ(b.eier, 0);
             EXPECT_NEAR(x.huehner[0].t, 10, 1e-9);
             EXPECT_NEAR(x.huehner[1].t, 15, 1e-9);
         }},
        {"nest_fuellt_sich_bis_dreissig",
         [this](RanchModell& x) {
             x.huehner = {huhn(1), huhn(1)};
             x.eier_im_nest = 29;
         },
         1,
         [](const RanchModell& x, const sulvan::RanchBericht& b) {
             // Two eggs are due in the same step but there is one place left, so the nest stops at
             // 30 and the report says 1.
             EXPECT_EQ(x.eier_im_nest, 30);
             EXPECT_EQ(b.eier, 1);
         }},
        {"leerer_trog_hunger_und_stillstand",
         [this](RanchModell& x) {
             x.huehner = {huhn(1)};
             x.kuehe = {{1, false}};
             x.rinder = {{0.99}};
             x.futter = 0;
         },
         45,
         [](const RanchModell& x, const sulvan::RanchBericht& b) {
             // Hen and cow were one minute from done and the calf one hundredth; none of them
             // moves in 45 minutes without feed. The hungry time is counted once for the ranch,
             // not once per animal, hence 45 and not 135.
             EXPECT_EQ(x.eier_im_nest, 0);
             EXPECT_FALSE(x.kuehe[0].bereit);
             EXPECT_DOUBLE_EQ(x.rinder[0].wachs, 0.99);
             EXPECT_NEAR(b.hunger_min, 45, 1e-9);
         }},
        {"kalb_waechst_in_neunzig_minuten",
         [](RanchModell& x) {
             x.rinder = {{0}, {0.5}};
         },
         90,
         [](const RanchModell& x, const sulvan::RanchBericht& b) {
             // Growth is 1/90 per fed minute. The second calf is done after 45 minutes and stays
             // at 1.0 for the rest, and each calf is reported once, on the step in which it
             // finishes.
             EXPECT_DOUBLE_EQ(x.rinder[0].wachs, 1.0);
             EXPECT_DOUBLE_EQ(x.rinder[1].wachs, 1.0);
             EXPECT_EQ(b.gewachsen, 2);
         }},
        {"trog_laeuft_leer_der_schritt_laeuft_zu_ende",
         [this](RanchModell& x) {
             x.huehner = {huhn(0.5)};
             x.kuehe = {{0.5, false}};
             x.futter = 0.001;
         },
         1,
         [](const RanchModell& x, const sulvan::RanchBericht& b) {
             // A hen and a cow eat 0.2 of a trough per hour, about 0.0033 in this minute, while
             // 0.001 is left. The trough stops at 0 instead of going negative, and the minute
             // still counts as fed for both animals.
             EXPECT_DOUBLE_EQ(x.futter, 0);
             EXPECT_EQ(b.eier, 1);
             EXPECT_EQ(b.kuehe_bereit, 1);
             EXPECT_DOUBLE_EQ(b.hunger_min, 0);
         }},
        {"automat_fuellt_nach",
         [](RanchModell& x) {
             x.kuehe = {{30, false}};
             x.futter = 0;
             x.automat = true;
         },
         1,
         [this](const RanchModell& x, const sulvan::RanchBericht& b) {
             // The refill comes before the eating: the trough goes from 0 to 1 for 10 Taler, then
             // the cow takes her 0.15 / 60. In the other order this minute would have been a
             // hungry one.
             EXPECT_EQ(b.nachgefuellt, 1);
             EXPECT_DOUBLE_EQ(b.hunger_min, 0);
             EXPECT_NEAR(x.futter, 1 - 0.15 / 60, 1e-12);
             EXPECT_DOUBLE_EQ(rahmen.kasse, 90);
         }},
        {"automat_ohne_geld_hungert",
         [this](RanchModell& x) {
             x.kuehe = {{30, false}};
             x.futter = 0;
             x.automat = true;
             rahmen.kasse = 9.5;
         },
         3,
         [this](const RanchModell& x, const sulvan::RanchBericht& b) {
             // A filling costs 10 Taler, and 9.5 buys no part of one: the money stays untouched,
             // the trough stays at 0 and all three minutes count as hungry.
             EXPECT_EQ(b.nachgefuellt, 0);
             EXPECT_NEAR(b.hunger_min, 3, 1e-9);
             EXPECT_DOUBLE_EQ(x.futter, 0);
             EXPECT_DOUBLE_EQ(rahmen.kasse, 9.5);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The cases share one model. leer() has to follow _neu(), which puts hens, a cow and eggs
        // back, and aufbau comes last so that it can override the trough and the money.
        m._neu();
        leer();
        rahmen.kasse = 100;
        f.aufbau(m);
        const sulvan::RanchBericht b = minuten(f.minuten);
        f.pruefe(m, b);
    }
}

// A bought cow starts at 30 and counts down in fed minutes: 10 fed leave 20, the 20 hungry ones
// change nothing, 19 more leave 1, and the last one makes her ready. Until then melke() refuses.
TEST_F(RanchModellTest, GekaufteKuhNach30GefuettertenMinutenMelkbar) {
    leer();
    ASSERT_TRUE(m.kaufe("kuh"));
    ASSERT_FALSE(m.kuehe[0].bereit);
    minuten(10);
    m.futter = 0;  // twenty hungry minutes do not count
    minuten(20);
    EXPECT_FALSE(m.kuehe[0].bereit);
    m.futter = 1;
    minuten(19);
    EXPECT_FALSE(m.kuehe[0].bereit);
    EXPECT_FALSE(m.melke(0));
    minuten(1);
    EXPECT_TRUE(m.kuehe[0].bereit);
    EXPECT_TRUE(m.melke(0));
    EXPECT_EQ(m.lager[r::MILCH], 1);
}

// A long random walk, about 333 hours in steps of a minute, for bounds that a single step could
// not show. The seed is fixed, so the set of prices seen and the number of moves are repeatable.
TEST_F(RanchModellTest, PreiseBleibenInIhrenGrenzen) {
    std::array<std::set<int>, 3> gesehen;
    int bewegungen = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto alt = m.preis;
        m._simuliere(MINUTE);
        for (size_t g = 0; g < 3; ++g) {
            ASSERT_GE(m.preis[g], r::PREIS_SPANNE[g].min);
            ASSERT_LE(m.preis[g], r::PREIS_SPANNE[g].max);
            // A price moves by at most 1 Taler per step, so it cannot jump across its range
            // between two looks at it.
            ASSERT_LE(std::abs(m.preis[g] - alt[g]), 1);
            gesehen[g].insert(m.preis[g]);
            // The comparison adds 0 or 1, so this counts price changes over the three goods
            // together.
            bewegungen += m.preis[g] != alt[g];
        }
        // The price timer has to stay below its maximum after each step; a timer that was not
        // drawn anew within that limit would show up here.
        ASSERT_LT(m.preis_takt, r::PREIS_TAKT_MAX);
    }
    // Both ends of each range have to turn up as well. Bounds alone would also pass with prices
    // that never move or that avoid an end.
    EXPECT_EQ(gesehen[0], (std::set<int>{1, 2}));
    EXPECT_EQ(gesehen[1], (std::set<int>{3, 4}));
    EXPECT_EQ(gesehen[2], (std::set<int>{6, 7, 8, 9}));
    EXPECT_GT(bewegungen, 300);
}

// ---------------------------------------------------------------- player actions

TEST_F(RanchModellTest, KaufenInDenGrenzen) {
    // For each kind the table holds a purchase with exactly the price in hand, one with too little
    // money, and one at the limit with plenty of money. The unknown kind "pferd" has to be refused
    // without a charge.
    struct Fall {
        const char* art;
        double kasse;
        int schon_da;  // animals of the kind (or 1: the automaton) before
        bool geht;
        double kasse_danach;
    };
    for (const Fall& f : {
             Fall{"huhn", 15, 5, true, 0},
             Fall{"huhn", 14.99, 0, false, 14.99},
             Fall{"huhn", 100, 6, false, 100},
             Fall{"kuh", 60, 2, true, 0},
             Fall{"kuh", 59, 0, false, 59},
             Fall{"kuh", 500, 3, false, 500},
             Fall{"kalb", 30, 1, true, 0},
             Fall{"kalb", 500, 2, false, 500},
             Fall{"automat", 150, 0, true, 0},
             Fall{"automat", 149, 0, false, 149},
             Fall{"automat", 500, 1, false, 500},
             Fall{"pferd", 500, 0, false, 500},
         }) {
        SCOPED_TRACE(std::string(f.art) + " " + std::to_string(f.kasse) + " " + std::to_string(f.schon_da));
        m._neu();
        leer();
        const std::string art = f.art;
        // The animals are put in directly and not bought, so neither money nor the save counter is
        // touched before the purchase under test.
        if (art == "huhn") m.huehner.assign(static_cast<size_t>(f.schon_da), huhn(20));
        if (art == "kuh") m.kuehe.assign(static_cast<size_t>(f.schon_da), {30, false});
        // Full-grown cattle hold their places too: with two of them at 1.0 in the paddock there is
        // no room for another calf until one goes to the butcher.
        if (art == "kalb") m.rinder.assign(static_cast<size_t>(f.schon_da), {1.0});
        if (art == "automat") m.automat = f.schon_da > 0;
        rahmen.kasse = f.kasse;
        rahmen.gespeichert = 0;
        rahmen.meldungen.clear();

        // kann_kaufen() has to be asked first, since a successful purchase changes money and count
        // and with them the answer. The two must agree, as a button relies on the first and the
        // click on the second.
        EXPECT_EQ(m.kann_kaufen(art), f.geht);
        EXPECT_EQ(m.kaufe(art), f.geht);
        EXPECT_DOUBLE_EQ(rahmen.kasse, f.kasse_danach);
        // A purchase saves exactly once; a refused one neither saves nor takes money.
        EXPECT_EQ(rahmen.gespeichert, f.geht ? 1 : 0);
        const int mehr = f.geht ? 1 : 0;
        if (art == "huhn") {
            ASSERT_EQ(m.huehner.size(), static_cast<size_t>(f.schon_da + mehr));
            if (f.geht) {
                EXPECT_LT(m.huehner.back().t, 20);
            }
        }
        if (art == "kuh") {
            ASSERT_EQ(m.kuehe.size(), static_cast<size_t>(f.schon_da + mehr));
            if (f.geht) {
                // Bought cows begin with the full 30 minutes to go, unlike the cow of a new ranch,
                // which can be milked at once.
                EXPECT_FALSE(m.kuehe.back().bereit);
                EXPECT_DOUBLE_EQ(m.kuehe.back().t, 30);
            }
        }
        if (art == "kalb") {
            ASSERT_EQ(m.rinder.size(), static_cast<size_t>(f.schon_da + mehr));
            if (f.geht) {
                EXPECT_DOUBLE_EQ(m.rinder.back().wachs, 0);
            }
        }
        if (art == "automat") {
            EXPECT_EQ(m.automat, f.schon_da > 0 || f.geht);
            // The automaton is the ranch's one radio device, so the count follows the flag: 1 with
            // it, 0 without.
            EXPECT_EQ(m.funk_geraete(), m.automat ? 1 : 0);
            // The automaton announces itself when bought. The refused purchase at the limit must
            // stay silent although an automaton is standing there.
            EXPECT_EQ(meldungen(), f.geht ? std::vector<std::string>{"RA_AUTOMAT_AN"} : std::vector<std::string>{});
        }
    }
}

// Each position meets the same ranch: the cow at 640 is not ready and the one at 830 is, the
// animal at 1000 is grown and the one at 1160 is still a calf. Positions such as 170 + 74 and 480
// + 76 test just inside and just outside an area.
TEST_F(RanchModellTest, KlickReihenfolge) {
    struct Fall {
        const char* name;
        engine::Vec2 pos;
        const char* meldung;  // "" none
        bool genommen;
    };
    for (const Fall& f : {
             Fall{"nest", {170, 480}, "RA_EIER", true},
             Fall{"nest_rand", {170 + 74, 480}, "RA_EIER", true},
             Fall{"neben_dem_nest", {170, 480 + 76}, "", false},
             Fall{"trog", {380 - 79, 540 + 19}, "RA_GEFUETTERT", true},
             Fall{"kuh_bereit", {830 + 89, 600}, "RA_GEMOLKEN", true},
             Fall{"kuh_nicht_bereit", {640, 600}, "", false},
             Fall{"rind_gross", {1000 - 89, 400}, "RA_METZGER", true},
             Fall{"zweites_rind_noch_kalb", {1160, 400}, "", false},
             Fall{"himmel", {640, 200}, "", false},
         }) {
        SCOPED_TRACE(f.name);
        // leer() leaves the store alone, so _neu() has to empty it: two cases collect the same 4
        // eggs, and both expect exactly 4 in store.
        m._neu();
        leer();
        m.huehner = {huhn(20)};
        m.eier_im_nest = 4;
        m.futter = 0.3;
        m.kuehe = {{12, false}, {0, true}};
        m.rinder = {{1.0}, {0.4}};
        rahmen.kasse = 100;
        rahmen.meldungen.clear();
        rahmen.gespeichert = 0;
        // A click on an animal that is not ready is not taken, so it returns false just as a click
        // into the sky does, with no message and no save.
        EXPECT_EQ(m.klick(f.pos), f.genommen);
        const std::string k = f.meldung;
        EXPECT_EQ(meldungen(), k.empty() ? std::vector<std::string>{} : std::vector<std::string>{k});
        EXPECT_EQ(rahmen.gespeichert, k.empty() ? 0 : 1);
        if (k == "RA_EIER") {
            EXPECT_EQ(m.lager[r::EI], 4);
            EXPECT_EQ(m.eier_im_nest, 0);
        }
        if (k == "RA_GEFUETTERT") {
            // A filling costs the full 10 Taler whatever is left in the trough; here it pays for
            // 0.7 of one.
            EXPECT_DOUBLE_EQ(m.futter, 1.0);
            EXPECT_DOUBLE_EQ(rahmen.kasse, 90);
        }
        if (k == "RA_GEMOLKEN") {
            EXPECT_EQ(m.lager[r::MILCH], 1);
            EXPECT_FALSE(m.kuehe[1].bereit);
            // Milking gives one unit and restarts that cow's 30 minutes; the other cow keeps her
            // own clock.
            EXPECT_DOUBLE_EQ(m.kuehe[1].t, 30);
        }
        if (k == "RA_METZGER") {
            EXPECT_EQ(m.lager[r::RIND], 5);
            ASSERT_EQ(m.rinder.size(), 1u);
            EXPECT_DOUBLE_EQ(m.rinder[0].wachs, 0.4);  // the calf moved up to the first place
        }
    }
}

// Taking a click and feeding are separate answers: klick() returns true because the trough was
// hit, while fuettere() returns false because nothing was filled.
TEST_F(RanchModellTest, TrogKlickEndetAuchOhneFuettern) {
    // Nearly full, or no money: the trough refuses, and a ready cow behind the area is not milked.
    for (double kasse : {100.0, 9.0}) {
        m._neu();
        leer();
        // Each round has a single reason to refuse: at 0.96 there is money enough but hardly any
        // room, at 0.2 there is room but 9 Taler do not pay for a filling.
        m.futter = kasse > 10 ? 0.96 : 0.2;
        rahmen.kasse = kasse;
        rahmen.gespeichert = 0;
        EXPECT_TRUE(m.klick({380, 500}));
        EXPECT_FALSE(m.fuettere());
        EXPECT_DOUBLE_EQ(rahmen.kasse, kasse);
        EXPECT_EQ(rahmen.gespeichert, 0);
    }
    // The actions also refuse without harm when there is nothing to act on: an empty nest, a cow
    // index beyond the list, and a butcher trip with no cattle at all.
    m.eier_im_nest = 0;
    EXPECT_FALSE(m.sammle_eier());
    EXPECT_FALSE(m.melke(5));
    EXPECT_FALSE(m.zum_metzger(0));
}

// ---------------------------------------------------------------- bot

TEST_F(RanchModellTest, BotErledigtStillUndUngespeichert) {
    leer();
    // One round of the bot does all chores: 7 eggs, one milk from each of the two ready cows, 5
    // beef from each of the two grown cattle, and one filling of the trough, which is low enough
    // at 0.1.
    m.eier_im_nest = 7;
    m.kuehe = {{0, true}, {10, false}, {0, true}};
    m.rinder = {{1.0}, {1.0}};
    m.futter = 0.1;
    rahmen.kasse = 25;
    m._bot();
    EXPECT_EQ(m.lager, (std::array<int64_t, 3>{7, 2, 10}));
    EXPECT_EQ(m.eier_im_nest, 0);
    EXPECT_TRUE(m.rinder.empty());
    EXPECT_DOUBLE_EQ(m.kuehe[0].t, 30);
    EXPECT_DOUBLE_EQ(m.futter, 1.0);
    EXPECT_DOUBLE_EQ(rahmen.kasse, 15);
    // Goods are reported by quantity and feeding by the number of fillings. The key "futter"
    // therefore says 1 and not 10 Taler.
    EXPECT_EQ(bot, (std::map<std::string, int64_t>{{"eier", 7}, {"milch", 2}, {"rind", 10}, {"futter", 1}}));
    // The bot works through the same chores as a click but sets off neither messages nor saves;
    // the player's actions do both.
    EXPECT_TRUE(rahmen.meldungen.empty());
    EXPECT_EQ(rahmen.gespeichert, 0);

    // With the automaton, or at 0.11, the bot leaves the trough to it.
    bot.clear();
    for (bool automat : {true, false}) {
        m.automat = automat;
        // The 15 Taler left would pay for a filling, so money is not what holds the bot back here.
        // The first round has already dealt with nest, cows and cattle, so the tally has to stay
        // empty altogether.
        m.futter = automat ? 0 : 0.11;
        m._bot();
        EXPECT_DOUBLE_EQ(m.futter, automat ? 0 : 0.11);
    }
    EXPECT_TRUE(bot.empty());
}

// ---------------------------------------------------------------- the store

TEST_F(RanchModellTest, RestaurantNimmtAusDemLager) {
    // The restaurant sees the ranch through the Lager interface, which works on the same store as
    // the model's own field; a take shows in m.lager at once.
    sulvan::Lager* lager = m.als_lager();
    ASSERT_NE(lager, nullptr);
    EXPECT_EQ(lager->waren(), (std::vector<std::string>{"ei", "milch", "rind"}));
    m.lager = {4, 2, 10};
    EXPECT_EQ(lager->menge("milch"), 2);
    EXPECT_EQ(lager->menge("krabbe"), 0);
    // A take returns what was really there, not what was asked for: 3 of the 4 eggs, then the last
    // 1, then 0. Negative amounts and goods the ranch does not carry give 0 and change nothing.
    EXPECT_EQ(lager->nimm("ei", 3), 3);
    EXPECT_EQ(lager->nimm("ei", 3), 1);
    EXPECT_EQ(lager->nimm("ei", 3), 0);
    EXPECT_EQ(lager->nimm("rind", -2), 0);
    EXPECT_EQ(lager->nimm("tomate", 1), 0);
    EXPECT_EQ(m.lager, (std::array<int64_t, 3>{0, 2, 10}));
    EXPECT_EQ(rahmen.gespeichert, 2);  // once per take that took something
    // The value uses today's prices, which are those of a new ranch here: 2 milk at 3 and 10 beef
    // at 7 make 76 Taler. The eggs are gone and add nothing.
    EXPECT_EQ(m.lager_wert(), 2 * 3 + 10 * 7);
}

// ---------------------------------------------------------------- the market

// A market that answers in the next frame and notes what it was offered.
engine::Async<bool> antwortet_spaeter(bool ja, std::vector<std::string>* gesehen, std::string ware, int64_t menge,
                                      double preis) {
    // Notes one offer as ware, quantity and price, for example "ei 6 1". The list is held by
    // pointer and must outlive the offer.
    gesehen->push_back(ware + " " + std::to_string(menge) + " " + std::to_string(static_cast<int>(preis)));
    co_await engine::next_frame();
    co_return ja;
}

// A trip sends one ware at a time and waits for its answer before the next goes out. Quantity and
// price are read when an offer leaves, so later offers see what changed in the meantime.
TEST_F(RanchModellTest, MarktfahrtWareFuerWare) {
    struct Fall {
        const char* name;
        std::vector<bool> antworten;  // per offer, in turn
        double kasse_danach;
        std::vector<std::string> meldungen;
    };
    // The eggs go out at 1 Taler; then the prices move to 2, 4 and 9 while the market answers.
    // A refused offer is paid at the price it was sent with.
    for (const Fall& f : {
             Fall{"alles_angenommen", {true, true, true}, 0, {"MK_ERKLAERUNG"}},
             Fall{"alles_abgelehnt", {false, false, false}, 6 * 1 + 2 * 4 + 10 * 9, {}},
             Fall{"nur_milch_angenommen", {false, true, false}, 6 * 1 + 10 * 9, {"MK_ERKLAERUNG"}},
         }) {
        SCOPED_TRACE(f.name);
        m._neu();
        leer();
        rahmen.kasse = 0;
        rahmen.meldungen.clear();
        rahmen.gespeichert = 0;
        std::vector<std::string> angebote;
        size_t nr = 0;
        // The lambda refers to locals of this pass, so the trip has to be finished before the pass
        // ends. nr picks the answer that belongs to the offer being sent.
        m.markt = [&](std::string w, int64_t n, double p, std::string) {
            return antwortet_spaeter(f.antworten[nr++], &angebote, std::move(w), n, p);
        };
        m.lager = {6, 2, 10};
        ASSERT_TRUE(m.kann_zum_markt());
        ASSERT_TRUE(m.zum_markt());
        EXPECT_TRUE(m.auf_markt);
        EXPECT_FALSE(m.kann_zum_markt());
        EXPECT_FALSE(m.zum_markt());  // one trip at a time
        // The eggs left with their offer; milk and beef wait their turn.
        EXPECT_EQ(m.lager, (std::array<int64_t, 3>{0, 2, 10}));
        // The eggs are already under way at 1 Taler and keep that price; milk and beef have not
        // left yet and take the new 4 and 9.
        m.preis = {2, 4, 9};
        // One frame per offer: the answer comes in the frame after the offer, and the next ware
        // goes out on that answer.
        for (int frame = 0; frame < 3; ++frame) engine::Scheduler::instance().run_frame(0.016);
        EXPECT_EQ(angebote, (std::vector<std::string>{"ei 6 1", "milch 2 4", "rind 10 9"}));
        EXPECT_FALSE(m.auf_markt);
        EXPECT_EQ(m.lager, (std::array<int64_t, 3>{0, 0, 0}));
        // Goods count as sold whether the market takes them or the ranch is paid directly: 6 + 2 +
        // 10 = 18 in all three cases.
        EXPECT_EQ(m.verkauft, 18);
        // Accepted goods pay nothing into the ranch here; refused ones are paid out at once. With
        // all refused that makes 6 + 8 + 90 = 104 Taler. The explanation appears once per trip,
        // however many offers were accepted.
        EXPECT_DOUBLE_EQ(rahmen.kasse, f.kasse_danach);
        EXPECT_EQ(meldungen(), f.meldungen);   // and no floating text
        EXPECT_EQ(rahmen.gespeichert, 3 + 1);  // each offer as it leaves, then the end of the trip
    }
}

// While an offer waits, its goods belong to neither the store nor the till. This test looks at the
// save taken in that moment and then lets the store change before the answer arrives.
TEST_F(RanchModellTest, WasWaehrendDesAngebotsGeschiehtBleibtImLager) {
    std::vector<std::string> angebote, kennungen;
    m.markt = [&](std::string w, int64_t n, double p, std::string k) {
        kennungen.push_back(k);
        return antwortet_spaeter(false, &angebote, std::move(w), n, p);
    };
    leer();
    rahmen.kasse = 0;
    m.lager = {5, 0, 5};
    m.preis = {2, 3, 8};
    ASSERT_TRUE(m.zum_markt());
    // The offer is saved at once, as open under its id, and the eggs are no longer in store.
    EXPECT_EQ(rahmen.gespeichert, 1);
    // A save made now must carry the offer and leave its goods out of the store. Listing the eggs
    // in both places would hand them out twice after a restart, listing them in neither would lose
    // them.
    Json d = Json::object();
    m.nach_json(d);
    EXPECT_EQ(d["lager"]["ei"], 0);
    ASSERT_EQ(d["markt_offen"].size(), 1u);
    EXPECT_EQ(d["markt_offen"][0]["ware"], "ei");
    EXPECT_EQ(d["markt_offen"][0]["menge"], 5);
    EXPECT_EQ(d["markt_offen"][0]["preis"], 2);
    ASSERT_EQ(kennungen.size(), 1u);
    EXPECT_EQ(d["markt_offen"][0]["kennung"], kennungen[0]);
    // Meanwhile eggs are collected and the restaurant takes beef.
    m.eier_im_nest = 4;
    ASSERT_TRUE(m.sammle_eier());
    // The beef has not been offered yet, so the restaurant can still have 2 of the 5, and the trip
    // goes on with the 3 that are left.
    EXPECT_EQ(m.nimm("rind", 2), 2);
    engine::Scheduler::instance().run_frame(0.016);
    engine::Scheduler::instance().run_frame(0.016);
    // Milk stands at 0 and makes no offer, which is why two frames are enough for this trip.
    EXPECT_EQ(angebote, (std::vector<std::string>{"ei 5 2", "rind 3 8"}));
    ASSERT_EQ(kennungen.size(), 2u);
    // Each offer needs an id of its own, since the id is what the server is asked about after a
    // restart.
    EXPECT_NE(kennungen[0], kennungen[1]);
    EXPECT_EQ(m.lager, (std::array<int64_t, 3>{4, 0, 0}));  // the collected eggs wait for the next trip
    EXPECT_DOUBLE_EQ(rahmen.kasse, 5 * 2 + 3 * 8);
    EXPECT_EQ(m.verkauft, 8);
    EXPECT_TRUE(m.markt_offen.leer());
}

// The answer about an open offer has three outcomes: true counts the goods as sold, false puts
// them back in store, and no value leaves the record open for a later start.
TEST_F(RanchModellTest, OffeneAngeboteWerdenBeimStartGeklaert) {
    struct Fall {
        const char* name;
        std::optional<bool> antwort;
        std::array<int64_t, 3> lager;
        int64_t verkauft;
        size_t offen;
    };
    for (const Fall& f : {
             Fall{"steht_auf_dem_markt", true, {1, 0, 0}, 3, 0},
             Fall{"kam_nie_an", false, {1, 3, 0}, 0, 0},
             Fall{"keine_antwort_bleibt_offen", std::nullopt, {1, 0, 0}, 0, 1},
         }) {
        SCOPED_TRACE(f.name);
        RanchModell x{8};
        x._neu();
        // Of the four records just the first is usable: the second has no id, the third names a
        // ware the ranch does not carry, the fourth has quantity 0.
        const auto d = sulvan::lies_json_objekt(
            R"({"lager":{"ei":1},"markt_offen":[{"kennung":"ranch-1","ware":"milch","menge":3,"preis":4},)"
            R"({"kennung":"","ware":"ei","menge":2},{"kennung":"ranch-2","ware":"tomate","menge":2},)"
            R"({"kennung":"ranch-3","ware":"ei","menge":0}]})");
        ASSERT_TRUE(d.has_value());
        x.aus_json(*d);
        // Never counted as still in store; records without an id, ware or quantity are dropped.
        EXPECT_EQ(x.lager, (std::array<int64_t, 3>{1, 0, 0}));
        ASSERT_EQ(x.markt_offen.liste().size(), 1u);
        EXPECT_EQ(x.markt_offen.liste()[0].menge, 3);
        std::vector<std::string> gefragt;
        const std::optional<bool> antwort = f.antwort;
        // The lambda is itself a coroutine, and its captures live in the closure and not in the
        // coroutine's frame. It reads antwort after the wait, so x.markt_frage must stay in place
        // until the frame below has run.
        x.markt_frage = [&gefragt, antwort](std::string k) -> engine::Async<std::optional<bool>> {
            gefragt.push_back(k);
            co_await engine::next_frame();
            co_return antwort;
        };
        x.klaere_markt();
        x.klaere_markt();  // once per run
        engine::Scheduler::instance().run_frame(0.016);
        EXPECT_EQ(gefragt, (std::vector<std::string>{"ranch-1"}));
        EXPECT_EQ(x.lager, f.lager);
        EXPECT_EQ(x.verkauft, f.verkauft);
        EXPECT_EQ(x.markt_offen.liste().size(), f.offen);
        // Settling an offer changes store or sales and is saved; without an answer nothing has
        // changed and nothing is written.
        EXPECT_EQ(x.eigener_rahmen().gespeichert, f.antwort.has_value() ? 1 : 0);
    }
}

// ranch.json as builds before the shared book of open offers wrote it, ids with their own digits.
TEST_F(RanchModellTest, OffeneAngeboteEinesAelterenSpielstands) {
    const auto alt = sulvan::lies_json_objekt(R"({"version":1,"zeit":1798000000,"auftrag":3,
        "huehner":[{"t":2.5}],"kuehe":[{"t":1.0,"bereit":false}],"rinder":[],"eier_im_nest":1,"futter":0.5,
        "automat":false,"lager":{"ei":2,"milch":0,"rind":0},"preis":{"ei":2,"milch":4,"rind":8},"verkauft":9,
        "markt_offen":[{"kennung":"ranch-a1f03c9e22b7d410","ware":"milch","menge":3,"preis":4},
                       {"kennung":"ranch-07e5d2c1b9f4a386","ware":"rind","menge":5,"preis":8}]})");
    ASSERT_TRUE(alt.has_value());
    RanchModell x{8};
    x._neu();
    x.aus_json(*alt);
    EXPECT_EQ(x.lager, (std::array<int64_t, 3>{2, 0, 0})) << "goods on an offer are not in the store";
    Json d = Json::object();
    x.nach_json(d);
    // Loading and saving again must give these entries back unchanged, ids included: the server
    // knows the offers under exactly those ids, and a rewritten one could no longer be asked
    // about.
    for (const char* k : {"lager", "preis", "verkauft", "markt_offen"}) EXPECT_EQ(d[k], (*alt)[k]) << k;

    // The server holds the milk; the beef never reached it.
    std::vector<std::string> gefragt;
    x.markt_frage = [&gefragt](std::string k) -> engine::Async<std::optional<bool>> {
        gefragt.push_back(k);
        co_await engine::next_frame();
        co_return k == "ranch-a1f03c9e22b7d410";
    };
    x.klaere_markt();
    // One frame settles both offers, each by its own answer: 3 milk raise the sales from 9 to 12,
    // and 5 beef go back to the store.
    engine::Scheduler::instance().run_frame(0.016);
    EXPECT_EQ(gefragt, (std::vector<std::string>{"ranch-a1f03c9e22b7d410", "ranch-07e5d2c1b9f4a386"}));
    EXPECT_TRUE(x.markt_offen.leer());
    EXPECT_EQ(x.lager, (std::array<int64_t, 3>{2, 0, 5}));
    EXPECT_EQ(x.verkauft, 12);
}

TEST_F(RanchModellTest, MarktOhneServer) {
    // No market at all, or a city without its online part: paid directly, at once.
    core_test::TestStadt stadt;
    // The first round takes the market function away; the second keeps the model's own one and
    // gives it a city in which nothing is online.
    for (bool mit_stadt : {false, true}) {
        SCOPED_TRACE(mit_stadt ? "stadt ohne online" : "kein markt");
        if (mit_stadt) stadt.starte();
        RanchModell x{3};
        x._neu();
        if (!mit_stadt) x.markt = nullptr;
        // The ranch is to be paid into its own frame here and not into the city's money, so the
        // sum can be read from kasse in both rounds.
        x.eigener_rahmen().stadt_kasse = false;
        x.eigener_rahmen().kasse = 1;
        x.lager = {3, 1, 5};
        ASSERT_TRUE(x.zum_markt());
        // No frame has run since the call, so the sale must have been completed inside
        // zum_markt(): 1 + 3 + 3 + 35 = 42 Taler.
        EXPECT_FALSE(x.auf_markt);
        EXPECT_DOUBLE_EQ(x.eigener_rahmen().kasse, 1 + 3 * 1 + 1 * 3 + 5 * 7);
        EXPECT_EQ(x.lager, (std::array<int64_t, 3>{0, 0, 0}));
        EXPECT_TRUE(x.eigener_rahmen().meldungen.empty());
        EXPECT_FALSE(x.zum_markt());  // empty store
    }
}

// Being online is not enough for an offer: without a player code the trip falls back to the direct
// sale, 2 eggs at 1 Taler, within the same call.
TEST_F(RanchModellTest, MarktOnlineOhneSpielcode) {
    core_test::TestStadt stadt;
    sulvan::StadtDaten& s = stadt.starte();
    sulvan::Online::installieren(s);
    s.code.clear();
    RanchModell x{5};
    x._neu();
    x.eigener_rahmen().stadt_kasse = false;
    x.lager = {2, 0, 0};
    ASSERT_TRUE(x.zum_markt());
    EXPECT_FALSE(x.auf_markt);
    EXPECT_DOUBLE_EQ(x.eigener_rahmen().kasse, 2);
    EXPECT_TRUE(stadt.http.offen.empty());  // nothing was sent
}

// ---------------------------------------------------------------- save

TEST_F(RanchModellTest, SpeichernUndLaden) {
    leer();
    // The fractions used here, such as 3.5, 12.25, 0.625 and 0.4375, are exact in binary, so the
    // comparison of the two saves does not depend on rounding.
    m.huehner = {huhn(3.5), huhn(17)};
    m.kuehe = {{0, true}, {12.25, false}};
    m.rinder = {{0.625}};
    m.eier_im_nest = 9;
    m.futter = 0.4375;
    m.automat = true;
    m.lager = {3, 2, 15};
    m.preis = {2, 4, 8};
    m.verkauft = 41;
    m.preis_takt = 0.1;
    Json d = Json::object();
    m.nach_json(d);
    // The model writes its own state and nothing else. The price timer is not part of a save,
    // which is why the 0.1 set above does not come back after loading.
    for (const char* k : {"version", "zeit", "auftrag", "preis_takt"}) EXPECT_FALSE(d.contains(k)) << k;
    // An open offer is added for the second save so that the round trip covers its record too; its
    // id is drawn from the model's random numbers.
    m.markt_offen.eroeffne("rind", 10, 8, m.zufall);
    d = Json::object();
    m.nach_json(d);

    // A different seed, and no _neu(): what the second save contains has to come from the file.
    // Comparing whole saves also catches a field that is written but not read back.
    RanchModell x{99};
    x.aus_json(d);
    Json wieder = Json::object();
    x.nach_json(wieder);
    EXPECT_EQ(wieder, d);
    EXPECT_DOUBLE_EQ(x.preis_takt, 0.4);  // the price timer starts afresh
    // Positions are for display and have to lie in the yard after loading as well, within the same
    // range as on a new ranch.
    for (const sulvan::Huhn& h : x.huehner) {
        EXPECT_GE(h.x, 80);
        EXPECT_LT(h.x, 420);
    }
}

// Each file is loaded over a new ranch that already has animals, eggs and feed. A missing key
// therefore has to give the default, and what was there before must not show through.
TEST_F(RanchModellTest, LadenMitVorgabenUndSchaeden) {
    struct Fall {
        const char* name;
        const char* datei;
        std::function<void(const RanchModell&)> pruefe;
    };
    const std::vector<Fall> faelle = {
        {"leer", "{}",
         [](const RanchModell& x) {
             EXPECT_TRUE(x.huehner.empty());
             EXPECT_TRUE(x.kuehe.empty());
             EXPECT_EQ(x.eier_im_nest, 0);
             EXPECT_DOUBLE_EQ(x.futter, 0);
             EXPECT_FALSE(x.automat);
             EXPECT_EQ(x.preis, (std::array<int, 3>{1, 3, 7}));
             // A ranch without animals, eggs and goods counts as having no data, which is
             // different from a new ranch.
             EXPECT_FALSE(x.hat_daten());
         }},
        {"felder_mit_vorgaben", R"({"huehner":[{}],"kuehe":[{}],"rinder":[{}]})",
         [](const RanchModell& x) {
             // An empty record is still an animal and gets the start of a full cycle: 20 minutes
             // for a hen, 30 for a cow that is not ready, growth 0 for a calf.
             EXPECT_DOUBLE_EQ(x.huehner[0].t, 20);
             EXPECT_DOUBLE_EQ(x.kuehe[0].t, 30);
             EXPECT_FALSE(x.kuehe[0].bereit);
             EXPECT_DOUBLE_EQ(x.rinder[0].wachs, 0);
         }},
        {"zahlen_abgeschnitten_und_begrenzt",
         R"({"eier_im_nest":7.9,"lager":{"ei":4.7,"milch":-3,"rind":"viel"},"preis":{"ei":1.9,"milch":99,"rind":0},"futter":3,"verkauft":2.5})",
         [](const RanchModell& x) {
             // Fractions are cut, not rounded: 7.9 eggs become 7. A negative stock and a text
             // become 0, and prices are pulled into their range, so 99 for milk turns into 4 and 0
             // for beef into 6.
             EXPECT_EQ(x.eier_im_nest, 7);
             EXPECT_EQ(x.lager, (std::array<int64_t, 3>{4, 0, 0}));
             EXPECT_EQ(x.preis, (std::array<int, 3>{1, 4, 6}));
             EXPECT_DOUBLE_EQ(x.futter, 1);
             EXPECT_EQ(x.verkauft, 2);
         }},
        {"zu_viele_tiere_und_keine_records",
         R"({"huehner":[1,{},{},{},{},{},{},{},{}],"kuehe":[{},{},{},{},"kuh"],"rinder":[{"wachs":7},{},{}],"lager":[1]})",
         [](const RanchModell& x) {
             // The bare 1 at the front is skipped and uses up no place: cutting the list to six
             // entries first would leave five hens. A store that is not an object is read as
             // empty.
             EXPECT_EQ(x.huehner.size(), 6u);
             EXPECT_EQ(x.kuehe.size(), 3u);
             ASSERT_EQ(x.rinder.size(), 2u);
             EXPECT_DOUBLE_EQ(x.rinder[0].wachs, 1);
             EXPECT_EQ(x.lager, (std::array<int64_t, 3>{0, 0, 0}));
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        RanchModell x{4};
        x._neu();
        const auto d = sulvan::lies_json_objekt(f.datei);
        ASSERT_TRUE(d.has_value());
        x.aus_json(*d);
        f.pruefe(x);
    }
}

// ---------------------------------------------------------------- map and tasks

TEST_F(RanchModellTest, KartenStatusUndAuftraege) {
    // pflege is the number of chores the map shows: a nest with 3 or more eggs, a trough at 0.1 or
    // below, and one for each ready cow and each grown animal. The last case adds up to 1 + 1 + 2
    // + 2 = 6.
    struct Fall {
        int eier;
        double futter;
        std::vector<sulvan::Kuh> kuehe;
        std::vector<sulvan::Rind> rinder;
        int pflege;
    };
    for (const Fall& f : {
             Fall{2, 0.11, {{5, false}}, {{0.9}}, 0},
             Fall{3, 0.11, {}, {}, 1},
             Fall{0, 0.1, {}, {}, 1},
             Fall{30, 0, {{0, true}, {0, true}, {3, false}}, {{1.0}, {1.0}}, 6},
         }) {
        m.eier_im_nest = f.eier;
        m.futter = f.futter;
        m.kuehe = f.kuehe;
        m.rinder = f.rinder;
        EXPECT_EQ(m.karten_status(), (sulvan::KartenStatus{f.pflege, false}));
    }

    // The table above has changed animals and feed, so the tasks start from a new ranch. Each step
    // checks that its task is open before the action and done after it, and there is no fourth
    // task to fulfil.
    m._neu();
    EXPECT_FALSE(m._auftrag_erfuellt(0));
    ASSERT_TRUE(m.sammle_eier());
    EXPECT_TRUE(m._auftrag_erfuellt(0));
    EXPECT_FALSE(m._auftrag_erfuellt(1));
    ASSERT_TRUE(m.melke(0));
    EXPECT_TRUE(m._auftrag_erfuellt(1));
    EXPECT_FALSE(m._auftrag_erfuellt(2));
    ASSERT_TRUE(m.fuettere());
    EXPECT_TRUE(m._auftrag_erfuellt(2));
    EXPECT_FALSE(m._auftrag_erfuellt(3));
}

// ---------------------------------------------------------------- catch-up and self check

TEST_F(RanchModellTest, AufholenZaehltUndBrauchtFuenfMinuten) {
    // The time away is given in hours, and exactly five minutes already count; four do not.
    EXPECT_FALSE(m._aufholen_noetig(4.0 / 60, 5));
    EXPECT_TRUE(m._aufholen_noetig(5.0 / 60, 5));

    leer();
    m.huehner = {huhn(20), huhn(10)};
    m.kuehe = {{0, true}};
    m.rinder = {{0}};
    m.futter = 0.5;
    sulvan::AufholSummen s;
    // Catching up has three parts in a fixed order: preparation, the steps that collect into s,
    // and the sums for the window. Three hours away make 180 steps of a minute.
    m._vor_aufholen(3);
    for (int i = 0; i < 180; ++i) m._aufhol_schritt(MINUTE, s);
    const std::vector<double> summen = m._aufhol_summen(s);
    // 0.5 of a trough at 0.37 per hour lasts 81 minutes and a bit: the 82nd step still runs.
    ASSERT_EQ(summen.size(), 5u);
    EXPECT_EQ(summen[0], 4 + 4);  // eggs at 20, 40, 60, 80 and 10, 30, 50, 70
    // The sums are eggs, cows that became ready, cattle grown, refills and hungry minutes, in that
    // order. A cow that was ready before the absence is not counted, so the window reports just
    // what happened meanwhile.
    EXPECT_EQ(summen[1], 0);      // the cow waits to be milked
    EXPECT_EQ(summen[2], 0);      // 82 of 90 minutes grown
    EXPECT_EQ(summen[3], 0);
    EXPECT_NEAR(summen[4], 180 - 82, 1e-6);
}

TEST_F(RanchModellTest, SelbsttestIstOk) {
    rahmen.wand_uhr = 1.8e9;
    // The self check returns a list of findings, and an empty one means it passed. Comparing the
    // whole list prints the findings if there are some.
    EXPECT_EQ(m.selbsttest(), std::vector<std::string>{});
    EXPECT_TRUE(bot.empty());  // its bot reported into a tally of its own
}

}  // namespace
