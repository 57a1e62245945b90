// The session lock: one device plays a code at a time.
#include "support/test_server.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using nlohmann::json;
using sulvan::test::hole;
using sulvan::test::sende;
using sulvan::test::TestServer;

// A short hold time keeps the expiry test fast; the other tests keep the default of 90 s.
constexpr double KURZ_S = 0.6;

// Plays two devices, the session names "a" and "b", on one code that SetUp fetches from a fresh
// server. Heartbeats claim, renew, take over or release the hold, uploads are checked against it,
// and a read with a session name tells whether another device has it. A request blocked by
// another's hold is answered with 423.
class ServerSitzung : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        code = sende(url(), "/neu", json::object()).daten.value("code", "");
        ASSERT_FALSE(code.empty());
    }
    std::string url() const { return server.base_url(); }
    // Takes the extra fields by value and adds the session; "uebernehmen" takes the hold over and
    // "freigeben" gives it up.
    int herz(const std::string& sitzung, json extra = json::object()) {
        extra["sitzung"] = sitzung;
        return sende(url(), "/sitzung/" + code, extra).status;
    }
    // A field missing from the answer counts as false.
    bool anderes_geraet(const std::string& sitzung) {
        auto a = hole(url(), "/stand/" + code + "?sitzung=" + sitzung);
        EXPECT_EQ(a.status, 200);
        return a.daten.value("anderes_geraet", false);
    }
    // The version doubles as the number of coins, so successive uploads differ.
    int upload(const std::string& sitzung, int version, bool uebernehmen = false) {
        return sende(url(), "/stand/" + code,
                     {{"version", version},
                      {"stand", {{"stadt", {{"muenzen", version}}}}},
                      {"sitzung", sitzung},
                      {"uebernehmen", uebernehmen}})
            .status;
    }

    TestServer server;
    std::string code;
};

TEST_F(ServerSitzung, HeartbeatHoldsTheCodeAgainstAnotherDevice) {
    // Nobody holds the code yet, so there is no other device to report.
    EXPECT_FALSE(anderes_geraet("a"));
    EXPECT_EQ(herz("a"), 200);
    EXPECT_EQ(herz("a"), 200) << "the holder may renew";
    EXPECT_FALSE(anderes_geraet("a"));
    EXPECT_TRUE(anderes_geraet("b"));
    EXPECT_EQ(herz("b"), 423);
    // The other device cannot write either; the holder can.
    EXPECT_EQ(upload("b", 0), 423);
    // Still version 0: b's refused upload stored nothing, otherwise this one would be behind and
    // get 409.
    EXPECT_EQ(upload("a", 0), 200);
}

TEST_F(ServerSitzung, TakeOverMovesTheHoldToTheNewDevice) {
    ASSERT_EQ(herz("a"), 200);
    EXPECT_EQ(herz("b", {{"uebernehmen", true}}), 200);
    EXPECT_TRUE(anderes_geraet("a"));
    EXPECT_FALSE(anderes_geraet("b"));
    // The former holder is treated like any stranger and does not win the code back by renewing.
    EXPECT_EQ(herz("a"), 423);
    EXPECT_EQ(upload("a", 0), 423);
    EXPECT_EQ(upload("b", 0), 200);
}

TEST_F(ServerSitzung, UploadWithTakeOverClaimsTheCode) {
    ASSERT_EQ(herz("a"), 200);
    EXPECT_EQ(upload("b", 0, true), 200);
    // The upload moved the hold as well as storing the save, so a is now locked out.
    EXPECT_EQ(herz("a"), 423);
}

TEST_F(ServerSitzung, UploadsLeaveTheHoldAlone) {
    // The leave-page beacons (upload, then release) may arrive in either order.
    ASSERT_EQ(herz("a"), 200);
    ASSERT_EQ(herz("a", {{"freigeben", true}}), 200);
    ASSERT_EQ(upload("a", 0), 200);
    EXPECT_FALSE(anderes_geraet("b")) << "an upload does not claim the code";
    // Builds on version 1, which a's upload stored after the release.
    EXPECT_EQ(upload("b", 1), 200);
}

TEST_F(ServerSitzung, ReleaseFreesTheCodeOnlyForItsHolder) {
    ASSERT_EQ(herz("a"), 200);
    EXPECT_EQ(herz("b", {{"freigeben", true}}), 423) << "a stranger cannot release the hold";
    EXPECT_TRUE(anderes_geraet("b"));
    // The page's release beacon comes as plain text.
    json frei = {{"sitzung", "a"}, {"freigeben", true}};
    // Uses anfrage because the content type has to be set by hand.
    auto a = sulvan::test::anfrage(url(), "POST", "/sitzung/" + code, frei.dump(), "text/plain");
    EXPECT_EQ(a.status, 200);
    EXPECT_FALSE(anderes_geraet("b"));
    EXPECT_EQ(herz("b"), 200);
}

TEST(ServerSitzungAblauf, HoldExpiresAfterTheHoldTime) {
    // Needs a server of its own, since the fixture's keeps the default hold time.
    TestServer kurz({"--hold-seconds", std::to_string(KURZ_S)});
    ASSERT_TRUE(kurz.start());
    std::string url = kurz.base_url();
    std::string code = sende(url, "/neu", json::object()).daten.value("code", "");
    auto herz = [&](const std::string& s) { return sende(url, "/sitzung/" + code, {{"sitzung", s}}).status; };
    auto anderes_geraet = [&](const std::string& s) {
        return hole(url, "/stand/" + code + "?sitzung=" + s).daten.value("anderes_geraet", false);
    };
    ASSERT_EQ(herz("a"), 200);
    // Has to run within 0.6 s of a's claim. The refused heartbeat must not lengthen a's hold
    // either, or the wait below would be too short.
    EXPECT_EQ(herz("b"), 423);
    // 0.9 s in all, which leaves 0.3 s of slack past the end of the hold.
    std::this_thread::sleep_for(std::chrono::duration<double>(KURZ_S + 0.3));
    EXPECT_FALSE(anderes_geraet("b"));
    EXPECT_EQ(herz("b"), 200);
    // The expired hold now belongs to b, so a is the one refused.
    EXPECT_EQ(herz("a"), 423);
}

TEST_F(ServerSitzung, HoldSurvivesARestart) {
    ASSERT_EQ(herz("a"), 200);
    ASSERT_TRUE(server.restart());
    // Passes only if the hold is kept in the store and not just in the memory of the stopped
    // process.
    EXPECT_EQ(herz("b"), 423);
}

TEST_F(ServerSitzung, UnknownCodeAnswers404) {
    auto a = sende(url(), "/sitzung/LATERNE-9999-MOTTE", {{"sitzung", "a"}});
    EXPECT_EQ(a.status, 404);
}

}  // namespace
