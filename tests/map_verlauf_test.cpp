// The earlier saves, from the game-code dialog, against the real game server: the list, the
// question, bringing a save back on one device and seeing it on the other; and the button
// while the game cannot reach the server.
#include <gtest/gtest.h>

#include "map_umgebung.h"
#include "online/online.h"
#include "online_geraet.h"
#include "support/test_server.h"
#include "support/testbilder.h"

namespace {

using map_test::Spielumgebung;
using map_test::Start;
using nlohmann::json;

class MapVerlauf : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    void TearDown() override { engine::Scheduler::instance().reset(); }

    std::unique_ptr<Spielumgebung> starte(const std::string& basis, const json& stadt_datei) {
        Start s;
        s.args = {};
        s.online = true;
        s.server = basis;
        auto u = std::make_unique<Spielumgebung>(s, false);
        u->hp.data().write("sulvan_city.json", stadt_datei.dump());
        u->starte(s);
        return u;
    }
    // Frames of the map until nothing of it is on its way.
    static bool ruhig(Spielumgebung& u) {
        return u.bis([&] { return u.hp.http().running() == 0 && !u.stadt()._laedt_hoch; });
    }
    static bool lade_hoch(Spielumgebung& u) {
        const int64_t vorher = u.stadt().version;
        u.stadt().speichere();
        sulvan::Online::von(u.stadt())->hochladen();
        return u.bis([&] { return u.stadt().version == vorher + 1 && !u.stadt()._laedt_hoch; });
    }
    json server_stand(const std::string& code) { return sulvan::test::hole(server.base_url(), "/stand/" + code).daten; }
    // A picture of the screen as it stands, named after what it shows and the language.
    void zeichne(Spielumgebung& u, const std::string& name) {
        u.frame();
        ASSERT_TRUE(u.hp.canvas().save_png(testbilder::pfad(name + "_" + u.stadt().texte.sprache() + ".png")));
    }
    static void auf_englisch(Spielumgebung& u, bool englisch) {
        if ((u.stadt().texte.sprache() == "en") != englisch) u.stadt().wechsle_sprache();
        u.frame();
    }

    sulvan::test::TestServer server;
};

TEST_F(MapVerlauf, ARestoreOnOneDeviceEndsBothOnTheRestoredGame) {
    auto a = starte(server.base_url(), {{"intro", true}, {"zeitung", 999}, {"muenzen", 100}});
    sulvan::StadtKarte* karte = &a->karte();
    ASSERT_TRUE(a->bis([&] { return karte->gestartet() && a->stadt().version == 1 && !a->stadt()._laedt_hoch; }));
    const std::string code = a->stadt().code;
    a->stadt().muenzen = 5000;
    ASSERT_TRUE(lade_hoch(*a));
    a->stadt().muenzen = 7250;
    ASSERT_TRUE(lade_hoch(*a));
    // This device holds the code, as it does after its first heartbeat.
    sulvan::Online::von(a->stadt())->_lebenszeichen();
    ASSERT_TRUE(ruhig(*a));

    // The other device starts on the same code: it takes the newest save and is locked out.
    online_test::Geraet b(server.base_url());
    b.schreibe("sulvan_city.json", {{"code", code}, {"intro", true}});
    b.starte();
    ASSERT_TRUE(online_test::warte({&b}, b.online->abgleichen()));
    EXPECT_TRUE(b.stadt->fremd_offen);
    EXPECT_DOUBLE_EQ(b.stadt->muenzen, 7250);

    // The code dialog leads to the list: newest first, with date and balance.
    karte->_zeige_code();
    a->frame();
    sulvan::CodeDialog& dialog = karte->code_dialog();
    ASSERT_TRUE(dialog.verlauf().enabled());
    EXPECT_FALSE(dialog.verlauf_grund().visible());
    EXPECT_EQ(dialog.verlauf().caption(), a->stadt().texte.tr("VL_KNOPF"));
    dialog.verlauf().press();
    sulvan::VerlaufFenster& fenster = karte->verlauf();
    ASSERT_TRUE(fenster.visible());
    EXPECT_FALSE(dialog.visible()) << "the history takes the dialog's place";
    ASSERT_TRUE(a->bis([&] { return !fenster.laedt(); }));
    a->frame();
    ASSERT_EQ(fenster.zeilen(), 2u);
    EXPECT_EQ(fenster.zeile_muenzen(0).text(), "5,000 Taler") << "grouped the English way";
    EXPECT_EQ(fenster.zeile_muenzen(1).text(), "100 Taler");
    EXPECT_NE(fenster.zeile_zeit(0).text().find(":"), std::string::npos);
    EXPECT_EQ(fenster.status().text(), "");
    auf_englisch(*a, false);
    zeichne(*a, "verlauf_liste");
    EXPECT_EQ(fenster.titel().text(), "Frühere Spielstände");
    auf_englisch(*a, true);
    zeichne(*a, "verlauf_liste");
    EXPECT_EQ(fenster.titel().text(), "Earlier saves");

    // A line's button asks first; cancelling changes nothing.
    fenster.zeile_knopf(1).press();
    a->frame();
    ASSERT_TRUE(fenster.fragt());
    EXPECT_TRUE(fenster.frage_text().visible());
    EXPECT_FALSE(fenster.liste().visible());
    EXPECT_NE(fenster.frage_text().text().find("every device"), std::string::npos);
    zeichne(*a, "verlauf_frage");
    auf_englisch(*a, false);
    zeichne(*a, "verlauf_frage");
    EXPECT_NE(fenster.frage_text().text().find("allen deinen Geräten"), std::string::npos);
    fenster.nein().press();
    a->frame();
    EXPECT_FALSE(fenster.fragt());
    EXPECT_TRUE(fenster.liste().visible());
    EXPECT_EQ(server_stand(code)["version"], 3);

    // Bring back the first save: the map reloads with it and says so.
    a->stadt().muenzen = 7300;  // played on since the last upload: goes into the history first
    a->stadt().speichere();
    fenster.zeile_knopf(1).press();
    fenster.ja().press();
    ASSERT_TRUE(a->bis([&] { return a->spiel->neu_geladen() == 1; }));
    ASSERT_TRUE(a->bis([&] { return a->karte().gestartet(); }));
    a->frame();
    EXPECT_DOUBLE_EQ(a->stadt().muenzen, 100);
    EXPECT_EQ(a->karte().leisten().meldung().text(), a->stadt().texte.tr("VL_ZURUECKGEHOLT"));
    EXPECT_FALSE(a->karte().verlauf().visible());
    EXPECT_FALSE(a->karte().code_dialog().visible());
    json gespeichert = server_stand(code);
    EXPECT_EQ(gespeichert["version"], 5) << "the unsent game went up first, then the restore";
    EXPECT_EQ(gespeichert["stand"]["stadt"]["muenzen"], 100);
    EXPECT_EQ(a->stadt().version, 5);
    json verlauf = sulvan::test::hole(server.base_url(), "/stand/" + code + "/verlauf").daten["verlauf"];
    ASSERT_FALSE(verlauf.empty());
    EXPECT_EQ(verlauf[0]["muenzen"], 7300) << "the replaced game can be brought back";

    // The other device takes the game back and finds the restored one.
    ASSERT_TRUE(online_test::warte({&b}, b.online->_hier_weiterspielen()));
    EXPECT_FALSE(b.stadt->fremd_offen);
    EXPECT_DOUBLE_EQ(b.stadt->muenzen, 100);
    EXPECT_EQ(b.stadt->version, 5);
}

