// The hurricane drill's screen run headless with the real text table and pictures: a drill
// played as a new player would, from the start window through the storm to the result; the
// seconds left held at 0 past the time; Escape and the bar's button; hiding mid-drill; the
// pictures at the sizes the model's click boxes assume; the English captions; the self-check
// on its scratch copy. Renders go to the test picture folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/stadt_daten.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/selbsttest_kopie.h"
#include "districts/hurrikan/hurrikan_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/viertel_schirm.h"
#include "ui/button.h"
#include "ui/label.h"

namespace sulvan {
// Declared by hand, so it has to match its definition or the link fails. SelbsttestAufDerKopie
// takes the drill's self-check from the description it returns.
const ViertelBeschreibung& hurrikan_beschreibung();
}

namespace {

using sulvan::Ding;
using sulvan::DingPhase;
using sulvan::HurrikanAnsicht;
using sulvan::Json;
namespace h = sulvan::hurrikan;

constexpr double FRAME = 1.0 / 60.0;

struct HurrikanSchirm : sulvan::test::ViertelSchirm<HurrikanAnsicht> {
    HurrikanSchirm() : ViertelSchirm({.seed = 7, .args = {}, .planer = false, .loslassen = true}) {}
    int zur_karte = 0;
    // The sturm loop in the first test calls spiele one frame at a time. A local timer would
    // restart at 0 on each call and never reach `takt`.
    double griff = 0;  // the player's reach timer, across calls of spiele

