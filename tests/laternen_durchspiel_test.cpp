// A new lantern street played through as a player does it, only through the screen's input
// (presses, drags and releases where a player puts them, the buttons, time passing frame by
// frame): the four tasks, a smart first street, its window, the second street, back, the
// first apartment through its sign and window, and its tenant paying rent.
#include <cmath>
#include <memory>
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
#include "ui/layer.h"
#include "ui/text_measure.h"

namespace {

using sulvan::tr;
using sulvan::trf;

class LaternenDurchspiel : public laternen_test::StrassenTest {
protected:
    // Fixed sequences for walkers, events, moths and apartments, so every run plays the same.
    void vor_dem_start() override {
        v->zufall.reseed(101);
        v->modell.zufall.reseed(202);
        v->wohnungen.zufall.reseed(303);
        v->leben.zufall.reseed(404);
    }
    void SetUp() override {
        StrassenTest::SetUp();
        frames(0.1);
    }

    void maus(engine::EventType art, engine::Vec2 p, bool gehalten) {
        engine::Event e;
        e.type = art;
        e.pos = p;
        e.button = engine::MouseButton::Left;
        if (gehalten) e.held = engine::button_bit(engine::MouseButton::Left);
        v->on_event(e);
    }
    void klick(engine::Vec2 p) {
        maus(engine::EventType::MouseDown, p, true);
        maus(engine::EventType::MouseUp, p, false);
    }
    void klick(ui::Button& b) {
        ASSERT_TRUE(b.visible_in_tree()) << b.caption();
        ASSERT_TRUE(b.enabled_in_tree()) << b.caption();
        klick(b.global_rect().center());
    }
    void taste(engine::Key k) {
        engine::Event e;
        e.type = engine::EventType::KeyDown;
        e.key = k;
        v->on_event(e);
    }
    // Time passing: the frame's update in steps of dt.
    void frames(double sekunden, double dt = 0.1) {
        for (double t = 0; t < sekunden - 1e-9; t += dt) v->update(dt);
    }
    // A lantern is selected by a press on the middle of its mast, where nothing else is hit.
    void waehle(int i) {
        const engine::Vec2 kopf = v->_kopf(i);
        const float fuss_x = static_cast<float>(sulvan::LATERNEN_X[static_cast<size_t>(i)]);
        klick({(fuss_x + kopf.x) / 2, (sulvan::BODEN_Y + kopf.y) / 2});
        frames(0.1);
    }
    // The screen as the player sees it at this point, for a person to look at.
    void foto(const std::string& name) {
        ui::set_text_canvas(&hp->canvas());
        hp->canvas().begin_frame();
        v->draw(hp->canvas());
        EXPECT_TRUE(hp->canvas().save_png(testbilder::pfad("laternen_durchspiel_" + name + ".png"))) << name;
    }
    std::string aufgabe() const { return v->leiste().aufgabe_label().text(); }
    double muenzen() const { return stadt->muenzen; }
    const sulvan::Laterne& laterne(int i) const { return v->modell.strassen[0].laternen[static_cast<size_t>(i)]; }
};

TEST_F(LaternenDurchspiel, VonDenAufgabenBisZurErstenMiete) {
    // --- the intro of a new game, closed by its button
    ASSERT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "intro");
    EXPECT_EQ(v->fenster().titel().text(), tr("INTRO_TITEL"));
    foto("intro");
    klick(v->fenster().knopf());
    EXPECT_FALSE(v->fenster_offen);
    frames(0.1);
    EXPECT_EQ(v->strasse_label().text(), trf("STRASSE", {1, 1}));

