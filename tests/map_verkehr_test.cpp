// Map traffic: lanes, pauses at the lane ends, following distance, the motorboat's turns,
// fades, depth scaling and mirroring.
#include <gtest/gtest.h>

#include <cmath>

#include "map/verkehr.h"
#include "ui_fake_canvas.h"

namespace {

using sulvan::Fahrzeug;
using sulvan::Verkehr;

Fahrzeug auto_auf(int bahn, float s, float tempo, bool rueck = false) {
    Fahrzeug f;
    f.bahn = bahn;
    f.s = s;
    f.tempo = tempo;
    f.rueck = rueck;
    f.bild = "v_limo";
    f.laenge = 35;
    return f;
}

TEST(MapVerkehr, StartsWithFiveCarsTheMotorboatAndTwoPedalBoats) {
    Verkehr v(3);
    ASSERT_EQ(v.fahrzeuge().size(), 6u);
    const int bahnen[] = {0, 0, 0, 1, 1, 2};
    const bool rueck[] = {false, true, false, false, true, false};
    for (size_t i = 0; i < 6; ++i) {
        const Fahrzeug& f = v.fahrzeuge()[i];
        EXPECT_EQ(f.bahn, bahnen[i]) << i;
        EXPECT_EQ(f.rueck, rueck[i]) << i;
        EXPECT_GE(f.s, 0);
        EXPECT_LT(f.s, v.bahnen()[f.bahn].laenge);
        if (i < 5) {
            EXPECT_GE(f.tempo, f.bild == "v_golf" ? 16 * 0.7f : 16.0f) << f.bild;
            EXPECT_LT(f.tempo, f.bild == "v_golf" ? 24 * 0.7f : 24.0f) << f.bild;
        }
    }
    const Fahrzeug& boot = v.fahrzeuge()[5];
    EXPECT_EQ(boot.bild, "v_motorboot");
    EXPECT_FLOAT_EQ(boot.s, 40);
    EXPECT_FLOAT_EQ(boot.laenge, 38);
    EXPECT_FLOAT_EQ(boot.tempo, 14);
    EXPECT_DOUBLE_EQ(v.tretboote()[0].tempo, 0.12);
    EXPECT_DOUBLE_EQ(v.tretboote()[1].phase, M_PI);
    // The harbour lane: 120.4 + 120.1 + 90.4 pixels.
    float hafen = std::hypot(120.f, 10.f) + std::hypot(120.f, 6.f) + std::hypot(90.f, 8.f);
    EXPECT_NEAR(v.bahnen()[Verkehr::HAFEN].laenge, hafen, 1e-3);
}

TEST(MapVerkehr, CarAtTheLaneEndPausesAndComesBackAtTheStart) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Verkehr v(seed);
        v.fahrzeuge() = {auto_auf(Verkehr::HAFENSTRASSE, v.bahnen()[1].laenge - 0.5f, 20, true)};
        v.weiter(0.1);
        const Fahrzeug& f = v.fahrzeuge()[0];
        EXPECT_FLOAT_EQ(f.s, 0);
        EXPECT_GE(f.pause, 1.5);
        EXPECT_LT(f.pause, 8.0);
        EXPECT_EQ(f.bahn, Verkehr::HAFENSTRASSE);
        EXPECT_TRUE(f.rueck);
        EXPECT_GE(f.tempo, 16 * 0.7f);
        // It stays away for its pause, then drives on from the start.
        double pause = f.pause;
        v.weiter(pause - 0.01);
        EXPECT_FLOAT_EQ(v.fahrzeuge()[0].s, 0);
        v.weiter(0.02);
        v.weiter(0.5);
        EXPECT_GT(v.fahrzeuge()[0].s, 0);
    }
}

TEST(MapVerkehr, FasterCarClosesInAndFollowsAtNineTenths) {
    Verkehr v(1);
    Fahrzeug langsam = auto_auf(Verkehr::HAUPTSTRASSE, 200, 16);
    Fahrzeug schnell = auto_auf(Verkehr::HAUPTSTRASSE, 100, 24);
    Fahrzeug entgegen = auto_auf(Verkehr::HAUPTSTRASSE, 130, 23, true);  // other direction
    // The follower comes first in the list, so each step it sees where the other is now.
    v.fahrzeuge() = {schnell, langsam, entgegen};
    const auto& f = v.fahrzeuge();
    double t = 0;
    while (f[1].s - f[0].s >= 45 && t < 30) {
        v.weiter(1.0 / 60);
        t += 1.0 / 60;
    }
    ASSERT_LT(t, 30) << "never closed in";
    EXPECT_GT(f[1].s - f[0].s, 0);
    // Inside the distance it drives at 0.9 of the slower one's speed ...
    float vorher = f[0].s;
    v.weiter(0.1);
    t += 0.1;
    EXPECT_NEAR(f[0].s - vorher, 0.9f * 16 * 0.1f, 1e-3);
    // ... and from then on it keeps behind, on average at the slower one's pace.
    vorher = f[0].s;
    for (int i = 0; i < 300; ++i) {
        v.weiter(1.0 / 60);
        t += 1.0 / 60;
        ASSERT_GT(f[1].s - f[0].s, 0);
        ASSERT_LT(f[1].s - f[0].s, 45 + 24.0f / 60);
    }
    EXPECT_NEAR(f[0].s - vorher, 16 * 5, 1.0);
    // Oncoming traffic is not slowed by anyone.
    EXPECT_NEAR(f[2].s, 130 + 23 * static_cast<float>(t), 0.05);
}

