// The beach's own keys of strand.json ("version", "zeit" and "auftrag" are the frame's) and the
// built-in self check.
#include <algorithm>
#include <cmath>

#include "districts/strand/strand_modell.h"

namespace sulvan {

using namespace strand;

namespace {

constexpr int64_t ZAEHLER_MAX = int64_t{1} << 40;  // far beyond play, far from overflow

Json nest_nach_json(const Nest& n) {
    Json j = Json::object();
    j["platz"] = n.platz;
    j["eier"] = n.eier;
    j["rest_h"] = n.rest_h;
    j["zaun"] = n.zaun;
    return j;
}

// The beach writes complete entries. A damaged one keeps what it can: missing eggs are a full
// clutch, a missing time the shortest brood; an entry without a valid place cannot be drawn or
// reached and is dropped, as is a second nest on a taken place.
std::optional<Nest> nest_aus_json(const Json& j) {
    if (!j.is_object() || !hat_schluessel(j, "platz")) return std::nullopt;
    const int64_t platz = lies_ganz(j, "platz", -1);
    if (platz < 0 || platz >= PLAETZE) return std::nullopt;
    Nest n;
    n.platz = static_cast<int>(platz);
    n.eier = static_cast<int>(std::clamp<int64_t>(lies_ganz(j, "eier", EIER), 0, EIER));
    const double rest = lies_real(j, "rest_h", BRUT_H.von);
    n.rest_h = std::isfinite(rest) ? std::clamp(rest, 0.0, BRUT_H.bis) : BRUT_H.von;
    n.zaun = lies_bool(j, "zaun", false);
    return n;
}

// [x, y, art, dreh]; shorter lists or positions that are not finite numbers are dropped.
std::optional<Muell> muell_aus_json(const Json& j) {
    if (!j.is_array() || j.size() < 4 || !j[0].is_number() || !j[1].is_number()) return std::nullopt;
    const double x = als_real(j[0], 0), y = als_real(j[1], 0);
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    Muell m;
    m.pos = StrandModell::von_lampen_weg({static_cast<float>(x), static_cast<float>(y)});
    m.art = static_cast<int>(std::clamp<int64_t>(als_ganz(j[2], 0), 0, MUELL_ARTEN - 1));
    const double dreh = als_real(j[3], 0);
    m.dreh = std::isfinite(dreh) ? dreh : 0;
    return m;
}

}  // namespace

void StrandModell::nach_json(Json& d) const {
    Json n = Json::array();
    for (const Nest& x : nester) n.push_back(nest_nach_json(x));
    d["nester"] = std::move(n);
    Json m = Json::array();
    for (const Muell& x : muell) m.push_back(Json::array({x.pos.x, x.pos.y, x.art, x.dreh}));
    d["muell"] = std::move(m);
    Json l = Json::array();
    for (const Lampe& x : lampen) l.push_back(Json{{"funk", x.funk}, {"amber", x.amber}});
    d["lampen"] = std::move(l);
    d["gerettet"] = gerettet;
    d["verirrt"] = verirrt;
}

void StrandModell::aus_json(const Json& d) {
    nester.clear();
    muell.clear();
    lampen = {};
    babys.clear();
    krabbe.reset();
    auswahl = {};
    ereignis_takt = EREIGNIS_START_S;
    muell_takt = MUELL_TAKT_START_S;
    war_sturm = false;

    for (const Json& j : lies_liste(d, "nester")) {
        std::optional<Nest> n = nest_aus_json(j);
        if (!n || nester.size() >= PLAETZE) continue;
        if (std::any_of(nester.begin(), nester.end(), [&](const Nest& x) { return x.platz == n->platz; })) continue;
        n->kennung = naechste_kennung_++;
        nester.push_back(*n);
    }
    for (const Json& j : lies_liste(d, "muell"))
        if (std::optional<Muell> m = muell_aus_json(j)) muell.push_back(*m);
    const Json l = lies_liste(d, "lampen");
    for (size_t i = 0; i < lampen.size() && i < l.size(); ++i) {
        if (!l[i].is_object()) continue;
        lampen[i].funk = lies_bool(l[i], "funk", false);
        lampen[i].amber = lies_bool(l[i], "amber", false);
    }
    gerettet = std::clamp<int64_t>(lies_ganz(d, "gerettet", 0), 0, ZAEHLER_MAX);
    verirrt = std::clamp<int64_t>(lies_ganz(d, "verirrt", 0), 0, ZAEHLER_MAX);
    _reserviere();
}

// Runs on a scratch copy of the beach (the frame builds it from the saved state), so the lamps
// and nests it overwrites are nobody's.
std::vector<std::string> StrandModell::selbsttest() {
    std::vector<std::string> fehler;
    struct Fall {
        const char* name;
        bool weiss_0_und_1;
        int gerettet;
        double lohn;
    };
    for (const Fall& f : {Fall{"alle Lampen amber", false, EIER, EIER * LOHN_BABY + LOHN_NEST},
                          Fall{"Lampen 1 und 2 weiss", true, EIER / 2, EIER / 2 * LOHN_BABY}}) {
        for (size_t i = 0; i < lampen.size(); ++i) lampen[i] = {true, !(f.weiss_0_und_1 && i < 2)};
        nester.clear();
        Nest& n = _lege_nest(0, 0.001);
        n.zaun = true;
        const int64_t vorher_gerettet = gerettet;
        const double vorher_kasse = muenzen();
        AufholSummen s;
        _aufhol_schritt(0.01, s);
        const auto neu = static_cast<int>(gerettet - vorher_gerettet);
        const double lohn = muenzen() - vorher_kasse;
        if (neu != f.gerettet || s.n[GERETTET] != f.gerettet || lohn != f.lohn)
            fehler.push_back(std::string(f.name) + ": " + std::to_string(neu) + " gerettet und " +
                             std::to_string(static_cast<int64_t>(lohn)) + " Taler statt " + std::to_string(f.gerettet) +
                             " und " + std::to_string(static_cast<int64_t>(f.lohn)));
    }
    return fehler;
}

}  // namespace sulvan
