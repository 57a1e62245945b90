// The daily wheel: which sector pays, how a spin runs and ends, the day it books, and what the
// window shows.
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "core/stadt_daten.h"
#include "engine/headless.h"
#include "overlays/gluecksrad.h"
#include "ui/ui.h"

namespace {

using sulvan::FELDER;
using sulvan::Gluecksrad;

constexpr double SCHRITT = 2 * std::numbers::pi / 8;

engine::HeadlessOptions optionen(double jetzt) {
    engine::HeadlessOptions o;
    o.now = jetzt;
    return o;
}

// A city on the headless platform with the real text table, and the wheel in a layer stack.
struct RadAufbau {
    explicit RadAufbau(double jetzt = 1'780'000'000.0) : hp(optionen(jetzt)) {
        sulvan::Stadt = &stadt;
        stapel.attach(rad, 60);
    }
    ~RadAufbau() { sulvan::Stadt = nullptr; }

    // Frames of dt seconds until the spin ends; returns the time it took.
    double bis_zum_halt(double dt) {
        double t = 0;
        while (rad.dreht() && t < 60) {
            stapel.update(dt);
            t += dt;
        }
        return t;
    }
    std::optional<sulvan::Json> stadt_datei() {
        auto text = hp.data().read("sulvan_city.json");
        if (!text) return std::nullopt;
        return sulvan::lies_json_objekt(*text);
    }

    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt{hp.platform(), 11};
    ui::LayerStack stapel{&hp.canvas(), &hp.input()};
    Gluecksrad rad{stadt, 5};
};

TEST(OverlaysGluecksrad, FeldBeiDerZeigerstellung) {
    struct Fall {
        double w;
        int feld;
    };
    const Fall faelle[] = {
        {0.0, 0},   // at rest the pointer sits on sector 0's leading edge
        {1e-9, 7},  // turned a hair clockwise: the last sector has come under it
        {-1e-9, 0},
        {SCHRITT * 0.5, 7},
        {SCHRITT, 7},
        {SCHRITT * 1.01, 6},
        {-SCHRITT * 1.5, 1},
        {-SCHRITT * 7.5, 7},
        {2 * std::numbers::pi, 0},
        {-2 * std::numbers::pi * 40 - SCHRITT * 5.5, 5},
        {2 * std::numbers::pi * 1000 + 1e-6, 7},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Gluecksrad::feld_bei(f.w), f.feld) << "w = " << f.w;
    EXPECT_EQ(FELDER[Gluecksrad::feld_bei(0.0)], 5);
    EXPECT_EQ(FELDER[Gluecksrad::feld_bei(1e-9)], 30);
}

TEST(OverlaysGluecksrad, FeldBeiPasstZurZeichnung) {
    // Sector i is drawn from w + i * step - pi/2 clockwise; the pointer points at -pi/2.
    for (int k = 0; k < 400; ++k) {
        const double w = -25.0 + k * 0.1237;
        const int i = Gluecksrad::feld_bei(w);
        ASSERT_GE(i, 0);
        ASSERT_LT(i, 8);
        double beginn = w + i * SCHRITT - std::numbers::pi / 2;
        double abstand = std::fmod(-std::numbers::pi / 2 - beginn, 2 * std::numbers::pi);
        if (abstand < 0) abstand += 2 * std::numbers::pi;
        EXPECT_LT(abstand, SCHRITT + 1e-9) << "w = " << w;
    }
}

TEST(OverlaysGluecksrad, DrehungDauertUndDrehtWieGebremst) {
    RadAufbau a;
    a.stadt.muenzen = 100;
    a.rad.zeige();
    a.rad.drehen();
    ASSERT_TRUE(a.rad.dreht());
    const double v0 = a.rad.tempo();
    EXPECT_GE(v0, sulvan::RAD_START_MIN);
    EXPECT_LT(v0, sulvan::RAD_START_MAX);

    const double dt = 1.0 / 1000;
    const double dauer = a.bis_zum_halt(dt);
    EXPECT_FALSE(a.rad.dreht());
    EXPECT_NEAR(dauer, v0 / 3.2, 2 * dt);
    EXPECT_NEAR(a.rad.winkel(), v0 * v0 / 6.4, v0 * dt);
    EXPECT_EQ(a.rad.tempo(), 0.0);

    // The win is the sector under the pointer, paid and saved.
    const int gewinn = FELDER[Gluecksrad::feld_bei(a.rad.winkel())];
    EXPECT_EQ(a.rad.gewinn(), gewinn);
    EXPECT_DOUBLE_EQ(a.stadt.muenzen, 100.0 + gewinn);
    auto datei = a.stadt_datei();
    ASSERT_TRUE(datei);
    EXPECT_DOUBLE_EQ(sulvan::lies_real(*datei, "muenzen", 0), 100.0 + gewinn);
    EXPECT_EQ(a.rad.titel().text(), sulvan::fmt(a.stadt.texte.tr("RAD_GEWINN"), {gewinn}));
}

TEST(OverlaysGluecksrad, StartgeschwindigkeitenBleibenImBereich) {
    RadAufbau a;
    a.stadt.sperre = true;  // no file writes for the hundreds of spins
    double kleinste = 99, groesste = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Gluecksrad rad(a.stadt, seed);
        a.stadt.rad_tag.clear();
        rad.drehen();
        kleinste = std::min(kleinste, rad.tempo());
        groesste = std::max(groesste, rad.tempo());
    }
    EXPECT_GE(kleinste, 13.0);
    EXPECT_LT(groesste, 17.0);
    EXPECT_LT(kleinste, 13.5);  // the whole range is used, not a fixed speed
    EXPECT_GT(groesste, 16.5);
}

