// The harbour screen run headless with the real text table and pictures: the top-bar buttons
// and what they cost, the busy sale, the storm's dimming, the fishing game opening and
// returning, the self check, and the map creating the harbour. Renders go to /tmp to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/stadt_daten.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/hafen/hafen_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/viertel_schirm.h"
#include "ui/button.h"
#include "ui/label.h"

namespace {

using sulvan::BootZustand;
using sulvan::HafenAnsicht;

// Runs the whole harbour view without a window, steering it through buttons, clicks and key events
// and judging it by label texts, model state and canvas pixels. A typical case closes the window a
// new harbour opens with, writes the wished state straight into the model, runs a short frames()
// so that captions and visibility follow, and then acts. Coins are read from the city and not from
// the harbour, and a render shows the state of the moment it is drawn. The last two tests work
// without the fixture, one on a static function and one on a view started from a saved file.
struct HafenSchirm : sulvan::test::ViertelSchirm<HafenAnsicht> {
    HafenSchirm() : ViertelSchirm({.seed = 11}) {}
    // Draws the harbour and reads the sky over the water.
    engine::Color zeichne() {
        // The qualified call is needed because this zeichne() hides the one of the base; without
        // it the function would call itself forever.
        ViertelSchirm::zeichne();
        return hp.canvas().pixel(640, 300);
    }
    // Gives a reference into the model, so a test changes the live boat. The index starts at 0
    // while the captions count from 1: boot(2) is shown as boat 3.
    sulvan::Boot& boot(int i) { return v->modell().boote[static_cast<size_t>(i)]; }
};

// The click at 560, 640 would hit boat 1, as the coin test below shows. That boat gets a catch of
// 6 first, so a click slipping past the window would change both the selection and the store.
TEST_F(HafenSchirm, NewHarbourOpensItsIntroAndFreezesUntilClosed) {
    EXPECT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "intro");
    v->modell().boote[1].zustand = BootZustand::Fang;
    v->modell().boote[1].fang = 6;
    klick({560, 640});  // the window takes it: nothing selected, nothing unloaded
    EXPECT_EQ(v->modell().auswahl, 0);
    EXPECT_EQ(v->modell().lager, 0);
    // Takes the planted catch away again, so the picture and the first trip start from a new boat.
    v->modell().boote[1] = {};
    frames(0.02);
    zeichne();
    hp.canvas().save_png(testbilder::pfad("hafen_intro_de.png"));
    schliesse_fenster();
    EXPECT_FALSE(v->fenster_offen);
    EXPECT_EQ(v->leiste().titel_label().text(), "Hafen");
    EXPECT_EQ(v->leiste().aufgabe_label().text(), "Schick ein Boot hinaus (Köder: 5 Taler).");
    EXPECT_EQ(v->lager_label().text(), "Lager: 0 Krabben · 3 Taler je Krabbe");
    // The first trip: the arrow follows the selected boat out, the buoy marks its slot.
    v->raus_knopf().press();
    // Time for the view to notice the finished first task and move the task line on to the second
    // one, which waits for the boat.
    frames(1.5);
    EXPECT_EQ(v->modell().boote[0].zustand, BootZustand::Draussen);
    EXPECT_EQ(v->leiste().aufgabe_label().text(),
              "Warte, bis das Boot zurück ist, und klick es dann an, um den Fang auszuladen.");
    zeichne();
    hp.canvas().save_png(testbilder::pfad("hafen_erste_fahrt_de.png"));
}

