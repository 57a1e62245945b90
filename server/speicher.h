#pragma once
// The store behind the server, one interface for two kinds: SQLite in one file (the embedded
// default: one process, its writes taking turns on one connection, reads on connections of
// their own) and PostgreSQL (any number of server processes on one database, a pool of
// connections in each). The request handlers hold every rule; the stores run their SQL, which
// both kinds understand: "?" or "?N" for values, ON CONFLICT, RETURNING.
//
//   Antwort a = speicher.schreibe([&](Zugang& z) {
//       Anweisung q(z, "UPDATE spiele SET name = ? WHERE code = ?");
//       q.bind(1, name).bind(2, code);
//       if (!q.ausfuehren()) return antwort_fehler(500, "Datenbankfehler");
//       return antwort_ok({{"ok", true}});
//   });
//
// A unit of work may run more than once: a store that refuses a transaction (a serialisation
// failure, a lost connection) runs it again. So it changes nothing outside the store, and
// whatever it answers comes from what it read in its last run.
#include "server/antwort.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sulvan::server {

// One prepared statement on one connection. Values are bound by position (1 is the first).
class Befehl {
public:
    virtual ~Befehl() = default;
    // Forgets the values and rows of the last run.
    virtual void neu_binden() = 0;
    virtual void bind_ganz(int index, int64_t wert) = 0;
    virtual void bind_real(int index, double wert) = 0;
    virtual void bind_text(int index, std::string_view wert) = 0;
    virtual void bind_null(int index) = 0;
    // Runs the statement on the first call; true while a row is there.
    virtual bool zeile() = 0;
    virtual bool fehler() const = 0;
    virtual int64_t ganz(int spalte) const = 0;
    virtual double real(int spalte) const = 0;
    virtual std::string text(int spalte) const = 0;
    virtual bool ist_null(int spalte) const = 0;
    // Rows the finished run inserted, changed or deleted.
    virtual int64_t geaendert() const = 0;
};

// A connection as a unit of work sees it: statements by their text, each prepared once per
// connection and lent out while it runs.
class Zugang {
public:
    virtual ~Zugang() = default;
    virtual std::unique_ptr<Befehl> leihe(std::string_view sql) = 0;
    virtual void gib_zurueck(std::string_view sql, std::unique_ptr<Befehl> befehl) = 0;
};

// A statement for one use, as the handlers write it.
class Anweisung {
public:
    Anweisung(Zugang& z, std::string_view sql);
    ~Anweisung();
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;

    Anweisung& bind(int index, int64_t wert);
    Anweisung& bind(int index, double wert);
    Anweisung& bind(int index, std::string_view wert);
    Anweisung& bind(int index, const std::string& wert) { return bind(index, std::string_view(wert)); }
    Anweisung& bind(int index, const char*) = delete;  // say std::string_view, not a pointer
    Anweisung& bind_null(int index);

    // One step: true while a row is there, false when done or on error (see fehler()).
    bool zeile() { return b_->zeile(); }
    // Runs a statement that returns no rows; true on success.
    bool ausfuehren();
    bool fehler() const { return b_->fehler(); }
    int64_t geaendert() const { return b_->geaendert(); }

    int64_t ganz(int spalte) const { return b_->ganz(spalte); }
    double real(int spalte) const { return b_->real(spalte); }
    std::string text(int spalte) const { return b_->text(spalte); }
    bool ist_null(int spalte) const { return b_->ist_null(spalte); }

private:
    Zugang& z_;
    std::string sql_;
    std::unique_ptr<Befehl> b_;
};

// How often one address did something within a window (guessed a code, fetched a new one),
// and how long it must wait before it may go on.
class Grenze {
public:
    virtual ~Grenze() = default;
    // Seconds until the address may go on; 0 when it may now.
    virtual double wartezeit(const std::string& adresse, double jetzt) = 0;
    // One more event of the address at `jetzt`.
    virtual void vermerke(const std::string& adresse, double jetzt) = 0;
};

class Speicher {
public:
    using Arbeit = std::function<Antwort(Zugang&)>;
    virtual ~Speicher() = default;

    // Runs `arbeit` in one transaction: kept when it answers below 400, rolled back otherwise.
    virtual Antwort schreibe(const Arbeit& arbeit) = 0;
    // Runs `arbeit`, which only reads, on a connection of its own: it never waits for a write,
    // and sees the store as one moment of it.
    virtual Antwort lies(const Arbeit& arbeit) = 0;
    // A per-address counter (`art` names it) that every server process on this store shares.
    virtual std::unique_ptr<Grenze> grenze(std::string_view art, int max_ereignisse, double fenster_s) = 0;
};

// Whether a --db value names a PostgreSQL database (postgresql:// or postgres://).
bool ist_postgres(std::string_view ort);

// Opens the store a --db value names (a PostgreSQL URL, else an SQLite file, created when
// missing) with up to `verbindungen` connections, and creates or upgrades its tables. Null on
// failure, with the reason in `fehler`.
std::unique_ptr<Speicher> oeffne_speicher(const std::string& ort, size_t verbindungen, std::string& fehler);

}  // namespace sulvan::server
