// The farm's model without a window: growth, thirst and rot, harvests, sowing and modems, the
// bot, the caterpillar and the raccoon, clicks, the sale (with a fake market and the real
// server), prices, tasks, the save keys and the self-check.
#include "districts/farm/farm_modell.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stadt_daten.h"
#include "core_test_plattform.h"
#include "engine/task.h"
#include "online_geraet.h"
#include "support/markt_runde.h"
#include "support/meldungen.h"
#include "support/test_server.h"

namespace {

using sulvan::FarmModell;
using sulvan::Json;
using namespace sulvan::farm;

// The model's steps are given in hours; this is one minute of them.
constexpr double MINUTE = 1.0 / 60.0;

// The farm on its own frame `r`, which stands in for the city: it holds the coins, the task number
// and the clock, and records messages and saves. `r` refers into `m` and so has to be declared
// after it.
struct FarmModellTest : ::testing::Test {
    FarmModell m{7};
    sulvan::FreierRahmen& r = m.eigener_rahmen();
    std::map<std::string, int64_t> bot_bericht;

    void SetUp() override {
        // Every test starts from the same new farm; those that need other beds clear it with
        // leere_farm().
        m._neu();
        m.bot_melden = [this](std::string_view k, int64_t n) { bot_bericht[std::string(k)] += n; };
    }
    // A sale may still be waiting for its answer. Its task is dropped before the model and the
    // lists it refers to are destroyed.
    void TearDown() override { engine::Scheduler::instance().reset(); }

