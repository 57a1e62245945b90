// The city map against a game server: waiting for the start-up sync, the game-code dialog,
// and the reload after an upload that the server answers with a conflict.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "core/json_lesen.h"
#include "map_umgebung.h"
#include "online/online.h"
#include "online_geraet.h"
#include "online_torserver.h"
#include "overlays/zeitung.h"
#include "support/test_server.h"

namespace {

using map_test::bildpunkt;
using map_test::Spielumgebung;
using map_test::Start;
using online_test::TorServer;

constexpr const char* EIGENER_CODE = "PALME-2222-MOEWE";

// Answers as the game server would for the codes these tests use.
TorServer::Antwort antwort(const std::string& methode, const std::string& pfad, bool& halte_neu, bool& konflikt) {
    TorServer::Antwort a;
    if (methode == "POST" && pfad == "/api/neu") {
        a.body = std::string(R"({"code": ")") + EIGENER_CODE + "\"}";
        a.halten = halte_neu;
    } else if (methode == "POST" && pfad.rfind("/api/stand/", 0) == 0) {
        if (konflikt) {
            a.status = 409;
            a.body = R"({"version": 9, "stand": {"stadt": {"muenzen": 4242, "intro": true}, "hafen": {"version": 1}}})";
        } else {
            a.body = R"({"version": 2})";
        }
    } else if (pfad.rfind("/api/stand/PALME-2222-MOEWE", 0) == 0) {
        a.body = R"({"version": 1, "stand": {}})";
    } else if (pfad == "/api/stand/LATERNE-1234-MOTTE") {
        a.status = 404;
        a.body = R"({"fehler": "unbekannt"})";
        a.halten = true;
    } else if (pfad == "/api/stand/SONNE-3333-MOND") {
        a.status = 500;
    } else if (pfad == "/api/stand/STERN-4444-WELLE") {
        a.body = R"({"version": 3, "stand": {}})";
    } else if (methode == "POST" && pfad.rfind("/api/sitzung/", 0) == 0) {
        a.body = "{}";
    } else {
        a.status = 404;
    }
    return a;
}

class MapOnline : public ::testing::Test {
protected:
    std::unique_ptr<Spielumgebung> starte(const std::string& stadt_datei = R"({"intro": true})") {
        Start s;
        s.args = {};
        s.online = true;
        s.server = server.basis();
        auto u = std::make_unique<Spielumgebung>(s, false);
        u->hp.data().write("sulvan_city.json", stadt_datei);
        u->starte(s);
        return u;
    }
    size_t anfragen() { return server.anfragen().size(); }

