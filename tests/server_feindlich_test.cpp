// Requests of a hostile client against the real server: each is answered with the right
// status, the server stays up, and nothing of it is stored.
#include "support/test_server.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The server closes a connection whose body it refuses while a hostile client is still writing;
// the client's next write must fail as an error, not end the test program with SIGPIPE.
const bool kein_sigpipe = [] {
    // The initialiser runs before main and so before the first test. The setting holds for the
    // whole process and is inherited by programs started from it.
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();
using nlohmann::json;
using sulvan::test::hole;
using sulvan::test::sende;
using sulvan::test::TestServer;

// Large enough for the 150 KB nested bodies below, so those are refused for their depth and not
// for their size.
constexpr size_t MAX_BODY = 256 * 1024;

// A depth of 3 gives "[[[]]]". The text takes two bytes per level, and the depth must be at least
// 1 for it to be JSON.
std::string verschachtelt(size_t tiefe) {
    return std::string(tiefe, '[') + std::string(tiefe, ']');
}

// Each test gets a web folder with ordinary and hidden files, and a server on it that holds one
// save at version 1 and one offer.
class ServerFeindlich : public ::testing::Test {
protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "sulvan-feind-XXXXXX").string();
        ASSERT_NE(mkdtemp(muster.data()), nullptr);
        web = muster;
        std::ofstream(web / "index.html") << "<!doctype html><title>Stadt</title>";
        std::ofstream(web / "gross.data", std::ios::binary) << std::string(1 << 20, 'd');
        // The static file test searches answers for this text to see whether the hidden file got
        // out.
        std::ofstream(web / ".env") << "GEHEIM=1";
        fs::create_directories(web / ".git");
        std::ofstream(web / ".git" / "config") << "[core]";
        // Created here rather than as a plain member because its arguments need the folder made
        // above.
        server = std::make_unique<TestServer>(
            std::vector<std::string>{"--web", web.string(), "--max-body", std::to_string(MAX_BODY)});
        ASSERT_TRUE(server->start());
        code = sende(url(), "/neu", json::object()).daten.value("code", "");
        ASSERT_EQ(sende(url(), "/stand/" + code, {{"version", 0}, {"stand", GUT}, {"sitzung", "a"}}).status, 200);
        angebot = sende(url(), "/markt/anbieten", {{"code", code}, {"ware", "ei"}, {"menge", 3}, {"preis", 2}})
                      .daten.value("id", 0);
        ASSERT_GT(angebot, 0);
    }
    // gtest calls this even when an ASSERT in SetUp failed, so server may still be null, which
    // reset() allows. The server goes first so that it does not outlive its folder, and the error
    // code keeps a failed removal from throwing.
    void TearDown() override {
        server.reset();
        std::error_code ec;
        fs::remove_all(web, ec);
    }
    std::string url() const { return server->base_url(); }
    httplib::Client client() const {
        httplib::Client c(server->root_url());
        c.set_read_timeout(30);
        return c;
    }
    // An upload of `stand` at the stored version, as text.
    std::string hochladen(const std::string& stand) const {
        // The text is pasted in unchecked, so callers can send what a json object would not write.
        // Version 1 is the stored one, which leaves the content as the reason for a refusal.
        return R"({"version": 1, "sitzung": "a", "stand": )" + stand + "}";
    }
    // The ASSERT leaves just this helper, not the calling test, which goes on with its next case.
    void nichts_gespeichert(const std::string& was) {
        auto s = hole(url(), "/stand/" + code);
        ASSERT_EQ(s.status, 200) << was << ": the server is gone";
        EXPECT_EQ(s.daten["version"], 1) << was;
        EXPECT_EQ(s.daten["stand"], GUT) << was;
        EXPECT_EQ(hole(url(), "/markt?code=" + code).daten["angebote"].size(), 1u) << was;
    }

    const json GUT = {{"stadt", {{"muenzen", 42}, {"name", "Gut"}}}};
    fs::path web;
    std::unique_ptr<TestServer> server;
    std::string code;
    int64_t angebot = 0;
};

