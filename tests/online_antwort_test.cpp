// How the sync checks server answers before it uses them, with a stand-in server for answers
// the reference server never gives, and the market and leaderboard requests.
#include <gtest/gtest.h>

#include "online_geraet.h"
#include "online_torserver.h"
#include "support/test_server.h"

namespace {

using nlohmann::json;
using online_test::Geraet;
using online_test::ruhig;
using online_test::TorServer;
using online_test::warte;

constexpr const char* CODE = "LATERNE-1234-MOTTE";

// The devices are locals of the test body and are gone before TearDown runs, so a city pointer
// left in sulvan::Stadt would dangle. The scheduler is shared by the whole process and would carry
// waiting coroutines into the next test.
class OnlineAntwort : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
};

// Save answers whose "version" is no number or whose "stand" is no object are no answer at
// all: nothing of them is taken over. An upload's 200 is read for its version only.
TEST_F(OnlineAntwort, KaputteStandAntwortenWerdenNichtUebernommen) {
    // version_gut matters for uploads alone. As an answer to a sync or to an entered code, every
    // body in the table is refused.
    struct Fall {
        std::string body;
        bool version_gut;
    };
    const Fall faelle[] = {
        {R"({"version": "7", "stand": {"stadt": {"muenzen": 1}}})", false},
        {R"({"version": 7, "stand": [1, 2]})", true},
        {R"({"version": 7, "stand": "alles"})", true},
        {R"({"version": 7})", true},
        {R"({"stand": {"stadt": {"muenzen": 1}}})", false},
        {R"({"version": null, "stand": {}})", false},
        {R"([7])", false},
    };
    for (const Fall& f : faelle) {
        // A 409 can carry a foreign state that replaces the local one, so each broken body is
        // tried under that status as well as under 200.
        for (int status : {200, 409}) {
            const std::string was = f.body + " " + std::to_string(status);
            TorServer tor([&](const std::string&, const std::string&, const std::string&) {
                return TorServer::Antwort{status, f.body};
            });
            Geraet g(tor.basis());
            // The files have to be written before starte(), which reads them when it creates the
            // city. Version 3, 50 coins and 2 krabben are the values that must survive.
            g.schreibe("sulvan_city.json", {{"code", CODE}, {"version", 3}, {"muenzen", 50.0}});
            g.schreibe("hafen.json", {{"krabben", 2}});
            g.starte();
            int neu_geladen = 0;
            // Counts how often a foreign state is announced; it has to stay at 0 through all three
            // steps below.
            g.stadt->fremder_stand.verbinde([&] { ++neu_geladen; });

            ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
            EXPECT_FALSE(g.stadt->_geaendert) << was << ": a broken sync answer is none";
            // A broken answer is reported like an unreachable server, and the old code stays.
            // warte() returns an empty optional after its 20 second limit, which "?" turns into a
            // mismatch.
            auto r = warte({&g}, g.online->code_eingeben("MOND-0001-STERN"));
            EXPECT_EQ(r.value_or("?"), "CODE_OFFLINE") << was;
            EXPECT_EQ(g.stadt->version, 3) << was;
            EXPECT_EQ(g.stadt->code, CODE) << was;

            // Set by hand so that a successful upload has a mark to clear. For example,
            // {"version": 7} under 200 clears it and moves the version from 3 to 7; the same body
            // under 409 leaves both as they were.
            g.stadt->_geaendert = true;
            ASSERT_TRUE(warte({&g}, g.online->_hochladen()));
            const bool hochgeladen = status == 200 && f.version_gut;
            EXPECT_EQ(g.stadt->_geaendert, !hochgeladen) << was;
            EXPECT_EQ(g.stadt->version, hochgeladen ? 7 : 3) << was;

            EXPECT_DOUBLE_EQ(g.stadt->muenzen, 50.0) << was;
            EXPECT_FALSE(g.stadt->sperre) << was;
            EXPECT_EQ(neu_geladen, 0) << was;
            EXPECT_EQ(g.json_datei("hafen.json"), json({{"krabben", 2}})) << was;
            // Cleared inside the loop while the device still exists, so that no coroutine outlives
            // the city it works on or reaches the next case.
            engine::Scheduler::instance().reset();
        }
    }
}

