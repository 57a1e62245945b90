// Bad input never crashes the server or touches a save; sizes, unknown paths, guessing codes.
#include "support/test_server.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using sulvan::test::anfrage;
using sulvan::test::hole;
using sulvan::test::sende;
using sulvan::test::TestServer;

// The fixture hands this to the server as --max-body and the tests size their bodies by it, so
// both sides must keep using the same constant.
constexpr size_t MAX_BODY = 64 * 1024;

// Each test gets its own server with one new code, a save stored at version 1 and one offer of
// three pieces. Tests that expect a refusal read this state back afterwards and compare.
class ServerEingaben : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs against a
        // half-prepared server.
        ASSERT_TRUE(server.start());
        code = sende(url(), "/neu", json::object()).daten.value("code", "");
        // The first upload for a new code names version 0. Once stored, the save reads version 1,
        // which is the number the tests put into their own uploads.
        ASSERT_EQ(
            sende(url(), "/stand/" + code, {{"version", 0}, {"stand", GUT}, {"sitzung", "a"}, {"uebernehmen", false}})
                .status,
            200);
        // An answer without an id yields 0, which the ASSERT below turns into a failure before a
        // test could use it.
        angebot = sende(url(), "/markt/anbieten", {{"code", code}, {"ware", "ei"}, {"menge", 3}, {"preis", 2}})
                      .daten.value("id", 0);
        ASSERT_GT(angebot, 0);
    }
    std::string url() const { return server.base_url(); }

    // nlohmann::json turns a brace list of pairs that start with a text into an object, so this is
    // {"stadt": {"muenzen": 42, "name": "Gut"}}.
    const json GUT = {{"stadt", {{"muenzen", 42}, {"name", "Gut"}}}};
    // The high miss limit keeps the slow-down from answering 429 where a test expects 400 or 404.
    TestServer server{{"--max-body", std::to_string(MAX_BODY), "--miss-limit", "1000"}};
    std::string code;
    int64_t angebot = 0;
};

// One request of the table below with the status it must get; the label appears just in failure
// messages.
struct Fall {
    std::string was;
    std::string methode;
    std::string pfad;  // "{code}" and "{id}" are filled in
    // Goes through fuelle as well. With id 7, an unquoted {id} becomes the number 7, while "{id}"
    // in quotes becomes the text "7".
    std::string body;
    int status;
};

// Works on its own copy of the text, so the table row keeps its marks. Each round searches from
// the start again until no mark is left; a code that itself contained "{code}" would make this
// loop endless. The 6 and 4 are the lengths of the two marks and must change with them.
std::string fuelle(std::string s, const std::string& code, int64_t id) {
    for (size_t p; (p = s.find("{code}")) != std::string::npos;) s.replace(p, 6, code);
    for (size_t p; (p = s.find("{id}")) != std::string::npos;) s.replace(p, 4, std::to_string(id));
    return s;
}

