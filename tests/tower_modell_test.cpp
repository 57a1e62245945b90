// The control tower's model without a window: the hourly tariff, the pay of a shift with its
// clean bonus, overtime and record, fuel and maydays, the approach and holding, going to a place,
// go-around, touchdown and roll-out, the player's clicks, the shift's clock with its arrivals and
// end, hiding mid-shift, the save keys and the self-check.
#include "districts/tower/tower_modell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using sulvan::Flieger;
using sulvan::FlugZustand;
using sulvan::Json;
using sulvan::Piste;
using sulvan::TowerModell;
using sulvan::TowerZustand;
namespace t = sulvan::tower;

// A whole number, so that offsets such as `JETZT - 3600.5` stay exact in a double and the tests on
// the edge of the hour compare without rounding.
constexpr double JETZT = 1'780'000'000;
constexpr double FRAME = 1.0 / 60.0;

// Runs the model on a `FreierRahmen` that stands in for the screen: it supplies the wall clock and
// the balance, and collects the messages, the saves and the self-check's lines. Tests write the
// model's public fields to set up a situation, move time only through `schicht_schritt`, and read
// the outcome from the model or from `rahmen`.
struct TowerModellTest : ::testing::Test {
    sulvan::FreierRahmen rahmen;
    TowerModell m{11};

    // The balance of 100 is what the tests on hiding and on the self-check compare with as an
    // absolute value; the others measure the difference.
    void SetUp() override {
        rahmen.wand_uhr = JETZT;
        rahmen.kasse = 100;
        m.verbinde(rahmen);
    }

    // A running shift with nothing in the air and no arrivals unless a test wants them.
    void schicht() {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without a shift.
        ASSERT_TRUE(m._starte_schicht());
        // Far longer than the 145 s a shift can last, so the countdown to the next arrival cannot
        // run out.
        m.spawn_in = 1e9;
    }
    // An aircraft of a type at a point, in a state, with plenty of fuel; returns its nr.
    int flieger(int typ, engine::Vec2 pos, FlugZustand z = FlugZustand::Warten) {
        Flieger f;
        // Numbers come from the current size of the list, so they are unique only while no
        // aircraft has left between two calls. After the list is emptied they start at 1000 again.
        f.nr = 1000 + static_cast<int>(m.flieger.size());
        f.typ = typ;
        f.pos = pos;
        f.zustand = z;
        f.sprit = 1e6;
        // Puts the aircraft at the top of its own circle: y grows downwards, so the angle -π/2
        // points up, and {600, 500} gets the centre {600, 555}. A waiting aircraft therefore
        // starts out on its circle and does not jump in its first step.
        f.kreis = {pos.x, pos.y + 55};
        f.winkel = -std::numbers::pi / 2;
        // May move the list's storage, so references taken from `f()` earlier are no longer valid.
        // Tests keep the nr and look the aircraft up again.
        m.flieger.push_back(f);
        return f.nr;
    }
    // Looks the aircraft up afresh on each call. An ASSERT cannot be used in a function that
    // returns a value, so a missing nr is reported by EXPECT and the first aircraft stands in,
    // which needs a list that is not empty.
    Flieger& f(int nr) {
        Flieger* x = m.finde(nr);
        EXPECT_NE(x, nullptr) << nr;
        return x ? *x : m.flieger.front();
    }
    // Rounds the number of steps instead of summing up time, so 0.95 s is exactly 57 frames
    // whatever the rounding of 1/60.
    void schritte(double s, double dt = FRAME) {
        for (long i = std::lround(s / dt); i > 0; --i) m.schicht_schritt(dt);
    }
    // Counts over everything collected so far; a second message of the same kind gives 2 unless
    // the test clears the list in between.
    int meldungen(const std::string& schluessel) const {
        return static_cast<int>(std::count_if(rahmen.meldungen.begin(), rahmen.meldungen.end(),
                                              [&](const sulvan::Meldung& x) { return x.schluessel == schluessel; }));
    }
    Json gespeichert() const {
        Json d = Json::object();
        m.nach_json(d);
        return d;
    }
};

