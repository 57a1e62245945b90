// The people walking along the street: a standing picture and four walk frames per figure.
#include <algorithm>
#include <cmath>

#include "districts/laternen/laternen_ansicht.h"
#include "districts/laternen/laternen_zeichenstil.h"

namespace sulvan {

using namespace laternen_stil;

namespace {

struct Figur {
    const char* stehend;
    const char* lauf[4];
    float hoehe;  // drawn height in px, before the street's 0.93
    float fps;    // walk frames per second
};

constexpr Figur FIGUREN[5] = {
    {"bilder/sprites/opa.png",
     {"bilder/sprites/opa_lauf_1.png", "bilder/sprites/opa_lauf_2.png", "bilder/sprites/opa_lauf_3.png",
      "bilder/sprites/opa_lauf_4.png"},
     101,
     5.0f},
    {"bilder/sprites/frau_einkauf.png",
     {"bilder/sprites/frau_lauf_1.png", "bilder/sprites/frau_lauf_2.png", "bilder/sprites/frau_lauf_3.png",
      "bilder/sprites/frau_lauf_4.png"},
     101,
     5.5f},
    {"bilder/sprites/kind_ball.png",
     {"bilder/sprites/kind_lauf_1.png", "bilder/sprites/kind_lauf_2.png", "bilder/sprites/kind_lauf_3.png",
      "bilder/sprites/kind_lauf_4.png"},
     88,
     6.5f},
    {"bilder/sprites/joggerin.png",
     {"bilder/sprites/joggerin_lauf_1.png", "bilder/sprites/joggerin_lauf_2.png", "bilder/sprites/joggerin_lauf_3.png",
      "bilder/sprites/joggerin_lauf_4.png"},
     105,
     9.0f},
    {"bilder/sprites/mann_hund.png",
     {"bilder/sprites/mann_hund_lauf_1.png", "bilder/sprites/mann_hund_lauf_2.png",
      "bilder/sprites/mann_hund_lauf_3.png", "bilder/sprites/mann_hund_lauf_4.png"},
     104,
     5.5f},
};

// The pictures are drawn at twice the figure's size with the feet on a line this many px above
// their bottom edge; the rows below hold the ground shadow (art/laternen/laeufer.py).
constexpr float FUSS_RAND = 6;
constexpr float MASSSTAB = 0.93f;

}  // namespace

void zeichne_laeufer(engine::Canvas& c, const Laeufer& l, double zeit, bool steht) {
    const Figur& f = FIGUREN[std::clamp(l.bild, 0, 4)];
    const char* bild = f.stehend;
    if (!steht) {
        const double takt = (zeit + l.phase) * f.fps * (l.angst ? 2 : 1);
        const auto nr = static_cast<long long>(std::floor(takt)) % 4;
        bild = f.lauf[nr < 0 ? nr + 4 : nr];
    }
    const engine::Vec2 groesse = c.image_size(bild);
    const float h = f.hoehe * MASSSTAB;
    if (groesse.y > FUSS_RAND) {
        const float s = h / (groesse.y - FUSS_RAND);
        engine::ImageDraw d;
        d.pos = {static_cast<float>(l.x), LEUTE_Y};
        d.origin = {groesse.x / 2, groesse.y - FUSS_RAND};
        d.scale = {s, s};
        d.flip_x = l.richtung < 0;
        c.image(bild, d);
    }
}

void zeichne_angst(engine::Canvas& c, const Laeufer& l) {
    if (!l.angst) return;
    const float h = FIGUREN[std::clamp(l.bild, 0, 4)].hoehe * MASSSTAB;
    c.text("!", {static_cast<float>(l.x), LEUTE_Y - h - 34}, stil(26, ORANGE));
}

void LaternenViertel::_zeichne_laeufer(engine::Canvas& c, const Laeufer& l) const {
    // An open info window holds the walkers: they stand still.
    zeichne_laeufer(c, l, zeit, fenster_offen);
}

}  // namespace sulvan
