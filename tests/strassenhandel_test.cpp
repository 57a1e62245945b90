// Street trade: a street's value and package, removing and inserting streets with the moving
// of apartments and their refunds, the offer against the real server, and the self-check.
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/texte.h"
#include "core/ton_schicht.h"
#include "core_test_plattform.h"
#include "districts/laternen/laternen_modell.h"
#include "districts/laternen/strassenhandel.h"
#include "districts/laternen/wohnungen.h"
#include "online_geraet.h"
#include "support/test_server.h"

namespace {

using sulvan::Json;
using sulvan::LaternenModell;
using sulvan::Strasse;
using sulvan::Strassenhandel;
using sulvan::Wohnung;
using sulvan::Wohnungen;
using sulvan::WohnungsListe;

// Lamps and the gefeiert flag are set together, so a street that passes as smart by its lamps is
// also marked as finished. The helper muster() reads just the flag and relies on this.
Strasse strasse(bool smart) {
    Strasse s;
    for (auto& l : s.laternen) {
        l.led = smart;
        l.funk = smart;
        l.birne_h = 150;
    }
    s.gefeiert = smart;
    return s;
}

// Gives the JSON form of an apartment with nothing but a level, used both as input and as the
// expected result.
Json wohnung(int stufe) {
    return Wohnung{stufe, "", 0, 0}.nach_json();
}

// Fixture with a model, its apartments and the street trade, wired together by hand. The members
// are declared in the order they build on each other, so they are destroyed the other way round,
// the trade first and the test city last.
class StrassenhandelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The city must run first: the model takes its clock and data, and the coins below are set
        // through the global city pointer.
        welt.starte();
        modell = std::make_unique<LaternenModell>(welt.uhr, welt.daten, 8);
        wohnungen = std::make_unique<Wohnungen>(*modell, 2);
        modell->wohnungen = wohnungen.get();
        handel = std::make_unique<Strassenhandel>(*modell, *wohnungen);
        // A known balance, from which the refund test expects 600 and the self-check an unchanged
        // 500.
        sulvan::Stadt->muenzen = 500;
    }
    // Streets from a pattern: 'S' smart, 'U' unfinished.
    void strassen(const std::string& muster) {
        // The shown index goes back to 0 as well, since an index left from a longer list could
        // point past the end of this one.
        modell->strassen.clear();
        for (char c : muster) modell->strassen.push_back(strasse(c == 'S'));
        modell->s_idx = 0;
    }
    std::string muster() const {
        std::string m;
        for (const Strasse& s : modell->strassen) m += s.gefeiert ? 'S' : 'U';
        return m;
    }

    core_test::TestStadt welt;
    std::unique_ptr<LaternenModell> modell;
    std::unique_ptr<Wohnungen> wohnungen;
    std::unique_ptr<Strassenhandel> handel;
};

TEST_F(StrassenhandelTest, WertAusLaternenUndWohnungen) {
    struct Fall {
        Json wohnungen;
        int64_t wert;
    };
    // The bare smart street counts 1080, and levels 1, 2 and 3 add 100, 250 and 550. So two
    // apartments of level 2 give 1080 + 500 = 1580, and levels 0, 1 and 3 give 1080 + 0 + 100 +
    // 550 = 1730. In the fourth case level 9 counts as 3, while the level given as text and the
    // bare number add nothing: 1080 + 550 = 1630. An array in place of the object counts as no
    // apartments.
    const Fall faelle[] = {
        {Json::object(), 1080},
        {Json{{"1", wohnung(2)}, {"2", wohnung(2)}}, 1580},
        {Json{{"0", wohnung(0)}, {"1", wohnung(1)}, {"2", wohnung(3)}}, 1730},
        {Json{{"1", Json{{"stufe", 9}}}, {"2", Json{{"stufe", "2"}}}, {"3", 4}}, 1630},  // clamped, unreadable
        {Json::array({wohnung(3)}), 1080},
    };
    strassen("SU");
    for (const Fall& f : faelle) {
        modell->strassen[0].wohnungen = WohnungsListe::aus_json(f.wohnungen);
        EXPECT_EQ(handel->wert(0), f.wert) << f.wohnungen.dump();
    }
    modell->strassen[0].wohnungen = WohnungsListe::aus_json(faelle[1].wohnungen);
    // Opening takes the value of the shown street, here index 0, as the starting price.
    handel->oeffne();
    EXPECT_EQ(handel->preis, 1580);
    EXPECT_TRUE(handel->offen);
}

