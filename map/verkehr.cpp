/*
 * Moves and draws small vehicles along fixed polylines on the city map, plus two pedal boats
 * circling on a pond. The constructor lays the paths and places the first vehicles; weiter then
 * advances them by the elapsed time, and zeichne only reads that state. A vehicle stores just its
 * distance along the path, its direction and a pause, and lage turns these into position, heading
 * and opacity for each drawing. All coordinates are map units until _zeichne_bild applies offset
 * and scale.
 */
#include "map/verkehr.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sulvan {

namespace {

constexpr engine::Vec2 TEICH{1035, 410};
constexpr float TRETBOOT_LAENGE = 26;
constexpr float MOTORBOOT_LAENGE = 38;
constexpr float MOTORBOOT_TEMPO = 14;

std::string bild_pfad(const std::string& name) {
    return "bilder/sprites/" + name + ".png";
}

// Sums the segment lengths once, because weiter and lage compare distances with the total in each
// frame. Fewer than two points give length 0.
Bahn bahn(std::string_view name, std::vector<engine::Vec2> punkte) {
    Bahn b{name, std::move(punkte), 0};
    for (size_t i = 1; i < b.punkte.size(); ++i) b.laenge += engine::distance(b.punkte[i - 1], b.punkte[i]);
    return b;
}

}  // namespace

Verkehr::Verkehr(uint64_t seed) : zufall_(seed) {
    // The lane constants index bahnen_, so the order of these three insertions must match them.
    bahnen_.push_back(bahn("hauptstrasse", {{430, 482},
                                            {520, 480},
                                            {595, 478},
                                            {645, 484},
                                            {695, 512},
                                            {770, 550},
                                            {845, 573},
                                            {920, 580},
                                            {995, 578},
                                            {1050, 565}}));
    bahnen_.push_back(bahn("hafenstrasse", {{665, 448}, {720, 420}, {780, 396}, {845, 370}, {900, 348}, {950, 328}}));
    bahnen_.push_back(bahn("hafen", {{1320, 282}, {1200, 292}, {1080, 298}, {990, 290}}));

    auto setze = [this](int b, bool rueck) {
        Fahrzeug f = _neues_auto(b, rueck);
        // Starts the car anywhere along its path, so that the streets are not empty at first with
        // all cars entering at the ends.
        f.s = static_cast<float>(zufall_.uniform(0, bahnen_[b].laenge));
        fahrzeuge_.push_back(f);
    };
    setze(HAUPTSTRASSE, false);
    setze(HAUPTSTRASSE, true);
    setze(HAUPTSTRASSE, false);
    setze(HAFENSTRASSE, false);
    setze(HAFENSTRASSE, true);

    Fahrzeug boot;
    boot.bahn = HAFEN;
    boot.s = 40;
    boot.bild = "v_motorboot";
    boot.laenge = MOTORBOOT_LAENGE;
    boot.tempo = MOTORBOOT_TEMPO;
    boot.boot = true;
    fahrzeuge_.push_back(boot);

    tretboote_[0] = {0.0, 0.12};
    tretboote_[1] = {std::numbers::pi, 0.09};
}

Fahrzeug Verkehr::_neues_auto(int b, bool rueck) {
    const AutoTyp& typ = AUTOS[static_cast<size_t>(zufall_.range(0, static_cast<int>(AUTOS.size())))];
    Fahrzeug f;
    f.bahn = b;
    f.rueck = rueck;
    f.bild = std::string(typ.bild);
    f.laenge = typ.laenge;
    f.tempo = static_cast<float>(zufall_.uniform(16, 24));
    // Slows this picture to 11.2 to 16.8 units per second instead of 16 to 24.
    if (typ.bild == "v_golf") f.tempo *= 0.7f;
    return f;
}

