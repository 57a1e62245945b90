#pragma once
// A thin layer over SQLite: one connection, prepared statements with bound values only, and
// transactions that roll back unless confirmed. Every caller holds the lock while it works,
// so the server's worker threads take turns on the one connection.
#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sulvan::server {

class Datenbank;

class Anweisung {
public:
    Anweisung(Datenbank& db, std::string_view sql);
    ~Anweisung();
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;

    bool gueltig() const { return stmt_ != nullptr; }
    Anweisung& bind(int index, int64_t wert);
    Anweisung& bind(int index, double wert);
    Anweisung& bind(int index, std::string_view wert);
    Anweisung& bind_null(int index);

    // One step: true while a row is there, false when done or on error (see fehler()).
    bool zeile();
    // Runs a statement that returns no rows; true on success.
    bool ausfuehren();
    bool fehler() const { return fehler_; }

    int64_t ganz(int spalte) const;
    double real(int spalte) const;
    std::string text(int spalte) const;
    bool ist_null(int spalte) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool fehler_ = false;
};

class Datenbank {
public:
    Datenbank() = default;
    ~Datenbank();
    Datenbank(const Datenbank&) = delete;
    Datenbank& operator=(const Datenbank&) = delete;

    // Opens (or creates) the file in WAL mode. On failure the text says why.
    bool oeffne(const std::string& pfad, std::string& fehler);
    bool fuehre_aus(std::string_view sql);
    int64_t geaenderte_zeilen() const;
    int64_t letzte_id() const;
    std::string letzter_fehler() const;

    std::mutex& sperre() { return sperre_; }
    sqlite3* roh() { return db_; }

private:
    sqlite3* db_ = nullptr;
    std::mutex sperre_;
};

// BEGIN IMMEDIATE on creation; ROLLBACK on destruction unless bestaetige() committed.
class Transaktion {
public:
    explicit Transaktion(Datenbank& db);
    ~Transaktion();
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;
    bool offen() const { return offen_; }
    bool bestaetige();

private:
    Datenbank& db_;
    bool offen_ = false;
};

}  // namespace sulvan::server
