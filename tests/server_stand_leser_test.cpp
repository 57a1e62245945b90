// The upload reader: of a save it builds only the parts the server reads, and it cuts the save's
// text out of the body as it came. Both must give what reading the whole body would.
#include "server/stand_leser.h"
#include "server/wertungen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sulvan::server::json;
using sulvan::server::lies_hochladung;
using sulvan::server::lies_stand_teile;
using sulvan::server::werte_aus_stand;

// A save with every part the leaderboard reads, and a lot that it does not.
json voller_stand() {
    // The flats at "0" cycle through the levels 0, 1, 2 and those at "1" are at 2, so 50 of the 60
    // flats have a level above 0. The lamps and the name in each street are ballast.
    json strassen = json::array();
    for (int i = 0; i < 30; ++i)
        strassen.push_back({{"laternen", json::array({{{"schmutz", 0.5}, {"led", true}}, {{"riss", nullptr}}})},
                            {"wohnungen", {{"0", {{"stufe", i % 3}}}, {"1", {{"stufe", 2}}}}},
                            {"name", "Gasse " + std::to_string(i)}});
    // Unread parts sit at several depths: a whole top-level part ("unbekannt"), and members beside
    // values that are read, such as "liste" next to "gesamt" or "boote" next to "angeln". A reader
    // that skips too much or too little is noticed at either depth.
    return {{"stadt", {{"muenzen", 1234.5}, {"name", "Möwe \u00e4"}, {"enten", {{"gesamt", 7}, {"liste", {1, 2}}}}}},
            {"hurrikan", {{"rekord", 3}, {"log", json::array({1, 2, 3})}}},
            {"tower", {{"rekord", 4}}},
            {"strand", {{"gerettet", 5}}},
            {"farm", {{"verkauft", 6}, {"felder", json::array({{{"x", 1}}})}}},
            {"hafen", {{"angeln", {{"fangbuch", {{"makrele", 2}, {"tang", 9}}}}}, {"boote", 3}}},
            {"park", {{"rekord", 8}}},
            {"rakete", {{"missionen", 9}}},
            {"funk", {{"gefunden", 10}}},
            {"laternen", {{"version", 2}, {"strassen", strassen}}},
            {"restaurant", {{"verkauft", 11}}},
            {"unbekannt", {{"tief", {{"tiefer", "text"}}}}}};
}

TEST(ServerStandLeser, BuildsOnlyWhatTheServerReadsAndCutsTheSaveOutAsItCame) {
    const json stand = voller_stand();
    struct Fall {
        const char* was;
        std::string body;
    };
    const std::string roh = stand.dump(2);  // as a client that writes with spaces sends it
    // The third case drops the save's closing brace, appends "z":1 and closes both the save and
    // the body, so the number ends directly at the brace where the cut must fall. In the fourth
    // the key "stand" comes twice; the later one wins, as in an ordinary parse, and nothing of the
    // first may remain in the parts or the text.
    const std::vector<Fall> faelle = {
        {"compact", json{{"version", 3}, {"stand", stand}, {"sitzung", "s"}}.dump()},
        {"indented, save first", "{\n  \"stand\" : " + roh + " ,\n  \"version\": 3, \"sitzung\":\"s\"}\n"},
        {"a number right before the save's end",
         R"({"version":3,"sitzung":"s","stand":)" + stand.dump().substr(0, stand.dump().size() - 1) + R"(,"z":1}})"},
        {"an earlier save under the same key is replaced",
         R"({"stand":{"stadt":{"muenzen":1}},"version":3,"sitzung":"s","stand":)" + stand.dump() + "}"},
    };
    // Worked out from the complete save, so the reduced parts are measured against what the full
    // save gives.
    const auto erwartet = werte_aus_stand(stand);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        auto h = lies_hochladung(f.body);
        ASSERT_TRUE(h.felder.is_object());
        EXPECT_EQ(h.felder["version"], 3);
        EXPECT_EQ(h.felder["sitzung"], "s");
        const json& teile = h.felder["stand"];
        // Dropping the unread parts must not change a single leaderboard value.
        EXPECT_EQ(werte_aus_stand(teile), erwartet);
        EXPECT_EQ(teile["stadt"]["name"], "Möwe \u00e4");
        EXPECT_EQ(teile["stadt"]["muenzen"], 1234.5);
        // What is never read is not built.
        EXPECT_FALSE(teile.contains("unbekannt"));
        EXPECT_FALSE(teile["stadt"]["enten"].contains("liste"));
        EXPECT_FALSE(teile["laternen"]["strassen"][0].contains("laternen"));
        // The cut-out text is the save the client sent, byte for byte where it came from.
        json geschnitten = json::parse(h.stand_text, nullptr, false);
        json ganz = json::parse(f.body, nullptr, false);
        // Compared as JSON here, because the cases differ in spacing; the search below then shows
        // that the text is an unbroken piece of the body and was not written out again.
        EXPECT_EQ(geschnitten, ganz["stand"]);
        EXPECT_NE(f.body.find(h.stand_text), std::string::npos);
        // A stored save read again gives the same parts.
        EXPECT_EQ(lies_stand_teile(h.stand_text), teile);
    }
}

