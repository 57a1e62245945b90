// The orange grove screen run headless with the real text table and pictures: a new grove
// played through its three tasks as a new player would, the buttons and when they show, the
// lines under the places, the pictures a tree shows, and the time away (9 and 10 minutes).
// Renders go to the test picture folder to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/stadt_daten.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/hain/hain_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/viertel_schirm.h"
#include "ui/button.h"
#include "ui/label.h"

namespace {

using sulvan::Baum;
using sulvan::HainAnsicht;
using sulvan::Stufe;
namespace h = sulvan::hain;

struct HainSchirm : sulvan::test::ViertelSchirm<HainAnsicht> {
    HainSchirm() : ViertelSchirm({.seed = 11}) {}
    engine::Vec2 auf_platz(int i) const { return {h::PLATZ_X[static_cast<size_t>(i)], 520}; }
};

TEST_F(HainSchirm, NeuerHainSpieltSeineDreiAufgabenDurch) {
    EXPECT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "intro");
    EXPECT_EQ(v->fenster().titel().text(), "Willkommen im Orangenhain");
    klick(auf_platz(0));  // the window takes it
    EXPECT_EQ(m().lager, 0);
    frames(0.05);
    foto("hain_intro_de.png");
    v->_schliesse_fenster();
    frames(0.05);
    EXPECT_EQ(v->leiste().titel_label().text(), "Orangenhain");
    EXPECT_EQ(aufgabe(), "Ernte einen reifen Baum: Klick ihn an.");
    EXPECT_EQ(v->lager_label().text(), "Lager: 0 Orangen · 3 Taler je Orange");
    EXPECT_TRUE(v->verkaufen_knopf().disabled());
    EXPECT_FALSE(v->setzling_knopf().visible());
    EXPECT_FALSE(v->bewaesserung_knopf().visible());
    foto("hain_neu_de.png");

    // task 0: harvest a ripe tree
    ASSERT_TRUE(klick(auf_platz(0)));
    EXPECT_EQ(m().lager, 8);
    frames(0.3);
    foto("hain_ernte_de.png");  // oranges on their way to the crate
    frames(1.0);
    EXPECT_EQ(aufgabe(), "Verkaufe deine Orangen.");
    EXPECT_FALSE(v->verkaufen_knopf().disabled());
    EXPECT_EQ(v->verkaufen_knopf().caption(), "Verkaufen (24 Taler)");

    // task 1: sell (offline, so paid at once)
    v->verkaufen_knopf().press();
    frames(0.1);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 124);
    EXPECT_EQ(m().verkauft, 8);
    EXPECT_EQ(aufgabe(), "Pflanze auf dem freien Platz einen Setzling (10 Taler) und gieß den durstigen jungen Baum.");

    // task 2: plant on the free place, water the thirsty young tree
    ASSERT_TRUE(klick(auf_platz(3)));
    frames(0.05);
    EXPECT_TRUE(v->setzling_knopf().visible());
    EXPECT_EQ(v->setzling_knopf().caption(), "Setzling pflanzen (10 Taler)");
    foto("hain_platz_frei_de.png");
    v->setzling_knopf().press();
    EXPECT_EQ(m().baeume[3].stufe, Stufe::Setzling);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 114);
    frames(0.05);
    EXPECT_FALSE(v->setzling_knopf().visible());
    ASSERT_TRUE(klick(auf_platz(1)));
    EXPECT_DOUBLE_EQ(m().baeume[1].wasser, 1.0);
    frames(0.2);
    foto("hain_gegossen_de.png");
    EXPECT_EQ(aufgabe(), "8 Orangen verkauft · Preis " + std::to_string(m().preis) + " Taler");
    EXPECT_TRUE(v->bewaesserung_knopf().visible());
    EXPECT_FALSE(v->bewaesserung_knopf().disabled());

    // finished: the irrigation for good, the parrot may come
    stadt.muenzen = 200;
    v->bewaesserung_knopf().press();
    EXPECT_TRUE(m().bewaesserung);
    frames(0.05);
    EXPECT_FALSE(v->bewaesserung_knopf().visible());
    EXPECT_EQ(v->leiste().hinweis_label().text(), "Die Bewässerung läuft: Deine Bäume haben nie mehr Durst.");
    m().ereignis_takt = 0.01;
    frames(2.0);
    ASSERT_TRUE(m().papagei);
    EXPECT_EQ(v->leiste().hinweis_label().text(), "Ein Papagei will Orangen klauen! Klick ihn an und verscheuch ihn.");
    foto("hain_papagei_de.png");
    ASSERT_TRUE(klick(m().papagei->pos));
    EXPECT_DOUBLE_EQ(stadt.muenzen, 82);
}

