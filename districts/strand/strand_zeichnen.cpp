// Drawing of the beach screen: the background (darker in the storm), the lamps' light, litter,
// nests with their fences and lines, hatchlings, the crab, the lamps with their radios, the
// selection and the harbour's storm. Back to front: what lies higher up the sand is farther away.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "districts/frame/rahmen_leiste.h"
#include "districts/strand/strand_ansicht.h"

namespace sulvan {

using namespace strand;

namespace {

constexpr const char* HINTERGRUND = "bilder/strand_nacht.png";
constexpr const char* MUELL_BILD[MUELL_ARTEN] = {
    "bilder/sprites/muell_flasche.png",  "bilder/sprites/muell_dose.png", "bilder/sprites/muell_tuete.png",
    "bilder/sprites/muell_flipflop.png", "bilder/sprites/muell_netz.png", "bilder/sprites/muell_becher.png"};
constexpr const char* BABY_BILD[4] = {"bilder/sprites/baby_lauf_1.png", "bilder/sprites/baby_lauf_2.png",
                                      "bilder/sprites/baby_lauf_3.png", "bilder/sprites/baby_lauf_4.png"};
constexpr const char* KEGEL = "bilder/sprites/strand_lichtkegel.png";
constexpr const char* SCHEIN = "bilder/sprites/strand_lichtschein.png";

// The background's tint: a cool night, much darker while the storm rages.
constexpr engine::Color NACHT{217, 217, 242, 255};        // 0.85, 0.85, 0.95
constexpr engine::Color STURM_NACHT{128, 133, 158, 255};  // 0.5, 0.52, 0.62
// What stands on the sand loses some of its colour under the storm too, less than the ground.
constexpr engine::Color STURM_DING{180, 186, 210, 255};
// White lamps shine a cold cyan-white, amber ones a weaker warm light.
constexpr engine::Color LICHT_WEISS{225, 250, 255, 255};
constexpr engine::Color LICHT_AMBER{255, 176, 72, 255};
constexpr float GLAS_Y = LAMPE_FUSS_Y - 193;  // middle of a lamp's glass
constexpr float NEST_MITTE_Y = 40;            // the nest pictures' mound centre, from their top
constexpr double NEST_RISS_H = 0.5, NEST_OFFEN_H = 0.12;
constexpr engine::Color TINTE{16, 20, 46, 255};
// The harbour's storm over the beach: clouds down to the headland, waves on the open sea, nearer
// in only where no palm, hut, umbrella or pier stands in front of the water.
const SturmOrt STURM_ORT{250, 300, {{0, 304, engine::CANVAS_W, 34}, {200, 338, 590, 72}, {960, 338, 190, 72}}};

void bild(engine::Canvas& c, const char* pfad, engine::Vec2 pos, engine::Vec2 ursprung, float drehung = 0,
          engine::Color farbe = {}, float deckung = 1, engine::Vec2 groesse = {1, 1}) {
    engine::ImageDraw d;
    d.pos = pos;
    d.origin = ursprung;
    d.rotation = drehung;
    d.tint = farbe;
    d.opacity = deckung;
    d.scale = groesse;
    c.image(pfad, d);
}

// An ellipse drawn as a ring of short lines (the canvas strokes circles only).
void ellipse_linie(engine::Canvas& c, engine::Vec2 m, float rx, float ry, engine::Color farbe, float breite) {
    constexpr int N = 32;
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < N; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / N, b = 2 * pi * static_cast<float>(i + 1) / N;
        c.line({m.x + rx * std::cos(a), m.y + ry * std::sin(a)}, {m.x + rx * std::cos(b), m.y + ry * std::sin(b)},
               farbe, breite);
    }
}

engine::TextStyle zeilen_stil() {
    engine::TextStyle st;
    st.size = 15;
    st.bold = true;
    st.align = engine::Align::Center;
    st.color = {240, 246, 255, 255};
    st.outline = 3;
    st.outline_color = {8, 10, 32, 235};
    return st;
}

bool blinkt(double zeit, double takt, double an) {
    return std::fmod(zeit, takt) < an;
}

}  // namespace

