// The market window's rules against the real game server: the list lines and their buttons,
// buying goods and a street on credit, withdrawing, offering from the district stores (accepted,
// refused, with the server gone and settled at the next start), the proceeds handed out once,
// the player name, and names from the server shown as plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stadt_daten.h"
#include "core/texte.h"
#include "core/ton_schicht.h"
#include "districts/farm/farm_modell.h"
#include "districts/hafen/hafen_modell.h"
#include "districts/restaurant/markt_modell.h"
#include "districts/restaurant/restaurant_modell.h"
#include "engine/task.h"
#include "online_geraet.h"
#include "support/test_server.h"

namespace {

using nlohmann::json;
using sulvan::Markt;
using sulvan::MarktAktion;
using sulvan::RestaurantModell;
using sulvan::ZeilenArt;
using sulvan::test::sende;
namespace r = sulvan::restaurant;

// The lantern street as the market sees it: it keeps every street it is handed.
struct Strassen : sulvan::StrassenZiel {
    std::vector<json> eingefuegt;
    int strasse_einfuegen(const json& daten) override {
        eingefuegt.push_back(daten);
        return 2 + static_cast<int>(eingefuegt.size());
    }
};

json strassen_daten() {
    json laterne = {{"schmutz", 0.1}, {"birne_h", 80.0}, {"led", true},  {"funk", true},
                    {"motten", 2},    {"riss", false},   {"schief", 0.0}};
    return {{"laternen", json::array({laterne, laterne, laterne, laterne, laterne, laterne})},
            {"gefeiert", true},
            {"wohnungen", {{"0", {{"stufe", 2}}}, {"3", {{"stufe", 1}}}}}};
}

// One player's restaurant with the farm and the harbour as its stores, on a city that plays
// online against the test's server.
struct Spieler {
    explicit Spieler(const std::string& basis, std::vector<std::string> args = {}) : geraet(basis, std::move(args)) {
        geraet.starte();
        sulvan::Stadt = geraet.stadt.get();
        farm._neu();
        farm.lager = {};
        hafen._neu();
        rest._neu();
        rest.eigener_rahmen().stadt_kasse = true;
        sulvan::Nachbarschaft n;
        n.lager = {{"farm", farm.als_lager()}, {"hafen", hafen.als_lager()}};
        n.strassen = &strassen;
        rest.setze_nachbarn(n);
    }
    bool online() {
        return online_test::warte({&geraet}, geraet.online->abgleichen()) && online_test::ruhig({&geraet}) &&
               !geraet.stadt->code.empty();
    }
    // Runs frames until the market has nothing on its way.
    bool fertig() {
        return online_test::bis({&geraet}, [&] { return !markt().laedt && !markt().holt; }) &&
               online_test::ruhig({&geraet});
    }
    Markt& markt() { return rest.markt(); }
    int64_t& eigen(std::string_view ware) { return rest.vorrat[static_cast<size_t>(r::ware_nr(ware))]; }
    int64_t& farm_tomaten() { return farm.lager[sulvan::farm::nr(sulvan::farm::Sorte::Tomate)]; }
    const sulvan::MarktZeile* zeile(std::string_view ware, bool eigen = false) {
        for (const sulvan::MarktZeile& z : markt().zeilen)
            if (z.angebot.ware == ware && z.angebot.eigen == eigen) return &z;
        return nullptr;
    }

