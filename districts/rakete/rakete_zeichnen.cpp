// Drawing of the rocket base: the night site and the landing ship, the rocket by phase with its
// vapour, flame and smoke, the course bar of the ascent, the falling booster with its altimeter,
// the big countdown and the lines across the screen, and the briefing's arrow head.
#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/rakete/rakete_ansicht.h"

namespace sulvan {

using namespace rakete;

namespace {

constexpr const char* HINTERGRUND = "bilder/rakete_hintergrund.png";
constexpr const char* RAKETE = "bilder/sprites/rakete.png";
constexpr const char* BOOSTER = "bilder/sprites/booster.png";
constexpr const char* SCHIFF_BILD = "bilder/sprites/landeschiff.png";
constexpr const char* FLAMME = "bilder/sprites/flamme.png";
constexpr const char* RAUCH = "bilder/sprites/rauch.png";

// Counted up from the point the ship's picture stands on, and constant: the slight sway added to
// that picture in _zeichne is not part of it, so the booster's height never depends on zeit.
constexpr float DECK_Y = SCHIFF.y - SCHIFF_HOEHE + 26;  // where the booster's feet touch the deck
// Reach of the ascent on screen: the pixels climbed by its end, and below it the sideways drift at
// that moment for a kurs of 1.
constexpr float AUFSTIEG_PX = 900;
constexpr float AUFSTIEG_SEITE_PX = 60;
// Tilt in radians at a kurs of 1, about 20 degrees.
constexpr float NEIGUNG = 0.35f;
constexpr double FLAMME_AB_S = 2.2;  // the engine lights in the countdown's last 0.8 s
constexpr engine::Color TINTE{16, 20, 46, 235};
constexpr engine::Color GRUEN{110, 226, 140, 150};
constexpr engine::Color VIOLETT = engine::Color::hex("#c9a8ff");
// The harbour's storm here: clouds down over the moon, waves on the sea right of the shore.
const SturmOrt STURM_ORT{365, 468, {{760, 472, 520, 60}, {840, 532, 440, 188}}};

// The default anchor is the middle of the lower edge, so pos means the foot of a standing picture.
// Flames use the upper edge instead and hang down from their nozzle, and the climbing rocket uses
// its centre so that it can tilt.
struct Bild {
    engine::Vec2 pos;
    engine::Vec2 anker{0.5f, 1.0f};  // share of the picture that lands on pos
    float groesse = 1;
    float drehung = 0;
    float deckung = 1;
};

// The anchor is a share but the origin is in picture pixels, hence the lookup of the picture's
// size first. Opacity is clamped here, so callers may pass a fade that runs slightly past its
// ends.
void zeichne_bild(engine::Canvas& c, const std::string& pfad, const Bild& b) {
    const engine::Vec2 g = c.image_size(pfad);
    engine::ImageDraw d;
    d.pos = b.pos;
    d.origin = {g.x * b.anker.x, g.y * b.anker.y};
    d.scale = {b.groesse, b.groesse};
    d.rotation = b.drehung;
    d.opacity = std::clamp(b.deckung, 0.0f, 1.0f);
    c.image(pfad, d);
}

engine::TextStyle gross_stil(float groesse, engine::Color farbe) {
    engine::TextStyle st;
    st.size = groesse;
    st.bold = true;
    st.font = engine::Font::Title;
    st.align = engine::Align::Center;
    st.color = farbe;
    st.outline = groesse > 60 ? 8 : 5;
    st.outline_color = {10, 8, 30, 240};
    return st;
}

engine::TextStyle klein_stil(engine::Align a) {
    engine::TextStyle st;
    st.size = 17;
    st.bold = true;
    st.align = a;
    st.color = {240, 236, 255, 255};
    st.outline = 3;
    st.outline_color = {8, 6, 24, 235};
    return st;
}

// A point turned by angle a about centre m.
engine::Vec2 gedreht(engine::Vec2 p, engine::Vec2 m, float a) {
    // Screen y grows downwards, so a positive angle turns clockwise: a point straight below the
    // centre moves to the left while the top leans right.
    const float s = std::sin(a), k = std::cos(a);
    const engine::Vec2 d = p - m;
    return {m.x + d.x * k - d.y * s, m.y + d.x * s + d.y * k};
}

// A gold arrow head pointing down at tip, on a dark rim.
void pfeilspitze(engine::Canvas& c, engine::Vec2 spitze) {
    // The rim is a slightly larger triangle and has to be filled first, or it would cover the gold
    // one.
    const engine::Vec2 rand[3] = {
        {spitze.x - 15, spitze.y - 21}, {spitze.x + 15, spitze.y - 21}, {spitze.x, spitze.y + 3}};
    c.fill_polygon(rand, {20, 14, 40, 200});
    const engine::Vec2 dreieck[3] = {{spitze.x - 12, spitze.y - 18}, {spitze.x + 12, spitze.y - 18}, spitze};
    c.fill_polygon(dreieck, GOLD);
}

}  // namespace

// The foot leaves the pad slowly and gains speed, as the share of the ascent is raised to 1.7.
// Halfway through, a is 0.5 and the climb is about 0.31 * 900 = 277 px; with a kurs of 1 the drift
// is then 30 px. The drift is scaled by a as well, so the rocket starts exactly on RAMPE whatever
// the kurs.
engine::Vec2 RaketeAnsicht::raketen_fuss() const {
    if (m_.phase != Phase::Aufstieg) return RAMPE;
    const auto a = static_cast<float>(std::clamp(m_.t_phase / AUFSTIEG_S, 0.0, 1.0));
    return {RAMPE.x + static_cast<float>(m_.kurs) * AUFSTIEG_SEITE_PX * a, RAMPE.y - std::pow(a, 1.7f) * AUFSTIEG_PX};
}

float RaketeAnsicht::raketen_neigung() const {
    return m_.phase == Phase::Aufstieg ? static_cast<float>(m_.kurs) * NEIGUNG : 0.0f;
}

// A hoehe of 0 puts the feet on the deck, and greater heights move them up by that share of
// BOOSTER_FALL_PX.
engine::Vec2 RaketeAnsicht::booster_fuss() const {
    return {SCHIFF.x, DECK_Y - static_cast<float>(m_.hoehe) * BOOSTER_FALL_PX};
}

// Layers are painted back to front, so the order of the calls decides what covers what. Movement
// is worked out from zeit and the model's values on each call; nothing is stored between frames.
void RaketeAnsicht::_zeichne(engine::Canvas& c) const {
    // The harbour's storm darkens the base too, with its clouds, rain and rough sea.
    engine::ImageDraw hg;
    // At 0 the tint is white and leaves the picture as it is; at 1 it is 155, 155, 175, darker and
    // bluer. The casts need a strength from 0 to 2.55, beyond which a channel would leave the
    // range of a byte.
    const float s = sturm_.staerke();
    hg.tint = {static_cast<uint8_t>(255 - 100 * s), static_cast<uint8_t>(255 - 100 * s),
               static_cast<uint8_t>(255 - 80 * s), 255};
    c.image(HINTERGRUND, hg);
    // The rocket and the gantry stand in front of the low clouds; the rain falls in front of all.
    sturm_.zeichne_see(c, zeit, STURM_ORT);
    sturm_.zeichne_wolken(c, zeit, STURM_ORT);
    const float wiegen = 1.5f * static_cast<float>(std::sin(zeit * 1.3));
    zeichne_bild(c, SCHIFF_BILD, {.pos = {SCHIFF.x, SCHIFF.y + wiegen}});
    _zeichne_rakete(c);
    _zeichne_landung(c);
    sturm_.zeichne_regen(c, zeit);
    if (m_.phase == Phase::Aufstieg) _zeichne_kursbalken(c);
    _zeichne_hinweise(c);
    if (m_.pfeil_an_rakete()) {
        // Swings by 6 px either way, which keeps the tip 2 to 14 px above the rocket's height.
        const float hub = 6.0f * static_cast<float>(std::sin(5.0 * zeit));
        pfeilspitze(c, {RAMPE.x, RAMPE.y - RAKETE_HOEHE - 8 + hub});
    }
}

// Draws what stands on or climbs from the pad. Frei, Landung and Ergebnis end in the default
// branch and leave the pad empty; the booster of the last two is drawn by _zeichne_landung.
void RaketeAnsicht::_zeichne_rakete(engine::Canvas& c) const {
    const Phase p = m_.phase;
    const auto t = static_cast<float>(m_.t_phase);
    // Two sines of different speed keep the flame from pulsing evenly; the factor stays between
    // 0.9 and 1.1.
    const auto flacker = static_cast<float>(1.0 + 0.06 * std::sin(zeit * 47) + 0.04 * std::sin(zeit * 29));
    switch (p) {
        case Phase::Aufbau: {
            // The rocket takes shape: from a faint outline to full colour, sparks at the arms.
            const double dauer = m_.missionen == 0 ? AUFBAU_ERSTE_H : AUFBAU_H;
            // rest_h counts down, so the share done is one minus what is left. It has to be
            // divided by the length this build started with, which differs for the first mission.
            // With half the time left the rocket is drawn at 0.35 + 0.325 = 0.675 opacity.
            const auto fertig = static_cast<float>(std::clamp(1.0 - m_.rest_h / dauer, 0.0, 1.0));
            zeichne_bild(c, RAKETE, {.pos = RAMPE, .deckung = 0.35f + 0.65f * fertig});
            for (int i = 0; i < 3; ++i) {
                // Each spark is lit for 35 % of its cycle, and the offset of 0.37 per spark keeps
                // the three from flashing together.
                if (std::fmod(zeit * 3.0 + i * 0.37, 1.0) < 0.35) {
                    const engine::Vec2 funke{RAMPE.x - 48, 330.0f + 110.0f * static_cast<float>(i)};
                    c.fill_circle(funke, 7, engine::Color::hex("#ffd66b").with_alpha(0.35f));
                    c.fill_circle(funke, 2.5f, engine::Color::hex("#fff3c4"));
                }
            }
            return;
        }
        case Phase::Bereit:
        case Phase::Betankt:
            zeichne_bild(c, RAKETE, {.pos = RAMPE});
            if (p == Phase::Betankt) {
                // Vapour of the cold fuel drifting off the rocket's side: soft white puffs.
                for (int i = 0; i < 4; ++i) {
                    // Each puff runs from 0 to 1 and starts over, the four a quarter of a cycle
                    // apart. Its opacity falls to 0 as lauf nears 1, so the jump back to the
                    // rocket's side is not seen.
                    const auto lauf = static_cast<float>(std::fmod(zeit * 0.45 + i * 0.25, 1.0));
                    const engine::Vec2 ort{RAMPE.x + 34 + lauf * 46,
                                           RAMPE.y - 70 - 62.0f * static_cast<float>(i) - lauf * 24};
                    const float r = 9 + 14 * lauf;
                    const engine::Color dampf = engine::Color::hex("#e8e4f4").with_alpha(0.32f * (1 - lauf));
                    c.fill_circle(ort, r, dampf);
                    c.fill_circle({ort.x + r * 0.7f, ort.y + r * 0.2f}, r * 0.75f, dampf);
                    c.fill_circle({ort.x - r * 0.6f, ort.y + r * 0.3f}, r * 0.6f, dampf);
                }
            }
            return;
        case Phase::Countdown: {
            zeichne_bild(c, RAKETE, {.pos = RAMPE});
            if (t < FLAMME_AB_S) return;
            // Grows from 0 to 1 between 2.2 s and 3 s; at 2.6 s it is 0.5 and the flame has 0.65
            // of its size before flickering. The 0.8 is the rest of the three seconds after
            // FLAMME_AB_S, so the two must be changed together.
            const float an = std::clamp((t - static_cast<float>(FLAMME_AB_S)) / 0.8f, 0.0f, 1.0f);
            zeichne_bild(
                c, FLAMME,
                {.pos = {RAMPE.x, RAMPE.y - 10}, .anker = {0.5f, 0.0f}, .groesse = (0.3f + 0.7f * an) * flacker});
            // One cloud on each side. At full thrust they stand 130 px out at scale 1 and opacity
            // 0.9, the very values the ascent starts from, so the smoke does not jump when the
            // phase changes.
            for (int seite : {-1, 1})
                zeichne_bild(c, RAUCH,
                             {.pos = {RAMPE.x + seite * (60 + 70 * an), RAMPE.y + 34},
                              .groesse = 0.35f + 0.65f * an,
                              .deckung = 0.9f});
            return;
        }
        case Phase::Aufstieg: {
            // Smoke left behind on the pad, drifting apart and fading.
            const float a = std::clamp(t / static_cast<float>(AUFSTIEG_S), 0.0f, 1.0f);
            for (int seite : {-1, 1})
                zeichne_bild(c, RAUCH,
                             {.pos = {RAMPE.x + seite * (130 + 90 * a), RAMPE.y + 34},
                              .groesse = 1.0f + 0.3f * a,
                              .deckung = 0.9f * (1 - a)});
            const engine::Vec2 fuss = raketen_fuss();
            const float neigung = raketen_neigung();
            const engine::Vec2 mitte{fuss.x, fuss.y - RAKETE_HOEHE / 2};
            // The nozzle is turned about the same centre as the rocket's picture, which keeps the
            // flame attached to the tilted tail.
            const engine::Vec2 duese = gedreht({fuss.x, fuss.y - 10}, mitte, neigung);
            zeichne_bild(c, FLAMME,
                         {.pos = duese, .anker = {0.5f, 0.0f}, .groesse = 1.1f * flacker, .drehung = neigung});
            zeichne_bild(c, RAKETE, {.pos = mitte, .anker = {0.5f, 0.5f}, .drehung = neigung});
            return;
        }
        default:
            return;
    }
}

void RaketeAnsicht::_zeichne_kursbalken(engine::Canvas& c) const {
    const engine::Rect& r = KURS_BALKEN;
    const float mitte = r.x + r.w / 2;
    c.fill_rect({r.x - 3, r.y - 3, r.w + 6, r.h + 6}, TINTE, 10);
    c.fill_rect(r, {40, 36, 86, 230}, 8);
    // The marker covers half the width for a kurs of 1, so a centred zone of this share ends at a
    // kurs of plus and minus gruen: with 0.4, its edges lie where the marker stands at -0.4 and
    // 0.4.
    const auto gruen = static_cast<float>(m_.typ().gruen) * r.w;
    c.fill_rect({mitte - gruen / 2, r.y + 3, gruen, r.h - 6}, GRUEN, 5);
    c.line({mitte, r.y + 4}, {mitte, r.y + r.h - 4}, {255, 255, 255, 90}, 2);
    c.stroke_rect(r, VIOLETT.with_alpha(0.8f), 2, 8);
    // Clamped so that the marker stops at the end of the bar.
    const float x = mitte + static_cast<float>(std::clamp(m_.kurs, -1.0, 1.0)) * r.w / 2;
    c.fill_rect({x - 5, r.y - 8, 10, r.h + 16}, {20, 14, 40, 220}, 4);
    c.fill_rect({x - 3, r.y - 6, 6, r.h + 12}, GOLD, 3);
    // Centres the captions on the bar: 17 is the size set in klein_stil and 1.2 its line height,
    // so a new size there needs a change here.
    const float mitte_y = r.y + r.h / 2 - 17 * 1.2f / 2;
    c.text("<< " + tr("R_LINKS"), {r.x - 12, mitte_y}, klein_stil(engine::Align::Right));
    c.text(tr("R_RECHTS") + " >>", {r.x + r.w + 12, mitte_y}, klein_stil(engine::Align::Left));
    engine::TextStyle st = klein_stil(engine::Align::Center);
    st.size = 19;
    c.text(kurs_text(), {mitte, r.y - 32}, st);
}

void RaketeAnsicht::_zeichne_landung(engine::Canvas& c) const {
    const Phase p = m_.phase;
    if (p == Phase::Landung) {
        const engine::Vec2 fuss = booster_fuss();
        // A negative landezuendung means the engine has not been lit; from 0 up it is the height
        // at which it was.
        if (m_.landezuendung >= 0) {
            const auto flacker = static_cast<float>(1.0 + 0.08 * std::sin(zeit * 43));
            zeichne_bild(c, FLAMME, {.pos = {fuss.x, fuss.y - 14}, .anker = {0.5f, 0.0f}, .groesse = 0.5f * flacker});
        }
        zeichne_bild(c, BOOSTER, {.pos = fuss});
        _zeichne_hoehenmesser(c);
        return;
    }
    // With the result open: the booster standing on the deck, or the smoke of its wreck.
    if (p != Phase::Ergebnis) return;
    if (m_.ergebnis.gelandet)
        zeichne_bild(c, BOOSTER, {.pos = {SCHIFF.x, DECK_Y}});
    else
        zeichne_bild(c, RAUCH, {.pos = {SCHIFF.x + 30, DECK_Y + 10}, .groesse = 0.8f, .deckung = 0.85f});
}

// Height 0 is the lower edge and 1 the upper one, so every height is subtracted from unten.
void RaketeAnsicht::_zeichne_hoehenmesser(engine::Canvas& c) const {
    const engine::Rect& r = HOEHENMESSER;
    const float unten = r.y + r.h;
    c.fill_rect({r.x - 3, r.y - 3, r.w + 6, r.h + 6}, TINTE, 10);
    c.fill_rect(r, {40, 36, 86, 230}, 8);
    // The upper limit of the window gives the smaller y, which is why the zone starts there and
    // its height is the lower edge minus the upper.
    const float oben_gruen = unten - static_cast<float>(LANDE_FENSTER_OBEN) * r.h;
    const float unten_gruen = unten - static_cast<float>(LANDE_FENSTER_UNTEN) * r.h;
    c.fill_rect({r.x + 3, oben_gruen, r.w - 6, unten_gruen - oben_gruen}, GRUEN, 4);
    for (int i = 1; i < 10; ++i) {
        const float y = unten - r.h * static_cast<float>(i) / 10;
        c.line({r.x + 4, y}, {r.x + (i % 5 == 0 ? 18 : 11), y}, {255, 255, 255, 110}, 2);
    }
    c.stroke_rect(r, VIOLETT.with_alpha(0.8f), 2, 8);
    const float y = unten - static_cast<float>(std::clamp(m_.hoehe, 0.0, 1.0)) * r.h;
    c.fill_rect({r.x - 12, y - 5, r.w + 24, 10}, {20, 14, 40, 220}, 4);
    c.fill_rect({r.x - 10, y - 3, r.w + 20, 6}, GOLD, 3);
    if (m_.landezuendung >= 0) {
        // This line stays at the height of ignition while the gold marker sinks on, so the two can
        // be compared with the green zone.
        const float z = unten - static_cast<float>(m_.landezuendung) * r.h;
        c.line({r.x - 8, z}, {r.x + r.w + 8, z}, engine::Color::hex("#ff9a5a"), 3);
    }
    c.text(tr("R_HOEHE"), {r.x + r.w / 2, r.y - 30}, klein_stil(engine::Align::Center));
}

void RaketeAnsicht::_zeichne_hinweise(engine::Canvas& c) const {
    const Phase p = m_.phase;
    if (p == Phase::Countdown) {
        // Whole seconds passed are taken from 3: 0.4 s shows 3, 1.2 s shows 2 and 2.9 s shows 1.
        // The clamp keeps a 0 from appearing should the phase last a moment longer.
        const int zahl = std::clamp(3 - static_cast<int>(m_.t_phase), 1, 3);
        c.text(fuelle_text("%d", {zahl}), {640, 150}, gross_stil(120, GOLD));
    }
    if (m_.im_flug() && m_.autopilot) c.text(tr("R_AUTOPILOT_AKTIV"), {640, 340}, gross_stil(34, VIOLETT));
    // The call to fire goes away once the engine is lit. It also needs the autopilot off, so it
    // never shares the screen with the autopilot line above.
    if (p == Phase::Landung && m_.landezuendung < 0 && !m_.autopilot)
        c.text(tr("R_LANDE_HINWEIS"), {640, 300}, gross_stil(36, GOLD));
}

}  // namespace sulvan