TEST_F(HainSchirm, ZeilenUndBilderDerPlaetze) {
    v->_schliesse_fenster();
    struct Fall {
        Baum baum;
        const char* zeile;
        const char* bild;
    };
    const Fall faelle[] = {
        {{}, "Freier Platz", ""},
        {{Stufe::Reif, 0, 0.8, 6, 1}, "Reif: 6 Orangen", "bilder/sprites/baum_reif.png"},
        {{Stufe::Reif, 0, 0.1, 8, 1}, "Reif: 8 Orangen", "bilder/sprites/baum_trocken.png"},
        {{Stufe::Jung, 1.2, 0.1, 0, 0}, "Durst!", "bilder/sprites/baum_trocken.png"},
        {{Stufe::Setzling, 1.2, 0.1, 0, 0}, "wächst: 1 Std. 12 Min.", "bilder/sprites/baum_setzling.png"},
        {{Stufe::Bluete, 0.5, 0.9, 0, 0}, "wächst: 30 Min.", "bilder/sprites/baum_bluete.png"},
        {{Stufe::Blatt, 1.5, 0.5, 0, 0}, "wächst: 1 Std. 30 Min.", "bilder/sprites/baum_blatt.png"},
        {{Stufe::Jung, 1.0, 0.5, 0, 0}, "wächst: 1 Std. 0 Min.", "bilder/sprites/baum_jung.png"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        m().baeume[2] = f.baum;
        EXPECT_EQ(v->platz_zeile(2), f.zeile);
        EXPECT_EQ(v->baum_bild(2), f.bild);
    }
    stadt.texte.setze_sprache("en");
    EXPECT_EQ(v->platz_zeile(3), "Free place");
}

TEST_F(HainSchirm, KnoepfeZeigenSichWieSieSollen) {
    v->_schliesse_fenster();
    frames(0.05);
    // the sapling button follows the selection; without the coins it stays enabled and does nothing
    m().auswahl = 3;
    stadt.muenzen = 5;
    frames(0.05);
    ASSERT_TRUE(v->setzling_knopf().visible());
    EXPECT_FALSE(v->setzling_knopf().disabled());
    v->setzling_knopf().press();
    EXPECT_TRUE(m().baeume[3].leer());
    EXPECT_DOUBLE_EQ(stadt.muenzen, 5);
    m().auswahl = 0;
    frames(0.05);
    EXPECT_FALSE(v->setzling_knopf().visible());

    // one sale at a time: the button is off while an offer waits
    m().lager = 3;
    m().auf_markt = true;
    frames(0.05);
    EXPECT_TRUE(v->verkaufen_knopf().disabled());
    m().auf_markt = false;
    frames(0.05);
    EXPECT_FALSE(v->verkaufen_knopf().disabled());

    // the irrigation shows once the tasks are done, and stays without the coins
    EXPECT_FALSE(v->bewaesserung_knopf().visible());
    v->auftrag = h::AUFTRAEGE;
    frames(0.05);
    EXPECT_TRUE(v->bewaesserung_knopf().visible());
    v->bewaesserung_knopf().press();
    EXPECT_FALSE(m().bewaesserung);
    // all three buttons at once still leave the title room, in English too
    m().auswahl = 3;
    stadt.texte.setze_sprache("en");
    frames(0.05);
    EXPECT_TRUE(v->setzling_knopf().visible());
    EXPECT_LT(v->leiste().titel_label().global_rect().x + v->leiste().titel_label().global_rect().w,
              v->verkaufen_knopf().global_rect().x);
    foto("hain_alle_knoepfe_en.png");
    stadt.texte.setze_sprache("de");
    m().bewaesserung = true;
    frames(0.05);
    EXPECT_FALSE(v->bewaesserung_knopf().visible());
    foto("hain_bewaessert_de.png");
}

// A grove saved some minutes ago, started again.
struct HainZurueck : ::testing::Test {
    engine::HeadlessPlatform hp{sulvan::test::mit_args({})};
    sulvan::StadtDaten stadt{hp.platform(), 3};

    void SetUp() override {
        sulvan::Stadt = &stadt;
        stadt.texte.setze_sprache("de");
    }
    void TearDown() override {
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
    std::unique_ptr<HainAnsicht> start_nach(double minuten) {
        HainAnsicht alt(hp.platform(), 5);
        alt.starte();
        alt.auftrag = h::AUFTRAEGE;
        alt._speichere();
        hp.clock().advance(minuten * 60);
        auto v = std::make_unique<HainAnsicht>(hp.platform(), 6);
        v->starte();
        return v;
    }
};

TEST_F(HainZurueck, ZehnMinutenHolenAufNeunNicht) {
    auto neun = start_nach(9);
    EXPECT_FALSE(neun->fenster_offen);
    EXPECT_EQ(neun->letzte_aufhol_schritte(), 0);
    EXPECT_EQ(neun->auftrag, h::AUFTRAEGE);

    auto zehn = start_nach(10);
    EXPECT_EQ(zehn->letzte_aufhol_schritte(), 10);
    ASSERT_TRUE(zehn->fenster_offen);
    EXPECT_EQ(zehn->fenster_art, "zurueck");
    ASSERT_EQ(zehn->zurueck_werte.size(), 5u);
    EXPECT_DOUBLE_EQ(zehn->zurueck_werte[4], zehn->modell().preis);
    zehn->setze_aktiv(true);
    zehn->update(0.01);
    EXPECT_EQ(zehn->fenster().titel().text(), "Willkommen zurück im Hain");
    EXPECT_EQ(zehn->fenster().text().text().rfind("Du warst 10 Min. weg. Gereifte Bäume: 0, verfaulte Orangen: 0, "
                                                  "jetzt durstige Bäume: 1.",
                                                  0),
              0u);
    hp.canvas().begin_frame();
    hp.canvas().clear();
    zehn->draw(hp.canvas());
    hp.canvas().save_png(testbilder::pfad("hain_zurueck_de.png"));
}

}  // namespace
