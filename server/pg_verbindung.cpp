/*
 * Runs SQL over one libpq connection: placeholders are rewritten, a statement is prepared on its
 * first run, and values travel as text. PgVerbindung keeps idle statements keyed by their SQL; a
 * borrowed one leaves the map until it is given back. Failures met while preparing or running are
 * noted in the connection, where the first one decides whether the transaction may be repeated. So
 * neuer_lauf() has to precede each run, and bestaetige() ends it by telling a refused commit from
 * one whose outcome is unknown.
 */
#include "server/pg_verbindung.h"

#include "server/pg_speicher.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace sulvan::server {

namespace {

// Type ids of PostgreSQL's built-in types (pg_type.h), as the values are sent.
constexpr Oid INT8 = 20, TEXT = 25, FLOAT8 = 701, UNBEKANNT = 0;

// Refers to its connection and must not outlive it. The prepared name survives neu_binden(), so a
// reused statement skips the prepare step; only values, rows and flags are reset.
class PgBefehl : public Befehl {
public:
    PgBefehl(PgVerbindung& v, std::string_view sql) : v_(v) { sql_ = pg_platzhalter(sql, anzahl_); }
    ~PgBefehl() override { _leere(); }

    void neu_binden() override {
        _leere();
        werte_.assign(static_cast<size_t>(anzahl_), std::nullopt);
        // A placeholder left unbound goes out as NULL, and type 0 leaves the server to infer its
        // type.
        typen_.assign(static_cast<size_t>(anzahl_), UNBEKANNT);
        fehler_ = false;
        gelaufen_ = false;
        zeile_ = -1;
        geaendert_ = 0;
    }
    void bind_ganz(int i, int64_t w) override { _setze(i, std::to_string(w), INT8); }
    void bind_real(int i, double w) override {
        char puffer[32];
        // 17 significant digits bring a double back unchanged: 0.1 goes out as
        // 0.10000000000000001.
        std::snprintf(puffer, sizeof puffer, "%.17g", w);
        _setze(i, puffer, FLOAT8);
    }
    void bind_text(int i, std::string_view w) override { _setze(i, std::string(w), TEXT); }
    void bind_null(int i) override { _setze(i, std::nullopt, UNBEKANNT); }

    bool zeile() override {
        if (!gelaufen_) _laufe();
        if (fehler_ || !res_) return false;
        // Starting from -1, the first call lands on row 0; a result without rows gives false at
        // once.
        ++zeile_;
        return zeile_ < PQntuples(res_);
    }
    bool fehler() const override { return fehler_; }
    int64_t ganz(int s) const override { return std::strtoll(_wert(s), nullptr, 10); }
    double real(int s) const override { return std::strtod(_wert(s), nullptr); }
    std::string text(int s) const override {
        if (!_da(s)) return {};
        return std::string(PQgetvalue(res_, zeile_, s), static_cast<size_t>(PQgetlength(res_, zeile_, s)));
    }
    bool ist_null(int s) const override { return !_da(s) || PQgetisnull(res_, zeile_, s); }
    int64_t geaendert() const override { return geaendert_; }

private:
    void _setze(int i, std::optional<std::string> w, Oid typ) {
        // A position outside 1..anzahl_ marks the statement failed, and _laufe() then sends
        // nothing.
        if (i < 1 || i > anzahl_) {
            fehler_ = true;
            return;
        }
        werte_[static_cast<size_t>(i - 1)] = std::move(w);
        typen_[static_cast<size_t>(i - 1)] = typ;
    }

    void _laufe() {
        gelaufen_ = true;
        if (fehler_) return;
        // Prepared on its first run, with the types of that run's values; again on a new
        // connection after the old one was lost.
        if (name_.empty() || generation_ != v_.generation()) {
            std::string name = v_.neuer_name();
            PGresult* p = PQprepare(v_.roh(), name.c_str(), sql_.c_str(), anzahl_, typen_.data());
            const bool ok = p && PQresultStatus(p) == PGRES_COMMAND_OK;
            if (!ok) v_.vermerke_fehler(p);
            PQclear(p);
            if (!ok) {
                fehler_ = true;
                return;
            }
            // Stored only after success, so a failed prepare is tried again on the next use.
            name_ = std::move(name);
            generation_ = v_.generation();
        }
        std::vector<const char*> zeiger(werte_.size());
        std::vector<int> laengen(werte_.size());
        for (size_t i = 0; i < werte_.size(); ++i) {
            // A null pointer is how libpq takes NULL; an empty string keeps a valid pointer and
            // stays distinct.
            zeiger[i] = werte_[i] ? werte_[i]->c_str() : nullptr;
            laengen[i] = werte_[i] ? static_cast<int>(werte_[i]->size()) : 0;
        }
        res_ = PQexecPrepared(v_.roh(), name_.c_str(), anzahl_, zeiger.data(), laengen.data(), nullptr, 0);
        const ExecStatusType st = res_ ? PQresultStatus(res_) : PGRES_FATAL_ERROR;
        if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
            v_.vermerke_fehler(res_);
            fehler_ = true;
            _leere();
            return;
        }
        // PQcmdTuples gives an empty string for commands that count no rows, which parses as 0.
        geaendert_ = std::strtoll(PQcmdTuples(res_), nullptr, 10);
    }

