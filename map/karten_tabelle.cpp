/*
 * Turns the district descriptors into the map's pin table and answers the questions of geometry
 * and text that drawing and input ask about it. Pins lie in picture pixels, and bild_auf_schirm is
 * the one way from there to the canvas, used for hit tests and drawing alike. Apart from the
 * table, which is built once, the functions keep no state.
 */
#include "map/karten_tabelle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/texte.h"
#include "districts/viertel_liste.h"

namespace sulvan {

const std::vector<KartenViertel>& karten_viertel() {
    // Built on the first call and kept from then on. Districts without a pin are left out, so an
    // index here is no index into the district list.
    static const std::vector<KartenViertel> pins = [] {
        std::vector<std::pair<int, KartenViertel>> reihe;
        for (const ViertelBeschreibung* b : alle_viertel())
            if (b->pin)
                reihe.push_back(
                    {b->pin->zeichen_rang, {b->werte.id, b->pin->name, b->pin->rechteck, true, b->pin->farbe}});
        // Stable and by rank alone: ranks 2, 1, 2 for A, B, C give B, A, C.
        std::stable_sort(reihe.begin(), reihe.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<KartenViertel> v;
        for (const auto& [rang, kv] : reihe) v.push_back(kv);
        return v;
    }();
    return pins;
}

std::string_view pflege_schluessel(std::string_view id) {
    const ViertelBeschreibung* b = finde_viertel(alle_viertel(), id);
    return b ? std::string_view(b->pflege_schluessel) : std::string_view();
}

// The scale is 720 / 1024 = 0.703125 and the left margin 102.8125, so a picture rectangle at (512,
// 512) with width 128 lands at (462.8125, 360) with width 90.
engine::Rect bild_auf_schirm(engine::Rect r) {
    return {KARTEN_VERSATZ.x + r.x * KARTEN_SKALA, KARTEN_VERSATZ.y + r.y * KARTEN_SKALA, r.w * KARTEN_SKALA,
            r.h * KARTEN_SKALA};
}

int treffer(engine::Vec2 schirm) {
    int gefunden = -1;
    for (size_t i = 0; i < karten_viertel().size(); ++i)
        if (bild_auf_schirm(karten_viertel()[i].rechteck).contains(schirm)) gefunden = static_cast<int>(i);
    return gefunden;
}

StatusZeile status_zeile(const KartenViertel& v, int pflege, bool ereignis, bool hover) {
    StatusZeile z;
    // The cases go by urgency: not open, care due, event, hover.
    if (!v.offen) {
        z.text = tr("K_BALD");
        z.farbe = engine::Color::hex("#c8c8c8");
        return z;
    }
    z.abzeichen = pflege > 0 || ereignis;
    if (pflege > 0) {
        std::string text = tr(pflege_schluessel(v.id));
        // Only "%d" is filled; a care text without it is shown as it stands.
        size_t stelle = text.find("%d");
        if (stelle != std::string::npos) text.replace(stelle, 2, fuelle_text("%d", {pflege}));
        z.text = std::move(text);
        z.farbe = engine::Color::hex("#ffb060");
    } else if (ereignis) {
        z.text = tr("K_EREIGNIS");
        z.farbe = engine::Color::hex("#ffd66b");
    } else if (hover) {
        z.text = tr("K_OFFEN");
        z.farbe = engine::Color::hex("#c8c8c8");
    }
    return z;
}

bool abzeichen_an(double zeit) {
    return zeit - std::floor(zeit) < 0.6;
}

PinZeilen pin_zeilen(engine::Vec2 pin, engine::Vec2 name_groesse, engine::Vec2 status_groesse, engine::Rect leiste) {
    const PinZeilen unten{pin.y + 30, pin.y + 50};
    auto trifft = [&](float mitte, engine::Vec2 g) {
        const engine::Rect r{pin.x - g.x / 2, mitte - g.y / 2, g.x, g.y};
        // A text without width cannot collide, and edges that merely touch do not count.
        return g.x > 0 && r.x < leiste.x + leiste.w && r.x + r.w > leiste.x && r.y < leiste.y + leiste.h &&
               r.y + r.h > leiste.y;
    };
    if (!trifft(unten.name, name_groesse) && !trifft(unten.status, status_groesse)) return unten;
    // Both lines move together even if one alone collides: for a pin at y 650 they go from 680 and
    // 700 to 614 and 594.
    return {pin.y - 36, pin.y - 56};
}

}  // namespace sulvan