    online_test::Geraet geraet;
    sulvan::FarmModell farm{1};
    sulvan::HafenModell hafen{2};
    Strassen strassen;
    RestaurantModell rest{3};
};

struct RestaurantMarktTest : online_test::MitServer {
    // Another player with an uploaded save that carries a name.
    std::string anderer(const std::string& name) {
        std::string code = neuer_code();
        json stand = {{"stadt", {{"name", name}, {"muenzen", 1000}}}};
        EXPECT_EQ(sende(server.base_url(), "/stand/" + code,
                        {{"version", 0}, {"stand", stand}, {"sitzung", name}, {"uebernehmen", false}})
                      .status,
                  200);
        return code;
    }
    void biete(const std::string& code, const std::string& ware, int menge, int preis, json daten = nullptr) {
        json body = {{"code", code}, {"ware", ware}, {"menge", menge}, {"preis", preis}};
        if (!daten.is_null()) body["daten"] = std::move(daten);
        ASSERT_EQ(sende(server.base_url(), "/markt/anbieten", body).status, 200);
    }
    std::vector<json> angebote_von(const std::string& code, std::string basis = {}) {
        if (basis.empty()) basis = server.base_url();
        std::vector<json> out;
        const sulvan::test::HttpAntwort liste = sulvan::test::hole(basis, "/markt?code=" + code);
        for (const json& a : liste.daten["angebote"])
            if (a.value("eigen", false)) out.push_back(a);
        return out;
    }
};

TEST_F(RestaurantMarktTest, ListeKaufenAufKreditUndZuruecknehmen) {
    Spieler a(server.base_url());
    ASSERT_TRUE(a.online());
    const std::string vera = anderer("Vera");
    biete(vera, "tomate", 1, 5);
    biete(vera, "melone", 5, 8);
    biete(vera, "strasse", 1, 1080, strassen_daten());
    biete(a.geraet.stadt->code, "krabbe", 6, 4);
    a.geraet.stadt->muenzen = 300;

    a.markt().zeige();
    ASSERT_TRUE(a.fertig());
    EXPECT_EQ(a.markt().status_schluessel(), "M_STATUS");
    ASSERT_EQ(a.markt().zeilen.size(), 4u);
    struct Erwartet {
        std::string ware;
        bool eigen;
        ZeilenArt art;
        std::vector<std::pair<MarktAktion, bool>> knoepfe;
    };
    const Erwartet erwartet[] = {
        {"krabbe", true, ZeilenArt::Eigen, {{MarktAktion::Zurueck, true}}},
        {"strasse", false, ZeilenArt::Strasse, {{MarktAktion::KaufStrasse, false}, {MarktAktion::KaufKredit, true}}},
        {"melone", false, ZeilenArt::Waren, {{MarktAktion::KaufEins, true}, {MarktAktion::KaufAlle, true}}},
        {"tomate", false, ZeilenArt::Waren, {{MarktAktion::KaufEins, true}}},
    };
    for (const Erwartet& e : erwartet) {
        SCOPED_TRACE(e.ware);
        const sulvan::MarktZeile* z = a.zeile(e.ware, e.eigen);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->art, e.art);
        std::vector<std::pair<MarktAktion, bool>> knoepfe;
        for (const sulvan::MarktKnopf& k : z->knoepfe) knoepfe.emplace_back(k.aktion, k.aktiv);
        EXPECT_EQ(knoepfe, e.knoepfe);
        EXPECT_NE(z->text.find(e.eigen ? sulvan::tr("M_DU") : "Vera"), std::string::npos) << z->text;
    }
    EXPECT_EQ(a.zeile("strasse")->knoepfe[1].text, sulvan::trf("M_KAUF_KREDIT", {216}));
    EXPECT_EQ(a.zeile("strasse")->text, sulvan::trf("M_ZEILE_STRASSE", {"Vera", 2, 1080}));

    // The street on credit: 216 down, the rest of the server's price as a loan.
    ASSERT_TRUE(a.markt().handle(*a.zeile("strasse"), MarktAktion::KaufKredit));
    EXPECT_FALSE(a.markt().handle(*a.zeile("melone"), MarktAktion::KaufEins));  // one action at a time
    ASSERT_TRUE(a.fertig());
    EXPECT_DOUBLE_EQ(a.geraet.stadt->muenzen, 84);
    EXPECT_EQ(a.geraet.stadt->kredit.rest, 864);
    ASSERT_EQ(a.strassen.eingefuegt.size(), 1u);
    EXPECT_EQ(a.strassen.eingefuegt[0]["laternen"].size(), 6u);
    EXPECT_EQ(a.markt().status_schluessel(), "M_STRASSE_GEKAUFT");  // kept through the reload
    EXPECT_NE(a.markt().status_text().find(sulvan::trf("KR_AUFGENOMMEN", {864, 100})), std::string::npos);
    EXPECT_EQ(a.zeile("strasse"), nullptr);

    // All five melons: into the own store, paid at the server's price.
    ASSERT_TRUE(a.markt().handle(*a.zeile("melone"), MarktAktion::KaufAlle));
    ASSERT_TRUE(a.fertig());
    EXPECT_EQ(a.eigen("melone"), 5);
    EXPECT_DOUBLE_EQ(a.geraet.stadt->muenzen, 44);
    EXPECT_EQ(a.markt().status_schluessel(), "M_GEKAUFT");
    EXPECT_EQ(a.rest.eigener_rahmen().gespeichert, 1);  // gib saves the restaurant