TEST_F(OnlineAntwort, NeuerCodeOhneCodeFormWirdNichtGenommen) {
    // The code becomes part of request paths such as /stand/<code>, so the whole text has to
    // match, not just its beginning. Lower case is refused from the server, although a code
    // remembered in the browser may be written that way.
    for (const char* code : {"../stand/X-0000-Y", "laterne-1234-motte", "", "A-1234-B/../../x"}) {
        TorServer tor([&](const std::string&, const std::string&, const std::string&) {
            return TorServer::Antwort{200, json{{"code", code}}.dump()};
        });
        Geraet g(tor.basis());
        g.starte();
        ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
        EXPECT_EQ(g.stadt->code, "") << code;
        EXPECT_FALSE(g.datei("sulvan_city.json").has_value()) << code;
        // Waiting until nothing is on its way makes the next check meaningful: the single request
        // shows that the refused code led to neither a retry nor an upload.
        ASSERT_TRUE(ruhig({&g}));
        EXPECT_EQ(tor.anfragen(), std::vector<std::string>{"POST /api/neu"}) << code;
        engine::Scheduler::instance().reset();
    }
}

TEST_F(OnlineAntwort, AbgleichFragtMitKodierterSitzung) {
    TorServer tor([](const std::string&, const std::string&, const std::string&) {
        return TorServer::Antwort{200, R"({"version": 0, "stand": {}, "anderes_geraet": false})"};
    });
    Geraet g(tor.basis());
    // The device id is read from this file and sent as the session. Unescaped, its & would end the
    // parameter after "ab"; in the address & becomes %26, = becomes %3D and the space %20.
    g.hp.data().write("geraet.txt", "ab&c=d e");
    g.schreibe("sulvan_city.json", {{"code", CODE}});
    g.starte();
    ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
    ASSERT_FALSE(tor.anfragen().empty());
    EXPECT_EQ(tor.anfragen()[0], std::string("GET /api/stand/") + CODE + "?sitzung=ab%26c%3Dd%20e");
    // The server holds version 0 with an empty state, so the local game counts as changed and
    // still has to be uploaded.
    EXPECT_TRUE(g.stadt->_geaendert);
}

// An upload sent for a code that was replaced (another code entered) before its answer came
// must not touch the new code's game, whatever it says.
TEST_F(OnlineAntwort, AntwortFuerErsetztenCodeWirdVerworfen) {
    const std::string neu = "SONNE-4242-MOND";
    struct Fall {
        int status;
        std::string body;
    };
    // Each answer would leave its own trace if it were applied: the 409 version 99, one coin and
    // the old park, the 200 version 50, the 423 a lock by another device.
    const Fall faelle[] = {
        {409, R"({"version": 99, "stand": {"stadt": {"muenzen": 1}, "park": {"alt": true}}})"},
        {200, R"({"version": 50})"},
        {423, R"({"anderes_geraet": true})"},
    };
    for (const Fall& f : faelle) {
        TorServer tor([&](const std::string& methode, const std::string& pfad, const std::string&) {
            if (methode == "POST" && pfad == std::string("/api/stand/") + CODE)
                return TorServer::Antwort{f.status, f.body, true};
            if (pfad == "/api/stand/" + neu)
                return TorServer::Antwort{
                    200, R"({"version": 4, "stand": {"stadt": {"muenzen": 444}, "park": {"neu": true}}})"};
            return TorServer::Antwort{404, "{}"};
        });
        Geraet g(tor.basis());
        g.schreibe("sulvan_city.json", {{"code", CODE}, {"version", 3}, {"muenzen", 50.0}});
        g.starte();
        int neu_geladen = 0;
        g.stadt->fremder_stand.verbinde([&] { ++neu_geladen; });

        // Spawned without waiting for its end, since the upload cannot finish before the gate
        // opens. The next line waits until the request has reached the server; otherwise the code
        // could change before anything was sent.
        engine::spawn(g.online->_hochladen());
        ASSERT_TRUE(online_test::bis({&g}, [&] { return tor.angekommen() == 1; }));
        auto r = warte({&g}, g.online->code_eingeben(neu));
        ASSERT_EQ(r.value_or("?"), "") << f.body;
        tor.oeffne();
        // Lets the late answer arrive and be handled first. Without this wait the checks below
        // could pass simply because nothing had come in yet.
        ASSERT_TRUE(ruhig({&g}));

        EXPECT_EQ(g.stadt->code, neu) << f.status;
        EXPECT_EQ(g.stadt->version, 4) << f.status;
        EXPECT_DOUBLE_EQ(g.stadt->muenzen, 444) << f.status;
        EXPECT_EQ(g.json_datei("park.json"), json({{"neu", true}})) << f.status;
        EXPECT_FALSE(g.stadt->fremd_offen) << f.status;
        EXPECT_FALSE(g.stadt->_laedt_hoch);
        EXPECT_EQ(g.json_datei("sulvan_city.json").value("version", 0), 4) << f.status;
        engine::Scheduler::instance().reset();
    }
}

