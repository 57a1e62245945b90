/*
 * Runs a poll loop on one thread that owns all connections and their counts. A connection goes
 * from wartet to bereit once its head is complete, to beim_arbeiter when a pool takes it, and back
 * to wartet if it stays open. Workers never touch the maps: they put their result into zurueck_
 * under its lock and wake the loop through an eventfd. That is why only this list needs a mutex.
 */
#include "server/pforte.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace sulvan::server {

namespace {

// Bounds one round of accepting, so a flood of new clients cannot hold up reads and deadlines;
// poll reports the rest again.
constexpr size_t ANNAHMEN_JE_RUNDE = 256;
// Descriptors kept free for the database, its journal and the static files.
constexpr rlim_t RESERVE = 128;

Uhr::duration sekunden(double s) {
    return std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(s));
}

// Raises the soft limit of open files as far as allowed; gives how many connections fit.
size_t moegliche_verbindungen() {
    rlimit r{};
    if (::getrlimit(RLIMIT_NOFILE, &r) != 0) return 512;
    rlim_t ziel = r.rlim_max == RLIM_INFINITY ? 65536 : std::min<rlim_t>(r.rlim_max, 65536);
    if (r.rlim_cur < ziel) {
        rlimit neu = r;
        neu.rlim_cur = ziel;
        if (::setrlimit(RLIMIT_NOFILE, &neu) == 0) r = neu;
    }
    // A limit of 1024 leaves 896 connections; at 256 or below half is used, so 200 leaves 100.
    return r.rlim_cur > 2 * RESERVE ? static_cast<size_t>(r.rlim_cur - RESERVE) : static_cast<size_t>(r.rlim_cur / 2);
}

// Numeric output only, since a name lookup would block the whole loop. Addresses that cannot be
// converted share the entry "" and its limits.
std::pair<std::string, int> numerisch(const sockaddr_storage& a, socklen_t laenge) {
    char host[NI_MAXHOST], dienst[NI_MAXSERV];
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&a), laenge, host, sizeof host, dienst, sizeof dienst,
                      NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return {"", 0};
    return {host, std::atoi(dienst)};
}

}  // namespace

