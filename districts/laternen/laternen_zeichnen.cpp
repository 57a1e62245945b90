// Drawing of the lantern street, back to front: sky, street, light, walkers, lanterns with
// their animals and moths, the ball, the tool box and the radio box.
#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_ansicht.h"

namespace sulvan {

namespace {

constexpr const char* HINTERGRUND = "bilder/strasse_nacht.webp";
constexpr engine::Color HIMMEL = engine::Color::hex("#141a44");
constexpr engine::Color MAST = engine::Color::hex("#2b2f45");
constexpr engine::Color ORANGE = engine::Color::hex("#ff9a3c");
constexpr engine::Color DUNKEL{10, 8, 28, 255};

engine::TextStyle stil(float groesse, engine::Color farbe) {
    engine::TextStyle s;
    s.size = groesse;
    s.bold = true;
    s.align = engine::Align::Center;
    s.color = farbe;
    s.outline = 3;
    s.outline_color = DUNKEL;
    return s;
}

}  // namespace

void LaternenViertel::_zeichne(engine::Canvas& c) const {
    _zeichne_strasse(c);
    _zeichne_wohnungen(c);
    for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i) _zeichne_licht(c, i);
    for (const Laeufer& l : leute) _zeichne_laeufer(c, l);
    for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i) _zeichne_laterne(c, i);
    if (ball) {
        const engine::Vec2 p = _ball_pos();
        c.fill_circle(p, 11, engine::Color::hex("#e8443a"));
        c.arc(p, 7, 0.4f, 2.4f, engine::Color{255, 255, 255, 200}, 2);
    }
    if (_kiste_faellig()) _zeichne_kiste(c);
    _zeichne_funk_box(c);
    _zeichne_wohn_fenster(c);
    // Under the trade window, which its layer draws above the street.
    if (handel.offen && aktiv() && !fenster_offen)
        c.fill_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H}, engine::Color{0, 0, 10, 90});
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

void LaternenViertel::_zeichne_licht(engine::Canvas& c, int i) const {
    const Laterne& l = modell.strasse().laternen[static_cast<size_t>(i)];
    const float h = static_cast<float>(modell._hell_von(l, i, true));
    if (h <= 0) return;
    const engine::Color farbe = l.led ? LICHT_LED : LICHT_WARM;
    const engine::Vec2 k = _kopf(i);
    const float x = static_cast<float>(LATERNEN_X[static_cast<size_t>(i)]);
    const engine::Vec2 kegel[3] = {{k.x - 14, k.y + 10}, {k.x + 14, k.y + 10}, {x + 110, BODEN_Y}};
    const engine::Vec2 kegel2[3] = {{k.x - 14, k.y + 10}, {x + 110, BODEN_Y}, {x - 110, BODEN_Y}};
    c.fill_polygon(kegel, farbe.with_alpha(0.16f * h));
    c.fill_polygon(kegel2, farbe.with_alpha(0.16f * h));
    c.fill_circle(k, 120, farbe.with_alpha(0.12f * h));
    c.fill_circle(k, 85, farbe.with_alpha(0.18f * h));
    c.fill_circle(k, 55, farbe.with_alpha(0.28f * h));
}