TEST(OverlaysGluecksrad, KnoepfeWaehrendUndNachDerDrehung) {
    RadAufbau a;
    a.rad.zeige();
    a.stapel.update(0.016);
    EXPECT_FALSE(a.rad.dreh_knopf().disabled());
    EXPECT_FALSE(a.rad.zu_knopf().disabled());
    EXPECT_EQ(a.rad.titel().text(), a.stadt.texte.tr("RAD_TITEL"));

    a.rad.dreh_knopf().press();
    a.stapel.update(0.016);
    ASSERT_TRUE(a.rad.dreht());
    EXPECT_TRUE(a.rad.dreh_knopf().disabled());
    EXPECT_TRUE(a.rad.zu_knopf().disabled());
    // Closing mid-spin does nothing, even when asked past the disabled button.
    a.rad.zu_knopf().on_pressed();
    EXPECT_TRUE(a.rad.visible());

    a.bis_zum_halt(0.02);
    a.stapel.update(0.016);
    EXPECT_TRUE(a.rad.dreh_knopf().disabled());  // today's spin is used
    EXPECT_FALSE(a.rad.zu_knopf().disabled());
    a.rad.zu_knopf().press();
    EXPECT_FALSE(a.rad.visible());

    // Opened again the same day: the win is forgotten, the headline says tomorrow.
    a.rad.zeige();
    a.stapel.update(0.016);
    EXPECT_EQ(a.rad.gewinn(), -1);
    EXPECT_EQ(a.rad.titel().text(), a.stadt.texte.tr("RAD_MORGEN"));
    EXPECT_FALSE(a.rad.frei());
    const double muenzen = a.stadt.muenzen;
    a.rad.drehen();
    EXPECT_FALSE(a.rad.dreht());
    EXPECT_EQ(a.stadt.muenzen, muenzen);
}