    Beet& beet(int i) { return m.beete[static_cast<size_t>(i)]; }
    void leere_farm() { m.beete.fill(Beet::neu(Stufe::Leer)); }
    // Single minutes rather than one long step, as in play, so that a plant passes through each
    // stage in turn.
    void minuten(int n) {
        for (int i = 0; i < n; ++i) m.schritt(MINUTE);
    }
    // Reading also empties the list, so each call returns only what was reported since the call
    // before.
    std::vector<std::string> meldungen() {
        std::vector<std::string> k = sulvan::test::schluessel_von(r.meldungen);
        r.meldungen.clear();
        return k;
    }
    // A click in the middle of a bed's plant.
    void klicke_beet(int i) { m.klick(fuss(i) + engine::Vec2{0, -60 * skala(i)}); }
};

using Strings = std::vector<std::string>;

// ---------------------------------------------------------------- growth, thirst, rot

TEST_F(FarmModellTest, WachstumDurstUndFaeulnis) {
    // Each row puts one plant into bed 0, lets time pass and compares the stage and the two counts
    // a step returns.
    struct Fall {
        const char* name;
        Stufe start;
        double rest_min;  // < 0: the stage's own minutes
        double wasser;
        bool modem;
        int schritte;  // one-minute steps (0: one step of `stunden`)
        double stunden;
        Stufe erwartet;
        int gereift, verfault;
    };
    // A tomato takes four stages of 5 minutes, so after 19 minutes it is still green and after 20
    // ripe; regrowth starts at the blossom and needs two stages, 10 minutes. Rows over many
    // minutes have a modem, or thirst would interfere. Rot needs more than two hours: at exactly
    // 2.0 the melon is still ripe.
    const Fall faelle[] = {
        {"tomate 19 min", Stufe::TSetzling, -1, 1, true, 19, 0, Stufe::TGruen, 0, 0},
        {"tomate 20 min", Stufe::TSetzling, -1, 1, true, 20, 0, Stufe::TReif, 1, 0},
        {"melone 29 min", Stufe::MSetzling, -1, 1, true, 29, 0, Stufe::MKlein, 0, 0},
        {"melone 30 min", Stufe::MSetzling, -1, 1, true, 30, 0, Stufe::MReif, 1, 0},
        {"nachwuchs 9 min", Stufe::TBluete, 5, 1, true, 9, 0, Stufe::TGruen, 0, 0},
        {"nachwuchs 10 min", Stufe::TBluete, 5, 1, true, 10, 0, Stufe::TReif, 1, 0},
        {"durstig steht", Stufe::TJung, -1, 0.1, false, 0, 0.2, Stufe::TJung, 0, 0},
        {"melone 2,1 h reif", Stufe::MReif, -1, 1, false, 0, 2.1, Stufe::Leer, 0, 1},
        {"melone 2 h reif", Stufe::MReif, -1, 1, false, 0, 2.0, Stufe::MReif, 0, 0},
        {"tomate 2,1 h reif", Stufe::TReif, -1, 1, false, 0, 2.1, Stufe::TWelk, 0, 1},
        {"welk bleibt welk", Stufe::TWelk, -1, 1, false, 0, 5.0, Stufe::TWelk, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        leere_farm();
        beet(0) = Beet::neu(f.start, f.modem);
        if (f.rest_min >= 0) beet(0).rest_min = f.rest_min;
        beet(0).wasser = f.wasser;
        // The plant was put in by hand, not sown, so the bed's memory of its last crop has to be
        // set by hand too.
        beet(0).letzte = sorte(f.start);
        const double rest = beet(0).rest_min;
        // A step reports only what happened within it, so the counts are added up over all steps.
        sulvan::FarmBericht summe;
        auto zaehle = [&](sulvan::FarmBericht b) {
            summe.gereift += b.gereift;
            summe.verfault += b.verfault;
        };
        // Either this long step runs or the loop below; with `schritte` at 0 the loop has no
        // round.
        if (f.schritte == 0) zaehle(m.schritt(f.stunden));
        for (int i = 0; i < f.schritte; ++i) zaehle(m.schritt(MINUTE));
        EXPECT_EQ(name(beet(0).stufe), name(f.erwartet));
        EXPECT_EQ(summe.gereift, f.gereift);
        EXPECT_EQ(summe.verfault, f.verfault);
        // This stage starts only the row with water 0.1, where growth must stand still. The
        // minutes are compared exactly, as nothing may be taken off.
        if (f.start == Stufe::TJung) {
            EXPECT_EQ(beet(0).rest_min, rest) << "a thirsty plant keeps its minutes";
        }
        // A rotten melon leaves an empty bed but not a forgotten one: the remembered crop is what
        // the bot later sows there.
        if (f.erwartet == Stufe::Leer) {
            EXPECT_EQ(beet(0).letzte, sorte(f.start)) << "the bot still knows the bed";
        }
    }
}

// Water sinks by 2 an hour, so a tenth of an hour takes 0.2. A modem doesn't just stop the loss,
// it fills the bed: 0.1 becomes 1.0 in one step.
TEST_F(FarmModellTest, WasserSinktOhneModemUndBleibtMitModemVoll) {
    leere_farm();
    beet(0) = Beet::neu(Stufe::TJung);
    beet(0).wasser = 0.5;
    beet(1) = Beet::neu(Stufe::TJung, true);
    beet(1).wasser = 0.1;
    beet(2) = Beet::neu(Stufe::TWelk);
    beet(2).wasser = 0.5;
    m.schritt(0.1);
    EXPECT_NEAR(beet(0).wasser, 0.3, 1e-12);
    EXPECT_EQ(beet(1).wasser, 1.0);
    EXPECT_EQ(beet(2).wasser, 0.5) << "withered beds are left alone";
    // A full hour would take 2.0 from the 0.3 left; the value stops at 0 instead of going
    // negative.
    m.schritt(1.0);
    EXPECT_EQ(beet(0).wasser, 0.0);
}

// ---------------------------------------------------------------- harvest, sowing, modem

TEST_F(FarmModellTest, DreiErntenGebenFuenfzehnUndWelk) {
    // A tomato plant gives three harvests of five and withers with the third; the modem keeps it
    // watered during the regrowth between them.
    leere_farm();
    beet(0) = Beet::neu(Stufe::TReif, true);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(m.ernten(0));
        // Only model steps run here and no frames, so the flying pieces add up: 5, 10, 15.
        EXPECT_EQ(m.fluege.size(), 5u * static_cast<size_t>(n + 1)) << "every piece flies to the crate";
        if (n < 2) {
            EXPECT_EQ(beet(0).stufe, Stufe::TBluete);
            EXPECT_EQ(beet(0).rest_min, 5);
            EXPECT_FALSE(m.ernten(0)) << "not ripe";
            // Five minutes of blossom and five of green fruit bring the plant back to ripe for the
            // next round.
            minuten(10);
        }
    }
    EXPECT_EQ(m.lager_von(Sorte::Tomate), 15);
    EXPECT_EQ(beet(0).stufe, Stufe::TWelk);
    EXPECT_TRUE(beet(0).modem);
    // Exactly three: neither the refused harvests nor the minutes in between may save.
    EXPECT_EQ(r.gespeichert, 3) << "every harvest saves";
    EXPECT_EQ(meldungen(), (Strings{"FM_GEERNTET_TOMATE", "FM_GEERNTET_TOMATE", "FM_GEERNTET_TOMATE"}));

    beet(1) = Beet::neu(Stufe::MReif, true);
    beet(1).letzte = Sorte::Melone;
    ASSERT_TRUE(m.ernten(1));
    // A melon gives two pieces and only one harvest. The bed is empty afterwards but keeps its
    // modem, since that belongs to the bed and not to the plant.
    EXPECT_EQ(m.lager_von(Sorte::Melone), 2);
    EXPECT_TRUE(beet(1).leer());
    EXPECT_TRUE(beet(1).modem);
    EXPECT_EQ(meldungen(), (Strings{"FM_GEERNTET_MELONE"}));
}

TEST_F(FarmModellTest, SaatUndModemZahlenUndVerweigern) {
    leere_farm();
    beet(3) = Beet::neu(Stufe::Leer, true);
    // Enough for a tomato at 3, which leaves 5: one coin short of the melon tried further down.
    r.kasse = 8;
    EXPECT_FALSE(m.saeen(Sorte::Tomate)) << "no bed selected";
    m.auswahl = 3;
    ASSERT_TRUE(m.saeen(Sorte::Tomate));
    EXPECT_DOUBLE_EQ(r.kasse, 5);
    EXPECT_EQ(beet(3).stufe, Stufe::TSetzling);
    EXPECT_EQ(beet(3).wasser, 1.0);
    EXPECT_TRUE(beet(3).modem) << "sowing keeps the modem";
    EXPECT_EQ(beet(3).letzte, Sorte::Tomate);
    EXPECT_FALSE(m.saeen(Sorte::Melone)) << "the bed is planted";

    m.auswahl = 4;
    // A refusal must leave everything as it was, so the coins and the bed are both checked after
    // it.
    EXPECT_FALSE(m.saeen(Sorte::Melone)) << "6 coins needed, 5 there";
    EXPECT_DOUBLE_EQ(r.kasse, 5);
    EXPECT_TRUE(beet(4).leer());

    // The modem: offered from the last task on, bought whatever the bed holds.
    beet(4) = Beet::neu(Stufe::TWelk);
    beet(4).wasser = 0.3;
    r.kasse = 30;
    EXPECT_FALSE(m.modem_angeboten());
    // Only the task number changes between the two checks; bed and coins were good enough before,
    // so the offer hangs on it.
    r.auftrag_nr = AUFTRAEGE;
    EXPECT_TRUE(m.modem_angeboten());
    ASSERT_TRUE(m.modem_kaufen());
    EXPECT_DOUBLE_EQ(r.kasse, 5);
    EXPECT_TRUE(beet(4).modem);
    // The purchase waters at once, from 0.3 to 1.0, without waiting for the next step.
    EXPECT_EQ(beet(4).wasser, 1.0);
    EXPECT_FALSE(m.modem_angeboten());
    EXPECT_FALSE(m.modem_kaufen()) << "one per bed";
    m.auswahl = 5;
    EXPECT_FALSE(m.modem_kaufen()) << "25 coins needed";
    // Beds 3 and 4; the refused second purchase and the one without coins added nothing.
    EXPECT_EQ(m.funk_geraete(), 2);
    EXPECT_EQ(meldungen(), (Strings{"FM_GESAET", "FM_MODEM_AN"}));
    // One save for the sowing and one for the modem. Refusals neither save nor report.
    EXPECT_EQ(r.gespeichert, 2);
}

// ---------------------------------------------------------------- bot

TEST_F(FarmModellTest, BotErntetRaeumtSaetUndGiesst) {
    // One bed for each decision of the bot, so that a single run goes through all of them and the
    // totals below can be told apart.
    leere_farm();
    r.kasse = 100;
    beet(0) = Beet::neu(Stufe::TReif);
    beet(1) = Beet::neu(Stufe::TWelk);
    // The remembered melon is there on purpose: a withered plant is always a tomato, so the bot
    // must go by that and not by this value.
    beet(1).letzte = Sorte::Melone;
    beet(2) = Beet::neu(Stufe::TJung);
    beet(2).wasser = 0.1;
    beet(3) = Beet::neu(Stufe::MReif);
    beet(3).letzte = Sorte::Melone;
    beet(4) = Beet::neu(Stufe::Leer);  // never sown: the bot leaves it
    beet(5) = Beet::neu(Stufe::TGruen);
    beet(5).wasser = 0.5;  // not thirsty enough for the bot
    // The minute lowers bed 5 from 0.5 to about 0.47. The bot is called by itself afterwards, so a
    // value still below 0.5 shows that it did not water there.
    m.schritt(MINUTE);
    m._bot();
    EXPECT_EQ(m.lager_von(Sorte::Tomate), 5);
    EXPECT_EQ(m.lager_von(Sorte::Melone), 2);
    EXPECT_EQ(beet(0).stufe, Stufe::TBluete);
    EXPECT_EQ(beet(1).stufe, Stufe::TSetzling) << "a withered bed is sown with tomatoes again";
    EXPECT_EQ(beet(2).wasser, 1.0);
    EXPECT_EQ(beet(3).stufe, Stufe::MSetzling) << "a harvested melon bed is sown again";
    EXPECT_EQ(beet(3).letzte, Sorte::Melone);
    EXPECT_TRUE(beet(4).leer());
    EXPECT_LT(beet(5).wasser, 0.5);
    // Tomato seed for bed 1 and melon seed for bed 3. The harvested tomato in bed 0 grows again by
    // itself and costs nothing.
    EXPECT_DOUBLE_EQ(r.kasse, 100 - 3 - 6);
    // Only bed 2 counts as watered, since sowing already fills a bed. Clearing the withered plant
    // is not reported either.
    EXPECT_EQ(bot_bericht,
              (std::map<std::string, int64_t>{{"tomaten", 5}, {"melonen", 2}, {"gesaet", 2}, {"gegossen", 1}}));
    EXPECT_TRUE(meldungen().empty()) << "the bot works silently";
    EXPECT_TRUE(m.fluege.empty());
    // One save for each of the two harvests; the sowing and watering add none.
    EXPECT_EQ(r.gespeichert, 2) << "its harvests save";

    // Without coins for seed it waters instead, and it never sells.
    leere_farm();
    bot_bericht.clear();
    // One coin less than tomato seed costs. The bed is still cleared and remembered as a tomato
    // bed, so it can be sown once there are coins.
    r.kasse = 2;
    beet(0) = Beet::neu(Stufe::TWelk);
    m._bot();
    EXPECT_TRUE(beet(0).leer());
    EXPECT_EQ(beet(0).letzte, Sorte::Tomate);
    EXPECT_TRUE(bot_bericht.empty());
    EXPECT_EQ(m.verkauft, 0);
}

// ---------------------------------------------------------------- caterpillar and raccoon

struct FarmBesucherTest : FarmModellTest {
    // The base has to run first, because its new farm would overwrite the beds cleared here.
    // Visitors come only while the farm is shown and after the last task, so both are set.
    void SetUp() override {
        FarmModellTest::SetUp();
        leere_farm();
        m.gezeigt = true;
        r.auftrag_nr = AUFTRAEGE;
    }
    // Plays time in frames of 0.05 s and moves the frame's clock along with them. The small
    // tolerance keeps rounding in the sum from adding a frame: one second is 20 frames, not 21.
    void sekunden(double s) {
        for (double t = 0; t < s - 1e-9; t += 0.05) {
            r.uhr += 0.05;
            m._live(0.05);
        }
    }
};

TEST_F(FarmBesucherTest, RaupeFrisstAchtSekundenOderGehtBeiDerErnte) {
    beet(7) = Beet::neu(Stufe::TGruen);
    // Less than one frame, so the timer runs out in the very next call. The growing tomato in bed
    // 7 is the only thing on the farm, which leaves the caterpillar no other bed.
    m.ereignis_takt = 0.01;
    m._live(0.05);
    ASSERT_TRUE(m.raupe);
    EXPECT_EQ(m.raupe->beet, 7);
    EXPECT_TRUE(m.karten_status().ereignis);
    EXPECT_EQ(meldungen(), (Strings{"FM_RAUPE"}));
    // With the visitor's arrival the next waiting time is drawn at once.
    EXPECT_GE(m.ereignis_takt, EREIGNIS_MIN_S);
    sekunden(7.9);
    ASSERT_TRUE(m.raupe);
    // 7.9 s and 0.2 s pass the eight second mark between them, one check on each side of it.
    sekunden(0.2);
    EXPECT_FALSE(m.raupe);
    EXPECT_EQ(beet(7).stufe, Stufe::TBluete);
    // Eaten means set back to the blossom, as after a harvest: ten more minutes until it is ripe,
    // but without any yield.
    EXPECT_EQ(beet(7).rest_min, 5);
    EXPECT_EQ(meldungen(), (Strings{"FM_ANGEFRESSEN"}));

    // Harvested first: it is gone, the plant untouched.
    beet(7) = Beet::neu(Stufe::TReif);
    // Put on a ripe plant by hand, to see that the harvest removes it and still brings all five
    // pieces.
    m.raupe = Raupe{7, 3};
    ASSERT_TRUE(m.ernten(7));
    EXPECT_FALSE(m.raupe);
    EXPECT_EQ(m.lager_von(Sorte::Tomate), 5);
}

TEST_F(FarmBesucherTest, WaschbaerLaeuftHinUndKlautOderGehtLeer) {
    beet(2) = Beet::neu(Stufe::MReif);
    beet(2).letzte = Sorte::Melone;
    m.ereignis_takt = 0;
    m._live(0.05);
    ASSERT_TRUE(m.waschbaer);
    EXPECT_EQ(meldungen(), (Strings{"FM_WASCHBAER"}));
    // The raccoon stops beside the plant, so its goal is the bed's foot plus this offset.
    const engine::Vec2 ziel = fuss(2) + WASCHBAER_VERSATZ;
    // Distance through speed gives the walking time. Taking x alone works only because start and
    // goal lie at about the same height, so another bed would need the full distance.
    const double weg_s = (WASCHBAER_START.x - ziel.x) / WASCHBAER_TEMPO;  // along the front row
    // Stops 0.2 s short of arrival, while it still has to be outside the distance that counts as
    // being there.
    sekunden(weg_s - 0.2);
    EXPECT_GT(m.waschbaer->pos.x, ziel.x + WASCHBAER_NAH);
    // Together with the walk this ends about 0.1 s before the theft is due; the 0.4 s further down
    // go past it.
    sekunden(0.4 + WASCHBAER_KLAUT_S - 0.3);
    ASSERT_TRUE(m.waschbaer) << "it waits six seconds at the bed";
    EXPECT_EQ(beet(2).stufe, Stufe::MReif);
    sekunden(0.4);
    EXPECT_FALSE(m.waschbaer);
    EXPECT_TRUE(beet(2).leer());
    // As with rot, a stolen melon leaves its crop remembered, so the bot sows the bed again.
    EXPECT_EQ(beet(2).letzte, Sorte::Melone);
    EXPECT_EQ(meldungen(), (Strings{"FM_GEKLAUT"}));

    // The melon harvested before it arrives: it leaves without effect.
    beet(2) = Beet::neu(Stufe::MReif);
    m.waschbaer = Waschbaer{2, WASCHBAER_START, 0};
    // Long enough to be on its way, too short to arrive. The harvest then takes away its goal, and
    // it must be gone within the next frames.
    sekunden(1);
    ASSERT_TRUE(m.ernten(2));
    sekunden(0.1);
    EXPECT_FALSE(m.waschbaer);
    EXPECT_EQ(m.lager_von(Sorte::Melone), 2);
}

// Both conditions are tested one after the other, each time with ripe plants waiting and the timer
// already run out.
TEST_F(FarmBesucherTest, BesucherNurNachDemTutorialUndNurSichtbar) {
    beet(0) = Beet::neu(Stufe::TReif);
    beet(6) = Beet::neu(Stufe::MReif);
    r.auftrag_nr = 2;
    m.ereignis_takt = 1;
    sekunden(3);
    EXPECT_FALSE(m.raupe || m.waschbaer);
    // From 1 s, three seconds take it to about -2. It isn't drawn anew while visitors are barred,
    // which is why one comes in the first frame that allows it.
    EXPECT_LT(m.ereignis_takt, 0) << "the timer runs on past zero";
    r.auftrag_nr = AUFTRAEGE;
    m.gezeigt = false;
    sekunden(1);
    EXPECT_FALSE(m.raupe || m.waschbaer) << "nothing comes while the farm is not shown";
    m.gezeigt = true;
    // A tomato and a melon are both there, so either visitor may be the one; only that somebody
    // comes is fixed.
    m._live(0.01);
    EXPECT_TRUE(m.raupe || m.waschbaer) << "the first frame after the last task";

    // With nothing to go for, nobody comes, and the timer is drawn anew.
    leere_farm();
    m.raupe.reset();
    m.waschbaer.reset();
    m.ereignis_takt = 0;
    m._live(0.01);
    EXPECT_FALSE(m.raupe || m.waschbaer);
    // Without this new draw the search for a goal would run again in every frame until something
    // grows.
    EXPECT_GE(m.ereignis_takt, EREIGNIS_MIN_S);
}

// One click does one thing, the first that fits: raccoon, caterpillar, then the bed with its
// harvest, clearing or watering. The values 0.9 and 0.96 lie on either side of the limit above
// which a bed isn't watered any more.
TEST_F(FarmBesucherTest, KlickReihenfolge) {
    r.kasse = 0;
    beet(0) = Beet::neu(Stufe::TReif);
    beet(1) = Beet::neu(Stufe::TWelk);
    beet(1).letzte = Sorte::Tomate;
    beet(2) = Beet::neu(Stufe::TJung);
    beet(2).wasser = 0.9;
    beet(3) = Beet::neu(Stufe::TJung);
    beet(3).wasser = 0.96;

    // The raccoon first (60 px above its feet), then the caterpillar, then the beds.
    m.waschbaer = Waschbaer{0, fuss(0) + WASCHBAER_VERSATZ, 0};
    m.raupe = Raupe{0, 0};
    EXPECT_TRUE(m.klick(m.waschbaer->pos + engine::Vec2{0, -60}));
    EXPECT_FALSE(m.waschbaer);
    EXPECT_TRUE(m.raupe);
    EXPECT_TRUE(m.klick(m.raupe_pos() + engine::Vec2{30, 0}));
    EXPECT_FALSE(m.raupe);
    // The coins started at 0, so these 3 come from chasing visitors alone.
    EXPECT_DOUBLE_EQ(r.kasse, 3);
    EXPECT_EQ(meldungen(), (Strings{"FM_WASCHBAER_WEG", "FM_RAUPE_WEG"}));
    EXPECT_EQ(beet(0).stufe, Stufe::TReif) << "chasing a visitor harvests nothing";

    // The same click selects the bed and harvests it.
    klicke_beet(0);
    EXPECT_EQ(m.auswahl, 0);
    EXPECT_EQ(m.lager_von(Sorte::Tomate), 5);
    klicke_beet(1);
    EXPECT_TRUE(beet(1).leer());
    // This differs from the bot's own clearing, which keeps the crop in mind so that the bed is
    // sown again.
    EXPECT_FALSE(beet(1).letzte) << "cleared by hand: the bot leaves it empty";
    klicke_beet(2);
    EXPECT_EQ(beet(2).wasser, 1.0);
    EXPECT_GT(m.spritzer[2], 0);
    klicke_beet(3);
    EXPECT_EQ(beet(3).wasser, 0.96) << "full enough";
    EXPECT_EQ(meldungen(), (Strings{"FM_GEERNTET_TOMATE", "FM_ABGERAEUMT", "H_GEGOSSEN"}));

    // Where a front bed overlaps the back row, the front bed wins; beside all beds the
    // selection stays.
    const engine::Vec2 ueberlapp{170, 450};
    // Both beds have to contain the point first, otherwise the click below would say nothing about
    // which one wins.
    EXPECT_TRUE(FarmModell::im_feld(0, ueberlapp));
    EXPECT_TRUE(FarmModell::im_feld(6, ueberlapp));
    EXPECT_TRUE(m.klick(ueberlapp));
    EXPECT_EQ(m.auswahl, 0);
    const int vorher = m.auswahl;
    // The return value says whether the click hit something on the farm; here it did not, and the
    // selection must survive that.
    EXPECT_FALSE(m.klick({1250, 150}));
    EXPECT_EQ(m.auswahl, vorher);
}

// ---------------------------------------------------------------- sale and the store

// A market that answers in the next frame.
engine::Async<bool> antwortet_spaeter(bool ja, Strings* gesehen, std::string ware, int64_t menge, double preis) {
    // Noted before the first wait, so the offer can be checked right after the press without
    // running a frame. The texts are taken by value because the coroutine outlives the call; the
    // list is only pointed to and must live until the answer.
    gesehen->push_back(ware + " " + std::to_string(menge) + " " + std::to_string(static_cast<int>(preis)));
    co_await engine::next_frame();
    co_return ja;
}

// The goods leave the store at the press, not at the answer. Whatever happens in between can then
// neither be sold twice nor be lost, and the amount and price stay those of the press.
TEST_F(FarmModellTest, VerkaufNimmtDasLagerBeimDrueckenAb) {
    for (bool angenommen : {true, false}) {
        SCOPED_TRACE(angenommen ? "angenommen" : "abgelehnt");
        // Starts over for each answer, or the sales count and the bed from the first round would
        // carry into the second.
        m._neu();
        r.meldungen.clear();
        Strings angebote;
        m.markt = [&](std::string w, int64_t n, double p, std::string) {
            return antwortet_spaeter(angenommen, &angebote, w, n, p);
        };
        r.kasse = 100;
        m.lager = {12, 3};
        m.preis = {2, 9};
        ASSERT_TRUE(m.verkaufen(Sorte::Tomate));
        EXPECT_EQ(angebote, (Strings{"tomate 12 2"}));
        EXPECT_TRUE(m.auf_markt);
        EXPECT_EQ(m.lager_von(Sorte::Tomate), 0);
        EXPECT_FALSE(m.verkaufen(Sorte::Melone)) << "one sale at a time";
        EXPECT_FALSE(m.kann_verkaufen(Sorte::Melone));

        // While the market answers: a harvest comes in, the restaurant takes what it finds, the
        // price moves.
        beet(0) = Beet::neu(Stufe::TReif);
        m.ernten(0);
        // Twelve tomatoes are out on the offer, so a request for 20 finds only the five just
        // harvested.
        EXPECT_EQ(m.nimm("tomate", 20), 5) << "only what came in after the press";
        EXPECT_EQ(m.nimm("melone", 1), 1);
        // Lowered while the offer is open; a payment at the current price would come to 12 instead
        // of 24.
        m.preis = {1, 9};

        // Resumes the waiting market, and with it the rest of the sale.
        engine::Scheduler::instance().run_frame(0.016);
        EXPECT_FALSE(m.auf_markt);
        EXPECT_EQ(m.lager, (std::array<int64_t, 2>{0, 2}));
        EXPECT_EQ(m.verkauft, 12);
        // When the market refuses, the farm pays for the goods itself: 100 + 12 * 2 = 124. When it
        // accepts, no coins come in yet. The count of goods sold rises by 12 either way.
        EXPECT_DOUBLE_EQ(r.kasse, angenommen ? 100 : 124) << "at the price of the press";
        if (angenommen)
            EXPECT_EQ(meldungen(), (Strings{"FM_GEERNTET_TOMATE", "MK_AUF_MARKT", "MK_ERKLAERUNG"}));
        else
            EXPECT_EQ(meldungen(), (Strings{"FM_GEERNTET_TOMATE", "FM_VERKAUFT"}));
        EXPECT_TRUE(m.kann_verkaufen(Sorte::Melone));
    }
}

// An offer under way is kept in the save with an id of its own, so that after a restart the server
// can be asked what became of it.
TEST_F(FarmModellTest, OffeneAngeboteWerdenGespeichertUndBeimNaechstenStartGeklaert) {
    Strings kennungen;
    m.markt = [&](std::string, int64_t, double, std::string k) -> engine::Async<bool> {
        kennungen.push_back(k);
        // The inner lambda is the coroutine and gets the id as a parameter. A capture would be
        // gone at its first wait, because the lambda object itself dies with this statement.
        return [](std::string) -> engine::Async<bool> {
            co_await engine::next_frame();
            co_await engine::next_frame();
            co_return true;
        }(k);
    };
    m.lager = {6, 2};
    m.preis = {2, 7};
    ASSERT_TRUE(m.verkaufen(Sorte::Tomate));
    // Without this save, quitting before the answer would bring back a file with the goods still
    // in store, though they may already be on the market.
    EXPECT_EQ(r.gespeichert, 1) << "saved at the press: the goods are out";
    Json d = Json::object();
    // Taken before any frame runs, so the offer is still open in it; all the cases below load this
    // same state.
    m.nach_json(d);
    EXPECT_EQ(d["lager"], Json::parse(R"({"tomate":0,"melone":2})")) << "never saved as still in store";
    ASSERT_EQ(d["markt_offen"].size(), 1u);
    EXPECT_EQ(d["markt_offen"][0]["ware"], "tomate");
    EXPECT_EQ(d["markt_offen"][0]["menge"], 6);
    EXPECT_EQ(d["markt_offen"][0]["preis"], 2);
    ASSERT_EQ(kennungen.size(), 1u);
    EXPECT_EQ(d["markt_offen"][0]["kennung"], kennungen[0]);
    // A search that may only match at position 0, which makes it a test for the prefix.
    EXPECT_EQ(kennungen[0].rfind("farm-", 0), 0u);

    // The game ends before the answer. The next start asks the server about each offer.
    struct Fall {
        const char* name;
        // True: the server has the offer. False: it doesn't know it. Empty: no answer came, which
        // must not be read as a no.
        std::optional<bool> antwort;
        int64_t lager, verkauft;
        size_t offen;
    };
    // Six tomatoes are at stake. They count as sold, or they return to the store, or the offer
    // stays open and neither number moves until a later start can ask again.
    const Fall faelle[] = {
        {"vom Server genommen", true, 0, 6, 0},
        {"nie angekommen", false, 6, 0, 0},
        {"keine Antwort", std::nullopt, 0, 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        FarmModell neu{2};
        neu.aus_json(d);
        ASSERT_EQ(neu.markt_offen.liste().size(), 1u);
        EXPECT_FALSE(neu.auf_markt) << "a new sale may start meanwhile";
        Strings gefragt;
        neu.markt_frage = [&](std::string k) -> engine::Async<std::optional<bool>> {
            gefragt.push_back(k);
            return [](std::optional<bool> a) -> engine::Async<std::optional<bool>> {
                co_await engine::next_frame();
                co_return a;
            }(f.antwort);
        };
        neu.klaere_markt();
        // The second call must not ask again, otherwise goods the server doesn't know would be put
        // back twice.
        neu.klaere_markt();  // once per start
        engine::Scheduler::instance().run_frame(0.016);
        EXPECT_EQ(gefragt, kennungen);
        EXPECT_EQ(neu.lager_von(Sorte::Tomate), f.lager);
        EXPECT_EQ(neu.verkauft, f.verkauft);
        EXPECT_EQ(neu.markt_offen.liste().size(), f.offen);
        // Only a settled offer changes the farm, so without an answer there is nothing to save.
        EXPECT_EQ(neu.eigener_rahmen().gespeichert, f.antwort ? 1 : 0);
    }
    // Done here and not left to TearDown, because the lambdas refer to local lists that are gone
    // by then.
    engine::Scheduler::instance().reset();
}

// farm.json as builds before the shared book of open offers wrote it, ids with their own digits.
TEST_F(FarmModellTest, OffeneAngeboteEinesAelterenSpielstands) {
    // The open offers are kept under the same keys as before, so an older save has to load and be
    // written again without any change to them.
    const Json alt = Json::parse(R"({"version":1,"zeit":1798000000,"auftrag":1,
        "lager":{"tomate":1,"melone":0},"preis":{"tomate":2,"melone":9},"preis_takt":0.5,"verkauft":12,
        "markt_offen":[{"kennung":"farm-3b0c9a1f00e4d271","ware":"tomate","menge":6,"preis":2},
                       {"kennung":"farm-e0417c2a9b3d55f1","ware":"melone","menge":3,"preis":9}]})");
    FarmModell neu{2};
    neu.aus_json(alt);
    EXPECT_EQ(neu.lager_von(Sorte::Tomate), 1) << "goods on an offer are not in the store";
    Json d = Json::object();
    neu.nach_json(d);
    // The beds are not compared: this save has none, and writing it adds twelve empty ones.
    for (const char* k : {"lager", "preis", "verkauft", "markt_offen"}) EXPECT_EQ(d[k], alt[k]) << k;

    // The server holds the tomatoes; the melons never reached it.
    Strings gefragt;
    neu.markt_frage = [&](std::string k) -> engine::Async<std::optional<bool>> {
        gefragt.push_back(k);
        return [](bool da) -> engine::Async<std::optional<bool>> {
            co_await engine::next_frame();
            co_return da;
        }(k == "farm-3b0c9a1f00e4d271");
    };
    neu.klaere_markt();
    engine::Scheduler::instance().run_frame(0.016);
    // Both offers are asked about, in the order of the file and within one frame.
    EXPECT_EQ(gefragt, (Strings{"farm-3b0c9a1f00e4d271", "farm-e0417c2a9b3d55f1"}));
    EXPECT_TRUE(neu.markt_offen.leer());
    EXPECT_EQ(neu.lager_von(Sorte::Tomate), 1);
    EXPECT_EQ(neu.lager_von(Sorte::Melone), 3);
    // The 12 from the file plus the six tomatoes the server holds. The three melons went back to
    // the store and so don't count.
    EXPECT_EQ(neu.verkauft, 18);
}

TEST_F(FarmModellTest, OffeneAngeboteAusKaputterDatei) {
    // Only the first entry is usable. The others lack an id, name goods the farm doesn't have,
    // offer nothing, or aren't an object; each is dropped without spoiling its neighbours.
    m.aus_json(Json::parse(R"({"markt_offen":[{"kennung":"farm-1","ware":"melone","menge":3,"preis":99},
                                               {"kennung":"","ware":"tomate","menge":3},
                                               {"kennung":"farm-2","ware":"krabbe","menge":3},
                                               {"kennung":"farm-3","ware":"tomate","menge":0},
                                               "farm-4"]})"));
    ASSERT_EQ(m.markt_offen.liste().size(), 1u);
    EXPECT_EQ(m.markt_offen.liste()[0].kennung, "farm-1");
    EXPECT_EQ(m.markt_offen.liste()[0].preis, 10) << "within the melon's bounds";
}

