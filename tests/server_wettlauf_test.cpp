// Requests racing for one thing, sent at the same moment. With SULVAN_TEST_POSTGRES they reach
// two server processes on one database, so each rule must hold across processes, not only
// inside one.
#include "support/test_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <thread>

namespace {

using nlohmann::json;
using sulvan::test::hole;
using sulvan::test::sende;
using sulvan::test::TestServer;

// Runs `n` requests at once; returns their statuses.
std::vector<int> zugleich(int n, const std::function<int(int)>& anfrage) {
    // Each thread writes only its own element, so the vector needs no lock.
    std::vector<int> status(static_cast<size_t>(n), 0);
    std::atomic<int> bereit{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < n; ++i) {
        // The index is copied because the loop goes on changing it. The rest is captured by
        // reference, which holds because all threads are joined before the function returns.
        threads.emplace_back([&, i] {
            // Every thread reports in and then waits until all n have done so. Without this the
            // first requests could be over before the last thread had even started, and nothing
            // would race.
            ++bereit;
            while (bereit < n) std::this_thread::yield();
            status[static_cast<size_t>(i)] = anfrage(i);
        });
    }
    for (auto& t : threads) t.join();
    return status;
}

// A status that did not occur reads as 0 when tests look it up with n[...], because the map adds
// missing keys with that value.
std::map<int, int> zaehle(const std::vector<int>& status) {
    std::map<int, int> n;
    for (int s : status) ++n[s];
    return n;
}

class ServerWettlauf : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    std::string url() const { return server.base_url(); }
    // Makes a code and stores a first save with a name, so the player returned stands at version
    // 1.
    std::string spieler(const std::string& name) {
        std::string code = sende(url(), "/neu", json::object()).daten.value("code", "");
        EXPECT_EQ(sende(url(), "/stand/" + code,
                        {{"version", 0}, {"stand", {{"stadt", {{"name", name}}}}}, {"sitzung", name}})
                      .status,
                  200);
        return code;
    }

    // The low limit of four open offers lets a test go beyond it with only ten requests.
    TestServer server{{"--max-offers", "4"}};
};

TEST_F(ServerWettlauf, DevicesRacingForAFreeCodeLeaveExactlyOneHoldingIt) {
    const std::string code = spieler("Ida");
    for (int runde = 0; runde < 3; ++runde) {
        auto status = zugleich(12, [&](int i) {
            // Round and index make each session name unique, so no request can pass as a repeat by
            // the device that already holds the code.
            return sende(url(), "/sitzung/" + code,
                         {{"sitzung", "geraet-" + std::to_string(runde) + "-" + std::to_string(i)}})
                .status;
        });
        auto n = zaehle(status);
        EXPECT_EQ(n[200], 1) << ::testing::PrintToString(status);
        EXPECT_EQ(n[423], 11) << ::testing::PrintToString(status);
        // The winner lets go; then the next round races for it again.
        for (int i = 0; i < 12; ++i) {
            if (status[static_cast<size_t>(i)] != 200) continue;
            const std::string sitzung = "geraet-" + std::to_string(runde) + "-" + std::to_string(i);
            // Only the winner's own session is sent to free the code. If it stayed held, the next
            // round would have no winner.
            ASSERT_EQ(sende(url(), "/sitzung/" + code, {{"sitzung", sitzung}, {"freigeben", true}}).status, 200);
        }
    }
}

TEST_F(ServerWettlauf, BuyersOfPartsTakeNoMoreThanThereIsAndTheSellerIsPaidForEachOnce) {
    const std::string verkaeufer = spieler("Vera");
    std::vector<std::string> kaeufer;
    for (int i = 0; i < 10; ++i) kaeufer.push_back(spieler("K" + std::to_string(i)));
    // Twenty pieces do not divide evenly by three, so the race ends with a remainder too small for
    // one more buyer.
    const int64_t id = sende(url(), "/markt/anbieten",
                             {{"code", verkaeufer}, {"ware", "ei"}, {"menge", 20}, {"preis", 3}})
                           .daten["id"];
    // Ten buyers of three pieces each: six of them get theirs, two pieces are left.
    auto status = zugleich(10, [&](int i) {
        return sende(url(), "/markt/kaufen", {{"code", kaeufer[static_cast<size_t>(i)]}, {"id", id}, {"menge", 3}})
            .status;
    });
    auto n = zaehle(status);
    // Six purchases take 18 pieces. The other four buyers get 409 although two pieces are left, so
    // a purchase is not filled in part.
    EXPECT_EQ(n[200], 6) << ::testing::PrintToString(status);
    EXPECT_EQ(n[409], 4) << ::testing::PrintToString(status);
    json liste = hole(url(), "/markt?code=" + verkaeufer).daten["angebote"];
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0]["menge"], 2);
    // And the seller's proceeds, fetched by several devices at once, come out once in all.
    std::atomic<int64_t> taler{0};
    // The amounts are added up over all six answers, since it does not matter which device
    // receives them. The sum is atomic because the threads add to it at the same time.
    zugleich(6, [&](int) {
        auto a = hole(url(), "/markt/erloes?code=" + verkaeufer);
        for (const json& e : a.daten["erloese"]) taler += e["taler"].get<int64_t>();
        return a.status;
    });
    // Six buyers times three pieces at a price of 3 make 54; proceeds paid out twice would give
    // 108.
    EXPECT_EQ(taler.load(), 6 * 3 * 3);
}

