// Requests to the game server: where they go, what they carry and how an answer is read.
#include <gtest/gtest.h>

#include <memory>

#include "engine/headless.h"
#include "engine/task.h"
#include "online/server.h"
#include "online_torserver.h"

namespace {

using nlohmann::json;
using online_test::TorServer;

// Both getters read the public fields at call time, so ServerBasis can turn one object into a
// browser page and move it from origin to origin between calls.
class NurSeite : public engine::NoPage {
public:
    bool browser = false;
    std::string herkunft;
    engine::PlatformFlags flags() const override {
        engine::PlatformFlags f;
        f.browser = browser;
        return f;
    }
    std::string origin() const override { return herkunft; }
};

// Runs one request to its end by pumping HTTP and the scheduler by hand. The result sits behind a
// shared_ptr because the coroutine may still be waiting when the loop gives up. An empty result
// then becomes status -1, which differs from the 0 that stands for no usable answer.
sulvan::ServerAntwort frage(engine::HeadlessPlatform& hp, sulvan::SpielServer& s, std::string methode, std::string pfad,
                            json inhalt) {
    auto ergebnis = std::make_shared<std::optional<sulvan::ServerAntwort>>();
    // The lambda must not capture anything: parameters are kept in the coroutine frame, while
    // captures would vanish with the temporary lambda at the end of this statement, possibly
    // before the coroutine is done.
    engine::spawn([](engine::Async<sulvan::ServerAntwort> a,
                     std::shared_ptr<std::optional<sulvan::ServerAntwort>> r) -> engine::Async<void> {
        *r = co_await std::move(a);
    }(s.anfrage(std::move(methode), std::move(pfad), std::move(inhalt)), ergebnis));
    // With at least 1 ms of sleep per pass, 20000 passes last 20 seconds or more, well beyond the
    // 6 second request timeout checked below. poll() runs first so that an answer already here can
    // reach the coroutine in the same pass.
    for (int i = 0; i < 20000 && !ergebnis->has_value(); ++i) {
        hp.http().poll();
        engine::Scheduler::instance().run_frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::Scheduler::instance().reset();
    return ergebnis->value_or(sulvan::ServerAntwort{-1, {}});
}

TEST(OnlineAnfrage, AntwortOhneBrauchbarenInhaltHatStatusNull) {
    struct Fall {
        int status;
        const char* body;
        int erwartet;
    };
    // An array counts as readable too, so callers that need an object have to check the shape
    // themselves.
    const Fall faelle[] = {
        {200, "{\"a\": 1}", 200},
        {200, "[1, 2]", 200},
        {200, "kein json", 0},  // a 200 we cannot read is no answer
        {200, "", 0},
        {404, "nicht da", 404},  // other statuses stand, with an empty record
        {409, "{\"version\": 2}", 409},
        {0, "", 0},
    };
    for (const Fall& f : faelle) {
        sulvan::ServerAntwort a = sulvan::lies_antwort({f.status, f.body});
        EXPECT_EQ(a.status, f.erwartet) << f.body;
        if (a.status == 404) {
            EXPECT_TRUE(a.daten.is_object());
        }
    }
}

TEST(OnlineAnfrage, SendetJsonUndMeldetFehlendenServerAlsNull) {
    // A request body that is not JSON parses to a discarded value instead of throwing. dump() then
    // writes no valid JSON, so the check for status 200 below would fail.
    TorServer tor([](const std::string&, const std::string&, const std::string& body) {
        return TorServer::Antwort{200, json{{"zurueck", json::parse(body, nullptr, false)}}.dump()};
    });
    engine::HeadlessPlatform hp;
    sulvan::SpielServer s(hp.http());
    s.basis = tor.basis();
    sulvan::ServerAntwort a = frage(hp, s, "POST", "/echo", json{{"x", 1}});
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.daten["zurueck"], json({{"x", 1}}));
    EXPECT_EQ(tor.anfragen(), std::vector<std::string>{"POST /api/echo"});

    // The request is inspected without being sent. A null content gives an empty body, not the
    // text "null", yet the JSON content type is still set.
    engine::HttpRequest q = s.baue_anfrage("POST", "/neu", nullptr);
    EXPECT_EQ(q.url, tor.basis() + "/neu");
    EXPECT_TRUE(q.body.empty());
    EXPECT_TRUE(q.gzip);
    EXPECT_EQ(q.timeout_s, 6);
    bool json_typ = false;
    for (const auto& [k, v] : q.headers) json_typ |= k == "Content-Type" && v == "application/json";
    EXPECT_TRUE(json_typ);

    s.basis = "http://127.0.0.1:1/api";  // nobody listens there
    EXPECT_EQ(frage(hp, s, "GET", "/rangliste", nullptr).status, 0);
}

TEST(OnlineAnfrage, NichtJsonBeiStatus200IstKeineAntwort) {
    TorServer tor([](const std::string&, const std::string& pfad, const std::string&) {
        if (pfad == "/api/kaputt") return TorServer::Antwort{200, "<html>Wartung</html>"};
        return TorServer::Antwort{404, "<html>weg</html>"};
    });
    engine::HeadlessPlatform hp;
    sulvan::SpielServer s(hp.http());
    s.basis = tor.basis();
    EXPECT_EQ(frage(hp, s, "GET", "/kaputt", nullptr).status, 0);
    sulvan::ServerAntwort weg = frage(hp, s, "GET", "/weg", nullptr);
    EXPECT_EQ(weg.status, 404);
    EXPECT_EQ(weg.daten, json::object());
}

TEST(OnlineAnfrage, ServerBasis) {
    NurSeite seite;
    const std::string standard = "https://sulvan-city.example/api";
    EXPECT_EQ(sulvan::server_basis(seite, nullptr), standard);
    EXPECT_EQ(sulvan::server_basis(seite, ""), standard);
    // The trailing slash has to go because paths such as "/neu" are appended directly and would
    // otherwise give "/api//neu".
    EXPECT_EQ(sulvan::server_basis(seite, "http://127.0.0.1:8470/api/"), "http://127.0.0.1:8470/api");
    seite.browser = true;
    struct Fall {
        const char* herkunft;
        const char* basis;
    };
    // An accepted origin keeps its scheme and port and gets "/api" appended. The whole host has to
    // match; any other page, or an empty origin, falls back to the standard address.
    const Fall faelle[] = {
        {"https://sulvan-city.example", "https://sulvan-city.example/api"},
        {"https://www.sulvan-city.example", "https://www.sulvan-city.example/api"},
        {"http://127.0.0.1:8470", "http://127.0.0.1:8470/api"},  // the local server serves the page
        {"http://localhost:9000", "http://localhost:9000/api"},
        {"http://[::1]:9000", "http://[::1]:9000/api"},
        {"https://boesesulvan-city.example", "https://sulvan-city.example/api"},  // only ends alike
        {"https://sulvan-city.example.boese.net", "https://sulvan-city.example/api"},
        {"https://anderswo.net", "https://sulvan-city.example/api"},
        {"", "https://sulvan-city.example/api"},
    };
    for (const Fall& f : faelle) {
        seite.herkunft = f.herkunft;
        EXPECT_EQ(sulvan::server_basis(seite, nullptr), f.basis) << f.herkunft;
    }
    // The environment wins in a browser too (the build served for a test server elsewhere).
    EXPECT_EQ(sulvan::server_basis(seite, "http://10.0.0.2:1/api"), "http://10.0.0.2:1/api");
}

}  // namespace
