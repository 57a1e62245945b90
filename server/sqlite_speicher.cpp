#include "server/sqlite_speicher.h"

#include "server/bremse.h"
#include "server/gruppen_schreiber.h"
#include "server/schema.h"
#include "server/wal_pruefpunkte.h"

#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace sulvan::server {

namespace {

// Writes that go into one transaction at most.
constexpr size_t GRUPPE = 32;

class SqliteBefehl : public Befehl {
public:
    SqliteBefehl(sqlite3* db, std::string_view sql) : db_(db) {
        if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                               nullptr) != SQLITE_OK)
            stmt_ = nullptr;
    }
    ~SqliteBefehl() override { sqlite3_finalize(stmt_); }

    void neu_binden() override {
        fehler_ = stmt_ == nullptr;
        fertig_ = false;
        geaendert_ = 0;
        if (stmt_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }
    void bind_ganz(int i, int64_t v) override { _pruefe(stmt_ ? sqlite3_bind_int64(stmt_, i, v) : SQLITE_MISUSE); }
    void bind_real(int i, double v) override { _pruefe(stmt_ ? sqlite3_bind_double(stmt_, i, v) : SQLITE_MISUSE); }
    void bind_text(int i, std::string_view v) override {
        _pruefe(stmt_ ? sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT)
                      : SQLITE_MISUSE);
    }
    void bind_null(int i) override { _pruefe(stmt_ ? sqlite3_bind_null(stmt_, i) : SQLITE_MISUSE); }

    bool zeile() override {
        if (fehler_ || fertig_) return false;
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        fertig_ = true;
        if (rc == SQLITE_DONE) {
            geaendert_ = sqlite3_changes(db_);
        } else {
            fehler_ = true;
        }
        return false;
    }
    bool fehler() const override { return fehler_; }
    int64_t ganz(int s) const override { return sqlite3_column_int64(stmt_, s); }
    double real(int s) const override { return sqlite3_column_double(stmt_, s); }
    std::string text(int s) const override {
        const unsigned char* t = sqlite3_column_text(stmt_, s);
        if (!t) return {};
        return std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt_, s)));
    }
    bool ist_null(int s) const override { return sqlite3_column_type(stmt_, s) == SQLITE_NULL; }
    int64_t geaendert() const override { return geaendert_; }

private:
    void _pruefe(int rc) {
        if (rc != SQLITE_OK) fehler_ = true;
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool fehler_ = false;
    bool fertig_ = false;
    int64_t geaendert_ = 0;
};

class SqliteVerbindung : public Zugang {
public:
    ~SqliteVerbindung() override {
        befehle_.clear();  // statements before the connection they belong to
        if (db_) sqlite3_close(db_);
    }

    bool oeffne(const std::string& pfad, bool lesend, std::string& fehler) {
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(pfad.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            fehler = db_ ? sqlite3_errmsg(db_) : "cannot open database";
            return false;
        }
        // The writer waits in short steps for the checkpoint thread's turn (wal_pruefpunkte.h).
        if (lesend)
            sqlite3_busy_timeout(db_, 5000);
        else
            warte_kurz_wenn_besetzt(db_);
        // A new file gets pages of 16 KiB: a 100 KB save then fills 7 pages instead of 25, and an
        // upload's cost goes mostly by the pages it writes to the journal and frees again. (A
        // file that exists keeps its pages; the setting only holds before the first table.)
        if (!lesend && !fuehre_aus("PRAGMA page_size=16384")) {
            fehler = sqlite3_errmsg(db_);
            return false;
        }
        // The journal is cut back to 64 MB whenever it starts again from its beginning. The
        // writer keeps 64 MB of pages at hand (SQLite's default is 2 MB): the b-trees' upper
        // pages, and the recent versions whose pages it reads again when the history drops them.
        if (!lesend && (!fuehre_aus("PRAGMA journal_size_limit=67108864") || !fuehre_aus("PRAGMA cache_size=-65536"))) {
            fehler = sqlite3_errmsg(db_);
            return false;
        }
        // Only the writer may change the file; a reader that tried would fail instead.
        const char* einstellung = lesend ? "PRAGMA query_only=ON" : "PRAGMA journal_mode=WAL";
        if (!fuehre_aus(einstellung) || !fuehre_aus("PRAGMA synchronous=NORMAL") ||
            !fuehre_aus("PRAGMA foreign_keys=ON")) {
            fehler = sqlite3_errmsg(db_);
            return false;
        }
        return true;
    }

    // Only fixed statements of the server itself come through here, never outside input.
    bool fuehre_aus(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    std::string letzter_fehler() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }
    sqlite3* roh() { return db_; }

    std::unique_ptr<Befehl> leihe(std::string_view sql) override {
        auto it = befehle_.find(sql);
        if (it == befehle_.end()) return std::make_unique<SqliteBefehl>(db_, sql);
        std::unique_ptr<Befehl> b = std::move(it->second);
        befehle_.erase(it);
        return b;
    }
    void gib_zurueck(std::string_view sql, std::unique_ptr<Befehl> b) override {
        b->neu_binden();  // no statement stays half run: it would keep its read open
        befehle_.try_emplace(std::string(sql), std::move(b));
    }

    // Runs `arbeit` between `anfang` and COMMIT (ROLLBACK for an answer of 400 or more).
    Antwort transaktion(const char* anfang, const Speicher::Arbeit& arbeit) {
        if (!fuehre_aus(anfang)) return antwort_fehler(500, "Datenbankfehler");
        Antwort a = arbeit(*this);
        if (a.status < 400 && fuehre_aus("COMMIT")) return a;
        fuehre_aus("ROLLBACK");
        return a.status < 400 ? antwort_fehler(500, "Datenbankfehler") : a;
    }

