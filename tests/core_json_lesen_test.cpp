/*
 * Checks the tolerant readers that take single values out of a JSON record. Each reader gets a
 * record, a key and usually a default; a missing key or a value of the wrong kind yields the
 * default, and finite numbers outside the permitted range are pulled to its edge. Most tests read
 * from one shared constant record, the others build small ones of their own. The parser
 * lies_json_objekt is tested separately: it returns no value unless the whole text is one JSON
 * object that is not nested too deeply.
 */
#include "core/json_lesen.h"
#include "engine/json_depth.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace sulvan;

// Holds one entry for every JSON kind plus two oversized numbers. The key "fehlt" is absent on
// purpose, as the tests use it for a missing entry.
const Json DATEN = Json::parse(R"({
    "ganz": 7, "real": 7.9, "neg": -7.9, "text": "abc", "wahr": true, "null": null,
    "obj": {"a": 1}, "liste": [1, "x", null, "y"], "riesig": 1e300, "uriesig": 18446744073709551615
})");

TEST(CoreJsonLesen, ZahlenWerdenUmgewandelt) {
    EXPECT_EQ(lies_ganz(DATEN, "ganz", 0), 7);
    EXPECT_EQ(lies_ganz(DATEN, "real", 0), 7);  // the fraction is cut off
    EXPECT_EQ(lies_ganz(DATEN, "neg", 0), -7);
    EXPECT_EQ(lies_ganz(DATEN, "riesig", 0), int64_t(WERT_GRENZE));  // held within what a game reaches
    // This is 2^64 - 1, which a cast to int64_t would turn into -1, so the limit has to apply
    // before the conversion.
    EXPECT_EQ(lies_ganz(DATEN, "uriesig", 0), int64_t(WERT_GRENZE));
    EXPECT_DOUBLE_EQ(lies_real(DATEN, "ganz", 0), 7.0);
    EXPECT_DOUBLE_EQ(lies_real(DATEN, "real", 0), 7.9);
}

