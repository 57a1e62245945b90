// The park screen run headless with the real text table and pictures: the board before and
// after a run, the keys and clicks of a run, the bar with its leaving rule, the music, the
// runner's pictures, the bottle, the save file and the self check on a scratch copy. Renders go
// to the test picture folder to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/stadt_daten.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/frame/selbsttest_kopie.h"
#include "districts/park/park_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/viertel_schirm.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace sulvan {
// Declared by hand here instead of through a header, so the signature has to stay the same as that
// of the definition the test links against.
const ViertelBeschreibung& park_beschreibung();
}

namespace {

using sulvan::DingArt;
using sulvan::ParkAnsicht;
using sulvan::ParkDing;
using sulvan::ParkZustand;
namespace p = sulvan::park;

// The tests reach the view through v, the model through m(), the town through stadt and the
// headless platform through hp. Most put the model into a situation by writing its fields, then
// drive it with keys, clicks and frames, and read the result from the view and the model alike.
struct ParkSchirm : sulvan::test::ViertelSchirm<ParkAnsicht> {
    ParkSchirm()
        : ViertelSchirm({.seed = 21, .args = {}, .zaehlung = sulvan::test::Zaehlung::SummeKnapp, .loslassen = true}) {}
    // Counts how often the view asked for the map. The fixture does nothing else on that signal,
    // so a test that really leaves has to call setze_aktiv(false) itself.
    int zur_karte = 0;