TEST_F(StrassenhandelTest, PaketIstDerStrassenEintragAlsKopie) {
    strassen("SU");
    // Crates, a crack and an apartment differ from a plain street, so a field lost on export or on
    // the way back would show in the comparisons.
    modell->strassen[0].kisten = 2;
    modell->strassen[0].laternen[3].riss = true;
    modell->strassen[0].wohnungen = WohnungsListe::aus_json(Json{{"1", wohnung(2)}});
    const Json paket = handel->exportiere(0);
    EXPECT_EQ(paket, LaternenModell::strasse_nach_json(modell->strassen[0]));
    ASSERT_EQ(paket["laternen"].size(), 6u);
    EXPECT_EQ(paket["laternen"][3]["riss"], true);
    EXPECT_EQ(paket["gefeiert"], true);
    EXPECT_EQ(paket["kisten"], 2);
    // The street changes after the export; the package must still hold level 2.
    modell->strassen[0].wohnungen.eintrag(1).stufe = 3;
    EXPECT_EQ(paket["wohnungen"]["1"]["stufe"], 2) << "a deep copy";

    // Through text and back, as a package travels: unpacking and exporting again must give the
    // same JSON.
    const Strasse zurueck = handel->_auspacken(Json::parse(paket.dump()));
    EXPECT_EQ(LaternenModell::strasse_nach_json(zurueck), paket);
}

TEST_F(StrassenhandelTest, AuspackenFuelltMitStandardwerten) {
    // Each field is repaired on its own. The first lamp lacks dirt and bulb hours and gets 0 and
    // 100, and its moth count of 3 becomes a list of three. In the second, dirt given as text
    // falls back to 0, -5 hours are raised to 0, and a 1 is not taken for true. The third entry is
    // no object at all. For the street, "ja" is not true, 99 crates are cut to 2, and an apartment
    // array reads as none.
    const Json paket = Json::parse(R"({"laternen": [{"led": true, "motten": 3},
        {"schmutz": "viel", "birne_h": -5, "funk": 1}, 7],
        "gefeiert": "ja", "kisten": 99, "wohnungen": [1]})");
    const Strasse s = handel->_auspacken(paket);
    EXPECT_TRUE(s.laternen[0].led);
    EXPECT_EQ(s.laternen[0].motten.size(), 3);
    EXPECT_DOUBLE_EQ(s.laternen[0].schmutz, 0.0);
    EXPECT_DOUBLE_EQ(s.laternen[0].birne_h, 100.0);
    EXPECT_DOUBLE_EQ(s.laternen[1].schmutz, 0.0);
    EXPECT_DOUBLE_EQ(s.laternen[1].birne_h, 0.0);
    EXPECT_FALSE(s.laternen[1].funk);
    EXPECT_FALSE(s.gefeiert);
    EXPECT_EQ(s.kisten, 2);
    EXPECT_TRUE(s.wohnungen.empty());

    Json lang = Json{{"laternen", Json::array()}, {"gefeiert", true}};
    // Nine records, the first six smart and the last three not: if a later record were counted or
    // written over an earlier one, the street would no longer be smart.
    for (int i = 0; i < 9; ++i) lang["laternen"].push_back(Json{{"led", i < 6}, {"funk", i < 6}});
    const Strasse l = handel->_auspacken(lang);
    EXPECT_TRUE(LaternenModell::ist_smart(l)) << "records beyond the sixth are not taken";
    EXPECT_TRUE(l.gefeiert);
    // Even a package that is no object gives a whole street with six lamps.
    EXPECT_EQ(handel->_auspacken(Json("kein paket")).laternen.size(), 6u);
    // A package built in memory with numbers that are not finite takes the defaults.
    const Json unendlich{{"laternen", Json::array({Json{{"schmutz", std::numeric_limits<double>::quiet_NaN()},
                                                        {"birne_h", std::numeric_limits<double>::infinity()},
                                                        {"schief", -std::numeric_limits<double>::infinity()}}})}};
    // JSON text has no form for NaN or infinity, so this package goes in directly, without the
    // dump and parse used above.
    const Strasse u = handel->_auspacken(unendlich);
    EXPECT_DOUBLE_EQ(u.laternen[0].schmutz, 0.0);
    EXPECT_DOUBLE_EQ(u.laternen[0].birne_h, 100.0);
    EXPECT_DOUBLE_EQ(u.laternen[0].schief, 0.0);
}