void LaternenViertel::_zeichne_laterne(engine::Canvas& c, int i) const {
    const Laterne& l = modell.strasse().laternen[static_cast<size_t>(i)];
    const engine::Vec2 k = _kopf(i);
    const engine::Vec2 fuss{static_cast<float>(LATERNEN_X[static_cast<size_t>(i)]), BODEN_Y};
    const float h = static_cast<float>(modell._hell_von(l, i, true));

    if (i == auswahl) c.arc(fuss, 30, static_cast<float>(M_PI), static_cast<float>(2 * M_PI), GOLD, 4);
    c.fill_rect({fuss.x - 16, fuss.y - 14, 32, 14}, MAST, 3);
    c.line(fuss, k, MAST, 9);
    // Head: roof, glass lit by the brightness, dirt, cracks.
    const engine::Vec2 dach[3] = {{k.x - 36, k.y - 32}, {k.x + 36, k.y - 32}, {k.x, k.y - DACH + 30}};
    c.fill_polygon(dach, MAST);
    c.fill_rect({k.x - 6, k.y - DACH + 20, 12, 14}, MAST, 3);
    const engine::Rect glas{k.x - 26, k.y - 32, 52, 58};
    c.fill_rect(glas, engine::Color::hex("#3c4160"), 6);
    const engine::Color licht = l.led ? LICHT_LED : LICHT_WARM;
    c.fill_rect(glas, licht.with_alpha(h), 6);
    if (l.schmutz > 0.02)
        c.fill_rect(glas, engine::Color::hex("#5b4a2c").with_alpha(std::min(0.9f, 1.1f * static_cast<float>(l.schmutz))), 6);
    c.stroke_rect(glas, MAST, 4, 6);
    c.fill_rect({k.x - 30, k.y + 24, 60, 8}, MAST, 3);
    if (l.riss) {
        const engine::Color r{240, 240, 255, 230};
        c.line({k.x - 18, k.y - 26}, {k.x - 4, k.y - 6}, r, 2);
        c.line({k.x - 4, k.y - 6}, {k.x + 14, k.y - 14}, r, 2);
        c.line({k.x - 4, k.y - 6}, {k.x + 2, k.y + 18}, r, 2);
    }
    // Face.
    const engine::Color gesicht = DUNKEL.with_alpha(0.85f);
    if (h <= 0.05f) {
        for (float s : {-10.0f, 10.0f}) {
            c.line({k.x + s - 4, k.y - 12}, {k.x + s + 4, k.y - 4}, gesicht, 2.5f);
            c.line({k.x + s + 4, k.y - 12}, {k.x + s - 4, k.y - 4}, gesicht, 2.5f);
        }
    } else {
        c.fill_circle({k.x - 10, k.y - 8}, 3.5f, gesicht);
        c.fill_circle({k.x + 10, k.y - 8}, 3.5f, gesicht);
    }
    if (h >= 0.5f)
        c.arc({k.x, k.y + 2}, 10, 0.3f, static_cast<float>(M_PI) - 0.3f, gesicht, 2.5f);
    else
        c.arc({k.x, k.y + 16}, 10, static_cast<float>(M_PI) + 0.4f, static_cast<float>(2 * M_PI) - 0.4f, gesicht, 2.5f);
    if (l.birne_h < FLACKERN_AB_H) c.text("!", {k.x + 40, k.y - 40}, stil(30, ORANGE));
    if (l.led) c.text("LED", {k.x, k.y + 34}, stil(14, LICHT_LED));
    if (l.funk) {
        const engine::Vec2 spitze{k.x + 20, k.y - DACH + 8};
        c.line({k.x + 14, k.y - 36}, spitze, MAST, 3);
        const bool blink = std::fmod(zeit, 1.5) < 0.2;
        c.fill_circle(spitze, 4, blink ? engine::Color::hex("#5dff7a") : engine::Color::hex("#2d5a36"));
        const double werte[2] = {1.0 - l.schmutz, l.birne_h / (l.led ? 500.0 : 72.0)};
        for (int b = 0; b < 2; ++b) {
            const float w = static_cast<float>(std::clamp(werte[b], 0.0, 1.0));
            const engine::Rect r{k.x - 30, k.y - DACH - 8 + b * 8.0f, 60, 5};
            c.fill_rect(r, DUNKEL.with_alpha(0.7f), 2);
            c.fill_rect({r.x, r.y, r.w * w, r.h}, werte[b] < 0.3 ? engine::Color::hex("#ff5050") : engine::Color::hex("#6fe07c"), 2);
        }
    }
    if (i == wischt) {
        const engine::Color leiter = engine::Color::hex("#c49a5a");
        c.line({fuss.x + 30, BODEN_Y}, {k.x + 18, k.y + 30}, leiter, 4);
        c.line({fuss.x + 48, BODEN_Y}, {k.x + 36, k.y + 30}, leiter, 4);
        for (int s = 1; s < 8; ++s) {
            const float t = s / 8.0f;
            const float x0 = fuss.x + 30 + (k.x + 18 - fuss.x - 30) * t;
            const float y0 = BODEN_Y + (k.y + 30 - BODEN_Y) * t;
            c.line({x0, y0}, {x0 + 18, y0}, leiter, 3);
        }
    }
    _zeichne_tiere(c, i);
}