TEST_F(ServerFeindlich, HostileBodiesAreRefusedAndNothingIsStored) {
    // 75,000 opening and as many closing brackets make 150,000 bytes, below the limit of 262,144.
    const std::string tief = verschachtelt(75'000);  // 150 KB, under the limit
    // 1 MiB of blanks: four times the limit when unpacked, but tiny as gzip.
    const std::string flach_aber_gross = R"({"stadt": {"notiz": ")" + std::string(4 * MAX_BODY, ' ') + "\"}}";
    struct Fall {
        std::string was, pfad, body;
        httplib::Headers kopf;
        int status;
    };
    // In the row with 65 levels the outer object of the save counts as one and the arrays as 64.
    // The announced length is 300 MiB while two bytes are sent, so the server has to refuse by the
    // header instead of waiting for the rest.
    const std::vector<Fall> faelle = {
        {"deep save", "/api/stand/" + code, hochladen(R"({"stadt": )" + tief + "}"), {}, 400},
        {"deep save, 65 levels", "/api/stand/" + code, hochladen(R"({"x": )" + verschachtelt(64) + "}"), {}, 400},
        {"deep street record",
         "/api/markt/anbieten",
         R"({"code": ")" + code + R"(", "ware": "strasse", "menge": 1, "preis": 5, "daten": {"x": )" + tief + "}}",
         {},
         400},
        {"deep heartbeat", "/api/sitzung/" + code, R"({"sitzung": )" + tief + "}", {}, 400},
        {"deep name", "/api/name", R"({"name": )" + tief + "}", {}, 400},
        {"deep purchase", "/api/markt/kaufen", R"({"code": ")" + code + R"(", "id": )" + tief + "}", {}, 400},
        {"announced length past the limit",
         "/api/stand/" + code,
         "{}",
         {{"Content-Length", std::to_string(300u << 20)}},
         413},
        {"form upload",
         "/api/stand/" + code,
         "--x\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--x--\r\n",
         {{"Content-Type", "multipart/form-data; boundary=x"}},
         400},
        {"gzip announced, plain sent",
         "/api/stand/" + code,
         hochladen(R"({"stadt": {}})"),
         {{"Content-Encoding", "gzip"}},
         400},
    };
    for (const auto& f : faelle) {
        // A new connection for each row, since the server may close one whose body it refused.
        auto c = client();
        httplib::Request req;
        req.method = "POST";
        req.path = f.pfad;
        req.headers = f.kopf;
        req.body = f.body;
        // Keeps the multipart type of the form row, which would otherwise arrive as JSON.
        if (!req.has_header("Content-Type")) req.set_header("Content-Type", "application/json");
        auto r = c.send(req);
        ASSERT_TRUE(r) << f.was << ": no answer";
        EXPECT_EQ(r->status, f.status) << f.was << ": " << r->body.substr(0, 200);
        EXPECT_TRUE(json::parse(r->body, nullptr, false).contains("fehler")) << f.was;
        nichts_gespeichert(f.was);
    }

    // A small gzip body that unpacks past the limit.
    {
        auto c = client();
        c.set_compress(true);
        // The packed body and its Content-Length are far below the limit, so 413 can come just
        // from counting the unpacked bytes.
        auto r = c.Post(("/api/stand/" + code).c_str(), hochladen(flach_aber_gross), "application/json");
        ASSERT_TRUE(r) << "gzip";
        EXPECT_EQ(r->status, 413);
        nichts_gespeichert("gzip past the limit");
    }
    // Chunks, each small, adding up past the limit.
    {
        auto c = client();
        size_t gesendet = 0;
        const std::string teil = R"({"version": 1, "sitzung": "a", "stand": {"notiz": ")";
        // Without a length given, httplib sends the body in chunks, so the server cannot know the
        // total beforehand.
        auto r = c.Post(("/api/stand/" + code).c_str(),
                        [&](size_t, httplib::DataSink& sink) {
                            // The start of a valid upload goes out once, before the filler.
                            // gesendet counts the filler alone.
                            if (gesendet == 0) sink.write(teil.data(), teil.size());
                            std::string stueck(64 * 1024, 'c');
                            // Ends after 64 MiB or as soon as a write fails because the server
                            // closed the connection. Without the upper bound, a server that read
                            // on would keep this going forever.
                            if (gesendet >= (64u << 20) || !sink.write(stueck.data(), stueck.size())) {
                                sink.done();
                                return true;
                            }
                            gesendet += stueck.size();
                            return true;
                        },
                        "application/json");
        // The server may close before the client is done sending; either way nothing is kept.
        if (r) {
            EXPECT_EQ(r->status, 413);
        }
        // Buffers on the way can take more than the limit before the client notices, so the bound
        // is generous, yet half of what a server reading to the end would let through.
        EXPECT_LT(gesendet, 32u << 20) << "the server read the whole chunked body";
        nichts_gespeichert("chunked past the limit");
    }
}

