#pragma once
// The gate in front of the workers. One thread waits on the listening socket and on every open
// connection at once: an idle connection, or one whose request head is still trickling in,
// costs a socket here but holds no worker. A worker gets a connection only once a whole request
// head has arrived, reads the body within a deadline, answers and hands the connection back.
// Requests that only read (GET, HEAD) and the others have workers of their own, so a crowd
// reading the leaderboard never queues an upload. One address may hold only so many
// connections, and only half of the workers at a time, so a single client, slow or fast,
// cannot shut out the others.
#include "server/verbindung.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace sulvan::server {

struct PfortenGrenzen {
    size_t je_adresse = 32;       // open connections one address may hold
    size_t gesamt = 4096;         // open connections in all; the one idle longest makes room
    size_t arbeiter = 16;         // worker threads for reading requests, and as many for the others
    double leerlauf_s = 5.0;      // a connection that sends no request is closed after this
    double kopf_s = 10.0;         // a request head must have arrived this long after its first byte
    double koerper_s = 20.0;      // the body, this long after the head
    double antwort_s = 30.0;      // and the answer must be written this long after the head
    size_t kopf_max = 16 * 1024;  // bytes of a request head; a longer one closes the connection
};

class Pforte {
public:
    // Answers the request whose head has arrived; false: close the connection afterwards.
    using Beantworter = std::function<bool(Verbindung&)>;

    Pforte(PfortenGrenzen grenzen, Beantworter beantworter);
    ~Pforte();
    Pforte(const Pforte&) = delete;
    Pforte& operator=(const Pforte&) = delete;

    // Serves a bound, listening socket until halt(); the socket is closed on the way out.
    void laufe(int lauscher);
    // May be called from any thread, also before laufe().
    void halt();

private:
    enum class Zustand { wartet, bereit, beim_arbeiter };
    struct Eintrag {
        std::unique_ptr<Verbindung> v;
        Zustand zustand = Zustand::wartet;
        Uhr::time_point seit;  // idle since, or when the current request's first byte came
        bool anfrage_begonnen = false;
    };
    struct Zurueck {
        Verbindung* v;
        bool weiter;
    };
    struct Adresse {
        size_t offen = 0, beim_arbeiter = 0;
    };

    void _nimm_an(int lauscher, Uhr::time_point jetzt);
    void _lies(Eintrag& e, Uhr::time_point jetzt);
    void _pruefe_kopf(Eintrag& e, bool offen);
    void _nimm_zurueck(Uhr::time_point jetzt);
    void _verteile(Uhr::time_point jetzt);
    void _schliesse_abgelaufene(Uhr::time_point jetzt);
    Uhr::time_point _frist(const Eintrag& e) const;
    bool _mache_platz();
    void _schliesse(Verbindung* v);
    void _wecke();

    PfortenGrenzen g_;
    Beantworter beantworter_;
    size_t gesamt_;  // gesamt, held below what the process may open
    std::atomic<bool> halt_{false};
    int wecker_ = -1;
    std::unordered_map<Verbindung*, Eintrag> offen_;
    std::unordered_map<std::string, Adresse> adressen_;
    std::deque<Verbindung*> bereit_;  // heads complete, waiting for their address's share
    std::mutex zurueck_sperre_;
    std::vector<Zurueck> zurueck_;
    std::unique_ptr<httplib::ThreadPool> lesende_, schreibende_;
};

}  // namespace sulvan::server
