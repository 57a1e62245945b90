// The session lock: heartbeats, the lock screen, and handing a game between two devices.
#include <gtest/gtest.h>

#include "online_geraet.h"
#include "support/test_server.h"

namespace {

using nlohmann::json;
using online_test::Geraet;
using online_test::ruhig;
using online_test::warte;

class OnlineSitzung : public online_test::MitServer {
protected:
    // A real second session takes the code over on the server.
    void zweites_geraet_uebernimmt(const std::string& code) {
        auto a = sulvan::test::sende(server.base_url(), "/sitzung/" + code,
                                     {{"sitzung", "00zweites0geraet"}, {"uebernehmen", true}});
        ASSERT_EQ(a.status, 200) << a.body;
    }
    // A device that got its code and uploaded its first save.
    void spiele(Geraet& g) {
        g.starte();
        ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
        ASSERT_TRUE(ruhig({&g}));
        ASSERT_FALSE(g.stadt->code.empty());
    }
    void herzschlag(Geraet& g) {
        g.stadt->update(sulvan::HOCHLADEN_ALLE);
        ASSERT_TRUE(ruhig({&g}));
    }
};

TEST_F(OnlineSitzung, HerzschlagEinesFremdenGeraetsZeigtDieSperre) {
    Geraet g(server.base_url());
    spiele(g);
    const std::string code = g.stadt->code;
    herzschlag(g);  // holds the code for this device
    EXPECT_FALSE(g.stadt->fremd_offen);
    EXPECT_FALSE(g.online->sperrbild().visible());

    zweites_geraet_uebernimmt(code);
    herzschlag(g);
    EXPECT_TRUE(g.stadt->fremd_offen);
    EXPECT_TRUE(g.online->sperrbild().visible());
    EXPECT_EQ(g.online->sperrbild().text_schluessel(), "GS_TEXT");

    // Under the lock: no upload, no bot work, no loan charge; local saves go on.
    const int server_version = server_lesen(code).value("version", 0);
    g.stadt->bot.bis = g.stadt->jetzt() + 3600;
    EXPECT_FALSE(g.stadt->bot_aktiv());
    g.stadt->kredit.rest = 1000;
    const int64_t rest = g.stadt->kredit.rest;
    g.stadt->muenzen = 808;
    g.stadt->speichere();
    EXPECT_DOUBLE_EQ(g.json_datei("sulvan_city.json").value("muenzen", 0.0), 808);
    EXPECT_TRUE(g.stadt->_geaendert);
    for (int i = 0; i < 4; ++i) g.stadt->update(sulvan::HOCHLADEN_ALLE);
    g.stadt->hochladen();  // a direct call (bot window, name change) stops as well
    ASSERT_TRUE(ruhig({&g}));
    EXPECT_EQ(server_lesen(code).value("version", 0), server_version);
    EXPECT_EQ(g.stadt->kredit.rest, rest);
}

TEST_F(OnlineSitzung, SperrknopfHoltDasSpielZurueck) {
    Geraet g(server.base_url());
    spiele(g);
    const std::string code = g.stadt->code;
    // The other device played on and uploaded.
    auto a = sulvan::test::sende(server.base_url(), "/stand/" + code,
                                 {{"version", 1},
                                  {"stand", {{"stadt", {{"muenzen", 4321.0}}}}},
                                  {"sitzung", "00zweites0geraet"},
                                  {"uebernehmen", true}});
    ASSERT_EQ(a.status, 200) << a.body;
    herzschlag(g);
    ASSERT_TRUE(g.stadt->fremd_offen);

    int neu_geladen = 0;
    g.stadt->fremder_stand.verbinde([&] { ++neu_geladen; });
    engine::spawn(g.online->_hier_weiterspielen());
    EXPECT_FALSE(g.online->sperrbild().knopf().enabled()) << "disabled while its requests run";
    g.online->sperrbild().knopf().press();  // a second press meanwhile does nothing
    ASSERT_TRUE(ruhig({&g}));

    EXPECT_TRUE(g.online->sperrbild().knopf().enabled());
    EXPECT_FALSE(g.stadt->fremd_offen);
    EXPECT_FALSE(g.online->sperrbild().visible());
    EXPECT_TRUE(g.stadt->sperre);
    EXPECT_EQ(neu_geladen, 1);
    EXPECT_EQ(g.stadt->version, 2);
    EXPECT_DOUBLE_EQ(g.stadt->muenzen, 4321.0);

    // This device holds the code again: the other one is now refused.
    auto b = sulvan::test::sende(server.base_url(), "/sitzung/" + code, {{"sitzung", "00zweites0geraet"}});
    EXPECT_EQ(b.status, 423);
}

TEST_F(OnlineSitzung, SperrknopfOhneServerZeigtOfflineUndDieSperreBleibt) {
    Geraet g(server.base_url());
    spiele(g);
    zweites_geraet_uebernimmt(g.stadt->code);
    herzschlag(g);
    ASSERT_TRUE(g.stadt->fremd_offen);
    server.stop();
    const double muenzen = g.stadt->muenzen;
    g.online->sperrbild().knopf().press();
    ASSERT_TRUE(ruhig({&g}));
    EXPECT_EQ(g.online->sperrbild().text_schluessel(), "RL_OFFLINE");
    EXPECT_TRUE(g.stadt->fremd_offen);
    EXPECT_TRUE(g.online->sperrbild().visible());
    EXPECT_TRUE(g.online->sperrbild().knopf().enabled());
    EXPECT_FALSE(g.stadt->sperre);
    EXPECT_DOUBLE_EQ(g.stadt->muenzen, muenzen);
}

TEST_F(OnlineSitzung, AbgleichMeldetAnderesGeraet) {
    Geraet a(server.base_url());
    spiele(a);
    herzschlag(a);
    Geraet b(server.base_url());
    b.schreibe("sulvan_city.json", {{"code", a.stadt->code}, {"version", 1}, {"muenzen", 5.0}});
    b.starte();
    ASSERT_TRUE(warte({&b}, b.online->abgleichen()));
    EXPECT_TRUE(b.stadt->fremd_offen);
    EXPECT_TRUE(b.online->sperrbild().visible());
    EXPECT_FALSE(a.stadt->fremd_offen);
}

// Two devices with their own data folders and device ids hand one game back and forth by code.
TEST_F(OnlineSitzung, ZweiGeraeteReichenEinSpielPerCodeWeiter) {
    Geraet a(server.base_url()), b(server.base_url());
    spiele(a);
    spiele(b);
    ASSERT_NE(a.stadt->sitzung, b.stadt->sitzung);
    ASSERT_NE(a.stadt->code, b.stadt->code);
    const std::string code = a.stadt->code;
    herzschlag(a);

    // A plays and saves; the upload tick sends it.
    a.stadt->muenzen = 900;
    a.schreibe("laternen.json", {{"version", 1}, {"strassen", 3}});
    a.stadt->speichere();
    herzschlag(a);
    ASSERT_EQ(server_lesen(code)["stand"]["stadt"].value("muenzen", 0.0), 900);

    // B enters A's code: it takes over A's game and reloads.
    int b_neu = 0;
    b.stadt->fremder_stand.verbinde([&] { ++b_neu; });
    auto r = warte({&a, &b}, b.online->code_eingeben(code));
    ASSERT_EQ(r.value_or("?"), "");
    EXPECT_EQ(b.stadt->code, code);
    EXPECT_DOUBLE_EQ(b.stadt->muenzen, 900);
    EXPECT_EQ(b.json_datei("laternen.json"), json({{"version", 1}, {"strassen", 3}}));

    // Taking the game over by its code takes its session too: the reloaded map's sync finds
    // the game held by B, and B plays on without a lock screen.
    b.stadt->_lade_lokal();
    ASSERT_TRUE(warte({&b}, b.online->abgleichen()));
    EXPECT_FALSE(b.stadt->fremd_offen);
    EXPECT_FALSE(b.online->sperrbild().visible());
    EXPECT_EQ(b_neu, 0) << "the code dialog reloads the map itself";
    b.stadt->muenzen = 1500;
    b.stadt->speichere();
    herzschlag(b);
    EXPECT_EQ(server_lesen(code)["stand"]["stadt"].value("muenzen", 0.0), 1500);

    // A's next heartbeat finds B playing.
    herzschlag(a);
    EXPECT_TRUE(a.stadt->fremd_offen);
    EXPECT_TRUE(a.online->sperrbild().visible());

    // And back to A: it takes over B's game.
    int a_neu = 0;
    a.stadt->fremder_stand.verbinde([&] { ++a_neu; });
    ASSERT_TRUE(warte({&a, &b}, a.online->_hier_weiterspielen()));
    EXPECT_FALSE(a.stadt->fremd_offen);
    EXPECT_EQ(a_neu, 1);
    EXPECT_DOUBLE_EQ(a.stadt->muenzen, 1500);
    EXPECT_EQ(a.stadt->version, b.stadt->version);
    herzschlag(b);
    EXPECT_TRUE(b.stadt->fremd_offen);
}

}  // namespace
