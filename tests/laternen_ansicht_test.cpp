// The lantern street screen: clicks and their costs, rubbing, upgrades and tool boxes, the
// tutorial tasks, events and walkers, the welcome-back window, the self-check and the glow.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/stadt_daten.h"
#include "core/texte.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_ansicht.h"
#include "engine/headless.h"
#include "support/laternen_strasse.h"
#include "support/testbilder.h"
#include "ui/text_measure.h"

namespace {

using sulvan::Laterne;
using sulvan::LaternenViertel;

// The held bit is for moves during a drag; a press or release names its button in `button` alone.
engine::Event maus(engine::EventType art, engine::Vec2 pos, bool gehalten = false) {
    engine::Event e;
    e.type = art;
    e.pos = pos;
    e.button = engine::MouseButton::Left;
    if (gehalten) e.held = engine::button_bit(engine::MouseButton::Left);
    return e;
}

class LaternenAnsicht : public laternen_test::StrassenTest {
protected:
    // Press and release at the same point, with no move between, so a rub begun by the press ends
    // without wiping anything.
    void klick(engine::Vec2 p) {
        v->on_event(maus(engine::EventType::MouseDown, p));
        v->on_event(maus(engine::EventType::MouseUp, p));
    }
    // The index counts from 0 while the texts count from 1: laterne(0) is "Nr. 1" on the buttons.
    Laterne& laterne(int i) { return v->modell.laternen()[static_cast<size_t>(i)]; }
    double& muenzen() { return stadt->muenzen; }
    bool schwebt(const std::string& text) {
        for (const auto& s : v->schwebend)
            if (s.text == text) return true;
        return false;
    }
    // The first street celebrated, so that its apartments' signs stand: the first sign's house,
    // with coins enough to build there (none without a sign).
    std::optional<sulvan::WohnHaus> erstes_schild() {
        ohne_fenster();
        v->modell.strassen[0].gefeiert = true;
        // The signs are looked up only after an update has run with the street marked as
        // celebrated; without it the list could still be empty.
        v->update(0.01);
        if (v->schilder_.empty()) return std::nullopt;
        muenzen() = 1000;
        return v->schilder_[0].first;
    }
};

TEST_F(LaternenAnsicht, HeadClicksChangeBulbOrGlassOrStartARub) {
    struct Fall {
        const char* name;
        double birne_h;
        bool riss, led;
        double muenzen;
        double kosten;
        double birne_min, birne_max;  // bulb hours afterwards
        bool riss_danach;
        bool reibt;
        const char* schwebetext;
    };
    // Reading the rows: a bulb comes before cracked glass, so one press on the cracked lantern
    // with 3 h left costs 5 and leaves the crack. Too few coins change nothing but show the price.
    // An LED lamp pays the same 5 for a new bulb but gets 300 to 500 h instead of 30 to 72.
    const Fall faelle[] = {
        {"dark bulb", 0, false, false, 50, 5, 30, 72, false, false, "Neue Birne -5"},
        {"3 h left, cracked: bulb first", 3, true, false, 50, 5, 30, 72, true, false, "Neue Birne -5"},
        {"dark LED lamp", 0, false, true, 50, 5, 300, 500, false, false, "Neue Birne -5"},
        {"4 coins, dark", 0, false, false, 4, 0, 0, 0, false, false, "Zu teuer: 5 Taler"},
        {"cracked, good bulb", 40, true, false, 50, 10, 40, 40, false, false, "Neues Glas -10"},
        {"cracked, 9 coins", 40, true, false, 9, 0, 40, 40, true, false, "Zu teuer: 10 Taler"},
        {"good and whole: rub", 40, false, false, 50, 0, 40, 40, false, true, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new street for each row; otherwise a "Neue Birne -5" still floating from the row
        // before would satisfy the text check.
        starte();
        ohne_fenster();
        Laterne& l = laterne(2);
        // Without moths the press can only meet the head.
        l.motten.leere();
        l.birne_h = f.birne_h;
        l.riss = f.riss;
        l.led = f.led;
        muenzen() = f.muenzen;
        // Only the press for now: the release ends the rub, so `wischt` has to be read in between.
        v->on_event(maus(engine::EventType::MouseDown, v->_kopf(2)));
        EXPECT_EQ(v->modell.auswahl, 2);
        EXPECT_DOUBLE_EQ(muenzen(), f.muenzen - f.kosten);
        EXPECT_GE(l.birne_h, f.birne_min);
        EXPECT_LE(l.birne_h, f.birne_max);
        EXPECT_EQ(l.riss, f.riss_danach);
        EXPECT_EQ(v->wischt, f.reibt ? 2 : -1);
        if (*f.schwebetext) {
            EXPECT_TRUE(schwebt(f.schwebetext));
        }
        v->on_event(maus(engine::EventType::MouseUp, v->_kopf(2)));
        EXPECT_EQ(v->wischt, -1);
    }
}

TEST_F(LaternenAnsicht, AnimalsMothsAndMastPayOrClear) {
    ohne_fenster();
    muenzen() = 0;
    Laterne& l = laterne(1);
    const engine::Vec2 k = v->_kopf(1);
    l.katze = 30;
    // The cat sits above the roof, the bird to the right of the head and lower. The cat pays 5,
    // the bird 2.
    klick({k.x, k.y - sulvan::DACH - 30});
    EXPECT_EQ(l.katze, 0);
    EXPECT_DOUBLE_EQ(muenzen(), 5);
    l.vogel = 10;
    klick({k.x + 30, k.y - sulvan::DACH + 30});
    EXPECT_EQ(l.vogel, 0);
    EXPECT_DOUBLE_EQ(muenzen(), 7);

    // Emptied first, so that the moth added next has index 0 and its position can be asked for.
    l.motten.leere();
    v->modell._neue_motte(l);
    klick(v->_motte_pos(1, 0));
    EXPECT_TRUE(l.motten.empty());
    EXPECT_TRUE(schwebt("Motte weg!"));

    // A leaning mast: the click point follows the lean.
    l.schief = 0.3;
    // Asked again, because the lean has moved the head since `k` was taken.
    const engine::Vec2 kopf = v->_kopf(1);
    // Halfway between the leaning head and the mast's foot at (346, 590), which lies on the mast
    // wherever the head has gone.
    const engine::Vec2 mitte{(kopf.x + 346) / 2, (kopf.y + 590) / 2};
    klick(mitte);
    EXPECT_EQ(l.schief, 0);
    // 7 from the animals and 2 for the mast; chasing the moth off paid nothing.
    EXPECT_DOUBLE_EQ(muenzen(), 9);
    // A straight mast is selected for free.
    v->modell.auswahl = 0;
    klick({346, 500});
    EXPECT_EQ(v->modell.auswahl, 1);
    EXPECT_DOUBLE_EQ(muenzen(), 9);
}

TEST_F(LaternenAnsicht, RubbingPaysOnceWhenTheGlassBecomesClean) {
    struct Fall {
        double schmutz;
        double schritt_px;  // length of each movement
        double lohn;
    };
    // Dirt 0.31 and 0.3 lie on either side of the edge between 3 Taler and 1. The starting dirt
    // alone does not decide: 0.9 pays 1 when wiped off in 5 px moves but 3 in strokes of 300 px.
    // Glass that is already clean pays nothing.
    const Fall faelle[] = {{0.9, 5, 1}, {0.9, 300, 3}, {0.31, 75, 3}, {0.3, 100, 1}, {0.0, 50, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.schmutz << " dirt, " << f.schritt_px << " px steps");
        starte();
        ohne_fenster();
        Laterne& l = laterne(0);
        l.schmutz = f.schmutz;
        // A good bulb, so that the press starts a rub instead of changing the bulb.
        l.birne_h = 40;
        muenzen() = 0;
        engine::Vec2 p = v->_kopf(0);
        p.x -= 20;
        v->on_event(maus(engine::EventType::MouseDown, p));
        // The limit keeps a rub that has no effect from looping for ever. With no dirt the loop is
        // skipped and only the press counts.
        for (int k = 0; k < 400 && l.schmutz > 0; ++k) {
            // The moves go right and left in turn, so 5 px steps swing between 20 and 15 px left
            // of the head's centre and stay on it.
            const float dx = static_cast<float>(k % 2 ? -f.schritt_px : f.schritt_px);
            // Very long strokes end outside the head: keep the pointer on it, count the length.
            const engine::Vec2 q{p.x + (f.schritt_px > 40 ? 0 : dx), p.y};
            // Called directly with the length, since the pointer itself stands still here and a
            // move event would carry no distance.
            if (f.schritt_px > 40)
                v->_reibe(0, q, f.schritt_px);
            else
                v->on_event(maus(engine::EventType::MouseMove, q, true));
            p = q;
        }
        EXPECT_EQ(l.schmutz, 0);
        EXPECT_DOUBLE_EQ(muenzen(), f.lohn);
    }
}

TEST_F(LaternenAnsicht, LedAndRadioButtonsChargeOnceAndOpenToolBoxes) {
    ohne_fenster();
    muenzen() = 1000;
    v->modell.auswahl = 0;
    laterne(0).birne_h = 70;  // a fresh plain bulb is still replaced by an LED lamp
    v->kaufe_led();
    EXPECT_TRUE(laterne(0).led);
    EXPECT_GE(laterne(0).birne_h, 300);
    EXPECT_LT(laterne(0).birne_h, 500);
    // 100 for the LED lamp. Buying it again below charges nothing, and the radio costs 80 once,
    // however often it is pressed.
    EXPECT_DOUBLE_EQ(muenzen(), 900);
    v->kaufe_led();
    EXPECT_DOUBLE_EQ(muenzen(), 900);
    v->kaufe_funk();
    v->kaufe_funk();
    EXPECT_TRUE(laterne(0).funk);
    EXPECT_DOUBLE_EQ(muenzen(), 820);
    EXPECT_EQ(v->knopf_text(2), "Nr. 1 hat LED") << "the lantern's number, not a count";
    v->modell.auswahl = 1;
    EXPECT_EQ(v->knopf_text(2), "LED für 2 (100)");

    // 4 upgrades: one box worth 60; 8: a second worth 120.
    laterne(1).led = laterne(1).funk = true;
    // Lanterns 0 and 1 now have both upgrades, which makes the four that earn the first box.
    EXPECT_TRUE(v->modell.kiste_faellig());
    klick(sulvan::KISTE_KLICK);
    // 820 + 60. The second click finds no box due and pays nothing.
    EXPECT_DOUBLE_EQ(muenzen(), 880);
    EXPECT_FALSE(v->modell.kiste_faellig());
    klick(sulvan::KISTE_KLICK);
    EXPECT_DOUBLE_EQ(muenzen(), 880);
    laterne(2).led = laterne(2).funk = laterne(3).led = laterne(3).funk = true;
    klick(sulvan::KISTE_KLICK);
    // 880 + 120 for the second box, after eight upgrades.
    EXPECT_DOUBLE_EQ(muenzen(), 1000);
    EXPECT_EQ(v->modell.strasse().kisten, 2);

    // 50 Taler against a price of 100: the purchase is refused whole, with neither lamp nor
    // charge.
    muenzen() = 50;
    v->modell.auswahl = 5;
    v->kaufe_led();
    EXPECT_FALSE(laterne(5).led);
    EXPECT_DOUBLE_EQ(muenzen(), 50);
}

TEST_F(LaternenAnsicht, TutorialTasksFollowTheStreet) {
    ASSERT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "intro");
    ohne_fenster();
    muenzen() = 500;
    EXPECT_EQ(v->aufgaben_text(), sulvan::tr("A0"));
    // Played with a finger, the first task and the hint line say how a finger does it.
    const std::string sprache = stadt->texte.sprache();
    // The wording is checked in English and the former language put back afterwards, so that the
    // later checks read the texts they expect.
    stadt->texte.setze_sprache("en");
    hp->input().set_last_pointer_touch(true);
    // An update of no length lets the city take over the new pointer kind without any time passing
    // on the street.
    stadt->update(0);
    EXPECT_EQ(v->aufgaben_text(), "Lantern 1 is filthy. Touch its head and rub over it with your finger.");
    v->zeit = 10;  // between the cash and the savings lines: the street's own hint
    EXPECT_NE(v->hinweis_text().find("Rub with your finger"), std::string::npos) << v->hinweis_text();
    hp->input().set_last_pointer_touch(false);
    stadt->update(0);
    EXPECT_NE(v->aufgaben_text().find("mouse button"), std::string::npos) << v->aufgaben_text();
    stadt->texte.setze_sprache(sprache);
    // The task looks at the state of the lantern, not at the rubbing: glass this clean completes
    // it by itself.
    laterne(0).schmutz = 0.05;
    v->update(0.1);
    EXPECT_EQ(v->auftrag, 1);
    EXPECT_EQ(v->aufgaben_text(), sulvan::trf("A1", {5}));
    klick(v->_kopf(3));
    v->update(0.1);
    EXPECT_EQ(v->auftrag, 2);
    // No events before the tasks are done, however long it takes; the first comes right after.
    for (int k = 0; k < 90; ++k) v->update(1.0);
    EXPECT_TRUE(v->leben.gesehene_ereignisse.empty());
    while (!laterne(5).motten.empty()) klick(v->_motte_pos(5, 0));
    // The task ends once lantern 5 has lost its last moth; the event needs one more update.
    v->update(0.1);
    EXPECT_EQ(v->auftrag, 3);
    v->update(0.1);
    EXPECT_EQ(v->leben.gesehene_ereignisse.size(), 1u);
    v->modell.auswahl = 2;
    v->kaufe_funk();
    v->update(0.1);
    EXPECT_EQ(v->auftrag, 4);
    // One of the six lanterns has a radio now, the one just bought for lantern 2.
    EXPECT_NE(v->aufgaben_text().find("Funk 1/6"), std::string::npos);
}

TEST_F(LaternenAnsicht, NoEventsBeforeTheTasksAndBallsComeFromTheFarSide) {
    ohne_fenster();
    v->auftrag = 2;
    // 6000 steps of 0.1 s, ten minutes of street time.
    for (int k = 0; k < 6000; ++k) v->leben.ereignisse(0.1);
    EXPECT_TRUE(v->leben.gesehene_ereignisse.empty());
    // The timer has not run during the tasks but stands at 0, which is why the first event follows
    // at once when they are done.
    EXPECT_EQ(v->leben.ereignis_takt, 0);

    v->auftrag = 4;
    // Events are drawn at random, so the timer is set to 0 in each pass to force a draw until one
    // is a ball. The limit ends the search if none comes.
    for (int k = 0; k < 200000 && !v->leben.ball; ++k) {
        v->leben.ereignis_takt = 0;
        // Each draw starts with whole glass, so the crack found at the end is the work of this
        // ball.
        for (Laterne& l : v->modell.laternen()) l.riss = false;
        v->leben.ereignisse(0.01);
    }
    ASSERT_TRUE(v->leben.ball);
    const int ziel = v->leben.ball->ziel;
    // A target right of the middle, x above 640, is hit from the left at -20, the others from the
    // right at 1300.
    EXPECT_EQ(v->leben.ball->start.x, sulvan::LATERNEN_X[static_cast<size_t>(ziel)] > 640 ? -20.0f : 1300.0f);
    // A timer of 1000 s keeps further events away during the 3 s given to the ball's flight, which
    // could otherwise blur the result.
    v->leben.ereignis_takt = 1000;
    for (int k = 0; k < 30; ++k) v->leben.ereignisse(0.1);
    EXPECT_FALSE(v->leben.ball);
    EXPECT_TRUE(laterne(ziel).riss);
}

TEST_F(LaternenAnsicht, LiveEventsOnRadioLanternsReachTheRadioBox) {
    ohne_fenster();
    v->auftrag = 4;
    // Radios on every lantern, and no moths or cracks left over from the start, so that the
    // reports come from events during the loop.
    for (Laterne& l : v->modell.laternen()) {
        l.funk = true;
        l.motten.leere();
        l.riss = false;
    }
    // Events until a swarm, a wind and a ball's hit have each happened once on a radio lantern.
    auto gesehen = [&](std::string_view k) {
        for (const sulvan::FunkMeldung& m : v->modell.meldungen())
            if (m.kennung() == k) return true;
        return false;
    };
    for (int k = 0; k < 400000 && !(gesehen("FUNK_MOTTEN") && gesehen("FUNK_SCHIEF") && gesehen("FUNK_RISS")); ++k) {
        // While a ball is in the air no new event is forced, so it can land and break its glass.
        if (!v->leben.ball) v->leben.ereignis_takt = 0;
        // Until the first report of moths, lanterns with more than one are cleared, so that one
        // can pass from a single moth to two again.
        for (Laterne& l : v->modell.laternen())
            if (l.motten.size() > 1 && !gesehen("FUNK_MOTTEN")) l.motten.leere();
        v->leben.ereignisse(0.05);
    }
    EXPECT_TRUE(gesehen("FUNK_MOTTEN")) << "the swarm's second moth";
    EXPECT_TRUE(gesehen("FUNK_SCHIEF"));
    EXPECT_TRUE(gesehen("FUNK_RISS"));
    const std::string box = v->funk_box_text();
    // No line of the box may begin with "-".
    EXPECT_EQ(box.find("\n-"), std::string::npos) << box;
}

TEST_F(LaternenAnsicht, StagedViewOnASaveWithSeveralStreetsKeepsItsBallAndReports) {
    // A save with two streets, then the staged view of its events.
    v->modell.strassen.push_back(v->modell._neue_strasse(1));
    // Saving gives a file with two streets, which is read out here and handed to the next
    // platform.
    v->_speichere();
    const std::string datei = hp->data().read("laternen.json").value_or("");
    ASSERT_FALSE(datei.empty());
    starte({"--ereignisbild"});
    hp->data().write("laternen.json", datei);
    // Started with false, the platform stays, with its "--ereignisbild" argument and the file just
    // written; only the street is built anew and loads that file.
    starte({}, false);
    ASSERT_EQ(v->modell.strassen.size(), 2u);
    v->update(1.0 / 60);
    v->update(1.0 / 60);
    ASSERT_TRUE(v->leben.ball) << "the staged ball is still in flight";
    EXPECT_FALSE(v->fenster_offen);
    const std::string box = v->funk_box_text();
    EXPECT_EQ(box.find("\n-"), std::string::npos) << box;
    // The staged radio lanterns report a broken glass, a leaning mast and a swarm's moths.
    const std::pair<const char*, int> berichte[] = {{"FUNK_RISS", 1}, {"FUNK_SCHIEF", 5}, {"FUNK_MOTTEN", 4}};
    // These lantern numbers count from 1, as wo_text does, unlike the index of laterne().
    for (const auto& [key, laterne] : berichte)
        EXPECT_NE(box.find(sulvan::trf(key, {sulvan::LaternenModell::wo_text(1, laterne)})), std::string::npos)
            << key << " in\n"
            << box;
}

TEST_F(LaternenAnsicht, WalkersFearDarkLanternsAndTipBrightOnes) {
    ohne_fenster();
    for (Laterne& l : v->modell.laternen()) {
        l.birne_h = 0;
        l.motten.leere();
    }
    // A walker at x 100 going right at 50 px/s, not yet afraid.
    v->leben.leute.push_back({100, 1, 50, {}, false, 0, 0});
    // A long wait until the next walker, so that the list holds just this one.
    v->leben.leute_takt = 1000;
    v->leben.bewege_leute(0.1);
    EXPECT_TRUE(v->leben.leute[0].angst);
    // Fear makes a walker 1.8 times as fast: 50 px/s for 0.1 s becomes 9 px instead of 5, from 100
    // to 109.
    EXPECT_NEAR(v->leben.leute[0].x, 100 + 50 * 1.8 * 0.1, 1e-9);

    for (Laterne& l : v->modell.laternen()) {
        l.birne_h = 40;
        l.schmutz = 0;
    }
    muenzen() = 0;
    int vorbei = 0;
    for (int n = 0; n < 300; ++n) {
        // The walker starts left of the street and replaces the list. The loop below runs until he
        // has left it at the far end.
        v->leben.leute.assign(1, {-30, 1, 60, {}, false, 0, 0});
        while (!v->leben.leute.empty()) {
            v->leben.leute_takt = 1000;  // no other walkers
            v->leben.bewege_leute(0.1);
        }
        // One crossing passes all six lanterns.
        vorbei += 6;
    }
    // Brightness 1: each pass pays with probability 0.24.
    EXPECT_NEAR(muenzen() / vorbei, 0.24, 0.04);
}

TEST_F(LaternenAnsicht, WelcomeBackWindowShowsTimeCoinsAndDarkLanterns) {
    // A street whose lantern 2 runs dark while away.
    sulvan::Json laternen = sulvan::Json::array();
    // Lantern index 1 has light for 1 h and will be away from care for 3 h, so it goes dark; the
    // others have 60 h and keep earning.
    for (int i = 0; i < 6; ++i)
        laternen.push_back({{"schmutz", 0.0}, {"birne_h", i == 1 ? 1.0 : 60.0}, {"led", false}, {"funk", false}});
    starte({});
    // Saved three hours ago with the tasks done and a day long past, so that the load finds time
    // to catch up on and a daily bonus due.
    const sulvan::Json d = {{"version", 2},
                            {"zeit", hp->clock().now() - 3 * 3600.0},
                            {"auftrag", 4},
                            {"tag", "2000-01-01"},
                            {"strassen", sulvan::Json::array({{{"laternen", laternen}}})}};
    starte({});  // a platform without "--neu"
    hp->data().write("laternen.json", d.dump());
    // Started with false, so that the platform and the save just written to it are kept.
    starte({}, false);
    ASSERT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "zurueck");
    const auto& r = v->modell.rueckkehr;
    EXPECT_NEAR(r.weg_h, 3, 1e-6);
    EXPECT_GT(r.verdient, 0);
    EXPECT_EQ(r.bonus, sulvan::TAGESBONUS);
    // The window's text is read after an update, which has to fill it in first.
    v->update(0.01);
    const std::string text = v->fenster().text().text();
    EXPECT_NE(text.find(v->_dauer(3)), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(r.verdient) + " Taler"), std::string::npos) << text;
    // Index 1 in the save is lantern 2 in the texts.
    EXPECT_NE(text.find(sulvan::LaternenModell::wo_text(1, 2)), std::string::npos) << text;
    EXPECT_NE(text.find(sulvan::trf("TAGESBONUS", {25})), std::string::npos) << text;
}