// The rows run one after another against the same server, and the stored state is compared once at
// the end. A row that stored something would therefore show up there without its label.
TEST_F(ServerEingaben, BadRequestsAnswer4xxWithJsonAndChangeNothing) {
    // The valid rest of an upload, without the outer braces, so that the version is the one thing
    // wrong in the rows that use it.
    const std::string stand_ok = R"("stand": {"stadt": {}}, "sitzung": "a")";
    // The upload rows with an otherwise valid body name version 1, the stored one. A server that
    // missed the defect could not refuse them as outdated, so the save would change and the
    // comparison at the end would fail. Malformed input expects 400; 404 is for unknown paths, a
    // wrong method and an offer that does not exist.
    const std::vector<Fall> faelle = {
        {"not JSON", "POST", "/stand/{code}", "{version: 1", 400},
        {"JSON array", "POST", "/stand/{code}", "[1, 2]", 400},
        {"empty body", "POST", "/stand/{code}", "", 400},
        {"version as text", "POST", "/stand/{code}", R"({"version": "1", )" + stand_ok + "}", 400},
        {"version with fraction", "POST", "/stand/{code}", R"({"version": 1.5, )" + stand_ok + "}", 400},
        {"negative version", "POST", "/stand/{code}", R"({"version": -1, )" + stand_ok + "}", 400},
        {"huge version", "POST", "/stand/{code}", R"({"version": 1e300, )" + stand_ok + "}", 400},
        {"stand as list", "POST", "/stand/{code}", R"({"version": 1, "stand": [], "sitzung": "a"})", 400},
        {"stand missing", "POST", "/stand/{code}", R"({"version": 1, "sitzung": "a"})", 400},
        {"no session", "POST", "/stand/{code}", R"({"version": 1, "stand": {}})", 400},
        {"session as number", "POST", "/stand/{code}", R"({"version": 1, "stand": {}, "sitzung": 5})", 400},
        {"overlong session", "POST", "/stand/{code}",
         R"({"version": 1, "stand": {}, "sitzung": ")" + std::string(65, 'x') + "\"}", 400},
        {"take-over as text", "POST", "/stand/{code}", R"({"version": 1, )" + stand_ok + R"(, "uebernehmen": "ja"})",
         400},
        {"lower-case code", "GET", "/stand/laterne-1234-motte", "", 400},
        {"code with three digits", "GET", "/stand/LATERNE-123-MOTTE", "", 400},
        {"code with quote", "GET", "/stand/LATERNE-1234-MOT'TE", "", 400},
        {"code too long", "GET", "/stand/" + std::string(40, 'A') + "-1234-MOTTE", "", 400},
        {"session query empty", "GET", "/stand/{code}?sitzung=", "", 400},
        {"heartbeat without session", "POST", "/sitzung/{code}", R"({"uebernehmen": true})", 400},
        {"release as number", "POST", "/sitzung/{code}", R"({"sitzung": "a", "freigeben": 1})", 400},
        {"heartbeat not JSON", "POST", "/sitzung/{code}", "sitzung=a", 400},
        {"name not JSON", "POST", "/name", "<name>", 400},
        {"market without code", "GET", "/markt", "", 400},
        {"market bad code", "GET", "/markt?code=1234", "", 400},
        {"proceeds bad code", "GET", "/markt/erloes?code=X", "", 400},
        {"leaderboard bad code", "GET", "/rangliste?code=nope", "", 400},
        {"offer unknown ware", "POST", "/markt/anbieten",
         R"({"code": "{code}", "ware": "gold", "menge": 1, "preis": 1})", 400},
        {"offer ware as number", "POST", "/markt/anbieten", R"({"code": "{code}", "ware": 3, "menge": 1, "preis": 1})",
         400},
        {"offer zero pieces", "POST", "/markt/anbieten", R"({"code": "{code}", "ware": "ei", "menge": 0, "preis": 1})",
         400},
        {"offer negative price", "POST", "/markt/anbieten",
         R"({"code": "{code}", "ware": "ei", "menge": 1, "preis": -5})", 400},
        {"offer price as text", "POST", "/markt/anbieten",
         R"({"code": "{code}", "ware": "ei", "menge": 1, "preis": "5"})", 400},
        {"offer absurd amount", "POST", "/markt/anbieten",
         R"({"code": "{code}", "ware": "ei", "menge": 1e12, "preis": 1})", 400},
        {"street without record", "POST", "/markt/anbieten",
         R"({"code": "{code}", "ware": "strasse", "menge": 1, "preis": 100})", 400},
        {"street record as text", "POST", "/markt/anbieten",
         R"({"code": "{code}", "ware": "strasse", "menge": 1, "preis": 100, "daten": "x"})", 400},
        {"two streets in one offer", "POST", "/markt/anbieten",
         R"({"code": "{code}", "ware": "strasse", "menge": 2, "preis": 100, "daten": {}})", 400},
        {"offer without code", "POST", "/markt/anbieten", R"({"ware": "ei", "menge": 1, "preis": 1})", 400},
        {"buy id as text", "POST", "/markt/kaufen", R"({"code": "{code}", "id": "{id}", "menge": 1})", 400},
        {"buy zero pieces", "POST", "/markt/kaufen", R"({"code": "{code}", "id": {id}, "menge": 0})", 400},
        {"buy negative pieces", "POST", "/markt/kaufen", R"({"code": "{code}", "id": {id}, "menge": -2})", 400},
        {"buy missing offer", "POST", "/markt/kaufen", R"({"code": "{code}", "id": 999999, "menge": 1})", 404},
        {"withdraw without id", "POST", "/markt/zurueck", R"({"code": "{code}"})", 400},
        {"unknown path", "GET", "/gibtsnicht", "", 404},
        {"unknown market path", "POST", "/markt/stehlen", "{}", 404},
        {"wrong method", "GET", "/neu", "", 404},
        {"path below a code", "GET", "/stand/{code}/mehr", "", 404},
        {"very long code", "GET", "/stand/" + std::string(7000, 'A') + "-1234-MOTTE", "", 400},
    };
    for (const auto& f : faelle) {
        auto a = anfrage(url(), f.methode, fuelle(f.pfad, code, angebot), fuelle(f.body, code, angebot));
        EXPECT_EQ(a.status, f.status) << f.was << ": " << a.body;
        // The status alone is not enough: a client must also find a JSON object with "fehler" in
        // it, even for paths the server does not know.
        EXPECT_TRUE(a.daten.is_object() && a.daten.contains("fehler")) << f.was << ": " << a.body;
    }
    // The server is still there, the save and the offer untouched.
    auto s = hole(url(), "/stand/" + code);
    ASSERT_EQ(s.status, 200);
    // A refused upload must not advance the version either, or the next honest upload at version 1
    // would be turned away.
    EXPECT_EQ(s.daten["version"], 1);
    EXPECT_EQ(s.daten["stand"], GUT);
    auto m = hole(url(), "/markt?code=" + code);
    // Exactly one offer means that none of the refused offers was listed. The ASSERT also guards
    // the index 0 below.
    ASSERT_EQ(m.daten["angebote"].size(), 1u);
    // Still three pieces, so the refused purchases, among them the one for -2 pieces, did not
    // change the amount.
    EXPECT_EQ(m.daten["angebote"][0]["menge"], 3);
}

