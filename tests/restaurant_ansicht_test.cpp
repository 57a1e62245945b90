// The restaurant screen run headless with the real text table and pictures, the real farm as a
// neighbour store: a new restaurant tried as a player would (empty stores, a guest who cannot
// be served, goods from the farm, cooking by a click, the pay), the menu and store box, the
// market window opened from the bar (offline: nothing to buy, offer buttons off), and leaving.
// Renders go to the test picture folder to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/stadt_daten.h"
#include "districts/farm/farm_modell.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/restaurant/markt_modell.h"
#include "districts/restaurant/restaurant_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/viertel_schirm.h"
#include "ui/button.h"
#include "ui/label.h"

namespace {

using sulvan::GastZustand;
using sulvan::RestaurantAnsicht;
namespace r = sulvan::restaurant;

struct RestaurantSchirm : sulvan::test::ViertelSchirm<RestaurantAnsicht> {
    RestaurantSchirm()
        : ViertelSchirm(
              {.seed = 11, .takt = 1.0 / 30, .zaehlung = sulvan::test::Zaehlung::Gerundet, .nachlauf_s = 0.04}) {}
    sulvan::FarmModell farm{4};

    // The farm's empty stores are where the kitchen takes its vegetables from.
    void vor_start() override {
        farm._neu();
        farm.lager = {};
        sulvan::Nachbarschaft n;
        n.lager = {{"farm", farm.als_lager()}};
        v->setze_nachbarn(n);
    }
    int64_t& farm_tomaten() { return farm.lager[sulvan::farm::nr(sulvan::farm::Sorte::Tomate)]; }
    // Seats a guest with a dish, as a new guest would sit down.
    void setze(int tisch, std::string_view g, int bild = 0, double t = 0) {
        m().tische[static_cast<size_t>(tisch)] = {bild, r::gericht_von(g), GastZustand::Warten, t};
    }
};

TEST_F(RestaurantSchirm, NeuerSpielerBedientGaesteAusDenLagern) {
    EXPECT_FALSE(v->fenster_offen);  // no intro: the restaurant opens at once
    EXPECT_EQ(v->leiste().titel_label().text(), "Restaurant");
    EXPECT_EQ(v->markt_knopf().caption(), "Markt");
    EXPECT_EQ(v->leiste().hinweis_label().text(), "Klicke auf einen wartenden Gast, um sein Gericht zu kochen.");
    EXPECT_FALSE(v->leiste().aufgabe_box().visible());  // no tasks, no status line

    // Two seconds after entering the first guest sits down; with nothing in store nothing can
    // be cooked, and the click says what is missing and where to get it.
    frames(1.9);
    EXPECT_TRUE(std::all_of(m().tische.begin(), m().tische.end(),
                            [](const sulvan::Gast& g) { return g.zustand == GastZustand::Frei; }));
    frames(0.2);
    int tisch = -1;
    for (int i = 0; i < r::TISCHE; ++i)
        if (m().tische[static_cast<size_t>(i)].zustand == GastZustand::Warten) tisch = i;
    ASSERT_GE(tisch, 0);
    EXPECT_FALSE(v->gericht_zeile(tisch).empty());
    EXPECT_TRUE(klick({r::TISCHE_X[static_cast<size_t>(tisch)], 600}));
    ASSERT_FALSE(v->schwebend.empty());
    EXPECT_EQ(v->schwebend.back().text.rfind("Fehlt: ", 0), 0u) << v->schwebend.back().text;
    frames(0.1);
    EXPECT_EQ(v->leiste().hinweis_label().text(), "Zutaten fehlen? Auf dem Markt kannst du sie kaufen.");

    // The farm harvested: the menu turns the soup green, a guest orders it and is served from
    // the farm's store.
    farm_tomaten() = 6;
    EXPECT_TRUE(v->menue_zelle(*r::gericht_von("suppe")).kochbar);
    EXPECT_FALSE(v->menue_zelle(*r::gericht_von("saft")).kochbar);
    EXPECT_EQ(v->menue_zelle(*r::gericht_von("krabbensalat")).name, "Krabbensalat – 22");
    EXPECT_EQ(v->menue_zelle(*r::gericht_von("krabbensalat")).zutaten, "(2 Krabben, 2 Tomaten)");
    EXPECT_EQ(v->menue_zelle(*r::gericht_von("eisbecher")).zutaten, "(je 1 Vanille, Schoko, Erdbeere)");
    m().tische = {};
    setze(1, "suppe", 2);
    setze(0, "krabbensalat", 1, 12);
    m().tische[2] = {3, r::gericht_von("saft"), GastZustand::Isst, 1};
    foto("restaurant_gaeste_de.png");
    const double vorher = stadt.muenzen;
    EXPECT_TRUE(klick({r::TISCHE_X[1], 500}));
    EXPECT_EQ(m().tische[1].zustand, GastZustand::Kocht);
    EXPECT_EQ(farm_tomaten(), 2);
    EXPECT_EQ(farm.eigener_rahmen().gespeichert, 1);
    frames(1.0);
    foto("restaurant_kocht_de.png");
    frames(2.2);
    EXPECT_EQ(m().tische[1].zustand, GastZustand::Isst);
    EXPECT_DOUBLE_EQ(stadt.muenzen - vorher, 12 + 4);
    EXPECT_EQ(m().gerichte_verkauft, 1);
    const std::vector<std::string> zeilen = v->vorrat_zeilen();
    EXPECT_EQ(zeilen.front(), "Vorrat");
    EXPECT_EQ(zeilen[1], "Tomaten: 2");
    EXPECT_EQ(zeilen.back(), "1 Gericht serviert, 16 Taler eingenommen");
    // Seaweed and the ice creams show only while there are some.
    EXPECT_EQ(
        std::count_if(zeilen.begin(), zeilen.end(), [](const std::string& z) { return z.rfind("Seetang", 0) == 0; }),
        0);
    m().gib("eis_vanille", 2);
    EXPECT_NE(std::find(v->vorrat_zeilen().begin(), v->vorrat_zeilen().end(), "Vanilleeis: 2"),
              v->vorrat_zeilen().end());

    stadt.texte.setze_sprache("en");
    frames(8.1);  // past the announcement
    EXPECT_EQ(v->leiste().hinweis_label().text(), "Click a waiting guest to cook their dish.");
    foto("restaurant_serviert_en.png");
}

// Counts read right for one piece and for several, and large stocks keep their thousands
// groups, in the menu, the store box and what a click says is missing.
TEST_F(RestaurantSchirm, MengenLesenSichInBeidenSprachenRichtig) {
    struct Fall {
        const char* sprache;
        const char* obstsalat;  // 1 melon, 2 oranges
        const char* burger;     // 1 crab, 1 tomato
        const char* tomaten;    // the store line with 1234 tomatoes
        const char* fehlt;      // a seafood platter with nothing in store: 4 crabs, 1 orange
    };
    const Fall faelle[] = {
        {"de", "(1 Melone, 2 Orangen)", "(1 Krabbe, 1 Tomate)", "Tomaten: 1.234", "Fehlt: 4 Krabben, 1 Orange"},
        {"en", "(1 melon, 2 oranges)", "(1 crab, 1 tomato)", "tomatoes: 1,234", "Missing: 4 crabs, 1 orange"},
    };
    for (const Fall& f : faelle) {
        stadt.texte.setze_sprache(f.sprache);
        farm_tomaten() = 0;
        EXPECT_EQ(v->menue_zelle(*r::gericht_von("obstsalat")).zutaten, f.obstsalat);
        EXPECT_EQ(v->menue_zelle(*r::gericht_von("burger")).zutaten, f.burger);
        m().tische = {};
        setze(0, "platte");
        v->schwebend.clear();
        EXPECT_FALSE(m().koche(0));
        frames(0.04);
        ASSERT_FALSE(v->schwebend.empty());
        EXPECT_EQ(v->schwebend.back().text, f.fehlt);
        farm_tomaten() = 1234;
        const std::vector<std::string> zeilen = v->vorrat_zeilen();
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), f.tomaten), zeilen.end()) << f.sprache;
    }
}

