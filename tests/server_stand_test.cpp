// Game codes and versioned saves, over real HTTP against the server program.
#include "online/code_woerter.h"
#include "support/test_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

namespace {

using nlohmann::json;
using sulvan::test::hole;
using sulvan::test::sende;
using sulvan::test::TestServer;

// Fetches codes and writes saves to a server started afresh for each test. A code begins at
// version 0 with an empty save; an upload names the version it builds on, and the server stores it
// as the next version or answers 409 if that is not the stored one. The tests follow this rule
// through restarts, parallel writers, large saves and the database's own storage.
class ServerStand : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; without a code
    // in the answer the result is empty.
    std::string neuer_code() {
        auto a = sende(url(), "/neu", json::object());
        EXPECT_EQ(a.status, 200);
        return a.daten.value("code", "");
    }
    // The version is the one the writer last saw, not the one it wants to create. The default
    // session is the same for all callers, so the session lock stays out of these tests.
    static json upload(int64_t version, const json& stand, const std::string& sitzung = "geraet-a") {
        return {{"version", version}, {"stand", stand}, {"sitzung", sitzung}, {"uebernehmen", false}};
    }
    std::string url() const { return server.base_url(); }

    TestServer server;
};

bool wort_bekannt(const std::string& w) {
    return std::find(sulvan::CODE_WOERTER.begin(), sulvan::CODE_WOERTER.end(), w) != sulvan::CODE_WOERTER.end();
}

TEST_F(ServerStand, NewCodesAreWellFormedWordsAndNeverRepeat) {
    std::set<std::string> gesehen;
    for (int i = 0; i < 200; ++i) {
        std::string code = neuer_code();
        // Must end the test on a malformed code, because the cuts below rely on the form.
        ASSERT_TRUE(sulvan::code_hat_form(code)) << code;
        size_t a = code.find('-');
        EXPECT_TRUE(wort_bekannt(code.substr(0, a))) << code;
        // Skips the dash, four digits and the second dash: in BOJE-8264-WOLKE the first dash is at
        // 4, so the second word starts at 10.
        EXPECT_TRUE(wort_bekannt(code.substr(a + 6))) << code;
        // insert reports false when the code is already in the set.
        EXPECT_TRUE(gesehen.insert(code).second) << "handed out twice: " << code;
    }
}

TEST_F(ServerStand, NewCodeHasEmptySaveAtVersionZero) {
    std::string code = neuer_code();
    auto a = hole(url(), "/stand/" + code);
    ASSERT_EQ(a.status, 200);
    // Version 0 with an empty object tells a code that has no save yet from an unknown one, which
    // gets 404.
    EXPECT_EQ(a.daten["version"], 0);
    EXPECT_EQ(a.daten["stand"], json::object());
    EXPECT_FALSE(a.daten.contains("anderes_geraet")) << "only asked for with ?sitzung=";
}

TEST_F(ServerStand, UnknownCodesAnswer404) {
    // BOJE-8264-WOLKE is the browser test's code that must stay unknown.
    for (const char* code : {"BOJE-8264-WOLKE", "LATERNE-0000-MOTTE"}) {
        auto a = hole(url(), std::string("/stand/") + code);
        EXPECT_EQ(a.status, 404) << code;
        EXPECT_TRUE(a.daten.contains("fehler")) << code;
        // Writing must not create the code either, even with version 0, which would be right for a
        // new one.
        EXPECT_EQ(sende(url(), std::string("/stand/") + code, upload(0, json::object())).status, 404);
    }
}