TEST(MapVerkehr, PausingCarDoesNotHoldUpTheOneBehind) {
    Verkehr v(1);
    Fahrzeug steht = auto_auf(Verkehr::HAUPTSTRASSE, 120, 16);
    steht.pause = 5;
    v.fahrzeuge() = {steht, auto_auf(Verkehr::HAUPTSTRASSE, 100, 20)};
    v.weiter(0.5);
    EXPECT_NEAR(v.fahrzeuge()[1].s, 110, 1e-3);
}

TEST(MapVerkehr, MotorboatTurnsOnEveryPassAndKeepsItsSpeed) {
    Verkehr v(5);
    v.fahrzeuge().erase(v.fahrzeuge().begin(), v.fahrzeuge().begin() + 5);
    const Fahrzeug& boot = v.fahrzeuge()[0];
    std::vector<bool> richtungen;
    for (int i = 0; i < 20 * 60 * 5; ++i) {
        bool vorher = boot.rueck;
        v.weiter(0.2);
        if (boot.rueck != vorher) richtungen.push_back(boot.rueck);
        if (richtungen.size() == 4) break;
    }
    EXPECT_EQ(richtungen, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(boot.bild, "v_motorboot");
    EXPECT_FLOAT_EQ(boot.tempo, 14);
}

TEST(MapVerkehr, FadesInAndOutOverThirtyPixelsAtEitherEnd) {
    Verkehr v(1);
    float l = v.bahnen()[Verkehr::HAUPTSTRASSE].laenge;
    struct Fall {
        float s, deckkraft;
    };
    for (Fall f : {Fall{0, 0}, {15, 0.5f}, {30, 1}, {l / 2, 1}, {l - 15, 0.5f}, {l, 0}}) {
        for (bool rueck : {false, true})
            EXPECT_NEAR(v.lage(auto_auf(Verkehr::HAUPTSTRASSE, f.s, 20, rueck)).deckkraft, f.deckkraft, 1e-4)
                << f.s << " " << rueck;
    }
}

TEST(MapVerkehr, KeepsRightOfTheCentreLineInEitherDirection) {
    Verkehr v(1);
    // First segment of the main street runs right (and a little up): right of it is below.
    sulvan::Lage vor = v.lage(auto_auf(Verkehr::HAUPTSTRASSE, 0, 20));
    EXPECT_NEAR(vor.pos.x, 430 - 4.5f * (-2.f / 90.f), 0.01);
    EXPECT_GT(vor.pos.y, 482 + 4.4f);
    EXPECT_GT(vor.richtung.x, 0);
    // Backwards on the same lane, at its first point, heading left: shifted up instead.
    float l = v.bahnen()[0].laenge;
    sulvan::Lage rueck = v.lage(auto_auf(Verkehr::HAUPTSTRASSE, l, 20, true));
    EXPECT_LT(rueck.richtung.x, 0);
    EXPECT_LT(rueck.pos.y, 482 - 4.4f);
    // The boat keeps three lanes' width off the harbour's line.
    Fahrzeug boot = auto_auf(Verkehr::HAFEN, 0, 14);
    sulvan::Lage b = v.lage(boot);
    EXPECT_NEAR(std::hypot(b.pos.x - 1320, b.pos.y - 282), 3 * sulvan::SPUR, 1e-3);
}

TEST(MapVerkehr, PointOnLaneClampsToTheLastSegment) {
    Verkehr v(1);
    const sulvan::Bahn& b = v.bahnen()[Verkehr::HAFEN];
    engine::Vec2 p, r;
    Verkehr::punkt_auf(b, b.laenge + 50, p, r);
    EXPECT_NEAR(p.x, 990, 1e-3);
    EXPECT_NEAR(p.y, 290, 1e-3);
    Verkehr::punkt_auf(b, 120.41594f + 10, p, r);  // 10 px into the second segment
    EXPECT_NEAR(p.x, 1200 - 10 * 120 / std::hypot(120.f, 6.f), 1e-2);
    EXPECT_NEAR(r.x, -120 / std::hypot(120.f, 6.f), 1e-4);
}

TEST(MapVerkehr, DepthFactorRisesDownTheMap) {
    struct Fall {
        float y, faktor;
    };
    for (Fall f : {Fall{100, 0.8f}, {280, 0.8f}, {440, 0.95f}, {600, 1.1f}, {900, 1.1f}})
        EXPECT_NEAR(Verkehr::tiefe(f.y), f.faktor, 1e-5) << f.y;
}

// Records every picture with how it was to be drawn.
class BildCanvas : public ui_test::FakeCanvas {
public:
    struct Bild {
        std::string pfad;
        engine::ImageDraw wie;
    };
    std::vector<Bild> bilder;
    int lichter = 0;
    void image(const std::string& path, const engine::ImageDraw& how) override { bilder.push_back({path, how}); }
    void fill_circle(engine::Vec2, float, engine::Color) override { ++lichter; }
};

TEST(MapVerkehr, DrawsBoatsFirstThenVehiclesFarToNearMirroredWhenHeadingRight) {
    Verkehr v(1);
    Fahrzeug rechts = auto_auf(Verkehr::HAUPTSTRASSE, 300, 20);       // y about 520, heading right
    Fahrzeug links = auto_auf(Verkehr::HAFENSTRASSE, 100, 20, true);  // y about 400, heading left
    Fahrzeug weg = auto_auf(Verkehr::HAUPTSTRASSE, 100, 20);
    weg.pause = 3;
    v.fahrzeuge() = {rechts, links, weg};
    BildCanvas c;
    const float skala = 0.5f;
    v.zeichne(c, {100, 0}, skala);
    ASSERT_EQ(c.bilder.size(), 4u);
    EXPECT_EQ(c.bilder[0].pfad, "bilder/sprites/v_tretboot.png");
    EXPECT_EQ(c.bilder[1].pfad, "bilder/sprites/v_tretboot.png");
    EXPECT_FLOAT_EQ(c.bilder[0].wie.opacity, 1);
    const engine::ImageDraw& fern = c.bilder[2].wie;
    const engine::ImageDraw& nah = c.bilder[3].wie;
    EXPECT_LT(fern.pos.y, nah.pos.y);
    EXPECT_FALSE(fern.flip_x);
    EXPECT_TRUE(nah.flip_x);
    // Picture width 40 in the fake: scale = length x depth x map scale / width.
    sulvan::Lage l = v.lage(rechts);
    EXPECT_NEAR(nah.scale.x, 35 * Verkehr::tiefe(l.pos.y) * skala / 40, 1e-5);
    EXPECT_NEAR(nah.pos.x, 100 + l.pos.x * skala, 1e-3);
    EXPECT_FLOAT_EQ(nah.origin.x, 20);
    EXPECT_FLOAT_EQ(nah.origin.y, 16);
    EXPECT_LE(std::abs(nah.rotation), 0.45f);
    // Two lights per car, none for the pedal boats.
    EXPECT_EQ(c.lichter, 4);
}

TEST(MapVerkehr, TiltFollowsTheStreetAndIsClamped) {
    Verkehr v(1);
    // Hafenstrasse climbs to the right: heading right the picture's nose (mirrored) goes up.
    const float erstes = std::hypot(55.f, 28.f);
    Fahrzeug hoch = auto_auf(Verkehr::HAFENSTRASSE, erstes + 20, 20);
    BildCanvas c;
    v.fahrzeuge() = {hoch};
    v.zeichne(c, {0, 0}, 1);
    float erwartet = std::atan2(-24.f, 60.f);
    EXPECT_NEAR(c.bilder.back().wie.rotation, erwartet, 1e-4);
    // The same stretch backwards: heading left, same tilt of the picture.
    c.bilder.clear();
    v.fahrzeuge() = {auto_auf(Verkehr::HAFENSTRASSE, v.bahnen()[1].laenge - erstes - 20, 20, true)};
    v.zeichne(c, {0, 0}, 1);
    EXPECT_NEAR(c.bilder.back().wie.rotation, erwartet, 1e-4);
    EXPECT_FALSE(c.bilder.back().wie.flip_x);
    // The first stretch is steeper than the limit.
    c.bilder.clear();
    v.fahrzeuge() = {auto_auf(Verkehr::HAFENSTRASSE, 10, 20)};
    v.zeichne(c, {0, 0}, 1);
    EXPECT_FLOAT_EQ(c.bilder.back().wie.rotation, -0.45f);
}

}  // namespace