// Each row sets up boat 1, does one action and compares coins, store and boat afterwards. On a
// button row, equal coins before and after mean a refusal, and the same comparison tells whether
// the button must be disabled. Clicks cost nothing, so that reading does not hold for them.
TEST_F(HafenSchirm, BoatButtonsAndClicksPayTheRightCoins) {
    schliesse_fenster();
    struct Fall {
        const char* was;
        BootZustand zustand;
        double akku;
        int fang;
        double muenzen_vorher, muenzen_nachher;
        int lager_nachher;
        BootZustand zustand_nachher;
        bool laedt_nachher;
    };
    // A charge costs one Taler for each started tenth that is missing: at 0.05 the gap is 9.5
    // tenths, so 10 Taler, at 0.95 it is half a tenth, so 1, and at 0.3 it is 7, which 6 coins
    // cannot pay. The trip at 0.5 is refused because a trip needs 0.6.
    const Fall faelle[] = {
        {"raus", BootZustand::Hafen, 1.0, 0, 100, 95, 0, BootZustand::Draussen, false},
        {"raus", BootZustand::Hafen, 0.5, 0, 100, 100, 0, BootZustand::Hafen, false},  // battery too low
        {"raus", BootZustand::Hafen, 1.0, 0, 4, 4, 0, BootZustand::Hafen, false},      // no bait money
        {"laden", BootZustand::Hafen, 0.05, 0, 100, 90, 0, BootZustand::Hafen, true},  // 10 for a full charge
        {"laden", BootZustand::Hafen, 0.95, 0, 100, 99, 0, BootZustand::Hafen, true},
        {"laden", BootZustand::Fang, 0.3, 6, 100, 93, 0, BootZustand::Fang, true},     // a boat with catch charges
        {"laden", BootZustand::Hafen, 0.3, 0, 6, 6, 0, BootZustand::Hafen, false},     // cannot pay 7
        {"klick", BootZustand::Fang, 0.4, 7, 100, 100, 7, BootZustand::Hafen, false},  // unloads, free
        {"klick", BootZustand::Draussen, 0.4, 7, 100, 100, 0, BootZustand::Draussen, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.was) + " akku " + std::to_string(f.akku));
        v->modell()._neu();
        // Another boat is selected first, so the 1 expected after a click must come from the
        // click.
        v->modell().auswahl = 0;
        stadt.muenzen = f.muenzen_vorher;
        boot(1).zustand = f.zustand;
        boot(1).akku = f.akku;
        boot(1).fang = f.fang;
        // An hour left keeps the boat at sea while the case runs.
        if (f.zustand == BootZustand::Draussen) boot(1).rest_h = 1;
        const std::string was = f.was;
        if (was == "klick") {
            EXPECT_TRUE(klick({560, 640}));
            EXPECT_EQ(v->modell().auswahl, 1);
        } else {
            v->modell().auswahl = 1;  // a click would unload a boat with catch
            frames(0.02);
            ui::Button& k = was == "raus" ? v->raus_knopf() : v->laden_knopf();
            EXPECT_TRUE(k.visible());
            EXPECT_EQ(k.disabled(), f.muenzen_vorher == f.muenzen_nachher);
            // Pressed even when disabled: the refused rows then prove that the press leaves coins
            // and boat alone.
            k.press();
        }
        EXPECT_DOUBLE_EQ(stadt.muenzen, f.muenzen_vorher == f.muenzen_nachher ? f.muenzen_vorher : f.muenzen_nachher);
        EXPECT_EQ(v->modell().lager, f.lager_nachher);
        EXPECT_EQ(boot(1).zustand, f.zustand_nachher);
        EXPECT_EQ(boot(1).laedt, f.laedt_nachher);
    }
}

// Index 2 is boat 3 on the buttons. At 0.42 the gap is 5.8 tenths, so charging costs 6, and the
// charge is below the 0.6 a trip needs, so the line reports a weak battery. Switching the language
// changes the captions at the next frame without a new selection.
TEST_F(HafenSchirm, CaptionsFollowTheSelectedBoatInBothLanguages) {
    schliesse_fenster();
    boot(2).akku = 0.42;
    klick({890, 600});
    frames(0.02);
    EXPECT_EQ(v->raus_knopf().caption(), "Boot 3 raus (5 Taler)");
    EXPECT_EQ(v->laden_knopf().caption(), "Boot 3 laden (6 Taler)");
    EXPECT_EQ(v->boot_zeile(2), "Akku schwach: 42 %");
    EXPECT_FALSE(v->funk_knopf().visible());  // only once the tasks are done
    stadt.texte.setze_sprache("en");
    v->auftrag = 3;
    frames(0.02);
    EXPECT_EQ(v->laden_knopf().caption(), "Charge boat 3 (6 Taler)");
    EXPECT_TRUE(v->funk_knopf().visible());
    EXPECT_EQ(v->funk_knopf().caption(), "Radio for boat 3 (50 Taler)");
    EXPECT_EQ(v->boot_zeile(0), "Ready · battery 100 %");
}

