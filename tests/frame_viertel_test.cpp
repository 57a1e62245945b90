// The district base on a small test district: start, catch-up, frame loop, saving, input
// and what the frame draws.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stadt_daten.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/frame/viertel.h"
#include "engine/headless.h"
#include "ui/button.h"
#include "ui/text_measure.h"

namespace {

using sulvan::Json;
using sulvan::Viertel;
using sulvan::ViertelWerte;

// The same name as .datei in probe_werte(). The fixture writes, reads and removes the save under
// this name while the district uses its own value, so the two must stay equal.
constexpr const char* DATEI = "probe.json";

// The first row is the header; the drawing test cuts it off at the first newline and appends the
// rest to another table, so it must stay a single line. PRA0 to PRA2 are the three tasks, so a
// task index of 3 means that all are done. The text of PR_ZURUECK_TEXT takes the duration first
// and the model's total second, the order of zurueck_werte.
const char* PROBE_TEXTE = R"(key,de,en
MUENZEN,%d Taler,%d Taler
UHR,%02d:%02d Uhr,%02d:%02d
KNOPF_SPRACHE,English,Deutsch
KNOPF_KARTE,Karte,Map
DAUER_H,%d Std. %d Min.,%d h %d min
DAUER_M,%d Min.,%d min
V_PROBE,Probeviertel,Test district
PRA0,Klicke auf das Haus.,Click the house.
PRA1,Noch einmal.,Once more.
PRA2,Fast fertig.,Nearly done.
PR_HINWEIS,Stehender Hinweis,Standing hint
PR_NESTER,%d Nester schlüpfen!,%d nests hatch!
PR_INTRO_TITEL,Willkommen,Welcome
PR_INTRO_TEXT,Ein kleines Viertel zum Testen.,A small district for testing.
PR_INTRO_KNOPF,Los geht's,Let's go
PR_ZURUECK_TITEL,Willkommen zurück,Welcome back
PR_ZURUECK_TEXT,Du warst %s weg. Schritte: %d.,You were away for %s. Steps: %d.
PR_OK,OK,OK
)";

engine::Event ereignis(engine::EventType art) {
    engine::Event e;
    e.type = art;
    return e;
}
engine::Event taste(engine::Key k) {
    engine::Event e = ereignis(engine::EventType::KeyDown);
    e.key = k;
    return e;
}
// Button presses act on a MouseDown followed by a MouseUp at the same spot, so tests that press a
// control send both; a click on the open district needs only the MouseDown.
engine::Event maus(engine::EventType art, engine::Vec2 pos) {
    engine::Event e = ereignis(art);
    e.pos = pos;
    e.button = engine::MouseButton::Left;
    return e;
}
engine::HeadlessOptions mit_neu() {
    engine::HeadlessOptions o;
    o.args = {"--neu"};
    return o;
}

// The common starting point: tests take a copy, change the one or two values they are about and
// hand it to neues(). The bot is on here, so a test that wants none must switch it off.
ViertelWerte probe_werte() {
    ViertelWerte w{.id = "probe", .datei = "probe.json"};
    w.bot = true;
    w.auftrag_praefix = "PRA";
    w.titel = "V_PROBE";
    w.text_praefix = "PR_";
    return w;
}

// Counts what the frame asks of it.
struct ProbeModell : sulvan::ViertelModell {
    // Three values tell the ways of starting apart: 0 is a model that was neither set up nor
    // loaded, 1 comes from _neu() or from a load that fell back to its default, and 7 is what
    // schreibe_stand() puts in the file.
    int wert = 0;
    bool daten = true;
    // The sum of hours the frame loop passed in. It stays at exactly 0 while a window freezes the
    // district, and one second of frames brings it to 1/3600.
    double live_h = 0;
    std::vector<double> momente;      // sim_zeit at each catch-up step
    std::vector<double> bot_momente;  // sim_zeit at each bot action
    // The one condition behind all tasks. While it is true each running frame completes one more
    // task, so going from task 0 to 3 takes three frames.
    bool ziel = false;
    bool flug = false;  // holds the 5-s save back, as a rocket in flight does

    void _neu() override { wert = 1; }
    // The default is the same 1 that _neu() sets, so a "wert" of the wrong type ends up like a
    // fresh start.
    void aus_json(const Json& d) override { wert = static_cast<int>(sulvan::lies_ganz(d, "wert", 1)); }
    void nach_json(Json& d) const override { d["wert"] = wert; }
    bool hat_daten() const override { return daten; }
    void _simuliere(double h) override { live_h += h; }
    // Ignores the step's length and records the city's sim_zeit as the base left it for this step.
    // The count in s.n[0] comes back through _aufhol_summen() and ends as zurueck_werte[1], behind
    // the duration in hours.
    void _aufhol_schritt(double, sulvan::AufholSummen& s) override {
        momente.push_back(sulvan::Stadt->sim_zeit);
        s.n[0] += 1;
    }
    std::vector<double> _aufhol_summen(const sulvan::AufholSummen& s) override { return {s.n[0]}; }
    void _bot() override { bot_momente.push_back(sulvan::Stadt->sim_zeit); }
    bool _auftrag_erfuellt(int) const override { return ziel; }
    bool _takt_erlaubt() const override { return !flug; }
};

// Its screen: the model's counters under their old names, a button and a full-screen drawing.
class ProbeViertel : public sulvan::ViertelAnsicht<ProbeModell> {
public:
    // The base is built first and owns the model, so modell() is valid when the references below
    // are bound. Writing v->wert in a test therefore changes the model itself, not a copy that a
    // save would miss.
    explicit ProbeViertel(engine::Platform& p, ViertelWerte w = probe_werte())
        : ViertelAnsicht(p, std::move(w), std::make_unique<ProbeModell>()),
          wert(modell().wert),
          daten(modell().daten),
          live_h(modell().live_h),
          momente(modell().momente),
          bot_momente(modell().bot_momente),
          ziel(modell().ziel),
          flug(modell().flug) {
        knopf = &steuerung().add<ui::Button>("Haus");
        knopf->set_rect({600, 300, 80, 40});
        // The handler captures this, so the district must stay at its address for as long as the
        // button can be pressed.
        knopf->on_pressed = [this] { ++knopf_gedrueckt; };
    }