TEST_F(ServerFeindlich, UnpackedAndChunkedBodiesWithinTheLimitAreStored) {
    json stand = {{"stadt", {{"muenzen", 7}, {"notiz", std::string(MAX_BODY / 2, 'n')}}}};
    json body = {{"version", 1}, {"stand", stand}, {"sitzung", "a"}};
    auto c = client();
    c.set_compress(true);
    auto r = c.Post(("/api/stand/" + code).c_str(), body.dump(), "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200) << r->body;

    // The packed upload moved the save from version 1 to 2, and the next one must name that.
    body["version"] = 2;
    const std::string text = body.dump();
    size_t stelle = 0;
    auto gestueckelt = client().Post(("/api/stand/" + code).c_str(),
                                     [&](size_t, httplib::DataSink& sink) {
                                         // Pieces of 1000 bytes, the last one shorter, so that the
                                         // text ends exactly at its size.
                                         size_t n = std::min<size_t>(1000, text.size() - stelle);
                                         sink.write(text.data() + stelle, n);
                                         stelle += n;
                                         // Tells httplib that the body is complete; without it the
                                         // provider would be called again with nothing left to
                                         // send.
                                         if (stelle == text.size()) sink.done();
                                         return true;
                                     },
                                     "application/json");
    ASSERT_TRUE(gestueckelt);
    EXPECT_EQ(gestueckelt->status, 200) << gestueckelt->body;
    // Both uploads carry the same save, so the two statuses above show that each was accepted and
    // this shows that the content survived.
    EXPECT_EQ(hole(url(), "/stand/" + code).daten["stand"], stand);
}

TEST_F(ServerFeindlich, StaticFilesAreNotAmplifiedAndHiddenFilesNotServed) {
    auto c = client();
    std::string viele = "bytes=";
    for (int i = 0; i < 2000; ++i) viele += i ? ",0-" : "0-";  // 6 KB asking for the file 2000 times
    auto r = c.Get("/gross.data", {{"Range", viele}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200) << "too many ranges: the file is sent once, whole";
    EXPECT_EQ(r->body.size(), 1u << 20);

    // Both ends of a range are included, so 10-19 is ten bytes.
    auto einer = c.Get("/gross.data", {{"Range", "bytes=10-19"}});
    ASSERT_TRUE(einer);
    EXPECT_EQ(einer->status, 206);
    EXPECT_EQ(einer->body, std::string(10, 'd'));
    auto wenige = c.Get("/gross.data", {{"Range", "bytes=0-0,0-1048575,5-5,7-7"}});
    ASSERT_TRUE(wenige);
    EXPECT_EQ(wenige->status, 206);
    // The four ranges add up to 1,048,579 bytes, one whole file plus three single bytes. The rest
    // of the bound leaves room for the part headers.
    EXPECT_LT(wenige->body.size(), 2u * (1u << 20) + 4096);

    auto api = c.Get("/api/rangliste", {{"Range", "bytes=0-0,1-1"}});
    ASSERT_TRUE(api);
    EXPECT_EQ(api->status, 200) << "answers of the API go out whole";
    EXPECT_TRUE(json::parse(api->body, nullptr, false).contains("kategorien"));

    // %2e and %2E both decode to a dot, so hidden names must be recognised after decoding.
    for (const std::string pfad : {"/.env", "/.git/config", "/.git/", "/%2eenv", "/%2Egit/config"}) {
        auto v = c.Get(pfad.c_str());
        ASSERT_TRUE(v) << pfad;
        EXPECT_EQ(v->status, 404) << pfad;
        EXPECT_EQ(v->body.find("GEHEIM"), std::string::npos) << pfad;
    }
    // Shows that the refusals above are not simply a server that has stopped serving files.
    EXPECT_EQ(c.Get("/index.html")->status, 200);
}

TEST_F(ServerFeindlich, NamesWithDirectionControlsAreRefusedAndNotShown) {
    // U+202E makes the text after it display from right to left. The escape takes exactly four hex
    // digits, so "tsal" stays text.
    const std::string verdreht = "Anna\u202Etsal";
    auto name = sende(url(), "/name", {{"name", verdreht}});
    ASSERT_EQ(name.status, 200);
    // A refused name is an ordinary answer with "ok" false, not an error status.
    EXPECT_EQ(name.daten["ok"], false);
    EXPECT_EQ(sende(url(), "/name", {{"name", "Anna"}}).daten["ok"], true);

    json stand = {{"stadt", {{"name", verdreht}, {"muenzen", 900}}}};
    // The upload itself is accepted with this name, so the leaderboard has to clean it when it
    // shows it.
    ASSERT_EQ(sende(url(), "/stand/" + code, {{"version", 1}, {"stand", stand}, {"sitzung", "a"}}).status, 200);
    auto liste = hole(url(), "/rangliste");
    ASSERT_EQ(liste.daten["kategorien"]["taler"].size(), 1u);
    // Just the control character is gone; the letters on both sides of it move together.
    EXPECT_EQ(liste.daten["kategorien"]["taler"][0]["name"], "Annatsal");
}

TEST(ServerNeueCodes, NewCodesAreLimitedPerAddress) {
    TestServer server({"--new-code-limit", "3", "--new-code-window", "600"});
    ASSERT_TRUE(server.start());
    // The window of 600 s is far longer than the test, so none of the three ages out before the
    // fourth request.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(sende(server.base_url(), "/neu", json::object()).status, 200) << i;
    auto gebremst = sende(server.base_url(), "/neu", json::object());
    EXPECT_EQ(gebremst.status, 429);
    EXPECT_TRUE(gebremst.daten.contains("fehler"));
    EXPECT_EQ(hole(server.base_url(), "/rangliste").status, 200) << "other requests go on";
}

}  // namespace
