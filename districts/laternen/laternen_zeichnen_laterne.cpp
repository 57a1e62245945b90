// The lanterns of the shown street with their light, faces, radio parts, animals and moths, and the tool box.
#include <algorithm>
#include <cmath>

#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_ansicht.h"
#include "districts/laternen/laternen_zeichenstil.h"

namespace sulvan {

using namespace laternen_stil;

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

void LaternenViertel::_zeichne_kiste(engine::Canvas& c) const {
    const float sprung = static_cast<float>(std::abs(std::sin(zeit * 4))) * 10;
    const engine::Vec2 p{KISTE_POS.x, KISTE_POS.y - sprung};
    c.fill_circle({p.x, p.y - 18}, 46, GOLD.with_alpha(0.25f));
    c.fill_rect({p.x - 26, p.y - 36, 52, 36}, engine::Color::hex("#c0392b"), 4);
    c.fill_rect({p.x - 28, p.y - 42, 56, 10}, engine::Color::hex("#e0503a"), 3);
    c.fill_rect({p.x - 8, p.y - 46, 16, 6}, MAST, 2);
    c.fill_rect({p.x - 4, p.y - 26, 8, 8}, GOLD, 2);
}

void LaternenViertel::_zeichne_ball(engine::Canvas& c) const {
    const engine::Vec2 p = _ball_pos();
    c.fill_circle(p, 11, engine::Color::hex("#e8443a"));
    c.arc(p, 7, 0.4f, 2.4f, engine::Color{255, 255, 255, 200}, 2);
}

}  // namespace sulvan
