/*
 * Stores the bot's hire and its work report as JSON, reads them back, and keeps the live state in
 * StadtDaten.
 */
#include "core/bot_buch.h"

#include <algorithm>
#include <limits>

#include "core/stadt_daten.h"

namespace sulvan {

Json bot_nach_json(const Bot& b) {
    Json bericht = Json::object();
    for (const auto& [was, n] : b.bericht) bericht[was] = n;
    return Json{{"bis", b.bis}, {"bericht", bericht}};
}

Bot bot_aus_json(const Json& d, double jetzt) {
    Bot b;
    b.bis = lies_zeit(d, "bis", 0.0, jetzt);
    const Json bericht = lies_objekt(d, "bericht");
    for (const auto& [was, n] : bericht.items())
        if (n.is_number()) b.bericht[was] = als_ganz(n, 0);
    return b;
}

bool StadtDaten::bot_aktiv() const {
    // A simulated clock, when set, wins over the real one, so simulated steps are judged by their
    // own time.
    double uhr = sim_zeit > 0 ? sim_zeit : jetzt();
    return uhr < bot.bis && !fremd_offen;
}

void StadtDaten::bot_melde(std::string_view was, int64_t n) {
    if (n <= 0) return;
    auto it = bot.bericht.find(was);
    if (it == bot.bericht.end()) it = bot.bericht.emplace(std::string(was), 0).first;
    int64_t grenze = std::numeric_limits<int64_t>::max();
    // Compares before adding, so a full counter stays at the maximum instead of overflowing.
    it->second = it->second > grenze - n ? grenze : it->second + n;
}

bool StadtDaten::bot_mieten(double stunden, double preis) {
    if (muenzen < preis) return false;
    muenzen -= preis;
    // Extends a running hire: with 1 hour left, 8 more end in 9; an expired one starts from now.
    bot.bis = std::max(bot.bis, jetzt()) + stunden * 3600.0;
    speichere();
    return true;
}

}  // namespace sulvan
