#pragma once
// The game server: HTTP under /api, the browser build under "/", on an SQLite file or a
// PostgreSQL database (server/speicher.h).
#include "server/einstellungen.h"

#include <memory>
#include <string>

namespace sulvan::server {

class SpielServer {
public:
    explicit SpielServer(Einstellungen e);
    ~SpielServer();
    SpielServer(const SpielServer&) = delete;
    SpielServer& operator=(const SpielServer&) = delete;

    // Opens the store and binds the port; false with the reason in `fehler`.
    bool starte(std::string& fehler);
    int port() const;
    // Answers requests until halt(); call after starte().
    void laufe();
    void halt();

private:
    struct Innen;
    Einstellungen einstellungen_;
    std::unique_ptr<Innen> innen_;
};

}  // namespace sulvan::server