    bool _da(int s) const { return res_ && zeile_ >= 0 && zeile_ < PQntuples(res_) && s >= 0 && s < PQnfields(res_); }
    // A missing row or column reads as "0" and a NULL field as an empty string; both parse to 0,
    // so only ist_null() tells them from a real zero.
    const char* _wert(int s) const { return _da(s) ? PQgetvalue(res_, zeile_, s) : "0"; }
    void _leere() {
        if (res_) PQclear(res_);
        res_ = nullptr;
    }

    PgVerbindung& v_;
    std::string sql_;
    int anzahl_ = 0;
    std::string name_;
    uint64_t generation_ = 0;
    std::vector<std::optional<std::string>> werte_;
    std::vector<Oid> typen_;
    PGresult* res_ = nullptr;
    int zeile_ = -1;
    bool gelaufen_ = false;
    bool fehler_ = false;
    int64_t geaendert_ = 0;
};

}  // namespace

PgVerbindung::~PgVerbindung() {
    befehle_.clear();
    if (conn_) PQfinish(conn_);
}

bool PgVerbindung::verbinde(const std::string& url, std::string& fehler) {
    if (conn_) PQfinish(conn_);
    conn_ = PQconnectdb(url.c_str());
    // Cached statements stay in the map across a reconnect; seeing a different number makes them
    // prepare again.
    ++generation_;
    // The database's notices ("already exists, skipping") are for a person at a console.
    if (conn_)
        PQsetNoticeProcessor(
            conn_, [](void*, const char*) {}, nullptr);
    if (bereit()) return true;
    fehler = conn_ ? PQerrorMessage(conn_) : "cannot connect to PostgreSQL";
    while (!fehler.empty() && (fehler.back() == '\n' || fehler.back() == ' ')) fehler.pop_back();
    return false;
}

bool PgVerbindung::bereit() const {
    // PQstatus reports the state libpq last saw and sends nothing, so a dropped link shows only
    // after a call has failed.
    return conn_ && PQstatus(conn_) == CONNECTION_OK;
}

void PgVerbindung::neuer_lauf() {
    art_ = Art::keins;
    text_.clear();
}

bool PgVerbindung::fuehre_aus(const char* sql) {
    PGresult* r = PQexec(conn_, sql);
    const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok) vermerke_fehler(r);
    PQclear(r);
    return ok;
}

PgVerbindung::Ende PgVerbindung::bestaetige() {
    PGresult* r = PQexec(conn_, "COMMIT");
    Ende e = Ende::fehler;
    if (r && PQresultStatus(r) == PGRES_COMMAND_OK) {
        // A transaction in which a statement failed answers COMMIT with ROLLBACK.
        e = std::strcmp(PQcmdStatus(r), "COMMIT") == 0 ? Ende::bestaetigt : Ende::fehler;
    } else {
        vermerke_fehler(r);
        if (art_ == Art::wiederholbar) e = Ende::verweigert;
        // With the link lost at COMMIT, the server may or may not have kept the work. Switching to
        // anderes makes wiederholbar() false, since a second run could apply the changes twice.
        if (art_ == Art::verloren_vorher) {
            art_ = Art::anderes;
            e = Ende::ungewiss;
        }
    }
    PQclear(r);
    return e;
}

void PgVerbindung::vermerke_fehler(const PGresult* r) {
    // After a 40001, later statements in the aborted transaction fail with 25P02; keeping the
    // first code leaves the run repeatable.
    if (art_ != Art::keins) return;  // the first failure is the one that counts
    const char* zustand = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    const std::string code = zustand ? zustand : "";
    if (!bereit() || code.rfind("08", 0) == 0 || code == "57P01") {
        art_ = Art::verloren_vorher;
    } else if (code == "40001" || code == "40P01") {
        art_ = Art::wiederholbar;
    } else {
        art_ = Art::anderes;
    }
    const char* text = r ? PQresultErrorMessage(r) : conn_ ? PQerrorMessage(conn_) : "";
    text_ = text ? text : "";
    while (!text_.empty() && (text_.back() == '\n' || text_.back() == ' ')) text_.pop_back();
}

std::optional<std::string> PgVerbindung::fehler_text() const {
    if (art_ == Art::keins) return std::nullopt;
    return text_;
}

std::unique_ptr<Befehl> PgVerbindung::leihe(std::string_view sql) {
    auto it = befehle_.find(sql);
    if (it == befehle_.end()) return std::make_unique<PgBefehl>(*this, sql);
    // Taken out of the map, so the same SQL used again while this one is still stepping gets an
    // object of its own.
    std::unique_ptr<Befehl> b = std::move(it->second);
    befehle_.erase(it);
    return b;
}

void PgVerbindung::gib_zurueck(std::string_view sql, std::unique_ptr<Befehl> b) {
    // Frees the rows before the statement lies idle. If the text is already stored, try_emplace
    // keeps that one and b is destroyed on return.
    b->neu_binden();
    befehle_.try_emplace(std::string(sql), std::move(b));
}

}  // namespace sulvan::server
