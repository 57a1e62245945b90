// The orange grove's model without a window: growth, thirst and rot, irrigation and the bot,
// clicks, the sale with the market taking, refusing or not answering, open offers settled at
// the next start, the price, the parrot, the store the restaurant takes from and the save keys.
#include "districts/hain/hain_modell.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stadt_daten.h"
#include "core_test_plattform.h"
#include "districts/frame/aufholen.h"
#include "engine/task.h"
#include "online_geraet.h"
#include "support/meldungen.h"

namespace {

using sulvan::Baum;
using sulvan::HainModell;
using sulvan::Json;
using sulvan::Stufe;
namespace h = sulvan::hain;

constexpr double MINUTE = 1.0 / 60.0;

// A city (for the bot ledger and the texts) and a grove in a frame of its own.
struct HainModellTest : ::testing::Test {
    core_test::TestStadt stadt;
    sulvan::StadtDaten* s = nullptr;
    sulvan::FreierRahmen rahmen;
    HainModell m{7};

    void SetUp() override {
        s = &stadt.starte();
        rahmen.stadt_kasse = false;  // the balance is the frame's own, so each case sets it
        m.verbinde(rahmen);
        rahmen.auftrag_nr = h::AUFTRAEGE;
        rahmen.kasse = 100;
    }
    void TearDown() override { engine::Scheduler::instance().reset(); }

