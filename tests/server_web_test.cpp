// The browser build served from a folder: content types, index page, no way out of the folder.
#include "server/web_dateien.h"
#include "support/test_server.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using sulvan::test::TestServer;

// Builds a scratch folder with the served folder web inside it and a file beside web that must
// stay hidden. The server is held by pointer because its argument, the path of web, is only known
// once SetUp has made the folder.
class ServerWeb : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the string must be writable and holds the real
        // path afterwards.
        std::string muster = (fs::temp_directory_path() / "sulvan-web-XXXXXX").string();
        ASSERT_NE(mkdtemp(muster.data()), nullptr);
        wurzel = muster;
        web = wurzel / "web";
        fs::create_directories(web / "daten");
        schreibe(web / "index.html", "<!doctype html><title>Stadt</title>");
        // The length is given because the text begins with a zero byte; without it the string
        // would end there and be empty.
        schreibe(web / "sulvan-city.wasm", std::string("\0asm\1\0\0\0", 8));
        schreibe(web / "sulvan-city.js", "var Module = {};");
        schreibe(web / "daten" / "texte.csv", "KEY,de,en\n");
        schreibe(wurzel / "geheim.txt", "nicht zeigen");
        // This link lies inside web but points out of it, so its path alone, free of any "..",
        // does not give it away.
        fs::create_symlink(wurzel / "geheim.txt", web / "link.txt");
        server = std::make_unique<TestServer>(std::vector<std::string>{"--web", web.string()});
        ASSERT_TRUE(server->start());
    }
    void TearDown() override {
        // The server goes before the folder it serves is deleted.
        server.reset();
        std::error_code ec;
        // With an error code, a failed removal does not throw out of the teardown.
        fs::remove_all(wurzel, ec);
    }
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // next line runs.
    static void schreibe(const fs::path& p, const std::string& inhalt) { std::ofstream(p, std::ios::binary) << inhalt; }
    // The result is empty when no answer came, so callers check it before they read the status.
    httplib::Result hole(const std::string& pfad) {
        httplib::Client c(server->root_url());
        return c.Get(pfad.c_str());
    }

    fs::path wurzel, web;
    std::unique_ptr<TestServer> server;
};

TEST_F(ServerWeb, FilesComeWithTheirContentTypes) {
    struct Fall {
        std::string pfad, typ;
    };
    const std::vector<Fall> faelle = {
        {"/", "text/html; charset=utf-8"},
        {"/index.html", "text/html; charset=utf-8"},
        {"/sulvan-city.wasm", "application/wasm"},
        {"/sulvan-city.js", "text/javascript; charset=utf-8"},
        {"/daten/texte.csv", "text/csv; charset=utf-8"},
    };
    for (const auto& f : faelle) {
        auto r = hole(f.pfad);
        ASSERT_TRUE(r) << f.pfad;
        EXPECT_EQ(r->status, 200) << f.pfad;
        EXPECT_EQ(r->get_header_value("Content-Type"), f.typ) << f.pfad;
    }
    auto wasm = hole("/sulvan-city.wasm");
    EXPECT_EQ(wasm->body, std::string("\0asm\1\0\0\0", 8)) << "binary files arrive unchanged";
}

TEST_F(ServerWeb, NothingOutsideTheFolderIsServed) {
    // The ways out are plain dots, dots and slashes written as percent codes in either case, and
    // the link. The last two paths stay inside but name a missing file and a folder without an
    // index page.
    for (const std::string pfad :
         {"/../geheim.txt", "/%2e%2e/geheim.txt", "/daten/../../geheim.txt", "/daten/%2E%2E/%2E%2E/geheim.txt",
          "/link.txt", "/..%2fgeheim.txt", "/gibtsnicht.html", "/daten/"}) {
        auto r = hole(pfad);
        ASSERT_TRUE(r) << pfad;
        // Leaves the exact status open, since the ways may be turned down differently.
        EXPECT_NE(r->status, 200) << pfad;
        // Checked on its own, so that the text may not leak in the body of an error answer either.
        EXPECT_EQ(r->body.find("nicht zeigen"), std::string::npos) << pfad;
    }
}

TEST_F(ServerWeb, ApiStaysUnderApiWithAFolder) {
    auto r = hole("/api/rangliste");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    // An unknown path under /api is not answered with the index page.
    EXPECT_EQ(hole("/api/gibtsnicht")->status, 404);
}

TEST(ServerWebDateien, ContentTypesByExtension) {
    // The case of the extension does not matter.
    EXPECT_EQ(sulvan::server::inhaltstyp("a/b.WASM"), "application/wasm");
    EXPECT_EQ(sulvan::server::inhaltstyp("x.ogg"), "audio/ogg");
    EXPECT_EQ(sulvan::server::inhaltstyp("x.webp"), "image/webp");
    // Without an extension the type falls back to plain bytes.
    EXPECT_EQ(sulvan::server::inhaltstyp("ohne"), "application/octet-stream");
}

TEST(ServerWebDateien, MissingFolderServesNothing) {
    // A missing folder is no error when the object is built; it is merely inactive and finds no
    // file.
    sulvan::server::WebDateien w("/gibt/es/nicht");
    EXPECT_FALSE(w.aktiv());
    EXPECT_FALSE(w.hole("/index.html"));
}

}  // namespace
