// The rocket base screen run headless with the real text table and pictures: a new base flown
// as a new player would, from the intro through the first mission to orbit and the booster on
// the ship; exercises and their window; no way off the base during a flight; the harbour's storm
// on the launch button; the silent catch-up at the start. Renders go to the test picture folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/stadt_daten.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/rakete/rakete_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/feste_nachbarn.h"
#include "support/viertel_schirm.h"
#include "ui/button.h"
#include "ui/label.h"

namespace {

using sulvan::Json;
using sulvan::Phase;
using sulvan::RaketeAnsicht;

// One frame at 60 Hz. Waiting loops advance by this much, so a phase change is noticed within one
// frame of its happening.
constexpr double FRAME = 1.0 / 60.0;

struct RaketeSchirm : sulvan::test::ViertelSchirm<RaketeAnsicht> {
    RaketeSchirm() : ViertelSchirm({.seed = 7, .sofort = false, .planer = false}) {}
    // Frames until the phase changes (at most max_s seconds).
    void bis_nicht(Phase p, double max_s = 30) {
        // Running out of time is not a failure here: the loop just ends after max_s. A caller that
        // depends on the new phase has to assert it afterwards.
        for (double t = 0; t < max_s && m().phase == p; t += FRAME) frames(FRAME);
    }
    // The text has several lines. The first holds the current task or, after the briefing, the
    // wind; booster and counters follow below, which is why tests cut at the first line break.
    std::string status() { return v->leiste().aufgabe_label().text(); }
    // A missing file is read as empty text, and text that gives no JSON object ends as a null Json
    // instead of an error.
    Json datei() { return sulvan::lies_json_objekt(hp.data().read("rakete.json").value_or("")).value_or(Json()); }
    // The ascent steered by held keys against the drift, as a player would.
    void steuere_aufstieg(double max_s) {
        // The keys are set before the frame that uses them. Between -0.05 and 0.05 neither is
        // held, so the rocket is not pushed to and fro around the centre: a course of 0.08 holds
        // Left, 0.03 holds nothing.
        for (double t = 0; t < max_s && m().phase == Phase::Aufstieg; t += FRAME) {
            hp.input().set_key_held(engine::Key::Left, m().kurs > 0.05);
            hp.input().set_key_held(engine::Key::Right, m().kurs < -0.05);
            frames(FRAME);
        }
        // Both keys are let go at the end, because a held key would otherwise stay down into the
        // next call or phase.
        hp.input().set_key_held(engine::Key::Left, false);
        hp.input().set_key_held(engine::Key::Right, false);
    }
};

TEST_F(RaketeSchirm, NeueBasisFliegtDieErsteMissionInDenOrbitUndLandetDenBooster) {
    starte();
    ASSERT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "intro");
    frames(0.05);
    foto("rakete_intro_de.png");
    v->_schliesse_fenster();
    frames(0.05);
    EXPECT_EQ(v->leiste().titel_label().text(), "Raketenbasis");
    EXPECT_EQ(status().substr(0, status().find('\n')), "Nimm einen Auftrag von der Tafel.");
    EXPECT_NE(status().find("Booster bereit · 0 Flüge"), std::string::npos);
    EXPECT_TRUE(v->tafel().visible());
    EXPECT_FALSE(v->aktion_knopf().visible());
    EXPECT_EQ(hp.canvas().image_size("bilder/rakete_hintergrund.png").x, 1280);
    foto("rakete_tafel_de.png");

    // Copied by value before the press: taking an offer removes it from the board, after which
    // index 0 would be a different mission.
    const sulvan::Mission auftrag = m().angebote[0];
    v->angebot_knopf(0).press();
    EXPECT_EQ(m().phase, Phase::Aufbau);
    EXPECT_EQ(m().auftrag_aktiv, auftrag);
    frames(0.05);
    EXPECT_FALSE(v->tafel().visible_in_tree());
    EXPECT_NE(status().find("wird aufgebaut: noch 2 Min."), std::string::npos) << status();
    // Two runs of 60 s make up the 2 minutes of assembly announced above. The break halfway is
    // there for the picture.
    frames(60, 0.5);
    foto("rakete_aufbau_de.png");
    frames(60, 0.5);
    ASSERT_EQ(m().phase, Phase::Bereit);
    m().wind = 8;
    m().wind_takt = 1;  // calm for the rest of the flight
    frames(0.05);
    EXPECT_TRUE(m().pfeil_an_rakete());
    EXPECT_EQ(v->aktion_knopf().caption(), "Tanken (15 Taler)");
    foto("rakete_bereit_de.png");

