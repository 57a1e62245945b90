// Drawing of the lantern street, back to front: sky, street, light, walkers, lanterns with
// their animals and moths, the ball, the tool box and the radio box.
#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_ansicht.h"
#include "districts/laternen/laternen_zeichenstil.h"

namespace sulvan {

namespace {

constexpr const char* HINTERGRUND = "bilder/strasse_nacht.webp";

}  // namespace

using namespace laternen_stil;

void LaternenViertel::_zeichne(engine::Canvas& c) const {
    _zeichne_strasse(c);
    _zeichne_wohnungen(c);
    for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i) _zeichne_licht(c, i);
    for (const Laeufer& l : leute) _zeichne_laeufer(c, l);
    for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i) _zeichne_laterne(c, i);
    if (ball) _zeichne_ball(c);
    if (_kiste_faellig()) _zeichne_kiste(c);
    _zeichne_funk_box(c);
}

void LaternenViertel::_zeichne_strasse(engine::Canvas& c) const {
    c.fill_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H}, HIMMEL);
    engine::Canvas& mc = c;
    const engine::Vec2 groesse = mc.image_size(HINTERGRUND);
    if (groesse.x > 0) {
        const float breite = groesse.x * 0.95f;
        const int rest = std::max(1, static_cast<int>(breite - engine::CANVAS_W));
        const float versatz = static_cast<float>((modell.s_idx * 211 + 272) % rest);
        engine::ImageDraw d;
        d.pos = {-versatz, BODEN_Y - 600 * 0.95f};
        d.scale = {0.95f, 0.95f};
        d.flip_x = modell.s_idx % 2 == 1;
        mc.image(HINTERGRUND, d);
        return;
    }
    // Without the picture: stars, a row of houses that differs per street, the road.
    for (int k = 0; k < 60; ++k) {
        const float x = static_cast<float>((k * 197 + modell.s_idx * 53) % 1280);
        const float y = static_cast<float>(60 + (k * 89) % 260);
        c.fill_circle({x, y}, (k % 3) ? 1.2f : 2.0f, engine::Color{255, 250, 220, static_cast<uint8_t>(120 + k % 5 * 25)});
    }
    c.fill_circle({1080, 130}, 38, engine::Color::hex("#f4efd2"));
    c.fill_circle({1094, 120}, 34, HIMMEL);
    for (int k = 0; k < 9; ++k) {
        const int saat = (k * 37 + modell.s_idx * 71) % 97;
        const float x = k * 150.0f - 20;
        const float h = 170.0f + static_cast<float>(saat % 5) * 28;
        const engine::Color haus = (k % 2) ? engine::Color::hex("#242850") : engine::Color::hex("#1d2145");
        c.fill_rect({x, 560 - h, 138, h}, haus);
        const engine::Vec2 dach[3] = {{x - 6, 560 - h}, {x + 144, 560 - h}, {x + 69, 560 - h - 40}};
        c.fill_polygon(dach, engine::Color::hex("#171a38"));
        for (int f = 0; f < 6; ++f) {
            const bool an = (saat + f * 7) % 3 != 0;
            c.fill_rect({x + 18 + (f % 3) * 40.0f, 560 - h + 24 + (f / 3) * 60.0f, 22, 30},
                        an ? engine::Color::hex("#f6c86a") : engine::Color::hex("#343a66"), 3);
        }
    }
    c.fill_rect({0, 560, engine::CANVAS_W, 32}, engine::Color::hex("#3a3d58"));
    c.fill_rect({0, 590, engine::CANVAS_W, 6}, engine::Color::hex("#5a5d78"));
    c.fill_rect({0, 596, engine::CANVAS_W, 124}, engine::Color::hex("#1e2034"));
    for (int k = 0; k < 14; ++k) c.fill_rect({k * 100.0f + 20, 660, 50, 6}, engine::Color::hex("#c9c6a8"));
}

void LaternenViertel::_zeichne_funk_box(engine::Canvas& c) const {
    if (funk_geraete() == 0) return;
    const engine::Rect r{484, LEISTE_H + 10, 420, 118};
    c.fill_rect(r, engine::Color{16, 18, 52, 215}, 10);
    c.stroke_rect(r, engine::Color{140, 255, 160, 120}, 1.5f, 10);
    engine::TextStyle s;
    s.size = 14;
    s.color = {220, 255, 226, 255};
    s.wrap_width = r.w - 20;
    c.push_clip(r);
    c.text(funk_box_text(), {r.x + 10, r.y + 8}, s);
    c.pop_clip();
}

}  // namespace sulvan