TEST_F(HafenSchirm, SaleButtonIsBusyUntilTheMarketAnswers) {
    schliesse_fenster();
    auto wartet = std::make_shared<bool>(true);
    // Gives up the frame again and again until the flag is cleared, then refuses. The lambda is a
    // coroutine, so its capture lives in the stored function object and not in the coroutine's own
    // frame: markt must not be replaced while a sale waits.
    v->modell().markt = [wartet](std::string, int64_t, double, std::string) -> engine::Async<bool> {
        while (*wartet) co_await engine::next_frame();
        co_return false;
    };
    v->modell().lager = 8;
    v->modell().preis = 4;
    frames(0.02);
    EXPECT_EQ(v->verkaufen_knopf().caption(), "Verkaufen (32 Taler)");
    EXPECT_FALSE(v->verkaufen_knopf().disabled());
    v->verkaufen_knopf().press();
    frames(0.1);
    EXPECT_TRUE(v->modell().auf_markt);
    EXPECT_TRUE(v->verkaufen_knopf().disabled());
    *wartet = false;
    frames(0.1);
    EXPECT_FALSE(v->modell().auf_markt);
    // 100 starting coins plus 8 crabs at 4 Taler give 132.
    EXPECT_DOUBLE_EQ(stadt.muenzen, 132);  // refused: sold directly at the pressed price
    EXPECT_EQ(v->modell().lager, 0);
    EXPECT_TRUE(v->verkaufen_knopf().disabled());  // empty store
}

// The countdown picks the weather: 2 hours is calm, 0.2 lies within the last quarter hour and is a
// warning, and -0.1 is inside the half hour of storm that begins at 0. Brightness is the sum of
// red, green and blue at one sky pixel, and it has to fall from calm to warning to storm.
TEST_F(HafenSchirm, StormDimsTheScreenAndWarningLess) {
    schliesse_fenster();
    v->auftrag = 3;
    v->modell().sturm_in_h = 2;
    frames(0.02);
    const engine::Color ruhig = zeichne();
    hp.canvas().save_png(testbilder::pfad("hafen_ruhig_de.png"));
    v->modell().sturm_in_h = 0.2;
    frames(0.02);
    const engine::Color warnung = zeichne();
    hp.canvas().save_png(testbilder::pfad("hafen_warnung_de.png"));
    EXPECT_EQ(v->leiste().hinweis_label().text(), "Sturmwarnung! Boote mit Funk kommen heim.");
    v->modell().sturm_in_h = -0.1;
    frames(0.02);
    // The flash depends on zeit, so the dark value is taken at a fixed moment; at 11.11, used
    // below, the sky is lit.
    v->zeit = 1.0;  // between two flashes
    const engine::Color sturm = zeichne();
    hp.canvas().save_png(testbilder::pfad("hafen_sturm_de.png"));
    EXPECT_LT(warnung.r + warnung.g + warnung.b, ruhig.r + ruhig.g + ruhig.b);
    EXPECT_LT(sturm.r + sturm.g + sturm.b, warnung.r + warnung.g + warnung.b);
    EXPECT_EQ(v->leiste().hinweis_label().text(), "Sturm! Boote draußen verlieren ihren Fang.");
    EXPECT_EQ(v->leiste().aufgabe_label().text(), "Sturm! 0 Krabben verkauft");
    v->zeit = 3.7 * 3 + 0.01;  // a flash brightens the whole screen
    EXPECT_GT(zeichne().r, sturm.r);
}