TEST_F(OnlineAntwort, MarktAnbietenUndRangliste) {
    sulvan::test::TestServer server;
    ASSERT_TRUE(server.start());
    Geraet g(server.base_url());
    g.starte();
    // Without a code nothing is offered and the leaderboard still answers.
    EXPECT_EQ(warte({&g}, g.online->markt_anbieten("tomate", 3, 2.0)), std::optional<bool>(false));
    // The first sync fetches a game code, which the offers below depend on.
    ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
    ASSERT_TRUE(ruhig({&g}));
    EXPECT_EQ(warte({&g}, g.online->markt_anbieten("tomate", 3, 2.0)), std::optional<bool>(true));
    EXPECT_EQ(warte({&g}, g.online->markt_anbieten("kieselstein", 3, 2.0)), std::optional<bool>(false));
    // Asks the server directly, past the device, so the list proves that "tomate" arrived and
    // "kieselstein" did not.
    auto markt = sulvan::test::hole(server.base_url(), "/markt?code=" + g.stadt->code);
    ASSERT_EQ(markt.status, 200);
    ASSERT_EQ(markt.daten["angebote"].size(), 1u);
    EXPECT_EQ(markt.daten["angebote"][0].value("ware", ""), "tomate");

    // An offer under the client's id: the server knows it afterwards, an id never sent it does not.
    EXPECT_EQ(warte({&g}, g.online->markt_anbieten("orange", 4, 2.0, nullptr, "hain-1")), std::optional<bool>(true));
    // The outer optional comes from warte() and is empty on a timeout; the inner one is the
    // server's yes or no, and is empty if no answer came. The last check uses std::in_place to
    // expect a finished call with an empty inner value.
    EXPECT_EQ(warte({&g}, g.online->markt_kennung_bekannt("hain-1")), std::optional<std::optional<bool>>(true));
    EXPECT_EQ(warte({&g}, g.online->markt_kennung_bekannt("hain-2")), std::optional<std::optional<bool>>(false));

    auto liste = warte({&g}, g.online->rangliste());
    ASSERT_TRUE(liste);
    EXPECT_TRUE(liste->contains("kategorien"));
    server.stop();
    // Without a server the leaderboard is an empty object, not a missing result, so callers can
    // look up keys in it.
    liste = warte({&g}, g.online->rangliste());
    ASSERT_TRUE(liste);
    EXPECT_EQ(*liste, json::object());
    EXPECT_EQ(warte({&g}, g.online->markt_anbieten("tomate", 1, 1)), std::optional<bool>(false));
    // no server: no answer, so an open offer stays open
    EXPECT_EQ(warte({&g}, g.online->markt_kennung_bekannt("hain-1")),
              std::optional<std::optional<bool>>(std::in_place, std::nullopt));
}

}  // namespace
