// Drawing of the drill: the harbour under a storm veil that darkens as the wind rises, slanted
// rain, the objects on the quay by phase (growing in, rocking, tilted with a blinking warning,
// spinning away, or held by a falling sandbag and fading), the lightning and the time bar.
#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/hurrikan/hurrikan_ansicht.h"

namespace sulvan {

using namespace hurrikan;

namespace {

constexpr const char* HINTERGRUND = "bilder/hafen_hintergrund.png";
constexpr engine::Color SCHLEIER{8, 12, 44, 255};
constexpr engine::Color TINTE{10, 8, 30, 235};
constexpr int REGEN_STRICHE = 140;
constexpr float REGEN_HOEHE = engine::CANVAS_H + 60;
constexpr float REGEN_BREITE = engine::CANVAS_W + 400;  // room for the slant
constexpr double STEHT_WACHSEN_S = 0.25, SACK_FALL_S = 0.25;
constexpr float SACK_FALL_PX = 320;
constexpr engine::Rect ZEITBALKEN{440, 100, 400, 16};

// A fixed scatter for the rain: the same streaks every frame, each with its own offset.
double streuung(int i, int k) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u + static_cast<uint32_t>(k) * 40503u + 0x9e3779b9u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<double>(h % 10000) / 10000.0;
}

engine::Color mische(engine::Color a, engine::Color b, float t) {
    auto k = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {k(a.r, b.r), k(a.g, b.g), k(a.b, b.b), k(a.a, b.a)};
}

float wrap(double v, float n) {
    const double r = std::fmod(v, static_cast<double>(n));
    return static_cast<float>(r < 0 ? r + n : r);
}

void bild(engine::Canvas& c, std::string_view pfad, engine::Vec2 pos, engine::Vec2 ursprung, engine::Vec2 groesse,
          float drehung, float deckung) {
    engine::ImageDraw d;
    d.pos = pos;
    d.origin = ursprung;
    d.rotation = drehung;
    d.opacity = deckung;
    d.scale = groesse;
    c.image(std::string(pfad), d);
}

}  // namespace

void HurrikanAnsicht::_zeichne(engine::Canvas& c) const {
    const double w = m_.laeuft ? m_.wind() : WIND_RUHE;
    // The harbour's picture at full canvas size, whatever size it was painted at.
    const engine::Vec2 hg = c.image_size(HINTERGRUND);
    if (hg.x > 0 && hg.y > 0)
        bild(c, HINTERGRUND, {0, 0}, {0, 0}, {engine::CANVAS_W / hg.x, engine::CANVAS_H / hg.y}, 0, 1);
    c.fill_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H}, SCHLEIER.with_alpha(static_cast<float>(0.45 + 0.2 * w)));
    _zeichne_regen(c, w);
    for (const Ding& d : m_.dinge) _zeichne_ding(c, d);
    if (m_.blitz > 0)
        c.fill_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H},
                    engine::Color{255, 255, 255, 255}.with_alpha(static_cast<float>(0.35 * m_.blitz)));
    if (m_.laeuft) _zeichne_zeitbalken(c);
}

void HurrikanAnsicht::_zeichne_regen(engine::Canvas& c, double w) const {
    // Faster and more slanted as the wind rises; it blows from the right, as the objects fly.
    const double tempo = 620 + 780 * w;
    const double schraeg = 0.12 + 0.6 * w;
    for (int i = 0; i < REGEN_STRICHE; ++i) {
        const double eigen = 0.8 + 0.4 * streuung(i, 3);
        const double weg = zeit * tempo * eigen;
        const float y = wrap(streuung(i, 1) * REGEN_HOEHE + weg, REGEN_HOEHE) - 30;
        const float x = wrap(streuung(i, 2) * REGEN_BREITE - weg * schraeg, REGEN_BREITE) - 60;
        const float laenge = static_cast<float>(16 + 18 * streuung(i, 4) + 14 * w);
        const engine::Vec2 richtung{static_cast<float>(-schraeg), 1};
        const float norm = std::sqrt(richtung.x * richtung.x + 1);
        const engine::Color farbe = engine::Color::hex("#bff3ff").with_alpha(
            static_cast<float>(0.22 + 0.3 * streuung(i, 5)));
        c.line({x, y}, {x - richtung.x / norm * laenge, y - laenge / norm}, farbe, 1.6f);
    }
}