TEST_F(ServerStand, VersionedWritesStoreOnlyOnTheStoredVersion) {
    std::string code = neuer_code();
    json erster = {{"stadt", {{"muenzen", 812.5}, {"name", "Ida"}}}, {"park", {{"rekord", 40}}}};
    auto a = sende(url(), "/stand/" + code, upload(0, erster));
    ASSERT_EQ(a.status, 200) << a.body;
    EXPECT_EQ(a.daten["version"], 1);

    // A writer that is behind gets the stored version and packet, and changes nothing.
    json veraltet = {{"stadt", {{"muenzen", 1.0}}}};
    // Names version 0 although 1 is stored by now.
    auto konflikt = sende(url(), "/stand/" + code, upload(0, veraltet));
    ASSERT_EQ(konflikt.status, 409);
    EXPECT_EQ(konflikt.daten["version"], 1);
    EXPECT_EQ(konflikt.daten["stand"], erster);
    // A version ahead of the stored one is just as wrong.
    EXPECT_EQ(sende(url(), "/stand/" + code, upload(5, veraltet)).status, 409);

    // Has no "park", unlike the first save, so reading it back unchanged shows that an upload
    // replaces the whole save and does not merge into it.
    json zweiter = {{"stadt", {{"muenzen", 900}}}, {"laternen", {{"version", 2}}}};
    // Building on version 1 still works, so neither of the refused writes moved the version.
    auto b = sende(url(), "/stand/" + code, upload(1, zweiter));
    ASSERT_EQ(b.status, 200);
    EXPECT_EQ(b.daten["version"], 2);
    auto gelesen = hole(url(), "/stand/" + code);
    EXPECT_EQ(gelesen.daten["version"], 2);
    EXPECT_EQ(gelesen.daten["stand"], zweiter);
}

TEST_F(ServerStand, LeavePageBeaconAsPlainTextIsAccepted) {
    std::string code = neuer_code();
    // The page's beacon: no "uebernehmen", body marked as plain text.
    json body = {{"version", 0}, {"stand", {{"stadt", {{"muenzen", 77}}}}}, {"sitzung", "tab-1"}};
    // anfrage is used to set the content type; the body is JSON all the same and has to be read as
    // such.
    auto a = sulvan::test::anfrage(url(), "POST", "/stand/" + code, body.dump(), "text/plain;charset=UTF-8");
    ASSERT_EQ(a.status, 200) << a.body;
    EXPECT_EQ(hole(url(), "/stand/" + code).daten["stand"]["stadt"]["muenzen"], 77);
}

TEST_F(ServerStand, SavesSurviveARestart) {
    std::string code = neuer_code();
    json stand = {{"stadt", {{"muenzen", 5}}}, {"hafen", {{"lager", 3}}}};
    ASSERT_EQ(sende(url(), "/stand/" + code, upload(0, stand)).status, 200);
    // Remembered before the stop, to check that the server comes back under the same port.
    int port = server.port();
    server.stop();
    // Status 0 stands for no HTTP answer at all.
    EXPECT_EQ(hole(url(), "/stand/" + code).status, 0) << "a stopped server does not answer";
    ASSERT_TRUE(server.start());
    EXPECT_EQ(server.port(), port);
    auto a = hole(url(), "/stand/" + code);
    ASSERT_EQ(a.status, 200);
    EXPECT_EQ(a.daten["version"], 1);
    EXPECT_EQ(a.daten["stand"], stand);
}

TEST_F(ServerStand, ParallelUploadsOfOneVersionLetExactlyOneWin) {
    std::string code = neuer_code();
    constexpr int N = 24;
    // Sized before the threads start, and each thread writes only its own element, so no lock is
    // needed.
    std::vector<int> status(N, 0);
    std::atomic<int> bereit{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < N; ++i) {
        // i is captured by value because the loop goes on changing it; everything else is shared
        // by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, i] {
            json stand = {{"stadt", {{"muenzen", i}}}};
            // Each thread builds its save first and then waits until all 24 have got this far, so
            // that the uploads start as close together as possible.
            ++bereit;
            while (bereit < N) std::this_thread::yield();
            status[i] = sende(url(), "/stand/" + code, upload(0, stand)).status;
        });
    }
    // The results may be read only after every thread has finished.
    for (auto& t : threads) t.join();
    int gewonnen = -1, ok = 0, konflikte = 0;
    for (int i = 0; i < N; ++i) {
        if (status[i] == 200) {
            ++ok;
            gewonnen = i;
        }
        if (status[i] == 409) ++konflikte;
    }
    EXPECT_EQ(ok, 1);
    // One success and 23 conflicts account for all 24 requests, so none failed in another way,
    // such as a timeout or a server error.
    EXPECT_EQ(konflikte, N - 1) << ::testing::PrintToString(status);
    // The stored packet is the winner's: no write got lost or mixed.
    auto a = hole(url(), "/stand/" + code);
    EXPECT_EQ(a.daten["version"], 1);
    // Each thread sent its own number as the coins, so the stored value names the thread whose
    // save was kept.
    EXPECT_EQ(a.daten["stand"]["stadt"]["muenzen"], gewonnen);
}

