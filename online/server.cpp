/*
 * Chooses the server's base URL and turns HTTP exchanges into answers the game can read. A request
 * is put together from that base, the path and a JSON body, sent, and its response reduced to a
 * status and parsed data. Failures come back as status 0 rather than as exceptions.
 */
#include "online/server.h"

#include <cstdlib>

namespace sulvan {

using Json = nlohmann::json;

bool herkunft_ist_spielserver(std::string_view origin) {
    size_t schema = origin.find("://");
    if (schema == std::string_view::npos) return false;
    std::string_view host = origin.substr(schema + 3);
    host = host.substr(0, host.find('/'));
    // An IPv6 address has colons of its own, so it is handled before the port is cut at the first
    // colon.
    if (!host.empty() && host.front() == '[') {  // IPv6 literal
        size_t zu = host.find(']');
        host = zu == std::string_view::npos ? std::string_view{} : host.substr(1, zu - 1);
        return host == "::1";
    }
    host = host.substr(0, host.find(':'));
    if (host == "localhost" || host == "127.0.0.1") return true;
    if (host == SPIEL_DOMAIN) return true;
    // The character before the domain must be a dot: "a.sulvan-city.example" has 21 characters
    // against the domain's 19, so index 1 is checked.
    return host.size() > SPIEL_DOMAIN.size() + 1 && host.ends_with(SPIEL_DOMAIN) &&
           host[host.size() - SPIEL_DOMAIN.size() - 1] == '.';
}

std::string server_basis(const engine::Page& page, const char* umgebung) {
    // An empty environment value counts as unset. Trailing slashes are cut at the end because each
    // path brings its own.
    std::string basis;
    if (umgebung && *umgebung) {
        basis = umgebung;
    } else if (page.is_browser() && herkunft_ist_spielserver(page.origin())) {
        basis = page.origin() + "/api";
    } else {
        basis = std::string("https://") + std::string(SPIEL_DOMAIN) + "/api";
    }
    while (!basis.empty() && basis.back() == '/') basis.pop_back();
    return basis;
}

ServerAntwort lies_antwort(const engine::HttpResponse& r) {
    ServerAntwort a;
    if (r.status <= 0) return a;
    Json daten = Json::parse(r.body, nullptr, false);
    if (daten.is_discarded()) {
        if (r.status == 200) return a;  // a 200 we cannot read is no answer
        // Other statuses keep their number even with an unreadable body: a 404 with an HTML page
        // becomes 404 with an empty object.
        daten = Json::object();
    }
    a.status = r.status;
    a.daten = std::move(daten);
    return a;
}

engine::HttpRequest SpielServer::baue_anfrage(const std::string& methode, const std::string& pfad,
                                              const Json& inhalt) const {
    engine::HttpRequest q;
    q.method = methode;
    q.url = basis + pfad;
    q.headers.emplace_back("Content-Type", "application/json");
    // With `replace`, invalid UTF-8 in a string becomes a replacement character; the default
    // handler would throw.
    if (!inhalt.is_null()) q.body = inhalt.dump(-1, ' ', false, Json::error_handler_t::replace);
    q.timeout_s = zeitlimit_s;
    q.gzip = gzip;
    return q;
}

engine::Async<ServerAntwort> SpielServer::anfrage(std::string methode, std::string pfad, Json inhalt) {
    auto teil = aufgaben_.guard();
    engine::HttpResponse r = co_await engine::http(http_, baue_anfrage(methode, pfad, inhalt));
    // Taken from the raw status, so an unreadable 200 still counts as reached although its answer
    // has status 0.
    erreicht_ = r.status > 0;
    co_return lies_antwort(r);
}

}  // namespace sulvan
