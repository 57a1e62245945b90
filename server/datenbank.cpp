/*
 * Wraps SQLite connections, prepared statements and transactions in objects that release them on
 * destruction. A statement is prepared, bound and then stepped row by row; a failure at any of
 * these stages sets a flag that stays set and blocks further steps, so a chain of binds needs just
 * one check at the end. Transactions roll back unless they were confirmed.
 */
#include "server/datenbank.h"

namespace sulvan::server {

Anweisung::Anweisung(Datenbank& db, std::string_view sql) {
    if (sqlite3_prepare_v2(db.roh(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
        SQLITE_OK) {
        stmt_ = nullptr;
        fehler_ = true;
    }
}

// Finalizing null does nothing. Statements must go before their Datenbank, since sqlite3_close
// refuses while one is still open.
Anweisung::~Anweisung() { sqlite3_finalize(stmt_); }

// Parameter indexes start at 1, while the columns read below start at 0.
Anweisung& Anweisung::bind(int index, int64_t wert) {
    if (stmt_ && sqlite3_bind_int64(stmt_, index, wert) != SQLITE_OK) fehler_ = true;
    return *this;
}

Anweisung& Anweisung::bind(int index, double wert) {
    if (stmt_ && sqlite3_bind_double(stmt_, index, wert) != SQLITE_OK) fehler_ = true;
    return *this;
}

Anweisung& Anweisung::bind(int index, std::string_view wert) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may expire before the statement
    // runs.
    if (stmt_ && sqlite3_bind_text(stmt_, index, wert.data(), static_cast<int>(wert.size()),
                                   SQLITE_TRANSIENT) != SQLITE_OK)
        fehler_ = true;
    return *this;
}

Anweisung& Anweisung::bind_null(int index) {
    if (stmt_ && sqlite3_bind_null(stmt_, index) != SQLITE_OK) fehler_ = true;
    return *this;
}

// False means either no more rows or an error; only the error sets fehler_.
bool Anweisung::zeile() {
    if (!stmt_ || fehler_) return false;
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fehler_ = true;
    return false;
}

bool Anweisung::ausfuehren() {
    zeile();
    return !fehler_;
}

int64_t Anweisung::ganz(int spalte) const { return sqlite3_column_int64(stmt_, spalte); }
double Anweisung::real(int spalte) const { return sqlite3_column_double(stmt_, spalte); }

std::string Anweisung::text(int spalte) const {
    // The text is fetched before its byte count, because fetching may convert the value. NULL
    // comes back as an empty string; ist_null() tells the two apart.
    const unsigned char* t = sqlite3_column_text(stmt_, spalte);
    if (!t) return {};
    return std::string(reinterpret_cast<const char*>(t),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, spalte)));
}

bool Anweisung::ist_null(int spalte) const {
    return sqlite3_column_type(stmt_, spalte) == SQLITE_NULL;
}

Datenbank::~Datenbank() {
    if (db_) sqlite3_close(db_);
}

bool Datenbank::oeffne(const std::string& pfad, std::string& fehler) {
    if (sqlite3_open_v2(pfad.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        fehler = db_ ? sqlite3_errmsg(db_) : "cannot open database";
        return false;
    }
    sqlite3_busy_timeout(db_, 5000);
    if (!fuehre_aus("PRAGMA journal_mode=WAL") || !fuehre_aus("PRAGMA synchronous=NORMAL") ||
        !fuehre_aus("PRAGMA foreign_keys=ON")) {
        fehler = letzter_fehler();
        return false;
    }
    return true;
}

bool Datenbank::fuehre_aus(std::string_view sql) {
    // Only fixed statements of the server itself come through here, never outside input.
    std::string s(sql);
    return sqlite3_exec(db_, s.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

int64_t Datenbank::geaenderte_zeilen() const { return sqlite3_changes(db_); }
int64_t Datenbank::letzte_id() const { return sqlite3_last_insert_rowid(db_); }
std::string Datenbank::letzter_fehler() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

// IMMEDIATE takes the write lock at the start rather than at the first write.
Transaktion::Transaktion(Datenbank& db) : db_(db) { offen_ = db_.fuehre_aus("BEGIN IMMEDIATE"); }

Transaktion::~Transaktion() {
    if (offen_) db_.fuehre_aus("ROLLBACK");
}

bool Transaktion::bestaetige() {
    if (!offen_) return false;
    // Cleared before COMMIT so the destructor does not roll back again; a failed COMMIT can leave
    // the transaction open, hence the ROLLBACK here.
    offen_ = false;
    if (db_.fuehre_aus("COMMIT")) return true;
    db_.fuehre_aus("ROLLBACK");
    return false;
}

}  // namespace sulvan::server
