#pragma once
// Requests to the game server. Every call goes through `anfrage`; its result is status 0
// when there is no usable answer (could not start, no answer within the time limit, or a
// 200 body that is not JSON), else the HTTP status and the parsed body.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/http.h"
#include "engine/page.h"
#include "engine/task.h"

namespace sulvan {

// The game's web domain. The default server lives under it over TLS.
inline constexpr std::string_view SPIEL_DOMAIN = "sulvan-city.example";
inline constexpr double ANFRAGE_ZEITLIMIT_S = 6;

struct ServerAntwort {
    int status = 0;
    nlohmann::json daten = nlohmann::json::object();
    bool ok() const { return status == 200; }
};

// The base URL of the game server API (no trailing slash):
// 1. the environment's SULVAN_SERVER when set (play command, tests, two instances side by side),
// 2. in a browser whose page comes from the game's domain (or from this machine, as when the
//    local server serves the browser build): the page's origin + "/api",
// 3. else the default https://<domain>/api.
std::string server_basis(const engine::Page& page, const char* umgebung);

// Whether an origin ("https://host:port") names the game's domain or one of its subdomains, or
// a loopback host. A host that merely ends in the same letters ("xsulvan-city.example") does not.
bool herkunft_ist_spielserver(std::string_view origin);

// The answer of an HTTP exchange as the game reads it (pure, for tests).
ServerAntwort lies_antwort(const engine::HttpResponse& r);

class SpielServer {
public:
    explicit SpielServer(engine::Http& http) : http_(http) {}

    std::string basis = std::string("https://") + std::string(SPIEL_DOMAIN) + "/api";
    double zeitlimit_s = ANFRAGE_ZEITLIMIT_S;  // 0: none (browser test)
    bool gzip = true;                          // browsers decompress on their own

    // methode "GET"/"POST", pfad beginning with "/" (already encoded), inhalt null for no body.
    engine::Async<ServerAntwort> anfrage(std::string methode, std::string pfad, nlohmann::json inhalt);
    engine::HttpRequest baue_anfrage(const std::string& methode, const std::string& pfad,
                                     const nlohmann::json& inhalt) const;

    engine::Http& http() { return http_; }
    // Whether the last request that came back reached the server (any HTTP status); false
    // after one that could not connect or timed out. True until a request says otherwise.
    bool erreicht() const { return erreicht_; }

private:
    engine::Http& http_;
    bool erreicht_ = true;
    engine::TaskGroup aufgaben_;  // requests on their way go with this object
};

}  // namespace sulvan
