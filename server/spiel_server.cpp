/*
 * Answers the game's HTTP requests by joining the store, the saves, the market, the leaderboard
 * and the browser files to routes. starte() checks the settings, opens the store, builds Innen,
 * registers the routes and binds the port; laufe() then gives the listening socket to the gate,
 * which hands its connections back to the HTTP server to be answered. Handlers that look up a code
 * go through mit_code(), so they share one count of unknown codes per address. starte() has to
 * succeed before laufe() can serve anything.
 */
#include "server/spiel_server.h"

#include "online/code_woerter.h"
#include "server/bremse.h"
#include "server/http_rahmen.h"
#include "server/markt.h"
#include "server/pforte.h"
#include "server/rangliste.h"
#include "server/spielstaende.h"
#include "server/web_dateien.h"

#include <httplib.h>

#include <cmath>
#include <cstdio>

namespace sulvan::server {

namespace {

constexpr const char* JSON_TYP = "application/json";

void sende(httplib::Response& res, const Antwort& a) {
    res.status = a.status;
    res.set_content(a.body, JSON_TYP);
}

// Statuses without a text of their own fall into two groups: 503 gives "Serverfehler", 409 gives
// "Fehler".
const char* fehler_text(int status) {
    switch (status) {
        case 400:
            return "ungueltige Anfrage";
        case 404:
            return "nicht gefunden";
        case 405:
            return "Methode nicht erlaubt";
        case 413:
            return "Anfrage zu gross";
        case 416:
            return "Bereich nicht erfuellbar";
        case 429:
            return "zu viele Versuche";
        default:
            return status >= 500 ? "Serverfehler" : "Fehler";
    }
}

}  // namespace

// Members are built in the order they are declared and destroyed in reverse, and several hold on
// to earlier ones, so moving a declaration can break construction or shutdown.
struct SpielServer::Innen {
    Innen(const Einstellungen& e, std::unique_ptr<Speicher> s)
        : einstellungen(e),
          speicher(std::move(s)),
          namen(einstellungen.verbotene_namen),
          kontext{*speicher, einstellungen, namen, systemzeit},
          spielstaende(kontext),
          markt(kontext),
          bremse(speicher->grenze("fehlgriff", einstellungen.fehlgriffe, einstellungen.fehlgriff_fenster_s)),
          neu_bremse(speicher->grenze("neu", einstellungen.neue_codes, einstellungen.neue_codes_fenster_s)),
          web(einstellungen.web),
          pforte(pforten_grenzen(einstellungen), [this](Verbindung& v) { return http.beantworte(v); }) {}

    // Limits not set here keep their defaults. starte() reads leerlauf_s from a default
    // PfortenGrenzen for the Keep-Alive header, so a different value set here would make header
    // and gate disagree.
    static PfortenGrenzen pforten_grenzen(const Einstellungen& e) {
        PfortenGrenzen g;
        g.arbeiter = static_cast<size_t>(e.threads);
        g.je_adresse = static_cast<size_t>(e.verbindungen_je_adresse);
        return g;
    }

    // False (with 429 and Retry-After answered) while the address is held back by `b`.
    bool darf(Grenze& b, const httplib::Request& req, httplib::Response& res, double jetzt) {
        double warten = b.wartezeit(req.remote_addr, jetzt);
        if (warten <= 0) return true;
        // Rounded up, because the header takes whole seconds: a wait of 0.2 s is announced as 1,
        // where cutting it off would announce 0 and invite a retry that is refused again.
        res.set_header("Retry-After", std::to_string(static_cast<long>(std::ceil(warten))));
        sende(res, antwort_fehler(429, fehler_text(429)));
        return false;
    }

    // Runs a handler that looks up a code: an address that guessed too often waits first.
    template <typename F>
    void mit_code(const httplib::Request& req, httplib::Response& res, F&& handler) {
        // One reading of the clock serves both the check and the note of a wrong guess.
        double jetzt = kontext.jetzt();
        if (!darf(*bremse, req, res, jetzt)) return;
        Antwort a = handler();
        // Only an answer marked as an unknown code counts against the address; other failures,
        // such as an outdated version, cost it nothing.
        if (a.unbekannter_code) bremse->vermerke(req.remote_addr, jetzt);
        sende(res, a);
    }

