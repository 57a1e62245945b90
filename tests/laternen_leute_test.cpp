// The walkers of the lantern street as they are drawn: where their feet stand, how tall they
// are, that walking left mirrors them, that the walk frames follow the clock (twice as fast when
// afraid), that an open info window holds them on their standing picture, and a street picture
// of all five to look at.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stadt_daten.h"
#include "districts/laternen/laternen_ansicht.h"
#include "engine/headless.h"
#include "support/laternen_strasse.h"
#include "support/testbilder.h"
#include "ui/text_measure.h"

namespace {

using sulvan::Laeufer;

struct Figur {
    const char* name;
    int bild;
    float hoehe;  // drawn height before the street's 0.93
    double fps;
};
const Figur FIGUREN[] = {
    {"opa", 0, 101, 5.0},      {"frau_einkauf", 1, 101, 5.5}, {"kind_ball", 2, 88, 6.5},
    {"joggerin", 3, 105, 9.0}, {"mann_hund", 4, 104, 5.5},
};

// How much of each pixel the walker covers, read back from a black and a white canvas:
// over black a pixel is a * colour, over white a * colour + (1 - a) * 255.
struct Maske {
    std::vector<float> a;
    float at(int x, int y) const {
        if (x < 0 || y < 0 || x >= engine::CANVAS_W || y >= engine::CANVAS_H) return 0;
        return a[static_cast<size_t>(y * static_cast<int>(engine::CANVAS_W) + x)];
    }
    // Rows where the figure is solid, ignoring the soft ground shadow.
    int unterste_zeile(float ab = 0.5f) const {
        for (int y = static_cast<int>(engine::CANVAS_H) - 1; y >= 0; --y)
            for (int x = 0; x < engine::CANVAS_W; ++x)
                if (at(x, y) >= ab) return y;
        return -1;
    }
    int oberste_zeile(int von = 0, float ab = 0.5f) const {
        for (int y = von; y < engine::CANVAS_H; ++y)
            for (int x = 0; x < engine::CANVAS_W; ++x)
                if (at(x, y) >= ab) return y;
        return -1;
    }
    // Share of pixels in rows y0..y1 where the two masks disagree about solid or not.
    double unterschied(const Maske& o, int y0, int y1) const {
        int anders = 0, fest = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < engine::CANVAS_W; ++x) {
                const bool p = at(x, y) >= 0.5f, q = o.at(x, y) >= 0.5f;
                fest += p || q;
                anders += p != q;
            }
        return fest ? static_cast<double>(anders) / fest : 0;
    }
};

Maske maske_von(engine::OffscreenCanvas& c, const Laeufer& l, double zeit, bool steht) {
    c.begin_frame();
    c.clear({0, 0, 0, 255});
    sulvan::zeichne_laeufer(c, l, zeit, steht);
    std::vector<engine::Color> schwarz(static_cast<size_t>(engine::CANVAS_W * engine::CANVAS_H));
    for (int y = 0; y < engine::CANVAS_H; ++y)
        for (int x = 0; x < engine::CANVAS_W; ++x)
            schwarz[static_cast<size_t>(y * static_cast<int>(engine::CANVAS_W) + x)] = c.pixel(x, y);
    c.clear({255, 255, 255, 255});
    sulvan::zeichne_laeufer(c, l, zeit, steht);
    Maske m;
    m.a.resize(schwarz.size());
    for (int y = 0; y < engine::CANVAS_H; ++y)
        for (int x = 0; x < engine::CANVAS_W; ++x) {
            const size_t i = static_cast<size_t>(y * static_cast<int>(engine::CANVAS_W) + x);
            const engine::Color w = c.pixel(x, y), s = schwarz[i];
            const int hell = (w.r - s.r) + (w.g - s.g) + (w.b - s.b);
            m.a[i] = 1.0f - static_cast<float>(hell) / (3 * 255.0f);
        }
    return m;
}

class LaternenLeute : public ::testing::Test {
protected:
    Maske maske(const Laeufer& l, double zeit, bool steht) { return maske_von(hp.canvas(), l, zeit, steht); }
    static Laeufer laeufer(int bild, double x, int richtung, bool angst = false) {
        Laeufer l;
        l.x = x;
        l.richtung = richtung;
        l.bild = bild;
        l.angst = angst;
        return l;
    }
    // A time in the middle of walk frame k (0-3).
    static double zeit_fuer(const Figur& f, int k, bool angst = false) { return (k + 0.5) / (f.fps * (angst ? 2 : 1)); }

    engine::HeadlessPlatform hp;
};