    int& wert;
    bool& daten;
    double& live_h;
    std::vector<double>& momente;
    std::vector<double>& bot_momente;
    bool& ziel;
    bool& flug;
    // Filled by _klick() only, so it stays empty for presses that an open window, a control or a
    // hidden district kept from reaching the view.
    std::vector<engine::Vec2> klicks;
    int knopf_gedrueckt = 0;
    ui::Button* knopf = nullptr;

    std::string hinweis() { return leiste().hinweis_label().text(); }
    std::string aufgabe() { return leiste().aufgabe_label().text(); }

protected:
    // The arrow's target. The drawing test measures its pixels from this point, so moving it means
    // moving those samples too.
    std::optional<engine::Vec2> _hilfe_ziel() const override { return engine::Vec2{640, 500}; }
    std::string _status_zeile() const override { return "alles erledigt"; }
    bool _klick(engine::Vec2 p) override {
        klicks.push_back(p);
        return true;
    }
    // One flat colour over the whole canvas, so that a single pixel tells whether the view is
    // bare, dimmed by a window or not drawn at all.
    void _zeichne(engine::Canvas& c) const override { c.fill_rect({0, 0, 1280, 720}, {200, 100, 50, 255}); }
};

// Holds one platform and one city at a time and builds them anew for each test, or several times
// within one test for table rows. Districts are locals of the test body, so they are gone before
// TearDown() runs; a test that calls starte_stadt() midway must let its district go first, with
// reset() or by leaving the scope.
class FrameViertel : public ::testing::Test {
protected:
    // A fresh platform and city; districts of the old one must be gone by now.
    void starte_stadt(engine::HeadlessOptions o = {}) {
        raeume_auf();
        hp = std::make_unique<engine::HeadlessPlatform>(std::move(o));
        stadt = std::make_unique<sulvan::StadtDaten>(hp->platform(), 7);
        // The global has to point at the new city before a district starts, since the district and
        // the probe model reach the city through it.
        sulvan::Stadt = stadt.get();
        stadt->texte.lade(PROBE_TEXTE);
        stadt->texte.setze_sprache("de");
    }
    void SetUp() override { starte_stadt(); }
    void TearDown() override { raeume_auf(); }
    void raeume_auf() {
        // Taken down in reverse order of building: first the global pointer, so nothing finds a
        // dying city, then the city, then the text canvas, and last the platform that the others
        // were built on.
        sulvan::Stadt = nullptr;
        stadt.reset();
        ui::set_text_canvas(nullptr);  // it measured on this platform's canvas
        hp.reset();
    }

    double jetzt() const { return hp->clock().now(); }
    // Writes a save as if it had been made minuten_weg minutes ago: 90 gives a "zeit" 5400 s
    // before now, and a negative value gives one in the future. By default all three tasks are
    // done, so no task changes while a test looks at something else.
    void schreibe_stand(double minuten_weg, int auftrag = 3) {
        Json d = {{"version", 1}, {"zeit", jetzt() - minuten_weg * 60.0}, {"auftrag", auftrag}, {"wert", 7}};
        hp->data().write(DATEI, d.dump());
    }
    // starte() runs in here, so on return the file is loaded, any catch-up is finished and a
    // window may already stand open.
    std::unique_ptr<ProbeViertel> neues(ViertelWerte w = probe_werte()) {
        auto v = std::make_unique<ProbeViertel>(hp->platform(), std::move(w));
        v->starte();
        return v;
    }
    // A file that is not there gives a null value, and text that is no JSON gives a discarded one
    // instead of an exception, so the checks on it fail normally and do not abort the test.
    Json gespeichert() {
        auto t = hp->data().read(DATEI);
        return t ? Json::parse(*t, nullptr, false) : Json();
    }
    // Lets n * dt seconds pass for the district alone: 600 calls at the default step are 10 s. The
    // platform's clock is moved separately, through clock().advance().
    void frames(Viertel& v, int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) v.update(dt);
    }

    std::unique_ptr<engine::HeadlessPlatform> hp;
    std::unique_ptr<sulvan::StadtDaten> stadt;
};

// ---------------------------------------------------------------- catch-up

TEST_F(FrameViertel, CatchUpTakesOneStepPerStartedMinute) {
    struct Fall {
        double minuten;
        int schwelle;
        int64_t schritte;  // 0: no catch-up and no window
        double dauer_h;    // hours the window reports
    };
    // The threshold itself is enough: 10 minutes against 10 are caught up, 9 are not. A started
    // minute counts as a whole step, so 90.5 gives 91, while the reported duration keeps the half
    // minute. Twenty days are cut to fourteen, which is 14 * 24 * 60 = 20160 steps and 336 hours.
    const Fall faelle[] = {
        {9, 10, 0, 0},
        {10, 10, 10, 10.0 / 60},
        {5, 5, 5, 5.0 / 60},
        {4.9, 5, 0, 0},
        {90.5, 10, 91, 90.5 / 60},
        {120, 10, 120, 2},  // summing 1/60 in floating point would take 121
        {600, 10, 600, 10},
        {20 * 24 * 60, 10, 20160, 336},
        {-30, 10, 0, 0},  // clock set back
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.minuten << " min, threshold " << f.schwelle);
        starte_stadt();
        // The row with 10 minutes against a threshold of 10 needs the clock to stand still between
        // this write and the start.
        schreibe_stand(f.minuten);
        ViertelWerte w = probe_werte();
        w.aufhol_schwelle_min = f.schwelle;
        auto v = neues(w);
        EXPECT_EQ(v->wert, 7);
        // Counted twice on purpose: by the model, once per call it received, and by the base, in
        // the number it reports.
        EXPECT_EQ(static_cast<int64_t>(v->momente.size()), f.schritte);
        EXPECT_EQ(v->letzte_aufhol_schritte(), f.schritte);
        EXPECT_EQ(v->fenster_offen, f.schritte > 0);
        if (f.schritte > 0) {
            EXPECT_EQ(v->fenster_art, "zurueck");
            ASSERT_EQ(v->zurueck_werte.size(), 2u);
            EXPECT_NEAR(v->zurueck_werte[0], f.dauer_h, 1e-6);
            EXPECT_EQ(v->zurueck_werte[1], static_cast<double>(f.schritte));
        }
    }
}

