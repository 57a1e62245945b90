// The restaurant's model without a window, with the real farm and harbour (with its fishing
// crate) as neighbour stores: taking from the stores, guests, cooking and serving with the tip,
// leaving, the save keys and the goods out on market offers, and the self-check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/texte.h"
#include "districts/farm/farm_modell.h"
#include "districts/hafen/angeln_modell.h"
#include "districts/hafen/hafen_modell.h"
#include "districts/restaurant/restaurant_modell.h"
#include "engine/clock.h"
#include "support/meldungen.h"

namespace {

using sulvan::GastZustand;
using sulvan::Json;
using sulvan::RestaurantModell;
namespace r = sulvan::restaurant;

const r::Gericht& gericht(std::string_view name) {
    return *r::gericht_von(name);
}

struct RestaurantModellTest : ::testing::Test {
    engine::FakeClock uhr;
    sulvan::FarmModell farm{3};
    sulvan::HafenModell hafen{4};
    RestaurantModell m{5};

    void SetUp() override {
        farm._neu();
        farm.lager = {};
        hafen._neu();
        hafen.mit_angeln(uhr);
        m._neu();
        m.eigener_rahmen().kasse = 100;
        verbinde(true);
    }
    void verbinde(bool mit_nachbarn) {
        sulvan::Nachbarschaft n;
        if (mit_nachbarn) n.lager = {{"farm", farm.als_lager()}, {"hafen", hafen.als_lager()}};
        m.setze_nachbarn(n);
    }
    int64_t& eigen(std::string_view ware) { return m.vorrat[static_cast<size_t>(r::ware_nr(ware))]; }
    int64_t& farm_tomaten() { return farm.lager[sulvan::farm::nr(sulvan::farm::Sorte::Tomate)]; }
    // Seats a waiting guest with a dish at a table.
    void setze(int tisch, std::string_view g, double t = 0) {
        m.tische[static_cast<size_t>(tisch)] = {1, &gericht(g), GastZustand::Warten, t};
    }
    // Runs the shown restaurant for some seconds in frames of 0.1 s.
    void laufe(double sekunden) {
        const auto schritte = static_cast<int>(std::lround(sekunden / 0.1));
        for (int i = 0; i < schritte; ++i) {
            m.gaeste_schritt(0.1);
            m.herd_schritt(0.1);
        }
    }
    std::vector<std::string> meldungen() { return sulvan::test::schluessel_von(m.eigener_rahmen().meldungen); }
};

TEST_F(RestaurantModellTest, NimmAusEigenemUndAusDenLagern) {
    struct Fall {
        const char* name;
        int64_t eigen, farm;
        int64_t n;
        bool zuerst_lager;
        bool ok;
        int64_t eigen_danach, farm_danach;
    };
    const Fall faelle[] = {
        {"eigenes zuerst, Rest aus der Farm", 1, 3, 4, false, true, 0, 0},
        {"eigenes reicht allein", 5, 3, 2, false, true, 3, 3},
        {"Farm zuerst, Rest aus dem eigenen", 4, 3, 5, true, true, 2, 0},
        {"Farm reicht allein", 4, 3, 2, true, true, 4, 1},
        {"zu wenig nimmt nichts", 1, 2, 4, false, false, 1, 2},
        {"zu wenig auch mit Lager zuerst", 1, 2, 4, true, false, 1, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        eigen("tomate") = f.eigen;
        farm_tomaten() = f.farm;
        const int vorher = farm.eigener_rahmen().gespeichert;
        EXPECT_EQ(m.bestand("tomate"), f.eigen + f.farm);
        EXPECT_EQ(m.nimm("tomate", f.n, f.zuerst_lager), f.ok);
        EXPECT_EQ(eigen("tomate"), f.eigen_danach);
        EXPECT_EQ(farm_tomaten(), f.farm_danach);
        // The farm saves as soon as something leaves its store; the restaurant does not save.
        EXPECT_EQ(farm.eigener_rahmen().gespeichert - vorher, f.farm_danach != f.farm ? 1 : 0);
        EXPECT_EQ(m.eigener_rahmen().gespeichert, 0);
    }
}

TEST_F(RestaurantModellTest, FehlenderNachbarZaehltAlsLeeresLager) {
    farm_tomaten() = 9;
    verbinde(false);
    eigen("tomate") = 2;
    EXPECT_EQ(m.bestand("tomate"), 2);
    EXPECT_FALSE(m.nimm("tomate", 3));
    EXPECT_TRUE(m.nimm("tomate", 2));
    EXPECT_EQ(farm_tomaten(), 9);
    EXPECT_FALSE(m.nimm("kartoffel", 1));
    EXPECT_FALSE(m.gib("kartoffel", 1));
}

// The harbour's store holds the crabs and, through its fishing game, the crate's fish.
TEST_F(RestaurantModellTest, KochtAusDerFischkisteDesHafens) {
    hafen.lager = 1;
    hafen.angel->fische["tang"] = 3;
    hafen.angel->fische["makrele"] = 1;
    EXPECT_EQ(m.bestand("krabbe"), 1);
    EXPECT_EQ(m.bestand("tang"), 3);
    EXPECT_EQ(m.bestand("snapper"), 0);
    setze(1, "sushi");
    ASSERT_TRUE(m.koche(1));
    EXPECT_EQ(hafen.angel->fische["tang"], 2);
    EXPECT_EQ(hafen.angel->fische["makrele"], 0);
    EXPECT_EQ(hafen.eigener_rahmen().gespeichert, 2);  // once for each ware taken
    // What the market did not take goes back into the crate.
    EXPECT_EQ(hafen.lege_zurueck("makrele", 2), 2);
    EXPECT_EQ(hafen.angel->fische["makrele"], 2);
    EXPECT_EQ(hafen.lege_zurueck("kugelfisch", 1), 0);
}

TEST_F(RestaurantModellTest, TrinkgeldSchrumpftMitDerWartezeit) {
    struct Fall {
        double gewartet;  // seconds before the click; cooking adds three
        int64_t trinkgeld;
    };
    const Fall faelle[] = {{0, 4}, {8, 3}, {26.5, 2}, {38, 0}, {45, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gewartet);
        m.eigener_rahmen().meldungen.clear();
        m.tische = {};
        eigen("orange") = 3;
        setze(2, "saft", f.gewartet);
        const double vorher = m.eigener_rahmen().kasse;
        const int64_t einnahmen = m.einnahmen, verkauft = m.gerichte_verkauft;
        const int gespeichert = m.eigener_rahmen().gespeichert;
        ASSERT_TRUE(m.koche(2));
        EXPECT_EQ(m.tische[2].zustand, GastZustand::Kocht);
        laufe(2.9);
        EXPECT_EQ(m.tische[2].zustand, GastZustand::Kocht);  // three seconds on the stove
        laufe(0.2);
        EXPECT_EQ(m.tische[2].zustand, GastZustand::Isst);
        EXPECT_DOUBLE_EQ(m.eigener_rahmen().kasse - vorher, 10 + f.trinkgeld);
        EXPECT_EQ(m.einnahmen - einnahmen, 10 + f.trinkgeld);
        EXPECT_EQ(m.gerichte_verkauft - verkauft, 1);
        EXPECT_EQ(m.eigener_rahmen().gespeichert - gespeichert, 1);
        ASSERT_FALSE(m.eigener_rahmen().meldungen.empty());
        const std::string text = m.eigener_rahmen().meldungen.back().text;
        EXPECT_EQ(text.rfind("+" + std::to_string(10 + f.trinkgeld), 0), 0u) << text;
        EXPECT_EQ(text.find(sulvan::trf("RS_TRINKGELD", {f.trinkgeld})) != std::string::npos, f.trinkgeld > 0) << text;
    }
}

TEST_F(RestaurantModellTest, FehlendeZutatenWerdenGenanntUndNichtsGenommen) {
    eigen("krabbe") = 1;
    farm_tomaten() = 2;
    setze(0, "platte");  // 4 crabs, 1 orange
    EXPECT_FALSE(m.koche(0));
    EXPECT_EQ(eigen("krabbe"), 1);
    EXPECT_EQ(m.tische[0].zustand, GastZustand::Warten);
    ASSERT_EQ(meldungen(), (std::vector<std::string>{"RS_FEHLT", "RS_TIPP_MARKT"}));
    const std::string fehlt = m.eigener_rahmen().meldungen[0].text;
    EXPECT_EQ(fehlt, sulvan::trf("RS_FEHLT", {"3 " + r::ware_name("krabbe") + ", 1 " + r::ware_name("orange")}));
    EXPECT_TRUE(m.eigener_rahmen().meldungen[1].ansage);

    // A click on the table tries to cook; a click beside it or on a cooking guest does nothing.
    m.eigener_rahmen().meldungen.clear();
    EXPECT_TRUE(m.klick({r::TISCHE_X[0] + 140, 600}));
    EXPECT_EQ(meldungen().front(), "RS_FEHLT");
    EXPECT_FALSE(m.klick({r::TISCHE_X[0], 300}));
    EXPECT_FALSE(m.klick({r::TISCHE_X[1], 600}));
    setze(1, "suppe");
    EXPECT_TRUE(m.klick({r::TISCHE_X[1], 600}));  // 2 farm tomatoes are not the 4 it needs
    EXPECT_EQ(farm_tomaten(), 2);
}

TEST_F(RestaurantModellTest, GaesteGehenNachGeduldUndNachDemEssen) {
    setze(0, "eisbecher");  // cannot be cooked: waits and leaves
    eigen("melone") = 1;
    setze(1, "melone", 49);  // cooked late: stays while cooking, past its patience
    ASSERT_TRUE(m.koche(1));
    laufe(3.1);
    EXPECT_EQ(m.tische[1].zustand, GastZustand::Isst);
    EXPECT_EQ(m.tische[0].zustand, GastZustand::Warten);
    laufe(6.5);
    EXPECT_EQ(m.tische[1].zustand, GastZustand::Frei);  // ate for six seconds, left silently
    laufe(41.0);
    EXPECT_EQ(m.tische[0].zustand, GastZustand::Frei);
    EXPECT_EQ(meldungen(), (std::vector<std::string>{"RS_TRINKGELD", "RS_GEHT"}));
}

TEST_F(RestaurantModellTest, GaesteKommenNurWennGezeigtUndGehenBeimVerlassen) {
    // Hidden: no guest sits down, but the proceeds timer runs.
    for (int i = 0; i < 100; ++i) m._live(0.1);
    EXPECT_TRUE(std::all_of(m.tische.begin(), m.tische.end(),
                            [](const sulvan::Gast& g) { return g.zustand == GastZustand::Frei; }));
    EXPECT_NEAR(m.erloes_takt, 45 - 5, 0.11);  // ran out after 5 s and started anew

    m.betrete();
    EXPECT_DOUBLE_EQ(m.gast_takt, 2.0);
    for (int i = 0; i < 19; ++i) m._live(0.1);
    EXPECT_EQ(std::count_if(m.tische.begin(), m.tische.end(),
                            [](const sulvan::Gast& g) { return g.zustand != GastZustand::Frei; }),
              0);
    for (int i = 0; i < 2; ++i) m._live(0.1);
    EXPECT_EQ(std::count_if(m.tische.begin(), m.tische.end(),
                            [](const sulvan::Gast& g) { return g.zustand == GastZustand::Warten; }),
              1);
    EXPECT_GE(m.gast_takt, 14 - 0.2);
    EXPECT_LT(m.gast_takt, 28);

    // Leaving while a dish cooks: its ingredients stay used and it is not paid.
    m.tische = {};
    eigen("tomate") = 4;
    setze(0, "suppe");
    ASSERT_TRUE(m.koche(0));
    const double geld = m.eigener_rahmen().kasse;
    m.verlasse();
    for (int i = 0; i < 50; ++i) m._live(0.1);
    EXPECT_EQ(eigen("tomate"), 0);
    EXPECT_TRUE(m.kochen.empty());
    EXPECT_EQ(m.tische[0].zustand, GastZustand::Frei);
    EXPECT_DOUBLE_EQ(m.eigener_rahmen().kasse, geld);
    EXPECT_EQ(m.gerichte_verkauft, 0);
}

TEST_F(RestaurantModellTest, GaesteBestellenMeistensWasKochbarIst) {
    eigen("orange") = 3;  // only the juice can be cooked
    int saft = 0, zahl = 0;
    for (int i = 0; i < 400; ++i) {
        m.tische = {};
        m.neuer_gast();
        for (const sulvan::Gast& g : m.tische) {
            if (g.zustand != GastZustand::Warten) continue;
            ++zahl;
            saft += g.gericht->name == "saft" ? 1 : 0;
            EXPECT_GE(g.bild, 0);
            EXPECT_LT(g.bild, 4);
        }
    }
    EXPECT_EQ(zahl, 400);
    // 0.75 plus a quarter of the uniform draw: about 76 %.
    EXPECT_GT(saft, 260);
    EXPECT_LT(saft, 350);
    // No free table: nobody sits down.
    for (int i = 0; i < 3; ++i) setze(i, "saft");
    m.neuer_gast();
    EXPECT_EQ(m.tische[0].gericht->name, "saft");
}

TEST_F(RestaurantModellTest, SpeichertVorratBilanzUndOffeneAngebote) {
    eigen("eis_schoko") = 2;
    eigen("krabbe") = 7;
    m.gerichte_verkauft = 12;
    m.einnahmen = 250;
    m.markt_offen.eroeffne("tomate", 5, 2, m.zufall, sulvan::herkunft_nach_json({{"farm", 3}, {"restaurant", 2}}));
    Json d = Json::object();
    m.nach_json(d);
    EXPECT_EQ(d["vorrat"].size(), 13u);
    EXPECT_EQ(d["vorrat"]["eis_schoko"], 2);
    EXPECT_EQ(d["verkauft"], 12);
    EXPECT_EQ(d["einnahmen"], 250);

    // A damaged file: wrong types, unknown wares, negative counts, an origin larger than the offer.
    d["vorrat"]["kartoffel"] = 9;
    d["vorrat"]["ei"] = -4;
    d["vorrat"]["milch"] = "viel";
    d["markt_offen"].push_back(Json{{"kennung", "x"}, {"ware", "strasse"}, {"menge", 1}});
    d["markt_offen"].push_back(
        Json{{"kennung", "y"}, {"ware", "ei"}, {"menge", 3}, {"daten", {{"herkunft", Json{{"ranch", 9}}}}}});
    d["markt_offen"].push_back(Json{{"kennung", "z"}, {"ware", "milch"}, {"menge", 2}});
    d["markt_offen"].push_back(7);
    RestaurantModell neu{6};
    neu.aus_json(d);
    EXPECT_EQ(neu.vorrat, m.vorrat);
    EXPECT_EQ(neu.gerichte_verkauft, 12);
    EXPECT_EQ(neu.einnahmen, 250);
    // Where the goods came from, never more than the offer held, the rest the own store's.
    ASSERT_EQ(neu.markt_offen.liste().size(), 3u);
    auto herkunft = [&](size_t i) {
        const sulvan::OffenesMarktAngebot& a = neu.markt_offen.liste()[i];
        return sulvan::herkunft_aus_json(a.daten, a.menge);
    };
    EXPECT_EQ(herkunft(0), (sulvan::Herkunft{{"farm", 3}, {"restaurant", 2}}));
    EXPECT_EQ(herkunft(1), (sulvan::Herkunft{{"ranch", 3}}));
    EXPECT_EQ(herkunft(2), (sulvan::Herkunft{{"restaurant", 2}}));

    RestaurantModell leer{7};
    leer.aus_json(Json::object());
    EXPECT_EQ(leer.vorrat, (std::array<int64_t, r::WAREN_ANZAHL>{}));
    EXPECT_EQ(leer.gerichte_verkauft, 0);
}

TEST_F(RestaurantModellTest, ZuruecklegenGehtDorthinWoesHerkam) {
    farm_tomaten() = 3;
    eigen("tomate") = 4;
    std::optional<sulvan::Herkunft> h = m.nimm_mit_herkunft("tomate", 5, true);
    ASSERT_TRUE(h);
    EXPECT_EQ(*h, (sulvan::Herkunft{{"farm", 3}, {"restaurant", 2}}));
    m.lege_zurueck("tomate", *h);
    EXPECT_EQ(farm_tomaten(), 3);
    EXPECT_EQ(eigen("tomate"), 4);
    // A district that is gone meanwhile: its share stays in the own store, nothing is lost.
    verbinde(false);
    m.lege_zurueck("tomate", {{"farm", 3}});
    EXPECT_EQ(eigen("tomate"), 7);
}

TEST_F(RestaurantModellTest, SelbsttestIstOkUndLaesstDieFarmInRuhe) {
    farm_tomaten() = 6;
    EXPECT_EQ(m.selbsttest(), std::vector<std::string>{});
    EXPECT_EQ(farm_tomaten(), 6);
    EXPECT_EQ(farm.eigener_rahmen().gespeichert, 0);
}

}  // namespace
