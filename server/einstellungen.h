#pragma once
// The server's settings, all given on the command line (see server/README.md).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sulvan::server {

struct Einstellungen {
    std::string host = "127.0.0.1";
    int port = 8080;            // 0: any free port, printed at start
    std::string db;             // SQLite file or PostgreSQL URL, required
    std::string web;            // folder of the browser build; empty: nothing served at "/"
    double haltezeit_s = 90.0;  // how long a heartbeat holds a code for its session
    int max_angebote = 10;      // open market offers per player
    std::vector<std::string> verbotene_namen = {"admin", "moderator", "arsch", "idiot",
                                                "nazi",  "hitler",    "fuck",  "shit"};
    size_t max_body = 2 * 1024 * 1024;    // bytes; larger bodies answer 413
    int fehlgriffe = 20;                  // unknown-code look-ups per address within the window ...
    double fehlgriff_fenster_s = 60.0;    // ... before that address is answered 429
    int neue_codes = 20;                  // new codes one address may fetch within the window ...
    double neue_codes_fenster_s = 600.0;  // ... before POST /neu answers it 429
    int threads = 16;                     // worker threads for requests
    int verbindungen_je_adresse = 32;     // open connections one address may hold
    bool port_teilen = false;             // other processes may serve the same port (SO_REUSEPORT)
};

// Reads the arguments (without the program name). On an error, `fehler` says what is wrong.
std::optional<Einstellungen> lies_argumente(const std::vector<std::string>& args, std::string& fehler);

std::string hilfe_text();

}  // namespace sulvan::server