    Baum& baum(int i) { return m.baeume[static_cast<size_t>(i)]; }
    // Only place 0 holds a tree.
    void nur(Baum b) { m.baeume = {b, Baum{}, Baum{}, Baum{}, Baum{}}; }
    sulvan::HainBericht minuten(int n) {
        sulvan::HainBericht summe;
        for (int i = 0; i < n; ++i) {
            const sulvan::HainBericht b = m._schritt(MINUTE);
            summe.gereift += b.gereift;
            summe.verfault += b.verfault;
        }
        return summe;
    }
    std::vector<std::string> meldungen() const { return sulvan::test::schluessel_von(rahmen.meldungen); }
    engine::Vec2 auf_platz(int i) const { return {h::PLATZ_X[static_cast<size_t>(i)], 500}; }
};

// ---------------------------------------------------------------- growth, thirst and rot

TEST_F(HainModellTest, EinSchrittJeBaum) {
    struct Fall {
        const char* name;
        Baum vorher;
        double stunden;
        Stufe stufe;
        double rest_h;
        int fruechte;
        int gereift, verfault;
    };
    const Fall faelle[] = {
        {"watered sapling grows up", {Stufe::Setzling, 1.5, 1.0, 0, 0}, 1.6, Stufe::Jung, 1.5, 0, 0, 0},
        {"thirsty tree keeps its time", {Stufe::Jung, 1.0, 0.1, 0, 0}, 1.0, Stufe::Jung, 1.0, 0, 0, 0},
        {"ripe tree: three rot in 11 h", {Stufe::Reif, 0, 0.8, 8, 0}, 11.0, Stufe::Reif, 0, 5, 0, 3},
        {"ripe tree needs no water", {Stufe::Reif, 0, 0.0, 8, 0}, 9.0, Stufe::Reif, 0, 7, 0, 1},
        {"blossom ripens with 8", {Stufe::Bluete, 0.5, 0.8, 0, 0}, 0.6, Stufe::Reif, 0, 8, 1, 0},
        {"leaves blossom again", {Stufe::Blatt, 1.5, 0.8, 0, 0}, 1.6, Stufe::Bluete, 1.0, 0, 0, 0},
        {"one stage per step", {Stufe::Setzling, 0.1, 1.0, 0, 0}, 5.0, Stufe::Jung, 1.5, 0, 0, 0},
        {"last orange rotted: leaves", {Stufe::Reif, 0, 0.8, 1, 7.9}, 0.2, Stufe::Blatt, 1.5, 0, 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        nur(f.vorher);
        const sulvan::HainBericht b = m._schritt(f.stunden);
        EXPECT_EQ(baum(0).stufe, f.stufe);
        EXPECT_NEAR(baum(0).rest_h, f.rest_h, 1e-9);
        EXPECT_EQ(baum(0).fruechte, f.fruechte);
        EXPECT_EQ(b.gereift, f.gereift);
        EXPECT_EQ(b.verfault, f.verfault);
        EXPECT_TRUE(baum(1).leer());
    }
}

TEST_F(HainModellTest, ReiferBaumInMinutenschritten) {
    nur({Stufe::Reif, 0, 1.0, 8, 0});
    EXPECT_EQ(minuten(480).verfault, 0);  // eight hours: all still there
    EXPECT_EQ(baum(0).fruechte, 8);
    EXPECT_EQ(minuten(1).verfault, 1);
    EXPECT_EQ(minuten(59).verfault, 0);
    EXPECT_EQ(minuten(1).verfault, 1);  // one an hour
    EXPECT_EQ(baum(0).fruechte, 6);
    minuten(900 - 541);
    EXPECT_EQ(baum(0).stufe, Stufe::Reif);
    EXPECT_EQ(baum(0).fruechte, 1);
    minuten(1);  // just over 15 hours
    EXPECT_EQ(baum(0).stufe, Stufe::Blatt);
    EXPECT_EQ(baum(0).fruechte, 0);
}

TEST_F(HainModellTest, DurstNachStunden) {
    struct Fall {
        double wasser;
        int noch_nicht, schon;  // minutes
    };
    for (const Fall f : {Fall{0.8, 299, 301}, Fall{1.0, 398, 402}}) {
        SCOPED_TRACE(f.wasser);
        nur({Stufe::Jung, 100, f.wasser, 0, 0});
        minuten(f.noch_nicht);
        EXPECT_FALSE(baum(0).durstig());
        EXPECT_LT(baum(0).rest_h, 100);
        minuten(f.schon - f.noch_nicht);
        EXPECT_TRUE(baum(0).durstig());
        // from here on it stands still
        const double rest_durstig = baum(0).rest_h;
        minuten(60);
        EXPECT_DOUBLE_EQ(baum(0).rest_h, rest_durstig);
        EXPECT_EQ(m.karten_status().pflege, 1);
    }
}

TEST_F(HainModellTest, NeuerHainUndZufallNurBeimAnlegen) {
    m._neu();
    const Stufe erwartet[] = {Stufe::Reif, Stufe::Jung, Stufe::Reif, Stufe::Leer, Stufe::Setzling};
    for (int i = 0; i < h::PLAETZE; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(baum(i).stufe, erwartet[i]);
        EXPECT_DOUBLE_EQ(baum(i).wasser, i == 1 ? 0.15 : i == 3 ? 0.0 : 0.8);
        EXPECT_EQ(baum(i).fruechte, erwartet[i] == Stufe::Reif ? 8 : 0);
    }
    EXPECT_GE(baum(4).rest_h, 1.5 * 0.8);
    EXPECT_LT(baum(4).rest_h, 1.5 * 1.2);
    EXPECT_EQ(m.preis, 3);
    EXPECT_DOUBLE_EQ(m.preis_takt, 0.5);
    EXPECT_EQ(m.karten_status(), (sulvan::KartenStatus{3, false}));  // two ripe, one thirsty

    // later stages take the plain durations
    nur({Stufe::Jung, 0.01, 1.0, 0, 0});
    m._schritt(0.02);
    EXPECT_DOUBLE_EQ(baum(0).rest_h, 1.0);
}

TEST_F(HainModellTest, PreisBleibtInDerSpanne) {
    std::set<int> gesehen;
    int wechsel = 0;
    for (int i = 0; i < 20000; ++i) {
        const int vorher = m.preis;
        m._schritt(0.1);
        ASSERT_GE(m.preis, h::PREIS_MIN);
        ASSERT_LE(m.preis, h::PREIS_MAX);
        ASSERT_GT(m.preis_takt, 0);
        ASSERT_LE(m.preis_takt, h::PREIS_TAKT_MAX);
        wechsel += m.preis != vorher;
        gesehen.insert(m.preis);
    }
    EXPECT_EQ(gesehen, (std::set<int>{1, 2, 3, 4}));
    EXPECT_GT(wechsel, 1000);
}

// ---------------------------------------------------------------- irrigation and the bot

TEST_F(HainModellTest, BewaesserungUndBot) {
    m._neu();
    baum(4).wasser = 0.25;
    m._schritt(MINUTE);
    m._bot();  // not hired: the frame would not call it, but the chores do not ask
    EXPECT_EQ(m.lager, 16);
    EXPECT_DOUBLE_EQ(baum(1).wasser, 1.0);
    EXPECT_DOUBLE_EQ(baum(4).wasser, 1.0);
    EXPECT_EQ(baum(0).stufe, Stufe::Blatt);
    EXPECT_EQ(s->bot.bericht, (decltype(s->bot.bericht){{"orangen", 16}, {"gegossen", 2}}));
    EXPECT_EQ(m.verkauft, 0);  // the bot never sells

    // with the irrigation every tree is full after the next step, and the bot leaves water be
    s->bot.bericht.clear();
    rahmen.kasse = 130;
    ASSERT_TRUE(m.bewaesserung_kaufen());
    EXPECT_DOUBLE_EQ(rahmen.kasse, 10);
    EXPECT_EQ(meldungen().back(), "H_BEWAESSERUNG_AN");
    EXPECT_TRUE(rahmen.meldungen.back().ansage);
    EXPECT_EQ(rahmen.gespeichert, 1);
    EXPECT_FALSE(m.bewaesserung_kaufen());  // for good, bought once
    for (int i = 0; i < h::PLAETZE; ++i) baum(i).wasser = i == 3 ? 0 : 0.1;
    m._schritt(MINUTE);
    for (int i = 0; i < h::PLAETZE; ++i) EXPECT_DOUBLE_EQ(baum(i).wasser, i == 3 ? 0.0 : 1.0) << i;
    for (int i = 0; i < h::PLAETZE; ++i) baum(i).wasser = 0.1;
    m._bot();
    EXPECT_EQ(s->bot.bericht.count("gegossen"), 0u);
    EXPECT_EQ(m.funk_geraete(), 4);  // a sprinkler per tree
}

TEST_F(HainModellTest, BewaesserungKostetUndWirdVerweigert) {
    rahmen.kasse = 119;
    EXPECT_FALSE(m.bewaesserung_kaufen());
    EXPECT_FALSE(m.bewaesserung);
    EXPECT_DOUBLE_EQ(rahmen.kasse, 119);
    EXPECT_EQ(m.funk_geraete(), 0);
    EXPECT_EQ(rahmen.gespeichert, 0);
}

// ---------------------------------------------------------------- clicks and planting

TEST_F(HainModellTest, KlickWaehltErntetOderGiesst) {
    struct Fall {
        const char* name;
        Baum vorher;
        bool geerntet;
        double wasser;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"ripe tree: harvested, not watered", {Stufe::Reif, 0, 0.5, 8, 2}, true, 0.5, "H_GEERNTET"},
        {"growing tree below 0.95: watered", {Stufe::Jung, 1, 0.5, 0, 0}, false, 1.0, "H_GEGOSSEN"},
        {"thirsty sapling: watered", {Stufe::Setzling, 1, 0.1, 0, 0}, false, 1.0, "H_GEGOSSEN"},
        {"growing tree at 0.95: only selected", {Stufe::Bluete, 1, 0.95, 0, 0}, false, 0.95, nullptr},
        {"empty place: only selected", {}, false, 0.0, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m._neu();
        rahmen.meldungen.clear();
        baum(2) = f.vorher;
        EXPECT_TRUE(m.klick(auf_platz(2)));
        EXPECT_EQ(m.auswahl, 2);
        EXPECT_EQ(m.lager, f.geerntet ? 8 : 0);
        EXPECT_DOUBLE_EQ(baum(2).wasser, f.wasser);
        EXPECT_EQ(meldungen(), f.meldung ? std::vector<std::string>{f.meldung} : std::vector<std::string>{});
        EXPECT_EQ(m.spritzer.size(), f.wasser == 1.0 ? 1u : 0u);
        EXPECT_EQ(m.fliegend.size(), f.geerntet ? 8u : 0u);
    }
    EXPECT_EQ(baum(0).stufe, Stufe::Reif);        // the other places stay as they were
    EXPECT_FALSE(m.klick({h::PLATZ_X[0], 340}));  // above the places
    EXPECT_FALSE(m.klick({1150, 500}));           // beside them
    EXPECT_EQ(m.auswahl, 2);
    EXPECT_EQ(rahmen.gespeichert, 0);  // harvest and water wait for the tick
}

TEST_F(HainModellTest, ErnteLaesstOrangenNacheinanderFliegen) {
    m._neu();
    ASSERT_TRUE(m.ernten(0));
    ASSERT_EQ(m.fliegend.size(), 8u);
    EXPECT_EQ(baum(0).stufe, Stufe::Blatt);
    EXPECT_DOUBLE_EQ(baum(0).rest_h, 1.5);
    EXPECT_FALSE(m.ernten(0));
    m._animiere(0.5);
    EXPECT_GT(m.fliegend.front().t, m.fliegend.back().t);
    m._animiere(1.0 / h::FLUG_TEMPO - 0.5 + 7 * h::FLUG_ABSTAND_S - 0.01);
    EXPECT_EQ(m.fliegend.size(), 1u);  // the last one leaves 0.08 s after the one before it
    m._animiere(0.02);
    EXPECT_TRUE(m.fliegend.empty());
}

TEST_F(HainModellTest, PflanzenNurAufFreiemPlatzMitGeld) {
    m._neu();
    m.auswahl = 0;  // a ripe tree
    EXPECT_FALSE(m.pflanzen());
    m.auswahl = -1;
    EXPECT_FALSE(m.pflanzen());
    m.auswahl = 3;
    rahmen.kasse = 9.5;
    EXPECT_FALSE(m.pflanzen());
    EXPECT_TRUE(baum(3).leer());
    EXPECT_EQ(rahmen.gespeichert, 0);
    rahmen.kasse = 10;
    ASSERT_TRUE(m.pflanzen());
    EXPECT_DOUBLE_EQ(rahmen.kasse, 0);
    EXPECT_EQ(baum(3).stufe, Stufe::Setzling);
    EXPECT_DOUBLE_EQ(baum(3).wasser, 1.0);
    EXPECT_GE(baum(3).rest_h, 1.2);
    EXPECT_LT(baum(3).rest_h, 1.8);
    EXPECT_EQ(meldungen(), (std::vector<std::string>{"H_GEPFLANZT"}));
    EXPECT_EQ(rahmen.gespeichert, 1);
}

// ---------------------------------------------------------------- sale

// A market that answers in the next frame.
engine::Async<bool> antwortet_spaeter(bool ja, std::vector<std::string>* gesehen, std::string ware, int64_t menge,
                                      double preis, std::string kennung) {
    gesehen->push_back(ware + " " + std::to_string(menge) + " " + std::to_string(static_cast<int>(preis)) + " " +
                       kennung);
    co_await engine::next_frame();
    co_return ja;
}

TEST_F(HainModellTest, VerkaufNimmtDasLagerBeimDrueckenAb) {
    for (bool angenommen : {true, false}) {
        SCOPED_TRACE(angenommen ? "accepted" : "refused");
        m._neu();
        rahmen.meldungen.clear();
        rahmen.gespeichert = 0;
        rahmen.kasse = 100;
        std::vector<std::string> angebote;
        m.markt = [&](std::string w, int64_t n, double p, std::string k) {
            return antwortet_spaeter(angenommen, &angebote, w, n, p, k);
        };
        m.lager = 20;
        m.preis = 4;
        ASSERT_TRUE(m.verkaufen());
        ASSERT_EQ(m.markt_offen.liste().size(), 1u);
        const std::string kennung = m.markt_offen.liste()[0].kennung;
        EXPECT_EQ(angebote, (std::vector<std::string>{"orange 20 4 " + kennung}));
        EXPECT_TRUE(m.auf_markt);
        EXPECT_EQ(m.lager, 0);
        EXPECT_FALSE(m.kann_verkaufen());
        EXPECT_FALSE(m.verkaufen());  // one sale at a time

        // while the market answers: the file holds the open offer, not the store
        EXPECT_EQ(rahmen.gespeichert, 1);
        Json d = Json::object();
        m.nach_json(d);
        EXPECT_EQ(d["lager"], 0);
        EXPECT_EQ(d["markt_offen"],
                  Json::parse(R"([{"kennung":")" + kennung + R"(","ware":"orange","menge":20,"preis":4}])"));
        // a harvest and the restaurant meanwhile, and the price moves
        ASSERT_TRUE(m.ernten(0));
        EXPECT_EQ(m.nimm("orange", 3), 3);
        m.preis = 1;

        engine::Scheduler::instance().run_frame(0.016);
        EXPECT_FALSE(m.auf_markt);
        EXPECT_TRUE(m.markt_offen.leer());
        EXPECT_EQ(m.lager, 5);  // only what came in meanwhile, less what the restaurant took
        EXPECT_EQ(m.verkauft, 20);
        EXPECT_DOUBLE_EQ(rahmen.kasse, angenommen ? 100 : 180);  // at the price of the press
        if (angenommen) {
            EXPECT_EQ(meldungen(), (std::vector<std::string>{"H_GEERNTET", "MK_AUF_MARKT", "MK_ERKLAERUNG"}));
            EXPECT_TRUE(rahmen.meldungen.back().ansage);
        } else {
            EXPECT_EQ(meldungen(), (std::vector<std::string>{"H_GEERNTET", "H_VERKAUFT"}));
        }
        EXPECT_EQ(rahmen.gespeichert, 3);  // press, restaurant, answer
        EXPECT_TRUE(m._auftrag_erfuellt(1));
    }
}

TEST_F(HainModellTest, VerkaufOhneMarktZahltSofort) {
    // no online part in the city: refused at once, paid at once
    rahmen.kasse = 0;
    m.lager = 5;
    m.preis = 3;
    EXPECT_TRUE(m.verkaufen());
    EXPECT_FALSE(m.auf_markt);
    EXPECT_TRUE(m.markt_offen.leer());
    EXPECT_DOUBLE_EQ(rahmen.kasse, 15);
    EXPECT_EQ(m.verkauft, 5);
    EXPECT_FALSE(m.verkaufen());  // empty store
    EXPECT_EQ(rahmen.gespeichert, 2);

    m.markt = nullptr;
    m.lager = 2;
    EXPECT_TRUE(m.verkaufen());
    EXPECT_DOUBLE_EQ(rahmen.kasse, 21);
    EXPECT_EQ(m.verkauft, 7);
}

TEST_F(HainModellTest, EinVerkaufNachDemEndeDesModellsTutNichts) {
    std::vector<std::string> angebote;
    {
        HainModell kurz{3};
        sulvan::FreierRahmen r;
        kurz.verbinde(r);
        kurz.markt = [&](std::string w, int64_t n, double p, std::string k) {
            return antwortet_spaeter(true, &angebote, w, n, p, k);
        };
        kurz.lager = 4;
        ASSERT_TRUE(kurz.verkaufen());
    }
    engine::Scheduler::instance().run_frame(0.016);  // the answer finds no grove: nothing happens
    EXPECT_EQ(angebote.size(), 1u);
}

// An answer to the question about an open offer, in the next frame.
engine::Async<std::optional<bool>> fragt_spaeter(std::optional<bool> antwort, std::vector<std::string>* gefragt,
                                                 std::string kennung) {
    gefragt->push_back(kennung);
    co_await engine::next_frame();
    co_return antwort;
}

TEST_F(HainModellTest, OffeneAngeboteWerdenBeimStartGeklaert) {
    struct Fall {
        const char* name;
        std::optional<bool> antwort;
        int64_t lager, verkauft;
        size_t offen;
    };
    const Fall faelle[] = {
        {"the server holds it: sold", true, 2, 16, 0},
        {"the server never got it: back in store", false, 14, 4, 0},
        {"no answer: still open", std::nullopt, 2, 4, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        HainModell g{5};
        sulvan::FreierRahmen r;
        r.stadt_kasse = false;
        g.verbinde(r);
        g.aus_json(Json::parse(R"({"lager":2,"verkauft":4,"markt_offen":[{"kennung":"hain-1","menge":12,"preis":2},
                                   {"menge":3}, {"kennung":"hain-leer","menge":0}, 7]})"));
        // an offer without its id cannot be asked about: its oranges never left
        EXPECT_EQ(g.lager, 5);
        g.lager = 2;
        ASSERT_EQ(g.markt_offen.liste().size(), 1u);
        std::vector<std::string> gefragt;
        g.markt_frage = [&](std::string k) { return fragt_spaeter(f.antwort, &gefragt, k); };
        g.klaere_markt();
        g.klaere_markt();  // once per start
        EXPECT_EQ(gefragt, (std::vector<std::string>{"hain-1"}));
        EXPECT_TRUE(g.kann_verkaufen());  // an open offer of the last run blocks no new sale
        engine::Scheduler::instance().run_frame(0.016);
        EXPECT_EQ(g.lager, f.lager);
        EXPECT_EQ(g.verkauft, f.verkauft);
        EXPECT_EQ(g.markt_offen.liste().size(), f.offen);
        EXPECT_EQ(r.gespeichert, f.antwort ? 1 : 0);
        EXPECT_DOUBLE_EQ(r.kasse, 0);  // settling never pays: the market pays its buyers' coins
    }
}

// hain.json as builds before the shared book of open offers wrote it: the offers name no ware.
TEST_F(HainModellTest, OffeneAngeboteEinesAelterenSpielstands) {
    const Json alt = Json::parse(R"({"version":1,"zeit":1798000000,"auftrag":2,
        "baeume":[{"stufe":"reif","rest_h":0.0,"wasser":0.6,"fruechte":8,"reif_h":1.5},{"stufe":"leer"},
                  {"stufe":"leer"},{"stufe":"leer"},{"stufe":"leer"}],
        "lager":3,"preis":2,"preis_takt":0.4,"bewaesserung":true,"verkauft":40,
        "markt_offen":[{"kennung":"hain-00000000000000a1","menge":12,"preis":4},
                       {"kennung":"hain-00000000000000b2","menge":5,"preis":2}]})");
    HainModell g{5};
    sulvan::FreierRahmen r;
    r.stadt_kasse = false;
    g.verbinde(r);
    g.aus_json(alt);
    EXPECT_EQ(g.lager, 3) << "goods on an offer are not in the store";
    Json d = Json::object();
    g.nach_json(d);
    for (const char* k : {"lager", "preis", "preis_takt", "bewaesserung", "verkauft"}) EXPECT_EQ(d[k], alt[k]) << k;
    EXPECT_EQ(d["markt_offen"],
              Json::parse(R"([{"kennung":"hain-00000000000000a1","ware":"orange","menge":12,"preis":4},
                                                {"kennung":"hain-00000000000000b2","ware":"orange","menge":5,"preis":2}])"));

    // The server holds the first; the second never reached it.
    std::vector<std::string> gefragt;
    g.markt_frage = [&](std::string k) { return fragt_spaeter(k == "hain-00000000000000a1", &gefragt, k); };
    g.klaere_markt();
    engine::Scheduler::instance().run_frame(0.016);
    EXPECT_EQ(gefragt, (std::vector<std::string>{"hain-00000000000000a1", "hain-00000000000000b2"}));
    EXPECT_TRUE(g.markt_offen.leer());
    EXPECT_EQ(g.lager, 8);
    EXPECT_EQ(g.verkauft, 52);
    EXPECT_DOUBLE_EQ(r.kasse, 0);
}

TEST_F(HainModellTest, KennungenSindVerschieden) {
    std::set<std::string> k;
    for (int i = 0; i < 50; ++i) {
        m.lager = 1;
        std::vector<std::string> angebote;
        m.markt = [&](std::string w, int64_t n, double p, std::string kn) {
            return antwortet_spaeter(false, &angebote, w, n, p, kn);
        };
        ASSERT_TRUE(m.verkaufen());
        k.insert(m.markt_offen.liste().at(0).kennung);
        engine::Scheduler::instance().run_frame(0.016);
    }
    EXPECT_EQ(k.size(), 50u);
    EXPECT_EQ(k.begin()->rfind("hain-", 0), 0u);
}

TEST_F(HainModellTest, RestaurantNimmtAusDemLager) {
    sulvan::Lager& l = *m.als_lager();
    m.lager = 5;
    EXPECT_EQ(l.waren(), (std::vector<std::string>{"orange"}));
    EXPECT_EQ(l.menge("orange"), 5);
    EXPECT_EQ(l.menge("krabbe"), 0);
    EXPECT_EQ(l.nimm("krabbe", 3), 0);
    EXPECT_EQ(l.nimm("orange", -2), 0);
    EXPECT_EQ(rahmen.gespeichert, 0);
    EXPECT_EQ(l.nimm("orange", 3), 3);
    EXPECT_EQ(l.nimm("orange", 9), 2);
    EXPECT_EQ(l.nimm("orange", 1), 0);
    EXPECT_EQ(m.lager, 0);
    EXPECT_EQ(rahmen.gespeichert, 2);  // the grove saves after every take
}

// ---------------------------------------------------------------- the parrot

TEST_F(HainModellTest, PapageiKlautUndFliegtWeg) {
    m._neu();
    m.ereignis_takt = 0.5;
    rahmen.auftrag_nr = 2;  // not before the tutorial is done
    m._live(1.0);
    EXPECT_FALSE(m.papagei);
    rahmen.auftrag_nr = h::AUFTRAEGE;
    m._live(0.1);
    ASSERT_TRUE(m.papagei);
    const int ziel = m.papagei->ziel;
    EXPECT_TRUE(ziel == 0 || ziel == 2);
    EXPECT_GE(m.ereignis_takt, h::EREIGNIS_MIN_S);
    EXPECT_LT(m.ereignis_takt, h::EREIGNIS_MAX_S);
    EXPECT_EQ(meldungen(), (std::vector<std::string>{"H_PAPAGEI"}));
    EXPECT_TRUE(m.karten_status().ereignis);

    double t = 0;
    while (!m.papagei->angekommen && t < 20) {
        m._live(0.05);
        t += 0.05;
    }
    ASSERT_TRUE(m.papagei->angekommen);
    const engine::Vec2 ziel_pos = HainModell::krone(ziel) + h::PAPAGEI_VERSATZ;
    EXPECT_NEAR(t, std::hypot(ziel_pos.x - h::PAPAGEI_START.x, ziel_pos.y - h::PAPAGEI_START.y) / h::PAPAGEI_TEMPO,
                0.1);
    m._live(3.9);
    EXPECT_EQ(baum(ziel).fruechte, 8);
    m._live(0.2);
    EXPECT_EQ(baum(ziel).fruechte, 7);  // one every 4 s
    for (int i = 0; i < 7; ++i) m._live(4.0);
    EXPECT_EQ(baum(ziel).stufe, Stufe::Blatt);  // all gone: leaves
    EXPECT_FALSE(m.papagei->fliegt_weg);
    m._live(4.0);
    EXPECT_TRUE(m.papagei->fliegt_weg);  // the next mark finds nothing
    for (int i = 0; i < 200 && m.papagei; ++i) m._live(0.1);
    EXPECT_FALSE(m.papagei);
    const std::vector<std::string> k = meldungen();
    EXPECT_EQ(std::count(k.begin(), k.end(), "H_GEKLAUT"), 8);
}

TEST_F(HainModellTest, PapageiVerjagenUndErnten) {
    m._neu();
    m.papagei = sulvan::Papagei{};
    m.papagei->ziel = 2;
    m.papagei->pos = {400, 300};
    rahmen.kasse = 0;
    EXPECT_TRUE(m.klick({430, 320}));  // within 40 px, before any place
    EXPECT_DOUBLE_EQ(rahmen.kasse, 2);
    EXPECT_TRUE(m.papagei->fliegt_weg);
    EXPECT_EQ(meldungen(), (std::vector<std::string>{"H_PAPAGEI_WEG"}));
    EXPECT_FALSE(m.klick({400, 300}));  // a leaving parrot pays nothing more
    EXPECT_DOUBLE_EQ(rahmen.kasse, 2);

    // harvesting its tree sends it off without a reward
    m.papagei = sulvan::Papagei{};
    m.papagei->ziel = 2;
    ASSERT_TRUE(m.ernten(0));
    EXPECT_FALSE(m.papagei->fliegt_weg);
    ASSERT_TRUE(m.ernten(2));
    EXPECT_TRUE(m.papagei->fliegt_weg);
    EXPECT_DOUBLE_EQ(rahmen.kasse, 2);
}

TEST_F(HainModellTest, PapageiOhneReifenBaumIstVerbraucht) {
    m._neu();
    m.ernten(0);
    m.ernten(2);
    m.ereignis_takt = 0.1;
    m._live(0.2);
    EXPECT_FALSE(m.papagei);
    EXPECT_GE(m.ereignis_takt, h::EREIGNIS_MIN_S);  // spent: it starts over
    nur({Stufe::Reif, 0, 1, 8, 0});
    m._live(h::EREIGNIS_MIN_S - 1);
    EXPECT_FALSE(m.papagei);  // a ripe tree now does not call it back early
    m._live(h::EREIGNIS_MAX_S);
    EXPECT_TRUE(m.papagei);
    EXPECT_EQ(meldungen(), (std::vector<std::string>{"H_GEERNTET", "H_GEERNTET", "H_PAPAGEI"}));
}

// ---------------------------------------------------------------- tasks, status, catch-up totals

TEST_F(HainModellTest, AuftraegeUndHilfe) {
    m._neu();
    rahmen.auftrag_nr = 0;
    EXPECT_FALSE(m._auftrag_erfuellt(0));
    EXPECT_EQ(m.hilfe_ziel()->x, h::PLATZ_X[0]);  // the first ripe tree
    EXPECT_LT(m.hilfe_ziel()->y, h::BODEN_Y - h::BAUM_HOEHE);
    m.ernten(0);
    EXPECT_EQ(m.hilfe_ziel()->x, h::PLATZ_X[2]);
    EXPECT_TRUE(m._auftrag_erfuellt(0));
    rahmen.auftrag_nr = 1;
    EXPECT_EQ(m.hilfe_ziel(), std::nullopt);
    EXPECT_FALSE(m._auftrag_erfuellt(1));
    m.verkaufen();
    EXPECT_TRUE(m._auftrag_erfuellt(1));
    rahmen.auftrag_nr = 2;
    EXPECT_EQ(m.hilfe_ziel()->x, h::PLATZ_X[3]);  // plant on the free place first
    EXPECT_FALSE(m._auftrag_erfuellt(2));
    m.auswahl = 3;
    ASSERT_TRUE(m.pflanzen());
    EXPECT_EQ(m.hilfe_ziel()->x, h::PLATZ_X[1]);  // then water the thirsty young tree
    EXPECT_FALSE(m._auftrag_erfuellt(2));
    m.giessen(1);
    EXPECT_TRUE(m._auftrag_erfuellt(2));
    rahmen.auftrag_nr = 3;
    EXPECT_EQ(m.hilfe_ziel(), std::nullopt);
}

TEST_F(HainModellTest, AufholSummenInDerReihenfolgeDesTextes) {
    m._neu();
    sulvan::AufholSummen summen;
    for (int i = 0; i < 20 * 60; ++i) m._aufhol_schritt(MINUTE, summen);
    const std::vector<double> werte = m._aufhol_summen(summen);
    ASSERT_EQ(werte.size(), 4u);
    EXPECT_EQ(werte[0], 1);   // the sapling ripened before its water ran low ...
    EXPECT_EQ(werte[1], 24);  // ... and rotted away like the two ripe trees
    EXPECT_EQ(werte[2], m.durstige());
    EXPECT_EQ(werte[2], 4);  // every tree is thirsty by now
    EXPECT_EQ(werte[3], m.preis);
}

// ---------------------------------------------------------------- save and self check

TEST_F(HainModellTest, SpeichernUndLaden) {
    m._neu();
    m.lager = 17;
    m.preis = 1;
    m.preis_takt = 0.7;
    m.bewaesserung = true;
    m.verkauft = 99;
    baum(3) = {Stufe::Blatt, 0.25, 0.5, 0, 0};
    baum(0).reif_h = 3.5;
    m.markt_offen.eroeffne("orange", 6, 2, m.zufall);
    Json d = Json::object();
    m.nach_json(d);
    for (const char* k : {"baeume", "lager", "preis", "preis_takt", "bewaesserung", "verkauft", "markt_offen"})
        EXPECT_TRUE(d.contains(k)) << k;
    EXPECT_FALSE(d.contains("auftrag"));  // the frame's key
    EXPECT_EQ(d["baeume"][3], Json::parse(R"({"stufe":"blatt","rest_h":0.25,"wasser":0.5,"fruechte":0,"reif_h":0.0})"));

    HainModell neu{9};
    neu.aus_json(d);
    Json wieder = Json::object();
    neu.nach_json(wieder);
    EXPECT_EQ(wieder, d);
}

TEST_F(HainModellTest, LadenMitFehlendenUndKaputtenWerten) {
    m.aus_json(Json::object());
    for (int i = 0; i < h::PLAETZE; ++i) EXPECT_TRUE(baum(i).leer()) << i;
    EXPECT_EQ(m.lager, 0);
    EXPECT_EQ(m.preis, 3);  // the start price
    EXPECT_DOUBLE_EQ(m.preis_takt, 0.5);
    EXPECT_FALSE(m.bewaesserung);
    EXPECT_EQ(m.verkauft, 0);
    EXPECT_FALSE(m.hat_daten());

    m.aus_json(Json::parse(R"({"baeume":[{"stufe":"reif","fruechte":99,"wasser":7,"reif_h":-3},
                                          {"stufe":"palme","rest_h":1},
                                          {"stufe":"jung","rest_h":"bald","wasser":-1,"fruechte":4},
                                          "kaputt"],
                               "lager":-5,"preis":9,"preis_takt":"bald","bewaesserung":"ja","verkauft":-1})"));
    EXPECT_EQ(baum(0).stufe, Stufe::Reif);
    EXPECT_EQ(baum(0).fruechte, 8);
    EXPECT_DOUBLE_EQ(baum(0).wasser, 1.0);
    EXPECT_DOUBLE_EQ(baum(0).reif_h, 0);
    EXPECT_TRUE(baum(1).leer());
    EXPECT_EQ(baum(2).stufe, Stufe::Jung);
    EXPECT_DOUBLE_EQ(baum(2).rest_h, 0);
    EXPECT_DOUBLE_EQ(baum(2).wasser, 0);
    EXPECT_EQ(baum(2).fruechte, 0);  // only ripe trees bear
    EXPECT_TRUE(baum(3).leer());
    EXPECT_TRUE(baum(4).leer());
    EXPECT_EQ(m.lager, 0);
    EXPECT_EQ(m.preis, 4);
    EXPECT_FALSE(m.bewaesserung);
    EXPECT_EQ(m.verkauft, 0);
    EXPECT_TRUE(m.hat_daten());
}