// Caps the speed at 90 percent of the base speed of a vehicle close ahead in the same lane and
// direction, so a car at 24 behind one at 16 drops to 14.4 and falls back. Paused vehicles are not
// drawn and hold nobody up.
float Verkehr::_tempo_von(size_t i) const {
    const Fahrzeug& f = fahrzeuge_[i];
    float tempo = f.tempo;
    for (size_t j = 0; j < fahrzeuge_.size(); ++j) {
        const Fahrzeug& o = fahrzeuge_[j];
        if (j == i || o.bahn != f.bahn || o.rueck != f.rueck || o.pause > 0) continue;
        float vorsprung = o.s - f.s;
        if (vorsprung > 0 && vorsprung < f.laenge + 10) tempo = std::min(tempo, 0.9f * o.tempo);
    }
    return tempo;
}

void Verkehr::weiter(double delta) {
    uhr_ += delta;
    for (size_t i = 0; i < fahrzeuge_.size(); ++i) {
        Fahrzeug& f = fahrzeuge_[i];
        if (f.pause > 0) {
            f.pause -= delta;
            continue;
        }
        f.s += _tempo_von(i) * static_cast<float>(delta);
        // The distance counts from 0 in the vehicle's own direction, so this one test finds the
        // end of the path both ways.
        if (f.s <= bahnen_[f.bahn].laenge) continue;
        double pause = zufall_.uniform(1.5, 8.0);
        if (f.boot) {
            f.rueck = !f.rueck;
        } else {
            f = _neues_auto(f.bahn, f.rueck);
        }
        f.s = 0;
        // Set after the replacement above, which overwrites the whole record including its pause.
        f.pause = pause;
    }
    for (Tretboot& t : tretboote_) t.phase += t.tempo * delta;
}

// Walks the segments, using up the distance until it falls inside one. On the harbour path, 200
// units leave 79.6 after the first segment (120.4 long), which gives about (1120, 296). The last
// segment takes any remainder, held at its end point.
void Verkehr::punkt_auf(const Bahn& b, float weg, engine::Vec2& punkt, engine::Vec2& richtung) {
    punkt = b.punkte.empty() ? engine::Vec2{} : b.punkte.front();
    richtung = {1, 0};
    float rest = weg;
    for (size_t i = 1; i < b.punkte.size(); ++i) {
        engine::Vec2 a = b.punkte[i - 1], e = b.punkte[i];
        float l = engine::distance(a, e);
        if (rest <= l || i + 1 == b.punkte.size()) {
            // A segment of two equal points has no heading; pointing right avoids a division by
            // zero.
            richtung = l > 0 ? engine::Vec2{(e.x - a.x) / l, (e.y - a.y) / l} : engine::Vec2{1, 0};
            punkt = a + richtung * std::min(rest, l);
            return;
        }
        rest -= l;
    }
}

Lage Verkehr::lage(const Fahrzeug& f) const {
    const Bahn& b = bahnen_[f.bahn];
    Lage l;
    punkt_auf(b, f.rueck ? b.laenge - f.s : f.s, l.pos, l.richtung);
    // Must come before the sideways shift, which depends on the final heading: that puts opposing
    // traffic on opposite sides of the line.
    if (f.rueck) l.richtung = l.richtung * -1.0f;
    // Keep to the right of the centre line: the heading turned a quarter turn (y points down).
    float seite = f.bahn == HAFEN ? 3 * SPUR : SPUR;
    l.pos = l.pos + engine::Vec2{-l.richtung.y, l.richtung.x} * seite;
    // Fades to nothing at both ends, which hides the swap of cars and the turning of the boat.
    l.deckkraft = std::clamp(std::min(f.s, b.laenge - f.s) / RAND, 0.0f, 1.0f);
    return l;
}

// Size factor for depth: 0.8 at y 280 and above it on screen, 0.95 at 440, 1.1 from 600 down.
float Verkehr::tiefe(float y) {
    return 0.8f + 0.3f * std::clamp((y - 280.0f) / (600.0f - 280.0f), 0.0f, 1.0f);
}

