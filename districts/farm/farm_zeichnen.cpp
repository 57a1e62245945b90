// Drawing of the farm screen: the garden, the beds back row first (plants, modem posts and their
// spray), the selection, then every bed's water bar and line above all plants so none is hidden,
// the flying produce and the crate, the caterpillar and the raccoon.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/texte.h"
#include "districts/farm/farm_ansicht.h"
#include "districts/frame/rahmen_leiste.h"

namespace sulvan {

using namespace farm;

namespace {

constexpr engine::Color DURST_TINT{236, 206, 120, 255};  // a thirsty plant turns dull yellow
constexpr engine::Color WASSER_BLAU{90, 190, 255, 255};
constexpr engine::Color WASSER_ROT{255, 100, 90, 255};
constexpr engine::Color TINTE{10, 12, 36, 235};
constexpr engine::Color MODEM_AN{120, 255, 140, 255};
constexpr engine::Color MODEM_AUS{40, 100, 60, 255};
constexpr engine::Color TROPFEN{127, 224, 255, 255};

std::string bild(std::string_view name) {
    return "bilder/sprites/" + std::string(name) + ".png";
}

// Draws a picture with its bottom centre at pos, turned by `drehung` about that point.
void bild_unten(engine::Canvas& c, const std::string& pfad, engine::Vec2 pos, float groesse = 1, float drehung = 0,
                engine::Color tint = {255, 255, 255, 255}, float deckung = 1) {
    const engine::Vec2 g = c.image_size(pfad);
    engine::ImageDraw d;
    d.pos = pos;
    d.origin = {g.x / 2, g.y};
    d.scale = {groesse, groesse};
    d.rotation = drehung;
    d.tint = tint;
    d.opacity = deckung;
    c.image(pfad, d);
}

void bild_mitte(engine::Canvas& c, const std::string& pfad, engine::Vec2 pos, float groesse = 1) {
    const engine::Vec2 g = c.image_size(pfad);
    engine::ImageDraw d;
    d.pos = pos;
    d.origin = {g.x / 2, g.y / 2};
    d.scale = {groesse, groesse};
    c.image(pfad, d);
}

bool blinkt(double zeit, double takt, double an) {
    return std::fmod(zeit, takt) < an;
}

engine::TextStyle zeilen_stil(float k) {
    engine::TextStyle st;
    st.size = std::round(15 * std::max(0.85f, k));
    st.bold = true;
    st.align = engine::Align::Center;
    st.color = {240, 246, 255, 255};
    st.outline = 3;
    st.outline_color = TINTE;
    return st;
}

void ausrufezeichen(engine::Canvas& c, engine::Vec2 pos, engine::Color farbe) {
    engine::TextStyle st;
    st.size = 28;
    st.bold = true;
    st.align = engine::Align::Center;
    st.color = farbe;
    st.outline = 4;
    st.outline_color = TINTE;
    c.text("!", {pos.x, pos.y - st.size * st.line_spacing}, st);
}

// A half ring on the ground in front of a foot: the selected bed.
void halbring(engine::Canvas& c, engine::Vec2 mitte, float rx, float ry, engine::Color farbe, float breite) {
    constexpr int TEILE = 24;
    const float pi = std::numbers::pi_v<float>;
    engine::Vec2 vorher{mitte.x + rx, mitte.y};
    for (int n = 1; n <= TEILE; ++n) {
        const float a = pi * static_cast<float>(n) / TEILE;
        const engine::Vec2 p{mitte.x + rx * std::cos(a), mitte.y + ry * std::sin(a)};
        c.line(vorher, p, farbe, breite);
        vorher = p;
    }
}

// Where a modem post stands at a bed: at its back left corner.
engine::Vec2 pfosten_fuss(int beet) {
    return fuss(beet) + engine::Vec2{-66, -14} * skala(beet);
}

}  // namespace

void FarmAnsicht::_zeichne(engine::Canvas& c) const {
    c.image("bilder/farm_hintergrund.png", {});
    // Back row first, so the front row's plants stand before it.
    // Beds 11 to 6 are the back row, 5 to 0 the front.
    for (int i = BEETE - 1; i >= 0; --i) {
        if (m_.beet(i).modem) _zeichne_modem(c, i);
        _zeichne_pflanze(c, i);
    }
    if (m_.auswahl >= 0 && m_.auswahl < BEETE) {
        const float k = skala(m_.auswahl);
        halbring(c, fuss(m_.auswahl) + engine::Vec2{0, 4 * k}, 86 * k, 30 * k, {255, 255, 255, 220}, 4 * k);
    }
    for (int i = BEETE - 1; i >= 0; --i) _zeichne_beschriftung(c, i);
    _zeichne_ernte(c);
    _zeichne_besucher(c);
}

void FarmAnsicht::_zeichne_pflanze(engine::Canvas& c, int i) const {
    const Beet& b = m_.beet(i);
    const float k = skala(i);
    const engine::Vec2 f = fuss(i);
    if (b.leer()) {
        bild_unten(c, "bilder/sprites/samentuete.png", f + engine::Vec2{0, -2 * k}, k);
    } else {
        // Each plant sways on its own beat.
        const float wiegen = 0.035f * static_cast<float>(std::sin(zeit * 1.4 + i * 0.9));
        const engine::Color tint = b.durstig() ? DURST_TINT : engine::Color{255, 255, 255, 255};
        bild_unten(c, bild(name(b.stufe)), f, k, wiegen, tint);
    }
    if (m_.spritzer[static_cast<size_t>(i)] > 0) {
        const float rest = static_cast<float>(m_.spritzer[static_cast<size_t>(i)] / SPRITZER_S);
        bild_unten(c, "bilder/sprites/spritzer.png", f + engine::Vec2{0, 10 * k}, k * (1.0f - 0.2f * rest), 0,
                   {255, 255, 255, 255}, rest);
    }
}

void FarmAnsicht::_zeichne_modem(engine::Canvas& c, int i) const {
    const float k = skala(i);
    const engine::Vec2 p = pfosten_fuss(i);
    bild_unten(c, "bilder/sprites/modem_pfosten.png", p, k);
    const engine::Vec2 g = c.image_size("bilder/sprites/modem_pfosten.png");
    const engine::Vec2 oben_links{p.x - g.x / 2 * k, p.y - g.y * k};
    // Its light blinks 0.25 s every 1.6 s, each bed on a beat of its own.
    const engine::Vec2 lampe = oben_links + engine::Vec2{11.5f, 44} * k;
    const bool an = blinkt(zeit + i * 0.37, 1.6, 0.25);
    if (an) c.fill_circle(lampe, 9 * k, MODEM_AN.with_alpha(0.3f));
    c.fill_circle(lampe, 3.2f * k, an ? MODEM_AN : MODEM_AUS);
    // While the bed is planted the sprinkler sprays over it for 1.8 s of every 6 s.
    if (!m_.beet(i).bepflanzt()) return;
    const double phase = std::fmod(zeit + i * 0.53, 6.0);
    if (phase >= 1.8) return;
    const engine::Vec2 duese = oben_links + engine::Vec2{21, 8} * k;
    const float t = static_cast<float>(phase / 1.8);
    const float deckung = std::min(1.0f, std::min(t, 1 - t) * 6);
    for (int n = 0; n < 9; ++n) {
        // Drops fly along arcs from the nozzle over the plant, each a little further.
        const float weite = (40 + 12 * static_cast<float>(n % 5)) * k;
        const float s = std::fmod(t * 2.2f + static_cast<float>(n) * 0.137f, 1.0f);
        const engine::Vec2 pos{duese.x + weite * 1.6f * s,
                               duese.y - 46 * k * std::sin(std::numbers::pi_v<float> * s) + 30 * k * s};
        c.fill_circle(pos, 2.4f * k, TROPFEN.with_alpha(0.85f * deckung));
    }
}

void FarmAnsicht::_zeichne_beschriftung(engine::Canvas& c, int i) const {
    const Beet& b = m_.beet(i);
    const float k = skala(i);
    const engine::Vec2 f = fuss(i);
    float zeile_y = f.y + 24 * k;
    if (b.bepflanzt() && !b.welk()) {
        // The water bar: blue while the plant has enough, red below the thirst mark.
        const engine::Rect bar{f.x - 36 * k, f.y + 26 * k, 72 * k, 8 * k};
        c.fill_rect({bar.x - 2, bar.y - 2, bar.w + 4, bar.h + 4}, TINTE, 4 * k);
        const float w = bar.w * static_cast<float>(std::clamp(b.wasser, 0.0, 1.0));
        if (w > 0) c.fill_rect({bar.x, bar.y, w, bar.h}, b.wasser < DURSTIG ? WASSER_ROT : WASSER_BLAU, 3 * k);
        zeile_y = bar.y + bar.h + 3;
    }
    const std::string zeile = beet_zeile(i);
    const engine::TextStyle st = zeilen_stil(k);
    c.text(zeile, {f.x, zeile_y}, st);
    if ((b.durstig() || b.reif()) && blinkt(zeit, 1.0, 0.6))
        ausrufezeichen(c, pflanzen_spitze(i), b.reif() ? GOLD : WASSER_ROT);
}

void FarmAnsicht::_zeichne_ernte(engine::Canvas& c) const {
    if (m_.lager_von(Sorte::Melone) > 0) bild_unten(c, "bilder/sprites/melone.png", KISTE + engine::Vec2{-74, -2});
    if (m_.lager_von(Sorte::Tomate) > 0 || m_.lager_von(Sorte::Melone) > 0)
        bild_unten(c, "bilder/sprites/tomatenkiste.png", KISTE);
    const engine::Vec2 ziel = KISTE + engine::Vec2{0, -60};
    for (const Flug& f : m_.fluege) {
        if (f.t < 0) continue;
        // Along a high arc into the crate.
        const float s = static_cast<float>(std::clamp(f.t / FLUG_S, 0.0, 1.0));
        const engine::Vec2 pos{f.von.x + (ziel.x - f.von.x) * s,
                               f.von.y + (ziel.y - f.von.y) * s - 140 * std::sin(std::numbers::pi_v<float> * s)};
        bild_mitte(c, f.sorte == Sorte::Tomate ? "bilder/sprites/tomate.png" : "bilder/sprites/melone.png", pos);
    }
}

void FarmAnsicht::_zeichne_besucher(engine::Canvas& c) const {
    if (m_.raupe) {
        const engine::Vec2 p = m_.raupe_pos();
        const float k = skala(m_.raupe->beet);
        bild_mitte(c, "bilder/sprites/raupe.png", p, k);
        if (blinkt(zeit, 1.0, 0.6)) ausrufezeichen(c, p + engine::Vec2{0, -20 * k}, WASSER_ROT);
    }
    if (m_.waschbaer) {
        const Waschbaer& w = *m_.waschbaer;
        const float k = skala(w.beet);
        // A little trot while it walks.
        const float huepfen = w.am_beet_s > 0 ? 0.0f : 3.0f * std::abs(static_cast<float>(std::sin(zeit * 10)));
        bild_unten(c, "bilder/sprites/waschbaer.png", w.pos + engine::Vec2{0, -huepfen}, k);
        if (blinkt(zeit, 1.0, 0.6)) ausrufezeichen(c, w.pos + engine::Vec2{0, -90 * k}, WASSER_ROT);
    }
}

}  // namespace sulvan