TEST_F(ServerEingaben, BodiesAboveTheLimitAnswer413) {
    // The name alone fills the limit of 65536 bytes, so the JSON around it pushes the body over.
    json gross = {{"version", 1}, {"stand", {{"stadt", {{"name", std::string(MAX_BODY, 'x')}}}}}, {"sitzung", "a"}};
    auto a = sende(url(), "/stand/" + code, gross);
    EXPECT_EQ(a.status, 413);
    EXPECT_TRUE(a.daten.contains("fehler")) << a.body;
    EXPECT_EQ(hole(url(), "/stand/" + code).daten["stand"], GUT);
    // Just below the limit is fine.
    json passt = {
        {"version", 1}, {"stand", {{"stadt", {{"notiz", std::string(MAX_BODY - 200, 'y')}}}}}, {"sitzung", "a"}};
    // The text has 65336 bytes and the JSON around it, written compactly, about 60 more, which
    // stays under 65536. Version 1 still fits because the refused upload above left the save
    // alone.
    EXPECT_EQ(sende(url(), "/stand/" + code, passt).status, 200);
}

TEST_F(ServerEingaben, InvalidUtf8InStoredTextsDoesNotBreakAnswers) {
    // Raw bytes that are not UTF-8 are refused by the parser; escaped lone surrogates are not.
    std::string body = R"({"version": 1, "stand": {"stadt": {"name": "\udc00ab"}}, "sitzung": "a"})";
    // In the raw string the backslash stays, so the server receives the six characters of the
    // escape and its parser has to deal with half a surrogate pair.
    auto a = anfrage(url(), "POST", "/stand/" + code, body);
    // Either outcome passes here. What matters is that the reads at the end still answer 200.
    EXPECT_TRUE(a.status == 200 || a.status == 400) << a.status;
    // The bytes FF and FE never occur in valid UTF-8.
    std::string roh = "{\"version\": 1, \"stand\": {\"x\": \"\xff\xfe\"}, \"sitzung\": \"a\"}";
    EXPECT_EQ(anfrage(url(), "POST", "/stand/" + code, roh).status, 400);
    // By default nlohmann::json throws when it writes out text that is not UTF-8, so a bad name
    // that got stored could spoil the leaderboard as well as the save.
    EXPECT_EQ(hole(url(), "/rangliste").status, 200);
    EXPECT_EQ(hole(url(), "/stand/" + code).status, 200);
}