void Verkehr::zeichne(engine::Canvas& c, engine::Vec2 versatz, float skala) const {
    for (const Tretboot& t : tretboote_) {
        engine::Vec2 pos{TEICH.x + static_cast<float>(std::cos(t.phase)) * 28,
                         TEICH.y + static_cast<float>(std::sin(t.phase)) * 10 +
                             static_cast<float>(std::sin(2 * uhr_ + t.phase)) * 0.6f};
        // Only the sign of x matters here, for mirroring; y stays 0 so the pedal boats never tilt.
        engine::Vec2 richtung{static_cast<float>(-std::sin(t.phase)), 0};
        _zeichne_bild(c, versatz, skala, "v_tretboot", TRETBOOT_LAENGE, pos, richtung, 1, false);
    }
    struct Eintrag {
        const Fahrzeug* f;
        Lage l;
    };
    std::vector<Eintrag> sichtbar;
    sichtbar.reserve(fahrzeuge_.size());
    for (const Fahrzeug& f : fahrzeuge_)
        if (f.pause <= 0) sichtbar.push_back({&f, lage(f)});
    // Farther (higher up) first, so nearer vehicles cover them.
    std::stable_sort(sichtbar.begin(), sichtbar.end(),
                     [](const Eintrag& a, const Eintrag& b) { return a.l.pos.y < b.l.pos.y; });
    for (const Eintrag& e : sichtbar)
        _zeichne_bild(c, versatz, skala, e.f->bild, e.f->laenge, e.l.pos, e.l.richtung, e.l.deckkraft, !e.f->boot);
}

void Verkehr::_zeichne_bild(engine::Canvas& c, engine::Vec2 versatz, float skala, const std::string& bild, float laenge,
                            engine::Vec2 pos, engine::Vec2 richtung, float deckkraft, bool lichter) const {
    if (deckkraft <= 0) return;
    std::string pfad = bild_pfad(bild);
    engine::Vec2 groesse = c.image_size(pfad);
    if (groesse.x <= 0 || groesse.y <= 0) return;
    // Scales the picture so that its width matches the vehicle's length, adjusted for depth and
    // map zoom.
    float s = laenge * tiefe(pos.y) * skala / groesse.x;
    // Pictures face left; heading right mirrors them. The tilt follows the heading as the
    // picture sees it, kept small so nothing drives upside down.
    bool rechts = richtung.x > 0;
    engine::Vec2 blick = rechts ? richtung : richtung * -1.0f;
    float neigung = std::clamp(std::atan2(blick.y, blick.x), -0.45f, 0.45f);

    engine::ImageDraw d;
    d.pos = versatz + pos * skala;
    d.scale = {s, s};
    // The anchor sits low in the picture, at 80 percent of its height, and the light offsets below
    // are measured from it.
    d.origin = {groesse.x / 2, groesse.y * 0.8f};
    d.rotation = neigung;
    d.flip_x = rechts;
    d.opacity = deckkraft;
    c.image(pfad, d);
    if (!lichter) return;

    // Lights sit in the picture's own frame (front at the left before mirroring).
    float cs = std::cos(neigung), sn = std::sin(neigung);
    // Repeats the mirroring, scale and rotation given to the picture, so a change to those must be
    // made here too.
    auto im_bild = [&](float x, float y) {
        float bx = (rechts ? -x : x) * s, by = y * s;
        return d.pos + engine::Vec2{bx * cs - by * sn, bx * sn + by * cs};
    };
    float w = groesse.x, h = groesse.y;
    c.fill_circle(im_bild(-0.47f * w, -0.3f * h), 0.05f * w * s,
                  engine::Color{255, 242, 179, 255}.with_alpha(0.9f * deckkraft));
    c.fill_circle(im_bild(0.47f * w, -0.35f * h), 0.035f * w * s,
                  engine::Color{255, 51, 38, 255}.with_alpha(0.8f * deckkraft));
}

}  // namespace sulvan
