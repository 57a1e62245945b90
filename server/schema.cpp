#include "server/schema.h"

#include "server/kontext.h"
#include "server/spielerzahl.h"
#include "server/wertungen.h"

#include <string>

namespace sulvan::server {

bool lege_wertungs_indizes_an(Zugang& z) {
    for (const auto& w : WERTUNGEN) {
        const std::string spalte(w.spalte);
        // Each index holds every column a list and a place read, so neither looks up the rows
        // (counting a place below the top ten took three times as long with rows looked up).
        // It replaces the index of the value alone that earlier builds made.
        if (!Anweisung(z, "CREATE INDEX IF NOT EXISTS rang_" + spalte + " ON spiele(" + spalte +
                              ", hat_stand, name, code) WHERE " + RANGIERT)
                 .ausfuehren() ||
            !Anweisung(z, "DROP INDEX IF EXISTS spiele_" + spalte).ausfuehren())
            return false;
    }
    return true;
}

bool lege_spielerzahl_an(Zugang& z) {
    if (!Anweisung(z, "CREATE TABLE IF NOT EXISTS spielerzahl (teil INTEGER PRIMARY KEY, anzahl BIGINT NOT NULL)")
             .ausfuehren())
        return false;
    // A table made just now starts from the players the games table holds; one that exists
    // keeps its count.
    if (!Anweisung(z, std::string("INSERT INTO spielerzahl (teil, anzahl) SELECT 0, COUNT(*) FROM spiele WHERE ") +
                          RANGIERT + " ON CONFLICT DO NOTHING")
             .ausfuehren())
        return false;
    for (int64_t teil = 1; teil < SPIELERZAHL_TEILE; ++teil) {
        Anweisung a(z, "INSERT INTO spielerzahl (teil, anzahl) VALUES (?, 0) ON CONFLICT DO NOTHING");
        a.bind(1, teil);
        if (!a.ausfuehren()) return false;
    }
    return true;
}

}  // namespace sulvan::server
