#include "server/pg_speicher.h"

#include "server/pg_verbindung.h"
#include "server/schema.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace sulvan::server {

namespace {

constexpr int VERSUCHE = 10;               // runs of one transaction before the request gives up
constexpr int SCHEMA_VERSUCHE = 5;         // processes starting together may race for the tables
constexpr size_t BREMSE_AUFRAEUMEN = 256;  // events between removals of those out of the window

// A short wait before a transaction runs again, longer each time, spread so that the
// transactions that collided do not collide again.
void warte_vor_versuch(int versuch) {
    thread_local std::minstd_rand zufall(std::random_device{}());
    const int grenze_ms = std::min(100, 2 << versuch);
    std::uniform_int_distribution<int> ms(1, grenze_ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms(zufall)));
}

class PgSpeicher : public Speicher {
public:
    PgSpeicher(std::string url, size_t verbindungen) : url_(std::move(url)), max_(verbindungen ? verbindungen : 1) {}

    bool oeffne(std::string& fehler) {
        // One connection right away, so a wrong address or password is told at start.
        auto v = std::make_unique<PgVerbindung>();
        if (!v->verbinde(url_, fehler)) return false;
        schreibende_.frei.push_back(std::move(v));
        schreibende_.offen = 1;
        for (int versuch = 0; versuch < SCHEMA_VERSUCHE; ++versuch) {
            Antwort a = schreibe([](Zugang& z) {
                return lege_pg_schema_an(z) ? antwort_ok(json::object()) : antwort_fehler(500, "Schema");
            });
            if (a.status == 200) return true;
            warte_vor_versuch(versuch + 4);
        }
        fehler = "cannot create tables: " + letzter_fehler_;
        return false;
    }

    Antwort schreibe(const Arbeit& arbeit) override { return _laufe(arbeit, true, schreibende_); }
    Antwort lies(const Arbeit& arbeit) override { return _laufe(arbeit, false, lesende_); }
    // A read that a writing request makes on its way (the slow-down's count): on the writers'
    // connections, which readers never hold.
    Antwort lies_fuer_schreibende(const Arbeit& arbeit) { return _laufe(arbeit, false, schreibende_); }

    std::unique_ptr<Grenze> grenze(std::string_view art, int max_ereignisse, double fenster_s) override;

private:
    // Connections of one kind of work: reads and writes each have up to `max_` of them, so a
    // crowd of readers never keeps an upload from the database.
    struct Pool {
        std::mutex sperre;
        std::condition_variable frei_cv;
        std::vector<std::unique_ptr<PgVerbindung>> frei;
        size_t offen = 0;
    };

    // Reads run without a transaction of their own: each statement sees what was committed.
    Antwort _laufe(const Arbeit& arbeit, bool transaktion, Pool& pool) {
        for (int versuch = 0; versuch < VERSUCHE; ++versuch) {
            if (versuch > 0) warte_vor_versuch(versuch);
            std::unique_ptr<PgVerbindung> v = _nimm(pool);
            if (!v) continue;
            Lauf lauf = _versuche(*v, arbeit, transaktion);
            if (lauf.fehler_text) {
                std::lock_guard lock(fehler_sperre_);
                letzter_fehler_ = *lauf.fehler_text;
            }
            _gib(pool, std::move(v));
            if (!lauf.nochmal) return lauf.antwort;
        }
        return antwort_fehler(503, "Datenbank nicht erreichbar");
    }

    struct Lauf {
        Antwort antwort;
        bool nochmal = false;
        std::optional<std::string> fehler_text;
    };

    Lauf _versuche(PgVerbindung& v, const Arbeit& arbeit, bool transaktion) {
        Lauf l;
        v.neuer_lauf();
        if (transaktion && !v.fuehre_aus("BEGIN")) {
            l.nochmal = v.wiederholbar();
            l.antwort = antwort_fehler(500, "Datenbankfehler");
            l.fehler_text = v.fehler_text();
            return l;
        }
        l.antwort = arbeit(v);
        if (v.wiederholbar()) {
            // The database refused the transaction (or the connection broke before its commit):
            // nothing of it was kept, so it runs again.
            if (transaktion) v.fuehre_aus("ROLLBACK");
            l.nochmal = true;
            l.fehler_text = v.fehler_text();
            return l;
        }
        if (!transaktion) return l;
        if (l.antwort.status >= 400 || v.gescheitert()) {
            v.fuehre_aus("ROLLBACK");
            if (l.antwort.status < 400) l.antwort = antwort_fehler(500, "Datenbankfehler");
            l.fehler_text = v.fehler_text();
            return l;
        }
        switch (v.bestaetige()) {
            case PgVerbindung::Ende::bestaetigt:
                return l;
            case PgVerbindung::Ende::verweigert:
                l.nochmal = true;
                break;
            case PgVerbindung::Ende::ungewiss:
                // The connection broke while the commit was on its way: whether it was kept
                // cannot be known, so it is not run again (a purchase would be made twice).
                l.antwort = antwort_fehler(503, "Datenbank nicht erreichbar");
                break;
            case PgVerbindung::Ende::fehler:
                l.antwort = antwort_fehler(500, "Datenbankfehler");
                break;
        }
        l.fehler_text = v.fehler_text();
        return l;
    }

