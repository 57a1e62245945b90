#pragma once
// The HTTP layer between the gate and the request handlers: the library's request reader run on
// a connection of the gate, the rules every request meets before a handler sees it, and the
// body reader that holds the size limit.
#include "server/verbindung.h"

#include <httplib.h>

#include <optional>
#include <string>

namespace sulvan::server {

inline constexpr size_t MAX_BEREICHE = 4;              // byte ranges served in one answer
inline constexpr size_t ANFRAGEN_JE_VERBINDUNG = 100;  // then the connection is closed

class HttpServer : public httplib::Server {
public:
    HttpServer();
    // The library listens with a backlog of 5, which drops connections when many players
    // arrive at once; the bound socket is handed to listen() again with the system's maximum.
    void erweitere_warteschlange();
    int lauscher() const { return svr_sock_; }
    // Answers the request whose head has arrived on `v`; false when the connection must close.
    bool beantworte(Verbindung& v);
};

// The connection of the request this thread answers is closed after the answer: its bytes may
// not be read to the end, so nothing after them can be taken for a request.
void schliesse_nach_antwort();

// The body, read through the library's reader, which unpacks gzip and chunked transfer: `max`
// holds for what comes out, so neither can carry a larger body past it. On failure the status
// (413 too large, 400 broken) is set and the connection closes.
std::optional<std::string> lies_koerper(httplib::Response& res, const httplib::ContentReader& leser, size_t max);

}  // namespace sulvan::server
