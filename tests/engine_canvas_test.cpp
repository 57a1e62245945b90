/*
 * Draws onto an offscreen canvas and reads single pixels back to check pictures, shapes, clips,
 * text and PNG output. The fixture holds a fresh headless platform for each test, with a canvas
 * that starts opaque black, and its helpers compare a list of probe points with expected colours.
 * Shapes are therefore spread over the canvas so that they don't overlap unless blending is being
 * tested. Text has no fixed pixels to compare, so it is judged by counting and bounding the pixels
 * of its colour. The last tests cover saving and the platform's private folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "engine/headless.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr float PI = std::numbers::pi_v<float>;
const char* QUAD = "bilder/demo_quadrate.png";  // 40 x 20: red | green over blue | white
const Color BG{0, 0, 0, 255};
const Color RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};
const Color LANTERN = Color::hex("#ffd66b");

// Compares within a tolerance per channel, which absorbs blending and smoothing errors. Alpha is
// left out.
bool near(Color a, Color b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class EngineCanvas : public testing::Test {
protected:
    engine::OffscreenCanvas& c() { return hp_.canvas(); }
    // Reports position, actual and wanted colour on failure, since the probes of a list all fail
    // from the same source line.
    void expect_at(int x, int y, Color want, int tol = 3) {
        Color got = c().pixel(x, y);
        EXPECT_TRUE(near(got, want, tol))
            << "at " << x << "," << y << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want "
            << int(want.r) << "," << int(want.g) << "," << int(want.b);
    }
    struct Probe {
        int x, y;
        Color color;
    };
    void expect_all(std::initializer_list<Probe> probes, int tol = 3) {
        for (const auto& p : probes) expect_at(p.x, p.y, p.color, tol);
    }
    engine::HeadlessPlatform hp_;
};

TEST_F(EngineCanvas, PicturesPlainScaledMirroredAndCut) {
    ASSERT_EQ(c().image_size(QUAD), (Vec2{40, 20}));
    engine::ImageDraw d;
    d.pos = {100, 100};
    c().image(QUAD, d);
    expect_all({{105, 105, RED},
                {125, 105, GREEN},
                {105, 115, BLUE},
                {135, 115, WHITE},
                {99, 100, BG},
                {140, 100, BG},
                {100, 120, BG}});

    // The picture is now 120 x 60 and covers x 200 to 319 and y 100 to 159. Its quarters meet at x
    // 260 and y 130.
    d.pos = {200, 100};
    d.scale = {3, 3};
    c().image(QUAD, d);
    // Scaled smoothly: probes keep a pixel away from where two colours meet.
    expect_all({{201, 101, RED},
                {257, 127, RED},
                {262, 101, GREEN},
                {201, 132, BLUE},
                {319, 159, WHITE},
                {321, 150, BG},
                {250, 161, BG}});

    // Mirroring happens inside the picture's own box: pos stays the top-left corner of what is
    // seen, and just the quarters swap.
    engine::ImageDraw fx;
    fx.pos = {400, 100};
    fx.flip_x = true;
    c().image(QUAD, fx);
    expect_all({{405, 105, GREEN}, {435, 105, RED}, {405, 115, WHITE}, {435, 115, BLUE}});

    engine::ImageDraw fy;
    fy.pos = {500, 100};
    fy.flip_y = true;
    c().image(QUAD, fy);
    expect_all({{505, 105, BLUE}, {535, 105, WHITE}, {505, 115, RED}, {535, 115, GREEN}});

    engine::ImageDraw neg;  // a negative scale mirrors too
    neg.pos = {600, 100};
    // The box still runs from 600 to 640; the picture does not extend to the left of pos.
    neg.scale = {-1, 1};
    c().image(QUAD, neg);
    expect_all({{605, 105, GREEN}, {635, 105, RED}});

    engine::ImageDraw part;
    part.pos = {700, 100};
    part.scale = {2, 2};
    // The cut is 20 x 10 source pixels. At scale 2 it covers 40 x 20 on the canvas, so x 741 and y
    // 121 lie just outside.
    part.src = {20, 10, 20, 10};  // the white quarter
    c().image(QUAD, part);
    expect_all({{701, 101, WHITE}, {738, 118, WHITE}, {741, 110, BG}, {720, 121, BG}});
}

TEST_F(EngineCanvas, PicturesRotateClockwiseAboutTheirOrigin) {
    engine::ImageDraw d;
    d.pos = {300, 300};
    // The origin is given in unscaled picture pixels and is the point that lands on pos. Turned
    // about its centre, the 40 x 20 picture covers x 290 to 310 and y 280 to 320.
    d.origin = {20, 10};  // the centre
    d.rotation = PI / 2;
    c().image(QUAD, d);
    // A quarter turn clockwise: the top-left (red) quarter ends at the top right.
    expect_all(
        {{305, 290, RED}, {305, 310, GREEN}, {295, 290, BLUE}, {295, 310, WHITE}, {313, 300, BG}, {300, 322, BG}});

    engine::ImageDraw corner;  // origin at the top-left corner: the picture swings down-left of it
    corner.pos = {600, 300};
    // With y pointing down, a clockwise quarter turn sends (x, y) to (-y, x). The red point (5, 5)
    // goes to (-5, 5) and shows at (595, 305).
    corner.rotation = PI / 2;
    c().image(QUAD, corner);
    expect_all({{595, 305, RED}, {595, 335, GREEN}, {585, 335, WHITE}, {605, 305, BG}});
}

TEST_F(EngineCanvas, PicturesTintedAndTranslucent) {
    engine::ImageDraw t;
    t.pos = {100, 100};
    // The tint multiplies channel by channel: green keeps 128 of 255, blue is multiplied by 0 and
    // turns black, and white takes on the tint itself.
    t.tint = {255, 128, 0, 255};
    c().image(QUAD, t);
    expect_all({{105, 105, RED}, {125, 105, {0, 128, 0, 255}}, {105, 115, BG}, {125, 115, {255, 128, 0, 255}}});

    engine::ImageDraw o;
    o.pos = {200, 100};
    // Over black, half opacity halves the channels, so red 255 becomes 128.
    o.opacity = 0.5f;
    c().image(QUAD, o);
    expect_all({{205, 105, {128, 0, 0, 255}}, {225, 115, {128, 128, 128, 255}}});

    c().fill_rect({300, 100, 40, 20}, BLUE);
    engine::ImageDraw both;  // tint alpha and opacity multiply
    both.pos = {300, 100};
    // 128/255 times 0.5 is about 0.25, so a quarter of the red (64) lies over three quarters of
    // the blue (191). The tolerance is one higher for the extra rounding.
    both.tint = {255, 255, 255, 128};
    both.opacity = 0.5f;
    c().image(QUAD, both);
    expect_all({{305, 105, {64, 0, 191, 255}}}, 4);

    engine::ImageDraw gone;
    gone.pos = {400, 100};
    gone.opacity = 0;
    c().image(QUAD, gone);
    expect_at(405, 105, BG);
}

TEST_F(EngineCanvas, MissingPictureDrawsNothingAndHasNoSize) {
    EXPECT_EQ(c().image_size("bilder/gibt_es_nicht.png"), (Vec2{0, 0}));
    // A path that climbs out of the resource folder is treated like a missing picture.
    EXPECT_EQ(c().image_size("../geheim.png"), (Vec2{0, 0}));
    engine::ImageDraw d;
    d.pos = {10, 10};
    c().image("bilder/gibt_es_nicht.png", d);
    expect_at(12, 12, BG);
}

TEST_F(EngineCanvas, RectanglesFilledRoundedAndFramed) {
    // Three different channel values would expose swapped channels. The right and bottom edges are
    // exclusive: 29 is filled and 30 is not.
    c().fill_rect({10, 10, 20, 20}, {10, 20, 30, 255});
    EXPECT_EQ(c().pixel(10, 10), (Color{10, 20, 30, 255}));  // exact colour, channels in order
    expect_all({{29, 29, {10, 20, 30, 255}}, {30, 30, BG}, {9, 15, BG}});

    // The corner arc is centred on (112, 112) with radius 12. (102, 102) is about 14.1 away and
    // stays empty, while the middles of the edges are filled right up to the rim.
    c().fill_rect({100, 100, 60, 40}, LANTERN, 12);
    expect_all({{100, 100, BG}, {102, 102, BG}, {130, 120, LANTERN}, {130, 101, LANTERN}, {101, 120, LANTERN}});

    // The frame lies wholly inside the rectangle: 4 pixels wide from x 200, it covers 200 to 203
    // and leaves 199 untouched.
    c().stroke_rect({200, 100, 60, 40}, LANTERN, 4);
    expect_all({{200, 120, LANTERN},
                {203, 120, LANTERN},
                {206, 120, BG},
                {230, 120, BG},
                {230, 139, LANTERN},
                {199, 120, BG},
                {230, 140, BG}});

    c().stroke_rect({300, 100, 60, 40}, LANTERN, 3, 12);
    expect_all({{300, 100, BG}, {330, 101, LANTERN}, {330, 120, BG}});

    c().fill_rect({400, 100, 40, 40}, {255, 0, 0, 255});
    // Alpha 128 is about 0.502, which leaves 127 of the red and adds 128 of the blue.
    c().fill_rect({400, 100, 40, 40}, {0, 0, 255, 128});  // blends over what is there
    expect_at(420, 120, {127, 0, 128, 255});
}

TEST_F(EngineCanvas, CirclesArcsAndPies) {
    c().fill_circle({100, 400}, 20, LANTERN);
    // (115, 415) lies inside the circle's bounding square but about 21.2 from its centre, so a
    // square would fail here.
    expect_all({{100, 400, LANTERN}, {117, 400, LANTERN}, {100, 383, LANTERN}, {100, 423, BG}, {115, 415, BG}});

    c().stroke_circle({200, 400}, 20, LANTERN, 4);
    expect_all({{200, 400, BG}, {220, 400, LANTERN}, {200, 380, LANTERN}, {180, 400, LANTERN}, {200, 425, BG}});

    // Angles are in radians and grow clockwise because y points down. Halfway along, at 45
    // degrees, the point is 30 * 0.707 = 21 pixels right and down of the centre.
    c().arc({300, 400}, 30, 0, PI / 2, LANTERN, 6);  // from the right, clockwise to the bottom
    expect_all({{321, 421, LANTERN},
                {330, 402, LANTERN},
                {302, 430, LANTERN},
                {321, 379, BG},
                {270, 400, BG},
                {300, 400, BG}});

    c().fill_pie({400, 400}, 30, 0, PI / 2, LANTERN);
    expect_all({{410, 410, LANTERN}, {390, 410, BG}, {410, 390, BG}, {390, 390, BG}});

    // The sweep starts at the top (-PI/2), passes right and bottom, and ends at the left (PI). A
    // start below zero and a sweep beyond half a turn both have to work.
    c().fill_pie({500, 400}, 30, -PI / 2, PI, LANTERN);  // three quarters: only the top-left is empty
    expect_all({{510, 390, LANTERN}, {510, 410, LANTERN}, {490, 410, LANTERN}, {490, 390, BG}});
}

TEST_F(EngineCanvas, PolygonsLinesAndDashes) {
    // An L shape, because a fill that handles just convex outlines would also paint the notch at
    // (150, 150).
    const Vec2 ell[] = {{100, 100}, {160, 100}, {160, 130}, {130, 130}, {130, 160}, {100, 160}};
    c().fill_polygon(ell, LANTERN);
    expect_all({{110, 110, LANTERN}, {150, 120, LANTERN}, {110, 150, LANTERN}, {150, 150, BG}});

    // The width is centred on the line, so 6 pixels reach from y 297 to 303. The ends are cut flat
    // and do not stick out past x 100.
    c().line({100, 300}, {300, 300}, LANTERN, 6);
    expect_all({{200, 298, LANTERN}, {200, 302, LANTERN}, {200, 305, BG}, {200, 294, BG}, {99, 300, BG}});
    c().line({400, 300}, {400, 400}, LANTERN, 1);
    // A line one pixel wide at x 400 straddles columns 399 and 400, so either may carry the
    // colour.
    bool thin_drawn = near(c().pixel(400, 350), LANTERN, 3) || near(c().pixel(399, 350), LANTERN, 3);
    EXPECT_TRUE(thin_drawn);

    // Width 4, then dash and gap of 10 each: 100 to 110 is drawn, 110 to 120 is empty, and so on.
    c().dashed_line({100, 500}, {200, 500}, LANTERN, 4, 10, 10);
    expect_all({{105, 500, LANTERN}, {115, 500, BG}, {125, 500, LANTERN}, {135, 500, BG}});
}

TEST_F(EngineCanvas, ClipsIntersectAndOffsetsAdd) {
    c().push_clip({0, 0, 50, 50});
    // Together the two clips leave the square from 25 to 50. The point (20, 30) is inside the
    // outer clip alone and must stay black.
    c().push_clip({25, 25, 100, 100});
    c().fill_rect({0, 0, 200, 200}, LANTERN);
    c().pop_clip();
    c().fill_rect({0, 0, 10, 10}, WHITE);  // only the outer clip again
    c().pop_clip();
    expect_all({{30, 30, LANTERN}, {49, 49, LANTERN}, {50, 50, BG}, {20, 30, BG}, {5, 5, WHITE}});

    c().push_offset({300, 300});
    c().push_clip({0, 0, 20, 20});  // the clip moves with the offset
    // The radius of 50 more than fills the 20 x 20 clip, so the visible part is the clip's square
    // at (300, 300), not a circle.
    c().fill_circle({0, 0}, 50, LANTERN);
    c().pop_clip();
    // Offsets add up to (310, 310), which puts the white square at 310 to 315. Each push needs its
    // own pop, or later drawing would stay shifted.
    c().push_offset({10, 10});
    c().fill_rect({0, 0, 5, 5}, WHITE);
    c().pop_offset();
    c().pop_offset();
    expect_all({{312, 312, WHITE}, {302, 302, LANTERN}, {318, 318, LANTERN}, {321, 305, BG}, {299, 305, BG}});

    c().push_clip({600, 600, 0, 10});  // an empty clip shows nothing
    c().fill_rect({0, 0, 1280, 720}, RED);
    c().text("x", {600, 600}, {});
    c().pop_clip();
    expect_at(640, 360, BG);

    c().pop_clip();  // one pop too many is harmless
    // Drawing after the surplus pop shows that the canvas still works and is not left clipped.
    c().fill_rect({1000, 10, 10, 10}, WHITE);
    expect_at(1005, 15, WHITE);
}

// Count and bounding box of matching pixels. The extremes start inverted so that the first match
// sets them; with no match, count is 0 and the box is meaningless.
struct Ink {
    int count = 0;
    int min_x = 1 << 30, max_x = -1, min_y = 1 << 30, max_y = -1;
};

// Scans x0 to x1 and y0 to y1 with the upper ends excluded. The wide default tolerance also takes
// in edge pixels that are slightly blended with the background.
Ink ink_of(engine::OffscreenCanvas& c, Color want, int x0, int y0, int x1, int y1, int tol = 40) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (near(c.pixel(x, y), want, tol)) {
                ++ink.count;
                ink.min_x = std::min(ink.min_x, x);
                ink.max_x = std::max(ink.max_x, x);
                ink.min_y = std::min(ink.min_y, y);
                ink.max_y = std::max(ink.max_y, y);
            }
    return ink;
}

TEST_F(EngineCanvas, TextInkStaysInItsMeasuredBox) {
    struct Case {
        engine::Align align;
        // The anchor passed to text(): the left edge, the centre or the right edge of the line,
        // depending on the alignment.
        float x;
        engine::Font font;
        bool bold;
    } cases[] = {
        {engine::Align::Left, 100, engine::Font::Text, false},
        {engine::Align::Center, 640, engine::Font::Text, true},
        {engine::Align::Right, 1100, engine::Font::Title, false},
    };
    for (const auto& k : cases) {
        // Wipes the previous case's text, which would otherwise be counted as ink outside the box.
        c().clear();
        engine::TextStyle s;
        s.size = 32;
        s.color = LANTERN;
        s.align = k.align;
        s.font = k.font;
        s.bold = k.bold;
        const char* text = "Grüße, Äpfel & 1234";
        Vec2 m = c().measure_text(text, s);
        ASSERT_GT(m.x, 100);
        // A line is 1.2 times the font size high, here 38.4 pixels.
        EXPECT_FLOAT_EQ(m.y, 32 * 1.2f);
        c().text(text, {k.x, 200}, s);
        float left = k.align == engine::Align::Left     ? k.x
                     : k.align == engine::Align::Center ? k.x - m.x / 2
                                                        : k.x - m.x;
        // Searches a band well above and below the line, so that ink outside the measured box
        // shows up as a difference between the two counts.
        Ink all = ink_of(c(), LANTERN, 0, 100, 1280, 320);
        // Two pixels of slack below: the title face's descenders reach a little deeper.
        Ink inside = ink_of(c(), LANTERN, static_cast<int>(left) - 1, 200, static_cast<int>(left + m.x) + 2,
                            static_cast<int>(200 + m.y) + 3);
        SCOPED_TRACE(static_cast<int>(k.align));
        EXPECT_GT(inside.count, 200);
        EXPECT_EQ(inside.count, all.count);  // nothing of its colour outside the box
        EXPECT_LT(inside.min_x - left, 6);   // and it fills the box's width
        EXPECT_GT(inside.max_x, left + m.x - 6);
    }
}

TEST_F(EngineCanvas, OutlineSurroundsTheFill) {
    engine::TextStyle s;
    s.size = 40;
    s.color = LANTERN;
    s.outline = 3;
    s.outline_color = {200, 0, 200, 255};
    c().text("Il", {200, 200}, s);
    // The tight tolerance of 10 keeps blended pixels between fill and outline out of both counts.
    Ink fill = ink_of(c(), LANTERN, 150, 150, 400, 300, 10);
    Ink outline = ink_of(c(), s.outline_color, 150, 150, 400, 300, 10);
    ASSERT_GT(fill.count, 50);
    ASSERT_GT(outline.count, 50);
    EXPECT_LT(outline.min_x, fill.min_x);  // around it on every side, drawn under the fill
    EXPECT_GT(outline.max_x, fill.max_x);
    EXPECT_LT(outline.min_y, fill.min_y);
    EXPECT_GT(outline.max_y, fill.max_y);
    // One pixel less than the outline width of 3, since the softened outermost pixels may not
    // match.
    EXPECT_GE(fill.min_x - outline.min_x, 2);
}

TEST_F(EngineCanvas, WrappedTextMeasuresAndDrawsWithinItsWidth) {
    engine::TextStyle s;
    s.size = 18;
    s.wrap_width = 200;
    const char* text = "Die Laternen der Strandpromenade leuchten warm, waehrend die Boote heimkehren.";
    Vec2 one_line = c().measure_text(text, {});
    Vec2 wrapped = c().measure_text(text, s);
    EXPECT_GT(one_line.x, 400);
    EXPECT_LE(wrapped.x, 200);
    // At least three lines of 18 * 1.2 = 21.6 pixels each, about 65 in total.
    EXPECT_GE(wrapped.y, 3 * 18 * 1.2f);
    s.color = WHITE;
    // With a wrap width, pos is the left edge of a box from x 500 to 700 and the lines align
    // inside it. Without one, right alignment would end the text at pos.
    s.align = engine::Align::Right;
    c().text(text, {500, 100}, s);
    Ink ink = ink_of(c(), WHITE, 0, 0, 1280, 720);
    EXPECT_GE(ink.min_x, 500 - 1);
    EXPECT_LE(ink.max_x, 700 + 1);
    EXPECT_GT(ink.max_x, 690);  // right aligned in the wrap box
    EXPECT_LE(ink.max_y, 100 + wrapped.y + 1);

    // A newline starts a new line even when no wrap width is set.
    EXPECT_LT(c().measure_text("Zeile", {}).y, c().measure_text("Zeile\nZeile", {}).y);
    EXPECT_FLOAT_EQ(c().measure_text("", {}).x, 0);
}

TEST_F(EngineCanvas, CaptionsThatChangeEveryFrameKeepDrawing) {
    // A running clock makes a new caption each frame; the text cache must let old ones go
    // without losing the ones in use.
    engine::TextStyle s;
    s.size = 20;
    s.color = LANTERN;
    s.outline = 2;
    for (int i = 0; i < 2000; ++i) {
        c().clear();
        c().text("Zeit " + std::to_string(i), {10, 10}, s);
        c().text("Taler", {10, 60}, s);  // drawn every frame, stays cached
        // Samples frames 0, 250 and so on up to 1750, plus the last one. The changing caption is
        // looked for above y 50 and the constant one below it.
        if (i % 250 == 0 || i == 1999) {
            EXPECT_GT(ink_of(c(), LANTERN, 0, 0, 200, 50, 10).count, 30) << i;
            EXPECT_GT(ink_of(c(), LANTERN, 0, 50, 200, 100, 10).count, 30) << i;
        }
    }
}

TEST(EngineOffscreen, SavesWhatItShowsAsPng) {
    engine::HeadlessPlatform hp;
    hp.canvas().fill_rect({0, 0, 10, 10}, LANTERN);
    std::string path = hp.data_dir() + "/bild.png";
    ASSERT_TRUE(hp.canvas().save_png(path));
    // Read it back through the resource pack of a second platform pointed at that folder.
    engine::HeadlessOptions o;
    o.resources_dir = hp.data_dir();
    engine::HeadlessPlatform reader(o);
    reader.canvas().image("bild.png", {});
    // PNG is lossless, so the colours are compared exactly, without the usual tolerance.
    EXPECT_EQ(reader.canvas().pixel(5, 5), LANTERN);
    EXPECT_EQ(reader.canvas().pixel(15, 5), BG);
    EXPECT_FALSE(hp.canvas().save_png("/proc/nicht/hier.png"));
    // Reading outside the canvas gives fully transparent black, which differs from the opaque
    // black background.
    EXPECT_EQ(hp.canvas().pixel(-1, 5), (Color{0, 0, 0, 0}));
}

TEST(EngineOffscreen, HeadlessPlatformHasItsOwnScratchFolder) {
    std::string dir;
    {
        // Both platforms live until the end of this block. The path is copied out so that the
        // folder's removal can be checked after they are destroyed.
        engine::HeadlessPlatform a, b;
        dir = a.data_dir();
        EXPECT_NE(a.data_dir(), b.data_dir());
        ASSERT_TRUE(a.platform().data.write("stadt.json", "{}"));
        EXPECT_FALSE(b.platform().data.exists("stadt.json"));
        a.input().set_key_held(engine::Key::Space, true);
        EXPECT_TRUE(a.platform().input.key_held(engine::Key::Space));
        a.clock().advance(10);
        // The headless clock starts at 1,780,000,000 and moves just by what advance() is told, so
        // the sum is exact.
        EXPECT_EQ(a.platform().clock.now(), 1'780'000'010.0);
        EXPECT_FALSE(a.platform().page.is_browser());
        auto v = a.platform().audio.new_voice();
        v->play("klang/meer.ogg", true);
        v->set_volume_db(-12);
        EXPECT_TRUE(v->playing());
        EXPECT_FLOAT_EQ(v->volume_db(), -12);
        v->stop();
        EXPECT_FALSE(v->playing());
    }
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
