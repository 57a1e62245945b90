#include "server/gruppen_schreiber.h"

namespace sulvan::server {

Antwort GruppenSchreiber::schreibe(const Speicher::Arbeit& arbeit) {
    Platz platz;
    platz.auftrag.arbeit = &arbeit;
    std::unique_lock lock(sperre_);
    wartend_.push_back(&platz);
    while (!platz.fertig) {
        if (schreibt_) {
            fertig_.wait(lock);
            continue;
        }
        // No group is being written: this caller writes the waiting ones, its own among them
        // unless more wait before it than fit in one group.
        schreibt_ = true;
        std::vector<Platz*> plaetze;
        while (!wartend_.empty() && plaetze.size() < groesste_) {
            plaetze.push_back(wartend_.front());
            wartend_.pop_front();
        }
        lock.unlock();
        std::vector<Auftrag*> gruppe;
        gruppe.reserve(plaetze.size());
        for (Platz* p : plaetze) gruppe.push_back(&p->auftrag);
        schreibe_(gruppe);
        lock.lock();
        for (Platz* p : plaetze) p->fertig = true;
        schreibt_ = false;
        fertig_.notify_all();
    }
    return std::move(platz.auftrag.antwort);
}

}  // namespace sulvan::server
