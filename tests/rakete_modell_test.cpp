// The rocket base's model without a window: the board, assembly, fuel and launch window, the
// ascent and its pay, the landing burn, the booster, exercises, briefing, save keys and the
// silent catch-up.
#include "districts/rakete/rakete_modell.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "districts/frame/aufholen.h"
#include "support/feste_nachbarn.h"

namespace {

using sulvan::Druck;
using sulvan::Json;
using sulvan::Mission;
using sulvan::Phase;
using sulvan::RaketeModell;
namespace r = sulvan::rakete;

// One frame at 60 Hz, the step for the flight. The base's own clock is advanced separately, in
// hours, through basis_schritt.
constexpr double FRAME = 1.0 / 60.0;

// Runs the model against a simple frame whose purse, save counter and messages the tests can read
// and set. The helpers below put a rocket on the pad and fly it phase by phase.
struct RaketeModellTest : ::testing::Test {
    sulvan::FreierRahmen rahmen;
    RaketeModell m{11};
    std::vector<std::string> klaenge;

    void SetUp() override {
        // Payments go through the frame's own purse, which the tests fill with a known sum before
        // they check a price.
        rahmen.stadt_kasse = false;
        rahmen.kasse = 1000;
        m.verbinde(rahmen);
        // Sounds are recorded in order. An empty id is recorded too and stands for the end of a
        // sound.
        m.bei_klang = [this](const std::string& id) { klaenge.push_back(id); };
    }

    // A rocket on the pad with a mission of this type and reward, fuelled, in calm wind.
    void auf_rampe(int typ, int lohn, Phase p = Phase::Betankt) {
        // Sets the fields directly, so neither assembly nor fuel is paid for and no offer leaves
        // the board. Booster, exercise flag and phase time keep their values, so tests that loop
        // call _neu() first.
        m.phase = p;
        m.auftrag_aktiv = Mission{typ, lohn};
        m.wind = 5;
        m.wind_takt = 10;
    }
    void fliege_solange(Phase p, int max_frames = 2000) {
        // The cap of 2000 frames is about 33 s. It keeps a phase that never ends from hanging the
        // run; the phase has to be checked by the caller.
        for (int i = 0; i < max_frames && m.phase == p; ++i) m.flug_schritt(FRAME);
    }
    // Countdown and an ascent with the course held at 0; stops at the start of the landing.
    void bis_zur_landung() {
        fliege_solange(Phase::Countdown);
        for (int i = 0; i < 2000 && m.phase == Phase::Aufstieg; ++i) {
            // The course is put back before each step, so gusts can move it by no more than one
            // frame's drift and it stays in the corridor.
            m.kurs = 0;
            m.flug_schritt(FRAME);
        }
    }
    // A landing whose burn fires at the first frame at or below `zuendung` (none: below 0).
    void lande(double zuendung) {
        for (int i = 0; i < 2000 && m.phase == Phase::Landung; ++i) {
            // A negative landezuendung means that the burn has not fired yet, so the press happens
            // once. It comes before the step, so the burn starts from the altitude just compared.
            if (zuendung >= 0 && m.landezuendung < 0 && m.hoehe <= zuendung) m.druecke(Druck::Mitte);
            m.flug_schritt(FRAME);
        }
    }
    Json gespeichert() const {
        Json d = Json::object();
        m.nach_json(d);
        return d;
    }
    std::unique_ptr<RaketeModell> geladen(const Json& d) {
        // The seed differs from that of the fixture's model, so values that agree after loading
        // come from the save and not from equal random draws.
        auto n = std::make_unique<RaketeModell>(5);
        n->verbinde(rahmen);
        n->aus_json(d);
        return n;
    }
};

// ---------------------------------------------------------------- board

TEST_F(RaketeModellTest, NeueTafelHaeltJedenTypEinmalInZufaelligerReihenfolge) {
    std::set<std::vector<int>> reihenfolgen;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        RaketeModell n{seed};
        ASSERT_EQ(n.angebote.size(), 3u);
        std::vector<int> typen;
        for (const Mission& a : n.angebote) {
            const r::Typ& t = r::TYPEN[static_cast<size_t>(a.typ)];
            EXPECT_GE(a.lohn, t.lohn_min);
            EXPECT_LE(a.lohn, t.lohn_max);
            typen.push_back(a.typ);
        }
        // The order is noted before sorting, because sorting destroys it. Sorting then shows that
        // each type appears exactly once.
        reihenfolgen.insert(typen);
        std::sort(typen.begin(), typen.end());
        EXPECT_EQ(typen, (std::vector<int>{0, 1, 2}));
        EXPECT_DOUBLE_EQ(n.angebote_h, 2.0);
    }
    // With 30 seeds, a second order is enough to show that the board is shuffled and not always
    // laid out alike.
    EXPECT_GT(reihenfolgen.size(), 1u);
}