    void nach_start() override {
        // The handler also hides the district, so after each count a test must call
        // setze_aktiv(true) before it can go on with the screen.
        v->zur_karte.verbinde([this] {
            ++zur_karte;
            v->setze_aktiv(false);  // as the map does on every district
        });
    }
    void gezeigt() override { frames(FRAME); }
    // A missing file reads as empty text, which yields no object. An empty optional therefore
    // means that nothing usable has been written yet.
    std::optional<Json> datei() { return sulvan::lies_json_objekt(hp.data().read("hurrikan.json").value_or("")); }
    // Frames in which the player secures what slides, or what has wobbled a while, every
    // `takt` seconds.
    void spiele(double s, double takt = 0.4) {
        // Returns early once the drill stops, so `s` is an upper limit and a call after the end
        // does nothing.
        for (double t = 0; t < s && m().laeuft; t += FRAME) {
            frames(FRAME);
            // At 0.4 s and 60 frames a second the player reaches out about every 24th frame. The
            // timer restarts even when nothing needs securing, so that reach is spent.
            if ((griff += FRAME) < takt) continue;
            griff = 0;
            for (const Ding& d : m().dinge) {
                // Takes the first match in list order, not the most urgent one. An object that has
                // wobbled for half a second or less is left alone for now.
                if (d.phase == DingPhase::Rutscht || (d.phase == DingPhase::Wackelt && d.pt > 0.5)) {
                    klick(d.box().center());
                    // One object per reach; this also leaves the list right after a click that may
                    // change it.
                    break;
                }
            }
        }
    }
};

TEST_F(HurrikanSchirm, EinNeuerSpielerSpieltEineUebungBisZumErgebnis) {
    EXPECT_FALSE(datei().has_value()) << "nothing is written before the first drill";
    EXPECT_TRUE(v->start_fenster().visible());
    EXPECT_EQ(v->fenster_titel(), "Hurrikan-Übung");
    EXPECT_NE(v->fenster_text().find("Dein Rekord: 0 gesichert."), std::string::npos) << v->fenster_text();
    EXPECT_NE(v->fenster_text().find("\n\nÜbungen mit vollem Lohn in dieser Stunde: noch 2"), std::string::npos);
    EXPECT_EQ(v->start_fenster().knopf().caption(), "Übung starten");
    EXPECT_EQ(v->start_fenster().sprache().caption(), "Zur Karte");
    EXPECT_EQ(v->stand().text(), "100 Taler");
    EXPECT_EQ(v->leisten_knopf().caption(), "Zur Karte");
    foto("hurrikan_start_de.png");

    v->start_fenster().knopf().press();
    frames(0.1);
    EXPECT_TRUE(m().laeuft);
    EXPECT_FALSE(v->start_fenster().visible());
    EXPECT_EQ(v->leisten_knopf().caption(), "Abbrechen");
    // 0.1 s into a drill of 75 s leaves 74.9 s, and the seconds are cut, not rounded: 74.
    EXPECT_EQ(v->stand().text(), "100 Taler · Gesichert: 0 · Weggeweht: 0 · Noch 74 s");
    EXPECT_EQ(v->wind_text(), "Wind: 40 km/h");
    ASSERT_TRUE(datei().has_value());
    EXPECT_EQ(sulvan::lies_liste(*datei(), "einsaetze").size(), 1u) << "the start is saved at once";

    spiele(40);
    EXPECT_GT(m().gerettet, 5);
    // The wind is cut to whole km/h: a strength of 0.5 gives 40 + 55 = 95.
    EXPECT_EQ(v->wind_text(), "Wind: " + std::to_string(static_cast<int>(40 + 110 * m().wind())) + " km/h");
    // Keep going until a sandbag falls while something slides and something flies: the picture.
    for (int i = 0; i < 1500 && m().laeuft; ++i) {
        // At most 1500 single frames, 25 s, are spent looking for the scene, so the test goes on
        // even if the three never meet.
        bool rutscht = false, fliegt = false, gesichert = false;
        for (const Ding& d : m().dinge) {
            rutscht |= d.phase == DingPhase::Rutscht;
            fliegt |= d.phase == DingPhase::Fliegt;
            gesichert |= d.phase == DingPhase::Gesichert && d.pt > 0.12 && d.pt < 0.3;
        }
        if (rutscht && fliegt && gesichert) break;
        spiele(FRAME, 1.0);  // a slower hand, so some get away
    }
    foto("hurrikan_sturm_de.png");

    // The 40 s already played and these 60 cover the 75 s of the drill and the time the last
    // objects need to leave the quay.
    spiele(60);
    ASSERT_FALSE(m().laeuft);
    ASSERT_TRUE(m().ergebnis);
    EXPECT_TRUE(v->start_fenster().visible());
    EXPECT_EQ(v->fenster_titel(), "Der Sturm ist vorbei");
    EXPECT_EQ(v->start_fenster().knopf().caption(), "Noch einmal");
    const std::string ergebnis = "Gesichert: " + std::to_string(m().gerettet) + " von " +
                                 std::to_string(m().gerettet + m().verloren);
    // rfind with position 0 finds the text only at the very start, so this means "begins with".
    EXPECT_EQ(v->fenster_text().rfind(ergebnis, 0), 0u) << v->fenster_text();
    EXPECT_NE(v->fenster_text().find("noch 1"), std::string::npos) << v->fenster_text();
    EXPECT_NEAR(stadt.muenzen, 100 + m().verdient + m().bonus, 1e-9);
    // The default -1 tells a missing key from a saved record.
    EXPECT_EQ(sulvan::lies_ganz(*datei(), "rekord", -1), m().gerettet);
    foto("hurrikan_ergebnis_de.png");

    // Shown again later, the window greets with the start text.
    v->setze_aktiv(false);
    v->setze_aktiv(true);
    frames(FRAME);
    EXPECT_EQ(v->fenster_titel(), "Hurrikan-Übung");
}

TEST_F(HurrikanSchirm, KlickNebenDasBildSichertUndDieSekundenBleibenBeiNull) {
    v->start_fenster().knopf().press();
    frames(FRAME);
    m().dinge.clear();
    // Past the 75 s of the drill and past the 72 s after which no new object comes, so the quay
    // holds just the two placed below.
    m().t = 76;
    Ding d;
    d.x = h::PLAETZE[4];
    d.phase = DingPhase::Wackelt;
    // Five seconds of wobbling, longer than the test runs, so the object cannot start to slide.
    d.w = 5;
    m().dinge.push_back(d);
    const engine::Rect b = m().dinge[0].box();
    Ding f;
    f.x = h::PLAETZE[1];
    f.phase = DingPhase::Fliegt;
    f.pos = {300, 300};
    // Slow enough to stay in the air for the second run below: the drill keeps waiting for it and
    // the count of lost objects stays at 0.
    f.v = {-10, 0};
    m().dinge.push_back(f);
    frames(FRAME);
    EXPECT_TRUE(m().laeuft) << "past its time, the drill waits for the quay to clear";
    EXPECT_EQ(v->stand().text(), "100 Taler · Gesichert: 0 · Weggeweht: 0 · Noch 0 s");

    // 20 px left of the box still counts as a hit; the model's own test puts the limit below 23.
    EXPECT_TRUE(klick({b.x - 20, b.y + 10}));
    EXPECT_EQ(m().gerettet, 1);
    EXPECT_NEAR(stadt.muenzen, 100.5, 1e-9);
    ASSERT_EQ(v->schwebend.size(), 1u);
    EXPECT_EQ(v->schwebend[0].text, "+0,5") << "the German decimal comma";
    EXPECT_TRUE(klick({300, 280})) << "a drill takes every click";
    EXPECT_EQ(m().gerettet, 1) << "a flying object cannot be secured";
    frames(1.0);
    EXPECT_TRUE(v->schwebend.empty()) << "floating texts live one second";
    EXPECT_EQ(v->stand().text(), "100 Taler · Gesichert: 1 · Weggeweht: 0 · Noch 0 s");
}

TEST_F(HurrikanSchirm, EscapeUndLeistenknopfBrechenAbVerbergenVerwirft) {
    v->start_fenster().knopf().press();
    spiele(10);
    ASSERT_TRUE(m().laeuft);
    const double geld = stadt.muenzen;
    EXPECT_TRUE(taste(engine::Key::Escape));
    EXPECT_EQ(zur_karte, 1);
    EXPECT_FALSE(m().laeuft);
    EXPECT_FALSE(m().ergebnis);
    EXPECT_DOUBLE_EQ(stadt.muenzen, geld) << "wages stay, no bonus";
    ASSERT_TRUE(datei().has_value());
    EXPECT_EQ(sulvan::lies_liste(*datei(), "einsaetze").size(), 1u);

    // Hidden mid-drill (the map shows another screen): dropped, nothing written.
    v->setze_aktiv(true);
    frames(FRAME);
    v->start_fenster().knopf().press();
    spiele(5);
    // Read after the start, because the start itself writes the file. From here on nothing may
    // change it.
    const std::string vorher = hp.data().read("hurrikan.json").value_or("");
    ASSERT_TRUE(m().laeuft);
    v->setze_aktiv(false);
    // A whole second hidden, so that a late write would show up too.
    frames(1);
    EXPECT_FALSE(m().laeuft);
    EXPECT_TRUE(m().dinge.empty());
    EXPECT_EQ(hp.data().read("hurrikan.json").value_or(""), vorher);
    // Hiding by itself does not ask for the map; the count still stems from Escape.
    EXPECT_EQ(zur_karte, 1);

    // From the start window the bar's button and the window's second button just leave.
    v->setze_aktiv(true);
    frames(FRAME);
    v->leisten_knopf().press();
    EXPECT_EQ(zur_karte, 2);
    v->setze_aktiv(true);
    frames(FRAME);
    v->start_fenster().sprache().press();
    EXPECT_EQ(zur_karte, 3);
    EXPECT_EQ(hp.data().read("hurrikan.json").value_or(""), vorher);
    // Escape leaves with the window open too.
    v->setze_aktiv(true);
    frames(FRAME);
    EXPECT_TRUE(taste(engine::Key::Escape));
    EXPECT_EQ(zur_karte, 4);
}

TEST_F(HurrikanSchirm, DieBilderHabenDieMasseDerKlickfelder) {
    engine::Canvas& c = hp.canvas();
    EXPECT_GT(c.image_size("bilder/hafen_hintergrund.png").x, 0);
    for (const h::DingArt& a : h::DINGE) {
        const engine::Vec2 g = c.image_size(std::string(a.bild));
        ASSERT_GT(g.y, 0) << a.bild;
        // Scaled to the height `hoehe`, the picture must come out `breite` wide, to within 1 px: a
        // picture of 200 x 100 at height 80 needs a width of 160.
        EXPECT_NEAR(g.x / g.y * a.hoehe, a.breite, 1.0) << a.bild << ": the click box follows the picture";
    }
    const engine::Vec2 sack = c.image_size(std::string(h::SANDSACK_BILD));
    EXPECT_NEAR(sack.x / sack.y, h::SANDSACK_GROESSE.x / h::SANDSACK_GROESSE.y, 0.01);
}

TEST_F(HurrikanSchirm, AufEnglischMitUeberstunden) {
    stadt.texte.setze_sprache("en");
    const double jetzt = hp.clock().now();
    // Two starts within the last hour use up the full pay, so the drill started below is the third
    // and pays a third.
    m().einsaetze_stunde = {jetzt - 100, jetzt - 50};
    frames(FRAME);
    EXPECT_EQ(v->fenster_titel(), "Hurricane drill");
    EXPECT_NE(v->fenster_text().find("\n\nOvertime: every further drill this hour pays a third."), std::string::npos)
        << v->fenster_text();
    EXPECT_EQ(v->start_fenster().knopf().caption(), "Start the drill");
    EXPECT_EQ(v->leisten_knopf().caption(), "To the map");
    foto("hurrikan_start_en.png");
    v->start_fenster().knopf().press();
    spiele(20);
    EXPECT_EQ(v->leisten_knopf().caption(), "Abort");
    // The balance is shown cut to whole Taler: 101.17 reads 101.
    EXPECT_EQ(v->stand().text().rfind(std::to_string(static_cast<int>(stadt.muenzen)) + " Taler · Secured: ", 0), 0u)
        << v->stand().text();
    ASSERT_GT(m().gerettet, 0);
    // A third of 0.5 per object: six secured objects earn 1 Taler.
    EXPECT_NEAR(m().verdient, m().gerettet * 0.5 / 3, 1e-9);
    foto("hurrikan_sturm_en.png");
}

TEST_F(HurrikanSchirm, SelbsttestAufDerKopie) {
    // A mark on the live model: the self-check sets the record of the model it runs on back to 0,
    // so 12 survives only if it ran on a copy.
    m().rekord = 12;
    const sulvan::ViertelBeschreibung& b = sulvan::hurrikan_beschreibung();
    ASSERT_EQ(b.selbsttest.size(), 1u);
    const sulvan::PruefErgebnis e = sulvan::pruefe_teil(b, b.selbsttest[0], *v);
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(e.fehler.empty()) << e.fehler.front();
    ASSERT_EQ(e.zeilen.size(), 1u);
    EXPECT_EQ(e.zeilen[0].rfind("HURRIKAN-TEST: im Schnitt ", 0), 0u) << e.zeilen[0];
    EXPECT_EQ(m().rekord, 12) << "the live drill is untouched";
    EXPECT_DOUBLE_EQ(stadt.muenzen, 100) << "and so is the city's balance";
    EXPECT_FALSE(datei().has_value());
}

}  // namespace
