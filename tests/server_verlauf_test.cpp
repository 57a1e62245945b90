// The history of a game's saves: what it keeps, and bringing an earlier version back.
#include "support/test_server.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>

namespace {

using nlohmann::json;
using sulvan::test::hole;
using sulvan::test::sende;
using sulvan::test::TestServer;

// Converts the days given to altere into the seconds in which the column zeit counts.
constexpr int64_t TAG = 86400;

// The record is the balance divided by ten without its remainder, so stand_mit(22) carries rekord
// 2. Two saves with different balances differ as a whole, which lets a test recognise a save by
// comparing its JSON.
json stand_mit(int muenzen, const std::string& name = "Ida") {
    return {{"stadt", {{"muenzen", muenzen}, {"name", name}}}, {"park", {{"rekord", muenzen / 10}}}};
}

// Each test gets its own server and one fresh code. lade_hoch sends the member version as its base
// and moves it on after a success; zurueck leaves it alone. A test that uploads after a restore
// therefore has to set version itself.
class ServerVerlauf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        code = sende(url(), "/neu", json::object()).daten.value("code", "");
        ASSERT_FALSE(code.empty());
    }
    std::string url() const { return server.base_url(); }

    // Uploads at the stored version; returns the new one (or -status on failure).
    int64_t lade_hoch(const json& stand) {
        // The server takes an upload only on top of the version it holds, so consecutive calls
        // build a chain: starting from 0, the first success returns 1, the next 2.
        auto a = sende(url(), "/stand/" + code,
                       {{"version", version}, {"stand", stand}, {"sitzung", "a"}, {"uebernehmen", false}});
        // On failure version keeps its value, and the negative status, such as -409, cannot be
        // mistaken for a version number.
        if (a.status != 200) return -a.status;
        version = a.daten["version"];
        return version;
    }
    json verlauf() {
        auto a = hole(url(), "/stand/" + code + "/verlauf");
        // An ASSERT needs a function that returns void, so this one records the failure and
        // carries on.
        EXPECT_EQ(a.status, 200) << a.body;
        return a.daten["verlauf"];
    }
    // Keeps the order of the server's answer, so tests can check the sorting as well as the
    // content.
    std::vector<int64_t> versionen() {
        std::vector<int64_t> v;
        for (const json& e : verlauf()) v.push_back(e["version"]);
        return v;
    }
    // alt is the version to bring back, aktuell the one the caller believes to be current. Passing
    // both lets tests play a client that has fallen behind.
    sulvan::test::HttpAntwort zurueck(int64_t alt, int64_t aktuell, const std::string& sitzung = "a") {
        return sende(url(), "/stand/" + code + "/zurueck",
                     {{"version", alt}, {"aktuell", aktuell}, {"sitzung", sitzung}});
    }
    // Moves a stored version `tage` days into the past, as if it had been uploaded then.
    void altere(int64_t v, int64_t tage) {
        // Time and day move together, so the row stays consistent: three days take 259200 from
        // zeit and 3 from tag. A failing ASSERT leaves only this helper, not the test that called
        // it.
        ASSERT_TRUE(server.sql("UPDATE staende SET zeit = zeit - " + std::to_string(tage * TAG) + ", tag = tag - " +
                               std::to_string(tage) + " WHERE code = '" + code +
                               "' AND version = " + std::to_string(v)));
    }

    TestServer server;
    std::string code;
    int64_t version = 0;
};

