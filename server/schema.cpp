#include "server/kontext.h"
#include "server/wertungen.h"

#include <chrono>
#include <string>

namespace sulvan::server {

double systemzeit() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

bool lege_schema_an(Datenbank& db) {
    std::string spiele =
        "CREATE TABLE IF NOT EXISTS spiele ("
        " code TEXT PRIMARY KEY,"
        " version INTEGER NOT NULL DEFAULT 0,"
        " hat_stand INTEGER NOT NULL DEFAULT 0,"
        " name TEXT NOT NULL DEFAULT '',"
        " sitzung TEXT NOT NULL DEFAULT '',"
        " sitzung_bis REAL NOT NULL DEFAULT 0,"
        " erstellt REAL NOT NULL,"
        " geaendert REAL NOT NULL DEFAULT 0";
    for (const auto& w : WERTUNGEN)
        spiele += ", " + std::string(w.spalte) + " INTEGER NOT NULL DEFAULT 0";
    spiele += ")";
    // The packets live apart from the small columns, so ranking never reads through them.
    if (!db.fuehre_aus(spiele) ||
        !db.fuehre_aus("CREATE TABLE IF NOT EXISTS staende ("
                       " code TEXT PRIMARY KEY REFERENCES spiele(code),"
                       " stand TEXT NOT NULL)"))
        return false;
    for (const auto& w : WERTUNGEN) {
        // Partial indexes matching the leaderboard's filter serve its top lists and ranks.
        std::string spalte(w.spalte);
        if (!db.fuehre_aus("CREATE INDEX IF NOT EXISTS spiele_" + spalte + " ON spiele(" + spalte +
                           ") WHERE " + RANGIERT))
            return false;
    }
    return
           db.fuehre_aus(
               "CREATE TABLE IF NOT EXISTS angebote ("
               " id INTEGER PRIMARY KEY AUTOINCREMENT,"
               " code TEXT NOT NULL REFERENCES spiele(code),"
               " ware TEXT NOT NULL,"
               " menge INTEGER NOT NULL CHECK (menge > 0),"
               " preis INTEGER NOT NULL,"
               " daten TEXT,"
               " wohnungen INTEGER NOT NULL DEFAULT 0,"
               " erstellt REAL NOT NULL)") &&
           db.fuehre_aus("CREATE INDEX IF NOT EXISTS angebote_code ON angebote(code)") &&
           db.fuehre_aus(
               "CREATE TABLE IF NOT EXISTS erloese ("
               " id INTEGER PRIMARY KEY AUTOINCREMENT,"
               " code TEXT NOT NULL REFERENCES spiele(code),"
               " von TEXT NOT NULL,"
               " ware TEXT NOT NULL,"
               " menge INTEGER NOT NULL,"
               " taler INTEGER NOT NULL)") &&
           db.fuehre_aus("CREATE INDEX IF NOT EXISTS erloese_code ON erloese(code)") &&
           // The ids clients send their offers under, kept after the offer is bought or
           // withdrawn, so a client that never saw the answer can still ask about it.
           db.fuehre_aus(
               "CREATE TABLE IF NOT EXISTS kennungen ("
               " code TEXT NOT NULL REFERENCES spiele(code),"
               " kennung TEXT NOT NULL,"
               " angebot INTEGER NOT NULL,"
               " erstellt REAL NOT NULL,"
               " PRIMARY KEY (code, kennung))");
}

}  // namespace sulvan::server
