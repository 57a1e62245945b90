// The software renderer's shortcuts (scaled copies of pictures, opaque blits, fills by pixel
// rows) must not change what is drawn: the same drawing with and without them matches pixel for
// pixel within a small tolerance, for single calls where the rounding is delicate and for whole
// screens of the game. Filled row by row, a see-through shape blends with a rounding of its own:
// a level at most per layer, a few where glows are stacked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/frame.h"
#include "engine/headless.h"
#include "support/spiel_bildschirm.h"
#include "support/testbilder.h"

namespace {

using engine::Color;
using engine::OffscreenCanvas;

std::vector<Color> pixels(const OffscreenCanvas& c) {
    std::vector<Color> v;
    v.reserve(static_cast<size_t>(c.width() * c.height()));
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) v.push_back(c.pixel(x, y));
    return v;
}

struct Vergleich {
    long abweichend = 0;  // pixels off by more than the rounding of a few blended layers
    int groesste = 0;
    double mittel = 0;  // mean of the largest channel difference per pixel
};

Vergleich vergleiche(const std::vector<Color>& a, const std::vector<Color>& b) {
    Vergleich v;
    double summe = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const int d = std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b),
                                std::abs(a[i].a - b[i].a)});
        summe += d;
        v.groesste = std::max(v.groesste, d);
        if (d > 12) ++v.abweichend;
    }
    v.mittel = a.empty() ? 0 : summe / static_cast<double>(a.size());
    return v;
}

// Draws the same thing twice (the second time the scaled copies exist) with the shortcuts, and
// once without; returns the two results.
std::pair<std::vector<Color>, std::vector<Color>> mit_und_ohne(OffscreenCanvas& c,
                                                               const std::function<void()>& zeichne) {
    c.set_shortcuts(true);
    for (int i = 0; i < 3; ++i) {
        c.clear({20, 30, 60, 255});
        zeichne();
    }
    auto mit = pixels(c);
    c.set_shortcuts(false);
    c.clear({20, 30, 60, 255});
    zeichne();
    auto ohne = pixels(c);
    c.set_shortcuts(true);
    return {mit, ohne};
}

struct Aufruf {
    const char* name;
    std::function<void(engine::Canvas&)> zeichne;
};