TEST_F(LaternenAnsicht, SelfCheckPassesOnAFreshGameAndLeavesTwoStreets) {
    // The self-check runs on the live street itself and leaves its traces: a second street, now
    // the current one, and a written save. A test that needs a fresh street cannot go on from
    // here.
    const std::vector<std::string> fehler = v->selbsttest();
    EXPECT_TRUE(fehler.empty()) << testing::PrintToString(fehler);
    EXPECT_EQ(v->modell.strassen.size(), 2u);
    EXPECT_EQ(v->modell.s_idx, 1);
    EXPECT_FALSE(v->fenster_offen);
    EXPECT_TRUE(hp->data().exists("laternen.json"));
}

TEST_F(LaternenAnsicht, KeysWorkUnderTheWindowAndStreetChangesClearTheLiveStreet) {
    engine::Event f9;
    f9.type = engine::EventType::KeyDown;
    f9.key = engine::Key::F9;
    // Copied from the F9 event, so it is a key press as well; only the key differs.
    engine::Event l = f9;
    l.key = engine::key_of_char('l');
    // The intro window is still open, and both keys have to work all the same.
    ASSERT_TRUE(v->fenster_offen);
    EXPECT_TRUE(v->on_event(l));
    EXPECT_EQ(stadt->texte.sprache(), "en");
    EXPECT_TRUE(v->on_event(f9));
    // F9 switches between a time factor of 3600 and the normal 1.
    EXPECT_EQ(v->modell.zeitraffer, 3600);
    EXPECT_EQ(v->hinweis_text(), sulvan::tr("ZEITRAFFER"));
    EXPECT_TRUE(v->on_event(f9));
    EXPECT_EQ(v->modell.zeitraffer, 1);
    ohne_fenster();

    v->modell.strassen.push_back(v->modell._neue_strasse(1));
    // Everything tied to the street on show is set, a selection, a rub, a walker and a ball, so
    // that the change has something to clear.
    v->modell.auswahl = 4;
    v->wischt = 4;
    v->leben.leute.push_back({500, 1, 50, {}, false, 0, 0});
    v->leben.ball = sulvan::Ball{2, 0.5, {-20, 590}};
    v->gehe_zu_strasse(1);
    EXPECT_EQ(v->modell.s_idx, 1);
    EXPECT_EQ(v->modell.auswahl, 0);
    EXPECT_EQ(v->wischt, -1);
    EXPECT_TRUE(v->leben.leute.empty());
    EXPECT_FALSE(v->leben.ball);
    // With two streets the last index is 1; a larger one must not lead outside the list.
    v->gehe_zu_strasse(5);  // past the last street: stays there
    EXPECT_EQ(v->modell.s_idx, 1);
    // Street 1 has a radio lantern needing care: "<" blinks its mark.
    v->modell.strassen[0].laternen[0].funk = true;
    v->modell.strassen[0].laternen[0].schmutz = 0.9;
    // Two moments of the blinking: the mark is on at 0.1 s and off at 0.8 s. The ">" button has no
    // mark, as there is no street after this one.
    v->zeit = 0.1;
    EXPECT_EQ(v->knopf_text(0), " ! < ");
    v->zeit = 0.8;
    EXPECT_EQ(v->knopf_text(0), " < ");
    EXPECT_EQ(v->knopf_text(1), " > ");
}