TEST(CoreJsonLesen, FalscheArtGibtDenVorgabewert) {
    // A boolean does not count as a number: "wahr" yields 42, not 1. A key that is present with
    // null behaves like a missing one.
    for (const char* key : {"text", "wahr", "null", "obj", "liste", "fehlt"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(lies_ganz(DATEN, key, 42), 42);
        EXPECT_DOUBLE_EQ(lies_real(DATEN, key, 4.5), 4.5);
    }
    for (const char* key : {"ganz", "wahr", "null", "obj", "fehlt"})
        EXPECT_EQ(lies_text(DATEN, key, "vorgabe"), "vorgabe") << key;
    for (const char* key : {"ganz", "text", "null", "fehlt"}) EXPECT_TRUE(lies_bool(DATEN, key, true)) << key;
    EXPECT_EQ(lies_text(DATEN, "text", "v"), "abc");
    EXPECT_TRUE(lies_bool(DATEN, "wahr", false));
}

TEST(CoreJsonLesen, ObjekteUndListen) {
    EXPECT_EQ(lies_objekt(DATEN, "obj"), Json({{"a", 1}}));
    EXPECT_EQ(lies_objekt(DATEN, "liste"), Json::object());
    EXPECT_EQ(lies_liste(DATEN, "liste").size(), 4u);
    EXPECT_EQ(lies_liste(DATEN, "obj"), Json::array());
    // Entries that are not strings are skipped without discarding the list, so [1, "x", null, "y"]
    // leaves x and y.
    EXPECT_EQ(lies_text_liste(DATEN, "liste"), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(hat_objekt(DATEN, "obj"));
    EXPECT_FALSE(hat_objekt(DATEN, "liste"));
    // hat_schluessel asks for the key alone, so a null value still counts as present.
    EXPECT_TRUE(hat_schluessel(DATEN, "null"));
}

TEST(CoreJsonLesen, KeinObjektAlsQuelle) {
    // A number, a string, an array and null as the source act like an empty record, so a caller
    // need not check the kind before reading.
    for (const Json& j : {Json(5), Json("x"), Json::array({1, 2}), Json()}) {
        EXPECT_EQ(lies_ganz(j, "ganz", 3), 3);
        EXPECT_EQ(lies_text(j, "text", "v"), "v");
        EXPECT_FALSE(hat_schluessel(j, "ganz"));
    }
}

TEST(CoreJsonLesen, NurObjekteZaehlenAlsDatei) {
    EXPECT_TRUE(lies_json_objekt(R"({"a": 1})").has_value());
    // Rejected are valid JSON of another kind, cut-off text, a second value after the first
    // object, and bytes that are not UTF-8.
    for (const char* text : {"", "[1,2]", "5", "\"x\"", "{\"a\":", "nicht json", "{} {}", "\xff\xfe"})
        EXPECT_FALSE(lies_json_objekt(text).has_value()) << text;
}

// Casting a double outside the int64_t range is undefined in C++, so NaN becomes 0 and values too
// large on either side end at the nearest limit.
TEST(CoreJsonLesen, GanzTeilOhneUeberlauf) {
    EXPECT_EQ(ganz_teil(2.99), 2);
    EXPECT_EQ(ganz_teil(-2.99), -2);
    EXPECT_EQ(ganz_teil(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(ganz_teil(std::numeric_limits<double>::infinity()), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ganz_teil(-1e30), std::numeric_limits<int64_t>::min());
}

TEST(CoreJsonLesen, WerteBleibenInDemWasEinSpielErreicht) {
    const Json d = Json::parse(R"({"minus": -1e308, "plus": 1e300, "max": 9223372036854775807,
                                   "min": -9223372036854775808, "gut": 1234.5})");
    EXPECT_DOUBLE_EQ(lies_real(d, "minus", 0), -WERT_GRENZE);
    EXPECT_DOUBLE_EQ(lies_real(d, "plus", 0), WERT_GRENZE);
    EXPECT_DOUBLE_EQ(lies_real(d, "gut", 0), 1234.5);
    EXPECT_EQ(lies_ganz(d, "max", 0), int64_t(WERT_GRENZE));
    EXPECT_EQ(lies_ganz(d, "min", 0), -int64_t(WERT_GRENZE));
    // A number past what a double holds makes the file unreadable; one that is not finite
    // in a record built in memory takes the default.
    EXPECT_FALSE(lies_json_objekt(R"({"x": 1e400})").has_value());
    // Built in memory because JSON text has no way to write infinity or NaN. Unlike 1e300, which
    // is held at WERT_GRENZE, these values yield the default.
    const Json unendlich = {{"x", std::numeric_limits<double>::infinity()},
                            {"y", -std::numeric_limits<double>::infinity()},
                            {"z", std::numeric_limits<double>::quiet_NaN()}};
    EXPECT_DOUBLE_EQ(lies_real(unendlich, "x", 3.0), 3.0);
    EXPECT_EQ(lies_ganz(unendlich, "y", 4), 4);
    EXPECT_DOUBLE_EQ(lies_real(unendlich, "z", 5.0), 5.0);

    const double jetzt = 1.78e9;
    const Json t = Json::parse(R"({"weit": 1e300, "bald": 1780003600.0, "vorher": -5})");
    // Times are held between 0 and jetzt + ZEIT_VORAUS_S. A time 3600 seconds ahead passes
    // unchanged, and -5 becomes 0.
    EXPECT_DOUBLE_EQ(lies_zeit(t, "weit", 0, jetzt), jetzt + ZEIT_VORAUS_S);
    EXPECT_DOUBLE_EQ(lies_zeit(t, "bald", 0, jetzt), 1780003600.0);
    EXPECT_DOUBLE_EQ(lies_zeit(t, "vorher", 0, jetzt), 0.0);
    EXPECT_DOUBLE_EQ(lies_zeit(t, "fehlt", 7.0, jetzt), 7.0);
}

TEST(CoreJsonLesen, ZuTiefVerschachtelteTexteGeltenAlsKaputt) {
    // Builds n levels: the outer object is the first, so the loops start at 1 and add n - 1
    // arrays. tief(3) gives {"a": [[1]]}.
    auto tief = [](int n, const std::string& innen = "1") {
        std::string s = "{\"a\": ";
        for (int i = 1; i < n; ++i) s += "[";
        s += innen;
        for (int i = 1; i < n; ++i) s += "]";
        return s + "}";
    };
    EXPECT_TRUE(lies_json_objekt(tief(engine::JSON_MAX_DEPTH)).has_value()) << "64 levels are fine";
    EXPECT_FALSE(lies_json_objekt(tief(engine::JSON_MAX_DEPTH + 1)).has_value());
    EXPECT_FALSE(lies_json_objekt(tief(100000)).has_value()) << "no crash, no parse";
    // Brackets inside strings, escaped quotes included, are text, not nesting.
    EXPECT_TRUE(lies_json_objekt(R"({"a": ")" + std::string(500, '[') + R"(\" [[["})").has_value());
}

}  // namespace