    // A POST route: its handler gets the body once it is read within the limit.
    using MitKoerper = std::function<void(const httplib::Request&, httplib::Response&, const std::string&)>;
    // Uses the form of Post that hands over a reader, so the body is still unread when the handler
    // starts and lies_koerper() can apply max_body while reading. Without a body `handler` does
    // not run.
    void post(const std::string& muster, MitKoerper handler) {
        http.Post(muster, [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res,
                                                               const httplib::ContentReader& leser) {
            if (auto body = lies_koerper(res, leser, einstellungen.max_body)) handler(req, res, *body);
        });
    }

    // The code from the path or the query; a malformed one is answered 400 right here.
    static std::optional<std::string> code_aus(const std::string& roh, httplib::Response& res) {
        // The check comes before mit_code() in the routes, so a malformed code neither reaches the
        // store nor counts as a wrong guess.
        if (code_hat_form(roh)) return roh;
        sende(res, antwort_fehler(400, "kein gueltiger Code"));
        return std::nullopt;
    }

    void routen();

    // Refers to the settings inside SpielServer, which are declared before innen_ there and so
    // outlive this object.
    const Einstellungen& einstellungen;
    std::unique_ptr<Speicher> speicher;
    NamensPruefer namen;
    // Built from the store, the settings and the name checker, so it must stay below all three.
    Kontext kontext;
    Spielstaende spielstaende;
    Markt markt;
    std::unique_ptr<Grenze> bremse;      // unknown codes per address
    std::unique_ptr<Grenze> neu_bremse;  // new codes per address
    WebDateien web;
    HttpServer http;
    // Declared last so that it is destroyed first: its callback uses `http`.
    Pforte pforte;
    // Stays -1 until starte() has bound a port.
    int port = -1;
};

// httplib takes the first registered pattern that matches, so the order here matters: the
// catch-all routes have to come after the specific ones, or they would answer in their place.
void SpielServer::Innen::routen() {
    using Req = httplib::Request;
    using Res = httplib::Response;
    // One path segment, found again as req.matches[1]. Patterns must match the whole path, so
    // "/api/stand/X/verlauf" is not caught by the route for "/api/stand/X".
    const std::string CODE = "([^/]+)";

    post("/api/neu", [this](const Req& req, Res& res, const std::string&) {
        double jetzt = kontext.jetzt();
        if (!darf(*neu_bremse, req, res, jetzt)) return;
        Antwort a = spielstaende.neu();
        // Only a code really handed out uses up the allowance; a database error or a failed draw
        // does not.
        if (a.status == 200) neu_bremse->vermerke(req.remote_addr, jetzt);
        sende(res, a);
    });

    http.Get("/api/stand/" + CODE, [this](const Req& req, Res& res) {
        auto code = code_aus(req.matches[1], res);
        if (!code) return;
        // Left empty when the parameter is absent, and the answer then says nothing about other
        // devices. A parameter that is present but empty is refused with 400.
        std::optional<std::string> sitzung;
        if (req.has_param("sitzung")) {
            sitzung = req.get_param_value("sitzung");
            if (!sitzung_gueltig(*sitzung)) {
                sende(res, antwort_fehler(400, "sitzung ungueltig"));
                return;
            }
        }
        mit_code(req, res, [&] { return spielstaende.hole(*code, sitzung); });
    });

    // The leave-page beacon sends the same body as plain text; the content type is not checked.
    post("/api/stand/" + CODE, [this](const Req& req, Res& res, const std::string& body) {
        auto code = code_aus(req.matches[1], res);
        if (!code) return;
        mit_code(req, res, [&] { return spielstaende.schreibe(*code, body); });
    });

    http.Get("/api/stand/" + CODE + "/verlauf", [this](const Req& req, Res& res) {
        auto code = code_aus(req.matches[1], res);
        if (!code) return;
        mit_code(req, res, [&] { return spielstaende.verlauf(*code); });
    });

    post("/api/stand/" + CODE + "/zurueck", [this](const Req& req, Res& res, const std::string& body) {
        auto code = code_aus(req.matches[1], res);
        if (!code) return;
        mit_code(req, res, [&] { return spielstaende.zurueck(*code, body); });
    });

    post("/api/sitzung/" + CODE, [this](const Req& req, Res& res, const std::string& body) {
        auto code = code_aus(req.matches[1], res);
        if (!code) return;
        mit_code(req, res, [&] { return spielstaende.sitzung(*code, body); });
    });

    http.Get("/api/rangliste", [this](const Req& req, Res& res) {
        std::optional<std::string> code;
        // Only the request with a code looks one up, so only that one passes the brake; the plain
        // list is sent directly.
        if (req.has_param("code")) {
            code = code_aus(req.get_param_value("code"), res);
            if (!code) return;
            mit_code(req, res, [&] { return rangliste(kontext, code); });
            return;
        }
        sende(res, rangliste(kontext, std::nullopt));
    });

    post("/api/name", [this](const Req&, Res& res, const std::string& body) {
        json d = parse_json(body);
        auto name = lies_text(d, "name");
        if (!name) {
            sende(res, antwort_fehler(400, "name fehlt"));
            return;
        }
        // A name that is not allowed is still a successful answer: status 200 with "ok" false. 400
        // is kept for a body without a name.
        sende(res, antwort_ok({{"ok", namen.erlaubt(*name)}}));
    });

    http.Get("/api/markt", [this](const Req& req, Res& res) {
        // httplib returns an empty string for a missing parameter, so a request without a code
        // goes through the same form check as one with a malformed code.
        auto code = code_aus(req.get_param_value("code"), res);
        if (!code) return;
        mit_code(req, res, [&] { return markt.liste(*code); });
    });
    http.Get("/api/markt/erloes", [this](const Req& req, Res& res) {
        auto code = code_aus(req.get_param_value("code"), res);
        if (!code) return;
        mit_code(req, res, [&] { return markt.erloese(*code); });
    });
    http.Get("/api/markt/kennung", [this](const Req& req, Res& res) {
        auto code = code_aus(req.get_param_value("code"), res);
        if (!code) return;
        mit_code(req, res, [&] { return markt.kennung(*code, req.get_param_value("kennung")); });
    });
    // The three market POSTs carry no code in path or query, so code_aus() has no part here: Markt
    // gets the whole body, and mit_code() still counts an answer marked as an unknown code.
    post("/api/markt/anbieten", [this](const Req& req, Res& res, const std::string& body) {
        mit_code(req, res, [&] { return markt.anbieten(body); });
    });
    post("/api/markt/kaufen", [this](const Req& req, Res& res, const std::string& body) {
        mit_code(req, res, [&] { return markt.kaufen(body); });
    });
    post("/api/markt/zurueck", [this](const Req& req, Res& res, const std::string& body) {
        mit_code(req, res, [&] { return markt.zurueck(body); });
    });

    // Anything else under /api is unknown, whatever the method. Requests that may carry a body
    // are answered without reading it (so no body is ever read past the limit), and the
    // connection closes after.
    http.Get("/api(/.*)?", [](const Req&, Res& res) { sende(res, antwort_fehler(404, fehler_text(404))); });
    auto ohne_koerper = [](const Req&, Res& res, const httplib::ContentReader&) {
        // The unread body is still on the connection; if it stayed open, those bytes would be
        // taken for the start of the next request.
        schliesse_nach_antwort();
        sende(res, antwort_fehler(404, fehler_text(404)));
    };
    // These match any path, so a PUT to "/api/neu" gets 404 as well, not 405.
    http.Post(".*", ohne_koerper);
    http.Put(".*", ohne_koerper);
    http.Delete(".*", ohne_koerper);
    http.Patch(".*", ohne_koerper);

    if (web.aktiv()) {
        // Comes after the GET catch-all for /api, so an unknown API path gets its JSON 404 and is
        // never looked up as a file. A path such as "/apix" does not match that pattern and does
        // land here.
        http.Get("/.*", [this](const Req& req, Res& res) {
            auto datei = web.hole(req.path);
            if (!datei) {
                res.status = 404;
                res.set_content("nicht gefunden\n", "text/plain; charset=utf-8");
                return;
            }
            res.set_content(std::move(datei->inhalt), datei->typ);
        });
    }

    // Statuses set by the library itself (413, 400, 404 ...) get a short JSON body too.
    http.set_error_handler([](const Req&, Res& res) {
        // Answers that already have a body keep it, among them those from sende() and the
        // plain-text 404 for files.
        if (res.body.empty()) res.set_content(als_text(json{{"fehler", fehler_text(res.status)}}), JSON_TYP);
    });
    // Quiet by default; only server-side failures are worth a line for whoever runs it.
    http.set_logger([](const Req& req, const Res& res) {
        if (res.status >= 500)
            std::fprintf(stderr, "sulvan-server: %s %s answered %d\n", req.method.c_str(), req.path.c_str(),
                         res.status);
    });
    // The exception itself is not passed on: the client sees only the general text for 500.
    http.set_exception_handler([](const Req&, Res& res, std::exception_ptr) {
        res.status = 500;
        res.set_content(als_text(json{{"fehler", fehler_text(500)}}), JSON_TYP);
    });
}

SpielServer::SpielServer(Einstellungen e) : einstellungen_(std::move(e)) {}

// Stops the gate before innen_ is destroyed; halt() also copes with a server that was never
// started.
SpielServer::~SpielServer() {
    halt();
}

bool SpielServer::starte(std::string& fehler) {
    const Einstellungen& e = einstellungen_;
    // Settings first, so a wrong folder does not leave a new database behind.
    if (!e.web.empty() && !WebDateien(e.web).aktiv()) {
        fehler = "web folder not found: " + e.web;
        return false;
    }
    // Several processes may serve one port only on a store they can share.
    if (e.port_teilen && !ist_postgres(e.db)) {
        fehler = "--reuse-port needs a PostgreSQL store: an SQLite file serves one process";
        return false;
    }
    auto speicher = oeffne_speicher(e.db, static_cast<size_t>(e.threads), fehler);
    if (!speicher) return false;
    // Innen keeps a reference to einstellungen_, which stays valid because SpielServer can be
    // neither copied nor moved.
    innen_ = std::make_unique<Innen>(einstellungen_, std::move(speicher));
    Innen& i = *innen_;
    i.http.set_payload_max_length(e.max_body);
    // What the answers announce in their Keep-Alive header; the gate holds to the same.
    i.http.set_keep_alive_timeout(static_cast<time_t>(PfortenGrenzen{}.leerlauf_s));
    i.http.set_keep_alive_max_count(ANFRAGEN_JE_VERBINDUNG);
    // A port is shared with other processes only when asked for; otherwise a second server on
    // the same port fails to start instead of taking half of the connections.
    i.http.set_socket_options([teilen = e.port_teilen](socket_t s) {
        int ja = 1;
        // Lets a restarted server bind again while old connections on the port are still in
        // TIME_WAIT.
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
        if (teilen) setsockopt(s, SOL_SOCKET, SO_REUSEPORT, &ja, sizeof ja);
    });
    i.routen();
    // Port 0 lets the system choose a free one; port() then reports the number it picked.
    if (e.port == 0) {
        i.port = i.http.bind_to_any_port(e.host);
    } else if (i.http.bind_to_port(e.host, e.port)) {
        i.port = e.port;
    }
    if (i.port > 0) i.http.erweitere_warteschlange();
    if (i.port <= 0) {
        fehler = "cannot listen on " + e.host + ":" + std::to_string(e.port);
        return false;
    }
    return true;
}

int SpielServer::port() const {
    // Also -1 after a failed bind, when innen_ already exists.
    return innen_ ? innen_->port : -1;
}

void SpielServer::laufe() {
    if (innen_) innen_->pforte.laufe(innen_->http.lauscher());
}

void SpielServer::halt() {
    if (innen_) innen_->pforte.halt();
}

}  // namespace sulvan::server