TEST_F(StrassenhandelTest, EntfernenUndEinfuegen) {
    struct Fall {
        std::string vorher;
        int weg;
        std::string nachher;
        int gezeigt;
        int platz;  // where the removed street comes back
        std::string danach;
    };
    // A removed street comes back just before the last one, so its place is the length after
    // removal minus one. "SSU" without 0 leaves "SU", length 2, and the street returns at 1. "SUS"
    // without 1 leaves "SS", which gets a new unfinished street and becomes "SSU"; the old one
    // then goes in at 2.
    const Fall faelle[] = {
        {"SSU", 0, "SU", 0, 1, "SSU"},
        {"SU", 0, "U", 0, 0, "SU"},
        {"SSU", 2, "SSU", 2, 2, "SSUU"},  // the list ended smart: a new street
        {"S", 0, "U", 0, 0, "SU"},
        {"SUS", 1, "SSU", 1, 2, "SSUU"},  // an unfinished street is inserted before the last
    };
    for (const Fall& f : faelle) {
        strassen(f.vorher);
        modell->s_idx = f.weg;
        // Exported before the removal, because afterwards the same index names another street.
        const Json paket = handel->exportiere(f.weg);
        handel->entferne(f.weg);
        EXPECT_EQ(muster(), f.nachher) << f.vorher << " without " << f.weg;
        EXPECT_EQ(modell->s_idx, f.gezeigt) << f.vorher;
        welt.daten.dateien.clear();
        const int idx = handel->fuege_ein(paket);
        // The pattern cannot tell two unfinished streets apart, so the returned index is checked
        // too.
        EXPECT_EQ(idx, f.platz) << f.vorher;
        EXPECT_EQ(modell->s_idx, idx);
        EXPECT_EQ(muster(), f.danach) << f.vorher;
        EXPECT_GT(modell->eigener_rahmen().gespeichert, 0) << "inserting saves";
    }
}

TEST_F(StrassenhandelTest, UmzugBehaeltDieHoechstenStufenUndErstattetDenRest) {
    // Street 2 shows houses 1, 2 and 3; in first place a street shows only houses 1 and 2.
    strassen("SSU");
    // House 3 has no place once this street moves up to first. Of levels 1, 2 and 3 the two
    // highest stay, with level 3 going to house 1. The extra fields of the level 2 record show
    // whether the record survives whole.
    modell->strassen[1].wohnungen = WohnungsListe::aus_json(
        Json{{"1", wohnung(1)}, {"2", Wohnung{2, "rohr", 3, 0}.nach_json()}, {"3", wohnung(3)}, {"0", wohnung(0)}});
    // This apartment belongs to the street being removed and goes with it. If it were refunded
    // too, the balance would be 700 instead of 600.
    modell->strassen[0].wohnungen = WohnungsListe::aus_json(Json{{"2", wohnung(1)}});
    handel->entferne(0);
    const Json w = modell->strassen[0].wohnungen.nach_json();
    EXPECT_EQ(w, (Json{{"1", wohnung(3)}, {"2", Wohnung{2, "rohr", 3, 0}.nach_json()}}))
        << "highest first, the whole record moves, empty plots go";
    EXPECT_DOUBLE_EQ(sulvan::Stadt->muenzen, 600) << "level 1 refunded";
    EXPECT_EQ(sulvan::Stadt->ton_schicht().nachricht_zeile().text(), sulvan::trf("SH_ERSTATTET", {100}));

    // A street whose apartments all stand at visible houses is left as it is.
    strassen("SSU");
    modell->strassen[0].wohnungen = WohnungsListe::aus_json(Json{{"2", wohnung(1)}, {"0", wohnung(0)}});
    // Nothing has to move, so the result is 0 and even the empty plot at 0 stays in the list,
    // unlike in the move above.
    EXPECT_EQ(handel->_neu_ordnen(), 0);
    EXPECT_EQ(modell->strassen[0].wohnungen.nach_json(), (Json{{"2", wohnung(1)}, {"0", wohnung(0)}}));
}

