// The leaderboard computed from uploaded saves, and the name check.
#include "support/test_server.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using sulvan::test::hole;
using sulvan::test::sende;
using sulvan::test::TestServer;

// Keys looked up one by one in the answer's "kategorien" object, so their order here does not
// matter. A category added here also needs a case in EachCategoryReadsItsSaveValue, because that
// test expects exactly one entry in the list of every key named here.
const std::vector<std::string> KATEGORIEN = {"taler", "hurrikan", "tower", "strand",    "bauer", "fischer",
                                             "park",  "rakete",   "funk",  "vermieter", "koch",  "enten"};

// Plays players against a server of its own for each test: spieler fetches a fresh code and
// uploads a save under it, and rangliste then reads the lists that the server made from those
// uploads. GoogleTest builds a new fixture object per test, and the expected counts rely on each
// test beginning with no players. A code passed to rangliste asks for the lists as that player
// sees them, with the own entry marked.
class ServerRangliste : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test talks to a server that did
    // not start.
    void SetUp() override { ASSERT_TRUE(server.start()); }
    std::string url() const { return server.base_url(); }

    // Takes the save by value because the name is written into it. An empty name leaves the save
    // nameless, and any other creates the "stadt" part if the save has none. A new code is at
    // version 0, so the upload must name version 0; the player's save is at version 1 afterwards.
    std::string spieler(const std::string& name, json stand) {
        std::string code = sende(url(), "/neu", json::object()).daten.value("code", "");
        if (!name.empty()) stand["stadt"]["name"] = name;
        EXPECT_EQ(
            sende(url(), "/stand/" + code, {{"version", 0}, {"stand", stand}, {"sitzung", "s"}, {"uebernehmen", false}})
                .status,
            200);
        return code;
    }
    // Without a code nobody is asking, so no entry is marked as the player's own and none is added
    // below the top places.
    json rangliste(const std::string& code = "") {
        auto a = hole(url(), code.empty() ? "/rangliste" : "/rangliste?code=" + code);
        EXPECT_EQ(a.status, 200) << a.body;
        return a.daten;
    }

    // The name tests depend on these two words: "Mistkerl", "DOOF" and "d.o.o.f" are refused only
    // because of them.
    TestServer server{{"--refused-names", "doof,mist"}};
};

// The save value behind each category.
struct Fall {
    // Key of the list in the answer, and also part of the player's name, so that a wrong entry at
    // the top shows up.
    std::string kategorie;
    json stand;
    // Whole number expected in the list, even where the save holds a fraction.
    int64_t wert;
};