    std::unique_ptr<PgVerbindung> _nimm(Pool& pool) {
        std::unique_lock lock(pool.sperre);
        pool.frei_cv.wait(lock, [&] { return !pool.frei.empty() || pool.offen < max_; });
        std::unique_ptr<PgVerbindung> v;
        if (!pool.frei.empty()) {
            v = std::move(pool.frei.back());
            pool.frei.pop_back();
        } else {
            ++pool.offen;
            v = std::make_unique<PgVerbindung>();
        }
        lock.unlock();
        if (v->bereit()) return v;
        std::string fehler;
        if (v->verbinde(url_, fehler)) return v;
        {
            std::lock_guard f(fehler_sperre_);
            letzter_fehler_ = fehler;
        }
        lock.lock();
        --pool.offen;
        pool.frei_cv.notify_one();
        return nullptr;
    }

    void _gib(Pool& pool, std::unique_ptr<PgVerbindung> v) {
        std::lock_guard lock(pool.sperre);
        pool.frei.push_back(std::move(v));
        pool.frei_cv.notify_one();
    }

    std::string url_;
    size_t max_;
    Pool lesende_, schreibende_;
    std::mutex fehler_sperre_;
    std::string letzter_fehler_;
};

// The slow-down counts in the database, so every process sees every address's events.
class PgBremse : public Grenze {
public:
    PgBremse(PgSpeicher& s, std::string art, int max, double fenster)
        : s_(s), art_(std::move(art)), max_(max), fenster_(fenster) {}

    double wartezeit(const std::string& adresse, double jetzt) override {
        double frei_ab = 0;
        // On the writers' connections: uploads look here first, and readers must not hold them up.
        s_.lies_fuer_schreibende([&](Zugang& z) {
            // The max-th newest event in the window: once it leaves, the address may go on.
            Anweisung a(z,
                        "SELECT zeit FROM bremse WHERE art = ? AND adresse = ? AND zeit > ?"
                        " ORDER BY zeit DESC LIMIT 1 OFFSET ?");
            a.bind(1, art_).bind(2, adresse).bind(3, jetzt - fenster_).bind(4, static_cast<int64_t>(max_ - 1));
            if (a.zeile()) frei_ab = a.real(0) + fenster_;
            return antwort_ok(json::object());
        });
        return frei_ab > jetzt ? frei_ab - jetzt : 0.0;
    }

    void vermerke(const std::string& adresse, double jetzt) override {
        const bool aufraeumen = ++ereignisse_ % BREMSE_AUFRAEUMEN == 0;
        s_.schreibe([&](Zugang& z) {
            Anweisung a(z, "INSERT INTO bremse (art, adresse, zeit) VALUES (?, ?, ?)");
            a.bind(1, art_).bind(2, adresse).bind(3, jetzt);
            if (!a.ausfuehren()) return antwort_fehler(500, "Datenbankfehler");
            if (aufraeumen) {
                Anweisung alt(z, "DELETE FROM bremse WHERE art = ? AND zeit <= ?");
                alt.bind(1, art_).bind(2, jetzt - fenster_);
                if (!alt.ausfuehren()) return antwort_fehler(500, "Datenbankfehler");
            }
            return antwort_ok(json::object());
        });
    }

private:
    PgSpeicher& s_;
    std::string art_;
    int max_;
    double fenster_;
    std::atomic<size_t> ereignisse_{0};
};

std::unique_ptr<Grenze> PgSpeicher::grenze(std::string_view art, int max_ereignisse, double fenster_s) {
    return std::make_unique<PgBremse>(*this, std::string(art), max_ereignisse, fenster_s);
}

}  // namespace

std::string pg_platzhalter(std::string_view sql, int& werte) {
    std::string out;
    out.reserve(sql.size() + 16);
    werte = 0;
    int ohne_nummer = 0;
    bool in_text = false;
    for (size_t i = 0; i < sql.size(); ++i) {
        char c = sql[i];
        if (c == '\'') in_text = !in_text;
        if (c != '?' || in_text) {
            out += c;
            continue;
        }
        size_t j = i + 1;
        while (j < sql.size() && sql[j] >= '0' && sql[j] <= '9') ++j;
        int nummer = j > i + 1 ? std::stoi(std::string(sql.substr(i + 1, j - i - 1))) : ++ohne_nummer;
        werte = std::max(werte, nummer);
        out += '$';
        out += std::to_string(nummer);
        i = j - 1;
    }
    return out;
}

std::unique_ptr<Speicher> oeffne_postgres(const std::string& url, size_t verbindungen, std::string& fehler) {
    auto s = std::make_unique<PgSpeicher>(url, verbindungen);
    if (!s->oeffne(fehler)) return nullptr;
    return s;
}

}  // namespace sulvan::server
