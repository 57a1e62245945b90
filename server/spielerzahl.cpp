/*
 * Keeps the number of ranked players in several partial counts, so a change touches one row and a
 * reader adds them all up.
 */
#include "server/spielerzahl.h"

#include "server/kontext.h"

#include <functional>

namespace sulvan::server {

bool zaehle_spieler(Zugang& z, const std::string& code, bool rangiert) {
    Anweisung jetzt(z, std::string("SELECT CASE WHEN ") + RANGIERT + " THEN 1 ELSE 0 END FROM spiele WHERE code = ?");
    jetzt.bind(1, code);
    if (!jetzt.zeile()) return false;
    const bool war = jetzt.ganz(0) == 1;
    // A ranked player who uploads again under a public name ends here; adding 1 each time would
    // count them repeatedly.
    if (war == rangiert) return true;
    Anweisung a(z, "UPDATE spielerzahl SET anzahl = anzahl + ? WHERE teil = ?");
    const auto teil = static_cast<int64_t>(std::hash<std::string>{}(code) % SPIELERZAHL_TEILE);
    a.bind(1, int64_t{rangiert ? 1 : -1}).bind(2, teil);
    // A missing row for `teil` changes nothing and is reported as failure too.
    return a.ausfuehren() && a.geaendert() == 1;
}

int64_t spielerzahl(Zugang& z) {
    Anweisung a(z, "SELECT CAST(COALESCE(SUM(anzahl), 0) AS BIGINT) FROM spielerzahl");
    return a.zeile() ? a.ganz(0) : 0;
}

}  // namespace sulvan::server