// Escape is sent twice with the same event. The first closes the fishing game and must not reach
// the map signal, the second finds the harbour in front and fires it once.
TEST_F(HafenSchirm, FishingGameOpensOverTheHarbourAndReturns) {
    schliesse_fenster();
    frames(0.02);
    EXPECT_EQ(v->angeln_knopf().caption(), "Angeln (10 Würmer)");
    v->angeln_knopf().press();
    frames(0.02);
    EXPECT_TRUE(v->angel().aktiv);
    EXPECT_TRUE(v->angeln_ansicht().visible());
    EXPECT_FALSE(v->steuerung().visible());
    zeichne();
    hp.canvas().save_png(testbilder::pfad("hafen_angeln_de.png"));
    // Clicks and Escape belong to the fishing game now: no boat is selected, no map.
    int zur_karte = 0;
    v->zur_karte.verbinde([&] { ++zur_karte; });
    engine::Event esc;
    esc.type = engine::EventType::KeyDown;
    esc.key = engine::Key::Escape;
    EXPECT_TRUE(v->on_event(esc));
    frames(0.02);
    EXPECT_EQ(zur_karte, 0);
    EXPECT_FALSE(v->angel().aktiv);
    EXPECT_FALSE(v->angeln_ansicht().visible());
    EXPECT_TRUE(v->steuerung().visible());
    EXPECT_TRUE(v->on_event(esc));
    EXPECT_EQ(zur_karte, 1);
    // Its data are saved inside the harbour's file.
    v->_speichere();
    // A file that was never written becomes an empty text here, so the searches below report the
    // failure.
    const std::string datei = hp.data().read("hafen.json").value_or("");
    EXPECT_NE(datei.find("\"angeln\""), std::string::npos);
    EXPECT_NE(datei.find("\"wuermer\""), std::string::npos);
}

// Compares the same small patch of screen pixel by pixel. While fishing, a new floating text must
// change nothing there; after leaving, it must show. No frames() runs between two renders that are
// compared with each other, so moving water or sky cannot cause a difference.
TEST_F(HafenSchirm, FloatingTextsOfTheHarbourStayBehindTheFishingScreen) {
    schliesse_fenster();
    v->angeln_knopf().press();
    frames(0.02);
    ASSERT_TRUE(v->angel().aktiv);
    // A boat home and the pelican's theft while the player fishes, right where the rod is drawn
    // over nothing but the harbour's background.
    const engine::Rect feld{260, 405, 80, 30};
    auto bild = [&] {
        zeichne();
        std::vector<engine::Color> p;
        for (int y = 405; y < 435; ++y)
            for (int x = 260; x < 340; ++x) p.push_back(hp.canvas().pixel(x, y));
        return p;
    };
    const auto vorher = bild();
    v->_schwebe(feld.center(), "WWWW", engine::Color{255, 0, 255, 255});
    EXPECT_EQ(bild(), vorher);
    // Back at the harbour they show again, while they last.
    v->angel().verlassen();
    frames(0.02);
    // Without a text still alive the comparison below would prove nothing, so the test stops here.
    ASSERT_FALSE(v->schwebend.empty());
    const auto mit = bild();
    v->schwebend.clear();
    EXPECT_NE(mit, bild());
}

TEST_F(HafenSchirm, LeavingTheHarbourEndsFishingSilently) {
    schliesse_fenster();
    int fertig = 0;
    v->angeln_knopf().press();
    frames(0.02);
    ASSERT_TRUE(v->angel().aktiv);
    // Keeps the handler the view installed, because the counting one replaces it and has to pass
    // the call on. The locals are captured by reference, so the game must not finish after this
    // test has ended.
    auto vorher = v->angel().fertig;
    v->angel().fertig = [&] {
        ++fertig;
        vorher();
    };
    v->setze_aktiv(false);
    EXPECT_FALSE(v->angel().aktiv);
    EXPECT_EQ(fertig, 0);
    v->setze_aktiv(true);
    frames(0.02);
    EXPECT_TRUE(v->steuerung().visible());
}