TEST_F(FrameViertel, WelcomeBackWindowShowsTheDurationAndTotals) {
    struct Fall {
        double minuten;
        const char* text;
    };
    // Duration and steps round differently: 90.5 minutes read as 1 h 30 min, with the half minute
    // dropped, but took 91 steps. Below one hour the text without hours is used, and numbers from
    // a thousand up carry the German point.
    const Fall faelle[] = {
        {90.5, "Du warst 1 Std. 30 Min. weg. Schritte: 91."},
        {20 * 24 * 60, "Du warst 336 Std. 0 Min. weg. Schritte: 20.160."},
        {14, "Du warst 14 Min. weg. Schritte: 14."},
        {95, "Du warst 1 Std. 35 Min. weg. Schritte: 95."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.minuten);
        starte_stadt();
        schreibe_stand(f.minuten);
        auto v = neues();
        v->setze_aktiv(true);
        v->update(0);
        EXPECT_TRUE(v->fenster().visible());
        EXPECT_EQ(v->fenster().titel().text(), "Willkommen zurück");
        EXPECT_EQ(v->fenster().text().text(), f.text);
        EXPECT_EQ(v->fenster().knopf().caption(), "OK");
    }
}

TEST_F(FrameViertel, SimZeitStandsForEachStepsMomentAndIsResetAfter) {
    schreibe_stand(90.5);
    const double start = jetzt();
    auto v = neues();
    ASSERT_EQ(v->momente.size(), 91u);
    const double weg_s = 90.5 * 60;
    // Step i stands at the start of its minute: the first at now - 5430 s, the last, i = 90, at
    // now - 5430 + 5400, which is 30 s before now. No step reaches the present.
    for (size_t i = 0; i < v->momente.size(); ++i)
        EXPECT_NEAR(v->momente[i], start - weg_s + 60.0 * static_cast<double>(i), 1e-3) << i;
    EXPECT_LT(v->momente.back(), start);
    EXPECT_EQ(stadt->sim_zeit, 0.0);
    // The district was built on the old platform and has to go before starte_stadt() replaces it.
    v.reset();

    // A district that keeps its own report clock leaves sim_zeit alone.
    starte_stadt();
    schreibe_stand(30);
    ViertelWerte w = probe_werte();
    w.sim_zeit = false;
    auto ohne = neues(w);
    ASSERT_EQ(ohne->momente.size(), 30u);
    for (double m : ohne->momente) EXPECT_EQ(m, 0.0);
}

TEST_F(FrameViertel, BotWorksOnlyInTheCatchUpMinutesItsHireCovered) {
    schreibe_stand(90);
    // The 90 steps stand at 90, 89, ... 1 minutes before now. Those from 90 down to 31 lie before
    // the end of the hire, which makes 60; the step exactly at the end is no longer covered.
    stadt->bot.bis = jetzt() - 30 * 60;  // the hire ended 30 minutes ago
    auto v = neues();
    ASSERT_EQ(v->momente.size(), 90u);
    EXPECT_EQ(v->bot_momente.size(), 60u);
    for (double m : v->bot_momente) EXPECT_LT(m, stadt->bot.bis);
    // After the catch-up "now" counts, and the hire is over.
    v->fenster_offen = false;
    v->update(0.1);
    EXPECT_EQ(v->bot_momente.size(), 60u);
    v.reset();

    // A district without a bot action is never asked.
    starte_stadt();
    schreibe_stand(90);
    // The hire covers every step and the present as well, so an empty list can only come from
    // w.bot.
    stadt->bot.bis = jetzt() + 3600;
    ViertelWerte w = probe_werte();
    w.bot = false;
    EXPECT_TRUE(neues(w)->bot_momente.empty());
}

TEST_F(FrameViertel, CatchUpIsWrittenAtOnceSoARestartDoesNotPayTwice) {
    schreibe_stand(120);
    auto erst = neues();
    EXPECT_EQ(erst->momente.size(), 120u);
    EXPECT_TRUE(erst->fenster_offen);
    // The new time in the file is what prevents a second payout: the steps taken and the moment
    // they reach up to are stored together, before the player has closed the window.
    EXPECT_NEAR(sulvan::lies_real(gespeichert(), "zeit", 0), jetzt(), 1e-6);
    EXPECT_TRUE(hp->data().exists(std::string(sulvan::STADT_DATEI)));
    // The district still stands still until its window is closed.
    const double vorher = erst->live_h;
    // Ten seconds of frames, long enough for the save tick to be due and for live_h to grow if the
    // window did not hold the district.
    frames(*erst, 600);
    EXPECT_EQ(erst->live_h, vorher);

    // Killed with the window open, started 3 minutes later: nothing to catch up.
    erst.reset();
    // Three minutes lie under the default threshold. Had the file kept its old time, the second
    // start would find 123 minutes away and step through all of them again.
    hp->clock().advance(3 * 60);
    auto zweit = neues();
    EXPECT_TRUE(zweit->momente.empty());
    EXPECT_FALSE(zweit->fenster_offen);
}

