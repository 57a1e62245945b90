// Two whole games on one local game server, one after the other, trade through the restaurant's
// market window: the first offers crabs from its restaurant, tomatoes from its farm and own store
// and a lantern street from its street trade; the second opens the market from the newspaper's
// link and the map's button, buys the street on credit into its lantern street and the goods
// into its restaurant, and serves a guest with them; the first, started again, collects what it
// earned once.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <tuple>

#include "core/stadt_daten.h"
#include "core/ton_schicht.h"
#include "districts/farm/farm_modell.h"
#include "districts/laternen/laternen_ansicht.h"
#include "districts/restaurant/markt_modell.h"
#include "districts/restaurant/restaurant_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "map/spiel.h"
#include "map/stadt_karte.h"
#include "support/test_server.h"
#include "support/testbilder.h"
#include "ui/button.h"
#include "ui/label.h"

namespace {

using sulvan::GastZustand;
using sulvan::MarktAktion;
using sulvan::RestaurantAnsicht;
namespace r = sulvan::restaurant;

// One player's game on a headless platform of its own, played against the test's server.
// Frames run without drawing: only the answers, the waiting coroutines and the update.
struct Spieler {
    explicit Spieler(std::string basis, uint64_t seed) : basis_(std::move(basis)), seed_(seed) {}
    ~Spieler() { ende(); }