    // Runs the group's writes in one transaction, each in a savepoint: one that answers 400 or
    // more is rolled back alone, as if it had run by itself.
    void schreibe_gruppe(std::vector<Auftrag*>& gruppe) {
        if (gruppe.size() == 1) {
            gruppe[0]->antwort = transaktion("BEGIN IMMEDIATE", *gruppe[0]->arbeit);
            return;
        }
        const Antwort gescheitert = antwort_fehler(500, "Datenbankfehler");
        // The writes since the transaction began: a failed commit loses them all.
        auto verloren = [&](size_t von, size_t bis) {
            for (size_t j = von; j < bis; ++j)
                if (gruppe[j]->antwort.status < 400) gruppe[j]->antwort = gescheitert;
        };
        bool offen = fuehre_aus("BEGIN IMMEDIATE");
        size_t seit = 0;
        for (size_t i = 0; i < gruppe.size(); ++i) {
            Auftrag& a = *gruppe[i];
            if (!offen || !Anweisung(*this, "SAVEPOINT gruppe").ausfuehren()) {
                a.antwort = gescheitert;
                continue;
            }
            a.antwort = (*a.arbeit)(*this);
            if (sqlite3_get_autocommit(db_)) {
                // A failure (a full disk, say) rolled the whole transaction back.
                verloren(seit, i + 1);
                offen = fuehre_aus("BEGIN IMMEDIATE");
                seit = i + 1;
                continue;
            }
            if (a.antwort.status >= 400 && !Anweisung(*this, "ROLLBACK TO gruppe").ausfuehren())
                a.antwort = gescheitert;
            Anweisung(*this, "RELEASE gruppe").ausfuehren();
        }
        if (offen && !fuehre_aus("COMMIT")) {
            fuehre_aus("ROLLBACK");
            verloren(seit, gruppe.size());
        }
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Befehl>, Hash, std::equal_to<>> befehle_;
};

class SqliteSpeicher : public Speicher {
public:
    SqliteSpeicher(std::string pfad, size_t lesende)
        : pfad_(std::move(pfad)),
          lesende_max_(lesende ? lesende : 1),
          gruppen_(GRUPPE, [this](std::vector<Auftrag*>& g) {
              std::lock_guard lock(schreib_sperre_);
              pruefpunkte_.vor_dem_schreiben(schreiber_.roh());
              schreiber_.schreibe_gruppe(g);
          }) {}

    bool oeffne(std::string& fehler) {
        if (!schreiber_.oeffne(pfad_, false, fehler) ||
            !pruefpunkte_.starte(schreiber_.roh(), schreib_sperre_, pfad_, fehler))
            return false;
        Antwort a = schreibe([](Zugang& z) {
            return lege_sqlite_schema_an(z) ? antwort_ok(json::object()) : antwort_fehler(500, "Schema");
        });
        if (a.status != 200) {
            fehler = "cannot create tables: " + schreiber_.letzter_fehler();
            return false;
        }
        return true;
    }

    Antwort schreibe(const Arbeit& arbeit) override { return gruppen_.schreibe(arbeit); }

    Antwort lies(const Arbeit& arbeit) override {
        std::unique_ptr<SqliteVerbindung> v = _nimm_leser();
        if (!v) return antwort_fehler(500, "Datenbankfehler");
        Antwort a = v->transaktion("BEGIN", arbeit);
        std::lock_guard lock(leser_sperre_);
        frei_.push_back(std::move(v));
        leser_frei_.notify_one();
        return a;
    }

    std::unique_ptr<Grenze> grenze(std::string_view, int max_ereignisse, double fenster_s) override {
        return std::make_unique<Bremse>(max_ereignisse, fenster_s);
    }

private:
    std::unique_ptr<SqliteVerbindung> _nimm_leser() {
        std::unique_lock lock(leser_sperre_);
        leser_frei_.wait(lock, [&] { return !frei_.empty() || offen_ < lesende_max_; });
        if (!frei_.empty()) {
            auto v = std::move(frei_.back());
            frei_.pop_back();
            return v;
        }
        ++offen_;
        lock.unlock();
        auto v = std::make_unique<SqliteVerbindung>();
        std::string fehler;
        if (v->oeffne(pfad_, true, fehler)) return v;
        lock.lock();
        --offen_;
        leser_frei_.notify_one();
        return nullptr;
    }

    std::string pfad_;
    std::mutex schreib_sperre_;
    WalPruefpunkte pruefpunkte_;  // outlives the connections: its own one closes the file last
    SqliteVerbindung schreiber_;
    std::mutex leser_sperre_;
    std::condition_variable leser_frei_;
    std::vector<std::unique_ptr<SqliteVerbindung>> frei_;
    size_t offen_ = 0;
    size_t lesende_max_;
    GruppenSchreiber gruppen_;
};

}  // namespace

std::unique_ptr<Speicher> oeffne_sqlite(const std::string& pfad, size_t lesende, std::string& fehler) {
    // SQLite counts the memory it takes under one lock of the whole process, on every
    // allocation: with 16 readers at work, half the server's time went to waiting for that
    // lock. Nothing here reads the count. It can be switched off only before SQLite's first
    // use in the process; later the call fails and changes nothing.
    static std::once_flag ohne_zaehlung;
    std::call_once(ohne_zaehlung, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    auto s = std::make_unique<SqliteSpeicher>(pfad, lesende);
    if (!s->oeffne(fehler)) return nullptr;
    return s;
}

}  // namespace sulvan::server
