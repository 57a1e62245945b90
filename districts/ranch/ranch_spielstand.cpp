// The ranch's own keys of ranch.json ("version", "zeit" and "auftrag" are the frame's). The
// price timer and the hens' places are not saved; every load starts them afresh.
#include <algorithm>
#include <cmath>

#include "districts/ranch/ranch_modell.h"

namespace sulvan {

using namespace ranch;

namespace {

constexpr int64_t LAGER_MAX = int64_t{1} << 40;  // far beyond play, far from overflow

double endlich(double v, double def) {
    return std::isfinite(v) ? v : def;
}

double real_in(const Json& j, std::string_view key, double def, double lo, double hi) {
    return std::clamp(endlich(lies_real(j, key, def), def), lo, hi);
}

Json gueter_nach_json(const std::array<int64_t, GUETER>& werte) {
    Json j = Json::object();
    for (size_t i = 0; i < GUETER; ++i) j[std::string(WAREN[i])] = werte[i];
    return j;
}

}  // namespace

void RanchModell::nach_json(Json& d) const {
    Json huehner_liste = Json::array();
    for (const Huhn& h : huehner) huehner_liste.push_back({{"t", h.t}});
    d["huehner"] = std::move(huehner_liste);
    Json kuehe_liste = Json::array();
    for (const Kuh& k : kuehe) kuehe_liste.push_back({{"t", k.t}, {"bereit", k.bereit}});
    d["kuehe"] = std::move(kuehe_liste);
    Json rinder_liste = Json::array();
    for (const Rind& r : rinder) rinder_liste.push_back({{"wachs", r.wachs}});
    d["rinder"] = std::move(rinder_liste);
    d["eier_im_nest"] = eier_im_nest;
    d["futter"] = futter;
    d["automat"] = automat;
    d["lager"] = gueter_nach_json(lager);
    std::array<int64_t, GUETER> preise{};
    std::copy(preis.begin(), preis.end(), preise.begin());
    d["preis"] = gueter_nach_json(preise);
    d["verkauft"] = verkauft;
    // Goods out on an offer are no longer in the store; they are kept under their id until settled.
    markt_offen.nach_json(d);
}

// The ranch never writes more animals than its limits or entries that are not records; a file
// that has them keeps the first animals up to the limit and skips what is no record.
void RanchModell::aus_json(const Json& d) {
    huehner.clear();
    for (const Json& j : lies_liste(d, "huehner")) {
        if (!j.is_object() || static_cast<int>(huehner.size()) >= MAX.huhn) continue;
        Huhn h = neues_huhn();  // a new random place
        h.t = real_in(j, "t", EI_ALLE_MIN, 0, EI_ALLE_MIN);
        huehner.push_back(h);
    }
    kuehe.clear();
    for (const Json& j : lies_liste(d, "kuehe")) {
        if (!j.is_object() || static_cast<int>(kuehe.size()) >= MAX.kuh) continue;
        kuehe.push_back({real_in(j, "t", MILCH_ALLE_MIN, 0, MILCH_ALLE_MIN), lies_bool(j, "bereit", false)});
    }
    rinder.clear();
    for (const Json& j : lies_liste(d, "rinder")) {
        if (!j.is_object() || static_cast<int>(rinder.size()) >= MAX.rind) continue;
        rinder.push_back({real_in(j, "wachs", 0.0, 0.0, 1.0)});
    }
    eier_im_nest = static_cast<int>(std::clamp<int64_t>(lies_ganz(d, "eier_im_nest", 0), 0, NEST_MAX));
    futter = real_in(d, "futter", 0.0, 0.0, 1.0);
    automat = lies_bool(d, "automat", false);
    const Json lager_j = lies_objekt(d, "lager");
    const Json preis_j = lies_objekt(d, "preis");
    for (size_t i = 0; i < GUETER; ++i) {
        const std::string ware(WAREN[i]);
        lager[i] = std::clamp<int64_t>(lies_ganz(lager_j, ware, 0), 0, LAGER_MAX);
        preis[i] = static_cast<int>(
            std::clamp<int64_t>(lies_ganz(preis_j, ware, START_PREIS[i]), PREIS_SPANNE[i].min, PREIS_SPANNE[i].max));
    }
    verkauft = std::clamp<int64_t>(lies_ganz(d, "verkauft", 0), 0, LAGER_MAX);
    markt_offen.aus_json(d, "", [](OffenesMarktAngebot& a) {
        const int g = gut_von(a.ware);
        if (g < 0) return false;
        const Spanne sp = PREIS_SPANNE[static_cast<size_t>(g)];
        a.menge = std::clamp<int64_t>(a.menge, 0, LAGER_MAX);
        a.preis = std::clamp<int64_t>(a.preis, sp.min, sp.max);
        return true;
    });
    preis_takt = PREIS_TAKT_START;
    auf_markt = false;
}

}  // namespace sulvan