TEST_F(FrameViertel, DistrictsWithoutCatchUpOnlyLoad) {
    schreibe_stand(600);
    ViertelWerte w = probe_werte();
    // A negative threshold turns the catch-up off however long the absence, here ten hours, while
    // the saved values are still loaded. The 0 further down does the opposite and lets even three
    // minutes count.
    w.aufhol_schwelle_min = -1;
    auto v = neues(w);
    EXPECT_EQ(v->wert, 7);
    EXPECT_TRUE(v->momente.empty());
    EXPECT_FALSE(v->fenster_offen);
    v.reset();

    // A silent catch-up (rocket base) steps without a window.
    starte_stadt();
    schreibe_stand(3);
    w = probe_werte();
    w.aufhol_schwelle_min = 0;
    w.aufhol_fenster = false;
    auto still = neues(w);
    EXPECT_EQ(still->momente.size(), 3u);
    EXPECT_FALSE(still->fenster_offen);
}

// ---------------------------------------------------------------- start

TEST_F(FrameViertel, NewDistrictOpensItsIntroAndBadFilesStartPlain) {
    auto neu = neues();
    EXPECT_TRUE(neu->neu_gestartet());
    EXPECT_EQ(neu->wert, 1);
    EXPECT_TRUE(neu->fenster_offen);
    EXPECT_EQ(neu->fenster_art, "intro");
    neu.reset();

    // No file at all means a new district with its intro. A file that exists but does not hold a
    // JSON object gives the same defaults, yet does not count as new and opens no window.
    for (const char* inhalt : {"kein json", "[1,2,3]", "42", "", "{\"zeit\":"}) {
        SCOPED_TRACE(inhalt);
        starte_stadt();
        hp->data().write(DATEI, inhalt);
        auto v = neues();
        EXPECT_EQ(v->wert, 1);
        EXPECT_FALSE(v->fenster_offen);
        EXPECT_FALSE(v->neu_gestartet());
        EXPECT_EQ(v->auftrag, 0);
    }

    // Wrong types take their defaults; a task index out of range is held to the task count; a
    // "zeit" that is no number tells no save time, so the longest time away is caught up.
    starte_stadt();
    // Each value falls back on its own, without spoiling the others: "wert" takes its default 1,
    // the task index 99 is held to 3, and the time is treated as unknown.
    hp->data().write(DATEI, R"({"zeit":"gestern","auftrag":99,"wert":"x"})");
    auto falsch = neues();
    EXPECT_EQ(falsch->wert, 1);
    EXPECT_EQ(falsch->auftrag, 3);
    EXPECT_EQ(falsch->letzte_aufhol_schritte(), 20160);
}

// A file that never said when it was saved catches up the whole 14 days.
TEST_F(FrameViertel, FileWithoutZeitCatchesUpFourteenDays) {
    hp->data().write(DATEI, R"({"version":1,"auftrag":1,"wert":4})");
    auto v = neues();
    EXPECT_EQ(v->letzte_aufhol_schritte(), 20160);
    ASSERT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "zurueck");
    EXPECT_DOUBLE_EQ(v->zurueck_werte[0], sulvan::MAX_WEG_H);
}

TEST_F(FrameViertel, NeuSwitchStartsFreshAndTheFirstSaveReplacesTheFile) {
    starte_stadt(mit_neu());
    // Written after the new start, because starte_stadt() replaces the platform. The two hours
    // away would bring a catch-up if the switch did not make the district pass over the file.
    schreibe_stand(120);
    auto v = neues();
    EXPECT_TRUE(v->neu_gestartet());
    EXPECT_TRUE(v->momente.empty());
    EXPECT_EQ(v->fenster_art, "intro");
    // The old save survives until the district first saves. Closing the intro is that save, so 7
    // on disk turns into 1 only then.
    EXPECT_EQ(sulvan::lies_ganz(gespeichert(), "wert", 0), 7);
    v->_schliesse_fenster();
    EXPECT_EQ(sulvan::lies_ganz(gespeichert(), "wert", 0), 1);
    v.reset();

    // Districts without an intro keep their defaults and stand no window.
    starte_stadt(mit_neu());
    ViertelWerte w = probe_werte();
    w.neu_intro = false;
    EXPECT_FALSE(neues(w)->fenster_offen);
}

// ---------------------------------------------------------------- frame loop

TEST_F(FrameViertel, OpenWindowFreezesTheDistrictShownOrNot) {
    auto v = neues();
    // With the condition met from the beginning, a task would complete in the first frame that is
    // not frozen, so a task index still at 0 shows that the window holds tasks back too.
    v->ziel = true;
    for (bool gezeigt : {false, true}) {
        v->setze_aktiv(gezeigt);
        frames(*v, 600);  // 10 s
        EXPECT_EQ(v->live_h, 0.0);
        EXPECT_EQ(v->auftrag, 0);
        EXPECT_FALSE(hp->data().exists(DATEI)) << "no tick save while the window is open";
        EXPECT_EQ(v->fenster().visible(), gezeigt);
    }
    // Both rounds count, the hidden one and the shown one: 2 * 600 frames at 1/60 s.
    EXPECT_NEAR(v->zeit, 20.0, 1e-6);  // the animation clock goes on

    v->_schliesse_fenster();
    EXPECT_FALSE(v->fenster().visible());
    EXPECT_TRUE(hp->data().exists(DATEI));
    // Sixty frames are one second, hence 1/3600 h, and more than the three frames the tasks need.
    frames(*v, 60);
    EXPECT_NEAR(v->live_h, 1.0 / 3600, 1e-9);
    EXPECT_EQ(v->auftrag, 3);  // one task per frame while its condition holds
}

TEST_F(FrameViertel, WindowShowsOnlyWhileTheDistrictIsShown) {
    auto v = neues();
    EXPECT_FALSE(v->fenster().visible());
    v->setze_aktiv(true);
    EXPECT_TRUE(v->fenster().visible());
    EXPECT_EQ(v->fenster().titel().text(), "Willkommen");
    EXPECT_EQ(v->fenster().knopf().caption(), "Los geht's");
    v->setze_aktiv(false);
    EXPECT_FALSE(v->fenster().visible());
    v->_schliesse_fenster();
    v->setze_aktiv(true);
    EXPECT_FALSE(v->fenster().visible());
}