// Each case uploads a save with a value for one category only, so its player leads that list and
// appears in no other.
TEST_F(ServerRangliste, EachCategoryReadsItsSaveValue) {
    // Two of these three flats have a level above 0. The vermieter case puts them in two streets
    // and expects 4, the number of such flats; adding up the levels would give 8.
    json wohnungen = {{"0", {{"stufe", 3}}}, {"1", {{"stufe", 0}}}, {"2", {{"stufe", 1}}}};
    // Some cases carry a second number that must not be picked up, such as the 300 beside tower's
    // record of 9. The coins are cut, not rounded: 1234.9 counts as 1234. The fish book is summed
    // over its kinds, 4 + 1 = 5.
    const std::vector<Fall> faelle = {
        {"taler", {{"stadt", {{"muenzen", 1234.9}}}}, 1234},
        {"hurrikan", {{"hurrikan", {{"rekord", 17}}}}, 17},
        {"tower", {{"tower", {{"rekord", 9}, {"gesamt", 300}}}}, 9},
        {"strand", {{"strand", {{"gerettet", 55}, {"verirrt", 3}}}}, 55},
        {"bauer", {{"farm", {{"verkauft", 80}}}}, 80},
        {"fischer", {{"hafen", {{"angeln", {{"fangbuch", {{"makrele", 4}, {"stiefel", 1}}}}}}}}, 5},
        {"park", {{"park", {{"rekord", 812}}}}, 812},
        {"rakete", {{"rakete", {{"missionen", 6}}}}, 6},
        {"funk", {{"funk", {{"gefunden", 11}}}}, 11},
        {"vermieter",
         {{"laternen", {{"strassen", json::array({{{"wohnungen", wohnungen}}, {{"wohnungen", wohnungen}}})}}}},
         4},
        {"koch", {{"restaurant", {{"verkauft", 140}}}}, 140},
        {"enten", {{"stadt", {{"enten", {{"gesamt", 21}}}}}}, 21},
    };
    for (const auto& f : faelle) {
        std::string code = spieler("P_" + f.kategorie, f.stand);
        json r = rangliste(code);
        ASSERT_TRUE(r["kategorien"].contains(f.kategorie)) << f.kategorie;
        const json& liste = r["kategorien"][f.kategorie];
        // Must stop the test here, because reading element 0 of an empty const array is undefined.
        ASSERT_FALSE(liste.empty()) << f.kategorie;
        EXPECT_EQ(liste[0]["wert"], f.wert) << f.kategorie;
        EXPECT_EQ(liste[0]["name"], "P_" + f.kategorie) << f.kategorie;
        EXPECT_EQ(liste[0]["du"], true) << f.kategorie;
    }
    json r = rangliste();
    for (const auto& k : KATEGORIEN) {
        ASSERT_TRUE(r["kategorien"].contains(k)) << k;
        // All twelve players are stored by now, so a list of one entry shows that the other
        // eleven, who have no value there, are left out and not listed with 0.
        EXPECT_EQ(r["kategorien"][k].size(), 1u) << k << ": only the player with a value counts";
        EXPECT_EQ(r["kategorien"][k][0]["du"], false) << k;
    }
    // One player per case, counted once no matter which list they appear in.
    EXPECT_EQ(r["spieler"], 12);
}

TEST_F(ServerRangliste, EqualValuesShareAPlaceAndOwnEntryFollowsTheTop) {
    // The values run from 1000 for T0 down to 989 for T11. "Gleich" then ties with T1 at 999, and
    // "Ich" comes last of the 14 players.
    for (int i = 0; i < 12; ++i) spieler("T" + std::to_string(i), {{"park", {{"rekord", 1000 - i}}}});
    spieler("Gleich", {{"park", {{"rekord", 999}}}});
    std::string ich = spieler("Ich", {{"park", {{"rekord", 5}}}});
    json liste = rangliste(ich)["kategorien"]["park"];
    ASSERT_EQ(liste.size(), 11u) << "ten places and the asking player";
    EXPECT_EQ(liste[0]["platz"], 1);
    EXPECT_EQ(liste[1]["wert"], 999);
    EXPECT_EQ(liste[2]["wert"], 999);
    EXPECT_EQ(liste[1]["platz"], 2);
    EXPECT_EQ(liste[2]["platz"], 2);
    // Places count the players ahead, so a tie leaves a gap: 1000, 999, 999, 998 take the places
    // 1, 2, 2 and 4.
    EXPECT_EQ(liste[3]["platz"], 4);
    // Thirteen players are ahead of "Ich", which gives place 14 although the entry is the eleventh
    // in the list. Comparing the whole object also fails if the entry carries any further field.
    EXPECT_EQ(liste[10], (json{{"platz", 14}, {"name", "Ich"}, {"wert", 5}, {"du", true}}));
    EXPECT_EQ(rangliste()["kategorien"]["park"].size(), 10u);
}

TEST_F(ServerRangliste, PlayersWithoutUsableNameAreLeftOut) {
    // The three players to be left out have more coins than Bea, so any of them let through would
    // stand above her. Their uploads are still answered with 200: a bad name costs the place in
    // the lists, not the save.
    spieler("", {{"stadt", {{"muenzen", 5000}}}});
    spieler("Mistkerl", {{"stadt", {{"muenzen", 4000}}}});  // refused word inside
    spieler("   ", {{"stadt", {{"muenzen", 3000}}}});
    spieler("Bea", {{"stadt", {{"muenzen", 10}}}});
    json r = rangliste();
    ASSERT_EQ(r["kategorien"]["taler"].size(), 1u);
    EXPECT_EQ(r["kategorien"]["taler"][0]["name"], "Bea");
    EXPECT_EQ(r["spieler"], 1);
}