const Aufruf AUFRUFE[] = {
    {"background stretched over the screen",
     [](engine::Canvas& c) {
         engine::ImageDraw d;
         const engine::Vec2 g = c.image_size("bilder/stadtkarte_hg.jpg");
         d.scale = {1280 / g.x, 720 / g.y};
         c.image("bilder/stadtkarte_hg.jpg", d);
     }},
    {"background scaled and shifted over the canvas's edges, also under a clip",
     [](engine::Canvas& c) {
         engine::ImageDraw d;
         d.pos = {-211.4f, 17.6f};
         d.scale = {0.95f, 0.95f};
         c.image("bilder/strasse_nacht.webp", d);
         c.push_clip({0, 400, 1280, 320});
         d.pos = {-40.3f, 300.2f};
         d.scale = {0.81f, 0.81f};
         d.opacity = 0.6f;
         c.image("bilder/strasse_nacht.webp", d);
         c.pop_clip();
     }},
    {"large see-through panel, its frames and dimming, cut by clips",
     [](engine::Canvas& c) {
         engine::ImageDraw d;
         d.scale = {0.7f, 0.7f};
         c.image("bilder/stadtkarte.webp", d);
         c.push_clip({100.5f, 50, 700, 500});
         c.fill_rect({0, 0, 1280, 720}, {8, 10, 24, 150});
         c.fill_rect({60.2f, 30.7f, 900, 400}, {24, 26, 58, 240}, 14);
         c.pop_clip();
         c.stroke_rect({40.6f, 20.3f, 1000, 600}, {0, 0, 0, 80}, 3, 24);  // a shadow's ring: thin, round corners
         c.stroke_rect({52.5f, 28.5f, 960, 560}, {255, 214, 107, 160}, 2, 14);
         c.fill_rect({820, 380, 420, 300}, {255, 214, 107, 255}, 12);
         c.fill_rect({840, 400, 380, 260}, {24, 26, 58, 200}, 14);
     }},
    {"pictures scaled and turned or mirrored, tinted and faded, one hanging over the edge",
     [](engine::Canvas& c) {
         const char* baum = "bilder/sprites/baum_reif.png";
         const engine::Vec2 g = c.image_size(baum);
         engine::ImageDraw d;
         d.origin = {g.x / 2, g.y};
         d.scale = {0.61f, 0.61f};
         d.pos = {300.3f, 400.6f};
         d.rotation = 0.031f;
         c.image(baum, d);
         d.pos = {700.5f, 420.2f};
         d.rotation = -0.2f;
         d.tint = {255, 200, 150, 255};
         d.opacity = 0.7f;
         c.image(baum, d);
         d.rotation = 0;
         d.flip_x = true;
         d.pos = {1000.4f, 500};
         c.image(baum, d);
         engine::ImageDraw hg;
         hg.pos = {-120.6f, 0};
         hg.scale = {0.5f, 0.5f};
         hg.flip_x = true;
         hg.opacity = 0.5f;
         c.image("bilder/strasse_nacht.webp", hg);
     }},
    {"picture scaled between pixels, tinted and half seen",
     [](engine::Canvas& c) {
         engine::ImageDraw d;
         d.pos = {100.6f, 40.3f};
         d.scale = {0.7031f, 0.7031f};
         d.tint = {255, 200, 150, 255};
         d.opacity = 0.5f;
         c.image("bilder/stadtkarte.webp", d);
     }},
    {"glow scaled about its centre, part cut off by a clip",
     [](engine::Canvas& c) {
         c.push_clip({300.5f, 200, 400, 250});
         for (float x : {350.f, 560.f, 710.f}) {
             engine::ImageDraw d;
             const engine::Vec2 g = c.image_size("bilder/sprites/licht_schein.png");
             d.pos = {x, 330.4f};
             d.origin = {g.x / 2, g.y / 2};
             d.scale = {180 / g.x, 120 / g.y};
             d.tint = {255, 214, 107, 255};
             d.opacity = 0.8f;
             c.image("bilder/sprites/licht_schein.png", d);
         }
         c.pop_clip();
     }},
    {"rectangles on and between pixels, opaque and see-through, moved and clipped",
     [](engine::Canvas& c) {
         c.fill_rect({0, 0, 1280, 720}, {0, 0, 0, 255});
         c.fill_rect({10.5f, 20.25f, 300.3f, 100.7f}, {255, 214, 107, 255});
         c.fill_rect({-40.6f, 200.5f, 120.2f, 60}, {127, 224, 255, 128});
         c.push_offset({33.3f, 0.6f});
         c.fill_rect({400, 300, 200, 100}, {16, 20, 46, 200});
         c.pop_offset();
         c.push_clip({600, 400, 100.5f, 100.5f});
         c.fill_rect({550.2f, 350.7f, 300, 300}, {255, 138, 138, 90});
         c.pop_clip();
         c.fill_rect({900, 500, 0.4f, 80}, {255, 255, 255, 255});
     }},
    {"rounded panels and round dots, between pixels and see-through",
     [](engine::Canvas& c) {
         c.fill_rect({100.3f, 100.6f, 400.2f, 300.1f}, {16, 20, 46, 200}, 14);
         c.fill_rect({600, 100, 400, 300}, {255, 214, 107, 255}, 10);
         c.fill_rect({700.5f, 450.5f, 30, 12}, {127, 224, 255, 255}, 20);  // radius larger than fits
         c.fill_circle({300.4f, 560.7f}, 40, {127, 224, 255, 120});
         c.fill_circle({420, 560}, 8, {255, 138, 138, 255});
         c.fill_circle({-10.5f, 600.5f}, 30, {255, 255, 255, 90});  // partly off the canvas
         c.push_clip({1000, 500, 60, 60});
         c.fill_circle({1040.5f, 540.5f}, 35, {201, 168, 255, 255});
         c.pop_clip();
     }},
    {"frames of buttons, the same one twice, near the edge and moved between pixels",
     [](engine::Canvas& c) {
         for (float x : {40.f, 240.f}) {
             c.fill_rect({x, 40, 150, 34}, {46, 42, 82, 255}, 8);
             c.stroke_rect({x, 40, 150, 34}, {255, 214, 107, 220}, 2, 8);
         }
         c.stroke_rect({1.5f, 300.2f, 200, 100}, {127, 224, 255, 150}, 3, 12);  // softened edge off the canvas
         c.push_offset({0.37f, 0.81f});
         c.stroke_rect({500, 300, 300, 200}, {255, 255, 255, 255}, 1.5f, 20);
         c.stroke_rect({900, 300, 120, 80}, {255, 138, 138, 255}, 4);
         c.pop_offset();
     }},
};