TEST_F(ServerStand, LargePacketRoundTripsUnchanged) {
    std::string code = neuer_code();
    json stand = {{"stadt", {{"muenzen", 1}, {"name", "Grüße ß"}}}};
    json strassen = json::array();
    // Multiples of 0.25 are exact in binary, so the comparison below needs no tolerance.
    for (int i = 0; i < 400; ++i) strassen.push_back({{"gefeiert", i % 2 == 0}, {"kisten", i}, {"schmutz", i * 0.25}});
    stand["laternen"] = {{"version", 2}, {"strassen", strassen}};
    ASSERT_EQ(sende(url(), "/stand/" + code, upload(0, stand)).status, 200);
    EXPECT_EQ(hole(url(), "/stand/" + code).daten["stand"], stand);
}

// On PostgreSQL a save is kept packed (LZ4, which Debian's PostgreSQL has), and comes back as
// it was sent.
TEST_F(ServerStand, APostgresStoreKeepsLargeSavesPacked) {
    if (!server.postgres()) GTEST_SKIP() << "an SQLite file keeps the text as it came";
    std::string code = neuer_code();
    json strassen = json::array();
    // Many entries of the same shape, so the text compresses well and the size check below has
    // room.
    for (int i = 0; i < 800; ++i) strassen.push_back({{"kisten", i}, {"schmutz", i * 0.25}, {"gefeiert", i % 3 == 0}});
    json stand = {{"stadt", {{"muenzen", 1}}}, {"laternen", {{"strassen", strassen}}}};
    // Stored as version 1, the row that the statement below looks up.
    ASSERT_EQ(sende(url(), "/stand/" + code, upload(0, stand)).status, 200);
    EXPECT_EQ(hole(url(), "/stand/" + code).daten["stand"], stand);
    // The statement fails unless the stored packet is packed and a good deal smaller.
    EXPECT_TRUE(
        server.sql("DO $$ BEGIN IF (SELECT pg_column_compression(stand) = 'lz4'"
                   " AND pg_column_size(stand) * 3 < octet_length(stand) FROM staende WHERE code = '" +
                   code + "' AND version = 1) IS NOT TRUE THEN RAISE EXCEPTION 'not packed'; END IF; END $$"));
}

// The journal of the SQLite file is copied back while uploads keep coming, and starts again
// from its beginning instead of growing with every save ever stored.
TEST_F(ServerStand, TheJournalIsCopiedBackAndStartsAgainUnderSteadyUploads) {
    if (server.postgres()) GTEST_SKIP() << "the SQLite file's journal";
    std::string code = neuer_code();
    json strassen = json::array();
    for (int i = 0; i < 1500; ++i) strassen.push_back({{"kisten", i}, {"schmutz", i * 0.25}, {"gefeiert", true}});
    json stand = {{"stadt", {{"muenzen", 1}}}, {"laternen", {{"strassen", strassen}}}};
    // Written out once and pasted into each body as text, which spares 400 conversions.
    const std::string paket = stand.dump();
    // Guards the size limits at the end: with smaller saves the journal could stay under its limit
    // without ever starting again.
    ASSERT_GT(paket.size(), 60'000u);
    // 400 saves of this size leave well over 40 MB of pages in a journal that is never reset.
    httplib::Client client("127.0.0.1", server.port());
    for (int v = 0; v < 400; ++v) {
        // v is the version stored so far, so the rounds build on 0 to 399 and the last one leaves
        // version 400.
        std::string body = R"({"sitzung":"a","version":)" + std::to_string(v) + R"(,"stand":)" + paket + "}";
        auto r = client.Post(("/api/stand/" + code).c_str(), body, "application/json");
        // The result is empty when no answer came, so it is tested before the status is read.
        ASSERT_TRUE(r && r->status == 200) << v;
    }
    namespace fs = std::filesystem;
    // Both sizes are taken while the server is running. When the last connection to an SQLite file
    // closes, the journal is copied back and removed, so after a stop they would say nothing about
    // steady uploads.
    EXPECT_GT(fs::file_size(server.db_path()), 1'000'000u) << "nothing was copied back into the file";
    EXPECT_LT(fs::file_size(server.db_path() + "-wal"), 32'000'000u) << "the journal never started again";
    EXPECT_EQ(hole(url(), "/stand/" + code).daten["version"], 400);
}

}  // namespace
