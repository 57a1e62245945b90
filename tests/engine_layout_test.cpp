/*
 * Checks text layout and shape geometry as plain calculations, with nothing drawn. Wrapping takes
 * its measure as a function, here ten_per_char, so the expected lines can be counted by hand. The
 * shape tests look at the returned points: area() adds up triangles to compare with the known size
 * of a polygon, while dashes, outlines and soft edges are checked by point count and position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/shapes.h"
#include "engine/text_layout.h"

namespace {

using Lines = std::vector<std::string>;

// Every character (not byte) is 10 px wide, so widths are easy to reason about.
float ten_per_char(std::string_view s) {
    float n = 0;
    // Steps by whole characters, so "ÄÖÜ" measures 30 although it takes 6 bytes.
    for (size_t i = 0; i < s.size(); i += engine::text::utf8_char_len(s, i)) n += 10;
    return n;
}

// A width of 0 means no limit: then only line breaks in the text split it.
struct WrapCase {
    const char* text;
    float width;
    Lines lines;
};

TEST(EngineTextLayout, WrapsAtSpacesAndBreaksOverlongWords) {
    // "eins zwei" is exactly 90 wide and stays together, so the limit itself still fits. At 40,
    // "ij kl" would need 50, so "kl" starts a new line. "\r\n" counts as one break, and a break at
    // the end leaves an empty last line.
    const WrapCase cases[] = {
        {"", 100, {""}},
        {"kurz", 0, {"kurz"}},
        {"ohne Breite bleibt alles in einer Zeile", 0, {"ohne Breite bleibt alles in einer Zeile"}},
        {"eins zwei drei", 90, {"eins zwei", "drei"}},
        {"eins zwei drei", 140, {"eins zwei drei"}},
        {"a\nb c", 0, {"a", "b c"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"a\r\nb\r\n", 0, {"a", "b", ""}},
        {"abcdefghij kl", 40, {"abcd", "efgh", "ij", "kl"}},
        {"ÄÖÜäöüß", 30, {"ÄÖÜ", "äöü", "ß"}},  // breaks between characters, never inside one
        {"x", 1, {"x"}},                       // narrower than one character: still shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::text::wrap(c.text, c.width, ten_per_char), c.lines);
    }
}

TEST(EngineTextLayout, WrappedLinesFitAndKeepEveryWord) {
    std::string text = "Die Laternen leuchten warm waehrend die Krabbenboote heimkehren";
    auto without_spaces = [](std::string s) {
        std::erase(s, ' ');
        return s;
    };
    // The longest word is 120 px: from there on words stay whole, below it they are broken.
    for (float width : {35.0f, 60.0f, 95.0f, 120.0f, 150.0f, 333.0f}) {
        SCOPED_TRACE(width);
        auto lines = engine::text::wrap(text, width, ten_per_char);
        // joined puts a space between lines and glued does not.
        std::string joined, glued;
        for (const auto& l : lines) {
            EXPECT_LE(ten_per_char(l), width) << l;
            EXPECT_FALSE(l.starts_with(' ') || l.ends_with(' ')) << l;
            joined += (joined.empty() ? "" : " ") + l;
            glued += l;
        }
        // Only with whole words does each line end stand for exactly one space of the text.
        if (width >= 120) {
            EXPECT_EQ(joined, text);
        }
        // A break inside a word adds no space, so narrow widths are compared with all spaces taken
        // out: no letter may be lost or doubled.
        EXPECT_EQ(without_spaces(glued), without_spaces(text));
    }
}

TEST(EngineTextLayout, LineLeftFollowsAlignment) {
    engine::TextStyle s;
    struct Case {
        engine::Align align;
        float wrap;
        float left;
    } cases[] = {
        {engine::Align::Left, 0, 100},   {engine::Align::Center, 0, 80},    {engine::Align::Right, 0, 60},
        {engine::Align::Left, 200, 100}, {engine::Align::Center, 200, 180}, {engine::Align::Right, 200, 260},
    };
    for (const auto& c : cases) {
        s.align = c.align;
        s.wrap_width = c.wrap;
        EXPECT_FLOAT_EQ(engine::text::line_left(100, 40, s), c.left);
    }
}

// Half the cross product of two sides for each triangle, made positive so the point order does not
// matter. Triangles that overlap count twice and make the sum too large; a gap makes it too small.
float area(const engine::shapes::Triangles& t) {
    float a = 0;
    // Written as i + 2 < size because size() - 2 would wrap around to a huge number for an empty
    // list.
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        a += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) /
             2;
    return a;
}

TEST(EngineShapes, TriangulationCoversExactlyThePolygon) {
    using engine::Vec2;
    const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vec2> square_other_way = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    // An L shape: concave, a fan from its first corner would cover the notch.
    const std::vector<Vec2> ell = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    // The same L started at its inner corner, so the result must not hang on which point comes
    // first. Its area is 20 * 20 - 10 * 10 = 300.
    const std::vector<Vec2> ell_rotated = {{10, 10}, {10, 20}, {0, 20}, {0, 0}, {20, 0}, {20, 10}};
    // (5, 0) lies on a straight side and (0, 10) comes twice; neither may change the area.
    const std::vector<Vec2> with_straight = {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 10}};
    struct Case {
        const char* name;
        std::vector<Vec2> poly;
        float area;
    } cases[] = {
        {"square", square, 100},
        {"square cw", square_other_way, 100},
        {"L", ell, 300},
        {"L rotated", ell_rotated, 300},
        {"straight and repeated points", with_straight, 100},
        {"line", {{0, 0}, {5, 5}, {10, 10}}, 0},
        {"two points", {{0, 0}, {1, 1}}, 0},
        {"empty", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tris = engine::shapes::triangulate(c.poly);
        EXPECT_EQ(tris.size() % 3, 0u);
        EXPECT_NEAR(area(tris), c.area, 1e-3);
    }
}

TEST(EngineShapes, DashesAlternateAndStopAtTheEnd) {
    auto d = engine::shapes::dashes({0, 0}, {25, 0}, 5, 5);
    ASSERT_EQ(d.size(), 6u);  // 0-5, 10-15, 20-25
    EXPECT_FLOAT_EQ(d[2].x, 10);
    EXPECT_FLOAT_EQ(d[5].x, 25);
    auto cut = engine::shapes::dashes({0, 0}, {0, 12}, 5, 5);
    // Two points for each dash: 0-5 and 10-12.
    ASSERT_EQ(cut.size(), 4u);
    EXPECT_FLOAT_EQ(cut[3].y, 12);  // last dash shortened to the end point
    // A dash length of 0 gives no dashes at all.
    EXPECT_TRUE(engine::shapes::dashes({0, 0}, {10, 0}, 0, 5).empty());
    EXPECT_EQ(engine::shapes::dashes({0, 0}, {10, 0}, 5, 0).size(), 2u);  // no gap: one solid line
}

TEST(EngineShapes, RoundedOutlinesWithAFixedCountPairUp) {
    auto outer = engine::shapes::rounded_rect_outline({0, 0, 100, 50}, 20, 6);
    // The last argument fixes the number of points, so even a radius of 0 gives as many as the
    // rounded outline and each outer point has an inner partner.
    auto inner = engine::shapes::rounded_rect_outline({5, 5, 90, 40}, 0, 6);
    EXPECT_EQ(outer.size(), inner.size());
    EXPECT_EQ(engine::shapes::rounded_rect_outline({0, 0, 10, 10}, 0).size(), 4u);
    // A radius larger than half the short side is cut down, so the outline stays inside.
    for (auto p : engine::shapes::rounded_rect_outline({0, 0, 100, 20}, 50)) {
        // With a height of 20, the radius of 50 can be 10 at most.
        EXPECT_GE(p.y, -1e-3);
        EXPECT_LE(p.y, 20 + 1e-3);
    }
}

TEST(EngineShapes, SoftEdgeFadesAwayFromTheFilledSide) {
    using engine::Vec2;
    const std::vector<Vec2> square = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    const std::vector<Vec2> reversed(square.rbegin(), square.rend());
    // Both point orders are tried: which side is inside must follow from the shape, not from its
    // direction.
    for (const auto* outline : {&square, &reversed}) {
        for (bool outward : {true, false}) {
            auto e = engine::shapes::soft_edge(*outline, 1, outward);
            // Two triangles, so six points, for each of the four sides.
            ASSERT_EQ(e.points.size(), 4u * 6u);
            ASSERT_EQ(e.alpha.size(), e.points.size());
            for (size_t i = 0; i < e.points.size(); ++i) {
                Vec2 p = e.points[i];
                // The margin of 0.01 keeps rounding from placing a point of the outline inside.
                bool inside = p.x > 10.01f && p.x < 19.99f && p.y > 10.01f && p.y < 19.99f;
                bool on_square = !inside && p.x >= 9.99f && p.x <= 20.01f && p.y >= 9.99f && p.y <= 20.01f;
                if (e.alpha[i] == 1) {
                    EXPECT_TRUE(on_square) << p.x << "," << p.y;  // opaque side on the outline itself
                } else {
                    EXPECT_EQ(e.alpha[i], 0);
                    EXPECT_EQ(inside, !outward) << p.x << "," << p.y;  // faded side out (or in)
                }
            }
        }
    }
    // A closing point a rounding error away from the start must not make a spike.
    std::vector<Vec2> ring = {{0, -5}, {5, 0}, {0, 5}, {-5, 0}, {0.00001f, -5}};
    auto e = engine::shapes::soft_edge(ring, 1);
    // The fifth point counts as the first one again, which leaves four sides.
    EXPECT_EQ(e.points.size(), 4u * 6u);
    // On the ring |x| + |y| is 5. Moving its sides out by 1 raises that to about 6.4, under the
    // limit of 8, while a spike would shoot past it.
    for (Vec2 p : e.points) EXPECT_LE(std::fabs(p.x) + std::fabs(p.y), 5 + 2 * 1.5f);
    EXPECT_TRUE(engine::shapes::soft_edge(std::vector<Vec2>{{0, 0}, {1, 1}}, 1).points.empty());
}

}  // namespace