TEST_F(HainModellTest, SelbsttestBesteht) {
    m._neu();
    m.bewaesserung = true;  // the check runs without it whatever the grove has
    EXPECT_EQ(m.selbsttest(), std::vector<std::string>{});
}

}  // namespace

// ---------------------------------------------------------------- against the real server

namespace online_fall {

using online_test::Geraet;

// The game closed while its offer was on the way: the next start asks the server and neither
// loses the oranges nor keeps them twice.
TEST(HainMarktOnline, GeschlossenWaehrendDesAngebotsWirdBeimNaechstenStartGeklaert) {
    sulvan::test::TestServer server;
    ASSERT_TRUE(server.start());
    Geraet g(server.base_url());
    ASSERT_TRUE(online_test::spielt_online(g));

    Json gespeichert = Json::object();
    {
        HainModell vorher{21};
        vorher.lager = 12;
        vorher.preis = 2;
        ASSERT_TRUE(vorher.verkaufen());
        vorher.nach_json(gespeichert);  // written at the press
        EXPECT_EQ(gespeichert["lager"], 0);
    }  // closed before the answer came; the request is already out
    ASSERT_TRUE(online_test::ruhig({&g}));
    auto markt = sulvan::test::hole(server.base_url(), "/markt?code=" + g.stadt->code);
    ASSERT_EQ(markt.daten["angebote"].size(), 1u);

    // a second open offer that never reached the server
    gespeichert["markt_offen"].push_back({{"kennung", "hain-nie"}, {"menge", 5}, {"preis", 3}});
    const double kasse = g.stadt->muenzen;
    HainModell danach{22};
    danach.aus_json(gespeichert);
    danach.klaere_markt();
    ASSERT_TRUE(online_test::bis({&g}, [&] { return danach.markt_offen.leer(); }));
    EXPECT_EQ(danach.verkauft, 12);  // on the market: sold, paid when someone buys
    EXPECT_EQ(danach.lager, 5);      // back in the store
    EXPECT_DOUBLE_EQ(g.stadt->muenzen, kasse);
    EXPECT_EQ(sulvan::test::hole(server.base_url(), "/markt?code=" + g.stadt->code).daten["angebote"].size(), 1u);

    // the server gone: a sale waits for no answer in vain, it is paid at the price of the press
    server.stop();
    danach.preis = 4;
    ASSERT_TRUE(danach.verkaufen());
    danach.preis = 1;
    ASSERT_TRUE(online_test::bis({&g}, [&] { return !danach.auf_markt; }));
    EXPECT_DOUBLE_EQ(danach.muenzen(), 20);
    EXPECT_EQ(danach.lager, 0);
    EXPECT_TRUE(danach.markt_offen.leer());
    EXPECT_EQ(danach.verkauft, 17);
    engine::Scheduler::instance().reset();
    sulvan::Stadt = nullptr;
}

}  // namespace online_fall
