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
#include "support/feste_nachbarn.h"
#include "support/viertel_schirm.h"
#include "ui/button.h"
#include "ui/label.h"

namespace {

using sulvan::Antenne;
using sulvan::FunkAnsicht;
namespace f = sulvan::funk;

struct FunkSchirm : sulvan::test::ViertelSchirm<FunkAnsicht> {
    FunkSchirm() : ViertelSchirm({.seed = 5}) {
        // laternen 12, park 0, strand 3, hafen 2, hain 0, farm 4, ranch 1, rakete 2
        const int n[f::BILLED] = {12, 0, 3, 2, 0, 4, 1, 2};
        for (size_t i = 0; i < quellen.size(); ++i) quellen[i].n = n[i];
    }
    std::array<sulvan::test::FesteGeraete, f::BILLED> quellen;
    sulvan::test::FestesWetter himmel;

    void vor_start() override {
        sulvan::Nachbarschaft nb;
        nb.wetter = &himmel;
        for (size_t i = 0; i < quellen.size(); ++i) nb.funk.emplace_back(std::string(f::ABGERECHNET[i]), &quellen[i]);
        v->setze_nachbarn(nb);
    }
};

TEST_F(FunkSchirm, ANewTowerPlaysThroughItsThreeTasks) {
    EXPECT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "intro");
    frames(0.05);
    foto("funk_intro_de.png");
    // The window takes clicks and stops the clock.
    EXPECT_TRUE(klick(f::ANTENNEN[1].pos));
    EXPECT_DOUBLE_EQ(v->modell().antennen[1].gesund, 0.3);
    v->_schliesse_fenster();
    frames(0.05);
    EXPECT_EQ(v->leiste().titel_label().text(), "Funkturm");
    EXPECT_NE(aufgabe().find("Aufgabe 1"), std::string::npos);
    EXPECT_NE(aufgabe().find("Leitstand: 24 Geräte"), std::string::npos);
    EXPECT_EQ(v->kasse_knopf().caption(), "Kasse leeren (15)");
    EXPECT_EQ(v->antennen_zeile(1), "Antenne B: 30 %");
    foto("funk_aufgabe1_de.png");

    // Task 1: repair the broken antenna B (14 coins at the start, a little more as it wears).
    const int preis = v->modell().reparatur_preis(1);
    EXPECT_GE(preis, 14);
    EXPECT_LE(preis, 15);
    EXPECT_TRUE(klick(f::ANTENNEN[1].pos));
    EXPECT_DOUBLE_EQ(stadt.muenzen, 100 - preis);
    frames(0.05);
    EXPECT_EQ(v->auftrag, 1);
    EXPECT_EQ(v->antennen_zeile(1), "Antenne B: 100 %");

    // Task 2: empty the cash box with the bar's button.
    EXPECT_FALSE(v->kasse_knopf().disabled());
    v->kasse_knopf().press();
    EXPECT_DOUBLE_EQ(stadt.muenzen, 115 - preis);
    frames(0.05);
    EXPECT_EQ(v->auftrag, 2);
    EXPECT_TRUE(v->kasse_knopf().disabled());

    // Task 3: the interference comes at once; a click beside the source only gives a hint.
    ASSERT_TRUE(v->modell().stoerung.has_value());
    EXPECT_NE(aufgabe().find("Störung aktiv"), std::string::npos);
    const double f0 = v->modell().stoerung->f0;
    const double daneben = f0 > 430 ? f0 - 7 : f0 + 7;
    EXPECT_TRUE(klick({sulvan::FunkModell::x_bei(daneben), f::SPEKTRUM.y + 80}));
    EXPECT_TRUE(v->modell().stoerung.has_value());
    ASSERT_FALSE(v->schwebend.empty());
    EXPECT_EQ(v->schwebend.back().text, "Kalt.");
    frames(0.3);
    foto("funk_spektrum_de.png");
    EXPECT_TRUE(klick({sulvan::FunkModell::x_bei(f0 + 0.2), f::SPEKTRUM.y + 80}));
    EXPECT_DOUBLE_EQ(stadt.muenzen, 125 - preis);
    EXPECT_FALSE(v->modell().stoerung.has_value());
    frames(0.05);
    EXPECT_EQ(v->auftrag, 3);
    EXPECT_FALSE(v->modell().stoerung.has_value());  // no second one right after the find
    EXPECT_EQ(aufgabe().find("Aufgabe"), std::string::npos);
    foto("funk_fund_de.png");
    frames(5.1);
    EXPECT_FALSE(v->modell().fund.has_value());
}

TEST_F(FunkSchirm, ControlPanelListsTheDistrictsInOrder) {
    v->_schliesse_fenster();
    v->auftrag = 3;
    for (Antenne& a : v->modell().antennen) a = Antenne{1.0, false};
    frames(0.05);
    EXPECT_EQ(aufgabe(),
              "Leitstand: 24 Geräte, 26,0 Taler pro Stunde\n"
              "Laternen mit Funkmodul: 12\nStrandlampen mit Funk: 3\nBäume an der Bewässerung: 0\n"
              "Beete mit Modem: 4\nFutterautomat: 1\nBoote mit Funk: 2\nFunksatelliten (zählen doppelt): 2");
    v->modell().stoerung = sulvan::Stoerung{};
    stadt.texte.setze_sprache("en");
    frames(0.05);
    EXPECT_EQ(aufgabe().substr(0, 45), "Control panel: 24 devices, 13.0 Taler an hour");
    EXPECT_NE(aufgabe().find("\nInterference active: half fees only!"), std::string::npos);
    frames(0.3);
    foto("funk_leitstand_en.png");

    for (sulvan::test::FesteGeraete& q : quellen) q.n = 0;
    frames(0.05);
    EXPECT_NE(aufgabe().find("No radio devices in the city yet."), std::string::npos);
}

TEST_F(FunkSchirm, NestsPlatformsAndTheOspreyShowOnTheMast) {
    v->_schliesse_fenster();
    v->auftrag = 3;
    auto& m = v->modell();
    m.antennen = {Antenne{0.9, true}, Antenne{0.2, false}, Antenne{0.6, true}};
    m.plattformen = 2;
    m.adler = sulvan::Adler{{900, 200}, 1};
    frames(0.2);
    foto("funk_nester_de.png");
    EXPECT_EQ(m.karten_status().pflege, 3);
    // The nest's click moves it before the antenna's repair could take it.
    EXPECT_TRUE(klick({f::ANTENNEN[2].pos.x, f::ANTENNEN[2].pos.y - f::NEST_UEBER}));
    EXPECT_FALSE(m.antennen[2].nest);
    EXPECT_EQ(m.plattformen, 3);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 95);
    EXPECT_NEAR(m.antennen[2].gesund, 0.6, 1e-4);
}

TEST_F(FunkSchirm, WelcomeBackTellsWhatTheTowerEarned) {
    v->_schliesse_fenster();
    v->auftrag = 3;
    v->modell().kasse = 0;
    v->_speichere();
    v.reset();
    // Two hours later, without --neu: the tower loads and catches up.
    hp.clock().advance(2 * 3600 + 30);
    hp.platform().args.list.clear();
    starte();
    EXPECT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "zurueck");
    ASSERT_EQ(v->zurueck_werte.size(), 4u);
    EXPECT_GT(v->zurueck_werte[1], 40);  // 24 devices, some antennas worn
    frames(0.05);
    foto("funk_zurueck_de.png");
    EXPECT_NE(v->fenster().text().text().find("Du warst 2 Std. 0 Min. weg."), std::string::npos);
}

}  // namespace