TEST_F(ServerRangliste, NewUploadReplacesTheValues) {
    std::string code = spieler("Lu", {{"stadt", {{"muenzen", 50}}}});
    // The first upload made the save version 1, so this one has to build on 1. Both the value and
    // the name change, and the list must then hold one entry with the new pair.
    ASSERT_EQ(sende(url(), "/stand/" + code,
                    {{"version", 1}, {"stand", {{"stadt", {{"muenzen", 70}, {"name", "Luna"}}}}}, {"sitzung", "s"}})
                  .status,
              200);
    json taler = rangliste()["kategorien"]["taler"];
    ASSERT_EQ(taler.size(), 1u);
    EXPECT_EQ(taler[0]["wert"], 70);
    EXPECT_EQ(taler[0]["name"], "Luna");
}

TEST_F(ServerRangliste, EmptyServerAnswersAllCategories) {
    json r = rangliste();
    EXPECT_EQ(r["spieler"], 0);
    // A category missing from the answer would read as null here, which differs from an empty
    // array, so this also checks that all keys are present.
    for (const auto& k : KATEGORIEN) EXPECT_EQ(r["kategorien"][k], json::array()) << k;
}

// The player count follows each upload and restore that gives a save a public name or takes it
// away, and stays the same for those that only change the name or the values.
TEST_F(ServerRangliste, ThePlayerCountFollowsNamesGivenAndTakenAway) {
    // Bea is never touched again, so the expected count is 1 while the second player has no public
    // name and 2 while they have one.
    spieler("Bea", {{"stadt", {{"muenzen", 10}}}});
    const std::string code = sende(url(), "/neu", json::object()).daten.value("code", "");
    struct Schritt {
        std::string was;
        json stadt;  // the next version's city part; null: restore version 1
        // Expected count after the step, Bea included.
        int spieler;
    };
    // The steps build on each other and their order fixes the version numbers: the seven uploads
    // store versions 1 to 7. Version 1 is the nameless save and version 7 the last one named
    // "Cleo", which is what the two restores at the end refer to.
    const std::vector<Schritt> schritte = {
        {"a save without a name", {{"muenzen", 1}}, 1},
        {"a name given", {{"name", "Cleo"}}, 2},
        {"the same name again", {{"name", "Cleo"}, {"muenzen", 5}}, 2},
        {"another name", {{"name", "Cleopatra"}}, 2},
        {"a refused name", {{"name", "Mistkerl"}}, 1},
        {"a name of spaces", {{"name", "   "}}, 1},
        {"a name again", {{"name", "Cleo"}}, 2},
        {"the nameless version 1 restored", nullptr, 1},
        {"the named version restored again", json{{"zurueck", 7}}, 2},
    };
    int64_t version = 0;
    for (const auto& s : schritte) {
        sulvan::test::HttpAntwort a;
        // A "zurueck" key is no part of a city; it marks a restore and holds the version to bring
        // back, for cases other than version 1.
        if (s.stadt.is_null() || s.stadt.contains("zurueck")) {
            const int64_t alt = s.stadt.is_null() ? 1 : s.stadt["zurueck"].get<int64_t>();
            // "version" is the one to bring back and "aktuell" the one the client believes is
            // stored, taken from the previous answer.
            a = sende(url(), "/stand/" + code + "/zurueck", {{"version", alt}, {"aktuell", version}, {"sitzung", "s"}});
        } else {
            a = sende(url(), "/stand/" + code,
                      {{"version", version}, {"stand", {{"stadt", s.stadt}}}, {"sitzung", "s"}});
        }
        ASSERT_EQ(a.status, 200) << s.was << ": " << a.body;
        // The next step has to name the version this one left behind, for restores as well as
        // uploads.
        version = a.daten["version"];
        EXPECT_EQ(rangliste()["spieler"], s.spieler) << s.was;
    }
}

