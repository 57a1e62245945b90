// Drawing of the restaurant screen, back to front: the terrace picture, the three tables with
// their guests (a dish on the table while they eat, a speech bubble with the dish, its name and
// the patience ring while they wait), the dishes steaming at the counter, then the menu and the
// store box over everything.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "districts/frame/rahmen_leiste.h"
#include "districts/restaurant/restaurant_ansicht.h"

namespace sulvan {

using namespace restaurant;

namespace {

constexpr float GAST_VERSATZ = 110;  // a guest sits this far left of the table's middle, on the chair there
constexpr float TISCH_PLATTE = 84;   // the table top stands this high above the floor
constexpr float BLASE_R = 40;
constexpr float RING_R = 48, RING_B = 6;
constexpr float BLASE_Y = 405;
constexpr float GERICHT_BLASE = 58, GERICHT_TISCH = 62, GERICHT_HERD = 64;
// The patience ring is green above this share and red from it downwards: with GEDULD at 50 s it
// turns red after 32.5 s, since 1 - 32.5 / 50 = 0.35.
constexpr double RING_GRUEN_AB = 0.35;

// Sized for three columns and seven rows, which hold the 19 dishes and two more: the seventh row
// starts at 36 + 6 * 30 = 216 and its small line at 232, inside the 256. An eighth row would put
// its small line at 262, below the box.
constexpr engine::Rect MENUE{12, LEISTE_H + 10, 600, 256};
constexpr float MENUE_SPALTE = 194, MENUE_ZEILE = 30;
// The store box has a fixed bottom edge and grows upwards with its lines.
constexpr float VORRAT_B = 224, VORRAT_UNTEN = 708;

constexpr engine::Color KASTEN{14, 14, 40, 205};
constexpr engine::Color KASTEN_RAND{255, 176, 138, 120};
constexpr engine::Color HELL{240, 244, 255, 255};
constexpr engine::Color GRUEN{130, 232, 120, 255};
constexpr engine::Color ROT{255, 104, 96, 255};
constexpr engine::Color GRAU{150, 152, 176, 255};
constexpr engine::Color TINTE{42, 40, 88, 255};
constexpr engine::Color UMRISS{8, 10, 32, 235};

// Draws a picture with its bottom centre at pos, scaled to fit a box of w x h.
void bild_unten(engine::Canvas& c, std::string_view pfad, engine::Vec2 pos, float w, float h) {
    const std::string p(pfad);
    const engine::Vec2 g = c.image_size(p);
    // Without a usable size the picture is left out, which also keeps the divisions below from
    // dividing by zero.
    if (g.x <= 0 || g.y <= 0) return;
    // The smaller factor keeps the proportions: a 200 x 400 picture in a box of 165 x 220 gets
    // min(0.825, 0.55) = 0.55 and is drawn 110 x 220.
    const float s = std::min(w / g.x, h / g.y);
    engine::ImageDraw d;
    d.pos = pos;
    d.origin = {g.x / 2, g.y};
    d.scale = {s, s};
    c.image(p, d);
}

// The same with the picture's middle at pos.
void bild_mitte(engine::Canvas& c, std::string_view pfad, engine::Vec2 pos, float w, float h) {
    const engine::Vec2 g = c.image_size(std::string(pfad));
    if (g.x <= 0 || g.y <= 0) return;
    // Must be the same factor bild_unten works out, because half of the scaled height turns the
    // middle into the bottom edge: a 100 x 100 picture in a box 72.5 x 58 is 58 high, so its
    // bottom goes 29 px below pos.
    const float s = std::min(w / g.x, h / g.y);
    bild_unten(c, pfad, {pos.x, pos.y + g.y * s / 2}, w, h);
}

engine::TextStyle stil(float groesse, engine::Color farbe, bool fett = true,
                       engine::Align ausrichtung = engine::Align::Left) {
    engine::TextStyle st;
    st.size = groesse;
    st.bold = fett;
    st.color = farbe;
    st.align = ausrichtung;
    return st;
}

void kasten(engine::Canvas& c, engine::Rect r) {
    c.fill_rect(r, KASTEN, 14);
    c.stroke_rect(r, KASTEN_RAND, 2, 14);
}

}  // namespace

void RestaurantAnsicht::_zeichne(engine::Canvas& c) const {
    const engine::Vec2 g = c.image_size(std::string(HINTERGRUND));
    if (g.x > 0 && g.y > 0) {
        engine::ImageDraw d;
        // Stretched on each axis separately, so the picture fills the canvas whatever its
        // proportions.
        d.scale = {engine::CANVAS_W / g.x, engine::CANVAS_H / g.y};
        c.image(std::string(HINTERGRUND), d);
    }
    _zeichne_herd(c);
    for (int i = 0; i < TISCHE; ++i) _zeichne_tisch(c, i);
    // A second loop, so that the guest or table of a neighbouring place cannot cover a bubble
    // drawn before it.
    for (int i = 0; i < TISCHE; ++i) _zeichne_blase(c, i);
    _zeichne_menue(c);
    _zeichne_vorrat(c);
}

void RestaurantAnsicht::_zeichne_tisch(engine::Canvas& c, int tisch) const {
    const float x = TISCHE_X[static_cast<size_t>(tisch)];
    const Gast& g = m_.tische[static_cast<size_t>(tisch)];
    // The guest comes before the table, which then overlaps the guest's right side. The clamp
    // keeps the picture number within the four entries of GAST_BILDER.
    if (g.zustand != GastZustand::Frei)
        bild_unten(c, GAST_BILDER[static_cast<size_t>(std::clamp(g.bild, 0, 3))], {x - GAST_VERSATZ, BODEN_Y + 4}, 165,
                   220);
    bild_unten(c, TISCH_BILD, {x, BODEN_Y}, 200, 137);
    if (g.zustand == GastZustand::Isst && g.gericht)
        bild_unten(c, g.gericht->bild, {x - 18, BODEN_Y - TISCH_PLATTE + 6}, GERICHT_TISCH * 1.3f, GERICHT_TISCH);
}

void RestaurantAnsicht::_zeichne_blase(engine::Canvas& c, int tisch) const {
    const Gast& g = m_.tische[static_cast<size_t>(tisch)];
    // The bubble stays while the dish cooks, but ring and caption are left out then. The check for
    // a dish comes first because everything below dereferences it.
    if ((g.zustand != GastZustand::Warten && g.zustand != GastZustand::Kocht) || !g.gericht) return;
    const float x = TISCHE_X[static_cast<size_t>(tisch)] - GAST_VERSATZ + 22;
    const engine::Vec2 mitte{x, BLASE_Y};
    // A white bubble outlined in ink, its tail pointing down to the guest.
    const engine::Vec2 schwanz_rand[3] = {{x - 16, BLASE_Y + 30}, {x + 4, BLASE_Y + 36}, {x - 22, BLASE_Y + 62}};
    // Smaller than the ink tail, so a rim of ink stays visible around it. The drawing order
    // matters: the white tail goes over the ink circle and opens its rim where the two meet, then
    // the white circle closes the inside.
    const engine::Vec2 schwanz[3] = {{x - 13, BLASE_Y + 28}, {x + 2, BLASE_Y + 33}, {x - 19, BLASE_Y + 55}};
    c.fill_circle(mitte + engine::Vec2{3, 4}, BLASE_R + 2, engine::Color{4, 6, 26, 90});
    c.fill_polygon(schwanz_rand, TINTE);
    c.fill_circle(mitte, BLASE_R + 2.5f, TINTE);
    c.fill_polygon(schwanz, engine::Color{255, 255, 255, 255});
    c.fill_circle(mitte, BLASE_R, engine::Color{255, 255, 255, 255});
    bild_mitte(c, g.gericht->bild, mitte, GERICHT_BLASE * 1.25f, GERICHT_BLASE);
    if (g.zustand != GastZustand::Warten) return;

    // Share of patience left: after 20 of 50 seconds it is 0.6, which draws 216 degrees of the
    // ring. The clamp holds it between empty and full if the time runs past GEDULD.
    const double rest = std::clamp(1.0 - g.t / GEDULD, 0.0, 1.0);
    const engine::Color ring = rest > RING_GRUEN_AB ? GRUEN : ROT;
    constexpr float OBEN = -std::numbers::pi_v<float> / 2;
    c.arc(mitte, RING_R, 0, 2 * std::numbers::pi_v<float>, engine::Color{10, 12, 34, 170}, RING_B + 3);
    // The start stays fixed a quarter turn before angle 0, while the end moves back towards it as
    // patience runs out, uncovering the dark ring below.
    if (rest > 0) c.arc(mitte, RING_R, OBEN, OBEN + static_cast<float>(2 * std::numbers::pi * rest), ring, RING_B);

    // This colour is independent of the ring's: it tells whether the dish can be cooked at this
    // moment, so it may change while the guest waits.
    engine::TextStyle st = stil(17, m_.kann_kochen(*g.gericht) ? GRUEN : ROT, true, engine::Align::Center);
    st.outline = 3;
    st.outline_color = UMRISS;
    c.text(gericht_zeile(tisch), {x, BLASE_Y - RING_R - 30}, st);
}

void RestaurantAnsicht::_zeichne_herd(engine::Canvas& c) const {
    for (size_t i = 0; i < m_.kochen.size(); ++i) {
        const Kochen& k = m_.kochen[i];
        const float x = THEKE.x + HERD_ABSTAND * static_cast<float>(i);
        // Steam: three curls that rise and fade, each on its own beat; a dark rim under the white
        // keeps them visible against the lit kitchen.
        for (int w = 0; w < 3; ++w) {
            // Runs from 0 to 1 in about 1.4 s (1 / 0.7). The curls of one dish are a third of a
            // cycle apart, and 0.37 per place keeps neighbouring dishes out of step.
            const double phase = std::fmod(zeit * 0.7 + w / 3.0 + static_cast<double>(i) * 0.37, 1.0);
            const float unten = THEKE.y - GERICHT_HERD * 0.75f - static_cast<float>(phase) * 34;
            const float x0 = x - 16 + static_cast<float>(w) * 16;
            // Zero at both ends of the cycle and full in the middle, so the jump from the top back
            // to the start, 34 px lower, is not seen.
            const auto deckung = static_cast<float>(std::sin(phase * std::numbers::pi));
            engine::Vec2 vorher{x0, unten};
            // Here k is the number of the segment and hides the cooking entry of the same name
            // until the loop ends. Six segments of 6 px make a curl 36 px high.
            for (int k = 1; k <= 6; ++k) {
                const float y = unten - static_cast<float>(k) * 6;
                const engine::Vec2 p{x0 + 5 * static_cast<float>(std::sin(k * 1.1 + zeit * 3 + w)), y};
                c.line(vorher, p, engine::Color{20, 24, 60, 255}.with_alpha(0.35f * deckung), 6);
                c.line(vorher, p, engine::Color{255, 255, 255, 255}.with_alpha(0.85f * deckung), 3);
                vorher = p;
            }
        }
        bild_unten(c, k.gericht->bild, {x, THEKE.y}, GERICHT_HERD * 1.2f, GERICHT_HERD);
    }
}

void RestaurantAnsicht::_zeichne_menue(engine::Canvas& c) const {
    kasten(c, MENUE);
    c.text(tr("RS_SPEISEKARTE"), {MENUE.x + 14, MENUE.y + 8}, stil(19, GOLD));
    for (size_t i = 0; i < GERICHTE.size(); ++i) {
        const MenueZelle z = menue_zelle(GERICHTE[i]);
        // Fills row by row: index 7 gives column 7 % 3 = 1 and row 7 / 3 = 2.
        const float x = MENUE.x + 12 + MENUE_SPALTE * static_cast<float>(i % 3);
        const float y = MENUE.y + 36 + MENUE_ZEILE * static_cast<float>(i / 3);
        const engine::Color farbe = z.kochbar ? GRUEN : GRAU;
        c.text(z.name, {x, y}, stil(14, farbe));
        c.text(z.zutaten, {x, y + 16}, stil(11, farbe, false));
    }
}

void RestaurantAnsicht::_zeichne_vorrat(engine::Canvas& c) const {
    // Two passes: the first measures the lines, because the top edge is known only from their
    // total height, and the second draws them with the stored heights.
    const std::vector<std::string> zeilen = vorrat_zeilen();
    engine::TextStyle st = stil(15, HELL, false);
    st.wrap_width = VORRAT_B - 24;
    // Starts with the margins, 10 px above and 10 below. Heading, one line of 18, a gap and a
    // tally of 18 make 20 + 26 + 18 + 8 + 18 = 90, so the box starts at 708 - 90 = 618.
    float h = 20;
    std::vector<float> hoehen;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        // An empty string is a gap of 8 px between groups; the others may wrap, so their height
        // has to be measured.
        const float zh = i == 0 ? 26 : zeilen[i].empty() ? 8 : c.measure_text(zeilen[i], st).y;
        hoehen.push_back(zh);
        h += zh;
    }
    const engine::Rect r{engine::CANVAS_W - 12 - VORRAT_B, VORRAT_UNTEN - h, VORRAT_B, h};
    kasten(c, r);
    // Copied from the measuring style and changed in colour alone, so the height measured for the
    // last line still holds.
    engine::TextStyle bilanz = st;  // the tally, last, in gold
    bilanz.color = GOLD;
    float y = r.y + 10;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (i == 0)
            c.text(zeilen[i], {r.x + 12, y}, stil(19, GOLD));
        else if (!zeilen[i].empty())
            c.text(zeilen[i], {r.x + 12, y}, i + 1 == zeilen.size() ? bilanz : st);
        y += hoehen[i];
    }
}

}  // namespace sulvan
