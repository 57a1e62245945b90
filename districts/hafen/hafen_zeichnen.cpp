// Drawing of the harbour screen: the background (dimmed by the weather), posts, boats and their
// gear, the store crate, gull and pelican, and the storm's clouds and flashes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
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

// Draws a picture with its bottom centre at pos.
void bild_unten(engine::Canvas& c, const std::string& pfad, engine::Vec2 pos, float groesse = 1,
                float deckung = 1) {
    const engine::Vec2 g = c.image_size(pfad);
    engine::ImageDraw d;
    d.pos = pos;
    d.origin = {g.x / 2, g.y};
    d.scale = {groesse, groesse};
    d.opacity = deckung;
    c.image(pfad, d);
}

bool blinkt(double zeit, double takt, double an) { return std::fmod(zeit, takt) < an; }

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
    c.image("bilder/hafen_hintergrund.png", hg);
    if (angel_.aktiv) return;

    // Boats on their way out go first: they are farther away than those at the jetty.
    for (int i = 0; i < BOOTE; ++i)
        if (m_.boote[static_cast<size_t>(i)].anzeige > 0) _zeichne_boot(c, i);
    for (int i = 0; i < BOOTE; ++i)
        if (m_.boote[static_cast<size_t>(i)].anzeige <= 0) _zeichne_boot(c, i);
    if (m_.lager > 0) bild_unten(c, "bilder/sprites/krabben_kiste.png", {KISTE_X, STEG_Y + 6});
    _zeichne_tiere(c);
    _zeichne_sturm(c);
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

    // Battery and status line stay at the slot, so the player can read them while the boat is out.
    const char* akku = b.akku >= 0.35 ? "bilder/sprites/akku_voll.png" : "bilder/sprites/akku_leer.png";
    bild_unten(c, akku, {x - 95, BOOT_OBEN - 2});
    if (b.laedt && blinkt(zeit, 0.8, 0.5)) bild_unten(c, "bilder/sprites/blitz.png", {saeule.x, saeule.y - 96});
    const engine::TextStyle st = zeilen_stil();
    const std::string zeile = boot_zeile(slot);
    const engine::Vec2 mass = c.measure_text(zeile, st);
    const engine::Vec2 mitte{x + 10, BOOT_OBEN - 34};
    c.fill_rect({mitte.x - mass.x / 2 - 10, mitte.y - 4, mass.x + 20, mass.y + 8},
                engine::Color{12, 16, 44, 190}, 10);
    c.text(zeile, mitte, st);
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

void HafenAnsicht::_zeichne_sturm(engine::Canvas& c) const {
    const bool sturm = m_._sturm();
    if (!sturm && !m_._warnung()) return;
    const float groesse = sturm ? 1.35f : 1.0f;
    const float deckung = sturm ? 0.95f : 0.65f;
    const float breite = engine::CANVAS_W + 500;
    for (int i = 0; i < 3; ++i) {
        const float x = std::fmod(static_cast<float>(zeit) * 30.0f + static_cast<float>(i) * 470.0f, breite) - 250;
        const float y = 150.0f + 45.0f * static_cast<float>(i % 2) + 20.0f * static_cast<float>(i);
        bild_unten(c, "bilder/sprites/sturmwolke.png", {x, y}, groesse, deckung);
    }
    if (sturm && std::fmod(zeit, 3.7) < 0.08)
        c.fill_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H}, engine::Color{255, 255, 255, 255}.with_alpha(0.35f));
}

}  // namespace sulvan