    void vor_start() override {
        v->zur_karte.verbinde([this] { ++zur_karte; });
    }
    void gezeigt() override { frames(1.0 / 60); }
    std::string musik() { return stadt.musik().klang_id(); }
    // A run that stands just before a bar, nothing else on the track.
    void bis_zum_reck() {
        // Space on the board starts the run. A failed ASSERT in a helper leaves just the helper,
        // so the calling test would still go on from there.
        ASSERT_TRUE(taste(engine::Key::Space));
        // One metre before the mark, 249 m with a bar every 250 m. The leaving test builds on this
        // figure: 249 m hold two whole hundreds and pay 2.
        m().strecke = (p::STATION_ALLE_M - 1) * p::PX_PRO_M;
        // Both counters are pushed out of reach, so that the model places no bar or obstacle of
        // its own beside the one set by hand below.
        m().naechste_station = 1e9;
        m().naechstes_ding = 1e9;
        m().dinge = {ParkDing{DingArt::Reck, p::LAEUFER_X + 12}};
        frames(0.1);
        ASSERT_EQ(m().zustand, ParkZustand::Station);
    }
};

// A new player's run with the real input: the start button clicked, Space when something comes
// close, taps at every bar, to the finish.
TEST_F(ParkSchirm, ANewPlayersRunGoesFromTheStartButtonToTheFinish) {
    // The click goes to the button's place on the screen, so this also covers the layout and the
    // hit test, which press() in the later tests skips.
    const engine::Rect los = v->los_knopf().global_rect();
    klick(los.center());
    ASSERT_EQ(m().zustand, ParkZustand::Lauf);
    bool bild_lauf = false, bild_reck = false;
    int spruenge = 0, stopps = 0;
    bool war_station = false;
    // At most 150 seconds of frames, so a run that never ends fails at the state check below
    // instead of hanging. im_lauf() also holds during a stop at a bar, which keeps the loop going
    // through all of them.
    for (int i = 0; i < 60 * 150 && m().im_lauf(); ++i) {
        for (const ParkDing& d : m().dinge) {
            // The gap between the front edge of the obstacle and the front edge of her hit box.
            // With her box ending at 252 and half an obstacle being 26 wide, one at x = 300 is 22
            // px ahead; zero or less means it has reached her or is already past.
            const double vor = d.x - p::HINDERNIS_HALB - (p::LAEUFER_X + p::LAEUFER_HALB);
            // She jumps when the obstacle is less than 0.16 seconds away, so the distance grows
            // with the speed. The check for the ground makes each counted key press a real jump
            // and not a press in the air.
            if (sulvan::ist_hindernis(d.art) && vor > 0 && vor < m().tempo * 0.16 && m().am_boden) {
                taste(engine::Key::Space);
                ++spruenge;
            }
        }
        const bool station = m().zustand == ParkZustand::Station;
        // Counts the change into the stop, not its frames: a stop lasts about 240 frames and still
        // adds one.
        if (station && !war_station) ++stopps;
        war_station = station;
        // One tap a frame, Space and Up in turn. Over the four seconds that is far more than the
        // twelve taps a bar asks for, so each bar pays its bonus.
        if (station) taste(i % 2 ? engine::Key::Space : engine::Key::Up);
        frames(1.0 / 60);
        // For the picture alone: a coin has to be well inside the screen, not just coming in or
        // about to leave.
        const bool muenzen_da = std::any_of(m().dinge.begin(), m().dinge.end(), [](const ParkDing& d) {
            return d.art == DingArt::Muenze && d.x > 300 && d.x < 1100;
        });
        if (!bild_lauf && m().zustand == ParkZustand::Lauf && !m().am_boden && muenzen_da && m().strecke > 3000) {
            foto("park_durchlauf_sprung_de.png");
            bild_lauf = true;
        }
        // Waits until over a second and a half of the stop is gone, so the picture shows a stop in
        // progress with taps already counted.
        if (!bild_reck && station && m().station_rest < 2.5) {
            foto("park_durchlauf_reck_de.png");
            bild_reck = true;
        }
    }
    ASSERT_EQ(m().zustand, ParkZustand::Ende);
    EXPECT_TRUE(m().ende_werte.ziel) << "ended at " << m().ende_werte.meter << " m";
    EXPECT_GT(spruenge, 20);
    EXPECT_EQ(stopps, 3);
    // The bonus of a bar goes into the collected coins, so three bars are the least this figure
    // can be; coins from the track come on top.
    EXPECT_GE(m().ende_werte.muenzen, 3 * p::STATION_BONUS);
    EXPECT_EQ(v->tafel_titel(), "Im Ziel!");
    // 100 to begin with, the coins collected, 10 for the ten whole hundreds of metres and 15 for
    // the finish.
    EXPECT_DOUBLE_EQ(stadt.muenzen, 100 + m().ende_werte.muenzen + 10 + 15) << "the very first run: no daily bonus";
    frames(0.5);
    foto("park_durchlauf_ziel_de.png");
    // The language changes while the end board is showing; the board has to follow without a new
    // run or a new view.
    stadt.texte.setze_sprache("en");
    frames(1.0 / 60);
    EXPECT_EQ(v->tafel_titel(), "Finished!");
    foto("park_durchlauf_ziel_en.png");
}

TEST_F(ParkSchirm, TheBoardInvitesToARunAndTheMapShowsTheParkWithFullBreath) {
    EXPECT_FALSE(v->fenster_offen) << "the park has no intro";
    EXPECT_EQ(v->leiste().titel_label().text(), "Park");
    EXPECT_TRUE(v->tafel().visible());
    EXPECT_EQ(v->tafel_titel(), "Parklauf");
    EXPECT_EQ(v->tafel_text(),
              "Lauf 1000 Meter bis ins Ziel und spring über alles, was im Weg steht. Bestweite: 0 m · 0-mal im Ziel"
              "\n\nPuste: 3 / 3");
    EXPECT_EQ(v->los_knopf().caption(), "Loslaufen");
    EXPECT_FALSE(v->los_knopf().disabled());
    EXPECT_FALSE(v->flasche_knopf().visible()) << "no bottle at full breath";
    EXPECT_FALSE(v->lauf_label().visible());
    EXPECT_TRUE(v->leiste().karte().visible());
    // The first value is 1 because the breath is full; it falls to 0 as soon as a run has taken
    // one.
    EXPECT_EQ(v->karten_status(), (sulvan::KartenStatus{1, false}));
    // The second running frame doubles as her standing picture, here on the board and later while
    // she hangs at the bar between two pull-ups.
    EXPECT_EQ(v->laeufer_bild(), "bilder/sprites/joggerin_lauf_2.png");
    foto("park_bereit_de.png");
}

// The board counts the finished runs right for one and several (the best distance standing
// first is no count of them), with the language's thousands groups.
TEST_F(ParkSchirm, TheBoardCountsFinishedRunsInBothLanguages) {
    struct Fall {
        const char* sprache;
        int rekord, geschafft;
        const char* ende;  // how the first paragraph ends
    };
    const Fall faelle[] = {
        {"de", 1000, 1, "Bestweite: 1.000 m · 1-mal im Ziel"},
        {"de", 1, 3, "Bestweite: 1 m · 3-mal im Ziel"},
        {"en", 1000, 1, "Best: 1,000 m · finished 1 time"},
        {"en", 1, 3, "Best: 1 m · finished 3 times"},
    };
    for (const Fall& f : faelle) {
        // No frame runs between these changes and the reading below: tafel_text() builds its text
        // from the model and the language at the moment of the call.
        stadt.texte.setze_sprache(f.sprache);
        m().rekord = f.rekord;
        m().geschafft = f.geschafft;
        const std::string text = v->tafel_text();
        // Cuts off the paragraph about breath, which follows after the first line break and is of
        // no interest here.
        const std::string erster = text.substr(0, text.find('\n'));
        EXPECT_TRUE(erster.ends_with(f.ende)) << f.sprache << ": " << erster;
    }
}

TEST_F(ParkSchirm, ARunPlaysWithKeysAndClicksAndItsMusic) {
    EXPECT_FALSE(klick({640, 660})) << "a click on the track does not start a run";
    v->los_knopf().press();
    EXPECT_EQ(m().zustand, ParkZustand::Lauf);
    // A start costs one of the three breaths.
    EXPECT_EQ(m().puste, 2);
    frames(0.05);
    EXPECT_EQ(musik(), "park_lauf");
    EXPECT_FALSE(v->tafel().visible());
    EXPECT_FALSE(v->leiste().karte().visible()) << "no way to the map while running";
    EXPECT_TRUE(v->lauf_label().visible());
    EXPECT_EQ(v->lauf_label().text(), "0 / 1.000 m · 0 Taler");
    // Escape is taken but does not leave; a held key does not jump.
    EXPECT_TRUE(taste(engine::Key::Escape));
    EXPECT_EQ(zur_karte, 0);
    // The second argument marks the press as a repeat of a held key. The view still takes the
    // event, so it goes no further, but she stays on the ground.
    EXPECT_TRUE(taste(engine::Key::Up, true));
    EXPECT_TRUE(m().am_boden);
    // Up, W and a click each jump from the ground.
    for (engine::Key k : {engine::Key::Up, engine::key_of_char('w')}) {
        EXPECT_TRUE(taste(k));
        EXPECT_FALSE(m().am_boden);
        // A jump lasts about 0.76 seconds, so after 0.9 she has landed and the next key starts
        // from the ground again.
        frames(0.9);
        ASSERT_TRUE(m().am_boden);
    }
    EXPECT_TRUE(klick({900, 500}));
    EXPECT_FALSE(m().am_boden);
    frames(0.2);
    EXPECT_EQ(v->laeufer_bild(), "bilder/sprites/j_sprung.png");
    // Put a scene on the track to look at: a coin arc, a bench and a goose.
    m().dinge = {ParkDing{DingArt::Bank, 520},        ParkDing{DingArt::Muenze, 640, 150},
                 ParkDing{DingArt::Muenze, 686, 171}, ParkDing{DingArt::Muenze, 732, 180},
                 ParkDing{DingArt::Gans, 900},        ParkDing{DingArt::Pfuetze, 1120}};
    m().naechstes_ding = 1e9;
    // Negative is up: this puts her 60 px above the ground for the picture.
    m().y = -60;
    foto("park_lauf_de.png");
}

TEST_F(ParkSchirm, AtABarTheRunnerTapsAndMayLeaveWhichPaysTheRunAndShowsTheBoardOnReturn) {
    bis_zum_reck();
    EXPECT_EQ(musik(), "") << "silence at a bar";
    EXPECT_TRUE(v->leiste().karte().visible());
    EXPECT_EQ(v->station_zeile(), "Klimmzüge! Tippen: 0 / 12 · noch 4 s");
    EXPECT_TRUE(taste(engine::Key::Space));
    // The first tap pulls her up and the second, here a click, lets her down again, so the picture
    // answers each tap at once.
    EXPECT_EQ(v->laeufer_bild(), "bilder/sprites/j_klimmzug.png");
    EXPECT_TRUE(klick({700, 400}));
    EXPECT_EQ(v->laeufer_bild(), "bilder/sprites/joggerin_lauf_2.png");
    // The helper used up to 0.1 seconds of the stop, so about 2.8 of the 4 seconds are left. The
    // line shows them as 3, so the rest is not simply cut to whole seconds.
    frames(1.1);
    EXPECT_EQ(v->station_zeile(), "Klimmzüge! Tippen: 2 / 12 · noch 3 s");
    taste(engine::Key::Space);
    foto("park_reck_de.png");

    // Taken after three taps. They are fewer than twelve and the stop is not over, so no bonus may
    // show up in the sum below, just the pay for the distance.
    const double vorher = stadt.muenzen;
    // During a run Escape did nothing; at a bar the same key sends the signal for the map.
    EXPECT_TRUE(taste(engine::Key::Escape));
    EXPECT_EQ(zur_karte, 1);
    v->setze_aktiv(false);  // what the map does on leaving
    EXPECT_EQ(m().zustand, ParkZustand::Bereit);
    EXPECT_EQ(m().laeufe, 1);
    EXPECT_DOUBLE_EQ(stadt.muenzen, vorher + 2) << "249 m pay 2";
    v->setze_aktiv(true);
    frames(1.0 / 60);
    EXPECT_TRUE(v->tafel().visible());
    EXPECT_EQ(v->tafel_titel(), "Parklauf");
}

TEST_F(ParkSchirm, AFinishedRunCheersOnTheBoardWithItsBonusLines) {
    m().laeufe = 3;  // not the very first run: the day's record pays
    ASSERT_TRUE(taste(engine::Key::Space));
    // 998 m with the line just ahead. Crossing it counts as the full 1000 m, whatever the exact
    // distance was, which is why the board below says 1.000 m.
    m().strecke = (p::ZIEL_M - 2) * p::PX_PRO_M;
    m().gesammelt = 9;
    m().naechstes_ding = 1e9;
    m().dinge = {ParkDing{DingArt::Ziel, p::LAEUFER_X + 20}};
    // Tells the model that its finish line is already on the track, so it does not add a second
    // one.
    m().ziel_gesetzt = true;
    frames(0.2);
    ASSERT_EQ(m().zustand, ParkZustand::Ende);
    EXPECT_EQ(musik(), "");
    // 100 to begin with, 9 collected, 10 for the distance, 15 for the finish and 20 for the best
    // run of the day.
    EXPECT_DOUBLE_EQ(stadt.muenzen, 100 + 9 + 10 + 15 + 20);
    EXPECT_EQ(v->tafel_titel(), "Im Ziel!");
    EXPECT_EQ(v->tafel_text(),
              "1.000 m gelaufen · 9 Taler gesammelt · 10 Taler für die Strecke\nZielbonus: +15 Taler\n"
              "Bester Lauf des Tages: +20 Taler\n\nPuste: 2 / 3 · nächste in 60 min");
    EXPECT_EQ(v->laeufer_bild(), "bilder/sprites/j_jubel.png");
    // Drawn at the running frames' scale, the cheer's picture makes her 1.28 times as tall.
    EXPECT_NEAR(hp.canvas().image_size("bilder/sprites/j_jubel.png").y /
                    hp.canvas().image_size("bilder/sprites/joggerin_lauf_2.png").y,
                1.28, 0.005);
    // The start took one breath, and below full breath the bottle is offered.
    EXPECT_TRUE(v->flasche_knopf().visible());
    EXPECT_EQ(v->flasche_knopf().caption(), "Wasserflasche: 25 Taler");
    foto("park_ziel_de.png");

    // The next run's board after three hits names neither finish nor record.
    ASSERT_TRUE(taste(engine::Key::Space));
    // 120 m stay far below the 1000 m just reached, so neither record can fall. With one heart
    // left, the trunk on her own spot ends the run in the first frame.
    m().strecke = 120 * p::PX_PRO_M;
    m().herzen = 1;
    m().dinge = {ParkDing{DingArt::Stamm, p::LAEUFER_X}};
    frames(0.05);
    ASSERT_EQ(m().zustand, ParkZustand::Ende);
    EXPECT_EQ(v->tafel_titel(), "Lauf vorbei");
    EXPECT_EQ(v->laeufer_bild(), "bilder/sprites/joggerin_lauf_2.png");
}

TEST_F(ParkSchirm, WithoutBreathTheRunWaitsAndABottleHelpsWhenItCanBePaid) {
    m().puste = 0;
    // The hour for the next breath began 20 minutes ago, which leaves the 40 minutes the board
    // shows below.
    m().puste_seit = hp.clock().now() - 20 * 60;
    stadt.muenzen = 20;
    frames(1.0 / 60);
    EXPECT_EQ(v->los_knopf().caption(), "Erst verschnaufen …");
    EXPECT_TRUE(v->los_knopf().disabled());
    // The view takes the key although no run can start, and the state stays as it was.
    EXPECT_TRUE(taste(engine::Key::Space));
    EXPECT_EQ(m().zustand, ParkZustand::Bereit);
    EXPECT_NE(v->tafel_text().find("Puste: 0 / 3 · nächste in 40 min"), std::string::npos);
    // Too little money, 20 against a price of 25, leaves the bottle in sight but disabled, so the
    // player still sees the offer.
    EXPECT_TRUE(v->flasche_knopf().visible());
    EXPECT_TRUE(v->flasche_knopf().disabled());
    foto("park_ohne_puste_de.png");

    stadt.muenzen = 30;
    frames(1.0 / 60);
    ASSERT_FALSE(v->flasche_knopf().disabled());
    v->flasche_knopf().press();
    EXPECT_EQ(m().puste, 1);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 5);
    // back() on an empty list is undefined, so the test has to stop here if no text came up.
    ASSERT_FALSE(v->schwebend.empty());
    EXPECT_EQ(v->schwebend.back().text, "Erfrischt! +1 Puste");
    // The start button needs a frame to take up the new breath.
    frames(1.0 / 60);
    EXPECT_FALSE(v->los_knopf().disabled());
}