TEST_F(ServerWettlauf, OffersSentTogetherStayWithinTheLimitAndAnIdIsTakenOnce) {
    const std::string code = spieler("Ole");
    auto status = zugleich(10, [&](int i) {
        return sende(url(), "/markt/anbieten", {{"code", code}, {"ware", "tang"}, {"menge", 1 + i}, {"preis", 1}})
            .status;
    });
    auto n = zaehle(status);
    // The player starts without offers, so four fit under the limit and the other six are refused.
    EXPECT_EQ(n[200], 4) << ::testing::PrintToString(status);
    EXPECT_EQ(n[409], 6);

    // A second player is needed because Ole has reached his limit and could place no further
    // offer.
    const std::string anderer = spieler("Pia");
    std::vector<int64_t> ids(8, 0);
    // All eight send the same kennung, like one request repeated. One offer is made, and the
    // repeats are answered with its id instead of an error.
    zugleich(8, [&](int i) {
        auto a = sende(url(), "/markt/anbieten",
                       {{"code", anderer}, {"ware", "milch"}, {"menge", 5}, {"preis", 2}, {"kennung", "einmal-1"}});
        ids[static_cast<size_t>(i)] = a.daten.value("id", int64_t{0});
        return a.status;
    });
    for (int64_t id : ids) EXPECT_EQ(id, ids[0]) << "every answer names the one offer";
    EXPECT_EQ(hole(url(), "/markt?code=" + anderer).daten["angebote"].size(), 5u) << "4 of Ole, 1 of Pia";
}

TEST_F(ServerWettlauf, RestoresOfOneVersionLetExactlyOneThrough) {
    const std::string code = spieler("Uwe");
    // The player's first save is version 1, so these three uploads become 2, 3 and 4. That leaves
    // 4 as current and 1 to 3 to restore.
    for (int v = 1; v <= 3; ++v)
        ASSERT_EQ(
            sende(url(), "/stand/" + code, {{"version", v}, {"stand", {{"stadt", {{"muenzen", v}}}}}, {"sitzung", "a"}})
                .status,
            200);
    // The requests ask for versions 1, 2, 3, 1, 2, 3, 1, 2 and all name 4 as current. The first to
    // get through makes it 5, after which 4 is out of date for the other seven, whichever version
    // they want.
    auto status = zugleich(8, [&](int i) {
        return sende(url(), "/stand/" + code + "/zurueck", {{"version", 1 + i % 3}, {"aktuell", 4}, {"sitzung", "a"}})
            .status;
    });
    auto n = zaehle(status);
    EXPECT_EQ(n[200], 1) << ::testing::PrintToString(status);
    EXPECT_EQ(n[409], 7);
    EXPECT_EQ(hole(url(), "/stand/" + code).daten["version"], 5);
}

TEST_F(ServerWettlauf, PlayersNamedAtTheSameMomentAreEachCountedOnce) {
    const int n = 16;  // with the repeats within what one address may have open
    std::vector<std::string> codes;
    for (int i = 0; i < n; ++i) codes.push_back(sende(url(), "/neu", json::object()).daten.value("code", ""));
    // Each player's first save with a name and, at the same moment, half of them once more.
    auto status = zugleich(n + n / 2, [&](int i) {
        // Requests 16 to 23 wrap around to players 0 to 7, so these eight send their first save
        // twice.
        const std::string& code = codes[static_cast<size_t>(i % n)];
        return sende(
                   url(), "/stand/" + code,
                   {{"version", 0}, {"stand", {{"stadt", {{"name", "P" + std::to_string(i % n)}}}}}, {"sitzung", "s"}})
            .status;
    });
    auto z = zaehle(status);
    // For each of the eight doubled players one save is taken, and the other finds that version 0
    // is no longer current.
    EXPECT_EQ(z[200], n) << ::testing::PrintToString(status);
    EXPECT_EQ(z[409], n / 2);
    // A count raised by refused repeats as well would show 24 here.
    EXPECT_EQ(hole(url(), "/rangliste").daten["spieler"], n);
    // And all of them taking their names away again at once.
    status = zugleich(n, [&](int i) {
        // This save has no name, so the player leaves the count again. It builds on version 1, the
        // only save accepted from each player so far.
        return sende(url(), "/stand/" + codes[static_cast<size_t>(i)],
                     {{"version", 1}, {"stand", {{"stadt", {{"muenzen", i}}}}}, {"sitzung", "s"}})
            .status;
    });
    EXPECT_EQ(zaehle(status)[200], n);
    EXPECT_EQ(hole(url(), "/rangliste").daten["spieler"], 0);
}

TEST_F(ServerWettlauf, ConnectionsTheDatabaseDropsAreOpenedAgain) {
    if (!server.postgres()) GTEST_SKIP() << "an SQLite file has no connections to lose";
    const std::string code = spieler("Ria");
    // The version that spieler has just stored.
    int64_t version = 1;
    for (int runde = 0; runde < 3; ++runde) {
        // The database ends every connection of this test's server processes.
        ASSERT_TRUE(server.sql("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = '" +
                               server.schema() + "'"));
        // One upload runs beside three reads, so writing and reading both meet the lost
        // connections. All four must still answer 200: the client is not to notice the loss.
        auto status = zugleich(4, [&](int i) {
            return i == 0
                       ? sende(url(), "/stand/" + code,
                               {{"version", version}, {"stand", {{"stadt", {{"muenzen", runde}}}}}, {"sitzung", "a"}})
                             .status
                       : hole(url(), "/rangliste?code=" + code).status;
        });
        EXPECT_EQ(status, (std::vector<int>{200, 200, 200, 200})) << "round " << runde;
        // Each round stores exactly one save. If an upload were lost or stored twice, the next
        // round's base would not fit and it would fail.
        ++version;
    }
    EXPECT_EQ(hole(url(), "/stand/" + code).daten["version"], version);
}

}  // namespace