    v->aktion_knopf().press();
    frames(0.05);
    ASSERT_EQ(m().phase, Phase::Betankt);
    // A new base has 100 coins and fuel costs 15, which leaves 85.
    EXPECT_EQ(stadt.muenzen, 85);
    EXPECT_EQ(v->aktion_knopf().caption(), "Start!");
    EXPECT_TRUE(v->autopilot_knopf().visible());
    frames(1.0);
    foto("rakete_betankt_de.png");

    v->aktion_knopf().press();
    ASSERT_EQ(m().phase, Phase::Countdown);
    EXPECT_EQ(stadt.musik().klang_id(), "rakete_start");
    frames(2.6);
    EXPECT_FALSE(v->leiste().karte().visible());
    EXPECT_FALSE(v->uebung_knopf(0).visible_in_tree());
    foto("rakete_countdown_de.png");
    bis_nicht(Phase::Countdown);
    ASSERT_EQ(m().phase, Phase::Aufstieg);

    // Holding right drifts right; then the player steers against the gusts.
    m().boe = 0;
    // No gust for the next 2 s, so the drift measured after half a second comes from the held key
    // and not from the weather.
    m().boe_takt = 2;
    hp.input().set_key_held(engine::Key::Right, true);
    frames(0.5);
    EXPECT_GT(m().kurs, 0.0);
    hp.input().set_key_held(engine::Key::Right, false);
    while (m().t_phase < 4.5) steuere_aufstieg(FRAME);
    EXPECT_NE(v->kurs_text().find("Kurs im Korridor – "), std::string::npos);
    foto("rakete_aufstieg_de.png");
    // The ascent lasts 8 s, so the limit of 60 s only matters if the phase gets stuck.
    steuere_aufstieg(60);
    ASSERT_EQ(m().phase, Phase::Landung);
    EXPECT_TRUE(m().ergebnis.orbit) << m().ergebnis.anteil;
    // The reward is paid when the ascent ends. The landing still to come does not change it.
    EXPECT_EQ(stadt.muenzen, 85 + auftrag.lohn);
    EXPECT_EQ(stadt.musik().klang_id(), "rakete_landung");
    frames(2.0);
    foto("rakete_landung_de.png");

    while (m().phase == Phase::Landung && m().hoehe > 0.16) frames(FRAME);
    // The burn works between altitudes 0.22 and 0.1. The loop above stops at about 0.16, the
    // middle, so a frame more or less does no harm.
    EXPECT_TRUE(taste(engine::Key::Space));
    frames(0.2);
    foto("rakete_zuendung_de.png");
    bis_nicht(Phase::Landung);
    // The wait above ends as soon as the phase has changed; one more frame runs before the result
    // window is expected.
    frames(FRAME);
    ASSERT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "ergebnis");
    foto("rakete_ergebnis_de.png");
    EXPECT_TRUE(m().ergebnis.gelandet);
    const Json d = datei();  // saved at the end of the landing
    EXPECT_EQ(d["missionen"], 1);
    EXPECT_EQ(d["landungen"], 1);
    // The mission is finished once the landing ends, so an empty object is saved although the
    // result window is still open.
    EXPECT_EQ(d["auftrag"], Json::object());
    EXPECT_EQ(d["einweisung"], 3);

    v->_schliesse_fenster();
    frames(0.05);
    EXPECT_EQ(m().phase, Phase::Frei);
    EXPECT_EQ(m().angebote.size(), 2u);  // two left: the board is not renewed yet
    // Closing the result also ends the landing sound; an empty id means that none is playing.
    EXPECT_EQ(stadt.musik().klang_id(), "");
    EXPECT_EQ(status().substr(0, status().find('\n')).find("Wind"), 0u);  // the briefing is over
    EXPECT_NE(status().find("Booster wird aufbereitet: noch 30 Min."), std::string::npos) << status();
    EXPECT_NE(status().find("Missionen: 1 · Landungen: 1"), std::string::npos) << status();
    // The pad is free, but the booster is still being refurbished, so the map has nothing to
    // report for the player to do.
    EXPECT_EQ(v->karten_status().pflege, 0);
    foto("rakete_danach_de.png");
    // The language changes while the screen is open, and the labels have to follow without a
    // restart.
    stadt.texte.setze_sprache("en");
    frames(0.05);
    EXPECT_EQ(v->leiste().titel_label().text(), "Rocket Base");
    foto("rakete_danach_en.png");
}

