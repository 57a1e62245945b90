// Drawing of the orange grove: the background, each place with its tree (swaying, dry when
// thirsty), water bar and line, the selection, sprinklers, splashes, the crate, the oranges on
// their way to it and the parrot.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/hain/hain_ansicht.h"

namespace sulvan {

using namespace hain;

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BALKEN_B = 60, BALKEN_H = 8;
constexpr float BALKEN_Y = BODEN_Y + 16;    // the water bar under the tree's foot
constexpr float ZEILE_Y = BODEN_Y + 30;     // the line under the bar
constexpr float KISTE_FUSS = BODEN_Y + 30;  // the crate stands a little in front of the trees
constexpr float SPRINKLER_ABSTAND = 82;     // right of a place's foot
constexpr float FLUG_BOGEN = 130;           // how high an orange flies above its straight way
const engine::Vec2 KISTE_ZIEL{KISTE_X, KISTE_FUSS - 56};

constexpr engine::Color WASSER_BLAU{127, 224, 255, 255};
constexpr engine::Color WASSER_ROT{255, 110, 110, 255};
constexpr engine::Color RAHMEN_DUNKEL{12, 16, 44, 200};

// Draws a picture with its bottom centre at pos, scaled and turned about that point.
void bild_unten(engine::Canvas& c, const std::string& pfad, engine::Vec2 pos, float groesse = 1, float drehung = 0,
                float deckung = 1, bool spiegeln = false) {
    const engine::Vec2 g = c.image_size(pfad);
    engine::ImageDraw d;
    d.pos = pos;
    d.origin = {g.x / 2, g.y};
    d.scale = {groesse, groesse};
    d.rotation = drehung;
    d.opacity = deckung;
    d.flip_x = spiegeln;
    c.image(pfad, d);
}

bool blinkt(double zeit, double takt, double an) {
    return std::fmod(zeit, takt) < an;
}

engine::TextStyle zeilen_stil(float groesse = 16) {
    engine::TextStyle st;
    st.size = groesse;
    st.bold = true;
    st.align = engine::Align::Center;
    st.color = {240, 246, 255, 255};
    st.outline = 3;
    st.outline_color = {8, 10, 32, 235};
    return st;
}

void ausrufezeichen(engine::Canvas& c, engine::Vec2 pos) {
    engine::TextStyle st = zeilen_stil(30);
    st.color = GOLD;
    st.outline = 4;
    c.text("!", pos, st);
}

}  // namespace

std::string HainAnsicht::baum_bild(int platz) const {
    const Baum& b = m_.baeume[static_cast<size_t>(std::clamp(platz, 0, PLAETZE - 1))];
    switch (b.stufe) {
        case Stufe::Leer:
            return {};
        case Stufe::Setzling:
            return "bilder/sprites/baum_setzling.png";  // a thirsty sapling keeps its picture
        default:
            break;
    }
    if (b.durstig()) return "bilder/sprites/baum_trocken.png";
    switch (b.stufe) {
        case Stufe::Jung:
            return "bilder/sprites/baum_jung.png";
        case Stufe::Bluete:
            return "bilder/sprites/baum_bluete.png";
        case Stufe::Reif:
            return "bilder/sprites/baum_reif.png";
        default:
            return "bilder/sprites/baum_blatt.png";
    }
}

void HainAnsicht::_zeichne(engine::Canvas& c) const {
    c.image("bilder/hain_hintergrund.png", {});
    for (int i = 0; i < PLAETZE; ++i) _zeichne_platz(c, i);
    if (m_.lager > 0) bild_unten(c, "bilder/sprites/kiste_voll.png", {KISTE_X, KISTE_FUSS});
    for (const Spritzer& s : m_.spritzer)
        bild_unten(c, "bilder/sprites/spritzer.png", s.pos, 1.0f, 0,
                   static_cast<float>(std::clamp(s.rest / SPRITZER_S, 0.0, 1.0)));
    for (int i = 0; i < PLAETZE; ++i) _zeichne_unterzeile(c, i);
    _zeichne_flug(c);
    _zeichne_papagei(c);
}

void HainAnsicht::_zeichne_platz(engine::Canvas& c, int platz) const {
    const size_t i = static_cast<size_t>(platz);
    const Baum& b = m_.baeume[i];
    const float x = PLATZ_X[i];
    if (m_.bewaesserung) bild_unten(c, "bilder/sprites/sprinkler.png", {x + SPRINKLER_ABSTAND, BODEN_Y + 4});
    if (b.leer()) {
        _zeichne_erde(c, x);
        _zeichne_auswahl(c, platz);
        return;
    }
    const std::string bild = baum_bild(platz);
    const engine::Vec2 g = c.image_size(bild);
    const float groesse = g.y > 0 ? HainModell::hoehe(b.stufe) / g.y : 1;
    // Each tree sways at its own pace; young ones a little more.
    const float schwung = (b.stufe == Stufe::Setzling ? 0.045f : 0.018f) *
                          static_cast<float>(std::sin(zeit * 1.2 + platz * 1.7));
    bild_unten(c, bild, {x, BODEN_Y}, groesse, schwung);
    _zeichne_auswahl(c, platz);
    if (b.durstig() && b.stufe != Stufe::Setzling && blinkt(zeit, 0.9, 0.55))
        ausrufezeichen(c, {x, BODEN_Y - HainModell::hoehe(b.stufe) - 40});
}

