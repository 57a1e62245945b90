// Drawing the park: the background that scrolls with her steps (every second copy mirrored),
// the moon standing still above it, the things on the track, the runner, and during a run the
// hearts and the pull-up line.
#include <algorithm>
#include <cmath>
#include <string>

#include "districts/frame/rahmen_leiste.h"
#include "districts/park/park_ansicht.h"

namespace sulvan {

using namespace park;

namespace {

constexpr const char* HINTERGRUND = "bilder/park_hintergrund.png";
// Sprites are stored at twice the size they are shown at; things stand on a line 4 px above
// the bottom of their picture (8 px in the file).
constexpr float DING_SKALA = 0.5f;
constexpr float DING_FUSS_PX = 8;
// The runner's pictures: a 210 px figure on a line 6 px above the bottom.
constexpr float FIGUR_PX = 210, FIGUR_FUSS_PX = 6;
constexpr double STOLPERN_S = 0.4;
constexpr double BLINK_S = 0.1;
constexpr engine::Vec2 MOND{250, 130};
constexpr engine::Vec2 HERZ_ORT{30, 80};
constexpr float HERZ_ABSTAND = 40;

std::string sprite(std::string_view name) {
    return "bilder/sprites/" + std::string(name) + ".png";
}

// A picture standing with its foot line on a point, scaled.
void stelle(engine::Canvas& c, const std::string& bild, engine::Vec2 fuss, float skala, float fuss_px,
            bool spiegeln = false, float opacity = 1) {
    const engine::Vec2 g = c.image_size(bild);
    if (g.x <= 0) return;
    engine::ImageDraw how;
    how.origin = {g.x / 2, g.y - fuss_px};
    how.pos = fuss;
    how.scale = {skala, skala};
    how.flip_x = spiegeln;
    how.opacity = opacity;
    c.image(bild, how);
}

}  // namespace

void ParkAnsicht::_zeichne(engine::Canvas& c) const {
    _zeichne_hintergrund(c);
    _zeichne_dinge(c);
    _zeichne_laeufer(c);
    if (modell().im_lauf()) _zeichne_lauf_anzeige(c);
}

void ParkAnsicht::_zeichne_hintergrund(engine::Canvas& c) const {
    // Copies side by side, moved left by the distance run; the odd ones mirrored, so every seam
    // is the picture meeting its own mirror image.
    const double breite = c.image_size(HINTERGRUND).x;
    if (breite > 0) {
        const double versatz = std::fmod(modell().strecke, 2.0 * breite);
        for (auto k = static_cast<int>(std::floor(versatz / breite)); k * breite - versatz < engine::CANVAS_W; ++k) {
            engine::ImageDraw how;
            how.pos = {static_cast<float>(k * breite - versatz), 0};
            how.flip_x = (k % 2) != 0;
            c.image(HINTERGRUND, how);
        }
    }
    const std::string mond = sprite("p_mond");
    const engine::Vec2 g = c.image_size(mond);
    engine::ImageDraw how;
    how.origin = {g.x / 2, g.y / 2};
    how.pos = MOND;
    how.scale = {DING_SKALA, DING_SKALA};
    c.image(mond, how);
}

void ParkAnsicht::_zeichne_dinge(engine::Canvas& c) const {
    for (const ParkDing& d : modell().dinge) {
        const float x = static_cast<float>(d.x);
        if (d.art == DingArt::Muenze) {
            if (d.weg) continue;
            // A coin turns: its width follows a cosine, never quite edge-on.
            const double dreh = std::cos(zeit * 5.0 + d.x * 0.02);
            const float breite = static_cast<float>(std::max(0.18, std::abs(dreh)));
            const std::string bild = sprite("p_muenze");
            const engine::Vec2 g = c.image_size(bild);
            engine::ImageDraw how;
            how.origin = {g.x / 2, g.y / 2};
            how.pos = {x, static_cast<float>(BODEN_Y - d.hoehe)};
            how.scale = {DING_SKALA * breite, DING_SKALA};
            c.image(bild, how);
            continue;
        }
        const std::string bild = sprite(std::string("p_") + std::string(ding_name(d.art)));
        // The goose walks toward her: its picture faces right, so it is mirrored.
        stelle(c, bild, {x, static_cast<float>(BODEN_Y)}, DING_SKALA, DING_FUSS_PX, d.art == DingArt::Gans);
    }
}

std::string ParkAnsicht::laeufer_bild() const {
    const ParkModell& m = modell();
    switch (m.zustand) {
        case ParkZustand::Lauf: {
            if (!m.am_boden) return sprite("j_sprung");
            if (m.seit_treffer < STOLPERN_S) return sprite("j_stolpern");
            const auto schritt = static_cast<int64_t>(std::floor(zeit * m.tempo / 36.0));
            return sprite("joggerin_lauf_" + std::to_string(schritt % 4 + 1));
        }
        case ParkZustand::Station:
            return m.station_tipps % 2 == 1 ? sprite("j_klimmzug") : sprite("joggerin_lauf_2");
        case ParkZustand::Ende:
            if (m.ende_werte.jubel()) return sprite("j_jubel");
            break;
        case ParkZustand::Bereit:
            break;
    }
    return sprite("joggerin_lauf_2");
}

bool ParkAnsicht::laeufer_sichtbar() const {
    const ParkModell& m = modell();
    if (!m.im_lauf() || m.unverwundbar <= 0) return true;
    return static_cast<int64_t>(std::floor(zeit / BLINK_S)) % 2 == 0;
}

void ParkAnsicht::_zeichne_laeufer(engine::Canvas& c) const {
    const ParkModell& m = modell();
    // One scale for all her pictures, so the cheer comes out 1.28 times as tall by itself.
    const float skala = static_cast<float>(LAEUFER_HOEHE) / FIGUR_PX;
    const float fuss_y = static_cast<float>(BODEN_Y + (m.im_lauf() ? m.y : 0));
    stelle(c, laeufer_bild(), {static_cast<float>(LAEUFER_X), fuss_y}, skala, FIGUR_FUSS_PX, false,
           laeufer_sichtbar() ? 1.0f : 0.3f);
}

void ParkAnsicht::_zeichne_lauf_anzeige(engine::Canvas& c) const {
    const ParkModell& m = modell();
    const std::string herz = sprite("p_herz");
    for (int i = 0; i < HERZEN_MAX; ++i) {
        const bool da = i < m.herzen;
        engine::ImageDraw how;
        how.pos = {HERZ_ORT.x + HERZ_ABSTAND * static_cast<float>(i), HERZ_ORT.y};
        how.scale = {DING_SKALA, DING_SKALA};
        how.tint = da ? engine::Color{255, 255, 255, 255} : engine::Color{110, 110, 130, 255};
        how.opacity = da ? 1.0f : 0.55f;
        c.image(herz, how);
    }
    if (m.zustand != ParkZustand::Station) return;
    engine::TextStyle st;
    st.size = 40;
    st.font = engine::Font::Title;
    st.color = GOLD;
    st.outline = 5;
    st.outline_color = {8, 10, 32, 235};
    st.align = engine::Align::Center;
    c.text(station_zeile(), {engine::CANVAS_W / 2, 200}, st);
}

}  // namespace sulvan