TEST_F(LaternenLeute, FeetStandOnThePavementAndFiguresHaveTheirHeight) {
    for (const Figur& f : FIGUREN) {
        for (int k = -1; k < 4; ++k) {  // -1: the standing picture
            for (int richtung : {1, -1}) {
                SCOPED_TRACE(testing::Message() << f.name << " frame " << k << " direction " << richtung);
                const Maske m = maske(laeufer(f.bild, 640, richtung), k < 0 ? 0 : zeit_fuer(f, k), k < 0);
                EXPECT_NEAR(m.unterste_zeile(), sulvan::LEUTE_Y, 2);
                const int hoehe = m.unterste_zeile() - m.oberste_zeile() + 1;
                if (k < 0) {
                    EXPECT_NEAR(hoehe, 0.93 * f.hoehe, 2.5);
                } else {
                    // Walking bobs the body a little, never above the standing height.
                    EXPECT_LE(hoehe, 0.93 * f.hoehe + 2.5);
                    EXPECT_GE(hoehe, 0.85 * 0.93 * f.hoehe);
                }
            }
        }
    }
}

TEST_F(LaternenLeute, WalkingLeftIsTheMirrorImage) {
    for (const Figur& f : FIGUREN) {
        for (bool steht : {true, false}) {
            SCOPED_TRACE(testing::Message() << f.name << (steht ? " standing" : " walking"));
            const double zeit = zeit_fuer(f, 1);
            const Maske rechts = maske(laeufer(f.bild, 640, 1), zeit, steht);
            const Maske links = maske(laeufer(f.bild, 640, -1), zeit, steht);
            // The figures are not symmetric, so the unmirrored pictures differ clearly.
            EXPECT_GT(rechts.unterschied(links, 400, 600), 0.15);
            int fest = 0, verfehlt = 0;
            for (int y = 400; y <= 600; ++y)
                for (int x = 540; x <= 740; ++x) {
                    if (rechts.at(x, y) < 0.75f) continue;
                    ++fest;
                    // Whole-pixel placement of the picture may move the mirror axis by a column or two.
                    const int sx = 1279 - x;
                    float naechstes = 0;
                    for (int d = -2; d <= 2; ++d) naechstes = std::max(naechstes, links.at(sx + d, y));
                    if (naechstes < 0.25f) ++verfehlt;
                }
            ASSERT_GT(fest, 500);
            EXPECT_LT(verfehlt, fest / 100) << verfehlt << " of " << fest;
        }
    }
}

TEST_F(LaternenLeute, WalkFramesFollowTheClockAndAnOpenWindowHoldsTheStandingPicture) {
    for (const Figur& f : FIGUREN) {
        SCOPED_TRACE(f.name);
        const Laeufer l = laeufer(f.bild, 640, 1);
        std::vector<Maske> bilder;
        for (int k = 0; k < 4; ++k) bilder.push_back(maske(l, zeit_fuer(f, k), false));
        const Maske stehend = maske(l, zeit_fuer(f, 2), true);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << "frame " << k);
            EXPECT_GT(bilder[static_cast<size_t>(k)].unterschied(bilder[static_cast<size_t>((k + 1) % 4)], 400, 600),
                      0.03);
            EXPECT_GT(bilder[static_cast<size_t>(k)].unterschied(stehend, 400, 600), 0.03);
            // Four frames make one cycle.
            EXPECT_EQ(
                maske(l, zeit_fuer(f, k) + 4 / f.fps, false).unterschied(bilder[static_cast<size_t>(k)], 400, 600), 0);
        }
        // The phase shifts the cycle: a walker one frame ahead shows the next frame.
        Laeufer spaeter = l;
        spaeter.phase = 1 / f.fps;
        EXPECT_EQ(maske(spaeter, zeit_fuer(f, 0), false).unterschied(bilder[1], 400, 600), 0);
        // Standing ignores the clock.
        EXPECT_EQ(maske(l, 123.4, true).unterschied(stehend, 400, 600), 0);
        // Afraid walkers step twice as fast; below the "!" they show the frames of the doubled time.
        const int kopf = stehend.oberste_zeile();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(maske(laeufer(f.bild, 640, 1, true), zeit_fuer(f, k, true), false)
                          .unterschied(bilder[static_cast<size_t>(k)], kopf - 2, 600),
                      0)
                << "frame " << k;
    }
}

TEST_F(LaternenLeute, AfraidWalkersShowAnOrangeMarkAboveTheirHead) {
    ui::set_text_canvas(&hp.canvas());
    for (const Figur& f : FIGUREN) {
        for (bool angst : {false, true}) {
            SCOPED_TRACE(testing::Message() << f.name << (angst ? " afraid" : " calm"));
            auto& c = hp.canvas();
            c.begin_frame();
            c.clear({0, 0, 0, 255});
            sulvan::zeichne_laeufer(c, laeufer(f.bild, 400, 1, angst), 0.1, false);
            sulvan::zeichne_angst(c, laeufer(f.bild, 400, 1, angst));
            const int kopf = static_cast<int>(sulvan::LEUTE_Y - 0.93f * f.hoehe);
            int orange = 0;
            for (int y = kopf - 50; y < kopf - 2; ++y)
                for (int x = 380; x <= 420; ++x) {
                    const engine::Color p = c.pixel(x, y);
                    orange += p.r > 200 && p.g > 110 && p.g < 190 && p.b < 110;
                }
            if (angst) {
                EXPECT_GT(orange, 15);
            } else {
                EXPECT_EQ(orange, 0);
            }
        }
    }
    ui::set_text_canvas(nullptr);
}

