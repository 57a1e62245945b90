#include "map/karten_tabelle.h"

#include <cmath>
#include <string>

#include "core/texte.h"

namespace sulvan {

std::string_view pflege_schluessel(std::string_view id) {
    struct Eintrag {
        std::string_view id, pflege;
    };
    static constexpr Eintrag TABELLE[] = {
        {"laternen", schluessel("K_PFLEGE")},
        {"strand", schluessel("K_PFLEGE_STRAND")},
        {"hain", schluessel("K_PFLEGE_HAIN")},
        {"park", schluessel("K_PFLEGE_PARK")},
        {"hafen", schluessel("K_PFLEGE_HAFEN")},
        {"funk", schluessel("K_PFLEGE_FUNK")},
        {"rakete", schluessel("K_PFLEGE_RAKETE")},
        {"tower", schluessel("K_PFLEGE_TOWER")},
        {"farm", schluessel("K_PFLEGE_FARM")},
        {"restaurant", schluessel("K_PFLEGE_FARM")},
        {"ranch", schluessel("K_PFLEGE_RANCH")},
    };
    for (const auto& e : TABELLE)
        if (e.id == id) return e.pflege;
    return {};
}

engine::Rect bild_auf_schirm(engine::Rect r) {
    return {KARTEN_VERSATZ.x + r.x * KARTEN_SKALA, KARTEN_VERSATZ.y + r.y * KARTEN_SKALA, r.w * KARTEN_SKALA,
            r.h * KARTEN_SKALA};
}

int treffer(engine::Vec2 schirm) {
    int gefunden = -1;
    for (size_t i = 0; i < VIERTEL.size(); ++i)
        if (bild_auf_schirm(VIERTEL[i].rechteck).contains(schirm)) gefunden = static_cast<int>(i);
    return gefunden;
}

StatusZeile status_zeile(const KartenViertel& v, int pflege, bool ereignis, bool hover) {
    StatusZeile z;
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
        if (stelle != std::string::npos) text.replace(stelle, 2, std::to_string(pflege));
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

bool abzeichen_an(double zeit) { return zeit - std::floor(zeit) < 0.6; }

}  // namespace sulvan