// A take returns what was really handed over, which may be less than asked for; the caller has to
// count with that number.
TEST_F(FarmModellTest, LagerFuerDasRestaurant) {
    m.lager = {4, 1};
    EXPECT_EQ(m.waren(), (Strings{"tomate", "melone"}));
    EXPECT_EQ(m.menge("tomate"), 4);
    EXPECT_EQ(m.menge("krabbe"), 0);
    EXPECT_EQ(m.nimm("tomate", 3), 3);
    EXPECT_EQ(m.nimm("melone", 5), 1);
    EXPECT_EQ(m.nimm("melone", 1), 0);
    // A negative amount is treated as nothing, or it would add goods to the store.
    EXPECT_EQ(m.nimm("tomate", -2), 0);
    EXPECT_EQ(m.nimm("orange", 1), 0);
    EXPECT_EQ(m.lager, (std::array<int64_t, 2>{1, 0}));
    // Only the first two takes moved anything; the four that returned 0 or were mere questions
    // don't save.
    EXPECT_EQ(r.gespeichert, 2) << "the farm saves after each take";
    EXPECT_EQ(m.als_lager(), &m);
}

TEST_F(FarmModellTest, PreiseBleibenInIhrenGrenzen) {
    std::map<int, int> tomate, melone;
    // 24000 steps, that is 400 hours, give the prices time to reach both ends of their range. With
    // the fixed seed the course is the same in each run.
    for (int i = 0; i < 60 * 400; ++i) {
        m.schritt(MINUTE);
        ++tomate[m.preis_von(Sorte::Tomate)];
        ++melone[m.preis_von(Sorte::Melone)];
    }
    // The maps are sorted by price, so the first and last keys are the lowest and highest seen.
    // Comparing them exactly fails both when a bound is crossed and when it isn't reached.
    EXPECT_EQ(tomate.begin()->first, 1);
    EXPECT_EQ(tomate.rbegin()->first, 2);
    EXPECT_EQ(melone.begin()->first, 6);
    EXPECT_EQ(melone.rbegin()->first, 10);
    EXPECT_GT(m.preis_takt, 0);
    EXPECT_LE(m.preis_takt, PREIS_TAKT_MAX);
}

