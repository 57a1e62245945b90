#include "server/wal_pruefpunkte.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

namespace sulvan::server {

namespace {

constexpr int BESETZT_SCHRITTE = 50000;  // of 0.1 ms or a little more: 5 s at least

int warte_schritt(void*, int versuche) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    return versuche < BESETZT_SCHRITTE ? 1 : 0;
}

}  // namespace

void warte_kurz_wenn_besetzt(sqlite3* db) {
    sqlite3_busy_handler(db, &warte_schritt, nullptr);
}

WalPruefpunkte::~WalPruefpunkte() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(sperre_);
            halt_ = true;
        }
        wecker_.notify_one();
        thread_.join();
    }
    if (db_) sqlite3_close(db_);
}

bool WalPruefpunkte::starte(sqlite3* schreiber, std::mutex& schreib_sperre, const std::string& pfad,
                            std::string& fehler) {
    schreib_sperre_ = &schreib_sperre;
    if (sqlite3_open_v2(pfad.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        fehler = db_ ? sqlite3_errmsg(db_) : "cannot open database";
        return false;
    }
    warte_kurz_wenn_besetzt(db_);
    // A connection sees the journal only once it has read the file in WAL mode; until then a
    // checkpoint on it does nothing.
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        fehler = sqlite3_errmsg(db_);
        return false;
    }
    // The marks count pages, whose size the file sets.
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(schreiber, "PRAGMA page_size", -1, &q, nullptr) == SQLITE_OK &&
        sqlite3_step(q) == SQLITE_ROW)
        seiten_ = std::max(1, BYTES / std::max(512, sqlite3_column_int(q, 0)));
    sqlite3_finalize(q);
    // The hook replaces SQLite's own checkpoint after commits.
    sqlite3_wal_hook(schreiber, &WalPruefpunkte::_nach_commit, this);
    thread_ = std::thread([this] { _laufe(); });
    return true;
}

void WalPruefpunkte::vor_dem_schreiben(sqlite3* schreiber) {
    if (!zu_lang_.exchange(false)) return;
    // Only one checkpoint runs at a time, and SQLite does not wait for the thread's: so this
    // waits for it here, as long as a busy database is waited for.
    for (int ms = 0; ms < 5000; ++ms) {
        if (sqlite3_wal_checkpoint_v2(schreiber, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) != SQLITE_BUSY)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int WalPruefpunkte::_nach_commit(void* selbst, sqlite3*, const char*, int seiten) {
    auto* p = static_cast<WalPruefpunkte*>(selbst);
    if (seiten >= 6 * p->seiten_) p->zu_lang_ = true;
    if (seiten >= p->seiten_) {
        {
            std::lock_guard lock(p->sperre_);
            p->faellig_ = true;
        }
        p->wecker_.notify_one();
    }
    return SQLITE_OK;
}

void WalPruefpunkte::_laufe() {
    std::unique_lock lock(sperre_);
    while (!halt_) {
        wecker_.wait(lock, [&] { return faellig_ || halt_; });
        faellig_ = false;
        lock.unlock();
        int seiten = 0;
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &seiten, nullptr);
        if (seiten < zuletzt_angehalten_) zuletzt_angehalten_ = 0;  // it started again
        // The journal starts again from its beginning only once all of it is copied back and
        // no reader reads from it: so the pages written meanwhile are copied with the writers
        // waiting, and the readers still reading from the journal are waited for (a few ms),
        // after which the journal starts again. Should a reader take longer than the wait, the
        // writers are held up again only after another four marks.
        if (seiten >= zuletzt_angehalten_ + 4 * seiten_) {
            std::lock_guard schreiben(*schreib_sperre_);
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_RESTART, &seiten, nullptr);
            zuletzt_angehalten_ = seiten;
        }
        lock.lock();
    }
}

}  // namespace sulvan::server
