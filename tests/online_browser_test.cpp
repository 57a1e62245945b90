// What the online part keeps in a browser page: the "code" address parameter, the remembered
// code and the packet that leaving the page sends.
#include <gtest/gtest.h>

#include "online_geraet.h"
#include "support/test_server.h"

namespace {

using nlohmann::json;
using online_test::Geraet;
using online_test::ruhig;
using online_test::warte;

class OnlineBrowser : public online_test::MitServer {
protected:
    // Lowers codes so that the tests can show that the address and the browser storage accept them
    // in any case.
    static std::string klein(std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(c));
        return s;
    }
};

TEST_F(OnlineBrowser, CodeParameterDerAdresse) {
    // Both codes are issued by the test server, so it knows them. KOKOS-0000-MANGO below has the
    // right form but was never issued.
    const std::string eigener = neuer_code(), fremder = neuer_code();
    struct Fall {
        std::string query;
        std::string code_danach;
        std::vector<std::string> adressen;  // history entries replaced
    };
    // The expected addresses start with "/spiel/", the path TestSeite returns for
    // location.pathname. Only the code parameter is cut out: "code=...&sprache=de" leaves
    // "/spiel/?sprache=de", and the question mark goes too when nothing remains.
    const Fall faelle[] = {
        // known code: taken, parameter removed, remembered
        {"code=" + klein(fremder) + "&sprache=de", fremder, {"/spiel/?sprache=de"}},
        // unknown code: parameter removed, own code kept
        {"x=1&code=KOKOS-0000-MANGO", eigener, {"/spiel/?x=1"}},
        // not code-shaped: stays in the address and is ignored
        {"code=hallo", eigener, {}},
        {"code=LATERNE-1234-MOTTE%27%3Balert(1)", eigener, {}},
        // the own code: nothing to fetch, the parameter still goes
        {"code=" + eigener, eigener, {"/spiel/"}},
    };
    for (const Fall& f : faelle) {
        Geraet g(server.base_url());
        g.seite.browser = true;
        g.seite.adresse_query = f.query;
        g.schreibe("sulvan_city.json", {{"code", eigener}, {"version", 0}});
        g.starte();
        ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
        EXPECT_EQ(g.stadt->code, f.code_danach) << f.query;
        EXPECT_EQ(g.seite.ersetzte_adressen, f.adressen) << f.query;
        if (f.code_danach == fremder) {
            EXPECT_EQ(g.seite.speicher["sulvan-city-code"], fremder);
        }
        engine::Scheduler::instance().reset();
    }
}

TEST_F(OnlineBrowser, GemerkterCodeWirdGenommen) {
    const std::string code = neuer_code();
    Geraet g(server.base_url());
    g.seite.browser = true;
    // No save file is written here, so the code can come from the browser storage alone. Blanks
    // around it and lower case are put right before use.
    g.seite.speicher["sulvan-city-code"] = " " + klein(code) + " ";
    g.starte();
    ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
    EXPECT_EQ(g.stadt->code, code);
    // The code is new and has no state on the server yet, so the version stays 0 and the local
    // game is marked for upload.
    EXPECT_EQ(g.stadt->version, 0);
    EXPECT_TRUE(g.stadt->_geaendert);

    // With an argument the method stores the code, without one it reads it back. Quotes are
    // dropped on the way: A'B-1234-'C becomes AB-1234-C.
    g.online->_code_im_browser("A'B-1234-'C");
    EXPECT_EQ(g.seite.speicher["sulvan-city-code"], "AB-1234-C");
    EXPECT_EQ(g.online->_code_im_browser(), "AB-1234-C");
}