TEST_F(FrameViertel, SaveTickEveryFiveSecondsAndSperreStopsIt) {
    // A save one minute old is the short way to a running district: the file exists, so there is
    // no intro, and the absence is too short for a catch-up window. Other tests start the same
    // way.
    schreibe_stand(1);
    auto v = neues();
    ASSERT_FALSE(v->fenster_offen);
    // Both files are removed so that finding one again proves a save made from here on.
    hp->data().remove(DATEI);
    hp->data().remove(std::string(sulvan::STADT_DATEI));

    stadt->sperre = true;
    // Ten frames of 0.5 s make exactly the 5 s after which a save is due.
    frames(*v, 10, 0.5);  // past the tick
    EXPECT_FALSE(hp->data().exists(DATEI));
    EXPECT_FALSE(hp->data().exists(std::string(sulvan::STADT_DATEI)));
    EXPECT_FALSE(stadt->_geaendert);
    // The lock holds for every way of saving tried here: the tick, closing a window and the save
    // before the end.
    v->_schliesse_fenster();
    v->speichere_vor_ende();
    EXPECT_FALSE(hp->data().exists(DATEI));

    stadt->sperre = false;
    // Had the held tick stayed due, the first of these frames would save at once. The count starts
    // again instead, so 4.5 s are too few and the tenth half second brings the save.
    frames(*v, 9, 0.5);  // 4.5 s: the timer was reset at the held tick
    EXPECT_FALSE(hp->data().exists(DATEI));
    v->update(0.5);
    EXPECT_TRUE(hp->data().exists(DATEI));
    EXPECT_TRUE(hp->data().exists(std::string(sulvan::STADT_DATEI)));
    EXPECT_TRUE(stadt->_geaendert);
}

TEST_F(FrameViertel, HeldTickSavesAtTheFirstFrameAllowed) {
    hp->data().write(DATEI, Json{{"zeit", jetzt()}}.dump());
    ProbeViertel r(hp->platform());
    r.starte();
    r.flug = true;
    hp->data().remove(DATEI);
    frames(r, 20, 0.5);
    EXPECT_FALSE(hp->data().exists(DATEI));
    // Unlike the city's lock, _takt_erlaubt() keeps the tick due: 10 s have gone by, and the first
    // allowed frame saves although it lasts only 0.01 s.
    r.flug = false;
    r.update(0.01);
    EXPECT_TRUE(hp->data().exists(DATEI));
}

TEST_F(FrameViertel, SavedFileHoldsTheSharedKeysCompact) {
    auto v = neues();
    v->auftrag = 2;
    v->wert = 5;
    v->_speichere();
    std::string text = *hp->data().read(DATEI);
    // No line breaks and no blank after a colon: the JSON is written without indentation.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(": "), std::string::npos);
    Json d = gespeichert();
    EXPECT_EQ(sulvan::lies_ganz(d, "version", 0), 1);
    // Compared exactly, which works because the clock has not moved since the save and a double
    // survives being written to JSON and read back.
    EXPECT_EQ(sulvan::lies_real(d, "zeit", 0), jetzt());
    EXPECT_EQ(sulvan::lies_ganz(d, "auftrag", -1), 2);
    EXPECT_EQ(sulvan::lies_ganz(d, "wert", 0), 5);

    // Districts without tasks or a save time write neither.
    ViertelWerte w = probe_werte();
    w.auftraege = 0;
    w.schreibt_zeit = false;
    w.version = 2;
    auto ohne = neues(w);
    ohne->_speichere();
    d = gespeichert();
    EXPECT_FALSE(sulvan::hat_schluessel(d, "zeit"));
    EXPECT_FALSE(sulvan::hat_schluessel(d, "auftrag"));
    EXPECT_EQ(sulvan::lies_ganz(d, "version", 0), 2);
}

TEST_F(FrameViertel, FailedWriteIsSkippedAndTheCitySaveStillRuns) {
    // A folder where the file should be: it can be neither read nor replaced.
    ASSERT_TRUE(std::filesystem::create_directory(std::filesystem::path(hp->data_dir()) / DATEI));
    auto v = neues();
    EXPECT_EQ(v->wert, 1);
    // Whatever the start wrote is removed, so the city file found below comes from this
    // _speichere(), after the district's own write has failed.
    hp->data().remove(std::string(sulvan::STADT_DATEI));
    v->_speichere();
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(hp->data_dir()) / DATEI));
    EXPECT_TRUE(hp->data().exists(std::string(sulvan::STADT_DATEI)));
}

TEST_F(FrameViertel, CloseRequestAndFocusLossSaveWhereTheDistrictHoldsData) {
    struct Fall {
        engine::EventType art;
        bool bei_ende, daten, gespeichert;
    };
    // A save needs both: the district must be set to save at the end, and its model must hold
    // data. Each of the last two rows takes away one of them.
    const Fall faelle[] = {
        {engine::EventType::CloseRequested, true, true, true},
        {engine::EventType::FocusLost, true, true, true},
        {engine::EventType::FocusLost, true, false, false},
        {engine::EventType::CloseRequested, false, true, false},
    };
    for (const Fall& f : faelle) {
        starte_stadt();
        ViertelWerte w = probe_werte();
        w.speichern_bei_ende = f.bei_ende;
        // A new district has no file yet, so one found afterwards comes from the event. Its intro
        // is still open, which means that an open window stops the tick but not this save.
        auto v = neues(w);
        v->daten = f.daten;
        EXPECT_FALSE(v->on_event(ereignis(f.art)));  // hidden, and others see it too
        EXPECT_EQ(hp->data().exists(DATEI), f.gespeichert);
    }
    // Not started: nothing to save.
    starte_stadt();
    ProbeViertel roh(hp->platform());
    roh.speichere_vor_ende();
    EXPECT_FALSE(hp->data().exists(DATEI));
}

