#include "server/http_rahmen.h"

#include <strings.h>
#include <sys/socket.h>

#include <cstdlib>

namespace sulvan::server {

namespace {

thread_local bool schliessen = false;

bool erwartet_koerper(const std::string& methode) {
    return methode == "POST" || methode == "PUT" || methode == "PATCH" || methode == "DELETE" || methode == "PRI";
}

bool gestueckelt(const httplib::Request& req) {
    return strcasecmp(req.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0;
}

uint64_t angekuendigt(const httplib::Request& req) {
    return std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10);
}

// Rules every request meets before the router sees it.
void vorbereiten(httplib::Request& req) {
    // Many ranges of one file would multiply what is sent; answers of the API go out whole.
    if (req.ranges.size() > MAX_BEREICHE || req.path.rfind("/api/", 0) == 0) req.ranges.clear();
    if (erwartet_koerper(req.method)) {
        // A request that announces no body has none; the library would wait for the peer to
        // close instead.
        if (!req.has_header("Content-Length") && !gestueckelt(req)) req.set_header("Content-Length", "0");
        // Bodies are read as they come; the library's form reader is not used.
        if (req.get_header_value("Content-Type").rfind("multipart/", 0) == 0) req.headers.erase("Content-Type");
    } else if (angekuendigt(req) > 0 || gestueckelt(req)) {
        // A body nobody reads would be taken for the next request.
        schliesse_nach_antwort();
    }
}

}  // namespace

void schliesse_nach_antwort() {
    schliessen = true;
}

HttpServer::HttpServer() {
    // A body announced above the limit is refused before a byte of it is read.
    set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (angekuendigt(req) <= payload_max_length_) return HandlerResponse::Unhandled;
        res.status = 413;
        schliesse_nach_antwort();
        return HandlerResponse::Handled;
    });
    // After these the rest of the request cannot be told apart from the next one.
    set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.status == 400 || res.status == 413 || res.status == 414) schliesse_nach_antwort();
    });
}

void HttpServer::erweitere_warteschlange() {
    socket_t s = svr_sock_;
    if (s != INVALID_SOCKET) ::listen(s, SOMAXCONN);
}

bool HttpServer::beantworte(Verbindung& v) {
    schliessen = false;
    const bool zuletzt = ++v.anfragen >= ANFRAGEN_JE_VERBINDUNG;
    bool geschlossen = false;
    bool ok = process_request(v, zuletzt, geschlossen, vorbereiten);
    return ok && !zuletzt && !geschlossen && !schliessen && !v.gestoert();
}

std::optional<std::string> lies_koerper(httplib::Response& res, const httplib::ContentReader& leser, size_t max) {
    std::string body;
    bool zu_gross = false;
    bool ok = leser([&](const char* daten, size_t n) {
        if (body.size() + n > max) {
            zu_gross = true;
            return false;
        }
        body.append(daten, n);
        return true;
    });
    if (ok) return body;
    res.status = zu_gross || res.status == 413 ? 413 : 400;
    schliesse_nach_antwort();
    return std::nullopt;
}

}  // namespace sulvan::server
