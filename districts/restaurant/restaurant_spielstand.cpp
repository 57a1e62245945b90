// The restaurant's own keys of restaurant.json ("version" is the frame's; the file has no time
// stamp and no task), and the goods out on market offers, kept under the id they were sent with
// until the server has said what became of them.
#include <algorithm>

#include "districts/restaurant/restaurant_modell.h"

namespace sulvan {

using namespace restaurant;

namespace {

constexpr int64_t MENGE_MAX = int64_t{1} << 40;  // far beyond play, far from overflow

}  // namespace

Json herkunft_nach_json(const Herkunft& h) {
    Json j = Json::object();
    for (const auto& [id, n] : h) j[id] = n;
    return Json{{"herkunft", std::move(j)}};
}

Herkunft herkunft_aus_json(const Json& daten, int64_t menge) {
    // Never more than the offer held; what no store is named for counts as the own store's.
    Herkunft h;
    int64_t verteilt = 0;
    const Json woher = lies_objekt(daten, "herkunft");
    for (auto it = woher.begin(); it != woher.end(); ++it) {
        const int64_t n = std::clamp<int64_t>(als_ganz(it.value(), 0), 0, menge - verteilt);
        if (n <= 0) continue;
        h.emplace_back(it.key(), n);
        verteilt += n;
    }
    if (verteilt < menge) h.emplace_back(EIGENES_LAGER, menge - verteilt);
    return h;
}

void RestaurantModell::nach_json(Json& d) const {
    Json v = Json::object();
    for (size_t i = 0; i < WAREN.size(); ++i) v[std::string(WAREN[i])] = vorrat[i];
    d["vorrat"] = std::move(v);
    d["verkauft"] = gerichte_verkauft;
    d["einnahmen"] = einnahmen;
    // Goods out on an offer are in no store; they are kept under their ids until settled.
    markt_offen.nach_json(d);
}

void RestaurantModell::aus_json(const Json& d) {
    const Json v = lies_objekt(d, "vorrat");
    for (size_t i = 0; i < WAREN.size(); ++i) vorrat[i] = std::clamp<int64_t>(lies_ganz(v, WAREN[i], 0), 0, MENGE_MAX);
    gerichte_verkauft = std::clamp<int64_t>(lies_ganz(d, "verkauft", 0), 0, MENGE_MAX);
    einnahmen = std::clamp<int64_t>(lies_ganz(d, "einnahmen", 0), 0, MENGE_MAX);
    markt_offen.aus_json(d, "", [](OffenesMarktAngebot& a) {
        if (ware_nr(a.ware) < 0) return false;
        a.menge = std::clamp<int64_t>(a.menge, 0, MENGE_MAX);
        a.preis = std::clamp<int64_t>(a.preis, 1, MENGE_MAX);
        a.daten = herkunft_nach_json(herkunft_aus_json(a.daten, a.menge));
        return true;
    });
    tische = {};
    kochen.clear();
}

// ---------------------------------------------------------------- open offers

void RestaurantModell::klaere_markt() {
    markt_offen.klaere(markt_frage, aufgaben_, [this](const OffenesMarktAngebot& a, bool auf_dem_markt) {
        // On the market (or bought): its money comes with the proceeds. Else it never arrived.
        if (!auf_dem_markt) lege_zurueck(a.ware, herkunft_aus_json(a.daten, a.menge));
        speichere();
    });
}

}  // namespace sulvan