TEST_F(FrameViertel, AnnouncementsAndFloatingTexts) {
    schreibe_stand(1);
    auto v = neues();
    v->setze_aktiv(true);
    v->update(0);
    EXPECT_EQ(v->hinweis(), "Stehender Hinweis");
    v->_ansage({.text = "Ein Nest!"});
    // Nine seconds are not enough to end the announcement; with the next 1.01 s it has stood for
    // 10.01 s and the standing hint returns.
    frames(*v, 9, 1.0);
    EXPECT_EQ(v->hinweis(), "Ein Nest!");
    v->update(1.01);
    EXPECT_EQ(v->hinweis(), "Stehender Hinweis");

    v->_schwebe({100, 400}, "+5", {255, 214, 107, 255});
    v->update(0.5);
    ASSERT_EQ(v->schwebend.size(), 1u);
    // Up by 15 px in half a second. With 1.1 s left after 0.5 s, the whole life is 1.6 s, and the
    // update below uses it up exactly, so the entry is removed at zero.
    EXPECT_NEAR(v->schwebend[0].pos.y, 400 - 15, 1e-3);
    EXPECT_NEAR(v->schwebend[0].rest, 1.1, 1e-9);
    v->update(1.1);
    EXPECT_TRUE(v->schwebend.empty());
}

// An announcement stays for seconds: one made from a key and values, or that is its key's text as
// it stands, follows a language switch; one made otherwise stays as it was made.
TEST_F(FrameViertel, AnAnnouncementFromAKeyFollowsTheLanguage) {
    schreibe_stand(1);
    auto v = neues();
    v->setze_aktiv(true);
    // Key and values are kept beside the finished text, so the line can be built again after a
    // switch: 1200 reads 1.200 in German and 1,200 in English.
    v->_ansage({.text = "1.200 Nester schlüpfen!", .schluessel = "PR_NESTER", .werte = std::vector<sulvan::Arg>{1200}});
    v->update(0.1);
    EXPECT_EQ(v->hinweis(), "1.200 Nester schlüpfen!");
    stadt->texte.setze_sprache("en");
    v->update(0.1);
    EXPECT_EQ(v->hinweis(), "1,200 nests hatch!");

    // The text differs from what the key gives and no values come with it, so it cannot be rebuilt
    // and stays as written.
    v->_ansage({.text = "Fest gemacht", .schluessel = "PR_NESTER"});
    v->update(0.1);
    EXPECT_EQ(v->hinweis(), "Fest gemacht");

    // English is set at this moment, and the text is exactly the key's English one. That match
    // ties the announcement to its key, so it has to be made before the switch below.
    v->_ansage({.text = "Standing hint", .schluessel = "PR_HINWEIS"});
    stadt->texte.setze_sprache("de");
    v->update(0.1);
    EXPECT_EQ(v->hinweis(), "Stehender Hinweis") << "the key's text without values";
}

TEST_F(FrameViertel, TaskBoxShowsTheTaskThenTheStatusLine) {
    schreibe_stand(1, 1);
    auto v = neues();
    v->setze_aktiv(true);
    v->update(0);
    EXPECT_EQ(v->aufgabe(), "Noch einmal.");
    v->ziel = true;
    // The save stands at task 1 of 0 to 2. Two frames complete tasks 1 and 2, and with the index
    // at 3 the status line takes the box.
    frames(*v, 2);
    EXPECT_EQ(v->aufgabe(), "alles erledigt");
    stadt->wechsle_sprache();
    v->update(0);
    EXPECT_EQ(v->leiste().titel_label().text(), "Test district") << "the title follows the language";
    EXPECT_EQ(v->leiste().karte().caption(), "Map");
}

// ---------------------------------------------------------------- input

TEST_F(FrameViertel, InputReachesOnlyAShownDistrictWithoutAWindow) {
    auto v = neues();
    int zur_karte = 0;
    v->zur_karte.verbinde([&] { ++zur_karte; });
    const engine::Event esc = taste(engine::Key::Escape);
    const engine::Event l = taste(engine::key_of_char('l'));
    // A spot without any control on it, so when nothing is in the way the press goes on to
    // _klick().
    const engine::Event klick = maus(engine::EventType::MouseDown, {100, 600});

    EXPECT_FALSE(v->on_event(esc));  // hidden
    EXPECT_FALSE(v->on_event(klick));
    v->setze_aktiv(true);
    v->update(0);
    // While a window is open, Escape and clicks count as handled, so nothing behind the district
    // gets them, but the language key is passed on unhandled.
    EXPECT_TRUE(v->on_event(esc)) << "intro open: taken, but it does not leave";
    EXPECT_FALSE(v->on_event(l));
    EXPECT_TRUE(v->on_event(klick)) << "the dimmed screen takes clicks";
    EXPECT_TRUE(v->klicks.empty());
    EXPECT_EQ(zur_karte, 0);

    v->_schliesse_fenster();
    v->update(0);
    EXPECT_TRUE(v->on_event(klick));
    ASSERT_EQ(v->klicks.size(), 1u);
    EXPECT_EQ(v->klicks[0], (engine::Vec2{100, 600}));

    // A press on a control goes to the control, not to the district.
    const engine::Vec2 mitte = v->knopf->global_rect().center();
    EXPECT_TRUE(v->on_event(maus(engine::EventType::MouseDown, mitte)));
    EXPECT_TRUE(v->on_event(maus(engine::EventType::MouseUp, mitte)));
    EXPECT_EQ(v->knopf_gedrueckt, 1);
    EXPECT_EQ(v->klicks.size(), 1u);

    EXPECT_TRUE(v->on_event(l));
    EXPECT_EQ(stadt->texte.sprache(), "en");
    EXPECT_TRUE(v->on_event(esc));
    EXPECT_EQ(zur_karte, 1);
}

