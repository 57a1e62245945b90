/*
 * Draws a number as turned strokes. glyphe() describes one digit as polylines in a unit box,
 * zeichne_zahl() sets the digits side by side, scales them and turns them about the number's
 * centre, and zeichne_striche() paints the collected strokes twice, first wide for the outline and
 * then narrower for the fill.
 */
#include "overlays/gluecksrad_ziffern.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace sulvan {

namespace {

using engine::Vec2;
using Strich = std::vector<Vec2>;

constexpr float BREITE = 0.6f;    // glyph width per height
constexpr float ABSTAND = 0.22f;  // gap between glyphs per height
constexpr float GRAD = std::numbers::pi_v<float> / 180.f;

// An arc of a circle (unit glyph coordinates, y down) from angle a0 to a1 in degrees.
void bogen(Strich& s, Vec2 m, float rx, float ry, float a0, float a1) {
    // 14 steps give 15 points, both ends included, so an arc from 0 to 360 ends on its first point
    // and closes the ring. 0 degrees is right and 90 is down; an a1 below a0 runs anticlockwise,
    // as in the 6.
    const int n = 14;
    for (int i = 0; i <= n; ++i) {
        float a = (a0 + (a1 - a0) * static_cast<float>(i) / n) * GRAD;
        s.push_back({m.x + rx * std::cos(a), m.y + ry * std::sin(a)});
    }
}

// Strokes of a digit in a box BREITE wide and 1 tall.
std::vector<Strich> glyphe(char z) {
    std::vector<Strich> g(1);
    // s refers into g, and g.push_back() may move the elements. Finish the first stroke before
    // adding another, and reach later strokes through g[1], as the cases below do.
    Strich& s = g[0];
    switch (z) {
        case '0':
            bogen(s, {0.3f, 0.5f}, 0.3f, 0.5f, 0, 360);
            break;
        case '1':
            s = {{0.1f, 0.22f}, {0.34f, 0.f}, {0.34f, 1.f}};
            g.push_back({{0.12f, 1.f}, {0.56f, 1.f}});
            break;
        case '2':
            // From the left over the top to 35 degrees past the right side; the next point then
            // draws the slanted stroke down to the base line.
            bogen(s, {0.3f, 0.29f}, 0.28f, 0.29f, 180, 395);
            s.push_back({0.02f, 1.f});
            s.push_back({0.6f, 1.f});
            break;
        case '3':
            bogen(s, {0.3f, 0.26f}, 0.26f, 0.26f, -165, 90);
            g.push_back({});
            bogen(g[1], {0.3f, 0.74f}, 0.29f, 0.26f, -90, 165);
            break;
        case '4':
            s = {{0.46f, 1.f}, {0.46f, 0.f}, {0.f, 0.7f}, {0.6f, 0.7f}};
            break;
        case '5':
            s = {{0.56f, 0.f}, {0.1f, 0.f}, {0.06f, 0.45f}};
            // The arc starts at about (0.09, 0.44), close to the last point of the stem, so the
            // two join without a visible gap.
            bogen(s, {0.3f, 0.67f}, 0.3f, 0.33f, -135, 150);
            break;
        case '6':
            s = {{0.52f, 0.04f}};
            bogen(s, {0.42f, 0.62f}, 0.4f, 0.6f, -100, -180);
            g.push_back({});
            bogen(g[1], {0.3f, 0.7f}, 0.29f, 0.3f, 0, 360);
            break;
        case '7':
            s = {{0.f, 0.f}, {0.6f, 0.f}, {0.2f, 1.f}};
            break;
        case '8':
            bogen(s, {0.3f, 0.25f}, 0.24f, 0.25f, 0, 360);
            g.push_back({});
            bogen(g[1], {0.3f, 0.74f}, 0.29f, 0.26f, 0, 360);
            break;
        case '9':
            bogen(s, {0.3f, 0.3f}, 0.29f, 0.3f, 0, 360);
            g.push_back({});
            bogen(g[1], {0.18f, 0.38f}, 0.4f, 0.6f, 0, 80);
            break;
        default:
            // Anything but a digit yields no strokes, not even the empty one made above.
            g.clear();
    }
    return g;
}

void zeichne_striche(engine::Canvas& c, const std::vector<Strich>& striche, engine::Color farbe, float breite) {
    for (const Strich& s : striche) {
        // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an
        // empty stroke.
        for (size_t i = 0; i + 1 < s.size(); ++i) c.line(s[i], s[i + 1], farbe, breite);
        // Round joints and ends.
        for (Vec2 p : s) c.fill_circle(p, breite / 2, farbe);
    }
}

}  // namespace

void zeichne_zahl(engine::Canvas& c, int wert, Vec2 mitte, float hoehe, float drehung, engine::Color farbe,
                  engine::Color rand) {
    // There is no glyph for a minus sign, so a negative value is drawn as 0.
    if (wert < 0) wert = 0;
    std::string ziffern = std::to_string(wert);
    const float n = static_cast<float>(ziffern.size());
    // There is one gap fewer than digits: "50" at height 30 is (2 * 0.6 + 0.22) * 30 = 42.6 pixels
    // wide.
    const float gesamt = (n * BREITE + (n - 1) * ABSTAND) * hoehe;
    const float cs = std::cos(drehung), sn = std::sin(drehung);
    // Glyph coordinates relative to the number's centre, turned and moved onto the canvas.
    auto setze = [&](Vec2 p, float x0) {
        // Half the width and half the height come off before the turn, so the number rotates about
        // its own middle and not about its corner.
        float x = x0 + p.x * hoehe - gesamt / 2, y = (p.y - 0.5f) * hoehe;
        return Vec2{mitte.x + x * cs - y * sn, mitte.y + x * sn + y * cs};
    };
    std::vector<Strich> alle;
    float x0 = 0;
    for (char z : ziffern) {
        for (Strich s : glyphe(z)) {
            for (Vec2& p : s) p = setze(p, x0);
            alle.push_back(std::move(s));
        }
        x0 += (BREITE + ABSTAND) * hoehe;
    }
    const float strich = hoehe * 0.19f;
    // The outline of every digit is painted before any fill, so it cannot cover a neighbour's
    // fill. At height 30 the strokes are 9.9 and 5.7 pixels wide, which leaves a rim of 2.1 on
    // each side.
    zeichne_striche(c, alle, rand, strich + hoehe * 0.14f);
    zeichne_striche(c, alle, farbe, strich);
}

}  // namespace sulvan