TEST_F(RaketeModellTest, TafelErneuertSichNurImFreienZustand) {
    m.angebote.pop_back();
    // The step of 0.02 h below is longer than this wait, so a renewal would be due if the pad were
    // free. The 5 hours of remaining assembly keep the phase from changing meanwhile.
    m.angebote_h = 0.01;
    m.phase = Phase::Aufbau;
    m.auftrag_aktiv = Mission{0, 150};
    m.rest_h = 5;
    m.basis_schritt(0.02);
    EXPECT_EQ(m.angebote.size(), 2u);  // not while the rocket is being built
    m.phase = Phase::Frei;
    m.auftrag_aktiv.reset();
    // A step of 0.001 h is shorter than the original wait of 0.01 h. The board is renewed all the
    // same, so the wait ran out during assembly and only the renewal was held back.
    m.basis_schritt(0.001);
    EXPECT_EQ(m.angebote.size(), 3u);
    EXPECT_DOUBLE_EQ(m.angebote_h, 2.0);
}

// ---------------------------------------------------------------- assembly and fuel

TEST_F(RaketeModellTest, AufbauDauertErstKurzDannLaenger) {
    struct Fall {
        int missionen;
        double dauer_h;
    };
    // The number of missions flown picks the duration: none gives the short first assembly, one
    // already gives the normal one.
    for (const Fall f : {Fall{0, r::AUFBAU_ERSTE_H}, Fall{1, r::AUFBAU_H}}) {
        SCOPED_TRACE(f.missionen);
        m._neu();
        m.missionen = f.missionen;
        ASSERT_TRUE(m.angebot_nehmen(0));
        EXPECT_EQ(m.phase, Phase::Aufbau);
        EXPECT_DOUBLE_EQ(m.rest_h, f.dauer_h);
        // Stops 0.001 h before the end, and the next step goes 0.001 h past it, so the duration is
        // pinned from both sides.
        m.basis_schritt(f.dauer_h - 0.001);
        EXPECT_EQ(m.phase, Phase::Aufbau);
        m.basis_schritt(0.002);
        EXPECT_EQ(m.phase, Phase::Bereit);
    }
}

TEST_F(RaketeModellTest, AngebotWirdAuftragUndTafelSchrumpft) {
    const Mission erstes = m.angebote[1];
    // Saves are compared with the count taken just before, so earlier ones do not matter; taking
    // the offer must add exactly one.
    const int vorher = rahmen.gespeichert;
    ASSERT_TRUE(m.angebot_nehmen(1));
    EXPECT_EQ(m.auftrag_aktiv, erstes);
    EXPECT_EQ(m.angebote.size(), 2u);
    EXPECT_EQ(rahmen.kasse, 1000);  // a fresh booster costs nothing
    EXPECT_EQ(rahmen.gespeichert, vorher + 1);
    EXPECT_FALSE(m.angebot_nehmen(0));  // the pad is taken
    EXPECT_FALSE(m.angebot_nehmen(7));
}

TEST_F(RaketeModellTest, TankenKostetUndBrauchtDieRakete) {
    auf_rampe(0, 150, Phase::Bereit);
    // Fuel costs 15: with 14 the call refuses, with 15 it empties the purse. The last call fails
    // too, since the rocket is fuelled by then.
    rahmen.kasse = 14;
    EXPECT_FALSE(m.kann_tanken());
    EXPECT_FALSE(m.tanken());
    rahmen.kasse = 15;
    EXPECT_TRUE(m.tanken());
    EXPECT_EQ(m.phase, Phase::Betankt);
    EXPECT_EQ(rahmen.kasse, 0);
    EXPECT_FALSE(m.tanken());
}

// ---------------------------------------------------------------- launch window