TEST_F(RestaurantSchirm, MarktfensterUeberDemRestaurantUndVerlassen) {
    frames(2.2);
    m().gib("tomate", 3);
    v->markt_knopf().press();
    frames(0.1);
    ASSERT_TRUE(v->markt_offen());
    sulvan::MarktFenster& f = v->markt_fenster();
    EXPECT_EQ(f.titel().text(), "Markt der Spieler");
    // An offline run has no game code: nothing to buy, no offers, no name row.
    EXPECT_EQ(f.status().text(), "Der Spielserver ist gerade nicht erreichbar.");
    EXPECT_FALSE(f.namen_reihe().visible());
    EXPECT_EQ(f.reihe(0).label->text(), "Tomaten: 3");
    EXPECT_EQ(f.reihe(0).menge->max(), 3);
    EXPECT_EQ(f.reihe(0).menge->value(), 3);
    EXPECT_EQ(f.reihe(1).menge->max(), 1);
    EXPECT_EQ(f.reihe(0).preis->value(), 2);
    EXPECT_EQ(f.reihe(0).preis->suffix(), " T");
    for (size_t i = 0; i < sulvan::markt::ZEILEN; ++i) EXPECT_TRUE(f.reihe(i).anbieten->disabled()) << i;
    ASSERT_EQ(f.listen_texte().size(), 1u);
    EXPECT_EQ(f.listen_texte()[0]->text(), "Gerade bietet niemand etwas an.");
    foto("restaurant_markt_de.png");

    // While it is open the restaurant takes no click and no key.
    int wartend = -1;
    for (int i = 0; i < r::TISCHE; ++i)
        if (m().tische[static_cast<size_t>(i)].zustand == GastZustand::Warten) wartend = i;
    ASSERT_GE(wartend, 0);
    EXPECT_TRUE(klick({r::TISCHE_X[static_cast<size_t>(wartend)], 600}));
    EXPECT_EQ(m().tische[static_cast<size_t>(wartend)].zustand, GastZustand::Warten);
    EXPECT_TRUE(v->schwebend.empty());
    int zurueck = 0;
    v->zur_karte.verbinde([&] { ++zurueck; });
    EXPECT_TRUE(taste(engine::Key::Escape));
    EXPECT_EQ(zurueck, 0);
    f.zu().press();
    EXPECT_FALSE(v->markt_offen());
    EXPECT_TRUE(taste(engine::Key::Escape));
    EXPECT_EQ(zurueck, 1);

    // Leaving closes the market and sends the guests home; the stove is cleared unpaid.
    v->oeffne("markt");
    EXPECT_TRUE(v->markt_offen());
    m().gib("tomate", 1);
    setze(0, "suppe");
    ASSERT_TRUE(m().koche(0));
    v->setze_aktiv(false);
    EXPECT_FALSE(v->markt_offen());
    EXPECT_TRUE(m().kochen.empty());
    EXPECT_TRUE(std::all_of(m().tische.begin(), m().tische.end(),
                            [](const sulvan::Gast& g) { return g.zustand == GastZustand::Frei; }));
    frames(60);  // hidden: no guest sits down
    EXPECT_TRUE(std::all_of(m().tische.begin(), m().tische.end(),
                            [](const sulvan::Gast& g) { return g.zustand == GastZustand::Frei; }));
    EXPECT_FALSE(v->oeffne("bot"));
}

}  // namespace
