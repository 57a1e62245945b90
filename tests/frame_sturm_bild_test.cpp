// The storm picture that the harbour, the beach and the rocket base share: the phase read from a
// neighbour's weather, the look that builds up and clears over a few seconds, the flash rhythm,
// and a calm sky that leaves the screen untouched while a storm covers it.
#include <gtest/gtest.h>

#include "districts/frame/sturm_bild.h"
#include "engine/headless.h"
#include "support/feste_nachbarn.h"

namespace {

using sulvan::SturmBild;
using sulvan::SturmPhase;

TEST(SturmBild, PhaseComesFromTheNeighboursWeather) {
    sulvan::test::FestesWetter w;
    EXPECT_EQ(sulvan::sturm_phase(nullptr), SturmPhase::Ruhig);  // no harbour: always calm
    EXPECT_EQ(sulvan::sturm_phase(&w), SturmPhase::Ruhig);
    w.warnung = true;
    EXPECT_EQ(sulvan::sturm_phase(&w), SturmPhase::Warnung);
    w.warnung = false;
    w.sturm = true;
    EXPECT_EQ(sulvan::sturm_phase(&w), SturmPhase::Sturm);
}

TEST(SturmBild, TheSkyBuildsUpOverSecondsAndClearsAgain) {
    SturmBild b;
    auto laufe = [&](double s, SturmPhase p) {
        for (double t = 0; t < s; t += 0.1) b.schritt(0.1, p);
    };
    b.schritt(0.1, SturmPhase::Warnung);
    EXPECT_GT(b.staerke(), 0.0f);
    EXPECT_LT(b.staerke(), 0.1f);  // one frame does not bring the whole sky
    laufe(3, SturmPhase::Warnung);
    EXPECT_FLOAT_EQ(b.staerke(), 0.5f);  // and it stays at the warning's look
    laufe(1, SturmPhase::Sturm);
    EXPECT_GT(b.staerke(), 0.5f);
    EXPECT_LT(b.staerke(), 1.0f);
    laufe(3, SturmPhase::Sturm);
    EXPECT_FLOAT_EQ(b.staerke(), 1.0f);
    laufe(5, SturmPhase::Ruhig);
    EXPECT_FLOAT_EQ(b.staerke(), 0.0f);
    b.setze(SturmPhase::Sturm);  // a screen that starts in the storm shows it at once
    EXPECT_FLOAT_EQ(b.staerke(), 1.0f);
    EXPECT_EQ(b.phase(), SturmPhase::Sturm);
}

TEST(SturmBild, FlashesOnlyInTheStormForAMomentEveryFewSeconds) {
    struct Fall {
        double zeit;
        SturmPhase phase;
        bool blitz;
    };
    const Fall faelle[] = {
        {0.0, SturmPhase::Sturm, true},    {0.079, SturmPhase::Sturm, true},
        {0.081, SturmPhase::Sturm, false}, {3.7 * 5 + 0.01, SturmPhase::Sturm, true},
        {2.0, SturmPhase::Sturm, false},   {0.01, SturmPhase::Warnung, false},
        {0.01, SturmPhase::Ruhig, false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(SturmBild::blitzt(f.zeit, f.phase), f.blitz) << f.zeit;
}

TEST(SturmBild, CalmLeavesTheSceneAloneAndTheStormCoversIt) {
    engine::HeadlessPlatform hp;
    const sulvan::SturmOrt ort{300, 360, {{0, 380, engine::CANVAS_W, 200}}};
    auto summe = [&] {
        long s = 0;
        for (int y = 0; y < engine::CANVAS_H; y += 8)
            for (int x = 0; x < engine::CANVAS_W; x += 8) {
                const engine::Color c = hp.canvas().pixel(x, y);
                s += c.r + c.g + c.b;
            }
        return s;
    };
    auto male = [&](const SturmBild& b, double zeit) {
        hp.canvas().begin_frame();
        hp.canvas().clear(engine::Color{60, 60, 120, 255});
        b.zeichne(hp.canvas(), zeit, ort);
        return summe();
    };
    SturmBild ruhig;
    const long leer = male(SturmBild{}, 1.0);
    EXPECT_EQ(male(ruhig, 1.0), leer);
    SturmBild sturm;
    sturm.setze(SturmPhase::Sturm);
    EXPECT_NE(male(sturm, 1.0), leer);
    // The clouds reach down to the screen's cloud line and no farther.
    hp.canvas().begin_frame();
    hp.canvas().clear(engine::Color{60, 60, 120, 255});
    sturm.zeichne_wolken(hp.canvas(), 1.0, ort);
    const engine::Color oben = hp.canvas().pixel(640, 150), drunter = hp.canvas().pixel(640, 330);
    EXPECT_NE(oben, (engine::Color{60, 60, 120, 255}));
    EXPECT_EQ(drunter, (engine::Color{60, 60, 120, 255}));
}

}  // namespace