TEST(OverlaysGluecksrad, DieDrehungBuchtDenTagIhresStarts) {
    // 23:59:58 UTC on 2026-05-28; the spin ends after midnight.
    const double kurz_vor_mitternacht = 1'780'012'798.0;
    RadAufbau a(kurz_vor_mitternacht);
    ASSERT_EQ(a.rad.heute(), "2026-05-28");
    a.rad.zeige();
    a.rad.drehen();
    ASSERT_TRUE(a.rad.dreht());
    EXPECT_EQ(a.stadt.rad_tag, "2026-05-28");
    // Booked at the start, before the result: the file already holds the day.
    auto datei = a.stadt_datei();
    ASSERT_TRUE(datei);
    EXPECT_EQ(sulvan::lies_text(*datei, "rad"), "2026-05-28");

    while (a.rad.dreht()) {
        a.hp.clock().advance(0.02);
        a.stapel.update(0.02);
    }
    EXPECT_EQ(a.rad.heute(), "2026-05-29");
    EXPECT_EQ(a.stadt.rad_tag, "2026-05-28");
    EXPECT_TRUE(a.rad.frei());
    a.stapel.update(0.016);
    EXPECT_FALSE(a.rad.dreh_knopf().disabled());
}

TEST(OverlaysGluecksrad, DrehtNurWennSichtbar) {
    RadAufbau a;
    a.rad.zeige();
    a.rad.drehen();
    a.stapel.update(0.1);
    const double w = a.rad.winkel();
    a.rad.hide();
    a.stapel.update(0.1);
    EXPECT_EQ(a.rad.winkel(), w);
    EXPECT_TRUE(a.rad.dreht());
}

TEST(OverlaysGluecksrad, ZeichnungZeigerFelderUndBlinken) {
    RadAufbau a;
    const char* ordner = std::getenv("SULVAN_FOTO_ORDNER");
    engine::OffscreenCanvas& c = a.hp.canvas();
    auto bild = [&](const std::string& name) {
        c.begin_frame();
        c.clear({20, 24, 60, 255});
        c.image("bilder/stadtkarte.webp", {{102.8125f, 0}, {0.703125f, 0.703125f}});
        a.stapel.draw(c);
        if (ordner) c.save_png(std::string(ordner) + "/" + name + ".png");
    };
    a.rad.zeige();
    a.stapel.update(0.016);
    bild("rad_" + a.stadt.texte.sprache());
    // At rest, sector 0 (#ff8a5c) lies just clockwise of the pointer; sector 7 just before it.
    auto bei = [&](double winkel, float r) {
        return c.pixel(static_cast<int>(640 + r * std::cos(winkel)), static_cast<int>(390 + r * std::sin(winkel)));
    };
    EXPECT_EQ(bei(-std::numbers::pi / 2 + 0.2, 90), engine::Color::hex("#ff8a5c"));
    EXPECT_EQ(bei(-std::numbers::pi / 2 - 0.2, 90), engine::Color::hex("#5ce0c8"));
    // The pointer is red, over the top of the wheel.
    engine::Color zeiger = c.pixel(640, static_cast<int>(390 - sulvan::RAD_RADIUS - 10));
    EXPECT_GT(zeiger.r, 200);
    EXPECT_LT(zeiger.g, 90);

    a.rad.drehen();
    a.bis_zum_halt(0.02);
    const int sieger = Gluecksrad::feld_bei(a.rad.winkel());
    const double mitte = a.rad.winkel() + (sieger + 0.5) * SCHRITT - std::numbers::pi / 2;
    engine::Color farbe = engine::Color::hex(sulvan::FARBEN[static_cast<size_t>(sieger)]);
    // Lighter for 0.3 s of every half second, its own colour for the rest.
    while (std::fmod(a.rad.uhr(), 0.5) >= 0.3) a.stapel.update(0.01);
    bild("rad_gewinn_" + a.stadt.texte.sprache());
    engine::Color hell = bei(mitte, 80);
    EXPECT_GT(hell.r + hell.g + hell.b, farbe.r + farbe.g + farbe.b + 60);
    while (std::fmod(a.rad.uhr(), 0.5) < 0.3) a.stapel.update(0.01);
    bild("rad_gewinn_aus");
    EXPECT_EQ(bei(mitte, 80), farbe);

    a.stadt.wechsle_sprache();
    a.stapel.update(0.016);
    EXPECT_EQ(a.rad.titel().text(), sulvan::fmt(a.stadt.texte.tr("RAD_GEWINN"), {a.rad.gewinn()}));
    bild("rad_gewinn_" + a.stadt.texte.sprache());
}

}  // namespace