TEST_F(StrassenhandelTest, KnopfUndPreisfeld) {
    strassen("SU");
    // The button needs the first argument true and the second false, and beyond that a smart
    // street on show and more than one street.
    EXPECT_TRUE(handel->knopf_sichtbar(true, false));
    EXPECT_FALSE(handel->knopf_sichtbar(false, false));
    EXPECT_FALSE(handel->knopf_sichtbar(true, true));
    modell->s_idx = 1;
    EXPECT_FALSE(handel->knopf_sichtbar(true, false)) << "the shown street is not smart";
    strassen("S");
    EXPECT_FALSE(handel->knopf_sichtbar(true, false)) << "a single street";

    // Prices are rounded to the nearest ten, with a 5 going up (1584 to 1580, 1585 to 1590), and
    // kept between 10 and 50000, so 3 and -50 both become 10.
    const std::pair<int64_t, int64_t> preise[] = {{1580, 1580}, {1584, 1580},   {1585, 1590},  {3, 10},
                                                  {-50, 10},    {60000, 50000}, {49999, 50000}};
    for (auto [ein, aus] : preise) {
        handel->setze_preis(ein);
        EXPECT_EQ(handel->preis, aus) << ein;
    }
    sulvan::Stadt->code.clear();
    EXPECT_FALSE(handel->anbieten_aktiv()) << "no game code";
    sulvan::Stadt->code = "MOND-0001-STERN";
    EXPECT_TRUE(handel->anbieten_aktiv());
}

TEST(StrassenhandelText, NenntEineWohnungUndMehrereRichtig) {
    // The offer text names the count of apartments; with the game's own texts it must read
    // right for one as for several, in both languages.
    std::ifstream f(std::string(SULVAN_ASSETS_DIR) + "/i18n/texte.csv");
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    core_test::TestStadt welt;
    // The texts must be in place before the city starts, which is why this test builds its own
    // city instead of using the fixture, whose SetUp has already started one.
    welt.paket.dateien["i18n/texte.csv"] = inhalt.str();
    welt.starte();
    LaternenModell modell(welt.uhr, welt.daten, 3);
    Wohnungen wohnungen(modell, 3);
    modell.wohnungen = &wohnungen;
    Strassenhandel handel(modell, wohnungen);
    modell.strassen = {strasse(true), strasse(false)};
    struct Fall {
        const char* sprache;
        int wohnungen;
        const char* falsch;
    };
    // The wrong singular forms end in a space, because "2 Wohnungen" itself contains "2 Wohnung"
    // and would otherwise be reported.
    const Fall faelle[] = {
        {"de", 1, "1 Wohnungen"},
        {"de", 2, "2 Wohnung "},
        {"en", 1, "1 apartments"},
        {"en", 2, "2 apartment "},
    };
    for (const Fall& fall : faelle) {
        sulvan::Stadt->texte.setze_sprache(fall.sprache);
        modell.strassen[0].wohnungen = WohnungsListe{};
        for (int h = 1; h <= fall.wohnungen; ++h) modell.strassen[0].wohnungen.eintrag(h) = Wohnung{1, "", 0, 0};
        modell.s_idx = 0;
        handel.oeffne();
        SCOPED_TRACE(handel.text);
        EXPECT_NE(handel.text.find(std::to_string(fall.wohnungen)), std::string::npos);
        // The value is formatted by the texts themselves, so the search matches the way the
        // current language writes numbers: 1180 with one apartment, 1280 with two.
        EXPECT_NE(handel.text.find(sulvan::Stadt->texte.fuelle("%d", {handel.wert(0)})), std::string::npos);
        EXPECT_EQ(handel.text.find(fall.falsch), std::string::npos);
    }
}

TEST_F(StrassenhandelTest, SelbsttestIstOkUndStelltAllesWiederHer) {
    LaternenModell frisch(welt.uhr, welt.daten, 31);
    Wohnungen w(frisch, 4);
    frisch.wohnungen = &w;
    Strassenhandel h(frisch, w);
    // With the files cleared, a laternen.json found at the end must have been written after this
    // point.
    welt.daten.dateien.clear();
    const Json vorher = frisch.nach_json();
    EXPECT_EQ(h.selbsttest(), std::vector<std::string>{});
    EXPECT_EQ(frisch.nach_json(), vorher);
    EXPECT_DOUBLE_EQ(sulvan::Stadt->muenzen, 500);
    EXPECT_FALSE(sulvan::Stadt->sperre);
    EXPECT_FALSE(welt.daten.exists("laternen.json")) << "the check never saves";
}

// --- the offer, against the real server