TEST_F(ServerVerlauf, KeepsTheReplacedVersionsNewestFirstWithTimeAndBalance) {
    EXPECT_EQ(verlauf(), json::array()) << "a new code has no earlier saves";
    // Taken before the first upload as the lower bound for the stored times. Both bounds count
    // whole seconds, so the checks below also allow equality.
    const int64_t vorher = static_cast<int64_t>(std::time(nullptr));
    ASSERT_EQ(lade_hoch(stand_mit(100)), 1);
    EXPECT_EQ(verlauf(), json::array()) << "the current version is not part of the history";
    ASSERT_EQ(lade_hoch({{"park", {{"rekord", 3}}}}), 2);  // a save without a balance
    ASSERT_EQ(lade_hoch(stand_mit(300)), 3);
    // Version 3 is current now, which leaves 2 and 1 as the history.
    json v = verlauf();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0]["version"], 2);
    EXPECT_TRUE(v[0]["muenzen"].is_null());
    EXPECT_EQ(v[1]["version"], 1);
    EXPECT_EQ(v[1]["muenzen"], 100);
    for (const json& e : v) {
        ASSERT_TRUE(e["zeit"].is_number_integer());
        EXPECT_GE(e["zeit"].get<int64_t>(), vorher);
        EXPECT_LE(e["zeit"].get<int64_t>(), static_cast<int64_t>(std::time(nullptr)));
    }
}

TEST_F(ServerVerlauf, KeepsTwentyVersionsAndTheLastOfEachOfTheDaysBefore) {
    // Upload i becomes version i, because the fixture starts at version 0.
    for (int i = 1; i <= 21; ++i) ASSERT_EQ(lade_hoch(stand_mit(i)), i);
    std::vector<int64_t> erwartet;
    for (int64_t v = 20; v >= 1; --v) erwartet.push_back(v);
    EXPECT_EQ(versionen(), erwartet) << "21 uploads keep the 20 they replaced";
    // Version 22 replaces 21, so the twenty newest replaced ones are 21 down to 2. Version 1 drops
    // out, as it is not the last one of an earlier day.
    ASSERT_EQ(lade_hoch(stand_mit(22)), 22);
    EXPECT_EQ(versionen().size(), 20u);
    EXPECT_EQ(versionen().back(), 2) << "the oldest goes as a new one comes";

    // Versions from earlier days: the newest of each day stays beside the twenty, for two weeks.
    altere(2, 3);
    altere(3, 3);  // the same day as 2, and newer
    // Thirteen days still lie within the two weeks. The rows have to be aged now, while they are
    // among the twenty and still exist.
    altere(4, 13);
    altere(5, 20);  // too long ago
    // These become versions 23 to 42, so the twenty newest replaced ones are 41 down to 22. Of the
    // rest, 4 and 3 stay as the last of their days; 2 gives way to 3, 5 is too old, and 6 to 21
    // are not from an earlier day. That makes 22 entries.
    for (int i = 0; i < 20; ++i) lade_hoch(stand_mit(100 + i));
    std::vector<int64_t> v = versionen();
    ASSERT_EQ(v.size(), 22u) << ::testing::PrintToString(v);
    EXPECT_EQ(v[19], 22) << "the twenty newest first";
    // Version 4 comes before 3 although its time lies ten days further back: the list is sorted by
    // version, not by time.
    EXPECT_EQ(v[20], 4);
    EXPECT_EQ(v[21], 3);
}

TEST_F(ServerVerlauf, RestoreMakesTheOldSaveNewestAndCanItselfBeUndone) {
    const json a = stand_mit(500, "Ida"), b = stand_mit(700, "Ole"), c = stand_mit(900, "Pia");
    lade_hoch(a);
    lade_hoch(b);
    ASSERT_EQ(lade_hoch(c), 3);

    // A restore does not turn the counter back: the content of version 1 is stored again as
    // version 4.
    auto r = zurueck(1, 3);
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.daten["version"], 4);
    EXPECT_EQ(r.daten["stand"], a);
    auto g = hole(url(), "/stand/" + code);
    EXPECT_EQ(g.daten["version"], 4);
    EXPECT_EQ(g.daten["stand"], a);
    EXPECT_EQ(versionen(), (std::vector<int64_t>{3, 2, 1})) << "the replaced current one is history now";
    // The leaderboard reads the restored save.
    json taler = hole(url(), "/rangliste").daten["kategorien"]["taler"];
    ASSERT_EQ(taler.size(), 1u);
    // Without an update on restore, the last upload would still stand here as Pia with 900.
    EXPECT_EQ(taler[0]["name"], "Ida");
    EXPECT_EQ(taler[0]["wert"], 500);

    // Undo the restore: version 3 comes back as 5.
    auto u = zurueck(3, 4);
    ASSERT_EQ(u.status, 200) << u.body;
    EXPECT_EQ(u.daten["version"], 5);
    EXPECT_EQ(hole(url(), "/stand/" + code).daten["stand"], c);
    // The newest history entry is version 4, the copy of version 1.
    EXPECT_EQ(verlauf()[0]["muenzen"], 500) << "the restored copy keeps its balance in the history";
    // Uploads go on from the new version.
    version = 5;
    EXPECT_EQ(lade_hoch(b), 6);
}

