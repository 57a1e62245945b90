#include "server/kontext.h"
#include "server/schema.h"
#include "server/wertungen.h"

#include <string>

namespace sulvan::server {

namespace {

bool fuehre_aus(Zugang& z, const std::string& sql) {
    return Anweisung(z, sql).ausfuehren();
}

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

bool hat_spalte(Zugang& z, const char* tabelle, const char* spalte) {
    Anweisung a(z, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    a.bind(1, std::string_view(tabelle)).bind(2, std::string_view(spalte));
    return a.zeile();
}

bool hat_tabelle(Zugang& z, const char* tabelle) {
    Anweisung a(z, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    a.bind(1, std::string_view(tabelle));
    return a.zeile();
}

// Files written before the history kept one packet per code; that packet becomes the code's
// current version, with the time of its upload and its balance read from it.
bool lege_staende_an(Zugang& z) {
    if (!hat_tabelle(z, "staende") || hat_spalte(z, "staende", "version")) return fuehre_aus(z, STAENDE);
    return fuehre_aus(z, "ALTER TABLE staende RENAME TO staende_alt") && fuehre_aus(z, STAENDE) &&
           fuehre_aus(z,
                      "INSERT INTO staende (code, version, zeit, tag, muenzen, stand)"
                      " SELECT a.code, s.version, s.geaendert, CAST(s.geaendert / 86400 AS INTEGER),"
                      "  CASE WHEN json_valid(a.stand) AND json_type(a.stand, '$.stadt.muenzen') IN ('integer', 'real')"
                      "   THEN json_extract(a.stand, '$.stadt.muenzen') END,"
                      "  a.stand"
                      " FROM staende_alt a JOIN spiele s ON s.code = a.code") &&
           fuehre_aus(z, "DROP TABLE staende_alt");
}

}  // namespace

bool lege_sqlite_schema_an(Zugang& z) {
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
    for (const auto& w : WERTUNGEN) spiele += ", " + std::string(w.spalte) + " INTEGER NOT NULL DEFAULT 0";
    spiele += ")";
    // The packets live apart from the small columns, so ranking never reads through them.
    if (!fuehre_aus(z, spiele) || !lege_staende_an(z)) return false;
    if (!lege_wertungs_indizes_an(z) || !lege_spielerzahl_an(z)) return false;
    return fuehre_aus(z,
                      "CREATE TABLE IF NOT EXISTS angebote ("
                      " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                      " code TEXT NOT NULL REFERENCES spiele(code),"
                      " ware TEXT NOT NULL,"
                      " menge INTEGER NOT NULL CHECK (menge > 0),"
                      " preis INTEGER NOT NULL,"
                      " daten TEXT,"
                      " wohnungen INTEGER NOT NULL DEFAULT 0,"
                      " erstellt REAL NOT NULL)") &&
           fuehre_aus(z, "CREATE INDEX IF NOT EXISTS angebote_code ON angebote(code)") &&
           fuehre_aus(z,
                      "CREATE TABLE IF NOT EXISTS erloese ("
                      " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                      " code TEXT NOT NULL REFERENCES spiele(code),"
                      " von TEXT NOT NULL,"
                      " ware TEXT NOT NULL,"
                      " menge INTEGER NOT NULL,"
                      " taler INTEGER NOT NULL)") &&
           fuehre_aus(z, "CREATE INDEX IF NOT EXISTS erloese_code ON erloese(code)") &&
           // The ids clients send their offers under, kept after the offer is bought or
           // withdrawn, so a client that never saw the answer can still ask about it.
           fuehre_aus(z,
                      "CREATE TABLE IF NOT EXISTS kennungen ("
                      " code TEXT NOT NULL REFERENCES spiele(code),"
                      " kennung TEXT NOT NULL,"
                      " angebot INTEGER NOT NULL,"
                      " erstellt REAL NOT NULL,"
                      " PRIMARY KEY (code, kennung))");
}

}  // namespace sulvan::server