Pforte::Pforte(PfortenGrenzen grenzen, Beantworter beantworter)
    : g_(grenzen), beantworter_(std::move(beantworter)), gesamt_(grenzen.gesamt) {
    // Created here and not in laufe(), so that halt() can already signal before the loop runs.
    wecker_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

Pforte::~Pforte() {
    if (wecker_ >= 0) ::close(wecker_);
}

void Pforte::halt() {
    // Set before the wake-up, so the woken loop sees it.
    halt_ = true;
    _wecke();
}

void Pforte::_wecke() {
    uint64_t eins = 1;
    if (wecker_ >= 0 && ::write(wecker_, &eins, sizeof eins) < 0) {
        // Already signalled and not yet read: the loop wakes anyway.
    }
}

void Pforte::laufe(int lauscher) {
    gesamt_ = std::min(g_.gesamt, moegliche_verbindungen());
    ::fcntl(lauscher, F_SETFL, ::fcntl(lauscher, F_GETFL) | O_NONBLOCK);
    lesende_ = std::make_unique<httplib::ThreadPool>(g_.arbeiter);
    schreibende_ = std::make_unique<httplib::ThreadPool>(g_.arbeiter);
    std::vector<pollfd> fds;
    std::vector<Eintrag*> wartende;
    while (!halt_) {
        Uhr::time_point jetzt = Uhr::now();
        // Returned connections come first: they free their address's share and may bring a
        // complete next request, which _verteile can hand out in the same round.
        _nimm_zurueck(jetzt);
        _verteile(jetzt);
        _schliesse_abgelaufene(jetzt);

        fds.assign({{lauscher, POLLIN, 0}, {wecker_, POLLIN, 0}});
        wartende.clear();
        Uhr::time_point naechste = jetzt + std::chrono::seconds(1);
        for (auto& [v, e] : offen_) {
            if (e.zustand != Zustand::wartet) continue;
            naechste = std::min(naechste, _frist(e));
            fds.push_back({v->socket(), POLLIN, 0});
            wartende.push_back(&e);
        }
        // The cast rounds down, so one is added: with 3.7 ms left poll waits 4 ms instead of
        // waking early and spinning until the deadline.
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(naechste - jetzt).count() + 1;
        int n = ::poll(fds.data(), fds.size(), static_cast<int>(std::clamp<long long>(ms, 0, 1000)));
        if (n < 0 && errno != EINTR) break;
        if (n <= 0) continue;
        jetzt = Uhr::now();
        if (fds[1].revents) {
            uint64_t zaehler;
            if (::read(wecker_, &zaehler, sizeof zaehler) < 0) {
                // Nothing to read: another wake-up took it.
            }
        }
        // Must come before _nimm_an, which may evict a waiting connection and leave its pointer in
        // wartende dangling. Closing one entry here leaves the pointers to the others valid.
        for (size_t i = 2; i < fds.size(); ++i)
            if (fds[i].revents) _lies(*wartende[i - 2], jetzt);
        if (fds[0].revents & POLLIN) _nimm_an(lauscher, jetzt);
    }
    // The pools end before offen_ is cleared, because their jobs hold raw pointers to connections
    // that offen_ owns.
    for (auto* pool : {&lesende_, &schreibende_}) {
        (*pool)->shutdown();  // the workers finish the requests they hold
        pool->reset();
    }
    bereit_.clear();
    zurueck_.clear();
    offen_.clear();
    adressen_.clear();
    ::close(lauscher);
}

void Pforte::_nimm_an(int lauscher, Uhr::time_point jetzt) {
    for (size_t i = 0; i < ANNAHMEN_JE_RUNDE; ++i) {
        sockaddr_storage a{};
        socklen_t laenge = sizeof a;
        int fd = ::accept4(lauscher, reinterpret_cast<sockaddr*>(&a), &laenge, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            // Out of descriptors: the connection idle longest goes, the next round accepts.
            if (errno == EMFILE || errno == ENFILE) _mache_platz();
            return;
        }
        auto [adresse, port] = numerisch(a, laenge);
        auto bekannt = adressen_.find(adresse);
        // Checked before room is made, so an address at its own limit cannot push out others.
        if (bekannt != adressen_.end() && bekannt->second.offen >= g_.je_adresse) {
            ::close(fd);
            continue;
        }
        if (offen_.size() >= gesamt_ && !_mache_platz()) {
            ::close(fd);
            continue;
        }
        int an = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &an, sizeof an);
        auto v = std::make_unique<Verbindung>(fd, adresse, port);
        Verbindung* schluessel = v.get();
        // Looked up afresh, since _mache_platz may have erased this address's entry.
        ++adressen_[adresse].offen;
        offen_.emplace(schluessel, Eintrag{std::move(v), Zustand::wartet, jetzt, false});
    }
}

void Pforte::_lies(Eintrag& e, Uhr::time_point jetzt) {
    // One more than kopf_max, because _pruefe_kopf recognises an overlong head by ungelesen()
    // exceeding kopf_max.
    bool offen = e.v->lies_vorhandenes(g_.kopf_max + 1);
    if (!e.anfrage_begonnen && e.v->ungelesen() > 0) {
        e.anfrage_begonnen = true;
        // Restarts the clock at the first byte only; later bytes do not extend the deadline.
        e.seit = jetzt;
    }
    _pruefe_kopf(e, offen);
}

// May destroy the entry e refers to, so callers must not use e afterwards.
void Pforte::_pruefe_kopf(Eintrag& e, bool offen) {
    // A client that sent its request and closed its side is still answered.
    if (e.v->kopf_da()) {
        e.zustand = Zustand::bereit;
        bereit_.push_back(e.v.get());
    } else if (!offen || e.v->ungelesen() > g_.kopf_max) {
        _schliesse(e.v.get());
    }
}