TEST(ServerStandLeser, OddShapesGiveWhatTheWholeBodyWould) {
    // A save that is a number or a list, a body that is a list, streets that are not objects or
    // stand in an object instead of a list, a version written as 1.0, and escapes with a surrogate
    // pair. All are valid JSON, so none may be refused as unreadable.
    const std::vector<std::string> bodies = {
        R"({"version":1,"sitzung":"s","stand":5})",
        R"({"version":1,"sitzung":"s","stand":[{"stadt":{"muenzen":3}}]})",
        R"({"version":1,"sitzung":"s","stand":{"stadt":[1,2],"laternen":{"strassen":[1,"x",{"wohnungen":{"0":{"stufe":1}}}]}}})",
        R"({"version":1,"sitzung":"s","stand":{"laternen":{"strassen":{"0":{"wohnungen":{"0":{"stufe":1}}}}}}})",
        R"({"version":1.0,"sitzung":"s","uebernehmen":true,"stand":{}})",
        R"([{"stand":{}}])",
        R"({"version":1,"sitzung":"s","stand":{"stadt":{"name":"\u00e4\ud83d\ude00","muenzen":-0.0e1}}})",
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body);
        auto h = lies_hochladung(body);
        json ganz = json::parse(body, nullptr, false);
        ASSERT_FALSE(h.felder.is_discarded());
        // Null when the body is not an object or has no save; otherwise it points into ganz, which
        // lives until the end of this round.
        const json* stand = ganz.is_object() && ganz.contains("stand") ? &ganz["stand"] : nullptr;
        if (!stand || !stand->is_object()) {
            // A save that is not an object yields no text, and there are no parts to compare after
            // that.
            EXPECT_TRUE(h.stand_text.empty());
            continue;
        }
        EXPECT_EQ(json::parse(h.stand_text, nullptr, false), *stand);
        EXPECT_EQ(werte_aus_stand(h.felder["stand"]), werte_aus_stand(*stand));
        // Gives null when there is no name, for example where "stadt" is a list. The path has to
        // be checked first because the save is const here and cannot be extended by reading.
        const auto name = [](const json& s) {
            const auto pfad = "/stadt/name"_json_pointer;
            return s.contains(pfad) ? s[pfad] : json();
        };
        EXPECT_EQ(name(h.felder["stand"]), name(*stand));
        // A missing field reads as null on both sides, so this also catches a field that only one
        // of the two readers has.
        for (const char* feld : {"version", "sitzung", "uebernehmen"})
            EXPECT_EQ(h.felder.value(feld, json()), ganz.value(feld, json())) << feld;
    }
}

TEST(ServerStandLeser, NestingIsHeldToTheLimitOfEveryOtherBody) {
    // The body, the save and 62 lists are 64 levels: the most any body may nest.
    for (int listen : {62, 63}) {
        // With 62 lists the depth is 1 + 1 + 62 = 64 and the body is read; with 63 it is 65 and
        // refused.
        std::string body = R"({"version":1,"sitzung":"s","stand":{"x":)" + std::string(listen, '[') +
                           std::string(listen, ']') + "}}";
        const bool gelesen = !lies_hochladung(body).felder.is_discarded();
        EXPECT_EQ(gelesen, listen == 62) << listen;
        // Ties the reader's own limit to the general depth check, so that changing one without the
        // other fails here.
        EXPECT_EQ(gelesen, engine::json_depth_within(body)) << listen;
    }
}

TEST(ServerStandLeser, TextThatIsNotJsonIsRefused) {
    // Well-formed JSON with 101 levels, so depth is the only reason to refuse it.
    std::string tief = R"({"version":1,"sitzung":"s","stand":)";
    for (int i = 0; i < 100; ++i) tief += "[";
    for (int i = 0; i < 100; ++i) tief += "]";
    tief += "}";
    // In order: the body's closing brace is missing, text follows the end, a byte that is not
    // UTF-8, a number with a leading zero, nothing at all, and the deep nesting. The bad byte and
    // the bad number sit in a member of the save, so even parts that are not built must be
    // checked.
    for (const std::string& body :
         {std::string(R"({"version":1,"stand":{"a":1})"), std::string(R"({"version":1,"stand":{}} x)"),
          std::string("{\"stand\":{\"a\":\"\xff\"}}"), std::string(R"({"stand":{"a":01}})"), std::string(""), tief}) {
        // Refusal is reported as a discarded value, not as an exception. The same texts go to both
        // readers, since a stored save is read by the second one alone.
        EXPECT_TRUE(lies_hochladung(body).felder.is_discarded()) << body;
        EXPECT_TRUE(lies_stand_teile(body).is_discarded()) << body;
    }
}

}  // namespace