// A patch of dug soil that waits for a sapling: a low mound lit from the upper left, with clods.
void HainAnsicht::_zeichne_erde(engine::Canvas& c, float x) const {
    const float y = BODEN_Y;
    const engine::Vec2 rand[] = {{x - 68, y + 5},  {x - 54, y - 12}, {x - 20, y - 19}, {x + 22, y - 18},
                                 {x + 56, y - 10}, {x + 68, y + 5},  {x + 40, y + 12}, {x - 40, y + 12}};
    const engine::Vec2 erde[] = {{x - 64, y + 3}, {x - 51, y - 9}, {x - 19, y - 16}, {x + 21, y - 15},
                                 {x + 53, y - 8}, {x + 64, y + 3}, {x + 38, y + 9},  {x - 38, y + 9}};
    const engine::Vec2 licht[] = {{x - 50, y - 6}, {x - 18, y - 13}, {x + 18, y - 12}, {x - 6, y - 6}, {x - 40, y - 1}};
    c.fill_polygon(rand, engine::Color::hex("#10142e"));
    c.fill_polygon(erde, engine::Color::hex("#4a3438"));
    c.fill_polygon(licht, engine::Color::hex("#6a4c4c"));
    for (const engine::Vec2 k : {engine::Vec2{-30, -2}, engine::Vec2{6, -9}, engine::Vec2{34, -2}, engine::Vec2{-8, 3}})
        c.fill_circle({x + k.x, y + k.y}, 3.5f, engine::Color::hex("#7a5a58"));
}

// A gold smile under the tree's foot marks the place the buttons act on.
void HainAnsicht::_zeichne_auswahl(engine::Canvas& c, int platz) const {
    if (platz != m_.auswahl) return;
    const float x = PLATZ_X[static_cast<size_t>(platz)];
    c.arc({x, BODEN_Y - 148}, 156, 0.33f * PI, 0.67f * PI, engine::Color{20, 14, 40, 200}, 10);
    c.arc({x, BODEN_Y - 148}, 156, 0.33f * PI, 0.67f * PI, GOLD, 5);
}

void HainAnsicht::_zeichne_unterzeile(engine::Canvas& c, int platz) const {
    const size_t i = static_cast<size_t>(platz);
    const Baum& b = m_.baeume[i];
    const float x = PLATZ_X[i];
    if (!b.leer()) {
        const engine::Rect balken{x - BALKEN_B / 2, BALKEN_Y, BALKEN_B, BALKEN_H};
        c.fill_rect({balken.x - 2, balken.y - 2, balken.w + 4, balken.h + 4}, RAHMEN_DUNKEL, 5);
        const float voll = static_cast<float>(std::clamp(b.wasser, 0.0, 1.0));
        if (voll > 0)
            c.fill_rect({balken.x, balken.y, balken.w * voll, balken.h}, b.wasser < DURSTIG ? WASSER_ROT : WASSER_BLAU,
                        3);
    }
    const engine::TextStyle st = zeilen_stil();
    const std::string zeile = platz_zeile(platz);
    const engine::Vec2 mass = c.measure_text(zeile, st);
    c.fill_rect({x - mass.x / 2 - 9, ZEILE_Y - 3, mass.x + 18, mass.y + 6}, RAHMEN_DUNKEL, 10);
    c.text(zeile, {x, ZEILE_Y}, st);
}

void HainAnsicht::_zeichne_flug(engine::Canvas& c) const {
    for (const FliegendeOrange& o : m_.fliegend) {
        if (o.t < 0) continue;
        const auto t = static_cast<float>(o.t);
        engine::Vec2 p = o.von + (KISTE_ZIEL - o.von) * t;
        p.y -= FLUG_BOGEN * std::sin(PI * t);
        engine::ImageDraw d;
        const engine::Vec2 g = c.image_size("bilder/sprites/orange.png");
        d.pos = p;
        d.origin = {g.x / 2, g.y / 2};
        d.rotation = 6 * t;
        c.image("bilder/sprites/orange.png", d);
    }
}

void HainAnsicht::_zeichne_papagei(engine::Canvas& c) const {
    if (!m_.papagei) return;
    const Papagei& p = *m_.papagei;
    const engine::Vec2 g = c.image_size("bilder/sprites/papagei.png");
    engine::ImageDraw d;
    // It hovers at its tree and bobs in flight; the wing beat squeezes the picture.
    const auto schlag = static_cast<float>(std::sin(zeit * (p.angekommen ? 7.0 : 11.0)));
    d.pos = {p.pos.x, p.pos.y + 3.0f * schlag};
    d.origin = {g.x / 2, g.y / 2};
    d.scale = {1.0f, 0.86f + 0.14f * std::abs(schlag)};
    d.flip_x = p.fliegt_weg;  // it faces the way it flies
    c.image("bilder/sprites/papagei.png", d);
    if (!p.fliegt_weg && blinkt(zeit, 0.8, 0.5)) ausrufezeichen(c, {p.pos.x, p.pos.y - g.y / 2 - 34});
}

}  // namespace sulvan