TEST_F(ServerEingaben, AnswersAreGzippedWhenTheClientAsks) {
    httplib::Client client(server.root_url());
    // The body stays as it came over the wire, which the last check of this test relies on.
    client.set_decompress(false);
    auto r = client.Get("/api/rangliste", {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_header_value("Content-Encoding"), "gzip");
    auto ohne = client.Get("/api/rangliste");
    ASSERT_TRUE(ohne);
    EXPECT_EQ(ohne->get_header_value("Content-Encoding"), "");
    // Parsing the raw body works just because it was sent unpacked. With exceptions turned off,
    // unreadable text gives a discarded value without keys, so the check fails instead of
    // throwing.
    EXPECT_TRUE(json::parse(ohne->body, nullptr, false).contains("kategorien"));
}

TEST(ServerBremse, GuessingUnknownCodesIsAnswered429ForEveryCodeLookUp) {
    TestServer server({"--miss-limit", "3", "--miss-window", "1.5"});
    ASSERT_TRUE(server.start());
    std::string url = server.base_url();
    std::string echt = sende(url, "/neu", json::object()).daten.value("code", "");
    // The codes MOND-0000-STERN to MOND-0002-STERN are well formed, so they count as look-ups. The
    // third miss still gets its 404; the block starts with the next request.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hole(url, "/stand/MOND-000" + std::to_string(i) + "-STERN").status, 404);
    // Now known and unknown codes look alike to this address.
    auto gebremst = hole(url, "/stand/MOND-0009-STERN");
    EXPECT_EQ(gebremst.status, 429);
    // A real code must not stand out during the block, or guessing could go on unhindered.
    EXPECT_FALSE(sulvan::test::anfrage(url, "GET", "/stand/" + echt).status == 200);
    EXPECT_EQ(sende(url, "/sitzung/" + echt, {{"sitzung", "a"}}).status, 429);
    // Malformed codes and requests without codes are not look-ups.
    EXPECT_EQ(hole(url, "/rangliste").status, 200);
    // Longer than the window of 1.5 s, counted from after the last request, so even the latest
    // miss has aged out.
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    EXPECT_EQ(hole(url, "/stand/" + echt).status, 200) << "the window passed";
}

TEST(ServerBremse, KnownCodesNeverCountAsMisses) {
    TestServer server({"--miss-limit", "2"});
    ASSERT_TRUE(server.start());
    std::string url = server.base_url();
    std::string echt = sende(url, "/neu", json::object()).daten.value("code", "");
    // Ten look-ups are far above the limit of 2; if known codes counted, the loop would run into
    // 429.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(hole(url, "/stand/" + echt).status, 200);
    // A 404 instead of 429 shows that the look-ups before it left the address below the limit.
    EXPECT_EQ(hole(url, "/stand/MOND-0001-STERN").status, 404);
}

}  // namespace