// The whole street with walkers, as the screen draws it.
class LaternenLeuteStrasse : public laternen_test::StrassenTest {
protected:
    void SetUp() override {
        StrassenTest::SetUp();
        ui::set_text_canvas(&hp->canvas());
        for (sulvan::Laterne& l : v->modell.laternen()) {
            l.birne_h = 60;
            l.schmutz = 0;
            l.motten.leere();
        }
    }
    static Laeufer laeufer_bei(double x, int bild, int richtung = 1) {
        Laeufer l;
        l.x = x;
        l.bild = bild;
        l.richtung = richtung;
        return l;
    }
    std::vector<engine::Color> ausschnitt(engine::Rect r) {
        auto& c = hp->canvas();
        c.begin_frame();
        c.clear();
        v->draw(c);
        std::vector<engine::Color> px;
        for (int y = static_cast<int>(r.y); y < r.y + r.h; ++y)
            for (int x = static_cast<int>(r.x); x < r.x + r.w; ++x) px.push_back(c.pixel(x, y));
        return px;
    }
};

TEST_F(LaternenLeuteStrasse, WalkersStandStillWhileTheIntroIsOpen) {
    // Between lanterns 1 and 2, clear of their heads and light cones' brightest part.
    const engine::Rect feld{200, 460, 100, 120};
    v->leben.leute.assign(1, laeufer_bei(250, 3));
    ASSERT_TRUE(v->fenster_offen);
    v->zeit = 0.06;
    const auto a = ausschnitt(feld);
    v->zeit = 0.17;
    EXPECT_EQ(ausschnitt(feld), a) << "the intro holds the walker on its standing picture";
    ohne_fenster();
    v->zeit = 0.06;
    const auto b = ausschnitt(feld);
    v->zeit = 0.17;
    EXPECT_NE(ausschnitt(feld), b) << "without a window the walker steps on";
    EXPECT_NE(a, b);
}

TEST_F(LaternenLeuteStrasse, EveryFigureStandsOutAgainstTheNightStreet) {
    ohne_fenster();
    // Lantern 3 dark: the walker under it is afraid.
    v->modell.laternen()[2].birne_h = 0;
    v->leben.leute.clear();
    const double xs[5] = {250, 640, 840, 1030, 1210};
    const auto leer = ausschnitt({0, 440, 1280, 150});
    for (int b = 0; b < 5; ++b) v->leben.leute.push_back(laeufer_bei(xs[b], b, b % 2 ? -1 : 1));
    v->leben.leute.push_back(laeufer_bei(542, 1, 1));
    v->leben.leute_takt = 1000;
    v->leben.bewege_leute(0.0);
    EXPECT_TRUE(v->leben.leute.back().angst);
    v->zeit = 0.3;
    const auto voll = ausschnitt({0, 440, 1280, 150});
    hp->canvas().save_png(testbilder::pfad("laternen_leute_strasse.png"));
    // A good part of each figure stands clearly off the street behind it, so it reads at night
    // (the ink outline and the shaded far side are most of the rest); figures in the muted
    // street colours would fall far below this.
    for (int b = 0; b < 5; ++b) {
        SCOPED_TRACE(FIGUREN[b].name);
        const Maske m = maske_von(hp->canvas(), v->leben.leute[static_cast<size_t>(b)], v->zeit, false);
        int deutlich = 0, alle = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 1280; ++x) {
                if (m.at(x, y + 440) < 0.9f) continue;
                const size_t i = static_cast<size_t>(y * 1280 + x);
                const int d = std::abs(voll[i].r - leer[i].r) + std::abs(voll[i].g - leer[i].g) +
                              std::abs(voll[i].b - leer[i].b);
                deutlich += d > 150;
                ++alle;
            }
        ASSERT_GT(alle, 500);
        EXPECT_GT(deutlich, alle / 3) << deutlich << " of " << alle;
    }
    // The other way round, to look at.
    for (auto& l : v->leben.leute) l.richtung = -l.richtung;
    hp->canvas().begin_frame();
    v->draw(hp->canvas());
    hp->canvas().save_png(testbilder::pfad("laternen_leute_strasse_gespiegelt.png"));
}

}  // namespace