class EngineShortcuts : public ::testing::TestWithParam<Aufruf> {};

TEST_P(EngineShortcuts, DrawTheSameAsThePlainWay) {
    engine::HeadlessPlatform hp;
    auto [mit, ohne] = mit_und_ohne(hp.canvas(), [&] { GetParam().zeichne(hp.canvas()); });
    const Vergleich v = vergleiche(mit, ohne);
    EXPECT_EQ(v.abweichend, 0) << "largest difference " << v.groesste;
    EXPECT_LT(v.mittel, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Aufrufe, EngineShortcuts, ::testing::ValuesIn(AUFRUFE), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(*p) ? *p : '_';
    return n;
});

// Whole screens as the game draws them, once each way.
class EngineShortcutsScreen : public ::testing::TestWithParam<const char*> {};

TEST_P(EngineShortcutsScreen, LooksTheSameWithAndWithout) {
    spiel_bild::SpielBildschirm b(GetParam());
    auto& c = b.hp.canvas();
    auto [mit, ohne] = mit_und_ohne(c, [&] { b.spiel->draw(c); });
    const Vergleich v = vergleiche(mit, ohne);
    const std::string name = std::string("abkuerzung_") + (*GetParam() ? GetParam() : "karte") + ".png";
    c.save_png(testbilder::pfad(name));
    EXPECT_EQ(v.abweichend, 0) << "largest difference " << v.groesste;
    EXPECT_LT(v.mittel, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, EngineShortcutsScreen,
                         ::testing::Values("", "laternen", "hafen", "markt", "farm", "funk", "hain", "hurrikan", "park",
                                           "rakete", "ranch", "restaurant", "strand", "tower"),
                         [](const auto& info) { return std::string(*info.param ? info.param : "karte"); });

}  // namespace

namespace {

// The copies are keyed by what they show: a screen drawn from them a while shows a change at
// once, here a new language and a pointer resting on a button of the market window, just as
// the plain way draws it.
TEST(EngineShortcutsChange, ShownAtOnceOverTheCopies) {
    spiel_bild::SpielBildschirm b("markt");
    auto& c = b.hp.canvas();
    c.set_shortcuts(true);
    for (int i = 0; i < 3; ++i) b.zeichne();
    const auto vorher = pixels(c);
    b.spiel->stadt().texte.setze_sprache("en");
    engine::Event zeiger;
    zeiger.pos = {536, 655};  // on the button that loads the offers again
    b.hp.input().set_mouse_pos(zeiger.pos);
    const engine::Event ereignisse[] = {zeiger};
    engine::run_frame(b.hp.platform(), *b.spiel, ereignisse, spiel_bild::DT);
    auto [mit, ohne] = mit_und_ohne(c, [&] { b.spiel->draw(c); });
    c.save_png(testbilder::pfad("abkuerzung_markt_geaendert.png"));
    const Vergleich v = vergleiche(mit, ohne);
    EXPECT_EQ(v.abweichend, 0) << "largest difference " << v.groesste;
    EXPECT_LT(v.mittel, 1.0);
    EXPECT_GT(vergleiche(vorher, mit).abweichend, 1000) << "the change does not show";
}

}  // namespace
