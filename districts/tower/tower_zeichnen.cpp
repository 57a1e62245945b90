// Drawing of the control tower: the airfield, during a shift the landing zones tinted free or
// taken and the dashed lines to the places, then every aircraft turned to its heading over its
// shadow, the selected one's gold ring with its place's name, the fuel bars and the blinking
// fuel warning. The frame draws the floating texts above all of it.
#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/tower/tower_ansicht.h"

namespace sulvan {

using namespace tower;

namespace {

constexpr const char* HINTERGRUND = "bilder/tower_hintergrund.png";
constexpr const char* WARNUNG = "bilder/sprites/flug_warnung.png";

constexpr float GROESSE = 70;  // an aircraft on its picture's longer side
constexpr float GROESSE_ZWEIMOT = 84;
constexpr float HELI_SCHRUMPFT = 0.35f;  // a landing helicopter, by the end of its 2.2 s
constexpr engine::Vec2 SCHATTEN_VERSATZ{14, 14};
constexpr float SCHATTEN_DECKUNG = 0.25f;
constexpr float RING_RADIUS = 44;
constexpr engine::Vec2 BALKEN{44, 5};
constexpr float BALKEN_UNTER = 30;  // below the aircraft's centre
constexpr engine::Vec2 WARNUNG_VERSATZ{26, -26};
constexpr float WARNUNG_GROESSE = 0.12f;
constexpr double BLINK_TAKT = 3, BLINK_AN = 0.6;

const engine::Color BELEGT{255, 77, 51, 255};  // (1, 0.3, 0.2)
const engine::Color FREI{77, 255, 102, 255};   // (0.3, 1, 0.4)
const engine::Color SPRIT_VOLL = engine::Color::hex("#6ec3ff");
const engine::Color SPRIT_KNAPP = engine::Color::hex("#ff6b6b");
const engine::Color TINTE{10, 8, 30, 235};

engine::TextStyle namen_stil() {
    engine::TextStyle st;
    st.size = 16;
    st.bold = true;
    st.align = engine::Align::Center;
    st.color = GOLD;
    st.outline = 3;
    st.outline_color = TINTE;
    return st;
}

}  // namespace

float TowerAnsicht::flieger_groesse(const Flieger& f) const {
    const float g = f.typ == ZWEIMOT ? GROESSE_ZWEIMOT : GROESSE;
    if (f.typ != HELI || f.zustand != FlugZustand::Landet) return g;
    const auto anteil = static_cast<float>(std::clamp(f.t / HELI_LANDUNG_S, 0.0, 1.0));
    return g * (1 - HELI_SCHRUMPFT * anteil);
}

void TowerAnsicht::_zeichne(engine::Canvas& c) const {
    engine::ImageDraw hg;
    c.image(HINTERGRUND, hg);
    if (!m_.in_schicht()) return;
    _zeichne_zonen(c);
    // Lines first, then all shadows, so no aircraft lies under another's shadow.
    for (const Flieger& f : m_.flieger) {
        if (f.zustand != FlugZustand::ZumZiel || !f.ziel) continue;
        c.dashed_line(f.pos, piste_daten(*f.ziel).von, engine::Color{255, 255, 255, 128}, 2, 10, 8);
    }
    for (const Flieger& f : m_.flieger) _zeichne_flieger(c, f, true);
    // Landing ones lie lowest, the ones in the air above them.
    for (const Flieger& f : m_.flieger)
        if (f.zustand == FlugZustand::Landet) _zeichne_flieger(c, f, false);
    for (const Flieger& f : m_.flieger)
        if (f.zustand != FlugZustand::Landet) _zeichne_flieger(c, f, false);
    for (const Flieger& f : m_.flieger) _zeichne_anzeigen(c, f);
}

void TowerAnsicht::_zeichne_zonen(engine::Canvas& c) const {
    for (size_t i = 0; i < PISTEN.size(); ++i) {
        const bool belegt = m_.belegt[i] > 0;
        const engine::Color farbe = belegt ? BELEGT : FREI;
        c.fill_rect(PISTEN[i].zone, farbe.with_alpha(belegt ? 0.22f : 0.12f), 8);
        c.stroke_rect(PISTEN[i].zone, farbe.with_alpha(0.6f), 2, 8);
    }
}

void TowerAnsicht::_zeichne_flieger(engine::Canvas& c, const Flieger& f, bool schatten) const {
    const std::string bild(f.art().bild);
    const engine::Vec2 g = c.image_size(bild);
    if (g.x <= 0 || g.y <= 0) return;
    const float massstab = flieger_groesse(f) / std::max(g.x, g.y);
    engine::ImageDraw d;
    d.origin = {g.x / 2, g.y / 2};
    d.scale = {massstab, massstab};
    d.rotation = std::atan2(f.richtung.y, f.richtung.x);  // the pictures face right
    d.pos = f.pos;
    if (schatten) {
        // On the ground the shadow lies right under it.
        if (f.zustand != FlugZustand::Landet) d.pos = f.pos + SCHATTEN_VERSATZ;
        d.tint = {0, 0, 0, 255};
        d.opacity = SCHATTEN_DECKUNG;
    }
    c.image(bild, d);
}

void TowerAnsicht::_zeichne_anzeigen(engine::Canvas& c, const Flieger& f) const {
    if (m_.auswahl == f.nr) {
        c.stroke_circle(f.pos, RING_RADIUS + 1.5f, TINTE.with_alpha(0.6f), 5);
        c.stroke_circle(f.pos, RING_RADIUS, GOLD, 3);
        const engine::TextStyle st = namen_stil();
        c.text(tr(ziel_name(f.art().piste)), {f.pos.x, f.pos.y - RING_RADIUS - 8 - st.size * st.line_spacing}, st);
    }
    if (f.zustand == FlugZustand::Landet) return;
    const bool knapp = f.sprit <= WARN_SPRIT_S;
    const engine::Rect balken{f.pos.x - BALKEN.x / 2, f.pos.y + BALKEN_UNTER, BALKEN.x, BALKEN.y};
    c.fill_rect({balken.x - 1, balken.y - 1, balken.w + 2, balken.h + 2}, TINTE, 2);
    const auto anteil = static_cast<float>(std::clamp(f.sprit / SPRIT_S, 0.0, 1.0));
    c.fill_rect({balken.x, balken.y, balken.w * anteil, balken.h}, knapp ? SPRIT_KNAPP : SPRIT_VOLL, 1.5f);
    const double blink = BLINK_TAKT * zeit;
    if (!knapp || blink - std::floor(blink) >= BLINK_AN) return;
    const engine::Vec2 g = c.image_size(WARNUNG);
    engine::ImageDraw w;
    w.pos = f.pos + WARNUNG_VERSATZ;
    w.origin = {g.x / 2, g.y / 2};
    w.scale = {WARNUNG_GROESSE, WARNUNG_GROESSE};
    c.image(WARNUNG, w);
}

}  // namespace sulvan