void HurrikanAnsicht::_zeichne_ding(engine::Canvas& c, const Ding& d) const {
    const DingArt& a = DINGE[d.art];
    const engine::Vec2 bildmass = c.image_size(std::string(a.bild));
    if (bildmass.y <= 0) return;
    const float s = a.hoehe / bildmass.y;
    const engine::Vec2 fuss{d.x + static_cast<float>(d.dx), BODEN_Y};
    const engine::Vec2 fuss_ursprung{bildmass.x / 2, bildmass.y};
    switch (d.phase) {
        case DingPhase::Steht: {
            const float g = s * static_cast<float>(0.2 + 0.8 * std::min(1.0, d.pt / STEHT_WACHSEN_S));
            bild(c, a.bild, fuss, fuss_ursprung, {g, g}, 0, 1);
            break;
        }
        case DingPhase::Wackelt: {
            // Faster and wider as its wobble time runs out.
            const double rest = d.w > 0 ? std::clamp(d.pt / d.w, 0.0, 1.0) : 1.0;
            const double winkel = (0.03 + 0.16 * rest) * std::sin(d.pt * (9 + 16 * rest));
            bild(c, a.bild, fuss, fuss_ursprung, {s, s}, static_cast<float>(winkel), 1);
            break;
        }
        case DingPhase::Rutscht: {
            const float zittern = static_cast<float>(0.04 * std::sin(zeit * 40));
            bild(c, a.bild, fuss, fuss_ursprung, {s, s}, static_cast<float>(-0.22 - 0.12 * d.pt) + zittern, 1);
            if (std::fmod(zeit, 0.3) < 0.18) {
                engine::TextStyle st;
                st.size = 34;
                st.bold = true;
                st.align = engine::Align::Center;
                st.color = engine::Color::hex("#ff4a4a");
                st.outline = 4;
                st.outline_color = TINTE;
                c.text("!", {fuss.x, BODEN_Y - a.hoehe - 46}, st);
            }
            break;
        }
        case DingPhase::Fliegt:
            // Spins about its middle; at take-off the middle stands where it stood on the quay.
            bild(c, a.bild, {d.pos.x, d.pos.y - a.hoehe / 2}, {bildmass.x / 2, bildmass.y / 2}, {s, s},
                 static_cast<float>(d.rot), 1);
            break;
        case DingPhase::Gesichert: {
            const float deckung = static_cast<float>(
                1.0 - std::clamp((d.pt - SACK_FALL_S) / (GESICHERT_S - SACK_FALL_S), 0.0, 1.0));
            bild(c, a.bild, fuss, fuss_ursprung, {s, s}, 0, deckung);
            // The sandbag drops onto the object's foot and holds it there.
            const engine::Vec2 sack = c.image_size(std::string(SANDSACK_BILD));
            if (sack.y <= 0) break;
            const float fall = static_cast<float>(1.0 - std::min(1.0, d.pt / SACK_FALL_S));
            const engine::Vec2 ziel{fuss.x, BODEN_Y + 6 - SACK_FALL_PX * fall * fall};
            bild(c, SANDSACK_BILD, ziel, {sack.x / 2, sack.y},
                 {SANDSACK_GROESSE.x / sack.x, SANDSACK_GROESSE.y / sack.y}, 0, deckung);
            break;
        }
        case DingPhase::Weg:
            break;
    }
}

void HurrikanAnsicht::_zeichne_zeitbalken(engine::Canvas& c) const {
    engine::TextStyle st;
    st.size = 18;
    st.bold = true;
    st.align = engine::Align::Center;
    st.color = {236, 240, 255, 255};
    st.outline = 3;
    st.outline_color = TINTE;
    c.text(wind_text(), {ZEITBALKEN.x + ZEITBALKEN.w / 2, ZEITBALKEN.y - 28}, st);
    const engine::Rect r = ZEITBALKEN;
    c.fill_rect({r.x - 3, r.y - 3, r.w + 6, r.h + 6}, TINTE, 9);
    const float rest = static_cast<float>(std::clamp(1.0 - m_.t / DAUER, 0.0, 1.0));
    // Warm at the start, storm red at the end.
    const engine::Color farbe = mische(engine::Color::hex("#ff5a4a"), GOLD, rest);
    if (rest > 0) c.fill_rect({r.x, r.y, r.w * rest, r.h}, farbe, 6);
    c.stroke_rect({r.x - 3, r.y - 3, r.w + 6, r.h + 6}, engine::Color{255, 214, 107, 140}, 1.5f, 9);
}

}  // namespace sulvan
