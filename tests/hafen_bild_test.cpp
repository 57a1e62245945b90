// The harbour as the game draws it by weather (calm, warning, storm) and the fishing game on its
// own backdrop, checked where the pictures must show the weather: the moon goes behind cloud,
// the sea runs higher, rain falls, the lighthouse's beam turns. Each is saved as a picture for a
// person to look at next to the lantern street's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/stadt_daten.h"
#include "districts/hafen/hafen_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/viertel_schirm.h"

namespace {

using sulvan::BootZustand;
using sulvan::SturmPhase;

constexpr engine::Vec2 MOND{318, 168};

int helligkeit(engine::Color c) {
    return c.r + c.g + c.b;
}

// Summed differences between two renders over a band of the screen (every 4th pixel).
long unterschied(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
    long s = 0;
    for (size_t i = 0; i < a.size(); ++i) s += std::abs(helligkeit(a[i]) - helligkeit(b[i]));
    return s;
}

struct HafenBild : sulvan::test::ViertelSchirm<sulvan::HafenAnsicht> {
    HafenBild() : ViertelSchirm({.seed = 5, .muenzen = 240}) {}

    // A working harbour: one boat out, one back with its catch, one charging; crabs in store.
    void gezeigt() override {
        v->_schliesse_fenster();
        v->auftrag = 3;
        auto& b = v->modell().boote;
        b[0].zustand = BootZustand::Draussen;
        b[0].rest_h = 1.2;
        b[0].funk = true;
        b[1].zustand = BootZustand::Fang;
        b[1].fang = 7;
        b[2].akku = 0.4;
        b[2].laedt = true;
        v->modell().lager = 12;
    }
    // Sets the storm countdown and lets the sky settle for some seconds of screen time.
    void wetter(double sturm_in_h, double sekunden = 4) {
        v->modell().sturm_in_h = sturm_in_h;
        for (double t = 0; t < sekunden; t += 1.0 / 30) {
            hp.clock().advance(1.0 / 30);
            v->update(1.0 / 30);
        }
        v->modell().sturm_in_h = sturm_in_h;  // the countdown ran on meanwhile
        v->update(0);
    }
    void zeichne(double zeit) {
        v->zeit = zeit;
        ViertelSchirm::zeichne();
    }
    std::vector<engine::Color> band(float y0, float y1) {
        std::vector<engine::Color> px;
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); y += 4)
            for (int x = 0; x < engine::CANVAS_W; x += 4) px.push_back(hp.canvas().pixel(x, y));
        return px;
    }
};

TEST_F(HafenBild, TheStormCoversTheMoonRoughensTheSeaAndRains) {
    wetter(2.0);
    EXPECT_EQ(v->sturm_bild().phase(), SturmPhase::Ruhig);
    zeichne(1.0);
    hp.canvas().save_png(testbilder::pfad("hafen_bild_ruhig.png"));
    const engine::Color mond_ruhig = hp.canvas().pixel(MOND.x, MOND.y);
    const auto see_ruhig = band(606, 690), luft_ruhig = band(260, 360);

    wetter(0.2);
    EXPECT_EQ(v->sturm_bild().phase(), SturmPhase::Warnung);
    EXPECT_FLOAT_EQ(v->sturm_bild().staerke(), 0.5f);
    zeichne(1.0);
    hp.canvas().save_png(testbilder::pfad("hafen_bild_warnung.png"));
    const engine::Color mond_warnung = hp.canvas().pixel(MOND.x, MOND.y);

    wetter(-0.2);
    EXPECT_EQ(v->sturm_bild().phase(), SturmPhase::Sturm);
    zeichne(1.0);  // between two flashes
    hp.canvas().save_png(testbilder::pfad("hafen_bild_sturm.png"));
    const engine::Color mond_sturm = hp.canvas().pixel(MOND.x, MOND.y);
    const auto see_sturm = band(606, 690), luft_sturm = band(260, 360);
    const engine::Color ohne_blitz = hp.canvas().pixel(640, 600);

    // The moon fades behind the building sky and is gone in the storm.
    EXPECT_LT(helligkeit(mond_warnung), helligkeit(mond_ruhig));
    EXPECT_LT(helligkeit(mond_sturm), helligkeit(mond_ruhig) / 3);
    // Waves and rain change the water and the air below the clouds, not only their brightness.
    EXPECT_GT(unterschied(see_ruhig, see_sturm), 20L * static_cast<long>(see_ruhig.size()));
    EXPECT_GT(unterschied(luft_ruhig, luft_sturm), 20L * static_cast<long>(luft_ruhig.size()));

    // The rain moves: two moments of the storm differ all over the sky below the clouds.
    zeichne(1.5);
    EXPECT_GT(unterschied(luft_sturm, band(260, 360)), 4L * static_cast<long>(luft_sturm.size()));
    // A flash lights the whole scene.
    zeichne(3.7 * 4 + 0.02);
    hp.canvas().save_png(testbilder::pfad("hafen_bild_blitz.png"));
    EXPECT_GT(helligkeit(hp.canvas().pixel(640, 600)), helligkeit(ohne_blitz) + 60);
}

TEST_F(HafenBild, TheLighthouseBeamTurns) {
    wetter(2.0, 0.1);
    // Pointing left (a quarter turn later it points at the viewer and the lamp flares up).
    const double links = 3.14159265 / 0.8;
    zeichne(links);
    const int links_hell = helligkeit(hp.canvas().pixel(640, 215));
    const int rechts_dunkel = helligkeit(hp.canvas().pixel(1000, 215));
    zeichne(0.0);  // pointing right
    EXPECT_GT(helligkeit(hp.canvas().pixel(1000, 215)), rechts_dunkel + 30);
    EXPECT_LT(helligkeit(hp.canvas().pixel(640, 215)), links_hell - 30);
}

TEST_F(HafenBild, FishingLooksOutFromTheJettysEnd) {
    wetter(2.0, 0.1);
    v->oeffne_angeln();
    v->update(1.0 / 60);
    zeichne(1.0);
    hp.canvas().save_png(testbilder::pfad("hafen_bild_angeln.png"));
    // Boards under the rod's foot, open water where the casts land; no boat from the harbour.
    const engine::Color deck = hp.canvas().pixel(700, 640), bucht = hp.canvas().pixel(590, 470);
    EXPECT_GT(deck.r, deck.b);
    EXPECT_GT(bucht.b, bucht.r + 40);
    // The storm reaches the fishing screen too.
    wetter(-0.2);
    zeichne(1.0);
    hp.canvas().save_png(testbilder::pfad("hafen_bild_angeln_sturm.png"));
    EXPECT_LT(helligkeit(hp.canvas().pixel(250, 176)), 200);  // the moon behind cloud
}

}  // namespace
