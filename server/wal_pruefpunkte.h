#pragma once
// Checkpoints of an SQLite file in WAL mode, away from the writes. SQLite would copy the
// journal back into the file (and wait for the disk twice) inside whichever commit crosses
// 1000 pages: with 100 KB saves that is every 40th upload, held up for as long as the disk
// takes, and every upload queued behind it. Here a thread of its own, on a connection of its
// own, copies back once the journal has grown; a passive checkpoint waits for no reader and
// no writer. The journal starts again from its beginning only when a write begins with all of
// it copied back, which under a steady stream of uploads never happens by itself: once it has
// grown past four times the mark, what came after the passive checkpoint is copied between two
// writes, holding the writers up for those few pages.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace sulvan::server {

// Waits for a busy database (another connection holds a lock this one needs) in short steps,
// for 5 s or a little more. SQLite's own busy wait sleeps longer after each try, up to 100 ms
// a try, so when a stream of readers keeps one of them inside its read at every try, a
// checkpoint that waits for the readers under the writers' turn held the uploads up for
// seconds; in steps of 0.1 ms it catches the moment the readers it waits for are done.
void warte_kurz_wenn_besetzt(sqlite3* db);

class WalPruefpunkte {
public:
    // Journal bytes after which a checkpoint runs (SQLite's own default: 1000 pages of 4 KiB).
    static constexpr int BYTES = 4000 * 1024;

    WalPruefpunkte() = default;
    ~WalPruefpunkte();  // stops the thread after a last checkpoint
    WalPruefpunkte(const WalPruefpunkte&) = delete;
    WalPruefpunkte& operator=(const WalPruefpunkte&) = delete;

    // Takes the checkpoints of `schreiber` (the connection that writes, used under
    // `schreib_sperre`) over: SQLite's own after-commit checkpoint is switched off, and the
    // thread starts on `pfad`.
    bool starte(sqlite3* schreiber, std::mutex& schreib_sperre, const std::string& pfad, std::string& fehler);

    // Called with the writers' turn before each write. When the disk is slow, a checkpoint of
    // the thread can take so long that the journal grows by tens of MB meanwhile; past six
    // marks the writer waits for that checkpoint and copies the rest itself, starting the
    // journal again, so it stays bounded however slow the disk.
    void vor_dem_schreiben(sqlite3* schreiber);

private:
    static int _nach_commit(void* selbst, sqlite3*, const char*, int seiten);
    void _laufe();

    sqlite3* db_ = nullptr;
    std::mutex* schreib_sperre_ = nullptr;
    std::mutex sperre_;
    std::condition_variable wecker_;
    bool faellig_ = false, halt_ = false;
    std::atomic<bool> zu_lang_{false};  // the journal has grown past six marks
    int seiten_ = 1000;                 // BYTES in pages of the file
    int zuletzt_angehalten_ = 0;        // journal pages when the writers were last held up for it
    std::thread thread_;
};

}  // namespace sulvan::server