TEST_F(RaketeModellTest, StartfensterNachWindUndHafenwetter) {
    struct Fall {
        const char* name;
        double wind;
        bool mit_hafen, warnung, sturm;
        bool offen;
    };
    // A wind of exactly 25 still allows a launch, 25.01 does not. A harbour warning or storm
    // closes the window even at a wind of 3, and without a harbour the wind alone decides.
    const Fall faelle[] = {
        {"Wind 25 ohne Hafen", 25.0, false, false, false, true},
        {"Wind knapp über 25", 25.01, false, false, false, false},
        {"Wind 25, Hafen ruhig", 25.0, true, false, false, true},
        {"Sturmwarnung bei Flaute", 3.0, true, true, false, false},
        {"Sturm bei Flaute", 3.0, true, false, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sulvan::test::FestesWetter w;
        w.warnung = f.warnung;
        w.sturm = f.sturm;
        sulvan::Nachbarschaft n;
        if (f.mit_hafen) n.wetter = &w;
        m.setze_nachbarn(n);
        // Puts the rocket back on the pad, since an open window in the previous case has sent it
        // into the countdown. It also sets the wind to 5, so the case's own wind has to be set
        // after it.
        auf_rampe(0, 150);
        m.wind = f.wind;
        EXPECT_EQ(m.startfenster_offen(), f.offen);
        EXPECT_EQ(m.kann_starten(), f.offen);
        // A refused launch must leave the rocket fuelled on the pad, so that the player can simply
        // wait and try again.
        EXPECT_EQ(m.starten(), f.offen);
        EXPECT_EQ(m.phase, f.offen ? Phase::Countdown : Phase::Betankt);
    }
}

TEST_F(RaketeModellTest, StartMitAutopilotKostetFuenfUndSpieltDenStartklang) {
    auf_rampe(2, 250);
    rahmen.kasse = 4;
    EXPECT_FALSE(m.starten_mit_autopilot());
    rahmen.kasse = 5;
    ASSERT_TRUE(m.starten_mit_autopilot());
    EXPECT_EQ(rahmen.kasse, 0);
    EXPECT_TRUE(m.autopilot);
    // The autopilot's burn altitude lies from 0.13 up to below 0.19, well inside the burn window
    // of 0.1 to 0.22, so it does not miss the landing.
    EXPECT_GE(m.autopilot_zuendung, 0.13);
    EXPECT_LT(m.autopilot_zuendung, 0.19);
    // A single entry: the attempt refused for lack of one coin made no sound.
    EXPECT_EQ(klaenge, std::vector<std::string>{"rakete_start"});
}

// ---------------------------------------------------------------- ascent and pay

TEST_F(RaketeModellTest, AnteilImKorridorEntscheidetOrbitUndLohn) {
    struct Fall {
        const char* name;
        double im_gruen_s;
        int lohn;
        bool uebung;
        bool orbit;
        int bezahlt;
    };
    // The share is the time in the corridor divided by the 8 s of the ascent, and 60 % is enough
    // for orbit. A miss still pays 30 % of the reward, rounded down: 150 gives 45, and 155 gives
    // 46.5, paid as 46.
    const Fall faelle[] = {
        {"59 % verfehlt", 0.59 * 8, 150, false, false, 45},
        {"60 % erreicht", 0.60 * 8, 150, false, true, 150},
        {"Versicherung abgerundet", 0.2 * 8, 155, false, false, 46},
        {"Übung zahlt nichts", 8.0, 0, true, true, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m._neu();
        rahmen.kasse = 0;
        auf_rampe(1, f.lohn);
        m.uebung = f.uebung;
        m.phase = Phase::Aufstieg;
        // The step of 0.02 s takes the time from 7.99 to 8.01 s, just over the end of the ascent,
        // so a single call settles orbit and pay.
        m.t_phase = 7.99;
        m.im_gruen = f.im_gruen_s;
        m.kurs = 1.0;  // far outside the corridor: the last frame adds nothing
        m.kurs_v = 0;
        m.flug_schritt(0.02);
        EXPECT_EQ(m.phase, Phase::Landung);
        EXPECT_EQ(m.ergebnis.orbit, f.orbit);
        EXPECT_EQ(m.ergebnis.lohn, f.bezahlt);
        EXPECT_EQ(rahmen.kasse, f.bezahlt);
        // An exercise that reaches orbit leaves no satellite and counts as no mission; neither
        // does a real flight that misses it.
        const int sat = f.orbit && !f.uebung ? 1 : 0;
        EXPECT_EQ(m.satelliten[1], sat);
        EXPECT_EQ(m.missionen, sat);
        EXPECT_EQ(m.funk_geraete(), sat);
        EXPECT_DOUBLE_EQ(m.hoehe, 1.0);
        // The landing starts at full altitude with a negative burn altitude, the mark for a burn
        // that has not been fired.
        EXPECT_LT(m.landezuendung, 0);
    }
}

TEST_F(RaketeModellTest, KursAufNullErreichtDenOrbitMitVollemLohn) {
    auf_rampe(2, 250);
    rahmen.kasse = 0;
    ASSERT_TRUE(m.starten());
    fliege_solange(Phase::Countdown);
    EXPECT_EQ(m.phase, Phase::Aufstieg);
    bis_zur_landung();
    EXPECT_EQ(m.phase, Phase::Landung);
    EXPECT_TRUE(m.ergebnis.orbit);
    EXPECT_NEAR(m.ergebnis.anteil, 1.0, 0.01);
    EXPECT_EQ(rahmen.kasse, 250);
    EXPECT_EQ(m.satelliten[2], 1);
    // Just two sounds for the whole flight: one at the launch and one when the landing begins. The
    // change from countdown to ascent adds none.
    EXPECT_EQ(klaenge, (std::vector<std::string>{"rakete_start", "rakete_landung"}));
}

TEST_F(RaketeModellTest, LenkungImAufstieg) {
    auf_rampe(0, 150);
    m.phase = Phase::Aufstieg;
    // Without gusts the steering is the one force left, so the direction of the drift can be
    // tested.
    m.boe_takt = 100;  // no new gust
    m.boe = 0;
    m.lenkung = 1;
    for (int i = 0; i < 30; ++i) m.flug_schritt(FRAME);
    EXPECT_GT(m.kurs, 0.0);  // held right drifts right

    struct Fall {
        Druck d;
        double kurs;
        double dv;
    };
    // A side press pushes by 0.4 to its side. The middle press pushes towards the centre, so its
    // sign depends on the course, and exactly on course it does nothing and returns false.
    for (const Fall f : {Fall{Druck::Links, 0.3, -0.4}, Fall{Druck::Rechts, -0.3, 0.4}, Fall{Druck::Mitte, 0.3, -0.4},
                         Fall{Druck::Mitte, -0.3, 0.4}, Fall{Druck::Mitte, 0.0, 0.0}}) {
        m.kurs = f.kurs;
        // The speed starts at 0.1 and not at 0, to show that a press adds to it: a push left gives
        // -0.3, not -0.4.
        m.kurs_v = 0.1;
        EXPECT_EQ(m.druecke(f.d), f.dv != 0);
        EXPECT_NEAR(m.kurs_v, 0.1 + f.dv, 1e-12);
    }
    // While the autopilot flies, a press is refused and the speed stays as it was.
    m.autopilot = true;
    m.kurs_v = 0.1;
    EXPECT_FALSE(m.druecke(Druck::Links));
    EXPECT_DOUBLE_EQ(m.kurs_v, 0.1);
}

TEST_F(RaketeModellTest, AutopilotHaeltDenKursUndLandet) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        m._neu();
        // Reseeded after the reset, so the gusts and the burn altitude of this flight depend on
        // the seed of the case and not on earlier draws.
        m.zufall.reseed(seed);
        auf_rampe(2, 250);
        ASSERT_TRUE(m.starten_mit_autopilot());
        m.lenkung = -1;  // held keys count for nothing while the autopilot flies
        fliege_solange(Phase::Countdown);
        fliege_solange(Phase::Aufstieg);
        EXPECT_TRUE(m.ergebnis.orbit) << m.ergebnis.anteil;
        fliege_solange(Phase::Landung);
        EXPECT_TRUE(m.ergebnis.gelandet);
        EXPECT_EQ(m.landungen, 1);
    }
}