TEST_F(RaketeSchirm, UebungsflugMitEigenemFensterUndOhneSpur) {
    starte();
    v->_schliesse_fenster();
    frames(0.05);
    v->uebung_knopf(1).press();
    ASSERT_TRUE(m().uebung);
    // The button's index is not the mission type: button 1 starts an exercise of type 2, with a
    // reward of 0.
    EXPECT_EQ(m().auftrag_aktiv, (sulvan::Mission{2, 0}));
    bis_nicht(Phase::Countdown);
    // Nobody steers here. The landing follows the ascent whether or not the orbit was reached, so
    // the test need not care about the course.
    bis_nicht(Phase::Aufstieg);
    bis_nicht(Phase::Landung);  // no burn: a crash
    frames(FRAME);
    ASSERT_EQ(v->fenster_art, "uebung");
    EXPECT_EQ(v->fenster().titel().text(), "Übungsflug beendet");
    EXPECT_NE(v->fenster().text().text().find("Der Booster wäre abgestürzt."), std::string::npos)
        << v->fenster().text().text();
    // A doubled percent sign in the shown text would mean that an escape from the text table was
    // not resolved.
    EXPECT_EQ(v->fenster().text().text().find("%%"), std::string::npos);
    foto("rakete_uebung_de.png");
    v->_schliesse_fenster();
    EXPECT_EQ(m().phase, Phase::Frei);
    EXPECT_FALSE(m().uebung);
    EXPECT_TRUE(m().booster.bereit());
    // Neither the flight nor the crash touched the purse: it still holds the 100 coins of a new
    // base.
    EXPECT_EQ(stadt.muenzen, 100);
    // A save that fell into the flight wrote the base as it was before it.
    const Json d = datei();
    EXPECT_EQ(d["phase"], "frei");
    EXPECT_EQ(d["auftrag"], Json::object());
    EXPECT_EQ(d["booster"]["fluege"], 0);
}

TEST_F(RaketeSchirm, ImFlugKeinWegZurKarteUndKeinSpeichern) {
    starte();
    v->_schliesse_fenster();
    int zur_karte = 0;
    v->zur_karte.verbinde([&] { ++zur_karte; });
    m().ueben(0);
    // With the file gone, a save during the flight would show up as a new file.
    hp.data().remove("rakete.json");
    // The key counts as handled, yet the counter checked below stays at 0. The language key in the
    // next step behaves the same way.
    EXPECT_TRUE(taste(engine::Key::Escape));
    EXPECT_TRUE(taste(engine::key_of_char('l')));
    EXPECT_EQ(stadt.texte.sprache(), "de");
    frames(9);  // past the 5-s save
    EXPECT_FALSE(hp.data().exists("rakete.json"));
    EXPECT_EQ(zur_karte, 0);
    // A press pushes once; its auto-repeat does not.
    ASSERT_EQ(m().phase, Phase::Aufstieg);
    // Sideways speed starts at zero, so the value read after a press is exactly the push of 0.4.
    m().kurs_v = 0;
    EXPECT_TRUE(taste(engine::Key::Right, true));
    EXPECT_DOUBLE_EQ(m().kurs_v, 0.0);
    EXPECT_TRUE(taste(engine::Key::Right));
    EXPECT_DOUBLE_EQ(m().kurs_v, 0.4);
    bis_nicht(Phase::Aufstieg);
    bis_nicht(Phase::Landung);
    frames(FRAME);
    v->_schliesse_fenster();
    frames(FRAME);
    // The way to the map is open again once the exercise's result has been closed.
    EXPECT_TRUE(taste(engine::Key::Escape));
    EXPECT_EQ(zur_karte, 1);
}