    bool halte_neu = false;
    bool konflikt = false;
    TorServer server{[this](const std::string& m, const std::string& p, const std::string&) {
        return antwort(m, p, halte_neu, konflikt);
    }};
};

TEST_F(MapOnline, StartUpWaitsForTheSyncWithBlankBarsAndNoWayIn) {
    halte_neu = true;
    auto u = starte();
    auto& karte = u->karte();
    auto& leisten = karte.leisten();
    u->bis([&] { return server.angekommen() > 0; });
    u->frames(20);
    EXPECT_FALSE(karte.gestartet());
    EXPECT_EQ(karte.anzahl_viertel(), 0u);
    EXPECT_EQ(leisten.muenzen().text(), "");
    EXPECT_EQ(leisten.code_knopf().caption(), "");
    EXPECT_EQ(leisten.schnell(sulvan::Schnell::Rad).caption(), "");
    EXPECT_TRUE(leisten.meldung().visible());
    EXPECT_EQ(leisten.meldung().text(), u->stadt().texte.tr("CODE_LADE"));
    // Neither the map nor the buttons lead anywhere yet; the code dialog stays shut so a code
    // switch cannot race the sync.
    u->klick(bildpunkt(700, 400));
    leisten.code_knopf().press();
    leisten.schnell(sulvan::Schnell::Hurrikan).press();
    EXPECT_EQ(karte.im_viertel, "");
    EXPECT_FALSE(karte.code_dialog().visible());

    server.oeffne();
    ASSERT_TRUE(u->bis([&] { return karte.gestartet(); }));
    EXPECT_EQ(u->stadt().code, EIGENER_CODE);
    EXPECT_EQ(karte.anzahl_viertel(), 12u);
    u->frame();
    EXPECT_FALSE(leisten.meldung().visible());
    EXPECT_NE(leisten.code_knopf().caption().find(EIGENER_CODE), std::string::npos);
    leisten.code_knopf().press();
    EXPECT_TRUE(karte.code_dialog().visible());
}

TEST_F(MapOnline, CodeDialogReportsWhatWentWrongAndKeepsTheGame) {
    auto u = starte();
    auto& karte = u->karte();
    ASSERT_TRUE(u->bis([&] { return karte.gestartet() && !u->stadt()._laedt_hoch; }));
    ASSERT_TRUE(u->bis([&] { return server.angekommen() >= 2; }));  // the new code's first upload
    u->frames(5);
    sulvan::CodeDialog& d = karte.code_dialog();
    karte.leisten().code_knopf().press();
    ASSERT_TRUE(d.visible());
    u->frame();
    EXPECT_NE(d.text().text().find(EIGENER_CODE), std::string::npos);
    const auto& tr = [&](const char* k) { return u->stadt().texte.tr(k); };

    // Nothing to send: no request at all.
    size_t vorher = anfragen();
    for (const char* leer : {"", "   "}) {
        d.feld().set_text(leer);
        d.ok().press();
        u->frames(3);
        EXPECT_EQ(anfragen(), vorher);
        EXPECT_EQ(d.fehler().text(), "");
    }
    // Not code-shaped: unknown without asking.
    d.feld().set_text("12345678");
    d.uebernehmen();
    u->frames(3);
    EXPECT_EQ(d.fehler().text(), tr("CODE_UNBEKANNT"));
    EXPECT_EQ(anfragen(), vorher);
    // Typing clears the error line.
    d.feld().set_text("l", true);
    EXPECT_EQ(d.fehler().text(), "");

    // Typed loosely and submitted: normalised, and loading while the server is asked; a second
    // press meanwhile sends nothing more.
    d.feld().set_text("laterne 1234 motte");
    d.uebernehmen();
    ASSERT_TRUE(u->bis([&] { return server.angekommen() > static_cast<int>(vorher); }));
    EXPECT_EQ(d.feld().text(), "LATERNE-1234-MOTTE");
    EXPECT_EQ(d.fehler().text(), tr("CODE_LADE"));
    EXPECT_TRUE(d.fragt());
    d.ok().press();
    server.oeffne();
    ASSERT_TRUE(u->bis([&] { return !d.fragt(); }));
    EXPECT_EQ(d.fehler().text(), tr("CODE_UNBEKANNT"));
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(anfragen(), vorher + 1);

    // The server fails: offline, and the game is untouched.
    d.feld().set_text("SONNE-3333-MOND");
    d.uebernehmen();
    ASSERT_TRUE(u->bis([&] { return !d.fragt(); }));
    EXPECT_EQ(d.fehler().text(), tr("CODE_OFFLINE"));
    EXPECT_EQ(u->stadt().code, EIGENER_CODE);
    u->frame();
    EXPECT_EQ(u->spiel->neu_geladen(), 0);

    // "Close" leaves everything as it was.
    d.zu().press();
    EXPECT_FALSE(d.visible());
    EXPECT_EQ(u->stadt().code, EIGENER_CODE);
}

TEST_F(MapOnline, AcceptedCodeReloadsTheMapWithTheNewGame) {
    auto u = starte();
    auto& karte = u->karte();
    ASSERT_TRUE(u->bis([&] { return karte.gestartet(); }));
    karte._zeige_code();
    karte.code_dialog().feld().set_text("stern-4444-welle");
    karte.code_dialog().uebernehmen();
    ASSERT_TRUE(u->bis([&] { return u->spiel->neu_geladen() == 1; }));
    EXPECT_EQ(u->stadt().code, "STERN-4444-WELLE");
    ASSERT_TRUE(u->bis([&] { return u->karte().gestartet(); }));
    u->frame();
    EXPECT_FALSE(u->karte().code_dialog().visible());
    EXPECT_TRUE(u->karte().leisten().meldung().visible());
    EXPECT_EQ(u->karte().leisten().meldung().text(), u->stadt().texte.tr("CODE_UEBERNOMMEN"));
}

TEST_F(MapOnline, UploadConflictReloadsEverythingAndSaysSoForSixSeconds) {
    auto u = starte(std::string(R"({"intro": true, "version": 1, "code": ")") + EIGENER_CODE + "\"}");
    ASSERT_TRUE(u->bis([&] { return u->karte().gestartet(); }));
    EXPECT_TRUE(u->karte().viertel("hafen")->neu_gestartet());
    u->stadt().muenzen = 10;
    konflikt = true;
    // The upload tick comes within 30 seconds of a change.
    u->stadt().speichere();
    for (int i = 0; i < 130 && u->spiel->neu_geladen() == 0; ++i) {
        u->frame(0.25);
        u->bis([&] { return u->hp.http().running() == 0; });
    }
    ASSERT_EQ(u->spiel->neu_geladen(), 1);
    ASSERT_TRUE(u->bis([&] { return u->karte().gestartet(); }));
    EXPECT_DOUBLE_EQ(u->stadt().muenzen, 4242);
    EXPECT_EQ(u->stadt().version, 9);
    // The rebuilt harbour read the file the server sent.
    EXPECT_FALSE(u->karte().viertel("hafen")->neu_gestartet());

    const ui::Label& zeile = u->karte().leisten().meldung();
    u->frame();
    EXPECT_TRUE(zeile.visible());
    EXPECT_EQ(zeile.text(), u->stadt().texte.tr("CODE_UEBERNOMMEN"));
    for (int i = 0; i < 57; ++i) u->frame(0.1);
    EXPECT_TRUE(zeile.visible());
    for (int i = 0; i < 4; ++i) u->frame(0.1);
    EXPECT_FALSE(zeile.visible());
}

// The browser test in a page opened with the "browsertest" query: one line, no intro, no paper.
class MapBrowsertest : public ::testing::Test {
protected:
    void SetUp() override {
        seite.browser = true;
        seite.adresse_query = "browsertest";
        hp.data().write("sulvan_city.json", R"({"intro": false, "zeitung": 0})");
    }
    void TearDown() override {
        engine::Scheduler::instance().reset();
        spiel.reset();
    }
    // Runs the game until its line is out (or a bound of frames passes).
    void lauf() {
        sulvan::Spiel::Optionen o;
        o.viertel = map_test::probe_liste(log, map_test::alle_ids());
        o.seed = 3;
        o.server = server.basis();
        o.ausgabe = [this](const std::string& z) { zeilen.push_back(z); };
        o.ende = [](int) {};
        spiel = std::make_unique<sulvan::Spiel>(plattform, std::move(o));
        auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (zeilen.empty() && std::chrono::steady_clock::now() < ende) {
            engine::run_frame(plattform, *spiel, {}, 1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int i = 0; i < 30; ++i) engine::run_frame(plattform, *spiel, {}, 1.0 / 60);
    }

    int markt_status = 200;
    std::string markt_body = R"({"angebote": [], "mein_name": ""})";
    int stand_status = 404;
    std::string rangliste_body = R"({"kategorien": {}, "spieler": 0})";
    TorServer server{[this](const std::string&, const std::string& pfad, const std::string&) {
        TorServer::Antwort a;
        if (pfad.rfind("/api/rangliste", 0) == 0) {
            a.body = rangliste_body;
        } else if (pfad == "/api/markt?code=KOKO-7351-KOKO") {
            a.status = markt_status;
            a.body = markt_body;
        } else if (pfad == "/api/stand/BOJE-8264-WOLKE") {
            a.status = stand_status;
            a.body = stand_status == 200 ? R"({"version": 1, "stand": {}})" : "{}";
        } else {
            a.status = 404;
        }
        return a;
    }};
    engine::HeadlessPlatform hp;
    online_test::TestSeite seite;
    engine::Platform plattform{hp.canvas(),    hp.input(), hp.audio(), hp.http(),     hp.data(),
                               hp.resources(), hp.clock(), seite,      engine::Args{}};
    map_test::Protokoll log;
    std::unique_ptr<sulvan::Spiel> spiel;
    std::vector<std::string> zeilen;
};

TEST_F(MapBrowsertest, AllWellGivesOneOkLineAndNeitherIntroNorNewspaper) {
    lauf();
    EXPECT_EQ(zeilen, std::vector<std::string>{"BROWSERTEST OK"});
    EXPECT_FALSE(spiel->karte().intro().visible());
    EXPECT_FALSE(spiel->karte().zeitung()->visible());
    // Every district was checked; the street trade is not part of this test.
    for (const char* id : {"wohnungen", "strand", "ranch"})
        EXPECT_NE(std::find(log.ereignisse.begin(), log.ereignisse.end(), std::string("pruefe ") + id),
                  log.ereignisse.end())
            << id;
    EXPECT_EQ(std::find(log.ereignisse.begin(), log.ereignisse.end(), "pruefe strassenhandel"), log.ereignisse.end());
    // The run plays in memory: the page's game keeps its file.
    EXPECT_EQ(hp.data().read("sulvan_city.json"), std::string(R"({"intro": false, "zeitung": 0})"));
}

TEST_F(MapBrowsertest, EveryFailureIsListedInTheOneLine) {
    log.fehler["hafen"] = {"boot weg"};
    log.fehler["wohnungen"] = {"w1", "w2"};
    rangliste_body = R"({"spieler": 0})";
    markt_status = 500;
    stand_status = 200;
    lauf();
    EXPECT_EQ(zeilen, std::vector<std::string>{
                          "BROWSERTEST FEHLER [wohnungen [w1, w2], hafen [boot weg], rangliste leer/unlesbar, "
                          "markt unlesbar (status 500), unbekannter code ergibt 200 statt 404]"});
}

// Two games side by side on one real server, as two browser profiles on one machine: the
// second takes the first one's game over with its code while the first still plays.
TEST(MapZweiGeraete, TakingAGameOverByItsCodeLocksOnlyTheOtherDevice) {
    sulvan::test::TestServer server;
    ASSERT_TRUE(server.start());
    Start s;
    s.args = {};
    s.online = true;
    s.server = server.base_url();
    auto spiel = [&] {
        ++s.seed;  // a device id of its own
        auto u = std::make_unique<Spielumgebung>(s, false);
        u->hp.data().write("sulvan_city.json", R"({"intro": true, "zeitung": 99})");
        u->starte(s);
        return u;
    };
    // Each game runs its frames with the city it owns as the running one.
    auto frames = [](Spielumgebung& u, int n, double dt) {
        for (int i = 0; i < n; ++i) {
            sulvan::Stadt = &u.stadt();
            u.frame(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    auto bis = [&](Spielumgebung& u, auto fertig) {
        for (int i = 0; i < 400 && !fertig(); ++i) frames(u, 1, 1.0 / 60);
        return fertig();
    };
    auto gesperrt = [](Spielumgebung& u) { return u.stadt().fremd_offen; };
    // The city's 30-second ticks at once (heartbeat and upload), then frames for the answers.
    auto herzschlag = [&](Spielumgebung& u) {
        sulvan::Stadt = &u.stadt();
        u.stadt().update(sulvan::LEBENSZEICHEN_ALLE);
        frames(u, 60, 1.0 / 60);
    };

    auto a = spiel();
    ASSERT_TRUE(bis(*a, [&] { return a->karte().gestartet() && !a->stadt().code.empty(); }));
    herzschlag(*a);  // holds the code for this device
    const std::string code = a->stadt().code;

    auto b = spiel();
    ASSERT_TRUE(bis(*b, [&] { return b->karte().gestartet(); }));
    b->karte()._zeige_code();
    b->karte().code_dialog().feld().set_text(code);
    b->karte().code_dialog().uebernehmen();
    ASSERT_TRUE(bis(*b, [&] { return b->spiel->neu_geladen() == 1 && b->karte().gestartet(); }));
    frames(*b, 2, 1.0 / 60);
    EXPECT_EQ(b->stadt().code, code);
    EXPECT_EQ(b->karte().leisten().meldung().text(), b->stadt().texte.tr("CODE_UEBERNOMMEN"));
    EXPECT_FALSE(gesperrt(*b)) << "the device that took the game over holds it";

    // The first device learns it at its next heartbeat; the second plays on.
    herzschlag(*a);
    ASSERT_TRUE(bis(*a, [&] { return gesperrt(*a); }));
    herzschlag(*b);
    EXPECT_FALSE(gesperrt(*b));
    sulvan::Stadt = nullptr;
}

}  // namespace