void Pforte::_verteile(Uhr::time_point jetzt) {
    const size_t anteil = std::max<size_t>(1, g_.arbeiter / 2);
    for (auto it = bereit_.begin(); it != bereit_.end();) {
        Verbindung* v = *it;
        Adresse& a = adressen_[v->adresse()];
        // With 16 workers per pool an address gets 8 at a time, counted over both pools. Its
        // further requests keep their place while those of other addresses pass them.
        if (a.beim_arbeiter >= anteil) {
            ++it;
            continue;
        }
        it = bereit_.erase(it);
        ++a.beim_arbeiter;
        offen_.at(v).zustand = Zustand::beim_arbeiter;
        // Both deadlines start at the handover: waiting in bereit_ does not count, waiting in the
        // pool's queue does.
        v->setze_fristen(jetzt + sekunden(g_.koerper_s), jetzt + sekunden(g_.antwort_s));
        httplib::ThreadPool& pool = v->liest_nur() ? *lesende_ : *schreibende_;
        pool.enqueue([this, v] {
            bool weiter = beantworter_(*v);
            {
                std::lock_guard lock(zurueck_sperre_);
                zurueck_.push_back({v, weiter});
            }
            // Only after the push; woken earlier, the loop could find the list empty and sleep
            // again.
            _wecke();
        });
    }
}

void Pforte::_nimm_zurueck(Uhr::time_point jetzt) {
    std::vector<Zurueck> liste;
    {
        std::lock_guard lock(zurueck_sperre_);
        liste.swap(zurueck_);
    }
    for (const Zurueck& z : liste) {
        // Lowered before _schliesse, which drops the address entry only when both counts are zero.
        --adressen_[z.v->adresse()].beim_arbeiter;
        if (!z.weiter || z.v->gestoert() || halt_) {
            _schliesse(z.v);
            continue;
        }
        Eintrag& e = offen_.at(z.v);
        e.zustand = Zustand::wartet;
        e.seit = jetzt;
        // The client may have sent its next request already.
        e.anfrage_begonnen = e.v->ungelesen() > 0;
        // Bytes already buffered would not make poll report the socket, so a complete head must be
        // noticed here.
        _pruefe_kopf(e, true);
    }
}

Uhr::time_point Pforte::_frist(const Eintrag& e) const {
    // Only waiting connections expire. One with a worker must stay alive, as the worker holds a
    // bare pointer to it.
    if (e.zustand != Zustand::wartet) return Uhr::time_point::max();
    return e.seit + sekunden(e.anfrage_begonnen ? g_.kopf_s : g_.leerlauf_s);
}

void Pforte::_schliesse_abgelaufene(Uhr::time_point jetzt) {
    // Collected first, because _schliesse erases from the map being walked.
    std::vector<Verbindung*> weg;
    for (auto& [v, e] : offen_)
        if (jetzt >= _frist(e)) weg.push_back(v);
    for (Verbindung* v : weg) _schliesse(v);
}

bool Pforte::_mache_platz() {
    // An idle connection goes first, then the one whose head has been trickling in longest.
    Verbindung* opfer = nullptr;
    // false sorts before true, so a connection idle for 1 s goes before one whose head began 9 s
    // ago.
    std::pair<bool, Uhr::time_point> bester{true, Uhr::time_point::max()};
    for (auto& [v, e] : offen_) {
        if (e.zustand != Zustand::wartet) continue;
        std::pair<bool, Uhr::time_point> rang{e.anfrage_begonnen, e.seit};
        if (rang < bester) {
            bester = rang;
            opfer = v;
        }
    }
    if (!opfer) return false;
    _schliesse(opfer);
    return true;
}

// Does nothing for an unknown pointer. The entry is erased last, since that destroys the
// connection v points to.
void Pforte::_schliesse(Verbindung* v) {
    auto it = offen_.find(v);
    if (it == offen_.end()) return;
    if (it->second.zustand == Zustand::bereit) std::erase(bereit_, v);
    auto a = adressen_.find(v->adresse());
    if (a != adressen_.end() && --a->second.offen == 0 && a->second.beim_arbeiter == 0) adressen_.erase(a);
    offen_.erase(it);
}

}  // namespace sulvan::server