TEST_F(RaketeSchirm, SturmAmHafenSchliesstDasStartfenster) {
    sulvan::test::FestesWetter wetter;
    sulvan::Nachbarschaft n;
    n.wetter = &wetter;
    starte();
    v->setze_nachbarn(n);
    v->_schliesse_fenster();
    // The fuelled state is set by hand rather than played through, and a wind of 5 is far below
    // the limit of 25. That leaves the storm as the one thing that can close the window.
    m().phase = Phase::Betankt;
    m().auftrag_aktiv = sulvan::Mission{0, 150};
    m().wind = 5;
    m().wind_takt = 1;
    // The model was given a pointer to this weather object, so changing the flag is enough; the
    // neighbours need not be set again.
    wetter.sturm = true;
    frames(0.05);
    EXPECT_EQ(v->aktion_knopf().caption(), "Warten auf das Startfenster");
    EXPECT_TRUE(v->aktion_knopf().disabled());
    EXPECT_TRUE(v->autopilot_knopf().disabled());
    EXPECT_NE(status().find("Sturm am Hafen – kein Start"), std::string::npos) << status();
    v->aktion_knopf().press();
    EXPECT_EQ(m().phase, Phase::Betankt);
    frames(3);  // the storm's sky has come in
    foto("rakete_sturm_de.png");
    wetter.sturm = false;
    frames(0.05);
    EXPECT_FALSE(v->aktion_knopf().disabled());
    v->autopilot_knopf().press();
    EXPECT_TRUE(m().autopilot);
    frames(5);
    foto("rakete_autopilot_de.png");
}

// The fixture is not used because the save has to be on disk before the screen starts. Platform
// and city are therefore built by hand.
TEST(RaketeStart, StilleAufholungOhneFenster) {
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt{hp.platform(), 3};
    sulvan::Stadt = &stadt;
    const double jetzt = hp.clock().now();
    Json d = Json::object();
    d["version"] = 1;
    // The time is in seconds, so this save is two hours old. In steps of one minute that gives the
    // 120 catch-up steps expected below, enough for the quarter hour of assembly and the hour of
    // booster delivery.
    d["zeit"] = jetzt - 2 * 3600;
    d["phase"] = "aufbau";
    d["rest_h"] = 0.25;
    d["auftrag"] = {{"typ", 1}, {"lohn", 130}};
    d["booster"] = {{"da", false}, {"rest_h", 1.0}, {"fluege", 0}, {"bestellt", true}};
    d["angebote"] = Json::array();
    hp.data().write("rakete.json", d.dump());
    {
        RaketeAnsicht r(hp.platform(), 3);
        r.starte();
        EXPECT_FALSE(r.fenster_offen);
        EXPECT_EQ(r.modell().phase, Phase::Bereit);
        EXPECT_TRUE(r.modell().booster.bereit());
        EXPECT_EQ(r.letzte_aufhol_schritte(), 120);
        const Json neu = sulvan::lies_json_objekt(hp.data().read("rakete.json").value_or("")).value_or(Json());
        EXPECT_DOUBLE_EQ(sulvan::lies_real(neu, "zeit", 0), jetzt);  // the time away is paid at once
        EXPECT_EQ(neu["auftrag"]["lohn"], 130);
        // The rocket stands ready and waits for fuel, which counts as one thing to do.
        EXPECT_EQ(r.karten_status().pflege, 1);
    }
    // The global pointer is cleared after the view's block has closed and before the city it
    // points to is destroyed.
    sulvan::Stadt = nullptr;
}

}  // namespace