// --- tariff and pay

TEST_F(TowerModellTest, DieErstenDreiSchichtenEinerStundeZahlenVollJedeWeitereEinDrittel) {
    // Four shifts one after another, each with 30 Taler of fees and a go-around (no bonus).
    const int64_t erwartet[] = {30, 30, 30, 10, 10};
    // The starts lie 150 s apart, so the fifth comes 600 s after the first and none leaves the
    // hour on the way.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Asked before the new shift starts: at i = 3 three starts are already listed, so no fully
        // paid shift is left.
        EXPECT_EQ(m.karten_status().pflege, i < 3 ? 1 : 0);
        rahmen.wand_uhr = JETZT + i * 150.0;
        schicht();
        m.gebuehren = 30;
        m.gelandet = 10;
        // Without this go-around, 10 landings would earn the clean bonus and hide the plain
        // tariff: 30 in full, 30 / 3 = 10 in overtime.
        m.durchstarten = 1;
        const double vorher = rahmen.kasse;
        m._schicht_ende();
        EXPECT_EQ(m.ergebnis.lohn, erwartet[i]);
        EXPECT_EQ(m.ergebnis.ueberstunden, i >= 3);
        EXPECT_DOUBLE_EQ(rahmen.kasse - vorher, static_cast<double>(erwartet[i]));
    }
}

