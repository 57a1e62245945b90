// The bot hire window: tariffs against the coins, the hire's end in notice, status and map
// button, the report, the lock screen, and the upload after hiring (real reference server).
#include "overlays/bot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/ton_schicht.h"
#include "online_geraet.h"
#include "support/test_server.h"

namespace {

using nlohmann::json;
using online_test::Geraet;

// In seconds, the unit of bot.bis and of the test clock.
constexpr double STUNDE = 3600;

// A city with the real text table, a local clock two hours ahead of UTC, and the window.
class OverlaysBot : public ::testing::Test {
protected:
    void SetUp() override {
        // With local time two hours off UTC, an end time shown in UTC by mistake fails against
        // ortszeit().
        g.hp.clock().set_utc_offset(2 * 3600);
        g.starte();
        sulvan::Stadt = g.stadt.get();
        fenster = std::make_unique<sulvan::BotFenster>(*g.stadt);
    }
    void TearDown() override {
        // The window refers to g.stadt, so it goes first; the scheduler is emptied while g is
        // still alive.
        fenster.reset();
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
    double jetzt() { return g.hp.clock().now(); }
    // "HH:MM" of a Unix time in the test's local time, worked out independently.
    std::string ortszeit(double unix_s) {
        // The offset must match the one in SetUp. Example: 23:30 UTC is second 84600 of the day,
        // plus 7200 gives 91800, which is minute 1530; modulo 1440 leaves 90, so "01:30".
        int64_t s = static_cast<int64_t>(unix_s) + 2 * 3600;
        int minuten = static_cast<int>((s / 60) % (24 * 60));
        char puffer[8];
        std::snprintf(puffer, sizeof puffer, "%02d:%02d", minuten / 60, minuten % 60);
        return puffer;
    }

    // No server runs for these tests; the ones that upload use OverlaysBotServer further down.
    Geraet g{"http://127.0.0.1:9/api"};
    std::unique_ptr<sulvan::BotFenster> fenster;
};

// The rows sit on both sides of each price, 20, 60 and 150, and show that having exactly the price
// is enough: 59 leaves the second tariff closed, 60 opens it.
TEST_F(OverlaysBot, TarifeNachGuthaben) {
    struct Fall {
        double muenzen;
        std::array<bool, 3> frei;
    };
    const Fall faelle[] = {
        {0, {false, false, false}}, {19.5, {false, false, false}}, {20, {true, false, false}},
        {59, {true, false, false}}, {60, {true, true, false}},     {149.99, {true, true, false}},
        {150, {true, true, true}},
    };
    for (const Fall& f : faelle) {
        g.stadt->muenzen = f.muenzen;
        // Shown anew for each row, so that the buttons are set from the new coins.
        fenster->zeige();
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(!fenster->tarif(i).disabled(), f.frei[i]) << f.muenzen << " #" << i;
    }
    EXPECT_EQ(fenster->tarif(1).caption(), sulvan::trf("BOT_TARIF", {8, 60}));
}

TEST_F(OverlaysBot, VerlaengerungInMeldungStatusUndKartenknopf) {
    g.stadt->muenzen = 100;
    // An hour is still left on the running hire, so the test can tell extending from starting
    // over.
    g.stadt->bot.bis = jetzt() + 1 * STUNDE;
    fenster->zeige();
    EXPECT_EQ(fenster->bild_pfad(), sulvan::BILD_BOT);
    fenster->tarif(1).press();

    // The 8 hours are added to the old end and not to now: 1 + 8 = 9 hours from now. The price of
    // 60 leaves 100 - 60 = 40 coins.
    const double ende = jetzt() + 9 * STUNDE;
    EXPECT_DOUBLE_EQ(g.stadt->bot.bis, ende);
    EXPECT_DOUBLE_EQ(g.stadt->muenzen, 40);
    const std::string uhr = ortszeit(ende);
    EXPECT_EQ(fenster->bis_text(), uhr);
    EXPECT_EQ(sulvan::bot_bis_text(*g.stadt), uhr);  // what the map's bot button shows
    EXPECT_EQ(g.stadt->ton_schicht().nachricht_zeile().text(), sulvan::trf("BOT_GEMIETET", {uhr}));
    EXPECT_EQ(fenster->status().text(), sulvan::trf("BOT_AKTIV", {uhr, 9.0}));
    EXPECT_NE(fenster->status().text().find(uhr), std::string::npos);

    // With 40 Taler left the 8-hour tariff is now closed; a press that cannot pay changes nothing.
    EXPECT_TRUE(fenster->tarif(1).disabled());
    // Called directly, past the disabled button, so that the check inside _mieten is tested as
    // well.
    fenster->_mieten(1);
    EXPECT_DOUBLE_EQ(g.stadt->bot.bis, ende);
    EXPECT_DOUBLE_EQ(g.stadt->muenzen, 40);

    // The status counts down as time goes on.
    g.hp.clock().advance(1.5 * STUNDE);
    // 9 - 1.5 = 7.5 hours are left, while the end time in the text stays the same.
    fenster->update(0);
    EXPECT_EQ(fenster->status().text(), sulvan::trf("BOT_AKTIV", {uhr, 7.5}));
}

TEST_F(OverlaysBot, BerichtInFesterReihenfolgeUndLeeren) {
    // The lines come out as tomaten, krabben, muell, which is neither the order given here nor the
    // alphabet, so the window has an order of its own. An entry with count 0 and an unknown key
    // get no line.
    g.stadt->bot.bericht = {{"muell", 2}, {"tomaten", 5}, {"eier", 0}, {"krabben", 3}, {"fremd", 9}};
    fenster->zeige();
    EXPECT_EQ(fenster->bericht().text(), sulvan::tr("BOT_BERICHT") + "\n" + sulvan::trf("BOT_B_TOMATEN", {5}) + "\n" +
                                             sulvan::trf("BOT_B_KRABBEN", {3}) + "\n" +
                                             sulvan::trf("BOT_B_MUELL", {2}));
    EXPECT_TRUE(fenster->leeren().visible());

    // Emptying takes effect without an update in between and is saved by the press itself; the
    // file is read back to prove it.
    fenster->leeren().press();
    EXPECT_EQ(fenster->bericht().text(), sulvan::tr("BOT_BERICHT_LEER"));
    EXPECT_FALSE(fenster->leeren().visible());
    EXPECT_TRUE(g.stadt->bot.bericht.empty());
    json datei = g.json_datei("sulvan_city.json");
    EXPECT_TRUE(datei["bot"]["bericht"].empty()) << datei.dump();

    // Work reported while the window is open shows in the next frame.
    g.stadt->bot_melde("gegossen", 4);
    // The button for emptying was hidden with the empty report and has to return together with the
    // first new line.
    fenster->update(0);
    EXPECT_EQ(fenster->bericht().text(), sulvan::tr("BOT_BERICHT") + "\n" + sulvan::trf("BOT_B_GEGOSSEN", {4}));
    EXPECT_TRUE(fenster->leeren().visible());
}

TEST_F(OverlaysBot, SchlaeftUnterDerSperreUndNachDemEnde) {
    g.stadt->bot.bis = jetzt() + STUNDE;
    fenster->zeige();
    EXPECT_EQ(fenster->bild_pfad(), sulvan::BILD_BOT);

    // The hire still has an hour to run here, so the lock alone puts the bot to sleep.
    g.stadt->fremd_offen = true;
    fenster->update(0);
    EXPECT_EQ(fenster->bild_pfad(), sulvan::BILD_BOT_SCHLAF);
    EXPECT_EQ(fenster->status().text(), sulvan::tr("BOT_SCHLAEFT"));

    g.stadt->fremd_offen = false;
    // Now equals bis exactly, and the bot already counts as asleep: the end is not part of the
    // hire.
    g.hp.clock().advance(STUNDE);
    fenster->update(0);
    EXPECT_EQ(fenster->bild_pfad(), sulvan::BILD_BOT_SCHLAF);
    EXPECT_EQ(fenster->status().text(), sulvan::tr("BOT_SCHLAEFT"));
}

TEST_F(OverlaysBot, SpracheUndSchliessen) {
    fenster->zeige();
    const std::string titel = fenster->titel().text();
    const std::string zu = fenster->zu().caption();
    g.stadt->wechsle_sprache();
    // Captions are refreshed by the window's update, so the switch needs one before the checks.
    // The old texts were copied beforehand to prove that they really changed.
    fenster->update(0);
    EXPECT_NE(fenster->titel().text(), titel);
    EXPECT_NE(fenster->zu().caption(), zu);
    EXPECT_EQ(fenster->titel().text(), sulvan::tr("BOT_TITEL"));
    fenster->zu().press();
    EXPECT_FALSE(fenster->visible());
}

// Draws the window asleep with an empty report and at work with a filled one.
TEST_F(OverlaysBot, ZeichnetSichFertig) {
    g.stadt->muenzen = 75;
    for (bool aktiv : {false, true}) {
        g.stadt->bot.bis = aktiv ? jetzt() + 5.25 * STUNDE : 0;
        g.stadt->bot.bericht =
            aktiv ? std::map<std::string, int64_t, std::less<>>{{"orangen", 48}, {"muell", 12}, {"ausgefahren", 3}}
                  : std::map<std::string, int64_t, std::less<>>{};
        // Switches when the language does not suit the pass: asleep is drawn in English, at work
        // in the other language, whichever one was set before.
        if ((g.stadt->texte.sprache() == "en") == aktiv) g.stadt->wechsle_sprache();
        fenster->zeige();
        engine::OffscreenCanvas& c = g.hp.canvas();
        ui::LayerStack stapel(&c, &g.hp.input());  // measures text as the game does
        stapel.attach(*fenster, 60);
        stapel.update(0);
        c.begin_frame();
        c.clear(engine::Color::hex("#3050a0"));
        stapel.draw(c);
        // The picture is drawn in its box on the left of the panel.
        engine::Rect r = fenster->bild().global_rect();
        // Compares every fourth pixel of the box with its top left one and stops at the first
        // difference, so a box of one flat colour fails.
        bool gemalt = false;
        for (int y = static_cast<int>(r.y); y < r.y + r.h && !gemalt; y += 4)
            for (int x = static_cast<int>(r.x); x < r.x + r.w && !gemalt; x += 4)
                gemalt = c.pixel(x, y) != c.pixel(static_cast<int>(r.x), static_cast<int>(r.y));
        EXPECT_TRUE(gemalt) << fenster->bild_pfad();
        // Pictures are written only if the variable names a folder; the checks above run either
        // way.
        if (const char* ordner = std::getenv("SULVAN_FOTO_DIR"))
            c.save_png(std::string(ordner) + "/bot_" + (aktiv ? "arbeitet" : "schlaeft") + ".png");
    }
}

// ---------------------------------------------------------------- upload after hiring

class OverlaysBotServer : public ::testing::Test {
protected:
    // A failed assertion here makes gtest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(server.start()); }
    // The device is a local of the test body and is already gone here, so the global pointer must
    // not be carried into the next test.
    void TearDown() override {
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
    sulvan::test::TestServer server;
};

TEST_F(OverlaysBotServer, MietenMitCodeLaedtHochOhneCodeNicht) {
    Geraet g(server.base_url());
    g.starte();
    sulvan::Stadt = g.stadt.get();
    sulvan::BotFenster fenster(*g.stadt);
    g.stadt->muenzen = 500;

    // Without a code: hired locally, nothing goes out.
    fenster.zeige();
    // The cheapest tariff, 20 of the 500 coins, which leaves enough for the dearest one further
    // down.
    fenster.tarif(0).press();
    EXPECT_GT(g.stadt->bot.bis, 0);
    EXPECT_EQ(g.hp.http().running(), 0);
    EXPECT_FALSE(g.stadt->_laedt_hoch);

    // The first sync fetches the code that the city lacked until now.
    ASSERT_TRUE(online_test::warte({&g}, g.online->abgleichen()));
    ASSERT_TRUE(online_test::ruhig({&g}));
    const std::string code = g.stadt->code;
    ASSERT_FALSE(code.empty());
    // Read once the device is idle, so that the first upload cannot pass for the one the hire
    // starts.
    const int64_t version = g.stadt->version;

    // With a code: the hire starts an upload at once, and its end reaches the server.
    fenster.tarif(2).press();
    // Checked right after the press, before anything waits: either a request is already running or
    // the upload is marked as under way.
    EXPECT_TRUE(g.hp.http().running() > 0 || g.stadt->_laedt_hoch);
    ASSERT_TRUE(online_test::ruhig({&g}));
    json online = sulvan::test::hole(server.base_url(), "/stand/" + code).daten;
    EXPECT_GT(online.value("version", 0), version);
    EXPECT_DOUBLE_EQ(online["stand"]["stadt"]["bot"].value("bis", 0.0), g.stadt->bot.bis);
}

}  // namespace
