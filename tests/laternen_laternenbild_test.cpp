// The lantern pictures on the street: the three layers share the geometry the click rules
// assume, the lit glass lands on the head point also on a leaning mast, a dark lamp stays dark,
// and each animal, the ball and the tool box is drawn where a click catches it.
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stadt_daten.h"
#include "districts/frame/info_fenster.h"
#include "districts/laternen/laternen_ansicht.h"
#include "engine/headless.h"
#include "support/laternen_strasse.h"
#include "support/testbilder.h"
#include "ui/text_measure.h"

namespace {

using sulvan::Laterne;
using sulvan::LaternenViertel;

constexpr const char* LAGEN[] = {"bilder/sprites/laterne_aus.png", "bilder/sprites/laterne_an.png",
                                 "bilder/sprites/laterne_an_led.png", "bilder/sprites/laterne_schmutz.png"};

int helligkeit(engine::Color f) {
    return f.r + f.g + f.b;
}
int abstand(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class LaternenLaternenbild : public laternen_test::StrassenTest {
protected:
    void SetUp() override {
        StrassenTest::SetUp();
        ohne_fenster();
        v->auftrag = 4;  // no help arrow over the lamps
        // Six clean, bright, plain lanterns without visitors.
        for (Laterne& l : v->modell.laternen()) {
            l.birne_h = 60;
            l.schmutz = 0;
            l.motten.leere();
            l.katze = l.vogel = 0;
        }
        v->update(0.01);
    }
    Laterne& laterne(int i) { return v->modell.laternen()[static_cast<size_t>(i)]; }
    engine::OffscreenCanvas& canvas() { return hp->canvas(); }
    // The pixels within r px of p, after drawing the street.
    std::vector<engine::Color> umgebung(engine::Vec2 p, int r) {
        canvas().begin_frame();
        v->draw(canvas());
        std::vector<engine::Color> aus;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r)
                    aus.push_back(canvas().pixel(static_cast<int>(std::lround(p.x)) + dx,
                                                 static_cast<int>(std::lround(p.y)) + dy));
        return aus;
    }
    engine::Color farbe_bei(engine::Vec2 p) {
        canvas().begin_frame();
        v->draw(canvas());
        return canvas().pixel(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
    // A point on the glass, in the lamp's own frame below the head point, turned with the lean.
    engine::Vec2 auf_glas(int i, float dx, float dy) {
        const engine::Vec2 k = v->_kopf(i);
        const float w = static_cast<float>(laterne(i).schief * 0.9);
        return {k.x + dx * std::cos(w) - dy * std::sin(w), k.y + dx * std::sin(w) + dy * std::cos(w)};
    }
};

TEST_F(LaternenLaternenbild, LayersShareTheGeometryTheRulesUse) {
    // The rules scale the picture by 215 / 254 from a 366 px height; every layer must match the
    // unlit one exactly, or the glow and the grime slide off the glass.
    const engine::Vec2 gr = canvas().image_size(LAGEN[0]);
    ASSERT_GT(gr.x, 0) << "unlit lantern missing";
    for (const char* lage : LAGEN) {
        SCOPED_TRACE(lage);
        const engine::Vec2 g = canvas().image_size(lage);
        EXPECT_EQ(g.y, 366);
        EXPECT_EQ(g.x, gr.x);
    }
    // The lit glass starts right under the roof, 112 px below the top, centred on the mast.
    canvas().begin_frame();
    canvas().fill_rect({0, 0, 400, 400}, engine::Color{0, 0, 0, 255});
    canvas().image(LAGEN[1], {});
    int oben = -1, links = 10000, rechts = -1;
    for (int y = 0; y < 366; ++y)
        for (int x = 0; x < static_cast<int>(gr.x); ++x)
            if (helligkeit(canvas().pixel(x, y)) > 300) {
                if (oben < 0) oben = y;
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    EXPECT_GE(oben, 112);
    EXPECT_LE(oben, 118);
    EXPECT_NEAR((links + rechts) / 2.0, gr.x / 2.0, 1.5);
    // The foot stands on the bottom edge: the unlit picture is opaque in the last rows' middle.
    canvas().fill_rect({0, 0, 400, 400}, engine::Color{255, 0, 255, 255});
    canvas().image(LAGEN[0], {});
    const engine::Color fuss = canvas().pixel(static_cast<int>(gr.x / 2), 364);
    EXPECT_GT(abstand(fuss, {255, 0, 255, 255}), 200);
}

TEST_F(LaternenLaternenbild, LitGlassHangsUnderTheHeadAlsoOnALeaningMast) {
    struct Fall {
        const char* name;
        double schief;
    };
    const Fall faelle[] = {{"upright", 0.0}, {"leaning right", 0.3}, {"leaning left", -0.3}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        laterne(2).schief = f.schief;
        // Beside the face, in the glass's upper half.
        const engine::Vec2 p = auf_glas(2, -14, 12);
        const engine::Color hell = farbe_bei(p);
        laterne(2).birne_h = 0;
        const engine::Color dunkel = farbe_bei(p);
        laterne(2).birne_h = 60;
        EXPECT_GT(helligkeit(hell), 450) << int(hell.r) << "," << int(hell.g) << "," << int(hell.b);
        EXPECT_GT(hell.r, hell.b + 40);  // warm glass
        EXPECT_LT(helligkeit(dunkel), 300) << int(dunkel.r) << "," << int(dunkel.g) << "," << int(dunkel.b);
        EXPECT_GT(helligkeit(hell), helligkeit(dunkel) + 200);
        // Right above the head the metal collar and the roof stay dark however bright the lamp:
        // glass and housing are one picture turned together.
        for (engine::Vec2 metall : {engine::Vec2{-20, -5}, engine::Vec2{20, -5}, engine::Vec2{0, -40}}) {
            const engine::Color m = farbe_bei(auf_glas(2, metall.x, metall.y));
            EXPECT_LT(helligkeit(m), 250)
                << metall.x << "," << metall.y << ": " << int(m.r) << "," << int(m.g) << "," << int(m.b);
        }
    }
}

TEST_F(LaternenLaternenbild, LedGlassIsCoolAndGrimeDimsIt) {
    const engine::Vec2 p = auf_glas(3, -14, 12);
    laterne(3).led = true;
    const engine::Color led = farbe_bei(p);
    EXPECT_GT(led.b, led.r - 10);
    EXPECT_GT(led.b, 200);
    laterne(3).led = false;
    const engine::Color warm = farbe_bei(p);
    EXPECT_GT(warm.r - warm.b, led.r - led.b + 40);
    // Grime lies over the glass: dirtier-looking than a clean lamp that is just as dim (crack and
    // lean cost 0.35 brightness, as does dirt 0.35 / 0.75).
    laterne(3).schmutz = 0.35 / 0.75;
    const double h = v->modell._hell_von(laterne(3), 3, false);
    const engine::Color schmutzig = farbe_bei(auf_glas(3, -14, 12));
    laterne(3).schmutz = 0;
    laterne(3).riss = true;
    laterne(3).schief = -0.3;
    ASSERT_NEAR(v->modell._hell_von(laterne(3), 3, false), h, 1e-9);
    const engine::Color matt = farbe_bei(auf_glas(3, -14, 12));
    EXPECT_LT(helligkeit(schmutzig), helligkeit(matt) - 80)
        << int(schmutzig.r) << "," << int(schmutzig.g) << "," << int(schmutzig.b) << " vs " << int(matt.r) << ","
        << int(matt.g) << "," << int(matt.b);
}

TEST_F(LaternenLaternenbild, VisitorsAreDrawnWhereAClickCatchesThem) {
    struct Fall {
        const char* name;
        std::function<void()> kommt;
        std::function<void()> geht;
        std::function<engine::Vec2()> stelle;
        int radius;  // of the click rule
    };
    const Fall faelle[] = {
        {"cat", [&] { laterne(1).katze = 30; }, [&] { laterne(1).katze = 0; },
         [&] {
             const engine::Vec2 k = v->_kopf(1);
             return engine::Vec2{k.x, k.y - sulvan::DACH - 30};
         },
         28},
        {"cat on a leaning lamp",
         [&] {
             laterne(4).katze = 30;
             laterne(4).schief = 0.3;
         },
         [&] { laterne(4).katze = 0; },
         [&] {
             const engine::Vec2 k = v->_kopf(4);
             return engine::Vec2{k.x, k.y - sulvan::DACH - 30};
         },
         28},
        {"pigeon", [&] { laterne(2).vogel = 20; }, [&] { laterne(2).vogel = 0; },
         [&] {
             const engine::Vec2 k = v->_kopf(2);
             return engine::Vec2{k.x + 30, k.y - sulvan::DACH + 30};
         },
         24},
        {"moth", [&] { v->modell._neue_motte(laterne(3)); }, [&] { laterne(3).motten.leere(); },
         [&] { return v->_motte_pos(3, 0); }, 14},
        {"ball",
         [&] {
             v->leben.ball = sulvan::Ball{5, 0.3, {-20, sulvan::BODEN_Y}};
         },
         [&] { v->leben.ball.reset(); }, [&] { return v->leben.ball_pos().value(); }, 22},
        {"tool box",
         // Radio, not LED, makes the box due: LED light would tint the cobbles under it.
         [&] {
             for (int i : {0, 1, 4, 5}) laterne(i).funk = true;
         },
         [&] {
             for (int i : {0, 1, 4, 5}) laterne(i).funk = false;
         },
         [&] { return sulvan::KISTE_KLICK; }, 40},
    };
    // Within the click circle the figure must cover a fair part, centred on the spot.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.kommt();
        const engine::Vec2 p = f.stelle();
        const auto mit = umgebung(p, f.radius);
        f.geht();
        const auto ohne = umgebung(p, f.radius);
        size_t anders = 0, k = 0;
        double sx = 0, sy = 0;
        for (int dy = -f.radius; dy <= f.radius; ++dy)
            for (int dx = -f.radius; dx <= f.radius; ++dx) {
                if (dx * dx + dy * dy > f.radius * f.radius) continue;
                if (abstand(mit[k], ohne[k]) > 40) {
                    ++anders;
                    sx += dx;
                    sy += dy;
                }
                ++k;
            }
        ASSERT_GT(anders, mit.size() / 6) << "little drawn at the click spot " << p.x << "," << p.y;
        EXPECT_LT(std::hypot(sx / anders, sy / anders), f.radius / 2.0) << sx / anders << "," << sy / anders;
    }
}

// Renders the states a player meets into PNGs for looking at, in both languages; each must be written.
TEST_F(LaternenLaternenbild, StreetStatesRenderInBothLanguages) {
    struct Zustand {
        const char* name;
        std::function<void()> stelle;
    };
    const Zustand zustaende[] = {
        {"gepflegt", [] {}},
        {"anfang",
         [&] {  // the first street of a new game, with the help arrow
             v->auftrag = 0;
             laterne(0).schmutz = 0.9;
             laterne(3).birne_h = 0;
             for (int k = 0; k < 4; ++k) v->modell._neue_motte(laterne(5));
         }},
        {"schmutzig",
         [&] {
             const double schmutz[] = {0.1, 0.3, 0.5, 0.7, 0.9, 1.0};
             for (int i = 0; i < 6; ++i) laterne(i).schmutz = schmutz[i];
         }},
        {"dunkel_flackernd",
         [&] {
             laterne(0).birne_h = 0;
             laterne(1).birne_h = 2;
             laterne(2).birne_h = 3.5;
             laterne(3).birne_h = 0;
             laterne(3).riss = true;
             laterne(4).schief = -0.3;
             laterne(5).birne_h = 1;
         }},
        {"led_funk",
         [&] {
             for (int i = 0; i < 6; ++i) {
                 laterne(i).led = i % 2 == 0;
                 laterne(i).funk = i < 4;
             }
             laterne(1).schmutz = 0.8;
             laterne(3).birne_h = 3;
             v->wischt = 2;
             v->modell.auswahl = 2;
             for (int k = 0; k < 5; ++k) v->modell._neue_motte(laterne(5));
         }},
        {"besuch",
         [&] {
             laterne(0).katze = 30;
             laterne(1).katze = 30;
             laterne(1).schief = 0.3;
             laterne(2).vogel = 5;
             laterne(3).vogel = 20;
             laterne(3).schief = -0.3;
             laterne(4).vogel = 20;
             laterne(4).schief = 0.3;
             for (int i : {0, 1, 4, 5}) laterne(i).funk = true;
             v->leben.ball = sulvan::Ball{5, 0.5, {-20, sulvan::BODEN_Y}};
         }},
    };
    for (const char* sprache : {"de", "en"}) {
        stadt->texte.setze_sprache(sprache);
        for (const Zustand& z : zustaende) {
            TearDown();
            SetUp();
            stadt->texte.setze_sprache(sprache);
            z.stelle();
            v->update(0.3);
            canvas().begin_frame();
            v->draw(canvas());
            const std::string pfad = testbilder::pfad(std::string("laternenbild_") + z.name + "_" + sprache + ".png");
            EXPECT_TRUE(canvas().save_png(pfad)) << pfad;
        }
    }
}

}  // namespace