TEST_F(HafenSchirm, SelfCheckIsOkOnAFreshGame) {
    EXPECT_TRUE(v->modell().selbsttest().empty());
}

// The pelican pays 2 and the gull 1, so 100 coins become 102 and then 103. The pelican is clicked
// 48 above its position because its hit area is centred higher than the point it stands on.
TEST_F(HafenSchirm, PelicanAndGullCanBeClickedAway) {
    schliesse_fenster();
    auto& m = v->modell();
    m.pelikan = sulvan::Pelikan{{1040, 548}, true};
    m.moewe = sulvan::Moewe{{400, 200}, 130, 0};
    EXPECT_TRUE(klick({1040, 500}));
    EXPECT_DOUBLE_EQ(stadt.muenzen, 102);
    EXPECT_TRUE(klick({400, 200}));
    EXPECT_DOUBLE_EQ(stadt.muenzen, 103);
    EXPECT_FALSE(m.moewe);
    EXPECT_FALSE(v->schwebend.empty());  // their floating texts reach the screen
}

TEST_F(HafenSchirm, RendersFinishedInEnglishWithBoatsAtWork) {
    schliesse_fenster();
    stadt.texte.setze_sprache("en");
    v->auftrag = 3;
    auto& m = v->modell();
    m.lager = 12;
    boot(0).funk = true;
    boot(1).zustand = BootZustand::Fang;
    boot(1).fang = 8;
    boot(2).laedt = true;
    boot(2).akku = 0.3;
    m.moewe = sulvan::Moewe{{500, 220}, 130, 0};
    m.pelikan = sulvan::Pelikan{{1040, 548}, true};
    frames(0.5);
    zeichne();
    hp.canvas().save_png(testbilder::pfad("hafen_arbeit_en.png"));
    EXPECT_EQ(v->boot_zeile(1), "Catch: 8 crabs");
    // A search with rfind from 0 can match at the front alone, so this tests how the line begins.
    EXPECT_EQ(v->boot_zeile(2).rfind("Charging", 0), 0u);
}

// Edges that only touch do not count: a box from 0 to 10 and one from 10 to 20 are apart. A box
// without width overlaps nothing.
bool ueberlappt(engine::Rect a, engine::Rect b) {
    return a.w > 0 && b.w > 0 && a.x < b.x + b.w && a.x + a.w > b.x && a.y < b.y + b.h && a.y + a.h > b.y;
}
// Takes the canvas as 1280 by 720 and allows a box to end exactly on its edge.
bool auf_schirm(engine::Rect r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= 1280 && r.y + r.h <= 720;
}

// Four rounds, two languages each with and without the long announcement, since the text width
// depends on both. One boat ready, one back with its catch and one charging give three different
// lines to place.
TEST_F(HafenSchirm, TextsStayOnScreenAndClearOfTheBoatsAndOfEachOther) {
    schliesse_fenster();
    v->auftrag = 3;
    auto& m = v->modell();
    m.lager = 22;
    boot(0).akku = 1.0;
    boot(1).zustand = BootZustand::Fang;
    boot(1).fang = 10;
    boot(2).laedt = true;
    boot(2).akku = 0.3;
    for (const char* sprache : {"de", "en"}) {
        for (const char* ansage : {"", "MK_ERKLAERUNG"}) {
            SCOPED_TRACE(std::string(sprache) + " " + ansage);
            stadt.texte.setze_sprache(sprache);
            // An announcement from the round before may still be running; ending it here keeps the
            // rounds independent.
            v->hinweis_rest = 0;
            if (*ansage) v->_ansage({.text = stadt.texte.tr(ansage)});
            frames(0.05);
            zeichne();
            const engine::Rect hinweis = v->leiste().hinweis_label().text_rect();
            const engine::Rect lager = v->lager_label().text_rect();
            EXPECT_TRUE(auf_schirm(hinweis));
            EXPECT_TRUE(auf_schirm(lager));
            EXPECT_FALSE(ueberlappt(hinweis, lager));
            EXPECT_FALSE(ueberlappt(hinweis, v->angeln_knopf().global_rect()));
            // In the open sky: above the crane and the lighthouse's lamp, clear of the task box.
            EXPECT_LT(hinweis.y + hinweis.h, 165) << "the lighthouse";
            EXPECT_FALSE(ueberlappt(hinweis, v->leiste().aufgabe_box().global_rect()));
            for (int i = 0; i < 3; ++i) {
                engine::TextStyle st;
                st.size = 16;
                st.bold = true;
                // The pill is sized from the measured text, so the style has to match the one the
                // view draws with. The battery picture is then placed from the pill.
                const engine::Rect pille = v->zeilen_pille(hp.canvas().measure_text(v->boot_zeile(i), st), i);
                const engine::Rect akku = HafenAnsicht::akku_ort(pille);
                EXPECT_FALSE(ueberlappt(pille, akku)) << "boat " << i;
                EXPECT_FALSE(ueberlappt(pille, hinweis));
                EXPECT_TRUE(auf_schirm(pille));
                EXPECT_TRUE(auf_schirm(akku));
            }
        }
    }
    hp.canvas().save_png(testbilder::pfad("hafen_texte_en.png"));
}

