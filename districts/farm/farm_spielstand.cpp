// The farm's own keys of farm.json ("version", "zeit" and "auftrag" are the frame's).
#include <algorithm>
#include <cmath>

#include "districts/farm/farm_modell.h"

namespace sulvan {

using namespace farm;

namespace {

constexpr int64_t MENGE_MAX = int64_t{1} << 40;  // far beyond play, far from overflow

// std::clamp hands NaN straight through because its comparisons are all false, so values pass
// through here before they are clamped.
double endlich(double v, double def) {
    return std::isfinite(v) ? v : def;
}

Json beet_nach_json(const Beet& b) {
    Json j = Json::object();
    j["stufe"] = name(b.stufe);
    j["rest_min"] = b.rest_min;
    j["wasser"] = b.wasser;
    j["ernten"] = b.ernten;
    j["reif_h"] = b.reif_h;
    j["modem"] = b.modem;
    // An unset `letzte` writes no key, which the loader tells apart from a key with an unknown
    // name.
    if (b.letzte) j["letzte"] = werte(*b.letzte).name;
    return j;
}

// A damaged entry keeps what it can: an unknown stage is an empty bed, numbers stay in the
// ranges a bed can reach, and a missing `letzte` follows the stage.
Beet beet_aus_json(const Json& j) {
    if (!j.is_object()) return Beet::neu(Stufe::Leer);
    const Stufe s = stufe_aus_text(lies_text(j, "stufe"));
    Beet b = Beet::neu(s, lies_bool(j, "modem", false));
    // The stage's own duration is both default and ceiling: t_jung with 9 loads as 5, and stages
    // with duration 0 always load 0.
    b.rest_min = std::clamp(endlich(lies_real(j, "rest_min", DAUER_MIN[nr(s)]), DAUER_MIN[nr(s)]), 0.0,
                            DAUER_MIN[nr(s)]);
    b.wasser = std::clamp(endlich(lies_real(j, "wasser", WASSER_NEU), WASSER_NEU), 0.0, 1.0);
    if (!leer(s)) {
        // Clamped as 64-bit before the cast, so a huge number cannot wrap in int.
        b.ernten = static_cast<int>(std::clamp<int64_t>(lies_ganz(j, "ernten", 0), 0, werte(sorte(s)).ernten));
        // The cap is 3 h, so an overripe plant still loads past the 2 h rot limit.
        if (reif(s)) b.reif_h = std::clamp(endlich(lies_real(j, "reif_h", 0.0), 0.0), 0.0, FAUL_AB_H + 1);
    }
    // Presence of the key decides: an unknown crop name leaves `letzte` unset instead of falling
    // back to the stage.
    if (hat_schluessel(j, "letzte"))
        b.letzte = sorte_aus_text(lies_text(j, "letzte"));
    else if (!leer(s))
        b.letzte = sorte(s);
    return b;
}

}  // namespace

void FarmModell::nach_json(Json& d) const {
    Json liste = Json::array();
    // The position in the list is the bed number; no index is stored.
    for (const Beet& b : beete) liste.push_back(beet_nach_json(b));
    d["beete"] = std::move(liste);
    Json l = Json::object(), p = Json::object();
    for (Sorte s : ALLE_SORTEN) {
        // Keyed by crop name, which aus_json looks up again; a renamed crop would load with stock
        // 0.
        l[std::string(werte(s).name)] = lager[nr(s)];
        p[std::string(werte(s).name)] = preis[nr(s)];
    }
    d["lager"] = std::move(l);
    d["preis"] = std::move(p);
    d["preis_takt"] = preis_takt;
    d["verkauft"] = verkauft;
    markt_offen.nach_json(d);
}

void FarmModell::aus_json(const Json& d) {
    // Must run before the prices are read, since a missing price keeps the value already in
    // `preis`.
    _neu();
    beete.fill(Beet::neu(Stufe::Leer));
    const Json liste = lies_liste(d, "beete");
    // A short list leaves the remaining beds empty, and surplus entries are ignored.
    for (size_t i = 0; i < beete.size() && i < liste.size(); ++i) beete[i] = beet_aus_json(liste[i]);
    const Json l = lies_objekt(d, "lager"), p = lies_objekt(d, "preis");
    for (Sorte s : ALLE_SORTEN) {
        const std::string w(werte(s).name);
        lager[nr(s)] = std::clamp<int64_t>(lies_ganz(l, w, 0), 0, MENGE_MAX);
        preis[nr(s)] = static_cast<int>(
            std::clamp<int64_t>(lies_ganz(p, w, preis[nr(s)]), werte(s).preis_min, werte(s).preis_max));
    }
    preis_takt = std::clamp(endlich(lies_real(d, "preis_takt", PREIS_TAKT_START), PREIS_TAKT_START), 0.0,
                            PREIS_TAKT_MAX);
    verkauft = std::clamp<int64_t>(lies_ganz(d, "verkauft", 0), 0, MENGE_MAX);
    markt_offen.aus_json(d, "", [](OffenesMarktAngebot& a) {
        // The ware is resolved first because the price range depends on the crop: a melon offer at
        // 50 becomes 10.
        const std::optional<Sorte> s = sorte_aus_text(a.ware);
        if (!s) return false;
        a.menge = std::clamp<int64_t>(a.menge, 0, MENGE_MAX);
        a.preis = std::clamp<int64_t>(a.preis, werte(*s).preis_min, werte(*s).preis_max);
        return true;
    });
}

}  // namespace sulvan
