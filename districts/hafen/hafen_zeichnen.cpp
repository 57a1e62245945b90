// Drawing of the harbour screen: the background (dimmed by the weather), the storm's sea, posts,
// boats and their gear, the store crate, gull and pelican, the storm's sky with the lighthouse's
// beam shining through it, and the rain. The fishing game gets its own backdrop.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/hafen/angeln_blick.h"
#include "districts/hafen/hafen_ansicht.h"

namespace sulvan {

using namespace hafen;

namespace {

constexpr const char* BOOT_BILD[BOOTE] = {"bilder/sprites/boot_weiss.png", "bilder/sprites/boot_rot.png",
                                          "bilder/sprites/boot_blau.png"};
constexpr float SAEULE_ABSTAND = 108;
constexpr float BOOT_BODEN = 706;  // the boat pictures' bottom edge at the jetty
constexpr float RAUS_WEG = 520;    // how far a boat glides to the right on its way out
constexpr float RAUS_HOCH = 36;    // and a little up, staying in front of the jetty
// The lighthouse's lamp room in the background picture, and how fast its beam turns (rad/s).
constexpr engine::Vec2 LEUCHTFEUER{820, 218};
constexpr double LEUCHTFEUER_DREHUNG = 0.8;
// Where the storm's clouds hang and its waves run: the basin behind the jetty and the water in
// front of it.
const SturmOrt HAFEN_STURM{250, 372, {{0, 392, engine::CANVAS_W, 138}, {0, 606, engine::CANVAS_W, 114}}};

// Draws a picture with its bottom centre at pos.
void bild_unten(engine::Canvas& c, const std::string& pfad, engine::Vec2 pos, float groesse = 1, float deckung = 1) {
    const engine::Vec2 g = c.image_size(pfad);
    engine::ImageDraw d;
    d.pos = pos;
    d.origin = {g.x / 2, g.y};
    d.scale = {groesse, groesse};
    d.opacity = deckung;
    c.image(pfad, d);
}

bool blinkt(double zeit, double takt, double an) {
    return std::fmod(zeit, takt) < an;
}

engine::TextStyle zeilen_stil() {
    engine::TextStyle st;
    st.size = 16;
    st.bold = true;
    st.align = engine::Align::Center;
    st.color = {240, 246, 255, 255};
    st.outline = 3;
    st.outline_color = {8, 10, 32, 235};
    return st;
}

}  // namespace

engine::Vec2 HafenAnsicht::boot_ort(int slot) const {
    const size_t i = static_cast<size_t>(std::clamp(slot, 0, BOOTE - 1));
    const auto a = static_cast<float>(m_.boote[i].anzeige);
    return {BOOT_X[i] + RAUS_WEG * a, BOOT_BODEN - RAUS_HOCH * a};
}

float HafenAnsicht::boot_groesse(int slot) const {
    const size_t i = static_cast<size_t>(std::clamp(slot, 0, BOOTE - 1));
    return 1.0f - 0.7f * static_cast<float>(m_.boote[i].anzeige);
}

void HafenAnsicht::_zeichne(engine::Canvas& c) const {
    engine::ImageDraw hg;
    const float dimm = m_._sturm() ? 0.55f : m_._warnung() ? 0.8f : 1.0f;
    if (dimm < 1) {
        auto kanal = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
        hg.tint = {kanal(dimm), kanal(dimm), kanal(dimm + 0.05f), 255};
    }
    // The fishing game looks out from the jetty's end: its own backdrop under the same weather.
    if (angel_.aktiv) {
        zeichne_angeln_blick(c, hg, sturm_, zeit);
        return;
    }
    c.image("bilder/hafen_hintergrund.png", hg);
    sturm_.zeichne_see(c, zeit, HAFEN_STURM);

    // Boats on their way out go first: they are farther away than those at the jetty.
    for (int i = 0; i < BOOTE; ++i)
        if (m_.boote[static_cast<size_t>(i)].anzeige > 0) _zeichne_boot(c, i);
    for (int i = 0; i < BOOTE; ++i)
        if (m_.boote[static_cast<size_t>(i)].anzeige <= 0) _zeichne_boot(c, i);
    if (m_.lager > 0) bild_unten(c, "bilder/sprites/krabben_kiste.png", {KISTE_X, STEG_Y + 6});
    _zeichne_tiere(c);
    sturm_.zeichne_wolken(c, zeit, HAFEN_STURM);
    _zeichne_leuchtfeuer(c);
    sturm_.zeichne_regen(c, zeit);
}

void HafenAnsicht::_zeichne_boot(engine::Canvas& c, int slot) const {
    const size_t i = static_cast<size_t>(slot);
    const Boot& b = m_.boote[i];
    const float x = BOOT_X[i];
    const engine::Vec2 saeule{x + SAEULE_ABSTAND, STEG_Y + 4};
    bild_unten(c, b.laedt ? "bilder/sprites/ladesaeule_gruen.png" : "bilder/sprites/ladesaeule.png", saeule);

    if (b.zustand == BootZustand::Draussen) bild_unten(c, "bilder/sprites/boje.png", {x - 70, WASSER_Y + 8});

    if (b.anzeige < 0.99) {
        const engine::Vec2 ort = boot_ort(slot);
        const float g = boot_groesse(slot);
        const float deckung = 1.0f - 0.6f * static_cast<float>(b.anzeige);
        if (b.laedt) {
            // A sagging cable from the post to the boat's socket.
            const engine::Vec2 von{saeule.x - 8, saeule.y - 60}, bis{ort.x + 70 * g, ort.y - 70 * g};
            const engine::Vec2 mitte{(von.x + bis.x) / 2, std::max(von.y, bis.y) + 22};
            const engine::Color kabel{30, 30, 48, 255};
            c.line(von, mitte, kabel, 4);
            c.line(mitte, bis, kabel, 4);
        }
        if (b.funk) {
            const engine::Vec2 fuss{ort.x + 18 * g, ort.y - 120 * g}, spitze{ort.x + 18 * g, ort.y - 178 * g};
            c.line(fuss, spitze, {40, 44, 70, 255}, 3 * g);
            const bool an = blinkt(zeit, 1.5, 0.2);
            c.fill_circle(spitze, 5 * g, an ? engine::Color{120, 255, 140, 255} : engine::Color{40, 110, 60, 255});
            if (an) c.fill_circle(spitze, 12 * g, engine::Color{120, 255, 140, 70});
        }
        bild_unten(c, BOOT_BILD[i], ort, g, deckung);
        if (slot == m_.auswahl) {
            // A gold smile under the hull marks the boat the buttons act on.
            const float pi = std::numbers::pi_v<float>;
            c.arc({ort.x, ort.y - 150 * g}, 152 * g, 0.3f * pi, 0.7f * pi, GOLD.with_alpha(0.9f), 6 * g);
        }
        if (b.zustand == BootZustand::Fang)
            bild_unten(c, "bilder/sprites/krabben_kiste.png", {ort.x - 50 * g, ort.y - 70 * g}, 0.8f * g);
    }

    // Battery and status line stay at the slot, so the player can read them while the boat is out;
    // the battery sits just left of the line's pill, never under it.
    if (b.laedt && blinkt(zeit, 0.8, 0.5)) bild_unten(c, "bilder/sprites/blitz.png", {saeule.x, saeule.y - 96});
    const engine::TextStyle st = zeilen_stil();
    const std::string zeile = boot_zeile(slot);
    const engine::Rect pille = zeilen_pille(c.measure_text(zeile, st), slot);
    c.fill_rect(pille, engine::Color{12, 16, 44, 190}, 10);
    c.text(zeile, {pille.x + pille.w / 2, pille.y + 4}, st);
    const engine::Rect akku = akku_ort(pille);
    bild_unten(c, akku_bild(b.akku), {akku.x + akku.w / 2, akku.y + akku.h});
}

engine::Rect HafenAnsicht::zeilen_pille(engine::Vec2 text, int slot) const {
    const float x = BOOT_X[static_cast<size_t>(std::clamp(slot, 0, BOOTE - 1))];
    return {x + 10 - text.x / 2 - 10, BOOT_OBEN - 38, text.x + 20, text.y + 8};
}

engine::Rect HafenAnsicht::akku_ort(engine::Rect pille) {
    constexpr float B = 40, H = 22, ABSTAND = 6;
    return {pille.x - ABSTAND - B, pille.y + (pille.h - H) / 2, B, H};
}

std::string HafenAnsicht::akku_bild(double akku) {
    // Four steps, as a phone shows its charge: one bar until a quarter, four above three quarters.
    const int stufen = std::clamp(static_cast<int>(std::ceil(akku * 4 - 1e-9)), 1, 4);
    return "bilder/sprites/akku_" + std::to_string(stufen) + ".png";
}

void HafenAnsicht::_zeichne_tiere(engine::Canvas& c) const {
    if (m_.moewe) {
        const Moewe& m = *m_.moewe;
        const engine::Vec2 g = c.image_size("bilder/sprites/moewe_fliegt2.png");
        engine::ImageDraw d;
        d.pos = m.pos;
        d.origin = {g.x / 2, g.y / 2};
        // Flapping: the wings' picture squeezed up and down.
        const auto schlag = static_cast<float>(std::sin(zeit * 9.0 + m.phase));
        d.scale = {1.0f, 0.7f + 0.3f * std::abs(schlag)};
        d.flip_x = m.tempo < 0;
        c.image("bilder/sprites/moewe_fliegt2.png", d);
    }
    if (m_.pelikan) {
        const Pelikan& p = *m_.pelikan;
        const float wippen = p.am_steg ? 3.0f * static_cast<float>(std::sin(zeit * 3.0)) : 0.0f;
        const engine::Vec2 g = c.image_size("bilder/sprites/pelikan.png");
        engine::ImageDraw d;
        d.pos = {p.pos.x, p.pos.y + wippen};
        d.origin = {g.x / 2, g.y};
        d.flip_x = p.fliegt_weg;
        c.image("bilder/sprites/pelikan.png", d);
    }
}

void HafenAnsicht::_zeichne_leuchtfeuer(engine::Canvas& c) const {
    // The lighthouse's beam turns: seen from the side it sweeps out to one side, shrinks as it
    // turns towards the viewer (the lamp flares up then) and comes back on the other side. It
    // shines over the storm's clouds too.
    const auto winkel = static_cast<float>(zeit * LEUCHTFEUER_DREHUNG);
    const float seitlich = std::cos(winkel), zu_uns = std::sin(winkel);
    engine::ImageDraw strahl;
    strahl.pos = LEUCHTFEUER;
    // Pointing left it is the same picture mirrored, its narrow end (at the lamp) on the right.
    strahl.flip_x = seitlich < 0;
    strahl.origin = {strahl.flip_x ? 460.0f : 0.0f, 60};
    strahl.scale = {std::fabs(seitlich), 0.8f + 0.2f * std::fabs(seitlich)};
    strahl.opacity = 0.5f + 0.4f * std::fabs(seitlich);
    c.image("bilder/sprites/leuchtturm_strahl.png", strahl);
    const float aufblitzen = std::max(0.0f, zu_uns) * (1 - std::fabs(seitlich));
    for (int i = 0; i < 4; ++i)
        c.fill_circle(LEUCHTFEUER, 8.0f + 10.0f * static_cast<float>(i) * (0.6f + aufblitzen),
                      engine::Color{255, 243, 196, 255}.with_alpha(0.12f + 0.25f * aufblitzen));
}

}  // namespace sulvan
