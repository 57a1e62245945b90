// The grove's own keys of hain.json ("version", "zeit" and "auftrag" are the frame's) and the
// built-in self check.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "districts/hain/hain_modell.h"

namespace sulvan {

using namespace hain;

namespace {

constexpr int64_t MENGE_MAX = int64_t{1} << 40;  // far beyond play, far from overflow

double endlich(double v, double def) {
    return std::isfinite(v) ? v : def;
}

Json baum_nach_json(const Baum& b) {
    Json j = Json::object();
    j["stufe"] = stufe_text(b.stufe);
    j["rest_h"] = b.rest_h;
    j["wasser"] = b.wasser;
    j["fruechte"] = b.fruechte;
    j["reif_h"] = b.reif_h;
    return j;
}

// A damaged entry keeps what it can: an unknown stage is an empty place, numbers stay in their
// ranges, and only a ripe tree bears oranges (one without any turns to leaves at its next step).
Baum baum_aus_json(const Json& j) {
    Baum b;
    if (!j.is_object()) return b;
    b.stufe = stufe_aus_text(lies_text(j, "stufe", "leer"));
    if (b.leer()) return b;
    b.rest_h = std::clamp(endlich(lies_real(j, "rest_h", 0.0), 0.0), 0.0, dauer_h(b.stufe) * DAUER_FAKTOR_MAX);
    b.wasser = std::clamp(endlich(lies_real(j, "wasser", WASSER_NEU), WASSER_NEU), 0.0, 1.0);
    if (b.stufe == Stufe::Reif) {
        b.fruechte = static_cast<int>(std::clamp<int64_t>(lies_ganz(j, "fruechte", FRUECHTE), 0, FRUECHTE));
        b.reif_h = std::max(0.0, endlich(lies_real(j, "reif_h", 0.0), 0.0));
    }
    return b;
}

}  // namespace

void HainModell::nach_json(Json& d) const {
    Json liste = Json::array();
    for (const Baum& b : baeume) liste.push_back(baum_nach_json(b));
    d["baeume"] = std::move(liste);
    d["lager"] = lager;
    d["preis"] = preis;
    d["preis_takt"] = preis_takt;
    d["bewaesserung"] = bewaesserung;
    d["verkauft"] = verkauft;
    markt_offen.nach_json(d);
}

void HainModell::aus_json(const Json& d) {
    _neu();
    // Missing places are empty ones; the file's order is the places' order.
    const Json liste = lies_liste(d, "baeume");
    for (size_t i = 0; i < baeume.size(); ++i) baeume[i] = i < liste.size() ? baum_aus_json(liste[i]) : Baum{};
    lager = std::clamp<int64_t>(lies_ganz(d, "lager", 0), 0, MENGE_MAX);
    // A file without a price starts at the grove's start price.
    preis = static_cast<int>(std::clamp<int64_t>(lies_ganz(d, "preis", PREIS_START), PREIS_MIN, PREIS_MAX));
    preis_takt = std::clamp(endlich(lies_real(d, "preis_takt", PREIS_TAKT_START), PREIS_TAKT_START), 0.0,
                            PREIS_TAKT_MAX);
    bewaesserung = lies_bool(d, "bewaesserung", false);
    verkauft = std::clamp<int64_t>(lies_ganz(d, "verkauft", 0), 0, MENGE_MAX);
    // Files of earlier builds name no ware: every offer of the grove is oranges.
    markt_offen.aus_json(d, "orange", [this](OffenesMarktAngebot& a) {
        a.menge = std::clamp<int64_t>(a.menge, 0, MENGE_MAX);
        a.preis = std::clamp<int64_t>(a.preis, PREIS_MIN, PREIS_MAX);
        if (a.ware != "orange") return false;
        // Without its id an offer cannot be asked about: its oranges are still here.
        if (a.kennung.empty()) lager = std::min(MENGE_MAX, lager + a.menge);
        return !a.kennung.empty();
    });
}

// Runs on a scratch copy of the grove (the frame's), so it may overwrite every tree.
std::vector<std::string> HainModell::selbsttest() {
    std::vector<std::string> fehler;
    char zeile[160];
    bewaesserung = false;

    auto pruefe_baum = [&](Baum b, double stunden) {
        baeume = {b, Baum{}, Baum{}, Baum{}, Baum{}};
        _schritt(stunden);
        return baeume[0];
    };

    Baum setzling{Stufe::Setzling, 1.5, 1.0, 0, 0};
    const Baum nach_setzling = pruefe_baum(setzling, 1.6);
    if (nach_setzling.stufe != Stufe::Jung) {
        std::snprintf(zeile, sizeof zeile, "Setzling nach 1,6 h: %s statt jung",
                      std::string(stufe_text(nach_setzling.stufe)).c_str());
        fehler.emplace_back(zeile);
    }

    Baum durstig{Stufe::Jung, 1.2, 0.1, 0, 0};
    const Baum nach_durst = pruefe_baum(durstig, 1.0);
    if (nach_durst.stufe != Stufe::Jung || nach_durst.rest_h != 1.2) {
        std::snprintf(zeile, sizeof zeile, "Baum mit Wasser 0,1 nach 1 h: %s mit %.2f h statt jung mit 1.20 h",
                      std::string(stufe_text(nach_durst.stufe)).c_str(), nach_durst.rest_h);
        fehler.emplace_back(zeile);
    }

    Baum reif{Stufe::Reif, 0, 0.8, FRUECHTE, 0};
    const Baum nach_reif = pruefe_baum(reif, 11.0);
    if (nach_reif.stufe != Stufe::Reif || nach_reif.fruechte != 5) {
        std::snprintf(zeile, sizeof zeile, "Reifer Baum nach 11 h: %s mit %d Orangen statt reif mit 5",
                      std::string(stufe_text(nach_reif.stufe)).c_str(), nach_reif.fruechte);
        fehler.emplace_back(zeile);
    }
    return fehler;
}

}  // namespace sulvan