// ---------------------------------------------------------------- tasks and the map

TEST_F(FarmModellTest, AuftraegeUndPfeil) {
    // A new farm: the ripe tomato in bed 0, a thirsty young one in bed 1.
    EXPECT_EQ(m.beet(0).stufe, Stufe::TReif);
    EXPECT_EQ(m.beet(1).stufe, Stufe::TJung);
    // Below the 0.2 at which a bed counts as thirsty, so the new farm has one ripe and one thirsty
    // bed, which makes the 2 on the map.
    EXPECT_EQ(m.beet(1).wasser, 0.15);
    EXPECT_EQ(m.karten_status(), (sulvan::KartenStatus{2, false}));
    EXPECT_EQ(m.hilfe_beet(), 0);
    EXPECT_FALSE(m._auftrag_erfuellt(0));
    klicke_beet(0);
    EXPECT_TRUE(m._auftrag_erfuellt(0));
    r.auftrag_nr = 1;
    // Selling is done with a button, so no bed gets the arrow during this task.
    EXPECT_FALSE(m.hilfe_beet());
    EXPECT_FALSE(m._auftrag_erfuellt(1));
    m.verkaufen(Sorte::Tomate);  // no market: paid at once
    EXPECT_TRUE(m._auftrag_erfuellt(1));
    r.auftrag_nr = 2;
    EXPECT_EQ(m.hilfe_beet(), 2) << "no melon yet";
    r.kasse = 10;
    m.auswahl = 2;
    ASSERT_TRUE(m.saeen(Sorte::Melone));
    EXPECT_EQ(m.hilfe_beet(), 1) << "now water bed 1";
    // The melon alone isn't enough; the young tomato has to be watered as well.
    EXPECT_FALSE(m._auftrag_erfuellt(2));
    klicke_beet(1);
    EXPECT_TRUE(m._auftrag_erfuellt(2));
    EXPECT_FALSE(m.hilfe_beet());
}