TEST_F(ParkSchirm, TheRunnersPictureFollowsHerStateAndSheBlinksWhileProtected) {
    ASSERT_TRUE(taste(engine::Key::Space));
    m().naechstes_ding = 1e9;
    std::string bilder;
    // 40 frames are two thirds of a second. Each picture name is noted once, and all four running
    // frames have to turn up in that time.
    for (int i = 0; i < 40; ++i) {
        frames(1.0 / 60);
        const std::string b = v->laeufer_bild();
        if (bilder.find(b) == std::string::npos) bilder += b + " ";
    }
    for (int k = 1; k <= 4; ++k)
        EXPECT_NE(bilder.find("joggerin_lauf_" + std::to_string(k)), std::string::npos) << bilder;
    m().dinge = {ParkDing{DingArt::Huetchen, p::LAEUFER_X}};
    frames(1.0 / 60);
    EXPECT_EQ(m().herzen, 2);
    EXPECT_EQ(v->laeufer_bild(), "bilder/sprites/j_stolpern.png");
    ASSERT_FALSE(v->schwebend.empty());
    EXPECT_EQ(v->schwebend.back().text, "Autsch!");
    bool dunkel = false, hell = false;
    // Half a second, well inside the 1.3 seconds of protection, so both the visible and the hidden
    // phase of the blinking have to occur.
    for (int i = 0; i < 30; ++i) {
        frames(1.0 / 60);
        (v->laeufer_sichtbar() ? hell : dunkel) = true;
    }
    EXPECT_TRUE(dunkel && hell);
    // About one second after the hit: the stumble is over although the protection still lasts. The
    // further second below takes her past the 1.3 seconds, so she no longer blinks.
    frames(0.5);
    EXPECT_NE(v->laeufer_bild(), "bilder/sprites/j_stolpern.png");
    frames(1.0);
    EXPECT_TRUE(v->laeufer_sichtbar());
}