TEST_F(OnlineBrowser, AbschiedspaketFolgtDemLetztenSpeichern) {
    const std::string code = neuer_code();
    Geraet g(server.base_url());
    g.seite.browser = true;
    g.schreibe("sulvan_city.json", {{"code", code}, {"version", 0}});
    g.starte();
    g.stadt->muenzen = 12.0;
    g.stadt->speichere();
    ASSERT_FALSE(g.seite.skripte.empty());
    // This refers into the skripte vector, and each further script may move its elements. It must
    // not be used after the next speichere(), which is why the last check calls back() again.
    const std::string& js = g.seite.skripte.back();
    EXPECT_NE(js.find("window.sulvanStand = {"), std::string::npos);
    EXPECT_NE(js.find("\"url\":\"" + server.base_url() + "/stand/" + code + "\""), std::string::npos);
    EXPECT_NE(js.find("\"frei_url\":\"" + server.base_url() + "/sitzung/" + code + "\""), std::string::npos);
    EXPECT_NE(js.find("addEventListener('pagehide'"), std::string::npos);
    EXPECT_NE(js.find("sendBeacon(s.url, s.inhalt)"), std::string::npos);

    // The beacon body is what an upload sends; the server takes it as plain text.
    const std::string start = "window.sulvanStand = ";
    // Cuts out the object between the assignment and the ";if" that follows it. The prefix has 21
    // characters, so with ";if" at position 100 the 79 characters from position 21 on are parsed.
    json stand = json::parse(js.substr(start.size(), js.find(";if") - start.size()), nullptr, false);
    ASSERT_TRUE(stand.is_object()) << js;
    // "inhalt" is itself a string holding JSON, ready to be sent as it is, so it needs a second
    // parse.
    json inhalt = json::parse(stand.value("inhalt", ""), nullptr, false);
    EXPECT_DOUBLE_EQ(inhalt["stand"]["stadt"].value("muenzen", 0.0), 12.0);
    EXPECT_EQ(inhalt.value("sitzung", ""), g.stadt->sitzung);
    auto a = sulvan::test::anfrage(server.base_url(), "POST", "/stand/" + code, stand.value("inhalt", ""),
                                   "text/plain");
    EXPECT_EQ(a.status, 200) << a.body;
    // The second packet goes to frei_url and gives up the session, so it has to name the same
    // session id as the upload.
    EXPECT_EQ(json::parse(stand.value("frei", "")), json({{"sitzung", g.stadt->sitzung}, {"freigeben", true}}));

    // Another device holds the game: nothing is sent on leaving.
    g.online->_zeige_sperre();
    g.stadt->speichere();
    EXPECT_EQ(g.seite.skripte.back(), "window.sulvanStand = null;");
}

TEST_F(OnlineBrowser, SkriptBleibtEinAusdruckAuchMitFremdenTexten) {
    const std::string code = neuer_code();
    Geraet g(server.base_url());
    g.seite.browser = true;
    // The name combines what could end the script early: a closing script tag, both kinds of
    // quotes, a backslash and U+2028, which counted as a line break inside JavaScript strings
    // before ES2019.
    g.schreibe("sulvan_city.json", {{"code", code}, {"name", "</script>\"\\';\u2028alert(1)//"}});
    g.starte();
    g.stadt->speichere();
    // The loop below reads the bytes as unsigned char because a signed char would make those from
    // 0x80 up negative, and they would slip through the comparison.
    const std::string& js = g.seite.skripte.back();
    // Every character outside ASCII is escaped, and quotes only appear escaped inside strings.
    for (unsigned char c : js) EXPECT_LT(c, 0x80);
    const std::string start = "window.sulvanStand = ";
    json stand = json::parse(js.substr(start.size(), js.find(";if") - start.size()), nullptr, false);
    ASSERT_TRUE(stand.is_object());
    // Escaping must not change the content: after both parses the name is the same text as in the
    // save file.
    EXPECT_EQ(json::parse(stand.value("inhalt", ""))["stand"]["stadt"].value("name", ""),
              "</script>\"\\';\u2028alert(1)//");
}

TEST_F(OnlineBrowser, ParameterTrennen) {
    struct Fall {
        const char* query;
        bool gefunden;
        const char* wert;
        const char* rest;
    };
    // The parameter name has to match as a whole, so "codex" and "xcode" stay. %20 and + both
    // become blanks in the value, a broken escape such as %zz is kept as written, and a bare
    // "code" counts as found with an empty value.
    const Fall faelle[] = {
        {"", false, "", ""},
        {"code=ab", true, "ab", ""},
        {"a=1&code=LATERNE%201234+MOTTE&b", true, "LATERNE 1234 MOTTE", "a=1&b"},
        {"browsertest&code", true, "", "browsertest"},
        {"codex=1&xcode=2", false, "", "codex=1&xcode=2"},
        {"code=%zz", true, "%zz", ""},
    };
    for (const Fall& f : faelle) {
        // The other parameters keep their order and spelling: "a=1&code=...&b" leaves "a=1&b",
        // with no doubled separator where the code stood.
        sulvan::AdressParameter p = sulvan::trenne_code_parameter(f.query);
        EXPECT_EQ(p.gefunden, f.gefunden) << f.query;
        EXPECT_EQ(p.wert, f.wert) << f.query;
        EXPECT_EQ(p.ohne_code, f.rest) << f.query;
    }
}

}  // namespace