    // --- task 1: rub lantern 1 clean, in small strokes back and forth over the glass
    EXPECT_EQ(aufgabe(), tr("A0"));
    double geld = muenzen();
    const engine::Vec2 kopf1 = v->_kopf(0);
    maus(engine::EventType::MouseDown, kopf1, true);
    for (int k = 0; k < 40 && laterne(0).schmutz > 0; ++k)
        maus(engine::EventType::MouseMove, {kopf1.x + (k % 2 == 0 ? 10.0f : 0.0f), kopf1.y}, true);
    maus(engine::EventType::MouseUp, kopf1, false);
    EXPECT_EQ(laterne(0).schmutz, 0);
    EXPECT_DOUBLE_EQ(muenzen(), geld + 1) << "small strokes pay 1";
    frames(0.1);
    EXPECT_EQ(v->auftrag, 1);

    // --- task 2: a new bulb for the dark lantern 4
    EXPECT_EQ(aufgabe(), trf("A1", {5}));
    geld = muenzen();
    klick(v->_kopf(3));
    EXPECT_DOUBLE_EQ(muenzen(), geld - 5);
    frames(0.1);
    EXPECT_EQ(v->auftrag, 2);

    // --- task 3: chase lantern 6's moths away, one press on each where it flutters
    EXPECT_EQ(aufgabe(), tr("A2"));
    for (int k = 0; k < 10 && laterne(5).motten.size() > 0; ++k) klick(v->_motte_pos(5, 0));
    EXPECT_EQ(laterne(5).motten.size(), 0);
    frames(0.1);
    EXPECT_EQ(v->auftrag, 3);

    // --- task 4: an upgrade. A player earns these coins over some days of play; the test
    // sets the balance instead, enough for the whole street and the first apartment.
    EXPECT_EQ(aufgabe(), tr("A3"));
    stadt->muenzen = 1300;
    waehle(0);
    EXPECT_EQ(v->leisten_knopf(2).caption(), trf("KNOPF_LED", {1, 100}));
    geld = muenzen();
    klick(v->leisten_knopf(2));
    EXPECT_DOUBLE_EQ(muenzen(), geld - 100);
    frames(0.1);
    EXPECT_EQ(v->auftrag, 4);
    EXPECT_EQ(v->leisten_knopf(2).caption(), trf("HAT_LED", {1}));
    EXPECT_EQ(aufgabe(), trf("ZIEL_TEXT", {1, 6, 0, 6}) + "\n" + trf("ZIEL_KISTE", {3}));

    // --- LED and radio on all six lanterns; the tool boxes opened as they come
    int kisten = 0;
    for (int i = 0; i < sulvan::LATERNEN_PRO_STRASSE; ++i) {
        waehle(i);
        ASSERT_EQ(v->modell.auswahl, i);
        for (int knopf : {2, 3}) {
            const bool hat = knopf == 2 ? laterne(i).led : laterne(i).funk;
            if (hat) continue;
            geld = muenzen();
            klick(v->leisten_knopf(knopf));
            EXPECT_DOUBLE_EQ(muenzen(), geld - (knopf == 2 ? 100 : 80)) << "lantern " << i + 1;
            if (v->fenster_offen) break;  // the twelfth upgrade: the street is smart
            frames(0.1);
            if (aufgabe().find(tr("ZIEL_KISTE_DA")) != std::string::npos) {
                geld = muenzen();
                klick(sulvan::KISTE_KLICK);
                EXPECT_DOUBLE_EQ(muenzen(), geld + (kisten == 0 ? 60 : 120));
                ++kisten;
                frames(0.1);
            }
        }
    }
    EXPECT_EQ(kisten, 2) << "boxes at 4 and 8 upgrades";