TEST_F(LaternenAnsicht, ApartmentSignsOpenTheirWindowAndItsButtonBuilds) {
    const std::optional<sulvan::WohnHaus> schild = erstes_schild();
    ASSERT_TRUE(schild) << "no apartment sign on the celebrated street";
    // Copied, since the position is needed again after updates that may refill the list of signs.
    const sulvan::WohnHaus haus = *schild;
    // Signs come before the lanterns: a press on one opens its window and nothing else.
    klick({static_cast<float>(haus.x), 460});
    EXPECT_TRUE(v->wohnungen.offen());
    EXPECT_TRUE(v->wohn_ebene().visible());
    EXPECT_FLOAT_EQ(v->wohn_ebene().children()[0]->rect().w, 600);
    klick(v->wohn_knopf().global_rect().center());
    const sulvan::Wohnung* w = v->modell.strassen[0].wohnungen.finde(haus.haus);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->stufe, 1);
    // The first stage costs 100 of the 1000 Taler given by erstes_schild.
    EXPECT_DOUBLE_EQ(muenzen(), 900);
    v->update(0.01);
    EXPECT_EQ(v->wohn_zu().caption(), sulvan::tr("CODE_ZU"));
    // The dim swallows every other press: on a dark lamp, on the bar's street button, beside
    // the panel. Only the close button closes.
    laterne(0).birne_h = 0;
    // With a second street the bar's button has somewhere to go, so a press that got through would
    // change s_idx.
    v->modell.strassen.push_back(v->modell._neue_strasse(1));
    v->update(0.01);
    // Each press would have an effect without the window: a new bulb for 5 Taler, a change of
    // street, or a click on the open street. The checks below find none of them.
    for (engine::Vec2 p : {v->_kopf(0), v->leisten_knopf(1).global_rect().center(), engine::Vec2{100, 650}}) {
        klick(p);
        v->update(0.01);
        EXPECT_TRUE(v->wohnungen.offen()) << p.x << "," << p.y;
    }
    EXPECT_DOUBLE_EQ(laterne(0).birne_h, 0);
    EXPECT_EQ(v->modell.s_idx, 0);
    EXPECT_DOUBLE_EQ(muenzen(), 900);
    // The dim lies over the bar too.
    const engine::Vec2 karte = v->leiste().karte().global_rect().center();
    v->draw(hp->canvas());
    const engine::Color gedimmt = hp->canvas().pixel(static_cast<int>(karte.x), static_cast<int>(karte.y));
    klick(v->wohn_zu().global_rect().center());
    EXPECT_FALSE(v->wohnungen.offen());
    EXPECT_FALSE(v->wohn_ebene().visible());
    v->draw(hp->canvas());
    const engine::Color hell = hp->canvas().pixel(static_cast<int>(karte.x), static_cast<int>(karte.y));
    // Under the dim the sum of the three channels must be below three quarters of the undimmed
    // one.
    EXPECT_LT(gedimmt.r + gedimmt.g + gedimmt.b, (hell.r + hell.g + hell.b) * 3 / 4);
    // Hiding the district closes it too.
    klick({static_cast<float>(haus.x), 460});
    EXPECT_TRUE(v->wohnungen.offen());
    v->setze_aktiv(false);
    EXPECT_FALSE(v->wohnungen.offen());
    EXPECT_FALSE(v->wohn_ebene().visible());
}