// A store from before the count was kept: the count starts from the players it holds, and
// uploads then keep it.
TEST_F(ServerRangliste, AStoreFromBeforeTheCountStartsFromItsPlayers) {
    spieler("Ada", {{"stadt", {{"muenzen", 1}}}});
    spieler("Bo", {{"stadt", {{"muenzen", 2}}}});
    // Stored without a name, so the starting count must be 2 and not 3.
    spieler("", {{"stadt", {{"muenzen", 3}}}});
    server.stop();
    // The table is dropped while the server is stopped, so the next start finds players but no
    // count.
    ASSERT_TRUE(server.sql("DROP TABLE spielerzahl"));
    ASSERT_TRUE(server.start());
    EXPECT_EQ(rangliste()["spieler"], 2);
    spieler("Cy", {{"stadt", {{"muenzen", 4}}}});
    EXPECT_EQ(rangliste()["spieler"], 3);
    server.stop();
    ASSERT_TRUE(server.start());
    EXPECT_EQ(rangliste()["spieler"], 3) << "a count that exists is kept, not counted again";
}

// Earlier builds indexed each value alone; a start puts the indexes the lists read in their place.
TEST_F(ServerRangliste, AStoreWithTheEarlierIndexesGetsTheNewOnes) {
    // SetUp has already started the server once, so the store has the current indexes; the two
    // statements below turn one of them back into the earlier form.
    server.stop();
    ASSERT_TRUE(server.sql("DROP INDEX rang_w_taler"));
    ASSERT_TRUE(server.sql(std::string("CREATE INDEX spiele_w_taler ON spiele(w_taler) WHERE ") +
                           "hat_stand = 1 AND name <> ''"));
    ASSERT_TRUE(server.start());
    spieler("Ada", {{"stadt", {{"muenzen", 5}}}});
    EXPECT_EQ(rangliste()["kategorien"]["taler"][0]["name"], "Ada");
    // DROP INDEX fails for an index that does not exist, so a failed statement proves it is gone
    // and a successful one proves it was there. The second check removes the index it looks for,
    // so it comes last.
    EXPECT_FALSE(server.sql("DROP INDEX spiele_w_taler")) << "the earlier index is gone";
    EXPECT_TRUE(server.sql("DROP INDEX rang_w_taler")) << "the new one is there";
}

TEST_F(ServerRangliste, NameCheckRefusesListedWordsAndOverlongNames) {
    struct NameFall {
        std::string name;
        bool ok;
    };
    // Listed words are found in any case and inside longer text. The length limit lies between the
    // 16 characters of "Sechzehn Zeichen" and the 17 of "Siebzehn Zeichen!". "Mißt" becomes
    // "misst", which does not contain "mist". An empty name passes this check, though a player
    // without a name is not listed.
    const std::vector<NameFall> faelle = {
        {"Anna", true},
        {"Käpt'n Blaubär", true},
        {"DOOF", false},
        {"ganz doof hier", false},
        {"d.o.o.f", false},  // punctuation between the letters does not hide a word
        {"Mist", false},
        {"Mißt", true},              // ß folds to "ss", not a listed word
        {"Sechzehn Zeichen", true},  // exactly 16
        {"Siebzehn Zeichen!", false},
        {"", true},
    };
    for (const auto& f : faelle) {
        auto a = sende(url(), "/name", {{"name", f.name}});
        // A refused name is still a successful request: the verdict is in "ok", and 400 is kept
        // for a name that is missing or not a string.
        ASSERT_EQ(a.status, 200) << f.name;
        EXPECT_EQ(a.daten["ok"], f.ok) << f.name;
    }
    EXPECT_EQ(sende(url(), "/name", {{"name", 7}}).status, 400);
    EXPECT_EQ(sende(url(), "/name", json::object()).status, 400);
}

}  // namespace