TEST_F(FrameViertel, EscapeLeavesOnlyWhereTheDistrictAllowsIt) {
    class Lauf : public ProbeViertel {
    public:
        using ProbeViertel::ProbeViertel;
        bool laeuft = true;
        int tasten = 0;

    protected:
        // Keys reach this district even while a window is open, so the window has to be part of
        // the condition; otherwise Escape would leave from behind the intro once the run is over.
        bool _escape_erlaubt() const override { return !laeuft && !fenster_offen; }
        bool _tasten_bei_fenster() const override { return true; }
        bool _taste(const engine::Event& e) override {
            // Keys it does not know are returned unhandled, which leaves Escape to the base.
            if (e.key != engine::Key::Space) return false;
            ++tasten;
            return true;
        }
    };
    Lauf v(hp->platform());
    v.starte();  // new: intro open
    int zur_karte = 0;
    v.zur_karte.verbinde([&] { ++zur_karte; });
    v.setze_aktiv(true);
    EXPECT_TRUE(v.on_event(taste(engine::Key::Space))) << "own keys while the window is open";
    EXPECT_EQ(v.tasten, 1);
    v.laeuft = false;
    EXPECT_TRUE(v.on_event(taste(engine::Key::Escape)));
    EXPECT_EQ(zur_karte, 0);
    v._schliesse_fenster();
    v.laeuft = true;
    EXPECT_TRUE(v.on_event(taste(engine::Key::Escape)));
    EXPECT_EQ(zur_karte, 0);
    v.laeuft = false;
    EXPECT_TRUE(v.on_event(taste(engine::Key::Escape)));
    EXPECT_EQ(zur_karte, 1);
}

TEST_F(FrameViertel, BarButtonsSwitchLanguageAndLeaveWithoutTakingFocus) {
    schreibe_stand(1);
    auto v = neues();
    int zur_karte = 0;
    v->zur_karte.verbinde([&] { ++zur_karte; });
    int aktion = 0;
    v->_aktions_knopf([] { return std::string("Markt"); }, [&] { ++aktion; });
    v->setze_aktiv(true);
    v->update(0);
    v->update(0);
    auto klicke = [&](ui::Button& b) {
        // The centre is read anew for each press, since a new caption can change a button's width
        // and shift its neighbours.
        const engine::Vec2 p = b.global_rect().center();
        v->on_event(maus(engine::EventType::MouseDown, p));
        v->on_event(maus(engine::EventType::MouseUp, p));
    };
    ui::Button& sprache = v->leiste().sprache();
    ui::Button& karte = v->leiste().karte();
    EXPECT_EQ(sprache.caption(), "English");
    EXPECT_GT(sprache.global_rect().x, 900);
    EXPECT_LE(karte.global_rect().x + karte.global_rect().w, 1280);
    EXPECT_LT(sprache.global_rect().x, karte.global_rect().x);

    klicke(sprache);
    EXPECT_EQ(stadt->texte.sprache(), "en");
    EXPECT_EQ(v->stapel().focused(), nullptr);
    klicke(karte);
    EXPECT_EQ(zur_karte, 1);
    EXPECT_EQ(v->stapel().focused(), nullptr);
}

TEST_F(FrameViertel, BarButtonsShrinkBeforeTheyRunIntoTheTitleAndKeepAHeldWidth) {
    schreibe_stand(1);
    auto v = neues();
    std::string lang = "Knopf";
    std::vector<ui::Button*> knoepfe;
    // All five captions read the same string by reference, so assigning lang changes them together
    // in the next frame.
    for (int i = 0; i < 5; ++i) knoepfe.push_back(&v->_aktions_knopf([&lang] { return lang; }, [] {}));
    ui::Button& blinkt = v->_aktions_knopf([&] { return std::string(v->zeit < 1 ? " < " : " ! < "); }, [] {});
    // Reserves the room of the wider caption from the start, so the blinking button does not push
    // the others to and fro.
    v->leiste().halte_breite(blinkt, " ! < ");
    v->setze_aktiv(true);
    auto rechte_kante_links = [&] {
        const engine::Rect t = v->leiste().titel_label().global_rect();
        return t.x + t.w;
    };
    struct Fall {
        std::string beschriftung;
        float schrift;
    };
    // Short, long, short again: the third row shows that the bar returns to size 17 once there is
    // room and does not stay at 13.
    for (const Fall& f : {Fall{"Knopf", 17}, Fall{"Längerer Knopf", 13}, Fall{"Knopf", 17}}) {
        lang = f.beschriftung;
        frames(*v, 2);
        EXPECT_EQ(knoepfe[0]->font_size(), f.schrift) << f.beschriftung;
        EXPECT_GT(knoepfe[0]->global_rect().x, rechte_kante_links()) << f.beschriftung;
    }
    // Only six short frames have passed, about 0.1 s, so zeit is below 1 and this is the width
    // while the short caption shows.
    const float breite = blinkt.global_rect().w;
    v->zeit = 2;
    frames(*v, 2);
    EXPECT_EQ(blinkt.caption(), " ! < ");
    EXPECT_EQ(blinkt.global_rect().w, breite) << "a held width does not change with the caption";
}

// ---------------------------------------------------------------- drawing