TEST_F(TowerModellTest, EinStartVerlaesstDieStundeNach3600Sekunden) {
    struct Fall {
        const char* name;
        // A negative value puts the start in the future.
        std::vector<double> vor_s;  // starts this many seconds before now
        int volle_uebrig;
        double tarif;
        // The rate for the shift whose own start is already in the list, so three entries still
        // pay in full and it takes a fourth to make overtime. `tarif` is the rate for a shift yet
        // to be started, where three entries are enough.
        double tarif_der_schicht;
    };
    // The look back of 3745 s is the hour plus the longest shift, 3600 + 145: a start that counted
    // when the shift began still counts when it is paid at its end.
    const Fall faelle[] = {
        {"none", {}, 3, 1.0, 1.0},
        {"three within the hour", {10, 1000, 3000}, 0, t::UEBERSTUNDEN, 1.0},
        {"one exactly an hour ago still counts", {3600, 10, 20}, 0, t::UEBERSTUNDEN, 1.0},
        {"one just over an hour ago is gone", {3600.5, 10, 20}, 1, 1.0, 1.0},
        {"a finished shift looks back 3745 s", {3740, 3000, 2000, 10}, 0, t::UEBERSTUNDEN, t::UEBERSTUNDEN},
        {"but not further", {3746, 3000, 2000, 10}, 0, t::UEBERSTUNDEN, 1.0},
        {"a start after now (clock set back) counts as now", {-7200, 10}, 1, 1.0, 1.0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        m.schichten_stunde.clear();
        for (double s : fall.vor_s) m.schichten_stunde.push_back(JETZT - s);
        EXPECT_EQ(m.volle_schichten_uebrig(), fall.volle_uebrig);
        EXPECT_EQ(m.karten_status().pflege, fall.volle_uebrig > 0 ? 1 : 0);
        // Has to come before `_tarif()`: the row with 3740 s needs its oldest start still in the
        // list here, while the checks below expect nothing older than an hour once both have been
        // called.
        EXPECT_DOUBLE_EQ(m._tarif_der_schicht(), fall.tarif_der_schicht);
        EXPECT_DOUBLE_EQ(m._tarif(), fall.tarif);
        for (double s : m.schichten_stunde) EXPECT_LE(JETZT - s, 3600.0);
        // A start in the future has been pulled back to now, otherwise a clock set back by two
        // hours would keep it in the list for three.
        for (double s : m.schichten_stunde) EXPECT_LE(s, JETZT);
    }
}

TEST_F(TowerModellTest, LohnMitSauberBonusNieUnterNull) {
    struct Fall {
        const char* name;
        // The bonus is 10 Taler and needs at least 5 landings with neither go-around nor mayday:
        // 12 + 10 = 22.
        int gelandet, durchstarten, maydays;
        // Already includes what maydays cost, 3 Taler each; hence 2 - 9 for one landing and three
        // maydays, which is then paid as 0 and takes nothing from the balance.
        double gebuehren;
        int64_t lohn;
        bool sauber;
    };
    const Fall faelle[] = {
        {"5 clean landings earn the bonus", 5, 0, 0, 12, 22, true},
        {"4 landings earn none", 4, 0, 0, 9, 9, false},
        {"a go-around costs the bonus", 8, 1, 0, 19, 19, false},
        {"a mayday costs the bonus", 8, 0, 1, 16, 16, false},
        {"maydays outweighing the fees pay 0", 1, 0, 3, 2 - 9, 0, false},
        {"fees are rounded to whole Taler", 2, 0, 0, 4.5, 5, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        m.zustand = TowerZustand::Bereit;
        // Makes each row the first shift of its hour. With the starts left in, the fourth row
        // would be paid at the overtime rate.
        m.schichten_stunde.clear();
        schicht();
        m.gelandet = fall.gelandet;
        m.durchstarten = fall.durchstarten;
        m.maydays = fall.maydays;
        m.gebuehren = fall.gebuehren;
        const double vorher = rahmen.kasse;
        m._schicht_ende();
        EXPECT_EQ(m.zustand, TowerZustand::Ende);
        EXPECT_EQ(m.ergebnis.lohn, fall.lohn);
        EXPECT_EQ(m.ergebnis.sauber, fall.sauber);
        EXPECT_FALSE(m.ergebnis.ueberstunden);
        EXPECT_DOUBLE_EQ(rahmen.kasse - vorher, static_cast<double>(fall.lohn));
    }
}

TEST_F(TowerModellTest, RekordNurBeiMehrLandungenUndGespeichertBeiStartUndEnde) {
    m.rekord = 6;
    schicht();
    EXPECT_EQ(rahmen.gespeichert, 1);
    // The refused start must not save either: the count is 2 after the end, one for the real start
    // and one for the end.
    EXPECT_FALSE(m._starte_schicht());  // not while one runs
    // Equalling the record is not enough; only the 7 landings of the second shift replace the 6.
    m.gelandet = 6;
    m._schicht_ende();
    EXPECT_EQ(rahmen.gespeichert, 2);
    EXPECT_FALSE(m.ergebnis.rekord);
    EXPECT_EQ(m.rekord, 6);
    schicht();
    m.gelandet = 7;
    m._schicht_ende();
    EXPECT_TRUE(m.ergebnis.rekord);
    EXPECT_EQ(m.rekord, 7);
    EXPECT_EQ(gespeichert()["rekord"], 7);
}

// --- aircraft

TEST_F(TowerModellTest, OhneSpritEinMaydayDasDreiTalerKostet) {
    schicht();
    const int nr = flieger(t::PROPELLER, {400, 300});
    // Fuel is counted in seconds of flight: after 0.4 s about 0.1 s is left, and the next 0.2 s
    // use it up.
    f(nr).sprit = 0.5;
    m._klick({400, 300});
    ASSERT_EQ(m.auswahl, nr);
    schritte(0.4);
    EXPECT_EQ(m.maydays, 0);
    schritte(0.2);
    EXPECT_EQ(m.maydays, 1);
    EXPECT_DOUBLE_EQ(m.gebuehren, -3);
    EXPECT_TRUE(m.flieger.empty());
    // The selection has to go with the aircraft, or it would name an nr that is no longer in the
    // list.
    EXPECT_FALSE(m.auswahl.has_value());
    EXPECT_EQ(meldungen("L_MAYDAY_WEG"), 1);
}

TEST_F(TowerModellTest, AnflugGehtNahDerMitteOderAmRandInsKreisen) {
    schicht();
    // Straight at the middle: holding starts within 160 px, on a circle 55 px below.
    const int mitte = flieger(t::ZWEIMOT, {1000, 380}, FlugZustand::Anflug);
    f(mitte).richtung = {-1, 0};
    while (f(mitte).zustand == FlugZustand::Anflug) m.schicht_schritt(FRAME);
    // The tolerance allows for the change to holding being noticed only at the end of a frame's
    // step.
    EXPECT_NEAR(f(mitte).pos.x, 800, 2);
    const engine::Vec2 start = f(mitte).pos;
    // The centre lies straight below the point where the approach ended, so the change to circling
    // causes no jump.
    EXPECT_EQ(f(mitte).kreis, (engine::Vec2{start.x, start.y + 55}));
    schritte(1.0);
    const double r = std::hypot(f(mitte).pos.x - f(mitte).kreis.x, f(mitte).pos.y - f(mitte).kreis.y);
    EXPECT_NEAR(r, 55, 0.01);
    EXPECT_GT(f(mitte).pos.x, start.x);  // clockwise on screen: rightwards over the top

    // Past the middle and out of the area: it circles where the player can still see it.
    const int vorbei = flieger(t::PROPELLER, {100, 700}, FlugZustand::Anflug);
    // A direction of length 1 (0.36 + 0.64) that leads down and to the left, so the aircraft is
    // beyond both edges of the visible area when its approach ends.
    f(vorbei).richtung = {-0.6f, 0.8f};
    while (f(vorbei).zustand == FlugZustand::Anflug) m.schicht_schritt(FRAME);
    const engine::Vec2 rand = f(vorbei).pos;
    // Exact equality holds because the position is set to the limits themselves: here the lower
    // left corner of `SICHTBAR`.
    EXPECT_EQ(rand.x, t::SICHTBAR.x);
    EXPECT_EQ(rand.y, t::SICHTBAR.y + t::SICHTBAR.h);
    EXPECT_EQ(f(vorbei).kreis, (engine::Vec2{rand.x, rand.y + 55}));
}

TEST_F(TowerModellTest, BelegterPlatzLaesstDurchstartenUndKostetDenBonus) {
    schicht();
    const engine::Vec2 von = t::PISTEN[0].von;
    const int nr = flieger(t::PROPELLER, {von.x + 40, von.y}, FlugZustand::ZumZiel);
    f(nr).ziel = Piste::Bahn;
    // Longer than the 0.6 s flown below, so the runway is still taken when the aircraft arrives.
    m.belegt[0] = 2.0;
    schritte(0.6);
    EXPECT_EQ(m.durchstarten, 1);
    EXPECT_EQ(meldungen("L_DURCHSTARTEN"), 1);
    EXPECT_EQ(f(nr).zustand, FlugZustand::Warten);
    EXPECT_FALSE(f(nr).ziel.has_value());
    // The go-around lifts it clear of the runway's start, back to circling and without a target,
    // so the player has to send it again.
    EXPECT_LT(f(nr).pos.y, von.y - 50);
    // Enough landings for the bonus: without the go-around the pay would be 24, not 14.
    m.gelandet = 6;
    m.gebuehren = 14;
    m._schicht_ende();
    EXPECT_FALSE(m.ergebnis.sauber);
    EXPECT_EQ(m.ergebnis.lohn, 14);
}

TEST_F(TowerModellTest, AufsetzenBelegtDenPlatzUndRolltLangsamerWerdendAus) {
    struct Fall {
        const char* name;
        int typ;
        Piste piste;
        // How long the place stays taken from touchdown. It outlasts the roll-out by 0.4 s, or 0.3
        // s on the pad, so the place is still blocked for a moment after the landing has counted.
        double belegt_s;
        double gelandet_nach_s;
    };
    const Fall faelle[] = {
        {"propeller on the runway", t::PROPELLER, Piste::Bahn, 4.0, 3.6},
        {"twin on the runway", t::ZWEIMOT, Piste::Bahn, 4.0, 3.6},
        {"seaplane on the water lane", t::WASSER, Piste::Wasser, 4.0, 3.6},
        {"helicopter on the pad", t::HELI, Piste::Heli, 2.5, 2.2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        m.zustand = TowerZustand::Bereit;
        schicht();
        const auto& p = t::PISTEN[static_cast<size_t>(fall.piste)];
        // About 6 px from the place's start, near enough for the tiny step below to bring it down.
        const int nr = flieger(fall.typ, {p.von.x + 5, p.von.y + 3}, FlugZustand::ZumZiel);
        f(nr).ziel = fall.piste;
        // Selects it while it is still on its way, so that the touchdown has a selection to clear.
        m._klick({p.von.x + 5, p.von.y + 3});
        // So short that next to no time passes: the occupied time can be compared at its full
        // starting value.
        m.schicht_schritt(0.001);
        ASSERT_EQ(f(nr).zustand, FlugZustand::Landet);
        EXPECT_FALSE(m.auswahl.has_value());
        EXPECT_NEAR(m.belegt[static_cast<size_t>(fall.piste)], fall.belegt_s, 1e-9);
        EXPECT_FALSE(m._klick(f(nr).pos));  // a landing aircraft cannot be picked
        if (fall.typ != t::HELI) {
            // A quarter of the time covers 7/16 of the way, three quarters 15/16.
            const float laenge = p.bis.x - p.von.x;
            // 0.9 s is a quarter of 3.6 s. The way covered is 1 - (1 - u)², so u = 1/4 gives 1 -
            // 9/16 = 7/16, and u = 3/4 gives 15/16.
            m.schicht_schritt(0.9);
            EXPECT_NEAR(f(nr).pos.x, p.von.x + laenge * 7 / 16, 0.5);
            m.schicht_schritt(1.8);
            EXPECT_NEAR(f(nr).pos.x, p.von.x + laenge * 15 / 16, 0.5);
            EXPECT_EQ(f(nr).richtung, (engine::Vec2{1, 0}));
            // Brings the roll-out to 3.59 s, just before its end; the 0.02 s further down then
            // carry it past 3.6 s.
            m.schicht_schritt(fall.gelandet_nach_s - 2.7 - 0.01);
        } else {
            m.schicht_schritt(fall.gelandet_nach_s - 0.01);
        }
        EXPECT_EQ(m.gelandet, 0);
        m.schicht_schritt(0.02);
        EXPECT_EQ(m.gelandet, 1);
        EXPECT_DOUBLE_EQ(m.gebuehren, t::TYPEN[static_cast<size_t>(fall.typ)].gebuehr);
        EXPECT_EQ(m.landungen_gesamt, 1);
        ASSERT_FALSE(rahmen.meldungen.empty());
        EXPECT_EQ(rahmen.meldungen.back().text, "+" + std::to_string(t::TYPEN[static_cast<size_t>(fall.typ)].gebuehr));
        // Ends the shift so the next row begins with an empty sky. The fourth row is already an
        // overtime shift, which does not matter, as the fees are checked before the pay is worked
        // out.
        m._schicht_ende();
        m.landungen_gesamt = 0;
        rahmen.meldungen.clear();
    }
}

// --- clicks

TEST_F(TowerModellTest, KlicksWaehlenSchickenUndWeisenFalschePlaetzeAb) {
    schicht();
    // No time passes in this test, so the aircraft stay where they are put and the distances to
    // each click are exact.
    const int heli = flieger(t::HELI, {600, 500});
    const int nah = flieger(t::PROPELLER, {630, 500});
    EXPECT_FALSE(m._klick({600, 600}));  // nothing selected, nothing near: nothing happens
    // 12 px from the helicopter and 18 px from the propeller plane; the click at 620 turns this
    // round to 20 and 10.
    EXPECT_TRUE(m._klick({612, 500}));
    EXPECT_EQ(m.auswahl, heli);  // the nearer of the two
    EXPECT_TRUE(m._klick({620, 500}));
    EXPECT_EQ(m.auswahl, nah);
    // An aircraft within reach takes precedence over the sky: 30 px below the helicopter picks it,
    // instead of sending the selected plane to circle there.
    EXPECT_TRUE(m._klick({600, 530}));
    EXPECT_EQ(m.auswahl, heli);

    // The runway zone for a helicopter: told where it lands, still selected.
    EXPECT_FALSE(m._klick({500, 400}));
    // A refused place returns false like a click that hits nothing; the message is what tells the
    // two apart.
    EXPECT_EQ(meldungen("L_FALSCH_HELI"), 1);
    EXPECT_EQ(m.auswahl, heli);
    EXPECT_EQ(f(heli).zustand, FlugZustand::Warten);
    EXPECT_FALSE(m._klick({700, 150}));  // the water lane neither
    EXPECT_EQ(meldungen("L_FALSCH_HELI"), 2);

    // The helipad sends it there and clears the selection.
    EXPECT_TRUE(m._klick({150, 250}));
    EXPECT_EQ(f(heli).zustand, FlugZustand::ZumZiel);
    EXPECT_EQ(f(heli).ziel, Piste::Heli);
    EXPECT_FALSE(m.auswahl.has_value());

    // A seaplane sent to the runway is told it lands on the water.
    const int see = flieger(t::WASSER, {900, 600});
    m._klick({900, 600});
    m._klick({300, 380});
    EXPECT_EQ(meldungen("L_FALSCH_WASSER"), 1);
    EXPECT_EQ(m.auswahl, see);
}

TEST_F(TowerModellTest, KlickInDenHimmelLaesstUmDenPunktKreisenAb55PixelRechts) {
    schicht();
    const int nr = flieger(t::ZWEIMOT, {1000, 600}, FlugZustand::Anflug);
    m._klick({1000, 600});
    EXPECT_TRUE(m._klick({700, 560}));
    EXPECT_FALSE(m.auswahl.has_value());
    EXPECT_EQ(f(nr).zustand, FlugZustand::Warten);
    EXPECT_EQ(f(nr).kreis, (engine::Vec2{700, 560}));
    // A step this short shows where the circle begins, at angle 0 and thus x = 700 + 55, before
    // the aircraft has moved along it.
    m.schicht_schritt(0.0001);
    EXPECT_NEAR(f(nr).pos.x, 755, 0.05);
    EXPECT_NEAR(f(nr).pos.y, 560, 0.05);
    // Then round the click, clockwise on screen (down first).
    schritte(0.5);
    EXPECT_GT(f(nr).pos.y, 560);
    EXPECT_NEAR(std::hypot(f(nr).pos.x - 700, f(nr).pos.y - 560), 55, 0.01);
}

TEST_F(TowerModellTest, ZumZielFliegtMitDemAnderthalbfachenTempoAnDenStartDesPlatzes) {
    schicht();
    // The same x as the start of the water lane, so the way there is exactly vertical.
    const int nr = flieger(t::WASSER, {390, 462});
    m._klick({390, 462});
    m._klick({800, 160});
    m.schicht_schritt(1.0);
    // 65 * 1.2 = 78 px in one second, which takes it from y = 462 to 384.
    EXPECT_NEAR(f(nr).pos.y, 462 - 65 * 1.2, 0.01);  // straight up at the lane's start
    EXPECT_EQ(f(nr).richtung, (engine::Vec2{0, -1}));
    // Flying on for 10 s would carry it far beyond the lane; the step has to stop at the place and
    // begin the landing.
    m.schicht_schritt(10);  // a long frame does not overshoot the place
    EXPECT_EQ(f(nr).zustand, FlugZustand::Landet);
    EXPECT_EQ(f(nr).ziel, Piste::Wasser);
}

// --- the shift

TEST_F(TowerModellTest, AnkuenfteBis120SekundenEndeSpaetestensNach145) {
    // Starts the shift directly, because `schicht()` would switch the arrivals off.
    ASSERT_TRUE(m._starte_schicht());
    EXPECT_EQ(m.karten_status().ereignis, true);
    schritte(0.95);
    EXPECT_TRUE(m.flieger.empty());  // the first comes after a second
    schritte(0.1);
    ASSERT_EQ(m.flieger.size(), 1u);
    std::set<int> typen;
    double bis_120 = 0;
    // The first arrival, already in the air, is counted here; its type is not entered in `typen`.
    int ankuenfte = 1;
    // The tolerance absorbs the rounding of some 7200 added frames, which could otherwise leave
    // the sum a hair under 120 and run one frame too many.
    while (m.t_schicht < 120 - 1e-9) {
        // Nobody lands and nobody runs dry: all of them keep circling.
        for (Flieger& x : m.flieger) x.sprit = 1e6;
        // A longer list means an arrival only because none leaves: nobody is sent to land, and the
        // fuel is topped up before each step.
        const size_t vorher = m.flieger.size();
        m.schicht_schritt(FRAME);
        if (m.flieger.size() > vorher) {
            ++ankuenfte;
            typen.insert(m.flieger.back().typ);
            const Flieger& neu = m.flieger.back();
            // From one of three edges, moved by its first frame.
            EXPECT_TRUE(neu.pos.y < -25 || neu.pos.x > 1305 || neu.pos.y > 745) << neu.pos.x << "," << neu.pos.y;
            // Fuel for 45 s, varied by 15 % either way: 38.25 to 51.75 s. The new aircraft is seen
            // here before the loop tops it up.
            EXPECT_GE(neu.sprit, 45 * 0.85);
            EXPECT_LT(neu.sprit, 45 * 1.15);
        }
        bis_120 = m.t_schicht;
    }
    // Intervals shrinking from about 7 to about 3.2 seconds: some 20 to 30 arrivals.
    EXPECT_GE(ankuenfte, 18);
    EXPECT_LE(ankuenfte, 32);
    EXPECT_EQ(typen.size(), 4u);
    EXPECT_NEAR(bis_120, 120, 0.02);
    const size_t in_der_luft = m.flieger.size();
    // The last top-up has to cover the remaining 25 s, or aircraft would run dry and count as
    // maydays.
    for (Flieger& x : m.flieger) x.sprit = 1e6;
    schritte(24.9);
    EXPECT_EQ(m.flieger.size(), in_der_luft);  // no arrivals after 120 s
    EXPECT_EQ(m.zustand, TowerZustand::Schicht);
    schritte(0.2);
    EXPECT_EQ(m.zustand, TowerZustand::Ende);  // 145 s: the rest vanish without a count
    EXPECT_TRUE(m.flieger.empty());
    EXPECT_EQ(m.maydays, 0);
    EXPECT_EQ(m.karten_status().ereignis, false);
}

TEST_F(TowerModellTest, LeererHimmelNach120SekundenBeendetSofort) {
    schicht();
    // With no arrivals the sky is empty from the start, yet the shift runs on: an empty sky ends
    // it only once 120 s have passed.
    schritte(119.9, 0.1);
    EXPECT_EQ(m.zustand, TowerZustand::Schicht);
    schritte(0.2, 0.1);
    EXPECT_EQ(m.zustand, TowerZustand::Ende);
    EXPECT_EQ(m.rest_s(), 0);
}

TEST_F(TowerModellTest, VersteckenBeendetDieSchichtUndZahltSofort) {
    schicht();
    flieger(t::PROPELLER, {500, 500});
    m.gelandet = 3;
    m.gebuehren = 7;
    // Taken after the start, which saves as well, so that only the save made by hiding is counted.
    const int vorher = rahmen.gespeichert;
    m.verstecke();
    EXPECT_EQ(m.zustand, TowerZustand::Bereit);
    EXPECT_DOUBLE_EQ(rahmen.kasse, 107);
    EXPECT_EQ(m.ergebnis.lohn, 7);
    EXPECT_TRUE(m.flieger.empty());
    EXPECT_EQ(rahmen.gespeichert, vorher + 1);
    // The result board goes back to ready as well; hiding a ready tower changes nothing.
    schicht();
    // Pays and saves by itself; hiding afterwards only moves the tower from `Ende` to `Bereit`.
    m._schicht_ende();
    ASSERT_EQ(m.zustand, TowerZustand::Ende);
    m.verstecke();
    EXPECT_EQ(m.zustand, TowerZustand::Bereit);
    const double kasse = rahmen.kasse;
    m.verstecke();
    EXPECT_DOUBLE_EQ(rahmen.kasse, kasse);
}

// --- save and self-check

TEST_F(TowerModellTest, SpielstandHinUndZurueck) {
    m.rekord = 17;
    m.landungen_gesamt = 240;
    m.schichten_stunde = {JETZT - 100, JETZT - 20};
    const Json d = gespeichert();
    // Compares the whole object, so a key added to or missing from the model's part of the save
    // fails here.
    EXPECT_EQ(d, Json::parse(R"({"rekord":17,"schichten":[1779999900.0,1779999980.0],"gesamt":240})"));
    TowerModell n{3};
    n.verbinde(rahmen);
    n.aus_json(d);
    EXPECT_EQ(n.rekord, 17);
    EXPECT_EQ(n.landungen_gesamt, 240);
    EXPECT_EQ(n.schichten_stunde, m.schichten_stunde);
    EXPECT_EQ(n.zustand, TowerZustand::Bereit);

    struct Fall {
        const char* name;
        const char* json;
        int64_t rekord, gesamt;
        // In the mixed list only two of the three numbers 1, 2.5 and -4 are kept, so being a
        // number is not enough for an entry to count.
        size_t schichten;
    };
    const Fall faelle[] = {
        {"empty", "{}", 0, 0, 0},
        {"total missing: the record", R"({"rekord":9})", 9, 9, 0},
        {"non-numbers in the list are dropped", R"({"schichten":[1,"x",null,2.5,-4]})", 0, 0, 2},
        {"wrong types take the defaults", R"({"rekord":"viel","gesamt":[],"schichten":{}})", 0, 0, 0},
        {"negative counts are held at 0", R"({"rekord":-3,"gesamt":-8})", 0, 0, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Loads into the same model each time, so values missing from the JSON have to be reset:
        // the first row must turn the 17 and 240 loaded above into 0.
        n.aus_json(Json::parse(fall.json));
        EXPECT_EQ(n.rekord, fall.rekord);
        EXPECT_EQ(n.landungen_gesamt, fall.gesamt);
        EXPECT_EQ(n.schichten_stunde.size(), fall.schichten);
    }
}

TEST_F(TowerModellTest, SelbsttestFliegtMitIdealemLotsenUndStelltAllesWiederHer) {
    m.rekord = 3;
    m.landungen_gesamt = 50;
    // A full hour of starts, besides a record and a total, gives the self-check something to
    // disturb; all of it has to be back afterwards, the balance included.
    m.schichten_stunde = {JETZT - 10, JETZT - 20, JETZT - 30};
    // The list holds the problems found, so an empty one means passed; comparing whole lists
    // prints the entries when it fails.
    EXPECT_EQ(m.selbsttest(), std::vector<std::string>{});
    ASSERT_FALSE(rahmen.pruef_zeilen.empty());
    EXPECT_LE(rahmen.pruef_zeilen.size(), 3u);
    for (const std::string& z : rahmen.pruef_zeilen) {
        int gelandet = -1, durch = -1, mayday = -1, lohn = -1;
        // Pins the format of the line: all four numbers must be read, in this order.
        ASSERT_EQ(
            std::sscanf(z.c_str(), "gelandet=%d durchstarten=%d mayday=%d lohn=%d", &gelandet, &durch, &mayday, &lohn),
            4)
            << z;
        EXPECT_GE(lohn, 0);
    }
    int gelandet = 0;
    // Only the last of the up to three lines has to reach 15 landings; earlier ones may stay
    // below.
    std::sscanf(rahmen.pruef_zeilen.back().c_str(), "gelandet=%d", &gelandet);
    EXPECT_GE(gelandet, 15);
    EXPECT_EQ(m.zustand, TowerZustand::Bereit);
    EXPECT_EQ(m.rekord, 3);
    EXPECT_EQ(m.landungen_gesamt, 50);
    EXPECT_EQ(m.schichten_stunde.size(), 3u);
    EXPECT_DOUBLE_EQ(rahmen.kasse, 100);
}

}  // namespace