// ---------------------------------------------------------------- landing burn

TEST_F(RaketeModellTest, LandezuendungImFenster) {
    struct Fall {
        const char* name;
        double zuendung;  // below 0: never fired
        bool gelandet;
        double ende_hoehe_max;  // the landing ended at or below this altitude
    };
    // Both edges of the window, 0.22 and 0.1, still count as a landing. Firing at 0.25 stops the
    // booster above the ground, and firing at 0.09 is too late to brake it.
    const Fall faelle[] = {
        {"zu früh bei 0,25", 0.25, false, 0.05}, {"obere Kante 0,22", 0.22, true, 0.0},
        {"untere Kante 0,1", 0.1, true, 0.0},    {"zu spät bei 0,09", 0.09, false, 0.0},
        {"nie gezündet", -1, false, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m._neu();
        auf_rampe(0, 150);
        m.phase = Phase::Landung;
        m.t_phase = 0;
        m.hoehe = 1.0;
        m.landezuendung = -1;
        double t = 0;
        for (int i = 0; i < 2000 && m.phase == Phase::Landung; ++i) {
            // Steps of one frame rarely hit an edge exactly. The first frame at or below the
            // target fires, and the altitude is set to the target first, so the edge itself is
            // tested and not a value just under it.
            if (f.zuendung >= 0 && m.landezuendung < 0 && m.hoehe <= f.zuendung + 1e-9) {
                m.hoehe = f.zuendung;  // fire exactly at the edge
                // During the landing a side press fires the burn as well; lande() covers the
                // middle press.
                m.druecke(Druck::Links);
            }
            m.flug_schritt(FRAME);
            t += FRAME;
        }
        ASSERT_EQ(m.phase, Phase::Ergebnis);
        EXPECT_EQ(m.ergebnis.gelandet, f.gelandet);
        EXPECT_LE(m.hoehe, f.ende_hoehe_max);
        if (f.zuendung == 0.25) {
            EXPECT_GT(m.hoehe, 0.04);  // ended in the air, as a crash
        }
        if (f.zuendung < 0) {
            // Without a burn the fall takes LANDUNG_S. Two frames of tolerance allow for the step
            // size.
            EXPECT_NEAR(t, r::LANDUNG_S, 2 * FRAME);
        }
        EXPECT_EQ(m.nimm_fenster_wunsch(), "ergebnis");
        // The wish for a window is handed out once and then cleared, so the same result cannot
        // open twice.
        EXPECT_EQ(m.nimm_fenster_wunsch(), "");
    }
}

TEST_F(RaketeModellTest, EndeEinerEchtenLandungZaehltUndSpeichert) {
    auf_rampe(0, 150);
    m.einweisung = 2;
    m.starten();
    bis_zur_landung();
    // Read after the ascent, so saves made at the launch or on reaching orbit are left out and the
    // landing alone must add one.
    const int vorher = rahmen.gespeichert;
    lande(0.16);
    EXPECT_TRUE(m.ergebnis.gelandet);
    EXPECT_EQ(m.landungen, 1);
    // The flight counts for the booster, which now has to be refurbished before it can be used
    // again.
    EXPECT_EQ(m.booster.fluege, 1);
    EXPECT_TRUE(m.booster.in_aufbereitung());
    EXPECT_DOUBLE_EQ(m.booster.rest_h, r::AUFBEREITEN_H);
    EXPECT_FALSE(m.auftrag_aktiv);
    EXPECT_EQ(m.einweisung, 3);
    EXPECT_EQ(rahmen.gespeichert, vorher + 1);

    // Closing the result frees the pad and fills a thin board.
    m.angebote.resize(1);
    EXPECT_TRUE(m.fenster_zu());
    EXPECT_EQ(m.phase, Phase::Frei);
    EXPECT_EQ(m.angebote.size(), 3u);
    // The empty id is the last one recorded: closing the result stops the landing sound.
    EXPECT_EQ(klaenge.back(), "");
}

// ---------------------------------------------------------------- booster

TEST_F(RaketeModellTest, GelandeterBoosterWirdAufbereitetUndKostetFuenfzehn) {
    // A landed booster is there, but it is not ready until rest_h has run down to zero.
    m.booster = {.da = true, .rest_h = r::AUFBEREITEN_H, .fluege = 1, .bestellt = false};
    EXPECT_FALSE(m.angebot_nehmen(0));
    ASSERT_EQ(rahmen.meldungen.size(), 1u);
    EXPECT_EQ(rahmen.meldungen[0].schluessel, "R_KEIN_BOOSTER");
    EXPECT_EQ(m.karten_status().pflege, 0);

    // Refurbishing takes half an hour: after 0.49 h the booster is refused, and another 0.02 h
    // takes it past the end.
    m.basis_schritt(0.49);
    EXPECT_FALSE(m.angebot_nehmen(0));
    m.basis_schritt(0.02);
    EXPECT_TRUE(m.booster.bereit());
    EXPECT_EQ(m.karten_status().pflege, 1);
    // The 15 coins are due when the offer is taken, not when the refurbishing ends. Being one coin
    // short leaves pad and phase as they were.
    rahmen.kasse = 14;
    EXPECT_FALSE(m.angebot_nehmen(0));  // refurbishing must be paid
    EXPECT_EQ(m.phase, Phase::Frei);
    rahmen.kasse = 20;
    EXPECT_TRUE(m.angebot_nehmen(0));
    EXPECT_EQ(rahmen.kasse, 5);
    // Both messages come from the two refusals for a booster that was not ready. The refusal for
    // lack of money added none.
    EXPECT_EQ(rahmen.meldungen.size(), 2u);
}

TEST_F(RaketeModellTest, VerlorenerBoosterBrauchtEinenNeuenNachEinerStunde) {
    // Lost means neither there nor on order. That sets it apart from an ordered booster, which is
    // not there either but has a delivery running.
    m.booster = {.da = false, .rest_h = 0, .fluege = 3, .bestellt = false};
    EXPECT_TRUE(m.booster.verloren());
    m.basis_schritt(5.0);
    EXPECT_TRUE(m.booster.verloren());  // a lost booster never comes back by itself
    EXPECT_FALSE(m.angebot_nehmen(0));

    rahmen.kasse = 79;
    // True although 79 coins do not cover the price of 80: this asks whether a booster is needed,
    // and the purse is checked when buying.
    EXPECT_TRUE(m.booster_kaufbar());
    EXPECT_FALSE(m.booster_kaufen());
    rahmen.kasse = 100;
    ASSERT_TRUE(m.booster_kaufen());
    EXPECT_EQ(rahmen.kasse, 20);
    EXPECT_FALSE(m.booster_kaufbar());
    EXPECT_FALSE(m.booster_kaufen());
    // A step is one minute, so 59 of them leave the delivery one minute short and the 60th
    // completes the hour.
    for (int i = 0; i < 59; ++i) m.basis_schritt(sulvan::AUFHOL_SCHRITT_H);
    EXPECT_FALSE(m.booster.da);
    EXPECT_FALSE(m.angebot_nehmen(0));
    m.basis_schritt(sulvan::AUFHOL_SCHRITT_H);
    EXPECT_TRUE(m.booster.bereit());
    // The new booster starts at zero flights; the three of the lost one are not carried over.
    EXPECT_EQ(m.booster.fluege, 0);
    EXPECT_TRUE(m.angebot_nehmen(0));
    EXPECT_EQ(rahmen.kasse, 20);  // a new booster needs no refurbishing
}

TEST_F(RaketeModellTest, AbsturzVerliertDenBooster) {
    auf_rampe(0, 150);
    m.starten();
    bis_zur_landung();
    lande(-1);
    EXPECT_FALSE(m.ergebnis.gelandet);
    EXPECT_TRUE(m.booster.verloren());
    // The lost flight is still counted for the booster, while the number of landings stays at
    // zero.
    EXPECT_EQ(m.booster.fluege, 1);
    EXPECT_EQ(m.landungen, 0);
    m.fenster_zu();
    EXPECT_TRUE(m.booster_kaufbar());
    // The pad is free, but with no booster there is no mission to take, so the map shows nothing
    // to do.
    EXPECT_EQ(m.karten_status().pflege, 0);
}

// ---------------------------------------------------------------- exercises

TEST_F(RaketeModellTest, UebungAusBetanktAendertNichts) {
    auf_rampe(1, 133);
    m.satelliten = {2, 1, 0};
    // Copies of everything an exercise could touch, compared again after its result has been
    // closed.
    const sulvan::Booster booster = m.booster;
    const double kasse = rahmen.kasse;
    const int saves = rahmen.gespeichert;
    ASSERT_TRUE(m.ueben(2));
    EXPECT_TRUE(m.uebung);
    EXPECT_EQ(m.phase, Phase::Countdown);
    // The exercise flies its own mission with a reward of 0. The real one, of type 1 for 133
    // coins, is kept aside and comes back at the end.
    EXPECT_EQ(m.auftrag_aktiv, (Mission{2, 0}));
    EXPECT_FALSE(m.ueben(0));  // not while flying

    // A save in the middle of it writes the base as it was.
    Json d = gespeichert();
    EXPECT_EQ(d["phase"], "betankt");
    EXPECT_EQ(d["auftrag"]["lohn"], 133);

    bis_zur_landung();
    lande(-1);  // even a crash costs nothing
    EXPECT_EQ(m.phase, Phase::Ergebnis);
    EXPECT_EQ(m.nimm_fenster_wunsch(), "uebung");
    EXPECT_FALSE(m.ueben(0));      // not with the result open
    EXPECT_FALSE(m.fenster_zu());  // nothing saved
    EXPECT_FALSE(m.uebung);
    // Closing returns to the phase from which the exercise was started, here a fuelled rocket, and
    // not to a free pad as after a real flight.
    EXPECT_EQ(m.phase, Phase::Betankt);
    EXPECT_EQ(m.auftrag_aktiv, (Mission{1, 133}));
    EXPECT_EQ(rahmen.kasse, kasse);
    EXPECT_EQ(m.satelliten, (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(m.booster, booster);
    EXPECT_EQ(m.missionen, 0);
    EXPECT_EQ(rahmen.gespeichert, saves);
}

TEST_F(RaketeModellTest, UebungBrauchtWederBoosterNochMuenzen) {
    // The booster is lost, the purse is empty and the wind is above the limit of 25. Each of these
    // would stop a real launch, and none of them stops an exercise.
    m.booster = {.da = false, .rest_h = 0, .fluege = 1, .bestellt = false};
    rahmen.kasse = 0;
    m.wind = 40;  // nor a launch window
    EXPECT_TRUE(m.ueben(0));
    EXPECT_FALSE(m.autopilot);
}

// ---------------------------------------------------------------- base step and briefing

TEST_F(RaketeModellTest, ImFlugStehtDieBasisStill) {
    m.booster = {.da = false, .rest_h = 0.5, .fluege = 0, .bestellt = true};
    m.ueben(0);
    const double wind = m.wind, tafel = m.angebote_h;
    // Ten hours in all. On the ground that would deliver the booster and renew the board; in
    // flight, booster, board and wind must not move.
    for (int i = 0; i < 100; ++i) m._simuliere(0.1);
    EXPECT_DOUBLE_EQ(m.booster.rest_h, 0.5);
    EXPECT_DOUBLE_EQ(m.angebote_h, tafel);
    EXPECT_DOUBLE_EQ(m.wind, wind);
    EXPECT_FALSE(m._takt_erlaubt());
    EXPECT_TRUE(m.karten_status().ereignis);
}

TEST_F(RaketeModellTest, WindBleibtInSeinenGrenzenUndZiehtZurMitte) {
    double summe = 0;
    int n = 0;
    // 20000 steps of one minute are about 333 hours, enough for the average to settle near 15
    // while every single value stays within the limits.
    for (int i = 0; i < 20000; ++i) {
        m.basis_schritt(sulvan::AUFHOL_SCHRITT_H);
        ASSERT_GE(m.wind, r::WIND_MIN);
        ASSERT_LE(m.wind, r::WIND_MAX);
        summe += m.wind;
        ++n;
    }
    EXPECT_NEAR(summe / n, 15.0, 2.0);
}

TEST_F(RaketeModellTest, EinweisungFolgtDemErstenFlug) {
    m.wind = 5;
    // The next change of wind lies beyond the one-hour step below, so the wind is still 5 at the
    // launch and the window is open.
    m.wind_takt = 10;
    EXPECT_EQ(m.einweisung, 0);
    ASSERT_TRUE(m.angebot_nehmen(0));
    // Taking the first offer moves the briefing to 1, fuelling to 2, and the end of the first
    // landing to 3, its last stage.
    EXPECT_EQ(m.einweisung, 1);
    EXPECT_FALSE(m.pfeil_an_rakete());  // still being built
    m.basis_schritt(1.0);
    EXPECT_TRUE(m.pfeil_an_rakete());
    ASSERT_TRUE(m.tanken());
    EXPECT_EQ(m.einweisung, 2);
    EXPECT_FALSE(m.pfeil_an_rakete());
    ASSERT_TRUE(m.starten());
    bis_zur_landung();
    lande(-1);
    EXPECT_EQ(m.einweisung, 3);  // whatever the outcome
}

TEST_F(RaketeModellTest, KartenStatusNachPhase) {
    struct Fall {
        Phase phase;
        bool booster_bereit;
        int pflege;
        bool ereignis;
    };
    // A free pad needs a ready booster to count as something to do, while a rocket that is ready
    // or fuelled counts whatever the booster's state. The three flight phases report an event
    // instead, and the result reports neither.
    const Fall faelle[] = {
        {Phase::Frei, true, 1, false},    {Phase::Frei, false, 0, false},    {Phase::Aufbau, true, 0, false},
        {Phase::Bereit, true, 1, false},  {Phase::Betankt, false, 1, false}, {Phase::Countdown, true, 0, true},
        {Phase::Aufstieg, true, 0, true}, {Phase::Landung, true, 0, true},   {Phase::Ergebnis, true, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(sulvan::phase_text(f.phase)));
        m.phase = f.phase;
        // The remaining time alone makes the booster unready here; it is still there and not lost.
        m.booster.rest_h = f.booster_bereit ? 0 : 0.3;
        EXPECT_EQ(m.karten_status(), (sulvan::KartenStatus{f.pflege, f.ereignis}));
    }
}

// ---------------------------------------------------------------- save and load

TEST_F(RaketeModellTest, SpeichernInJederFlugphase) {
    struct Fall {
        const char* name;
        Phase phase;
        bool uebung;
        const char* phase_gespeichert;
        bool mit_auftrag;
        int fluege;
        double booster_rest_h;
        Phase phase_geladen;
    };
    // A flight cannot be resumed from a save. Countdown and ascent go back to the fuelled rocket
    // with its mission. A landing is saved as if it had succeeded, with the flight counted and
    // refurbishing begun. An exercise saves what was there before it.
    const Fall faelle[] = {
        {"Countdown", Phase::Countdown, false, "betankt", true, 0, 0.0, Phase::Betankt},
        {"Aufstieg", Phase::Aufstieg, false, "betankt", true, 0, 0.0, Phase::Betankt},
        {"Landung", Phase::Landung, false, "frei", false, 1, r::AUFBEREITEN_H, Phase::Frei},
        {"Ergebnis", Phase::Ergebnis, false, "ergebnis", false, 0, 0.0, Phase::Frei},
        {"Übungslandung", Phase::Landung, true, "betankt", true, 0, 0.0, Phase::Betankt},
        {"Übungsergebnis", Phase::Ergebnis, true, "betankt", true, 0, 0.0, Phase::Betankt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m._neu();
        // Has to come before ueben(), because the exercise remembers the state it finds: the
        // fuelled rocket with the 160-coin mission.
        auf_rampe(0, 160);
        m.einweisung = 2;
        if (f.uebung) {
            ASSERT_TRUE(m.ueben(2));
        } else if (f.phase == Phase::Ergebnis) {
            // A real flight has dropped its mission by the time the result shows. The case jumps
            // straight to that phase, so it is dropped by hand.
            m.auftrag_aktiv.reset();
        }
        m.phase = f.phase;
        const Json d = gespeichert();
        EXPECT_EQ(d["phase"], f.phase_gespeichert);
        EXPECT_EQ(d["auftrag"].empty(), !f.mit_auftrag);
        if (f.mit_auftrag) {
            EXPECT_EQ(d["auftrag"]["lohn"], 160);
        }
        EXPECT_EQ(d["booster"]["fluege"], f.fluege);
        EXPECT_EQ(d["booster"]["rest_h"], f.booster_rest_h);
        // Saving a real landing also ends the briefing, as the landing itself would have done. An
        // exercise leaves it at 2.
        EXPECT_EQ(d["einweisung"], f.phase == Phase::Landung && !f.uebung ? 3 : 2);

        auto n = geladen(d);
        EXPECT_EQ(n->phase, f.phase_geladen);
        EXPECT_EQ(n->auftrag_aktiv.has_value(), f.mit_auftrag);
        EXPECT_FALSE(n->im_flug());
        EXPECT_FALSE(n->uebung);
    }
}

TEST_F(RaketeModellTest, SpielstandHinUndZurueck) {
    m.phase = Phase::Aufbau;
    m.rest_h = 0.1;
    m.auftrag_aktiv = Mission{2, 240};
    m.booster = {.da = false, .rest_h = 0.7, .fluege = 0, .bestellt = true};
    // These values must be ones that loading accepts unchanged: rewards not below the minimum of
    // their type, and further down a wind below the cap of 27. Otherwise the comparison would test
    // the corrections.
    m.angebote = {{0, 155}, {1, 120}};
    m.angebote_h = 1.25;
    m.wind = 19.5;
    m.satelliten = {3, 4, 1};
    m.missionen = 8;
    m.landungen = 6;
    m.einweisung = 3;
    const Json d = gespeichert();
    EXPECT_FALSE(d.contains("version"));  // the frame's keys
    EXPECT_FALSE(d.contains("zeit"));
    auto n = geladen(d);
    EXPECT_EQ(n->phase, Phase::Aufbau);
    EXPECT_DOUBLE_EQ(n->rest_h, 0.1);
    EXPECT_EQ(n->auftrag_aktiv, m.auftrag_aktiv);
    EXPECT_EQ(n->booster, m.booster);
    EXPECT_EQ(n->angebote, m.angebote);
    EXPECT_DOUBLE_EQ(n->angebote_h, 1.25);
    EXPECT_DOUBLE_EQ(n->wind, 19.5);
    EXPECT_EQ(n->satelliten, m.satelliten);
    EXPECT_EQ(n->missionen, 8);
    EXPECT_EQ(n->landungen, 6);
    EXPECT_EQ(n->einweisung, 3);
    // The loaded model is saved again and the whole objects are compared, which also catches a key
    // that has no check of its own above.
    EXPECT_EQ(gespeichert(), [&] {
        Json e = Json::object();
        n->nach_json(e);
        return e;
    }());
}

TEST_F(RaketeModellTest, LadeRegeln) {
    struct Fall {
        const char* name;
        const char* json;
        std::function<void(const RaketeModell&)> pruefe;
    };
    const Fall faelle[] = {
        {"leer: Vorgaben, Einweisung gilt als erledigt", "{}",
         [](const RaketeModell& n) {
             EXPECT_EQ(n.phase, Phase::Frei);
             EXPECT_TRUE(n.booster.bereit());
             EXPECT_TRUE(n.angebote.empty());  // renewed after the catch-up
             EXPECT_DOUBLE_EQ(n.wind, 12.0);
             // A save without a briefing stage counts as finished with it, whereas a new base
             // starts at stage 0.
             EXPECT_EQ(n.einweisung, 3);
             EXPECT_EQ(n.satelliten, (std::array<int, 3>{0, 0, 0}));
         }},
        {"Sturmwind lädt als 27", R"({"wind": 39.5})", [](const RaketeModell& n) { EXPECT_DOUBLE_EQ(n.wind, 27.0); }},
        {"Angebot unter dem Mindestlohn fällt weg",
         R"({"angebote": [{"typ": 0, "lohn": 139}, {"typ": 2, "lohn": 220}, {"typ": 5, "lohn": 200}, {"typ": 1}, 7]})",
         [](const RaketeModell& n) {
             // An offer exactly at its minimum of 220 stays. The others go: one pays too little,
             // one has an unknown type, one lacks a reward, and one is not an object at all.
             EXPECT_EQ(n.angebote, (std::vector<Mission>{{2, 220}}));
         }},
        {"Auftrag wird auf den Mindestlohn gehoben", R"({"phase": "bereit", "auftrag": {"typ": 2, "lohn": 10.9}})",
         [](const RaketeModell& n) {
             EXPECT_EQ(n.phase, Phase::Bereit);
             // An accepted mission is treated more kindly than an offer: it is not dropped for a
             // low reward but raised from 10.9 to the minimum of 220.
             EXPECT_EQ(n.auftrag_aktiv, (Mission{2, 220}));
         }},
        {"Rampe ohne Auftrag ist frei", R"({"phase": "betankt", "auftrag": {}})",
         [](const RaketeModell& n) { EXPECT_EQ(n.phase, Phase::Frei); }},
        {"unbekannte Phase ist frei", R"({"phase": "mond", "auftrag": {"typ": 0, "lohn": 150}})",
         [](const RaketeModell& n) {
             EXPECT_EQ(n.phase, Phase::Frei);
             // The mission in this save is valid, but without a known phase it has no place on the
             // pad and is dropped too.
             EXPECT_FALSE(n.auftrag_aktiv);
         }},
        {"Zahlen werden abgeschnitten", R"({"missionen": 4.9, "satelliten": [1.7, -3, "x"], "einweisung": 9})",
         [](const RaketeModell& n) {
             EXPECT_EQ(n.missionen, 4);
             // 1.7 is cut to 1, while a negative number and a text both become 0. The briefing
             // stage of 9 is limited to 3.
             EXPECT_EQ(n.satelliten, (std::array<int, 3>{1, 0, 0}));
             EXPECT_EQ(n.einweisung, 3);
         }},
        {"bestellter Booster", R"({"booster": {"da": false, "rest_h": 0.4, "fluege": 2, "bestellt": true}})",
         [](const RaketeModell& n) {
             EXPECT_FALSE(n.booster.da);
             EXPECT_TRUE(n.booster.bestellt);
             EXPECT_DOUBLE_EQ(n.booster.rest_h, 0.4);
         }},
        {"Ergebnis lädt frei mit voller Tafel", R"({"phase": "ergebnis", "angebote": [{"typ": 0, "lohn": 150}]})",
         [](const RaketeModell& n) {
             EXPECT_EQ(n.phase, Phase::Frei);
             // The board is filled while loading, as it is when the result window is closed. In
             // the empty save above it stays empty until the catch-up.
             EXPECT_EQ(n.angebote.size(), 3u);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new model is built for each case. The temporary lives until the check has returned, so
        // the reference passed to it stays valid.
        f.pruefe(*geladen(Json::parse(f.json)));
    }
}

// ---------------------------------------------------------------- catch-up and self-check

TEST_F(RaketeModellTest, StilleAufholungErledigtWasWartet) {
    m.phase = Phase::Aufbau;
    m.rest_h = r::AUFBAU_H;
    m.auftrag_aktiv = Mission{0, 150};
    m.booster = {.da = false, .rest_h = 1.0, .fluege = 0, .bestellt = true};
    m.angebote.clear();
    rahmen.still = true;
    sulvan::AufholSummen s;
    // The number of steps for the longest time away that is paid, so assembly and delivery both
    // have time to finish.
    const int64_t n = sulvan::aufhol_schritte(sulvan::MAX_WEG_H);
    for (int64_t i = 0; i < n; ++i) m._aufhol_schritt(sulvan::AUFHOL_SCHRITT_H, s);
    EXPECT_TRUE(m._aufhol_summen(s).empty());
    EXPECT_EQ(m.phase, Phase::Bereit);
    EXPECT_TRUE(m.booster.bereit());
    EXPECT_TRUE(m.angebote.empty());  // the board renews on a free pad only

    m.phase = Phase::Frei;
    // The end of the catch-up fills the empty board now that the phase is free, without waiting
    // for another base step.
    m._aufhol_summen(s);
    EXPECT_EQ(m.angebote.size(), 3u);
}

TEST_F(RaketeModellTest, SelbsttestSpieltEineMissionFehlerfrei) {
    sulvan::test::FestesWetter sturm;
    sturm.sturm = true;
    sulvan::Nachbarschaft n;
    n.wetter = &sturm;
    m.setze_nachbarn(n);
    // Together with the storm set above, this would rule out a real launch. The check must still
    // find no errors, and it must not let its sounds through to the player.
    m.booster.da = false;  // the check starts from a fresh base, whatever the player's
    EXPECT_EQ(m.selbsttest(), std::vector<std::string>{});
    EXPECT_TRUE(klaenge.empty());
}

}  // namespace