TEST_F(FrameViertel, RendersWindowHintLineArrowAndFloatingTexts) {
    // The real table, with the test district's rows after it.
    auto echt = hp->resources().read("i18n/texte.csv");
    std::string tabelle = echt ? *echt : std::string("key,de,en\n");
    std::string probe = PROBE_TEXTE;
    // Drops the header row of the test table, which would otherwise stand as a stray row in the
    // middle.
    tabelle += "\n" + probe.substr(probe.find('\n') + 1);
    stadt->texte.lade(tabelle);
    // The fraction is cut, not rounded: the bar shows 1.234.
    stadt->muenzen = 1234.9;

    schreibe_stand(95);
    auto v = neues();
    ui::Label& lauf = v->leiste().neue_zeile();
    lauf.set_text("Lauf: 120 m");
    v->setze_aktiv(true);
    v->_ansage({.text = "Ein neues Nest am Strand!"});
    v->_schwebe({900, 420}, "+12 Taler", {255, 214, 107, 255});
    v->update(0);
    auto& c = hp->canvas();
    // Clears the canvas before each drawing, so any colour found afterwards was put there by this
    // frame. A hidden district therefore leaves black.
    auto male = [&] {
        c.begin_frame();
        c.clear();
        v->draw(c);
    };
    male();
    // Pictures are written only when the environment variable is set. Its value is the start of
    // the file name, so one run gives three PNG files to look at.
    if (const char* ziel = std::getenv("SULVAN_FRAME_FOTO")) c.save_png(std::string(ziel) + "_fenster.png");
    // Outside the panel the view shows through the 60 % black dim.
    engine::Color aussen = c.pixel(1250, 650);
    // 60 % black leaves 40 % of the view's colour: 200 becomes 80 and 100 becomes 40.
    EXPECT_NEAR(aussen.r, 80, 3);
    EXPECT_NEAR(aussen.g, 40, 3);
    EXPECT_EQ(v->leiste().muenzen_label().text(), "1.234 Taler");
    const engine::Rect titel = v->leiste().titel_label().global_rect();
    EXPECT_GT(lauf.global_rect().x, titel.x + titel.w) << "extra bar lines follow the title";
    EXPECT_LT(lauf.global_rect().x + lauf.global_rect().w, v->leiste().sprache().global_rect().x);

    // A language switch shows at once, in the window and in the bar.
    stadt->wechsle_sprache();
    v->update(0);
    male();
    if (const char* ziel = std::getenv("SULVAN_FRAME_FOTO")) c.save_png(std::string(ziel) + "_fenster_en.png");
    EXPECT_EQ(v->fenster().titel().text(), "Welcome back");
    EXPECT_EQ(v->fenster().text().text(), "You were away for 1 h 35 min. Steps: 95.");
    EXPECT_EQ(v->leiste().karte().caption(), "Map");
    stadt->wechsle_sprache();

    v->_schliesse_fenster();
    v->auftrag = 0;
    v->zeit = 0;  // the arrow at rest: its tip on the target
    v->_schwebe({900, 420}, "+12 Taler", {255, 214, 107, 255});
    v->update(0);
    male();
    if (const char* ziel = std::getenv("SULVAN_FRAME_FOTO")) c.save_png(std::string(ziel) + "_frei.png");
    EXPECT_EQ(c.pixel(1250, 650), (engine::Color{200, 100, 50, 255}));
    // Both samples lie on the arrow's axis, counted up from the tip at (640, 500): 6 px up is
    // inside the head, 26 px up is on the stem. The stem reaches 4 px to each side, so 8 px to the
    // right is outside it.
    EXPECT_EQ(c.pixel(640, 500 - 6), sulvan::GOLD) << "arrow head";
    EXPECT_EQ(c.pixel(640, 500 - 18 - 8), sulvan::GOLD) << "arrow stem";
    EXPECT_NE(c.pixel(640 + 8, 500 - 18 - 8), sulvan::GOLD) << "stem is 8 px wide";
    // The floating text: gold pixels around its position.
    int gold = 0;
    for (int y = 400; y < 440; ++y)
        for (int x = 840; x < 960; ++x)
            if (c.pixel(x, y) == sulvan::GOLD) ++gold;
    // A low bound on purpose: the letters' soft edges are not pure gold, so only their cores
    // count.
    EXPECT_GT(gold, 20);
    // The strip across the top.
    EXPECT_NE(c.pixel(640, 30), (engine::Color{200, 100, 50, 255}));
    EXPECT_EQ(c.pixel(640, 60), (engine::Color{200, 100, 50, 255}));

    v->setze_aktiv(false);
    male();
    EXPECT_EQ(c.pixel(1250, 650), (engine::Color{0, 0, 0, 255})) << "a hidden district draws nothing";
}

TEST_F(FrameViertel, FloatingTextsReadAtFullStrengthAndStayOnScreen) {
    schreibe_stand(1);
    auto v = neues();
    v->setze_aktiv(true);
    v->_schliesse_fenster();
    auto& c = hp->canvas();
    // The count of pure gold pixels in a box: a faded text has none.
    auto gold_in = [&](int x0, int x1) {
        c.begin_frame();
        c.clear();
        v->draw(c);
        int n = 0;
        for (int y = 380; y < 440; ++y)
            for (int x = x0; x < x1; ++x)
                if (c.pixel(x, y) == sulvan::GOLD) ++n;
        return n;
    };
    v->_schwebe({400, 420}, "+60 Taler", sulvan::GOLD);
    v->update(0);
    const int frisch = gold_in(300, 500);
    ASSERT_GT(frisch, 20);
    // Half its life later it still shows in its own colour, not darkened into the sky.
    v->update(v->werte().schwebe_leben_s / 2);
    EXPECT_GT(gold_in(300, 500), frisch / 2);
    // The first argument is the life still left, the second the whole life. Half way through the
    // text is still opaque; it fades only near the end, with a tenth left already below half
    // strength.
    EXPECT_GT(sulvan::schwebe_deckung(0.5, 1.0), 0.99f);
    EXPECT_LT(sulvan::schwebe_deckung(0.1, 1.0), 0.5f);

    // At the screen's edge it slides in whole.
    v->schwebend.clear();
    // Centred on x = 1279, about half of the text would lie beyond the right edge.
    v->_schwebe({1279, 420}, "+60 Taler am Rand", sulvan::GOLD);
    v->update(0);
    EXPECT_GT(gold_in(1000, 1280), 20);
    engine::TextStyle st;
    st.size = 20;
    st.bold = true;
    const engine::Vec2 g = c.measure_text("+60 Taler am Rand", st);
    // Takes the wished centre and the text's size and gives a centre from which the whole text
    // fits. Half the width and height are therefore added or taken off when checking the edges.
    const engine::Vec2 ort = sulvan::schwebe_ort({1279, 420}, g);
    EXPECT_LE(ort.x + g.x / 2, engine::CANVAS_W);
    EXPECT_GE(sulvan::schwebe_ort({2, 5}, g).x - g.x / 2, 0.0f);
    EXPECT_GE(sulvan::schwebe_ort({2, 5}, g).y - g.y / 2, 0.0f);
}

}  // namespace