void StrandAnsicht::_zeichne(engine::Canvas& c) const {
    const bool sturm = m_._sturm();
    bild(c, HINTERGRUND, {0, 0}, {0, 0}, 0, sturm ? STURM_NACHT : NACHT);
    sturm_.zeichne_see(c, zeit, STURM_ORT);
    _zeichne_licht(c);

    // Litter over the nests: a click takes the piece before the nest under it.
    for (const Nest& n : m_.nester) _zeichne_nest(c, n);
    for (const Muell& x : m_.muell)
        bild(c, MUELL_BILD[std::clamp(x.art, 0, MUELL_ARTEN - 1)], x.pos, {24, 24}, static_cast<float>(x.dreh),
             _farbe());
    _zeichne_babys(c);
    _zeichne_krabbe(c);
    _zeichne_lampen(c);
    sturm_.zeichne_wolken(c, zeit, STURM_ORT);
    sturm_.zeichne_regen(c, zeit);
}

void StrandAnsicht::_zeichne_licht(engine::Canvas& c) const {
    for (int s = 0; s < LAMPEN; ++s) {
        const bool amber = m_.lampen[static_cast<size_t>(s)].amber;
        const engine::Color farbe = amber ? LICHT_AMBER : LICHT_WEISS;
        const float x = LAMPE_X[static_cast<size_t>(s)];
        bild(c, SCHEIN, {x, LAMPE_FUSS_Y - 4}, {128, 32}, 0, farbe, amber ? 0.45f : 0.75f, {1.15f, 1.1f});
        bild(c, KEGEL, {x, GLAS_Y}, {128, 0}, 0, farbe, amber ? 0.45f : 0.8f, {1.0f, 0.85f});
    }
}

void StrandAnsicht::_zeichne_zaun(engine::Canvas& c, engine::Vec2 ort, bool vorne) const {
    // Eight posts on a ring round the nest with a rope between them; the back half is drawn
    // before the nest and the front half after it.
    constexpr int PFOSTEN = 8;
    const float pi = std::numbers::pi_v<float>;
    auto punkt = [&](int i) {
        const float a = 2 * pi * (static_cast<float>(i) + 0.5f) / PFOSTEN;
        return engine::Vec2{ort.x + 58 * std::cos(a), ort.y + 4 + 26 * std::sin(a)};
    };
    const engine::Color holz{138, 106, 90, 255}, seil{232, 220, 200, 255};
    for (int i = 0; i < PFOSTEN; ++i) {
        const engine::Vec2 a = punkt(i), b = punkt(i + 1);
        const bool hier_vorne = a.y + b.y > 2 * (ort.y + 4);
        if (hier_vorne != vorne) continue;
        c.line({a.x, a.y - 14}, {b.x, b.y - 14}, TINTE, 4);
        c.line({a.x, a.y - 14}, {b.x, b.y - 14}, seil, 2);
    }
    for (int i = 0; i < PFOSTEN; ++i) {
        const engine::Vec2 p = punkt(i);
        if ((p.y > ort.y + 4) != vorne) continue;
        c.fill_rect({p.x - 3.5f, p.y - 20, 7, 22}, TINTE, 2);
        c.fill_rect({p.x - 2, p.y - 19, 4, 20}, holz, 1.5f);
    }
}