// The upper border of a step belongs to it: 0.25 is still picture 1 and 0.26 already picture 2. An
// empty battery shows picture 1 as well.
TEST(HafenAkku, ShowsItsChargeInFourSteps) {
    const std::pair<double, int> faelle[] = {{0.0, 1}, {0.05, 1}, {0.25, 1}, {0.26, 2}, {0.5, 2},
                                             {0.6, 3}, {0.75, 3}, {0.76, 4}, {1.0, 4}};
    for (auto [akku, stufe] : faelle)
        EXPECT_EQ(HafenAnsicht::akku_bild(akku), "bilder/sprites/akku_" + std::to_string(stufe) + ".png") << akku;
}

}  // namespace

namespace {

// 600 seconds is enough for the welcome window and 540 is not. The saved boat has 0.05 hours left,
// three minutes, so ten minutes away bring it home with its catch and make the total 1.
TEST(HafenRueckkehr, TenMinutesAwayBringTheWelcomeBackWithTheTotals) {
    struct Fall {
        double weg_s;
        bool fenster;
    };
    for (const Fall f : {Fall{600, true}, Fall{540, false}}) {
        SCOPED_TRACE(f.weg_s);
        engine::HeadlessPlatform hp;
        sulvan::StadtDaten stadt{hp.platform(), 3};
        sulvan::Stadt = &stadt;
        stadt.texte.setze_sprache("de");
        sulvan::Json d = {{"version", 1},
                          {"zeit", hp.clock().now() - f.weg_s},
                          {"auftrag", 3},
                          {"sturm_in_h", 3.0},
                          {"boote", sulvan::Json::array({{{"zustand", "draussen"},
                                                          {"rest_h", 0.05},
                                                          {"fang", 7},
                                                          {"funk", false},
                                                          {"akku", 1.0},
                                                          {"laedt", false}}})}};
        hp.data().write("hafen.json", d.dump());
        {
            // The view lives in an inner block so that it is gone before the scheduler is emptied
            // and the city pointer cleared.
            HafenAnsicht h(hp.platform(), 4);
            h.starte();
            EXPECT_EQ(h.fenster_offen, f.fenster);
            if (f.fenster) {
                EXPECT_EQ(h.fenster_art, "zurueck");
                EXPECT_EQ(h.modell().boote[0].zustand, BootZustand::Fang);
                // The window's text is read after the view has been made active and updated once.
                h.setze_aktiv(true);
                h.update(0.01);
                EXPECT_NE(h.fenster().text().text().find("Heimgekehrte Boote: 1,"), std::string::npos)
                    << h.fenster().text().text();
            }
        }
        engine::Scheduler::instance().reset();
        // The city is a local of the loop body, so the global pointer must not outlive this round.
        sulvan::Stadt = nullptr;
    }
}

}  // namespace
