// The pass that checks JSON without building it must accept exactly what the parser accepts:
// whatever it lets through is stored and later read by clients that parse it whole.
#include "server/json_durchlauf.h"
#include "server/json_lesen.h"
#include "server/stand_leser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sulvan::server::json;
using sulvan::server::JsonDurchlauf;

// Holds the building-free JSON pass against the full parser on one shared table of texts. A text
// counts as taken when a single value can be stepped over and nothing is left behind it, so "{}
// {}" fails at the second check. The first test compares the bare verdicts, the second sets each
// text into three places of an upload body and also compares the values that were built, and the
// third does the same for decoded strings. The parser supplies the expected result throughout.
bool durchlauf_nimmt(const std::string& text) {
    JsonDurchlauf d(text);
    return d.ueberspringe(0) && d.am_ende();
}

// Depth 2 gives "[[]]": the innermost array is empty, so the nesting depth equals the argument. A
// negative depth would turn into a huge length in the cast.
std::string verschachtelt(int tiefe) {
    return std::string(static_cast<size_t>(tiefe), '[') + std::string(static_cast<size_t>(tiefe), ']');
}

// Built on the first call and handed out by reference, since both tests walk it. Entries carry no
// expected verdict, so a new case is just its text.
const std::vector<std::string>& faelle() {
    // The text with a zero byte needs its length of 5 spelled out, or the string would end at that
    // byte. In the nesting cases the surrounding object is a level too: 1 + 63 makes 64, 1 + 64
    // makes 65.
    static const std::vector<std::string> f = {
        // shapes
        "{}",
        "[]",
        " {\"a\" : [1, -0, 0.5, 1e5, -1E-2, 1e+3, true, false, null, \"x\"], \"b\":{}} ",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\"}",
        "{1:2}",
        "[1 2]",
        "{\"a\" 1}",
        "tru",
        "nul",
        "falsch",
        "",
        " ",
        "{} {}",
        "[",
        "{\"a\":",
        "\"abc",
        "[\"a\\\"]",
        "\xEF\xBB\xBF{}",
        "{\"a\":1}\n\t",
        std::string("[1,\0]", 5),
        "[1]]",
        "{\"a\":{\"b\":[{}]}}",
        "{\"a\":{\"b\":[1,-2,3.5e2,\"x\\u00e4\",null,true,false]},\"a\":2,\"c\":{\"a\":[]}}",
        "18446744073709551615",
        "-9223372036854775808",
        "9223372036854775808",
        "\x0b[]",
        "[1,\x0c 2]",
        // strings
        "\"\\u00e4\\ud83d\\ude00\"",
        "\"\\ud83d\"",
        "\"\\ude00\"",
        "\"\\ud83d\\u0041\"",
        "\"\\ud83dx\"",
        "\"\\x\"",
        "\"\\u12\"",
        "\"\\u12g4\"",
        "\"a\tb\"",
        "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"",
        "\"\\u0000\"",
        "\"\x7f\"",
        "\"\xc3\xa4\"",
        "\"\xc3\"",
        "\"\xe0\x80\x80\"",
        "\"\xe0\xa0\x80\"",
        "\"\xed\xa0\x80\"",
        "\"\xed\x9f\xbf\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xf4\x8f\xbf\xbf\"",
        "\"\xf0\x9f\x98\x80\"",
        "\"\xf0\x8f\xbf\xbf\"",
        "\"\xc0\xaf\"",
        "\"\xc1\xbf\"",
        "\"\xf5\x80\x80\x80\"",
        "\"\x80\"",
        "\"\xe2\x82\"",
        "\"\xe2\x28\xa1\"",
        // numbers
        "0",
        "-0",
        "01",
        "-01",
        "1.",
        ".5",
        "-",
        "1e",
        "1e+",
        "+1",
        "1e999",
        "-1e999",
        "1e-999",
        "1.5e308",
        "2e308",
        std::string(400, '7'),
        std::string(300, '9'),
        "18446744073709551616",
        "-9223372036854775809",
        "0.0e0",
        "1.e3",
        "--1",
        "1ee3",
        "0x1",
        // nesting: the body may nest 64 levels, not 65
        verschachtelt(64),
        verschachtelt(65),
        "{\"a\":" + verschachtelt(63) + "}",
        "{\"a\":" + verschachtelt(64) + "}",
    };
    return f;
}

TEST(ServerJsonDurchlauf, AcceptsExactlyWhatTheParserAccepts) {
    for (const std::string& text : faelle()) {
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 80)));
        const bool parser = !sulvan::server::parse_json(text).is_discarded();
        // Compared for equality, so the pass fails the test by being too strict as well as too
        // lenient.
        EXPECT_EQ(durchlauf_nimmt(text), parser);
    }
}

TEST(ServerJsonDurchlauf, AnUploadIsReadAsTheParserReadsIt) {
    // Stepped over (a part nobody reads), built (the name) and in the request's own fields.
    const std::vector<std::pair<std::string, std::string>> orte = {
        {R"({"version":1,"sitzung":"s","stand":{"unbekannt":[)", "]}}"},
        {R"({"version":1,"sitzung":"s","stand":{"stadt":{"name":)", "}}}"},
        {R"({"sitzung":"s","stand":{},"version":)", "}"},
    };
    for (const auto& [vorn, hinten] : orte) {
        for (const std::string& fall : faelle()) {
            // The verdict has to be taken on the whole body, because the place can change it: the
            // empty text makes a valid "[]" in the first place but leaves a key without a value in
            // the other two.
            const std::string body = vorn + fall + hinten;
            SCOPED_TRACE(testing::PrintToString(body));
            const json ganz = sulvan::server::parse_json(body);
            const json gelesen = sulvan::server::lies_hochladung(body).felder;
            // Stops the test on a mismatch, since the lookups below would throw on a discarded
            // value.
            ASSERT_EQ(!gelesen.is_discarded(), !ganz.is_discarded());
            // What is built is what the parser builds, down to the kind of number.
            for (const char* pfad : {"/stand/stadt/name", "/version"}) {
                const json::json_pointer p(pfad);
                if (!ganz.is_discarded() && ganz.contains(p)) {
                    // The library compares 1 and 1.0 as equal, so the kind of number is checked
                    // apart from its text.
                    EXPECT_EQ(gelesen.at(p).type(), ganz.at(p).type()) << pfad;
                    EXPECT_EQ(gelesen.at(p).dump(), ganz.at(p).dump()) << pfad;
                }
            }
        }
    }
}

TEST(ServerJsonDurchlauf, KeysAreReadWithTheirEscapesDecoded) {
    // The first text must come out as "stand": a key written with escapes has to match the same
    // field as the plain one.
    for (const std::string& text :
         {std::string(R"("st\u0061nd")"), std::string(R"("\ud83d\ude00 \"x\" \n")"), std::string("\"M\xc3\xb6we\"")}) {
        JsonDurchlauf d(text);
        std::string gelesen;
        ASSERT_TRUE(d.lies_text(gelesen)) << text;
        EXPECT_EQ(gelesen, json::parse(text).get<std::string>());
        EXPECT_TRUE(d.am_ende());
    }
}

}  // namespace