void StrandAnsicht::_zeichne_nest(engine::Canvas& c, const Nest& n) const {
    const engine::Vec2 ort = NEST_ORT[static_cast<size_t>(std::clamp(n.platz, 0, PLAETZE - 1))];
    const Nest* gewaehlt = m_.gewaehltes_nest();
    if (gewaehlt && gewaehlt->kennung == n.kennung)
        ellipse_linie(c, {ort.x, ort.y + 6}, 66, 30, GOLD.with_alpha(0.9f), 4);
    if (n.zaun) _zeichne_zaun(c, ort, false);

    const char* pfad = "bilder/sprites/nest_offen.png";
    float wackeln = 0, drehung = 0;
    if (n.rest_h > NEST_RISS_H) {
        pfad = "bilder/sprites/nest_zu.png";
    } else if (n.rest_h > NEST_OFFEN_H) {
        pfad = "bilder/sprites/nest_riss.png";
    } else {
        // About to hatch: the sand shivers.
        wackeln = 2.0f * static_cast<float>(std::sin(zeit * 40));
        drehung = 0.04f * static_cast<float>(std::sin(zeit * 31));
    }
    bild(c, pfad, {ort.x + wackeln, ort.y}, {48, NEST_MITTE_Y}, drehung, _farbe());
    if (n.zaun) _zeichne_zaun(c, ort, true);
    c.text(StrandModell::nest_zeile(n), {ort.x, ort.y + 34}, zeilen_stil());
}

void StrandAnsicht::_zeichne_babys(engine::Canvas& c) const {
    for (const Baby& b : m_.babys) {
        // The pictures look up the screen; turned to face where the hatchling crawls.
        const engine::Vec2 d = b.ziel - b.pos;
        const float drehung = std::atan2(d.x, -d.y);
        const int bildnr = b.warte > 0 ? 0 : static_cast<int>(b.phase) % 4;
        bild(c, BABY_BILD[std::abs(bildnr)], b.pos, {20, 20}, drehung, _farbe());
        if (b.verirrt && blinkt(zeit, 0.6, 0.4)) {
            engine::TextStyle st = zeilen_stil();
            st.size = 22;
            st.color = engine::Color::hex("#ffd66b");
            c.text("!", {b.pos.x, b.pos.y - 40}, st);
        }
    }
}

void StrandAnsicht::_zeichne_krabbe(engine::Canvas& c) const {
    if (!m_.krabbe) return;
    const Krabbe& k = *m_.krabbe;
    // Scuttling sideways with a little rock; a leaving crab hurries and fades as it goes.
    const float wippen = 0.08f * static_cast<float>(std::sin(zeit * (k.geht ? 24 : 14)));
    bild(c, "bilder/sprites/krabbe.png", k.pos, {36, 44}, wippen, _farbe(), k.geht ? 0.85f : 1.0f);
}

void StrandAnsicht::_zeichne_lampen(engine::Canvas& c) const {
    const std::optional<int> gewaehlt = m_.gewaehlte_lampe();
    for (int s = 0; s < LAMPEN; ++s) {
        const Lampe& l = m_.lampen[static_cast<size_t>(s)];
        const float x = LAMPE_X[static_cast<size_t>(s)];
        if (gewaehlt == s) ellipse_linie(c, {x, LAMPE_FUSS_Y - 4}, 42, 11, GOLD.with_alpha(0.9f), 4);
        if (l.funk) {
            // The radio: a whip antenna on the hood with a green light that blinks.
            const engine::Vec2 fuss{x + 10, LAMPE_FUSS_Y - 226}, spitze{x + 18, LAMPE_FUSS_Y - 262};
            c.line(fuss, spitze, TINTE, 4);
            c.line(fuss, spitze, {200, 204, 228, 255}, 2);
            const bool an = blinkt(zeit + 0.4 * s, 1.5, 0.25);
            if (an) c.fill_circle(spitze, 11, engine::Color{120, 255, 140, 80});
            c.fill_circle(spitze, 4.5f, an ? engine::Color{130, 255, 150, 255} : engine::Color{40, 110, 60, 255});
        }
        bild(c, l.amber ? "bilder/sprites/strandlaterne_amber.png" : "bilder/sprites/strandlaterne_weiss.png",
             {x, LAMPE_FUSS_Y}, {32, 240}, 0, _farbe());
    }
}

engine::Color StrandAnsicht::_farbe() const {
    return m_._sturm() ? STURM_DING : engine::Color{};
}

}  // namespace sulvan