class StrassenhandelAngebot : public ::testing::Test {
protected:
    // The locals of the test body, the device among them, are already destroyed here, so no
    // leftover task may run on and the global pointer must not outlive the city.
    void TearDown() override {
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
};

TEST_F(StrassenhandelAngebot, AngebotEntferntDieStrasseErstNachDerZusage) {
    sulvan::test::TestServer server;
    ASSERT_TRUE(server.start());
    // The device needs the server's address, and the port is known only after a successful start.
    online_test::Geraet g(server.base_url());
    ASSERT_TRUE(online_test::spielt_online(g));

    LaternenModell modell(g.hp.clock(), g.hp.data(), 4);
    Wohnungen wohnungen(modell, 4);
    modell.wohnungen = &wohnungen;
    Strassenhandel handel(modell, wohnungen);
    modell.strassen = {strasse(true), strasse(true), strasse(false)};
    modell.strassen[1].wohnungen = WohnungsListe::aus_json(Json{{"1", wohnung(2)}, {"2", wohnung(2)}});
    modell.s_idx = 1;
    handel.oeffne();
    EXPECT_EQ(handel.preis, 1580);
    // A price other than the value, so the market entry shows that the chosen price was sent.
    handel.setze_preis(1200);

    ASSERT_TRUE(online_test::warte({&g}, handel._anbieten()));
    EXPECT_FALSE(handel.offen);
    EXPECT_FALSE(handel.anfrage_laeuft);
    EXPECT_EQ(modell.strassen.size(), 2u);
    EXPECT_TRUE(modell.strassen[0].wohnungen.empty()) << "the sold street's apartments left with it";
    // Asked of the server directly, past the device, so the answer shows what really arrived
    // there.
    auto markt = sulvan::test::hole(server.base_url(), "/markt?code=" + g.stadt->code);
    ASSERT_EQ(markt.status, 200);
    ASSERT_EQ(markt.daten["angebote"].size(), 1u);
    const Json& a = markt.daten["angebote"][0];
    // The fallback values differ from the expected ones, so a missing field fails the check.
    EXPECT_EQ(a.value("ware", ""), "strasse");
    EXPECT_EQ(a.value("preis", 0), 1200);
    EXPECT_EQ(a["info"].value("wohnungen", -1), 2);

    // Without the server the street stays and the window says why.
    modell.s_idx = 0;
    handel.oeffne();
    // Stopped after the window has opened, so the failure falls on the offer itself.
    server.stop();
    ASSERT_TRUE(online_test::warte({&g}, handel._anbieten()));
    EXPECT_TRUE(handel.offen);
    EXPECT_EQ(handel.text, sulvan::tr("RL_OFFLINE"));
    EXPECT_EQ(modell.strassen.size(), 2u);
}

TEST_F(StrassenhandelAngebot, ErstattungUndAngebotStehenInEinerNachricht) {
    sulvan::test::TestServer server;
    ASSERT_TRUE(server.start());
    online_test::Geraet g(server.base_url());
    ASSERT_TRUE(online_test::spielt_online(g));

    LaternenModell modell(g.hp.clock(), g.hp.data(), 4);
    Wohnungen wohnungen(modell, 4);
    modell.wohnungen = &wohnungen;
    Strassenhandel handel(modell, wohnungen);
    // Street 2 shows three houses; once street 1 is sold it moves up to a place with two.
    modell.strassen = {strasse(true), strasse(true), strasse(false)};
    modell.strassen[1].wohnungen = WohnungsListe::aus_json(
        Json{{"1", wohnung(2)}, {"2", wohnung(2)}, {"3", wohnung(2)}});
    modell.s_idx = 0;
    handel.oeffne();
    // Measured against the balance after the first sync. One of the three level 2 apartments finds
    // no house and brings 250.
    const double vorher = g.stadt->muenzen;
    ASSERT_TRUE(online_test::warte({&g}, handel._anbieten()));
    ASSERT_EQ(modell.strassen.size(), 2u);
    EXPECT_DOUBLE_EQ(g.stadt->muenzen, vorher + 250);
    const std::string notiz = g.stadt->ton_schicht().nachricht_zeile().text();
    // Both texts are searched in the same message, so neither note may replace the other. The
    // price is still the value of a street without apartments, 1080.
    EXPECT_NE(notiz.find(sulvan::trf("SH_ANGEBOTEN", {handel.preis})), std::string::npos) << notiz;
    EXPECT_NE(notiz.find(sulvan::trf("SH_ERSTATTET", {int64_t{250}})), std::string::npos) << notiz;
}

// The game ends while the server answers a street offer: the save holds the street as that
// open offer, and the next start settles it with the real server.
TEST_F(StrassenhandelAngebot, OffeneStrassenKlaerenSichBeimNaechstenStart) {
    sulvan::test::TestServer server;
    ASSERT_TRUE(server.start());
    online_test::Geraet g(server.base_url());
    ASSERT_TRUE(online_test::spielt_online(g));

    Json platte;
    Json gesendet;
    {
        // This model lives just inside the block, like a game that ends; what carries over is the
        // save taken while the request was under way.
        LaternenModell modell(g.hp.clock(), g.hp.data(), 4);
        Wohnungen wohnungen(modell, 4);
        modell.wohnungen = &wohnungen;
        Strassenhandel handel(modell, wohnungen);
        modell.strassen = {strasse(true), strasse(true), strasse(false)};
        modell.strassen[1].kisten = 2;
        modell.s_idx = 1;
        handel.oeffne();
        // Spawned rather than awaited, so the test regains control while the answer is still
        // pending.
        engine::spawn(handel._anbieten());
        ASSERT_TRUE(handel.anfrage_laeuft);
        // On disk at this moment: two streets and the offered one as an open offer.
        platte = modell.nach_json();
        ASSERT_EQ(platte["strassen"].size(), 2u);
        EXPECT_EQ(platte["s_idx"], 1) << "the street after it is shown in its place";
        ASSERT_EQ(platte["markt_offen"].size(), 1u);
        EXPECT_EQ(platte["markt_offen"][0]["ware"], "strasse");
        // The place is kept with the package, so a street that was not accepted can return to
        // where it stood.
        EXPECT_EQ(platte["markt_offen"][0]["daten"]["platz"], 1);
        EXPECT_EQ(platte["markt_offen"][0]["daten"]["paket"]["kisten"], 2);
        EXPECT_FALSE(handel.knopf_sichtbar(true, false)) << "a street on its way is not offered twice";
        // Now the answer arrives: the street stays gone and the open offer is cleared, while the
        // copy in platte still holds it.
        ASSERT_TRUE(online_test::bis({&g}, [&] { return !handel.anfrage_laeuft; }));
        EXPECT_EQ(modell.strassen.size(), 2u);
        EXPECT_TRUE(modell.nach_json()["markt_offen"].empty());
        gesendet = platte["markt_offen"][0];
    }
    auto angebote = [&] {
        return sulvan::test::hole(server.base_url(), "/markt?code=" + g.stadt->code).daten["angebote"].size();
    };
    ASSERT_EQ(angebote(), 1u);

    struct Fall {
        const char* name;
        std::string kennung;
        size_t strassen;  // after the settling
    };
    // Both cases load the same save and differ just in the offer's identifier: the first is the
    // one the server received, the second one it has never seen.
    const Fall faelle[] = {
        {"the server holds it: gone for good", gesendet["kennung"], 2},
        {"it never arrived: back where it stood", "laternen-nie-gesendet", 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Json datei = platte;
        datei["markt_offen"][0]["kennung"] = f.kennung;
        LaternenModell neu(g.hp.clock(), g.hp.data(), 5);
        Wohnungen w(neu, 5);
        neu.wohnungen = &w;
        Strassenhandel h(neu, w);
        // Loading keeps the offer open; it is klaere_markt() that settles it with the server, over
        // the following frames.
        ASSERT_TRUE(neu._lies_spielstand(datei));
        ASSERT_EQ(neu.markt_offen.liste().size(), 1u);
        h.klaere_markt();
        ASSERT_TRUE(online_test::bis({&g}, [&] { return neu.markt_offen.leer(); }));
        ASSERT_EQ(neu.strassen.size(), f.strassen);
        if (f.strassen == 3) {
            // Back at index 1 with its two crates, between the first street and the unfinished
            // one.
            EXPECT_TRUE(neu.strassen[1].gefeiert);
            EXPECT_EQ(neu.strassen[1].kisten, 2);
            EXPECT_FALSE(neu.strassen[2].gefeiert) << "the unfinished street stays last";
        }
    }
    EXPECT_EQ(angebote(), 1u) << "nothing offered twice";
}

}  // namespace
