// Drawing of the lantern street, back to front: sky, street picture, light, walkers, lanterns
// with their animals and moths, apartment signs, the ball, the tool box and the radio box.
#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_ansicht.h"
#include "districts/laternen/laternen_zeichenstil.h"

namespace sulvan {

namespace {

constexpr const char* HINTERGRUND = "bilder/strasse_nacht.webp";

}  // namespace

using namespace laternen_stil;

void LaternenViertel::_zeichne(engine::Canvas& c) const {
    _zeichne_strasse(c);
    for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i) _zeichne_licht(c, i);
    for (const Laeufer& l : leben.leute) _zeichne_laeufer(c, l);
    for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i) _zeichne_laterne(c, i);
    for (const Laeufer& l : leben.leute) zeichne_angst(c, l);
    // Signs over the lamps: the light would wash them out, and a defect's picture reaches
    // across the next mast.
    _zeichne_wohnungen(c);
    if (leben.ball) _zeichne_ball(c);
    if (modell.kiste_faellig()) _zeichne_kiste(c);
    _zeichne_funk_box(c);
}

void LaternenViertel::_zeichne_strasse(engine::Canvas& c) const {
    // The picture's top edge has the sky colour, so it blends into the fill above it. Without
    // the picture (the engine reports it) only the sky shows.
    c.fill_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H}, HIMMEL);
    // Each street shows another stretch of the picture, shifted as the apartments place their
    // houses; odd streets mirror the whole scene about the screen's middle, not the picture in
    // its own box, or the houses would land elsewhere than their signs.
    const double breite = wohnung::HG_BREITE * wohnung::HG_SKALA;
    const double versatz = wohnung::strassen_versatz(modell.s_idx);
    const bool gespiegelt = modell.s_idx % 2 == 1;
    engine::ImageDraw d;
    d.pos = {static_cast<float>(gespiegelt ? engine::CANVAS_W + versatz - breite : -versatz),
             static_cast<float>(BODEN_Y - 600 * wohnung::HG_SKALA)};
    d.scale = {static_cast<float>(wohnung::HG_SKALA), static_cast<float>(wohnung::HG_SKALA)};
    d.flip_x = gespiegelt;
    c.image(HINTERGRUND, d);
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
