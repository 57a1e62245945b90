// Drawing of the ranch screen, back to front: the cattle in the paddock, the automaton, the
// nest with its eggs, the trough with its level, the hens in the yard, the cows in front; then
// the captions over them, so no animal hides a caption.
#include <array>
#include <cmath>
#include <numbers>

#include "districts/frame/rahmen_leiste.h"
#include "districts/ranch/ranch_ansicht.h"

namespace sulvan {

using namespace ranch;

namespace {

constexpr float HUHN_Y = 590;  // the hens' ground line (their feet)
// The animal pictures have their feet this far above their bottom edge.
constexpr float TIER_FUSS_RAND = 7, RIND_FUSS_RAND = 6;
constexpr float RIND_MIN_H = 70, RIND_MAX_H = 115;
constexpr float KUH_H = 150;
constexpr engine::Vec2 AUTOMAT{TROG.x + 110, TROG.y - 4};  // bottom centre of its picture
constexpr engine::Vec2 AUTOMAT_LAMPE{AUTOMAT.x + 21, AUTOMAT.y - 100};
constexpr engine::Vec2 NEST_MULDE{NEST.x, NEST.y - 50};  // where the eggs lie
constexpr float PEGEL_BREITE = 120, PEGEL_HOEHE = 9;

constexpr engine::Color HELL{240, 246, 255, 255};
constexpr engine::Color HUNGER{255, 138, 90, 255};
constexpr engine::Color GRUEN{120, 230, 120, 255};
constexpr engine::Color ROT{255, 96, 96, 255};
constexpr engine::Color SCHALE{255, 246, 228, 255};
constexpr engine::Color TINTE{42, 40, 88, 255};

bool blinkt(double zeit, double takt, double an) {
    return std::fmod(zeit, takt) < an;
}

// Draws a picture with its bottom centre at pos, scaled to a height if one is given.
void bild_unten(engine::Canvas& c, const std::string& pfad, engine::Vec2 pos, float hoehe = 0, bool spiegeln = false,
                float drehung = 0) {
    const engine::Vec2 g = c.image_size(pfad);
    if (g.y <= 0) return;
    const float s = hoehe > 0 ? hoehe / g.y : 1.0f;
    engine::ImageDraw d;
    d.pos = pos;
    d.origin = {g.x / 2, g.y};
    d.scale = {s, s};
    d.flip_x = spiegeln;
    d.rotation = drehung;
    c.image(pfad, d);
}

engine::TextStyle zeilen_stil(engine::Color farbe) {
    engine::TextStyle st;
    st.size = 16;
    st.bold = true;
    st.align = engine::Align::Center;
    st.color = farbe;
    st.outline = 3;
    st.outline_color = {8, 10, 32, 235};
    return st;
}

// A caption on a dark rounded pill, centred on x with its top at y.
void zeile(engine::Canvas& c, const std::string& text, engine::Vec2 oben_mitte, engine::Color farbe = HELL) {
    if (text.empty()) return;
    const engine::TextStyle st = zeilen_stil(farbe);
    const engine::Vec2 mass = c.measure_text(text, st);
    c.fill_rect({oben_mitte.x - mass.x / 2 - 10, oben_mitte.y - 4, mass.x + 20, mass.y + 8},
                engine::Color{12, 16, 44, 190}, 10);
    c.text(text, oben_mitte, st);
}

// A blinking gold "!" beside a caption.
void ausrufe(engine::Canvas& c, engine::Vec2 pos) {
    engine::TextStyle st = zeilen_stil(GOLD);
    st.size = 26;
    c.text("!", pos, st);
}

// An egg, outlined and lit from the upper left.
void ei(engine::Canvas& c, engine::Vec2 m) {
    constexpr int N = 18;
    std::array<engine::Vec2, N> rand{}, innen{};
    for (int i = 0; i < N; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / N;
        // Narrower at the top, as an egg is (y grows downwards).
        const float rx = 7.0f * (1.0f + 0.12f * std::sin(a)), ry = 9.0f;
        rand[static_cast<size_t>(i)] = {m.x + (rx + 2) * std::cos(a), m.y + (ry + 2) * std::sin(a)};
        innen[static_cast<size_t>(i)] = {m.x + rx * std::cos(a), m.y + ry * std::sin(a)};
    }
    c.fill_polygon(rand, TINTE);
    c.fill_polygon(innen, SCHALE);
    c.fill_circle({m.x - 2.5f, m.y - 3.5f}, 2.2f, engine::Color{255, 255, 255, 220});
}

}  // namespace

void RanchAnsicht::_zeichne(engine::Canvas& c) const {
    c.image("bilder/ranch_hintergrund.png", {});
    _zeichne_rinder(c);
    if (m_.automat) bild_unten(c, "bilder/sprites/futterautomat.png", AUTOMAT);
    _zeichne_nest(c);
    _zeichne_trog(c);
    _zeichne_huehner(c);
    _zeichne_kuehe(c);

    // Captions last, over every animal.
    for (size_t i = 0; i < m_.rinder.size() && i < RIND_X.size(); ++i) {
        const Rind& r = m_.rinder[i];
        const float h = RIND_MIN_H + (RIND_MAX_H - RIND_MIN_H) * static_cast<float>(r.wachs);
        const bool gross = RanchModell::ausgewachsen(r);
        zeile(c, rind_zeile(static_cast<int>(i)), {RIND_X[i], RIND_Y - h - 30},
              gross          ? GOLD
              : m_.hungrig() ? HUNGER
                             : HELL);
    }
    for (size_t i = 0; i < m_.kuehe.size() && i < KUH_X.size(); ++i) {
        const Kuh& k = m_.kuehe[i];
        const engine::Vec2 oben{KUH_X[i], KUH_Y - KUH_H - 8};
        zeile(c, kuh_zeile(static_cast<int>(i)), oben, k.bereit ? GOLD : m_.hungrig() ? HUNGER : HELL);
        if (k.bereit && blinkt(zeit, 1.0, 0.6)) ausrufe(c, {oben.x + 62, oben.y - 8});
    }
    const engine::Vec2 nest_oben{NEST.x, NEST.y - 112};
    zeile(c, nest_zeile(), nest_oben, GOLD);
    if (m_.eier_im_nest >= NEST_PFLEGE_AB && blinkt(zeit, 1.0, 0.6)) ausrufe(c, {nest_oben.x + 50, nest_oben.y - 8});
    zeile(c, trog_zeile(), {TROG.x, TROG.y - 118}, m_.futter <= TROG_KNAPP ? HUNGER : HELL);
}

void RanchAnsicht::_zeichne_nest(engine::Canvas& c) const {
    bild_unten(c, "bilder/sprites/huhn_nest.png", NEST);
    // Up to eight eggs in the hollow, back row first; more wait under them.
    static constexpr std::array<engine::Vec2, 8> LAGE{
        {{-30, -2}, {-10, -4}, {10, -4}, {30, -2}, {-20, 6}, {0, 5}, {20, 6}, {-40, 6}}};
    const int sichtbar = std::min<int>(m_.eier_im_nest, static_cast<int>(LAGE.size()));
    for (int i = 0; i < sichtbar; ++i) ei(c, NEST_MULDE + LAGE[static_cast<size_t>(i)]);
}

void RanchAnsicht::_zeichne_trog(engine::Canvas& c) const {
    const bool voll = m_.futter > TROG_LEER_BIS;
    bild_unten(c, voll ? "bilder/sprites/trog_voll.png" : "bilder/sprites/trog_leer.png", TROG);
    // The level bar just over the trough.
    const engine::Rect pegel{TROG.x - PEGEL_BREITE / 2, TROG.y - 92, PEGEL_BREITE, PEGEL_HOEHE};
    c.fill_rect({pegel.x - 2, pegel.y - 2, pegel.w + 4, pegel.h + 4}, engine::Color{12, 16, 44, 210}, 6);
    const float anteil = static_cast<float>(std::clamp(m_.futter, 0.0, 1.0));
    if (anteil > 0) c.fill_rect({pegel.x, pegel.y, pegel.w * anteil, pegel.h}, m_.futter > TROG_KNAPP ? GRUEN : ROT, 4);
    if (m_.automat) {
        const bool an = blinkt(zeit, 1.6, 0.25);
        c.fill_circle(AUTOMAT_LAMPE, 4.5f, an ? engine::Color{120, 255, 140, 255} : engine::Color{30, 80, 44, 255});
        if (an) c.fill_circle(AUTOMAT_LAMPE, 11, engine::Color{120, 255, 140, 80});
    }
}

void RanchAnsicht::_zeichne_huehner(engine::Canvas& c) const {
    for (size_t i = 0; i < m_.huehner.size(); ++i) {
        const Huhn& h = m_.huehner[i];
        const float phase = static_cast<float>(i) * 1.7f;
        const bool geht = h.x != h.ziel;
        // Walking hens bob; standing hens peck now and then, tipping forward from their feet.
        const float hub = geht ? 2.0f * std::abs(std::sin(static_cast<float>(zeit) * 12.0f + phase)) : 0.0f;
        const bool pickt = !geht && std::sin(static_cast<float>(zeit) * 5.0f + phase) > 0.55f;
        const float neigung = pickt ? (h.links ? -0.45f : 0.45f) : 0.0f;
        const float y = HUHN_Y + static_cast<float>(i % 3) * 9.0f;
        bild_unten(c, "bilder/sprites/huhn.png", {h.x, y + 4 - hub}, 0, h.links, neigung);
    }
}

void RanchAnsicht::_zeichne_rinder(engine::Canvas& c) const {
    for (size_t i = 0; i < m_.rinder.size() && i < RIND_X.size(); ++i) {
        const Rind& r = m_.rinder[i];
        const float h = RIND_MIN_H + (RIND_MAX_H - RIND_MIN_H) * static_cast<float>(r.wachs);
        const char* bild = r.wachs < 0.5 ? "bilder/sprites/kalb.png" : "bilder/sprites/rind.png";
        // h is the animal's height from its feet; the picture has a margin under them.
        const engine::Vec2 g = c.image_size(bild);
        if (g.y <= RIND_FUSS_RAND) continue;
        const float s = h / (g.y - RIND_FUSS_RAND);
        bild_unten(c, bild, {RIND_X[i], RIND_Y + RIND_FUSS_RAND * s}, g.y * s);
    }
}

void RanchAnsicht::_zeichne_kuehe(engine::Canvas& c) const {
    for (size_t i = 0; i < m_.kuehe.size() && i < KUH_X.size(); ++i)
        bild_unten(c, "bilder/sprites/kuh.png", {KUH_X[i], KUH_Y + TIER_FUSS_RAND});
}

}  // namespace sulvan
