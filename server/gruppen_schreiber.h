#pragma once
// Group commit: writes that arrive while another is being written wait and then go into the
// database together, in one transaction, each in a savepoint of its own. A commit has a fixed
// cost (the journal's header, the pages every write touches, handing the writer's turn on),
// so sixteen uploads arriving at once pay it once instead of sixteen times. Each caller still
// gets its answer only once the transaction that holds its write is committed.
#include "server/speicher.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace sulvan::server {

struct Auftrag {
    const Speicher::Arbeit* arbeit = nullptr;
    Antwort antwort;
};

class GruppenSchreiber {
public:
    // Writes the group, setting each one's answer; runs on one caller's thread at a time.
    using Schreibe = std::function<void(std::vector<Auftrag*>& gruppe)>;
    GruppenSchreiber(size_t groesste_gruppe, Schreibe schreibe)
        : groesste_(groesste_gruppe ? groesste_gruppe : 1), schreibe_(std::move(schreibe)) {}

    // Runs `arbeit` with the next group and gives its answer once that group is committed.
    Antwort schreibe(const Speicher::Arbeit& arbeit);

private:
    struct Platz {
        Auftrag auftrag;
        bool fertig = false;
    };

    size_t groesste_;
    Schreibe schreibe_;
    std::mutex sperre_;
    std::condition_variable fertig_;
    std::deque<Platz*> wartend_;
    bool schreibt_ = false;
};

}  // namespace sulvan::server