    // The own six crabs come back into the restaurant's store, not into the harbour.
    ASSERT_TRUE(a.markt().handle(*a.zeile("krabbe", true), MarktAktion::Zurueck));
    ASSERT_TRUE(a.fertig());
    EXPECT_EQ(a.eigen("krabbe"), 6);
    EXPECT_EQ(a.hafen.lager, 0);
    EXPECT_EQ(a.markt().status_schluessel(), "M_STATUS");
    EXPECT_TRUE(angebote_von(a.geraet.stadt->code).empty());

    // Too little money: refused before anything is sent.
    a.geraet.stadt->muenzen = 2;
    a.markt().fuelle();
    EXPECT_FALSE(a.zeile("tomate")->knoepfe[0].aktiv);
    EXPECT_FALSE(a.markt().handle(*a.zeile("tomate"), MarktAktion::KaufEins));
}

TEST_F(RestaurantMarktTest, AngebotNimmtZuerstAusDenLagernUndGibtAbgelehntesZurueck) {
    struct Fall {
        const char* name;
        std::vector<std::string> server_args;
        bool stoppen;
        std::string status;
    };
    const Fall faelle[] = {
        {"angenommen", {}, false, "M_ANGEBOTEN"},
        {"zu viele", {"--max-offers", "0"}, false, "M_ZU_VIELE"},
        {"Server weg", {}, true, "RL_OFFLINE"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sulvan::test::TestServer s(f.server_args);
        ASSERT_TRUE(s.start());
        Spieler a(s.base_url());
        ASSERT_TRUE(a.online());
        a.farm_tomaten() = 3;
        a.eigen("tomate") = 4;
        if (f.stoppen) s.stop();

        ASSERT_TRUE(a.markt().anbieten("tomate", 5, 2));
        // Out of the stores before the answer, farm first, and saved as an open offer.
        EXPECT_EQ(a.farm_tomaten(), 0);
        EXPECT_EQ(a.eigen("tomate"), 2);
        ASSERT_EQ(a.rest.markt_offen.liste().size(), 1u);
        json gespeichert = json::object();
        a.rest.nach_json(gespeichert);
        EXPECT_EQ(gespeichert["markt_offen"][0]["daten"]["herkunft"], (json{{"farm", 3}, {"restaurant", 2}}));
        EXPECT_FALSE(a.markt().anbieten("tomate", 1, 2));  // a request waits
        ASSERT_TRUE(a.fertig());
        EXPECT_EQ(a.markt().status_schluessel(), f.status);

        if (f.status == "M_ANGEBOTEN") {
            EXPECT_TRUE(a.rest.markt_offen.leer());
            const std::vector<json> eigene = angebote_von(a.geraet.stadt->code, s.base_url());
            ASSERT_EQ(eigene.size(), 1u);
            EXPECT_EQ(eigene[0]["menge"], 5);
            EXPECT_EQ(eigene[0]["preis"], 2);
            // The file of the moment it was sent: the next start asks, the server knows it,
            // nothing comes back.
            RestaurantModell naechster{9};
            naechster.aus_json(gespeichert);
            naechster.klaere_markt();
            ASSERT_TRUE(online_test::ruhig({&a.geraet}));
            EXPECT_TRUE(naechster.markt_offen.leer());
            EXPECT_EQ(naechster.vorrat, a.rest.vorrat);
        } else if (f.status == "M_ZU_VIELE") {
            // Refused: back where it came from.
            EXPECT_TRUE(a.rest.markt_offen.leer());
            EXPECT_EQ(a.farm_tomaten(), 3);
            EXPECT_EQ(a.eigen("tomate"), 4);
        } else {
            // No answer: it may have arrived, so it stays open, out of every store.
            EXPECT_EQ(a.rest.markt_offen.liste().size(), 1u);
            EXPECT_EQ(a.farm_tomaten(), 0);
            // The next start, with the server back: it never arrived, so it goes back.
            ASSERT_TRUE(s.restart());
            a.rest.nach_json(gespeichert);
            RestaurantModell naechster{10};
            naechster.aus_json(gespeichert);
            naechster.setze_nachbarn({.lager = {{"farm", a.farm.als_lager()}}});
            naechster.klaere_markt();
            ASSERT_TRUE(online_test::bis({&a.geraet}, [&] { return naechster.markt_offen.leer(); }));
            EXPECT_EQ(a.farm_tomaten(), 3);
            EXPECT_EQ(naechster.eigener_bestand("tomate"), 4);
        }
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
}

TEST_F(RestaurantMarktTest, ErloeseKommenEinmalAlsNachricht) {
    Spieler a(server.base_url());
    ASSERT_TRUE(a.online());
    const std::string code = a.geraet.stadt->code;
    const std::string vera = anderer("Vera");
    biete(code, "tomate", 2, 6);
    biete(code, "ei", 10, 3);
    for (const json& o : angebote_von(code))
        ASSERT_EQ(
            sende(server.base_url(), "/markt/kaufen", {{"code", vera}, {"id", o["id"]}, {"menge", o["menge"]}}).status,
            200);
    a.geraet.stadt->muenzen = 100;

    a.markt().hole_erloese();
    ASSERT_TRUE(a.fertig());
    EXPECT_DOUBLE_EQ(a.geraet.stadt->muenzen, 142);
    const std::string notiz = a.geraet.stadt->ton_schicht().nachricht_zeile().text();
    EXPECT_EQ(notiz.rfind(sulvan::trf("M_ERLOES", {42}) + "  ·  ", 0), 0u) << notiz;
    EXPECT_NE(notiz.find(sulvan::trf("M_ERLOES_ZEILE", {"Vera", 2, r::ware_name("tomate"), 12})), std::string::npos)
        << notiz;
    EXPECT_NE(notiz.find(sulvan::trf("M_ERLOES_ZEILE", {"Vera", 10, r::ware_name("ei"), 30})), std::string::npos)
        << notiz;

    // Handed out once: the next collection finds nothing and shows nothing new.
    a.geraet.stadt->nachricht_zeigen("");
    a.markt().hole_erloese();
    ASSERT_TRUE(a.fertig());
    EXPECT_DOUBLE_EQ(a.geraet.stadt->muenzen, 142);
    EXPECT_EQ(a.geraet.stadt->ton_schicht().nachricht_zeile().text(), "");
}

TEST_F(RestaurantMarktTest, NameWirdBereinigtGesendetUndGespeichert) {
    Spieler a(server.base_url());
    ASSERT_TRUE(a.online());
    a.markt().lade();
    ASSERT_TRUE(a.fertig());
    EXPECT_TRUE(a.markt().namen_zeile_sichtbar());
    EXPECT_EQ(a.markt().namen_text(), sulvan::tr("RL_NAME"));
    EXPECT_FALSE(a.markt().setze_namen("  *!!*  "));  // nothing left: nothing sent
    ASSERT_TRUE(a.markt().setze_namen("  *Kapitän Mo!*  "));
    ASSERT_TRUE(online_test::bis({&a.geraet}, [&] { return !a.geraet.stadt->spielername.empty(); }));
    ASSERT_TRUE(a.fertig());
    EXPECT_EQ(a.geraet.stadt->spielername, "Kapitän Mo");
    EXPECT_FALSE(a.markt().namen_zeile_sichtbar());
    EXPECT_EQ(a.markt().mein_name, "Kapitän Mo");  // uploaded, then the list reloaded
}

TEST_F(RestaurantMarktTest, VerbotenerNameBleibtUngesetzt) {
    sulvan::test::TestServer s({"--refused-names", "boese"});
    ASSERT_TRUE(s.start());
    Spieler a(s.base_url());
    ASSERT_TRUE(a.online());
    ASSERT_TRUE(a.markt().setze_namen("Boese"));
    ASSERT_TRUE(online_test::bis({&a.geraet}, [&] { return a.markt().status_schluessel() == "RL_NAME_VERBOTEN"; }));
    EXPECT_EQ(a.geraet.stadt->spielername, "");
}

TEST_F(RestaurantMarktTest, OhneServerAendertSichNichts) {
    Spieler a(server.base_url());
    ASSERT_TRUE(a.online());
    biete(anderer("Vera"), "melone", 3, 8);
    a.markt().lade();
    ASSERT_TRUE(a.fertig());
    ASSERT_NE(a.zeile("melone"), nullptr);
    const sulvan::MarktZeile melone = *a.zeile("melone");
    const double geld = a.geraet.stadt->muenzen;

    server.stop();
    a.markt().lade();
    ASSERT_TRUE(a.fertig());
    EXPECT_EQ(a.markt().status_schluessel(), "RL_OFFLINE");
    EXPECT_NE(a.zeile("melone"), nullptr);  // the old list stays
    ASSERT_TRUE(a.markt().handle(melone, MarktAktion::KaufEins));
    ASSERT_TRUE(a.fertig());
    EXPECT_EQ(a.markt().status_schluessel(), "RL_OFFLINE");  // the failed reload after "M_WEG"
    EXPECT_DOUBLE_EQ(a.geraet.stadt->muenzen, geld);
    EXPECT_EQ(a.eigen("melone"), 0);
    a.markt().hole_erloese();
    ASSERT_TRUE(a.fertig());
    EXPECT_DOUBLE_EQ(a.geraet.stadt->muenzen, geld);
}

// Names come from other players: they are shown as they are, never read as a format or markup.
TEST_F(RestaurantMarktTest, NamenVomServerSindKlartext) {
    Spieler a(server.base_url());
    ASSERT_TRUE(a.online());
    const std::string boese = "%s %d [b]Fett[/b]";
    // Built outside the coroutine below: braced lists inside one trip up some compilers.
    const json erloese = {{"erloese", json::array({{{"von", boese}, {"menge", 1}, {"ware", "tomate"}, {"taler", 5}}})}};
    const json liste = {
        {"angebote",
         json::array({{{"id", 7}, {"ware", "melone"}, {"menge", 2}, {"preis", 3}, {"eigen", false}, {"name", boese}}})},
        {"mein_name", boese}};
    a.markt().anfrage = [&](std::string, std::string pfad, json) -> engine::Async<sulvan::ServerAntwort> {
        sulvan::ServerAntwort antwort;
        antwort.status = 200;
        antwort.daten = pfad.rfind("/markt/erloes", 0) == 0 ? erloese : liste;
        co_return antwort;
    };
    a.markt().zeige();
    ASSERT_TRUE(a.fertig());
    ASSERT_NE(a.zeile("melone"), nullptr);
    EXPECT_EQ(a.zeile("melone")->text, sulvan::fmt(sulvan::tr("M_ZEILE"), {boese, 2, r::ware_name("melone"), 3}));
    EXPECT_NE(a.zeile("melone")->text.find(boese), std::string::npos);
    EXPECT_NE(a.markt().namen_text().find(boese), std::string::npos);
    EXPECT_NE(a.geraet.stadt->ton_schicht().nachricht_zeile().text().find(boese), std::string::npos);
}

// The market's lines read right for one piece and for several, and large numbers keep their
// thousands groups, in both languages: the list, a purchase, an offer and the proceeds notice.
TEST_F(RestaurantMarktTest, MengenUndZahlenFolgenDerSprache) {
    struct Fall {
        const char* sprache;
        int64_t menge;      // crabs in the offer, the purchase, the own offer and the sale
        int64_t wohnungen;  // apartments in the street on offer
        const char *zeile, *strasse, *gekauft, *angeboten, *erloes;
    };
    const Fall faelle[] = {
        {"de", 1, 1, "Vera: 1 Krabbe für 4 Taler", "Vera: Laternenstraße mit 1 Wohnung für 1.080 Taler",
         "1 Krabbe für 4 Taler gekauft.", "1 Krabbe angeboten.",
         "Markt: 1.500 Taler eingenommen  ·  Vera kaufte 1 Krabbe (1.500 T)"},
        {"de", 1200, 3, "Vera: 1.200 Krabben für je 4 Taler", "Vera: Laternenstraße mit 3 Wohnungen für 1.080 Taler",
         "1.200 Krabben für 4.800 Taler gekauft.", "1.200 Krabben angeboten.",
         "Markt: 1.500 Taler eingenommen  ·  Vera kaufte 1.200 Krabben (1.500 T)"},
        {"en", 1, 1, "Vera: 1 crab at 4 Taler", "Vera: lantern street with 1 apartment for 1,080 Taler",
         "Bought 1 crab for 4 Taler.", "1 crab offered.",
         "Market: 1,500 Taler earned  ·  Vera bought 1 crab (1,500 T)"},
        {"en", 1200, 3, "Vera: 1,200 crabs at 4 Taler each", "Vera: lantern street with 3 apartments for 1,080 Taler",
         "Bought 1,200 crabs for 4,800 Taler.", "1,200 crabs offered.",
         "Market: 1,500 Taler earned  ·  Vera bought 1,200 crabs (1,500 T)"},
    };
    Spieler a(server.base_url());
    ASSERT_TRUE(a.online());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.sprache) + " " + std::to_string(f.menge));
        a.geraet.stadt->texte.setze_sprache(f.sprache);
        a.geraet.stadt->muenzen = 10000;
        // Built outside the coroutine below: braced lists inside one trip up some compilers.
        const json krabben = {{"id", 5},    {"ware", "krabbe"}, {"menge", f.menge},
                              {"preis", 4}, {"eigen", false},   {"name", "Vera"}};
        const json strasse = {{"id", 6},
                              {"ware", "strasse"},
                              {"menge", 1},
                              {"preis", 1080},
                              {"eigen", false},
                              {"name", "Vera"},
                              {"info", {{"wohnungen", f.wohnungen}}}};
        const json liste = {{"angebote", json::array({krabben, strasse})}, {"mein_name", "Ole"}};
        const json erloese = {
            {"erloese", json::array({{{"von", "Vera"}, {"menge", f.menge}, {"ware", "krabbe"}, {"taler", 1500}}})}};
        const json kauf = {{"ware", "krabbe"}, {"menge", f.menge}, {"kosten", 4 * f.menge}};
        a.markt().anfrage = [&](std::string, std::string pfad, json) -> engine::Async<sulvan::ServerAntwort> {
            sulvan::ServerAntwort antwort;
            antwort.status = 200;
            if (pfad.rfind("/markt/erloes", 0) == 0)
                antwort.daten = erloese;
            else if (pfad == "/markt/kaufen")
                antwort.daten = kauf;
            else if (pfad == "/markt/anbieten")
                antwort.daten = json::object();
            else
                antwort.daten = liste;
            co_return antwort;
        };
        a.markt().zeige();
        ASSERT_TRUE(a.fertig());
        EXPECT_EQ(a.geraet.stadt->ton_schicht().nachricht_zeile().text(), f.erloes);
        ASSERT_NE(a.zeile("krabbe"), nullptr);
        ASSERT_NE(a.zeile("strasse"), nullptr);
        EXPECT_EQ(a.zeile("krabbe")->text, f.zeile);
        EXPECT_EQ(a.zeile("strasse")->text, f.strasse);

        const sulvan::MarktZeile krabbe = *a.zeile("krabbe");
        ASSERT_TRUE(a.markt().handle(krabbe, f.menge == 1 ? MarktAktion::KaufEins : MarktAktion::KaufAlle));
        ASSERT_TRUE(a.fertig());
        EXPECT_EQ(a.markt().status_text(), f.gekauft);

        ASSERT_GE(a.rest.bestand("krabbe"), f.menge);
        ASSERT_TRUE(a.markt().anbieten("krabbe", f.menge, 4));
        ASSERT_TRUE(a.fertig());
        EXPECT_EQ(a.markt().status_text(), f.angeboten);
    }
}

TEST_F(RestaurantMarktTest, OhneSpielcodeBleibtDerMarktZu) {
    Spieler a(server.base_url(), {"--neu"});  // an offline run: no code is used
    a.eigen("tomate") = 5;
    a.markt().zeige();
    ASSERT_TRUE(a.fertig());
    EXPECT_EQ(a.markt().status_schluessel(), "RL_OFFLINE");
    EXPECT_FALSE(a.markt().kann_anbieten("tomate"));
    EXPECT_FALSE(a.markt().anbieten("tomate", 1, 2));
    EXPECT_EQ(a.eigen("tomate"), 5);
    EXPECT_FALSE(a.markt().namen_zeile_sichtbar());
    ASSERT_EQ(a.markt().zeilen.size(), 1u);
    EXPECT_EQ(a.markt().zeilen[0].art, ZeilenArt::Leer);
}

}  // namespace
