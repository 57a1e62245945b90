#include "server/kontext.h"
#include "server/wertungen.h"

#include <chrono>
#include <string>

namespace sulvan::server {

double systemzeit() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

namespace {

// Every stored version of a game: the current one (version = spiele.version) and its history.
// The small columns come before the packet, so the history is listed without reading packets.
constexpr const char* STAENDE =
    "CREATE TABLE IF NOT EXISTS staende ("
    " code TEXT NOT NULL REFERENCES spiele(code),"
    " version INTEGER NOT NULL,"
    " zeit REAL NOT NULL,"
    " tag INTEGER NOT NULL,"
    " muenzen REAL,"
    " stand TEXT NOT NULL,"
    " PRIMARY KEY (code, version))";

bool hat_spalte(Datenbank& db, const char* tabelle, const char* spalte) {
    Anweisung a(db, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    a.bind(1, std::string_view(tabelle)).bind(2, std::string_view(spalte));
    return a.zeile();
}

bool hat_tabelle(Datenbank& db, const char* tabelle) {
    Anweisung a(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    a.bind(1, std::string_view(tabelle));
    return a.zeile();
}

// Files written before the history kept one packet per code; that packet becomes the code's
// current version, with the time of its upload and its balance read from it.
bool lege_staende_an(Datenbank& db) {
    if (!hat_tabelle(db, "staende") || hat_spalte(db, "staende", "version")) return db.fuehre_aus(STAENDE);
    Transaktion t(db);
    return t.offen() && db.fuehre_aus("ALTER TABLE staende RENAME TO staende_alt") && db.fuehre_aus(STAENDE) &&
           db.fuehre_aus(
               "INSERT INTO staende (code, version, zeit, tag, muenzen, stand)"
               " SELECT a.code, s.version, s.geaendert, CAST(s.geaendert / 86400 AS INTEGER),"
               "  CASE WHEN json_valid(a.stand) AND json_type(a.stand, '$.stadt.muenzen') IN ('integer', 'real')"
               "   THEN json_extract(a.stand, '$.stadt.muenzen') END,"
               "  a.stand"
               " FROM staende_alt a JOIN spiele s ON s.code = a.code") &&
           db.fuehre_aus("DROP TABLE staende_alt") && t.bestaetige();
}

}  // namespace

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
    if (!db.fuehre_aus(spiele) || !lege_staende_an(db)) return false;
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