TEST_F(MapVerlauf, ASaveTheServerNoLongerKeepsIsSaidAndTheListFetchedAgain) {
    auto a = starte(server.base_url(), {{"intro", true}, {"zeitung", 999}, {"muenzen", 1}});
    ASSERT_TRUE(a->bis([&] { return a->karte().gestartet() && a->stadt().version == 1 && !a->stadt()._laedt_hoch; }));
    a->stadt().muenzen = 2;
    ASSERT_TRUE(lade_hoch(*a));
    a->karte()._zeige_code();
    a->frame();
    a->karte().code_dialog().verlauf().press();
    sulvan::VerlaufFenster& fenster = a->karte().verlauf();
    ASSERT_TRUE(a->bis([&] { return !fenster.laedt(); }));
    ASSERT_EQ(fenster.eintraege().size(), 1u);
    // 21 uploads from elsewhere push version 1 out of the history while the list is open.
    const std::string code = a->stadt().code;
    int64_t v = 2;
    for (int i = 0; i < 21; ++i, ++v)
        ASSERT_EQ(sulvan::test::sende(server.base_url(), "/stand/" + code,
                                      {{"version", v}, {"stand", {{"stadt", {{"muenzen", 10 + i}}}}}, {"sitzung", "x"}})
                      .status,
                  200);
    a->stadt().version = v;  // as if this device had followed
    fenster.frage(0);
    fenster.bestaetige();
    ASSERT_TRUE(a->bis([&] { return !fenster.holt() && !fenster.laedt(); }));
    a->frame();
    EXPECT_EQ(fenster.status().text(), a->stadt().texte.tr("VL_WEG"));
    EXPECT_EQ(fenster.zeilen(), 20u);
    EXPECT_EQ(a->spiel->neu_geladen(), 0);
    fenster.zu().press();
    EXPECT_FALSE(fenster.visible());
    EXPECT_TRUE(a->karte().code_dialog().visible()) << "closing goes back to the dialog";
}

TEST_F(MapVerlauf, WithoutTheServerTheButtonIsDisabledAndSaysWhy) {
    {
        // An offline run: there is no history to reach.
        Spielumgebung offline;
        ASSERT_TRUE(offline.bis([&] { return offline.karte().gestartet(); }));
        offline.karte()._zeige_code();
        offline.frame();
        sulvan::CodeDialog& d = offline.karte().code_dialog();
        EXPECT_FALSE(d.verlauf().enabled());
        ASSERT_TRUE(d.verlauf_grund().visible());
        EXPECT_EQ(d.verlauf_grund().text(), offline.stadt().texte.tr("VL_NUR_ONLINE"));
        d.verlauf().press();
        EXPECT_FALSE(offline.karte().verlauf().visible());
        zeichne(offline, "verlauf_offline");
    }

    // An online game whose server stopped answering.
    const std::string code = sulvan::test::sende(server.base_url(), "/neu", json::object()).daten.value("code", "");
    server.stop();
    auto u = starte(server.base_url(), {{"intro", true}, {"zeitung", 999}, {"code", code}});
    ASSERT_TRUE(u->bis([&] { return u->karte().gestartet(); }));
    u->karte()._zeige_code();
    u->frame();
    EXPECT_FALSE(u->karte().code_dialog().verlauf().enabled());
    EXPECT_EQ(u->karte().code_dialog().verlauf_grund().text(), u->stadt().texte.tr("RL_OFFLINE"));
    // Once it answers again, so does the button.
    ASSERT_TRUE(server.start());
    sulvan::Online::von(u->stadt())->_lebenszeichen();
    ASSERT_TRUE(ruhig(*u));
    u->frame();
    EXPECT_TRUE(u->karte().code_dialog().verlauf().enabled());
    EXPECT_FALSE(u->karte().code_dialog().verlauf_grund().visible());
}

}  // namespace