TEST_F(ServerVerlauf, RestoreRefusesAStaleCurrentVersionAForeignSessionAndVersionsItDoesNotHold) {
    // Leaves 22 as the current version and 21 down to 2 as the history, so 10 can be restored and
    // 1 is already gone.
    for (int i = 1; i <= 22; ++i) lade_hoch(stand_mit(i));

    // Names a current version that is one behind. The refusal carries the server's version and
    // save, so the client learns what it missed.
    auto alt = zurueck(10, 21);
    EXPECT_EQ(alt.status, 409) << "the client does not know the current version";
    EXPECT_EQ(alt.daten["version"], 22);
    EXPECT_EQ(alt.daten["stand"], stand_mit(22));
    // A number ahead of the server's is refused just like one behind it.
    EXPECT_EQ(zurueck(10, 23).status, 409);

    // The uploads sent as a did not leave a holding the code, so b gets it at once. From here on
    // the version sent is right and only the session decides.
    ASSERT_EQ(sende(url(), "/sitzung/" + code, {{"sitzung", "b"}}).status, 200);
    EXPECT_EQ(zurueck(10, 22, "a").status, 423) << "another device plays the code";
    EXPECT_EQ(zurueck(10, 22, "b").status, 200) << "the holder may";

    // The restore by b just above stored version 23.
    const int64_t jetzt = 23;
    // Version 1 has been pruned, 0 never existed, 23 is the current save and not history, and 99
    // has not been reached. The elements are all int64_t because the braced list must have a
    // single type.
    for (int64_t gibt_es_nicht : {int64_t{1}, int64_t{0}, jetzt, int64_t{99}}) {
        auto a = zurueck(gibt_es_nicht, jetzt, "b");
        EXPECT_EQ(a.status, 404) << "version " << gibt_es_nicht;
        EXPECT_TRUE(a.daten.contains("fehler"));
    }
    EXPECT_EQ(hole(url(), "/stand/" + code).daten["version"], jetzt) << "nothing was stored";
}

TEST_F(ServerVerlauf, BadRequestsAnswer4xx) {
    // Version 1 is now history and 2 is current, so a restore of 1 over 2 would succeed. Each case
    // below therefore fails for the one thing its name says.
    lade_hoch(stand_mit(1));
    lade_hoch(stand_mit(2));
    struct Fall {
        std::string was, pfad, body;
        int status;
    };
    const std::string z = "/stand/" + code + "/zurueck";
    // A code of the wrong form answers 400, while a well-formed one that no game has answers 404.
    const std::vector<Fall> faelle = {
        {"not JSON", z, "{version", 400},
        {"array", z, "[1]", 400},
        {"no version", z, R"({"aktuell": 2, "sitzung": "a"})", 400},
        {"version as text", z, R"({"version": "1", "aktuell": 2, "sitzung": "a"})", 400},
        {"version with fraction", z, R"({"version": 1.5, "aktuell": 2, "sitzung": "a"})", 400},
        {"negative version", z, R"({"version": -1, "aktuell": 2, "sitzung": "a"})", 400},
        {"no current version", z, R"({"version": 1, "sitzung": "a"})", 400},
        {"current version as null", z, R"({"version": 1, "aktuell": null, "sitzung": "a"})", 400},
        {"no session", z, R"({"version": 1, "aktuell": 2})", 400},
        {"session too long", z, R"({"version": 1, "aktuell": 2, "sitzung": ")" + std::string(65, 's') + "\"}", 400},
        {"malformed code", "/stand/LATERNE-12-MOTTE/zurueck", R"({"version": 1, "aktuell": 2, "sitzung": "a"})", 400},
        {"unknown code", "/stand/LATERNE-0000-MOTTE/zurueck", R"({"version": 1, "aktuell": 2, "sitzung": "a"})", 404},
    };
    for (const Fall& f : faelle) {
        // Sends the body as raw text, since a broken one like the first case could not be built as
        // a json value.
        auto a = sulvan::test::anfrage(url(), "POST", f.pfad, f.body);
        EXPECT_EQ(a.status, f.status) << f.was << ": " << a.body;
        EXPECT_TRUE(a.daten.contains("fehler")) << f.was;
    }
    EXPECT_EQ(hole(url(), "/stand/LATERNE-12-MOTTE/verlauf").status, 400);
    EXPECT_EQ(hole(url(), "/stand/LATERNE-0000-MOTTE/verlauf").status, 404);
    EXPECT_EQ(hole(url(), "/stand/" + code).daten["version"], 2) << "nothing was stored";
}