    void starte() {
        sulvan::Spiel::Optionen o;
        o.seed = seed_++;
        o.server = basis_;
        o.ende = [](int) {};
        o.ausgabe = [](const std::string&) {};
        spiel = std::make_unique<sulvan::Spiel>(hp.platform(), std::move(o));
    }
    void ende() {
        // Coroutines may point into the game, so they go first.
        engine::Scheduler::instance().reset();
        spiel.reset();
    }
    void frame(double dt = 1.0 / 30) {
        hp.http().poll();
        engine::Scheduler::instance().run_frame(dt);
        hp.clock().advance(dt);
        spiel->update(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    template <class F>
    bool bis(F fertig) {
        const auto ende_zeit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fertig()) {
            if (std::chrono::steady_clock::now() > ende_zeit) return false;
            frame();
        }
        return true;
    }
    void sekunden(double s) {
        for (double t = 0; t < s; t += 1.0 / 30) frame();
    }

    sulvan::StadtKarte& karte() { return spiel->karte(); }
    sulvan::StadtDaten& stadt() { return spiel->stadt(); }
    RestaurantAnsicht& restaurant() { return *dynamic_cast<RestaurantAnsicht*>(karte().viertel("restaurant")); }
    sulvan::LaternenViertel& laternen() { return *dynamic_cast<sulvan::LaternenViertel*>(karte().viertel("laternen")); }
    sulvan::FarmModell& farm() { return static_cast<sulvan::FarmModell&>(karte().viertel("farm")->modell()); }
    sulvan::Markt& markt() { return restaurant().modell().markt(); }
    // The whole screen as the player sees it, into the test picture folder.
    void bild(const std::string& name) {
        frame();
        hp.canvas().begin_frame();
        hp.canvas().clear();
        spiel->draw(hp.canvas());
        hp.canvas().save_png(testbilder::pfad(name));
    }
    sulvan::MarktFenster& fenster() { return restaurant().markt_fenster(); }
    bool markt_ruhig() { return !markt().laedt && !markt().holt; }
    // The list line offering a ware, and a button of it, as the window shows them.
    ui::Button* knopf(std::string_view ware, size_t nr) {
        for (size_t i = 0; i < markt().zeilen.size(); ++i)
            if (markt().zeilen[i].angebot.ware == ware && !markt().zeilen[i].angebot.eigen)
                return nr < fenster().listen_knoepfe()[i].size() ? fenster().listen_knoepfe()[i][nr] : nullptr;
        return nullptr;
    }

    engine::HeadlessPlatform hp;
    std::unique_ptr<sulvan::Spiel> spiel;

private:
    std::string basis_;
    uint64_t seed_;
};

TEST(RestaurantKarte, ZweiSpieleHandelnWarenUndEineStrasse) {
    sulvan::test::TestServer server;
    ASSERT_TRUE(server.start());

    // --- the seller
    Spieler b(server.base_url(), 21);
    b.starte();
    ASSERT_TRUE(b.bis([&] { return b.karte().gestartet() && b.karte().viertel("restaurant"); }));
    ASSERT_FALSE(b.stadt().code.empty());
    b.stadt().texte.setze_sprache("de");
    b.restaurant().modell().gib("krabbe", 6);
    b.restaurant().modell().gib("tomate", 2);
    b.farm().lager[sulvan::farm::nr(sulvan::farm::Sorte::Tomate)] = 3;

    b.karte().leisten().schnell(sulvan::Schnell::Markt).press();
    ASSERT_TRUE(b.fenster().visible());
    ASSERT_TRUE(b.bis([&] { return b.markt_ruhig() && b.markt().status_schluessel() == "M_STATUS"; }));
    EXPECT_EQ(b.fenster().reihe(0).label->text(), "Tomaten: 5");
    for (auto [reihe, menge, preis] : {std::tuple{3, 6, 4}, std::tuple{0, 5, 2}}) {
        sulvan::MarktFenster::Reihe& zeile = b.fenster().reihe(static_cast<size_t>(reihe));
        zeile.menge->set_value(menge);
        zeile.preis->set_value(preis);
        ASSERT_FALSE(zeile.anbieten->disabled());
        zeile.anbieten->press();
        ASSERT_TRUE(b.bis([&] { return b.markt_ruhig(); }));
        EXPECT_EQ(b.markt().status_schluessel(), "M_ANGEBOTEN");
    }
    // The tomatoes came from the farm first, the rest from the restaurant's own store.
    EXPECT_EQ(b.farm().lager[sulvan::farm::nr(sulvan::farm::Sorte::Tomate)], 0);
    EXPECT_EQ(b.restaurant().modell().bestand("tomate"), 0);
    EXPECT_EQ(b.restaurant().modell().bestand("krabbe"), 0);

    // A smart street goes to the market through the lantern street's own trade.
    sulvan::LaternenViertel& lb = b.laternen();
    lb.modell.strassen[0].gefeiert = true;
    lb.modell.strassen.push_back(lb.modell._neue_strasse(1));
    lb.modell._gehe_zu(0);
    lb.handel.setze_preis(1080);
    engine::spawn(lb.handel._anbieten());
    ASSERT_TRUE(b.bis([&] { return !lb.handel.anfrage_laeuft; }));
    EXPECT_EQ(lb.modell.strassen.size(), 1u);
    b.ende();

    // --- the buyer
    Spieler a(server.base_url(), 41);
    a.starte();
    ASSERT_TRUE(a.bis([&] { return a.karte().gestartet() && a.karte().viertel("restaurant"); }));
    a.stadt().texte.setze_sprache("de");
    a.stadt().muenzen = 300;
    const size_t strassen = a.laternen().modell.strassen.size();

    // The newspaper's market link opens the window over the map; the map takes no click meanwhile.
    a.karte()._hinbringen("markt");
    ASSERT_TRUE(a.fenster().visible());
    ASSERT_TRUE(a.bis([&] { return a.markt_ruhig() && a.markt().status_schluessel() == "M_STATUS"; }));
    ASSERT_EQ(a.fenster().listen_texte().size(), 3u);
    a.bild("restaurant_markt_liste_de.png");
    ASSERT_NE(a.knopf("strasse", 1), nullptr);
    EXPECT_TRUE(a.knopf("strasse", 0)->disabled());
    EXPECT_EQ(a.knopf("strasse", 1)->caption(), "Auf Kredit (216 T an)");
    a.knopf("strasse", 1)->press();
    ASSERT_TRUE(a.bis([&] { return a.markt_ruhig(); }));
    EXPECT_EQ(a.markt().status_schluessel(), "M_STRASSE_GEKAUFT");
    EXPECT_EQ(a.laternen().modell.strassen.size(), strassen + 1);
    EXPECT_DOUBLE_EQ(a.stadt().muenzen, 84);
    EXPECT_EQ(a.stadt().kredit.rest, 864);

    for (std::string_view ware : {"krabbe", "tomate"}) {
        ASSERT_NE(a.knopf(ware, 1), nullptr) << ware;
        a.knopf(ware, 1)->press();  // all of them
        ASSERT_TRUE(a.bis([&] { return a.markt_ruhig(); }));
        EXPECT_EQ(a.markt().status_schluessel(), "M_GEKAUFT");
    }
    EXPECT_EQ(a.restaurant().modell().eigener_bestand("krabbe"), 6);
    EXPECT_EQ(a.restaurant().modell().eigener_bestand("tomate"), 5);
    EXPECT_DOUBLE_EQ(a.stadt().muenzen, 84 - 24 - 10);
    a.fenster().zu().press();

    // The bought goods feed a guest.
    a.karte()._betrete("restaurant");
    a.sekunden(2.2);
    auto& m = a.restaurant().modell();
    int tisch = -1;
    for (int i = 0; i < r::TISCHE; ++i)
        if (m.tische[static_cast<size_t>(i)].zustand == GastZustand::Warten) tisch = i;
    ASSERT_GE(tisch, 0);
    m.tische[static_cast<size_t>(tisch)].gericht = r::gericht_von("burger");
    const double vor_dem_essen = a.stadt().muenzen;
    ASSERT_TRUE(m.klick({r::TISCHE_X[static_cast<size_t>(tisch)], 600}));
    a.sekunden(3.2);
    EXPECT_EQ(m.tische[static_cast<size_t>(tisch)].zustand, GastZustand::Isst);
    EXPECT_GE(a.stadt().muenzen - vor_dem_essen, 12);
    a.ende();

    // --- the seller again: its proceeds arrive once, five seconds after the start.
    b.starte();
    ASSERT_TRUE(b.bis([&] { return b.karte().gestartet() && b.karte().viertel("restaurant"); }));
    b.stadt().texte.setze_sprache("de");
    b.sekunden(4.8);
    const double vorher = b.stadt().muenzen;  // the other districts earn meanwhile too
    ASSERT_TRUE(b.bis([&] { return !b.stadt().ton_schicht().nachricht_zeile().text().empty(); }));
    ASSERT_TRUE(b.bis([&] { return b.markt_ruhig(); }));
    EXPECT_NEAR(b.stadt().muenzen - vorher, 1080 + 24 + 10, 2);
    EXPECT_EQ(b.stadt().ton_schicht().nachricht_zeile().text().rfind("Markt: 1.114 Taler eingenommen  ·  ", 0), 0u)
        << b.stadt().ton_schicht().nachricht_zeile().text();
    b.stadt().nachricht_zeigen("");
    const double danach = b.stadt().muenzen;
    b.sekunden(46);  // the next collection finds nothing
    ASSERT_TRUE(b.bis([&] { return b.markt_ruhig(); }));
    EXPECT_EQ(b.stadt().ton_schicht().nachricht_zeile().text(), "");
    EXPECT_LT(b.stadt().muenzen - danach, 100);
}

}  // namespace
