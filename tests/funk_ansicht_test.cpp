// The radio tower's screen run headless with the real text table and pictures: a new tower
// played through its three tasks as a new player would, the control panel and its lines, the
// cash button, the welcome-back window, and renders of the screen to look at.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/stadt_daten.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/funkturm/funk_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/testbilder.h"
#include "ui/button.h"
#include "ui/label.h"

namespace {

using sulvan::Antenne;
using sulvan::FunkAnsicht;
namespace f = sulvan::funk;

struct Geraete final : sulvan::FunkQuelle {
    int n = 0;
    int funk_geraete() const override { return n; }
};

struct Himmel final : sulvan::Wetter {
    bool sturm = false;
    bool _sturm() const override { return sturm; }
    bool _warnung() const override { return false; }
};

engine::HeadlessOptions optionen(bool neu) {
    engine::HeadlessOptions o;
    if (neu) o.args = {"--neu"};
    return o;
}

struct FunkSchirm : ::testing::Test {
    engine::HeadlessPlatform hp{optionen(true)};
    sulvan::StadtDaten stadt{hp.platform(), 3};
    std::unique_ptr<FunkAnsicht> t;
    std::array<Geraete, f::BILLED> quellen;
    Himmel himmel;

    void SetUp() override {
        sulvan::Stadt = &stadt;
        stadt.texte.setze_sprache("de");
        stadt.muenzen = 100;
        // laternen 12, park 0, strand 3, hafen 2, hain 0, farm 4, ranch 1, rakete 2
        const int n[f::BILLED] = {12, 0, 3, 2, 0, 4, 1, 2};
        for (size_t i = 0; i < quellen.size(); ++i) quellen[i].n = n[i];
        baue();
    }
    void baue() {
        t = std::make_unique<FunkAnsicht>(hp.platform(), 5);
        sulvan::Nachbarschaft nb;
        nb.wetter = &himmel;
        for (size_t i = 0; i < quellen.size(); ++i) nb.funk.emplace_back(std::string(f::ABGERECHNET[i]), &quellen[i]);
        t->setze_nachbarn(nb);
        t->starte();
        t->setze_aktiv(true);
    }
    void TearDown() override {
        t.reset();
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
    void frames(double s, double dt = 1.0 / 60) {
        for (double x = 0; x < s; x += dt) {
            hp.clock().advance(dt);
            t->update(dt);
            engine::Scheduler::instance().run_frame(dt);
        }
    }
    bool klick(engine::Vec2 pos) {
        engine::Event e;
        e.type = engine::EventType::MouseDown;
        e.pos = pos;
        e.button = engine::MouseButton::Left;
        return t->on_event(e);
    }
    void zeichne(const std::string& name) {
        hp.canvas().begin_frame();
        hp.canvas().clear();
        t->draw(hp.canvas());
        hp.canvas().save_png(testbilder::pfad(name));
    }
    std::string aufgabe() { return t->leiste().aufgabe_label().text(); }
};

TEST_F(FunkSchirm, ANewTowerPlaysThroughItsThreeTasks) {
    EXPECT_TRUE(t->fenster_offen);
    EXPECT_EQ(t->fenster_art, "intro");
    frames(0.05);
    zeichne("funk_intro_de.png");
    // The window takes clicks and stops the clock.
    EXPECT_TRUE(klick(f::ANTENNEN[1].pos));
    EXPECT_DOUBLE_EQ(t->modell().antennen[1].gesund, 0.3);
    t->_schliesse_fenster();
    frames(0.05);
    EXPECT_EQ(t->leiste().titel_label().text(), "Funkturm");
    EXPECT_NE(aufgabe().find("Aufgabe 1"), std::string::npos);
    EXPECT_NE(aufgabe().find("Leitstand: 24 Geräte"), std::string::npos);
    EXPECT_EQ(t->kasse_knopf().caption(), "Kasse leeren (15)");
    EXPECT_EQ(t->antennen_zeile(1), "Antenne B: 30 %");
    zeichne("funk_aufgabe1_de.png");

    // Task 1: repair the broken antenna B (14 coins at the start, a little more as it wears).
    const int preis = t->modell().reparatur_preis(1);
    EXPECT_GE(preis, 14);
    EXPECT_LE(preis, 15);
    EXPECT_TRUE(klick(f::ANTENNEN[1].pos));
    EXPECT_DOUBLE_EQ(stadt.muenzen, 100 - preis);
    frames(0.05);
    EXPECT_EQ(t->auftrag, 1);
    EXPECT_EQ(t->antennen_zeile(1), "Antenne B: 100 %");

    // Task 2: empty the cash box with the bar's button.
    EXPECT_FALSE(t->kasse_knopf().disabled());
    t->kasse_knopf().press();
    EXPECT_DOUBLE_EQ(stadt.muenzen, 115 - preis);
    frames(0.05);
    EXPECT_EQ(t->auftrag, 2);
    EXPECT_TRUE(t->kasse_knopf().disabled());

    // Task 3: the interference comes at once; a click beside the source only gives a hint.
    ASSERT_TRUE(t->modell().stoerung.has_value());
    EXPECT_NE(aufgabe().find("Störung aktiv"), std::string::npos);
    const double f0 = t->modell().stoerung->f0;
    const double daneben = f0 > 430 ? f0 - 7 : f0 + 7;
    EXPECT_TRUE(klick({sulvan::FunkModell::x_bei(daneben), f::SPEKTRUM.y + 80}));
    EXPECT_TRUE(t->modell().stoerung.has_value());
    ASSERT_FALSE(t->schwebend.empty());
    EXPECT_EQ(t->schwebend.back().text, "Kalt.");
    frames(0.3);
    zeichne("funk_spektrum_de.png");
    EXPECT_TRUE(klick({sulvan::FunkModell::x_bei(f0 + 0.2), f::SPEKTRUM.y + 80}));
    EXPECT_DOUBLE_EQ(stadt.muenzen, 125 - preis);
    EXPECT_FALSE(t->modell().stoerung.has_value());
    frames(0.05);
    EXPECT_EQ(t->auftrag, 3);
    EXPECT_FALSE(t->modell().stoerung.has_value());  // no second one right after the find
    EXPECT_EQ(aufgabe().find("Aufgabe"), std::string::npos);
    zeichne("funk_fund_de.png");
    frames(5.1);
    EXPECT_FALSE(t->modell().fund.has_value());
}

TEST_F(FunkSchirm, ControlPanelListsTheDistrictsInOrder) {
    t->_schliesse_fenster();
    t->auftrag = 3;
    for (Antenne& a : t->modell().antennen) a = Antenne{1.0, false};
    frames(0.05);
    EXPECT_EQ(aufgabe(),
              "Leitstand: 24 Geräte, 26,0 Taler pro Stunde\n"
              "Laternen mit Funkmodul: 12\nStrandlampen mit Funk: 3\nBäume an der Bewässerung: 0\n"
              "Beete mit Modem: 4\nFutterautomat: 1\nBoote mit Funk: 2\nFunksatelliten (zählen doppelt): 2");
    t->modell().stoerung = sulvan::Stoerung{};
    stadt.texte.setze_sprache("en");
    frames(0.05);
    EXPECT_EQ(aufgabe().substr(0, 45), "Control panel: 24 devices, 13.0 Taler an hour");
    EXPECT_NE(aufgabe().find("\nInterference active: half fees only!"), std::string::npos);
    frames(0.3);
    zeichne("funk_leitstand_en.png");

    for (Geraete& q : quellen) q.n = 0;
    frames(0.05);
    EXPECT_NE(aufgabe().find("No radio devices in the city yet."), std::string::npos);
}

TEST_F(FunkSchirm, NestsPlatformsAndTheOspreyShowOnTheMast) {
    t->_schliesse_fenster();
    t->auftrag = 3;
    auto& m = t->modell();
    m.antennen = {Antenne{0.9, true}, Antenne{0.2, false}, Antenne{0.6, true}};
    m.plattformen = 2;
    m.adler = sulvan::Adler{{900, 200}, 1};
    frames(0.2);
    zeichne("funk_nester_de.png");
    EXPECT_EQ(m.karten_status().pflege, 3);
    // The nest's click moves it before the antenna's repair could take it.
    EXPECT_TRUE(klick({f::ANTENNEN[2].pos.x, f::ANTENNEN[2].pos.y - f::NEST_UEBER}));
    EXPECT_FALSE(m.antennen[2].nest);
    EXPECT_EQ(m.plattformen, 3);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 95);
    EXPECT_NEAR(m.antennen[2].gesund, 0.6, 1e-4);
}

TEST_F(FunkSchirm, WelcomeBackTellsWhatTheTowerEarned) {
    t->_schliesse_fenster();
    t->auftrag = 3;
    t->modell().kasse = 0;
    t->_speichere();
    t.reset();
    // Two hours later, without --neu: the tower loads and catches up.
    hp.clock().advance(2 * 3600 + 30);
    hp.platform().args.list.clear();
    baue();
    EXPECT_TRUE(t->fenster_offen);
    EXPECT_EQ(t->fenster_art, "zurueck");
    ASSERT_EQ(t->zurueck_werte.size(), 4u);
    EXPECT_GT(t->zurueck_werte[1], 40);  // 24 devices, some antennas worn
    frames(0.05);
    zeichne("funk_zurueck_de.png");
    EXPECT_NE(t->fenster().text().text().find("Du warst 2 Std. 0 Min. weg."), std::string::npos);
}

}  // namespace