// Three beds need a hand: 0 is ripe, 1 withered and 2 thirsty. Bed 3 has exactly 0.2, which is
// still enough, and an empty bed needs nothing even without water. Only 0 and 2 count as thirsty,
// as a withered plant can't be helped by watering.
TEST_F(FarmModellTest, KartenstatusZaehltJedesBeetEinmal) {
    leere_farm();
    beet(0) = Beet::neu(Stufe::TReif);
    beet(0).wasser = 0.1;  // ripe and thirsty: once
    beet(1) = Beet::neu(Stufe::TWelk);
    beet(1).wasser = 0;
    beet(2) = Beet::neu(Stufe::MBluete);
    beet(2).wasser = 0.19;
    beet(3) = Beet::neu(Stufe::MBluete);
    beet(3).wasser = 0.2;
    beet(4) = Beet::neu(Stufe::Leer);
    beet(4).wasser = 0;
    EXPECT_EQ(m.karten_status(), (sulvan::KartenStatus{3, false}));
    EXPECT_EQ(m.durstige_beete(), 2);
}

// ---------------------------------------------------------------- save

TEST_F(FarmModellTest, SpielstandRundreise) {
    // The values differ from those of a new or empty farm wherever possible, so that a key that is
    // written but not read shows up.
    leere_farm();
    beet(4) = Beet::neu(Stufe::MKlein, true);
    beet(4).rest_min = 3.5;
    beet(4).wasser = 0.4;
    beet(4).letzte = Sorte::Melone;
    beet(5) = Beet::neu(Stufe::TReif);
    beet(5).ernten = 2;
    beet(5).reif_h = 1.25;
    beet(5).letzte = Sorte::Tomate;
    beet(6) = Beet::neu(Stufe::Leer, true);  // cleared by hand: no `letzte`
    m.lager = {7, 3};
    m.preis = {1, 10};
    m.preis_takt = 0.42;
    m.verkauft = 99;
    Json d = Json::object();
    m.nach_json(d);
    for (const char* k : {"beete", "lager", "preis", "preis_takt", "verkauft"}) EXPECT_TRUE(d.contains(k)) << k;
    EXPECT_EQ(d["beete"].size(), 12u);
    EXPECT_EQ(d["beete"][4], Json::parse(R"({"stufe":"m_klein","rest_min":3.5,"wasser":0.4,"ernten":0,"reif_h":0.0,
                                            "modem":true,"letzte":"melone"})"));
    // The missing key means that nothing is to be sown here.
    EXPECT_FALSE(d["beete"][6].contains("letzte"));
    EXPECT_EQ(d["lager"], Json::parse(R"({"tomate":7,"melone":3})"));

    FarmModell neu{1};
    // Passed through text like a real file, so number formats are part of the comparison.
    neu.aus_json(Json::parse(d.dump()));
    Json wieder = Json::object();
    neu.nach_json(wieder);
    // Comparing the second save with the first covers every stored value without naming each one.
    EXPECT_EQ(wieder, d);
}