TEST_F(LaternenAnsicht, SmartStreetOffersItsTradeWindowWithItsValue) {
    ohne_fenster();
    v->update(0.01);
    // A new street alone is not enough: the button appears once the street is celebrated and a
    // second one exists.
    EXPECT_FALSE(v->handel.knopf_sichtbar(true, false));
    v->modell.strassen[0].gefeiert = true;
    v->modell.strassen.push_back(v->modell._neue_strasse(1));
    EXPECT_TRUE(v->handel.knopf_sichtbar(v->aktiv(), v->fenster_offen));
    v->handel.oeffne();
    v->update(0.01);
    EXPECT_TRUE(v->handel.offen);
    // The price starts at the street's value, held within the limits and cut to full tens: 1237
    // becomes 1230, if the limits allow it.
    EXPECT_EQ(v->handel.preis,
              std::clamp<int64_t>(v->handel.wert(0), sulvan::handel::PREIS_MIN, sulvan::handel::PREIS_MAX) / 10 * 10);
    // Offline there is no game code: the offer button stays off.
    EXPECT_FALSE(v->handel.anbieten_aktiv());
    // Hiding the district closes the window, as it does with the apartments' window.
    v->setze_aktiv(false);
    EXPECT_FALSE(v->handel.offen);
}

TEST_F(LaternenAnsicht, BrightLanternsGlowWarmOrCoolForLed) {
    ohne_fenster();
    for (Laterne& l : v->modell.laternen()) {
        l.birne_h = 60;
        l.schmutz = 0;
        l.motten.leere();
    }
    laterne(4).led = true;
    v->update(0.01);
    auto& c = hp->canvas();
    // What the light adds beside the head of the warm lantern 3 and of the LED lantern 5.
    auto beitrag = [&](int i) {
        const engine::Vec2 k = v->_kopf(i);
        // 45 px left of the head's centre, where the light falls but the lamp itself is not drawn
        // over it.
        const int x = static_cast<int>(k.x - 45), y = static_cast<int>(k.y);
        v->draw(c);
        const engine::Color an = c.pixel(x, y);
        const double h = laterne(i).birne_h;
        // The same scene is drawn again with just this bulb out. The difference is its light
        // alone, whatever the background behind it.
        laterne(i).birne_h = 0;
        v->draw(c);
        const engine::Color aus = c.pixel(x, y);
        // Put back, so that the second lantern is measured in the same street as the first.
        laterne(i).birne_h = h;
        return std::array<int, 3>{an.r - aus.r, an.g - aus.g, an.b - aus.b};
    };
    const auto warm = beitrag(2), kalt = beitrag(4);
    EXPECT_GT(warm[0], 20);
    // Warm light adds clearly more red than blue.
    EXPECT_GT(warm[0], warm[2] + 15) << warm[0] << "," << warm[1] << "," << warm[2];
    EXPECT_GT(kalt[2], 20);
    // Compared by how far blue exceeds red, so an LED lamp has to be cooler than the warm one, not
    // just bright.
    EXPECT_GT(kalt[2] - kalt[0], warm[2] - warm[0] + 15) << kalt[0] << "," << kalt[1] << "," << kalt[2];
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the tests below a suite name of their own.
class LaternenAnsichtFenster : public LaternenAnsicht {};

TEST_F(LaternenAnsichtFenster, FlyingBallIsAnEventOnTheMap) {
    ohne_fenster();
    // An animal alone already counts as an event, as the bird below shows, so all are removed
    // before the ball is tried.
    for (Laterne& l : v->modell.laternen()) l.katze = l.vogel = 0;
    EXPECT_FALSE(v->karten_status().ereignis);
    v->leben.ball = sulvan::Ball{5, 0.2, {-20, sulvan::wohnung::BODEN_Y}};
    EXPECT_TRUE(v->karten_status().ereignis);
    // The ball goes first, so that the last check rests on the bird alone.
    v->leben.ball.reset();
    laterne(2).vogel = 5;
    EXPECT_TRUE(v->karten_status().ereignis);
}

TEST_F(LaternenAnsichtFenster, ApartmentTextsFloatAboveTheirHouse) {
    const std::optional<sulvan::WohnHaus> schild = erstes_schild();
    ASSERT_TRUE(schild) << "no apartment sign on the celebrated street";
    const sulvan::WohnHaus haus = *schild;
    v->schwebend.clear();
    klick({static_cast<float>(haus.x), 460});
    klick(v->wohn_knopf().global_rect().center());
    // Building may raise other texts as well, so the one wanted is searched for by its wording
    // instead of its place in the list.
    const auto it = std::find_if(v->schwebend.begin(), v->schwebend.end(),
                                 [](const sulvan::Schwebetext& s) { return s.text == sulvan::tr("W_GEBAUT"); });
    ASSERT_NE(it, v->schwebend.end());
    EXPECT_FLOAT_EQ(it->pos.x, static_cast<float>(haus.x));
    // 170 px above the ground, at the x of the house and not at the point clicked.
    EXPECT_FLOAT_EQ(it->pos.y, static_cast<float>(sulvan::wohnung::BODEN_Y - 170));
}

TEST_F(LaternenAnsichtFenster, TradeWindowSwallowsStreetClicksAndClosesOnStreetChange) {
    ohne_fenster();
    v->modell.strassen[0].gefeiert = true;
    v->modell.strassen.push_back(v->modell._neue_strasse(1));
    v->update(0.01);
    // A dark lamp and enough coins: a press that got through would light it and cost 5.
    laterne(0).birne_h = 0;
    muenzen() = 100;
    v->handel.oeffne();
    v->update(0.01);
    // A press on a dark lamp or on the bar's street button under the window does nothing.
    for (engine::Vec2 p : {v->_kopf(0), v->leisten_knopf(1).global_rect().center()}) {
        klick(p);
        v->update(0.01);
    }
    EXPECT_DOUBLE_EQ(laterne(0).birne_h, 0);
    EXPECT_DOUBLE_EQ(muenzen(), 100);
    EXPECT_EQ(v->modell.s_idx, 0);
    EXPECT_TRUE(v->handel.offen);
    // Its title and offer belong to the street it was opened on.
    v->gehe_zu_strasse(1);
    EXPECT_FALSE(v->handel.offen);
    v->gehe_zu_strasse(0);
    // The same press that the window swallowed now works, 100 - 5 = 95, which shows that the
    // window had been what held it back.
    klick(v->_kopf(0));
    EXPECT_GT(laterne(0).birne_h, 0);
    EXPECT_DOUBLE_EQ(muenzen(), 95);
}

TEST_F(LaternenAnsichtFenster, StreetWindowsDimTheScreenOnAnOpaquePanelOverFloatingTexts) {
    ohne_fenster();
    v->modell.strassen[0].gefeiert = true;
    v->modell.strassen.push_back(v->modell._neue_strasse(1));
    v->update(0.01);
    auto& c = hp->canvas();
    auto male = [&] {
        // Each picture starts on a cleared canvas; otherwise the half-transparent dim would be
        // laid over the picture before.
        c.begin_frame();
        c.clear();
        v->draw(c);
    };
    male();
    // A point beside the panel, taken before and after opening, to measure the dim.
    const engine::Color frei = c.pixel(60, 650);
    v->handel.oeffne();
    // A floating text right over the window's text: the window covers it.
    const engine::Rect panel = v->handel_panel().global_rect();
    // Pure magenta in broad letters, a colour easy to tell from the window's own.
    v->_schwebe({panel.x + panel.w / 2, panel.y + 70}, "WWWWWWWWWW", engine::Color{255, 0, 255, 255});
    v->update(0.01);
    male();
    hp->canvas().save_png(testbilder::pfad("laternen_handel_fenster.png"));
    const engine::Color gedimmt = c.pixel(60, 650);
    // The dim leaves 40 percent of each channel: 200 becomes 80, give or take 3 for rounding.
    EXPECT_NEAR(gedimmt.r, frei.r * 0.4, 3) << "dimmed like every window";
    EXPECT_NEAR(gedimmt.g, frei.g * 0.4, 3);
    // 8 px in from the lower left corner, clear of the texts. The exact colour is demanded,
    // because a panel letting the street through would be off by a shade.
    EXPECT_EQ(c.pixel(static_cast<int>(panel.x) + 8, static_cast<int>(panel.y + panel.h) - 8), sulvan::FENSTER_GRUND)
        << "an opaque panel";
    // The 30 rows around the floating text's height, less 20 px at each side. The first magenta
    // pixel ends the test, so a failure does not report thousands.
    for (int y = static_cast<int>(panel.y) + 55; y < static_cast<int>(panel.y) + 85; ++y)
        for (int x = static_cast<int>(panel.x) + 20; x < static_cast<int>(panel.x + panel.w) - 20; ++x)
            ASSERT_NE(c.pixel(x, y), (engine::Color{255, 0, 255, 255})) << x << "," << y;
    // Its title stands in the middle of the panel.
    const engine::Rect titel = v->handel_titel().text_rect();
    EXPECT_NEAR(titel.x + titel.w / 2, panel.x + panel.w / 2, 2);
}

}  // namespace
