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
        " stand TEXT,"  // NULL while no save was uploaded
        " name TEXT NOT NULL DEFAULT '',"
        " sitzung TEXT NOT NULL DEFAULT '',"
        " sitzung_bis REAL NOT NULL DEFAULT 0,"
        " erstellt REAL NOT NULL,"
        " geaendert REAL NOT NULL DEFAULT 0";
    for (const auto& w : WERTUNGEN)
        spiele += ", " + std::string(w.spalte) + " INTEGER NOT NULL DEFAULT 0";
    spiele += ")";
    return db.fuehre_aus(spiele) &&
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
           db.fuehre_aus("CREATE INDEX IF NOT EXISTS erloese_code ON erloese(code)");
}

}  // namespace sulvan::server