// Each wrong value is mended by itself: numbers are brought into range, unreadable ones replaced
// by a default, and the rest of the bed or farm is kept.
TEST_F(FarmModellTest, SpielstandMitLueckenUndFalschenWerten) {
    m.aus_json(Json::parse(R"({"beete":[{"stufe":"t_gruen","rest_min":2,"wasser":0.5,"ernten":1,"reif_h":0},
                                         {"stufe":"m_reif","wasser":7,"ernten":9,"reif_h":"x","modem":true},
                                         {"stufe":"kaktus","modem":true},
                                         17,
                                         {"stufe":"t_jung","rest_min":-4,"letzte":""},
                                         {"stufe":"t_reif","letzte":"melone","wasser":null}],
                               "lager":{"tomate":-3,"melone":4.9},"preis":{"tomate":7,"melone":"teuer"},
                               "preis_takt":"bald","verkauft":-1})"));
    EXPECT_EQ(m.beet(0).stufe, Stufe::TGruen);
    EXPECT_EQ(m.beet(0).rest_min, 2);
    EXPECT_EQ(m.beet(0).letzte, Sorte::Tomate) << "from the stage";
    EXPECT_EQ(m.beet(1).stufe, Stufe::MReif);
    EXPECT_EQ(m.beet(1).wasser, 1.0);
    // Nine harvests are more than a melon can have, so the count is cut to its single one.
    EXPECT_EQ(m.beet(1).ernten, 1);
    EXPECT_EQ(m.beet(1).reif_h, 0);
    EXPECT_TRUE(m.beet(1).modem);
    EXPECT_EQ(m.beet(1).letzte, Sorte::Melone);
    EXPECT_TRUE(m.beet(2).leer()) << "an unknown stage is an empty bed";
    EXPECT_TRUE(m.beet(2).modem);
    EXPECT_FALSE(m.beet(2).letzte);
    EXPECT_TRUE(m.beet(3).leer());
    EXPECT_EQ(m.beet(4).rest_min, 0);
    // A missing key is filled in from the stage, as in bed 0, but a key that is there and empty
    // counts as the player's choice.
    EXPECT_FALSE(m.beet(4).letzte) << "an empty `letzte` stays empty";
    // A stored crop wins over the one the stage suggests, even if the two don't match.
    EXPECT_EQ(m.beet(5).letzte, Sorte::Melone);
    EXPECT_EQ(m.beet(5).wasser, WASSER_NEU);
    for (int i = 6; i < BEETE; ++i) EXPECT_TRUE(m.beet(i).leer()) << "filled up to twelve";
    // A negative stock becomes 0, and 4.9 is cut to 4, not rounded up.
    EXPECT_EQ(m.lager, (std::array<int64_t, 2>{0, 4}));
    // The tomato's 7 is brought down to its highest price of 2; the melon's text is no number and
    // gives the default of 8.
    EXPECT_EQ(m.preis, (std::array<int, 2>{2, 8}));
    EXPECT_EQ(m.preis_takt, PREIS_TAKT_START);
    EXPECT_EQ(m.verkauft, 0);

    // Loading replaces the whole farm: nothing of the beds and prices loaded above may remain.
    m.aus_json(Json::object());
    for (int i = 0; i < BEETE; ++i) EXPECT_TRUE(m.beet(i).leer());
    EXPECT_EQ(m.preis, (std::array<int, 2>{2, 8}));
}