    // --- the street is smart: its window, then street 2
    ASSERT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "smart");
    frames(0.1);
    EXPECT_EQ(v->fenster().titel().text(), tr("SMART_TITEL"));
    EXPECT_EQ(v->fenster().text().text(), trf("SMART_TEXT", {1}));
    foto("smart");
    klick(v->fenster().knopf());
    EXPECT_FALSE(v->fenster_offen);
    frames(0.1);
    EXPECT_EQ(v->strasse_label().text(), trf("STRASSE", {2, 2}));
    EXPECT_EQ(aufgabe(), trf("ZIEL_TEXT", {0, 6, 0, 6}) + "\n" + trf("ZIEL_KISTE", {4}));
    EXPECT_FALSE(v->leisten_knopf(1).enabled()) << "street 2 is the last";

    // --- back to street 1, where its signs now offer apartments
    klick(v->leisten_knopf(0));
    frames(0.1);
    EXPECT_EQ(v->strasse_label().text(), trf("STRASSE", {1, 2}));
    EXPECT_EQ(aufgabe(), trf("ZIEL_FERTIG", {1}));
    ASSERT_FALSE(v->schilder_.empty());
    const auto [haus, schild] = v->schilder_[0];
    EXPECT_EQ(schild.zeile1, tr("W_SCHILD_FREI"));

    // --- the first apartment, through its sign and window
    klick(
        {static_cast<float>(haus.x), static_cast<float>(sulvan::wohnung::BODEN_Y - sulvan::wohnung::SCHILD_OBEN + 25)});
    frames(0.1);
    ASSERT_TRUE(v->wohn_ebene().visible());
    EXPECT_EQ(v->wohn_titel().text(), trf("W_TITEL", {haus.haus + 1, 1}));
    EXPECT_EQ(v->wohn_knopf().caption(), trf("W_KNOPF_BAUEN", {100}));
    foto("wohnung");
    geld = muenzen();
    klick(v->wohn_knopf());
    EXPECT_DOUBLE_EQ(muenzen(), geld - 100);
    frames(0.1);
    EXPECT_NE(v->wohn_text().text().find(tr("W_TEXT_LEER")), std::string::npos) << v->wohn_text().text();
    klick(v->wohn_zu());
    EXPECT_FALSE(v->wohn_ebene().visible());
    frames(0.1);
    EXPECT_EQ(v->schilder_[0].second.zeile1, tr("W_SCHILD_SUCHE"));

    // --- a tenant comes after 6 minutes and pays rent into the street's income
    const double einnahmen_leer = v->modell._einnahmen_pro_h();
    frames(5.5 * 60, 0.5);
    EXPECT_EQ(v->schilder_[0].second.zeile1, tr("W_SCHILD_SUCHE")) << "not yet after 5.7 minutes";
    frames(0.5 * 60, 0.5);
    const sulvan::Wohnung* w = v->modell.strassen[0].wohnungen.finde(haus.haus);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->leer_h, 0);
    ASSERT_FALSE(w->kaputt());
    // The street's income grew by the rent; the lanterns' own share moved a little meanwhile, so
    // the sign is held against the apartments' rent itself.
    EXPECT_GT(v->modell._einnahmen_pro_h() - einnahmen_leer, 0.5 * 6.0);
    const double miete = v->wohnungen.mieten_pro_h();
    EXPECT_GT(miete, 0.5 * 6.0);
    EXPECT_EQ(v->schilder_[0].second.zeile1, trf("W_SCHILD_VERMIETET", {std::lround(miete)}));
    EXPECT_NE(v->funk_box_text().find(trf("L_EINNAHMEN", {std::llround(v->modell._einnahmen_pro_h())})),
              std::string::npos);

    // One simulated hour in time-lapse: the city cash pays the income, rent included, frame by
    // frame (walkers may add a coin or two; the apartment may break on the way).
    geld = muenzen();
    double erwartet = 0;
    taste(engine::Key::F9);
    EXPECT_EQ(v->hinweis_text(), tr("ZEITRAFFER"));
    for (int k = 0; k < 20; ++k) {
        const double vorher = v->modell._einnahmen_pro_h();
        v->update(0.05);
        erwartet += (vorher + v->modell._einnahmen_pro_h()) / 2 * 0.05;
    }
    taste(engine::Key::F9);
    EXPECT_GT(erwartet, einnahmen_leer * 0.9);
    EXPECT_GE(muenzen() - geld, std::floor(erwartet) - 1);
    EXPECT_LE(muenzen() - geld, erwartet + 5);
}

}  // namespace