// A database written before the history kept one packet per code: it is upgraded at start.
TEST(ServerVerlaufAlt, AnOldDatabaseIsUpgradedAndItsSaveBecomesTheCurrentVersion) {
    // Does without the fixture because the server has to be stopped and started around the change
    // to its file.
    TestServer server;
    if (server.postgres()) GTEST_SKIP() << "only SQLite files come from before the history";
    ASSERT_TRUE(server.start());
    std::string code = sende(server.base_url(), "/neu", json::object()).daten.value("code", "");
    // The server must let go of the file before the test rewrites its tables.
    server.stop();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(server.db_path().c_str(), &db), SQLITE_OK);
    const std::string alt = R"({"stadt":{"muenzen":321.5,"name":"Alt"}})";
    // Puts the table into its older shape: one row per code, without version or time. Those two
    // stand only in spiele, from where the upgrade has to take them.
    const std::string sql =
        "DROP TABLE staende;"
        "CREATE TABLE staende (code TEXT PRIMARY KEY REFERENCES spiele(code), stand TEXT NOT NULL);"
        "UPDATE spiele SET version = 7, hat_stand = 1, geaendert = 1700000000 WHERE code = '" +
        code + "';INSERT INTO staende VALUES ('" + code + "', '" + alt + "');";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    // Starts on the same file, which is when the upgrade runs.
    ASSERT_TRUE(server.start());
    const std::string url = server.base_url();
    auto g = hole(url, "/stand/" + code);
    ASSERT_EQ(g.status, 200);
    EXPECT_EQ(g.daten["version"], 7);
    EXPECT_EQ(g.daten["stand"], json::parse(alt));
    // The history shows replaced versions only, so an upload on top of 7 is needed to see what the
    // upgrade stored for it.
    ASSERT_EQ(sende(url, "/stand/" + code, {{"version", 7}, {"stand", stand_mit(1)}, {"sitzung", "a"}}).status, 200);
    json v = hole(url, "/stand/" + code + "/verlauf").daten["verlauf"];
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]["version"], 7);
    // This is the value of geaendert from spiele, not the moment of the upgrade.
    EXPECT_EQ(v[0]["zeit"], 1700000000);
    EXPECT_EQ(v[0]["muenzen"], 321.5);
    // And a restart leaves the upgraded file as it is.
    ASSERT_TRUE(server.restart());
    EXPECT_EQ(hole(url, "/stand/" + code + "/zurueck").status, 404) << "only POST";
    // The upload above made 8 the current version, so this brings the upgraded save back over it.
    EXPECT_EQ(sende(url, "/stand/" + code + "/zurueck", {{"version", 7}, {"aktuell", 8}, {"sitzung", "a"}}).status,
              200);
}

}  // namespace
