// The lanterns of the shown street with their light, faces, radio parts, animals and moths, and the tool box.
#include <algorithm>
#include <cmath>

#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_ansicht.h"
#include "districts/laternen/laternen_zeichenstil.h"

namespace sulvan {

using namespace laternen_stil;

namespace {

constexpr const char* BILD_AUS = "bilder/sprites/laterne_aus.png";
constexpr const char* BILD_AN = "bilder/sprites/laterne_an.png";
constexpr const char* BILD_AN_LED = "bilder/sprites/laterne_an_led.png";
constexpr const char* BILD_SCHMUTZ = "bilder/sprites/laterne_schmutz.png";
constexpr const char* BILD_SCHEIN = "bilder/sprites/licht_schein.png";
constexpr const char* BILD_KEGEL = "bilder/sprites/licht_kegel.png";
constexpr float KEGEL_BODEN_BREITE = 110;  // the cone picture's width at its bottom edge, px
constexpr float KEGEL_BREITE = 220;        // the cone's width at the ground on screen
constexpr const char* BILD_KATZE = "bilder/sprites/katze.png";
constexpr const char* BILD_TAUBE = "bilder/sprites/taube.png";
constexpr const char* BILD_MOTTE[2] = {"bilder/sprites/motte_1.png", "bilder/sprites/motte_2.png"};
constexpr const char* BILD_BALL = "bilder/sprites/ball.png";
constexpr const char* BILD_KISTE = "bilder/sprites/werkzeugkiste.png";

// The lantern picture: 366 px high, foot at the middle of the bottom edge, top of the glass
// 112 px below the top; scaled so that foot -> glass top is the 215 px mast.
constexpr float BILD_H = 366;
constexpr float BILD_GLAS_OBEN = 112;
constexpr float MASSSTAB = MAST_H / (BILD_H - BILD_GLAS_OBEN);
// Where things sit on the lamp, in screen px below the head point (the top of the glass).
constexpr float GLAS_MITTE = (147 - BILD_GLAS_OBEN) * MASSSTAB;
constexpr float GLAS_UNTEN = (184 - BILD_GLAS_OBEN) * MASSSTAB;
constexpr float LAMPE_UNTEN = (191 - BILD_GLAS_OBEN) * MASSSTAB;
constexpr float KRAGEN = (88 - BILD_GLAS_OBEN) * MASSSTAB;  // top of the brim under the roof
constexpr float KAPPE = (24 - BILD_GLAS_OBEN) * MASSSTAB;   // top of the cap on the roof
// Sprites are drawn at half their pixel size.
constexpr float SPRITE = 0.5f;

// A point given in the lantern's own frame (px right of and below the head point), turned
// with the mast's lean.
engine::Vec2 an_lampe(engine::Vec2 kopf, double schief, float dx, float dy) {
    const float w = static_cast<float>(schief * 0.9);
    return {kopf.x + dx * std::cos(w) - dy * std::sin(w), kopf.y + dx * std::sin(w) + dy * std::cos(w)};
}

// A sprite centred on its origin (in picture px) at pos, at half size.
void sprite(engine::Canvas& c, const char* bild, engine::Vec2 pos, engine::Vec2 ursprung, float drehung = 0,
            float deckkraft = 1) {
    engine::ImageDraw d;
    d.pos = pos;
    d.origin = ursprung;
    d.scale = {SPRITE, SPRITE};
    d.rotation = drehung;
    d.opacity = deckkraft;
    c.image(bild, d);
}

// Soft round light of the given radius, tinted.
void schein(engine::Canvas& c, engine::Vec2 mitte, float rx, float ry, engine::Color farbe, float deckkraft) {
    const engine::Vec2 gr = c.image_size(BILD_SCHEIN);
    if (gr.x <= 0 || deckkraft <= 0) return;
    engine::ImageDraw d;
    d.pos = mitte;
    d.origin = {gr.x / 2, gr.y / 2};
    d.scale = {2 * rx / gr.x, 2 * ry / gr.y};
    d.tint = farbe;
    d.opacity = deckkraft;
    c.image(BILD_SCHEIN, d);
}

}  // namespace

void LaternenViertel::_zeichne_licht(engine::Canvas& c, int i) const {
    const Laterne& l = modell.strasse().laternen[static_cast<size_t>(i)];
    const float h = static_cast<float>(modell._hell_von(l, i, true));
    if (h <= 0) return;
    const engine::Color farbe = l.led ? LICHT_LED : LICHT_WARM;
    const engine::Vec2 k = _kopf(i);
    const engine::Vec2 fuss{static_cast<float>(LATERNEN_X[static_cast<size_t>(i)]), BODEN_Y};
    // A pool of light on the cobbles, the cone from the glass down to it, and the glow round the glass.
    schein(c, {fuss.x, fuss.y + 2}, 130, 22, farbe, 0.7f * h);
    const engine::Vec2 kegel_gr = c.image_size(BILD_KEGEL);
    if (kegel_gr.y > 0) {
        const engine::Vec2 oben = an_lampe(k, l.schief, 0, GLAS_UNTEN - 6);
        const float dx = fuss.x - oben.x, dy = fuss.y - oben.y;
        engine::ImageDraw d;
        d.pos = oben;
        d.origin = {kegel_gr.x / 2, 0};
        d.scale = {KEGEL_BREITE / KEGEL_BODEN_BREITE, std::hypot(dx, dy) / kegel_gr.y};
        d.rotation = -std::atan2(dx, dy);
        d.tint = farbe;
        d.opacity = h;
        c.image(BILD_KEGEL, d);
    }
    const engine::Vec2 glas = an_lampe(k, l.schief, 0, GLAS_MITTE);
    schein(c, glas, 120, 120, farbe, 0.75f * h);
    schein(c, glas, 85, 85, farbe, 0.6f * h);
    schein(c, glas, 55, 55, farbe, 0.7f * h);
}

void LaternenViertel::_zeichne_laterne(engine::Canvas& c, int i) const {
    const Laterne& l = modell.strasse().laternen[static_cast<size_t>(i)];
    const engine::Vec2 k = _kopf(i);
    const engine::Vec2 fuss{static_cast<float>(LATERNEN_X[static_cast<size_t>(i)]), BODEN_Y};
    const float h = static_cast<float>(modell._hell_von(l, i, true));
    auto an = [&](float dx, float dy) { return an_lampe(k, l.schief, dx, dy); };

    // The selection ring stands behind the foot, the ladder leans on the lamp's underside.
    if (i == modell.auswahl) {
        schein(c, {fuss.x, fuss.y - 4}, 46, 14, GOLD, 0.7f);
        c.arc(fuss, 34, static_cast<float>(M_PI), static_cast<float>(2 * M_PI), GOLD, 4);
    }
    // Three layers of one picture: the lantern, its glass lit at the brightness, grime over it.
    engine::ImageDraw d;
    d.pos = fuss;
    d.origin = {std::max(1.0f, c.image_size(BILD_AUS).x) / 2, BILD_H};
    d.scale = {MASSSTAB, MASSSTAB};
    d.rotation = static_cast<float>(l.schief * 0.9);
    c.image(BILD_AUS, d);
    if (h > 0) {
        d.opacity = h;
        c.image(l.led ? BILD_AN_LED : BILD_AN, d);
    }
    if (l.schmutz > 0.02) {
        d.opacity = std::min(0.9f, 1.1f * static_cast<float>(l.schmutz));
        c.image(BILD_SCHMUTZ, d);
    }
    if (l.riss) {
        const engine::Color r{240, 240, 255, 235};
        // A star of cracks in the upper right corner, clear of the face.
        const engine::Vec2 mitte = an(14, 11);
        c.line(mitte, an(23, 4), r, 2);
        c.line(mitte, an(4, 4), r, 2);
        c.line(mitte, an(24, 23), r, 1.5f);
        c.line(mitte, an(19, 34), r, 2);
        c.line(an(19, 34), an(14, 52), r, 1.5f);
    }
    // Face on the glass: crossed eyes when dark, a smile when bright, else a frown.
    const engine::Color gesicht = DUNKEL.with_alpha(0.85f);
    for (float s : {-9.0f, 9.0f}) {
        const engine::Vec2 auge = an(s, GLAS_MITTE - 6);
        if (h <= 0.05f) {
            c.line({auge.x - 4, auge.y - 4}, {auge.x + 4, auge.y + 4}, gesicht, 2.5f);
            c.line({auge.x + 4, auge.y - 4}, {auge.x - 4, auge.y + 4}, gesicht, 2.5f);
        } else {
            c.fill_circle(auge, 3.5f, gesicht);
        }
    }
    const float w = static_cast<float>(l.schief * 0.9);
    if (h >= 0.5f)
        c.arc(an(0, GLAS_MITTE - 2), 9, 0.35f + w, static_cast<float>(M_PI) - 0.35f + w, gesicht, 2.5f);
    else
        c.arc(an(0, GLAS_MITTE + 13), 9, static_cast<float>(M_PI) + 0.45f + w, static_cast<float>(2 * M_PI) - 0.45f + w,
              gesicht, 2.5f);
    if (l.birne_h < FLACKERN_AB_H) c.text("!", an(-50, -70), stil(30, ORANGE));
    if (l.led) c.text("LED", an(0, LAMPE_UNTEN + 2), stil(14, LICHT_LED));
    if (l.funk) {
        const engine::Vec2 spitze = an(34, -DACH + 6);
        c.line(an(28, KRAGEN), spitze, DUNKEL, 4);
        c.line(an(28, KRAGEN), spitze, MAST, 2);
        const bool blink = std::fmod(zeit, 1.5) < 0.2;
        if (blink) schein(c, spitze, 14, 14, engine::Color::hex("#5dff7a"), 0.9f);
        c.fill_circle(spitze, 4, blink ? engine::Color::hex("#5dff7a") : engine::Color::hex("#2d5a36"));
        const double werte[2] = {1.0 - l.schmutz, l.birne_h / (l.led ? 500.0 : 72.0)};
        // Above the roof, or above the cat's ears while one sits there.
        const engine::Vec2 dach = an(0, -DACH);
        const float oben = l.katze > 0 ? k.y - DACH - 30 - 28 : dach.y - 20;
        for (int b = 0; b < 2; ++b) {
            const float anteil = static_cast<float>(std::clamp(werte[b], 0.0, 1.0));
            const engine::Rect r{dach.x - 30, oben + b * 8.0f, 60, 5};
            c.fill_rect(r, DUNKEL.with_alpha(0.7f), 2);
            c.fill_rect({r.x, r.y, r.w * anteil, r.h},
                        werte[b] < 0.3 ? engine::Color::hex("#ff5050") : engine::Color::hex("#6fe07c"), 2);
        }
    }
    if (i == wischt) {
        const engine::Color holm = engine::Color::hex("#c49a5a");
        const engine::Vec2 unten[2] = {{fuss.x + 32, BODEN_Y}, {fuss.x + 50, BODEN_Y}};
        const engine::Vec2 oben[2] = {an(20, LAMPE_UNTEN - 4), an(38, LAMPE_UNTEN - 4)};
        for (int s = 0; s < 2; ++s) {
            c.line(unten[s], oben[s], DUNKEL, 6);
            c.line(unten[s], oben[s], holm, 3.5f);
        }
        for (int s = 1; s < 8; ++s) {
            const float t = s / 8.0f;
            const engine::Vec2 a{unten[0].x + (oben[0].x - unten[0].x) * t, unten[0].y + (oben[0].y - unten[0].y) * t};
            const engine::Vec2 b{unten[1].x + (oben[1].x - unten[1].x) * t, unten[1].y + (oben[1].y - unten[1].y) * t};
            c.line(a, b, holm, 3);
        }
    }
    _zeichne_tiere(c, i);
}

void LaternenViertel::_zeichne_tiere(engine::Canvas& c, int i) const {
    const Laterne& l = modell.strasse().laternen[static_cast<size_t>(i)];
    const engine::Vec2 k = _kopf(i);
    // The cat's paws rest on the roof cap, 50 px below its spot; on a leaning mast the cap moves
    // aside, and the cat follows it half way so that a click on it still lands near its spot.
    // The pigeon's feet stand on the roof.
    if (l.katze > 0) {
        const engine::Vec2 kappe = an_lampe(k, l.schief, 0, KAPPE);
        sprite(c, BILD_KATZE, {(k.x + kappe.x) / 2, ((k.y + KAPPE) + kappe.y) / 2}, {56, 124});
    }
    if (l.vogel > 0) {
        const engine::Vec2 p{k.x + 30, k.y - DACH + 30};
        sprite(c, BILD_TAUBE, {p.x, p.y + 13}, {40, 61});
        if (l.vogel < 8 && std::fmod(zeit, 0.5) < 0.25) c.text("!", {p.x, p.y - 40}, stil(22, ORANGE));
    }
    for (int m = 0; m < l.motten.size(); ++m) {
        const engine::Vec2 p = _motte_pos(i, m);
        const bool offen = std::sin(zeit * 18 + m * 1.7) > 0;
        sprite(c, BILD_MOTTE[offen ? 0 : 1], p, {20, 17});
    }
}

void LaternenViertel::_zeichne_kiste(engine::Canvas& c) const {
    const float sprung = static_cast<float>(std::abs(std::sin(zeit * 4))) * 10;
    const float puls = 0.8f + 0.2f * static_cast<float>(std::sin(zeit * 3));
    schein(c, {KISTE_POS.x, KISTE_POS.y - 22}, 80, 64, GOLD, puls);
    schein(c, {KISTE_POS.x, KISTE_POS.y - 22 - sprung}, 44, 40, GOLD, puls);
    schein(c, {KISTE_POS.x, KISTE_POS.y + 2}, 46 - sprung, 8, DUNKEL, 0.5f);  // its shadow stays on the ground
    sprite(c, BILD_KISTE, {KISTE_POS.x, KISTE_POS.y - sprung}, {64, 90});
}

void LaternenViertel::_zeichne_ball(engine::Canvas& c) const {
    sprite(c, BILD_BALL, leben.ball_pos().value_or(engine::Vec2{}), {22, 22}, static_cast<float>(zeit * 7));
}

}  // namespace sulvan