TEST_F(ParkSchirm, ParkJsonIsWrittenAtStartAndEndOnlyAndReadBackWithTheBreathOfTheHoursAway) {
    EXPECT_FALSE(hp.platform().data.exists("park.json")) << "a fresh park writes nothing by itself";
    frames(6);
    EXPECT_FALSE(hp.platform().data.exists("park.json")) << "no save tick";
    ASSERT_TRUE(taste(engine::Key::Space));
    ASSERT_TRUE(hp.platform().data.exists("park.json"));
    auto d = sulvan::lies_json_objekt(*hp.platform().data.read("park.json"));
    ASSERT_TRUE(d);
    EXPECT_EQ((*d)["version"], 1);
    // The file is written after the breath was taken, so quitting during a run does not give it
    // back.
    EXPECT_EQ((*d)["puste"], 2);
    EXPECT_FALSE(d->contains("auftrag"));
    for (const char* key : {"zeit", "puste_seit", "rekord", "tagesrekord", "rekord_tag", "laeufe", "geschafft"})
        EXPECT_TRUE(d->contains(key)) << key;
    m().strecke = 333 * p::PX_PRO_M;
    // Leaving ends the run and writes the file a second time, now with the record and the count.
    v->setze_aktiv(false);
    d = sulvan::lies_json_objekt(*hp.platform().data.read("park.json"));
    EXPECT_EQ((*d)["rekord"], 333);
    EXPECT_EQ((*d)["laeufe"], 1);

    // Back after two and a half hours: two breaths are back at once.
    (*d)["puste"] = 0;
    (*d)["puste_seit"] = hp.clock().now();
    // The file now says no breath, counted from this moment. After 2.5 hours starte() sets the
    // screen up anew and reads it: two whole hours give two breaths.
    hp.platform().data.write("park.json", d->dump());
    hp.clock().advance(2.5 * 3600);
    starte();
    EXPECT_EQ(m().puste, 2);
    EXPECT_EQ(m().rekord, 333);
    EXPECT_EQ(m().zustand, ParkZustand::Bereit);
    EXPECT_FALSE(v->fenster_offen) << "no welcome-back window";
}

TEST_F(ParkSchirm, TheSelfCheckRunsOnAScratchCopyAndLeavesTheLiveParkAlone) {
    const sulvan::ViertelBeschreibung& b = sulvan::park_beschreibung();
    ASSERT_EQ(b.selbsttest.size(), 1u);
    // Any value other than the 3 of a fresh park will do: a check that worked on the live model
    // and reset it would show here.
    m().puste = 1;
    const sulvan::PruefErgebnis e = sulvan::pruefe_teil(b, b.selbsttest[0], *v);
    // Compared with an empty list instead of asking empty(), so a failure prints the messages of
    // the check.
    EXPECT_EQ(e.fehler, std::vector<std::string>{});
    EXPECT_EQ(m().puste, 1);
    EXPECT_EQ(m().laeufe, 0);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 100);
    EXPECT_FALSE(hp.platform().data.exists("park.json"));
}

}  // namespace