// ---------------------------------------------------------------- self-check and catch-up

TEST_F(FarmModellTest, SelbsttestBestehtAufNeuerUndGespielterFarm) {
    // The check returns a list of failures, so an empty list is a pass.
    EXPECT_EQ(m.selbsttest(), Strings{});
    m.lager = {40, 3};
    r.auftrag_nr = AUFTRAEGE;
    for (int i = 0; i < 200; ++i) m.schritt(MINUTE);
    EXPECT_EQ(m.selbsttest(), Strings{});
    // The farm's own steps don't call the bot, so an entry here could only have come from the
    // check.
    EXPECT_TRUE(bot_bericht.empty()) << "the check's bot reports stay in the check";
}

TEST_F(FarmModellTest, AufholenZaehltGereiftVerfaultUndDurstig) {
    leere_farm();
    beet(0) = Beet::neu(Stufe::TSetzling, true);  // ripe after 20 minutes, rotten after 2 h more
    beet(1) = Beet::neu(Stufe::MSetzling);        // dries out after 21 minutes, stands thirsty
    // Mutes the messages, as nobody is there to read them during a catch-up.
    r.still = true;
    m._vor_aufholen(3);
    sulvan::AufholSummen s;
    // Three hours in minutes. The tomato is ripe at minute 20 and withers a little after minute
    // 140; the melon stops growing once it is dry and so never ripens.
    for (int i = 0; i < 180; ++i) m._aufhol_schritt(MINUTE, s);
    // The first two are sums over all steps, the third is the number of thirsty beds at the end.
    // The withered tomato isn't among them.
    EXPECT_EQ(m._aufhol_summen(s), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(beet(0).stufe, Stufe::TWelk);
    EXPECT_TRUE(r.meldungen.empty());
}

// ---------------------------------------------------------------- the sale against the server

struct FarmMarktTest : ::testing::Test {
    void TearDown() override {
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
};

// Sells the same four melons against each kind of answer, including a server that can't be
// reached, and compares both sides: the farm's coins and the market's list.
TEST_F(FarmMarktTest, ServerNimmtAnLehntAbOderFehlt) {
    for (const online_test::MarktAntwort& f : online_test::markt_antworten()) {
        SCOPED_TRACE(f.name);
        online_test::MarktRunde runde(f);
        ASSERT_TRUE(runde.bereit());
        online_test::Geraet& g = runde.geraet;

        FarmModell m{3};
        m._neu();
        // Payments go to the frame's own coins instead of the city's, so the 10 set next is the
        // whole balance.
        m.eigener_rahmen().stadt_kasse = false;
        m.eigener_rahmen().kasse = 10;
        m.lager = {0, 4};
        m.preis = {2, 7};
        ASSERT_TRUE(m.verkaufen(Sorte::Melone));
        ASSERT_TRUE(online_test::bis({&g}, [&] { return !m.auf_markt; }));
        EXPECT_EQ(m.verkauft, 4);
        EXPECT_EQ(m.lager_von(Sorte::Melone), 0);
        // Refused or unreachable, the farm pays 4 * 7 itself, so 10 becomes 38. Accepted, the
        // coins stay as they are.
        EXPECT_DOUBLE_EQ(m.eigener_rahmen().kasse, f.angenommen ? 10 : 38);
        if (!f.server_weg) {
            auto markt = sulvan::test::hole(runde.server.base_url(), "/markt?code=" + g.stadt->code);
            ASSERT_EQ(markt.status, 200);
            ASSERT_EQ(markt.daten["angebote"].size(), f.angenommen ? 1u : 0u);
            // The entry is read only when one is expected; otherwise the list is empty and has no
            // first element.
            if (f.angenommen) {
                const Json& a = markt.daten["angebote"][0];
                EXPECT_EQ(a.value("ware", ""), "melone");
                EXPECT_EQ(a.value("menge", 0), 4);
                EXPECT_EQ(a.value("preis", 0), 7);
            }
        }
        // The device of this round is about to be destroyed, so the global pointer must not
        // outlast the round.
        sulvan::Stadt = nullptr;
    }
}

TEST_F(FarmMarktTest, OffeneAngeboteKlaerenSichMitDemServer) {
    sulvan::test::TestServer server;
    ASSERT_TRUE(server.start());
    online_test::Geraet g(server.base_url());
    ASSERT_TRUE(online_test::spielt_online(g));

    // The game ends right after the press: what is on disk is the farm of that moment.
    Json auf_platte = Json::object();
    {
        // The first model lives only in this block, like a game that was closed, so the second one
        // knows nothing but the saved state.
        FarmModell m{3};
        m._neu();
        m.lager = {8, 0};
        ASSERT_TRUE(m.verkaufen(Sorte::Tomate));
        // Saved before the answer is awaited: the state still holds the open offer, while the
        // server really receives it afterwards.
        m.nach_json(auf_platte);
        // The wait must end inside the block, because the running sale still works on `m`.
        ASSERT_TRUE(online_test::bis({&g}, [&] { return !m.auf_markt; }));  // the server took it
    }
    // And an offer that never reached the server.
    auf_platte["markt_offen"].push_back(
        {{"kennung", "farm-nie-gesendet"}, {"ware", "melone"}, {"menge", 3}, {"preis", 7}});

    FarmModell neu{4};
    neu.aus_json(auf_platte);
    ASSERT_EQ(neu.markt_offen.liste().size(), 2u);
    neu.klaere_markt();
    // Each offer leaves the list when its answer is in, so an empty list means that both are
    // settled.
    ASSERT_TRUE(online_test::bis({&g}, [&] { return neu.markt_offen.leer(); }));
    EXPECT_EQ(neu.lager_von(Sorte::Tomate), 0) << "on the market, not back in the store";
    // Loaded with 0 sold, the farm counts the eight tomatoes only now, after the server has
    // confirmed their offer.
    EXPECT_EQ(neu.verkauft, 8);
    EXPECT_EQ(neu.lager_von(Sorte::Melone), 3) << "never offered: back in the store";
    sulvan::Stadt = nullptr;
}

}  // namespace
