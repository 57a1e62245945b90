// The restaurant's own keys of restaurant.json ("version" is the frame's; the file has no time
// stamp and no task), and the goods out on market offers, kept under the id they were sent with
// until the server has said what became of them.
#include <algorithm>

#include "districts/restaurant/restaurant_modell.h"

namespace sulvan {

using namespace restaurant;

namespace {

constexpr int64_t MENGE_MAX = int64_t{1} << 40;  // far beyond play, far from overflow

Json herkunft_nach_json(const Herkunft& h) {
    Json j = Json::object();
    for (const auto& [id, n] : h) j[id] = n;
    return j;
}

}  // namespace

void RestaurantModell::nach_json(Json& d) const {
    Json v = Json::object();
    for (size_t i = 0; i < WAREN.size(); ++i) v[std::string(WAREN[i])] = vorrat[i];
    d["vorrat"] = std::move(v);
    d["verkauft"] = gerichte_verkauft;
    d["einnahmen"] = einnahmen;
    // Goods out on an offer are in no store; they are kept here until settled.
    Json offen = Json::array();
    for (const OffenesAngebot& a : markt_offen)
        offen.push_back({{"kennung", a.kennung},
                         {"ware", a.ware},
                         {"menge", a.menge},
                         {"preis", a.preis},
                         {"herkunft", herkunft_nach_json(a.herkunft)}});
    d["markt_offen"] = std::move(offen);
}

void RestaurantModell::aus_json(const Json& d) {
    const Json v = lies_objekt(d, "vorrat");
    for (size_t i = 0; i < WAREN.size(); ++i)
        vorrat[i] = std::clamp<int64_t>(lies_ganz(v, WAREN[i], 0), 0, MENGE_MAX);
    gerichte_verkauft = std::clamp<int64_t>(lies_ganz(d, "verkauft", 0), 0, MENGE_MAX);
    einnahmen = std::clamp<int64_t>(lies_ganz(d, "einnahmen", 0), 0, MENGE_MAX);
    markt_offen.clear();
    for (const Json& o : lies_liste(d, "markt_offen")) {
        if (!o.is_object() || markt_offen.size() >= ANGEBOTE_OFFEN_MAX) continue;
        OffenesAngebot a{lies_text(o, "kennung"), lies_text(o, "ware"),
                         std::clamp<int64_t>(lies_ganz(o, "menge", 0), 0, MENGE_MAX),
                         std::clamp<int64_t>(lies_ganz(o, "preis", 1), 1, MENGE_MAX),
                         {}};
        if (a.kennung.empty() || ware_nr(a.ware) < 0 || a.menge <= 0) continue;
        // Where the pieces came from, never more than the offer held; the rest counts as the own store's.
        int64_t verteilt = 0;
        const Json h = lies_objekt(o, "herkunft");
        for (auto it = h.begin(); it != h.end(); ++it) {
            const int64_t n = std::clamp<int64_t>(als_ganz(it.value(), 0), 0, a.menge - verteilt);
            if (n <= 0) continue;
            a.herkunft.emplace_back(it.key(), n);
            verteilt += n;
        }
        if (verteilt < a.menge) a.herkunft.emplace_back(EIGENES_LAGER, a.menge - verteilt);
        markt_offen.push_back(std::move(a));
    }
    tische = {};
    kochen.clear();
}

// ---------------------------------------------------------------- open offers

std::string RestaurantModell::neue_kennung() {
    static constexpr char ZIFFERN[] = "0123456789abcdef";
    std::string k = "restaurant-";
    for (uint64_t z = zufall.next_u64(), i = 0; i < 16; ++i, z >>= 4) k += ZIFFERN[z & 15];
    return k;
}

void RestaurantModell::schliesse_angebot(const std::string& kennung) {
    std::erase_if(markt_offen, [&](const OffenesAngebot& o) { return o.kennung == kennung; });
}

void RestaurantModell::klaere_markt() {
    if (!markt_frage) return;
    for (const OffenesAngebot& a : std::vector<OffenesAngebot>(markt_offen)) {
        if (unterwegs.contains(a.kennung)) continue;  // its offer or its question is still out
        aufgaben_.spawn(_klaere(a));
    }
}

engine::Async<void> RestaurantModell::_klaere(OffenesAngebot a) {
    unterwegs.insert(a.kennung);
    std::optional<bool> bekannt = co_await markt_frage(a.kennung);
    unterwegs.erase(a.kennung);
    // No clear answer: it stays open and is asked about again later.
    if (!bekannt) co_return;
    const bool noch_offen = std::any_of(markt_offen.begin(), markt_offen.end(),
                                        [&](const OffenesAngebot& o) { return o.kennung == a.kennung; });
    if (!noch_offen) co_return;
    schliesse_angebot(a.kennung);
    // Known: it stands on the market (or was bought), its money comes with the proceeds.
    if (!*bekannt) lege_zurueck(a.ware, a.herkunft);
    speichere();
}

}  // namespace sulvan