void LaternenViertel::_zeichne_tiere(engine::Canvas& c, int i) const {
    const Laterne& l = modell.strasse().laternen[static_cast<size_t>(i)];
    const engine::Vec2 k = _kopf(i);
    if (l.katze > 0) {
        const engine::Vec2 p{k.x, k.y - DACH - 30};
        const engine::Color fell = engine::Color::hex("#101018");
        c.fill_circle({p.x, p.y + 8}, 14, fell);
        c.fill_circle({p.x + 4, p.y - 8}, 9, fell);
        const engine::Vec2 ohr1[3] = {{p.x - 4, p.y - 12}, {p.x + 1, p.y - 12}, {p.x - 3, p.y - 21}};
        const engine::Vec2 ohr2[3] = {{p.x + 7, p.y - 12}, {p.x + 12, p.y - 12}, {p.x + 11, p.y - 21}};
        c.fill_polygon(ohr1, fell);
        c.fill_polygon(ohr2, fell);
        c.fill_circle({p.x + 1, p.y - 9}, 1.8f, engine::Color::hex("#e8f060"));
        c.fill_circle({p.x + 7, p.y - 9}, 1.8f, engine::Color::hex("#e8f060"));
        c.arc({p.x - 16, p.y + 8}, 10, static_cast<float>(M_PI) * 0.5f, static_cast<float>(M_PI) * 1.4f, fell, 3);
    }
    if (l.vogel > 0) {
        const engine::Vec2 p{k.x + 30, k.y - DACH + 30};
        c.fill_circle(p, 9, engine::Color::hex("#8a8fa8"));
        c.fill_circle({p.x + 7, p.y - 7}, 5, engine::Color::hex("#9aa0b8"));
        const engine::Vec2 schnabel[3] = {{p.x + 11, p.y - 8}, {p.x + 11, p.y - 5}, {p.x + 16, p.y - 6}};
        c.fill_polygon(schnabel, ORANGE);
        if (l.vogel < 8 && std::fmod(zeit, 0.5) < 0.25) c.text("!", {p.x, p.y - 34}, stil(22, ORANGE));
    }
    for (int m = 0; m < l.motten.size(); ++m) {
        const engine::Vec2 p = _motte_pos(i, m);
        const float flug = static_cast<float>(std::abs(std::sin(zeit * 18 + m)));
        const engine::Color fluegel{226, 214, 180, 230};
        c.fill_circle({p.x - 4, p.y - 2 * flug}, 4, fluegel);
        c.fill_circle({p.x + 4, p.y - 2 * flug}, 4, fluegel);
        c.fill_circle(p, 2, engine::Color::hex("#5a4a30"));
    }
}

void LaternenViertel::_zeichne_laeufer(engine::Canvas& c, const Laeufer& l) const {
    constexpr float HOEHE[5] = {101, 101, 88, 105, 104};
    constexpr float FPS[5] = {5.0f, 5.5f, 6.5f, 9.0f, 5.5f};
    constexpr engine::Color FARBE[5] = {engine::Color::hex("#6a6f8c"), engine::Color::hex("#b04a6a"),
                                        engine::Color::hex("#4a8ab0"), engine::Color::hex("#d07a30"),
                                        engine::Color::hex("#5a7a4a")};
    const int b = std::clamp(l.bild, 0, 4);
    const float h = HOEHE[b] * 0.93f;
    const float x = static_cast<float>(l.x);
    const float fuss = 576 + 14;
    const double takt = (zeit + l.phase) * FPS[b] * (l.angst ? 2 : 1);
    const float schwung = static_cast<float>(std::sin(takt * M_PI / 2)) * 10;
    const engine::Color haut = engine::Color::hex("#e6c4a0");
    c.line({x, fuss - h * 0.45f}, {x - schwung, fuss}, DUNKEL, 6);
    c.line({x, fuss - h * 0.45f}, {x + schwung, fuss}, DUNKEL, 6);
    c.fill_rect({x - 11, fuss - h * 0.8f, 22, h * 0.4f}, FARBE[b], 7);
    c.line({x, fuss - h * 0.75f}, {x + schwung * 0.8f, fuss - h * 0.45f}, FARBE[b], 5);
    c.fill_circle({x, fuss - h * 0.88f}, h * 0.1f, haut);
    if (b == 4) {
        const float hx = x + l.richtung * 34;
        c.fill_rect({hx - 12, fuss - 22, 24, 12}, engine::Color::hex("#8a5a30"), 5);
        c.fill_circle({hx + l.richtung * 12, fuss - 24}, 6, engine::Color::hex("#8a5a30"));
        c.line({x + 8, fuss - h * 0.5f}, {hx, fuss - 20}, DUNKEL, 1.5f);
    }
    if (l.angst) c.text("!", {x, fuss - h - 34}, stil(26, ORANGE));
}

void LaternenViertel::_zeichne_kiste(engine::Canvas& c) const {
    const float sprung = static_cast<float>(std::abs(std::sin(zeit * 4))) * 10;
    const engine::Vec2 p{KISTE_POS.x, KISTE_POS.y - sprung};
    c.fill_circle({p.x, p.y - 18}, 46, GOLD.with_alpha(0.25f));
    c.fill_rect({p.x - 26, p.y - 36, 52, 36}, engine::Color::hex("#c0392b"), 4);
    c.fill_rect({p.x - 28, p.y - 42, 56, 10}, engine::Color::hex("#e0503a"), 3);
    c.fill_rect({p.x - 8, p.y - 46, 16, 6}, MAST, 2);
    c.fill_rect({p.x - 4, p.y - 26, 8, 8}, GOLD, 2);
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
