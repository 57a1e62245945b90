/*
 * Checks the city's saved state and the services around it: loading and saving the JSON file,
 * start switches, the device id, the language, displayed texts and the periodic online calls. A
 * test first prepares files, arguments or browser storage in its TestStadt and then calls starte,
 * because the city reads them while starting; a second starte on the same TestStadt acts as a
 * restart on the same data. Loading later content goes through _lade_lokal. Online traffic is
 * observed with a counting object put into the city's online member.
 */
#include "core/stadt_daten.h"

#include <gtest/gtest.h>

#include "core_test_plattform.h"

namespace {

using core_test::T0;
using core_test::TestStadt;
using sulvan::Json;

class CoreStadtDaten : public ::testing::Test {
protected:
    TestStadt t;
    // Replaces the content of the save file. It takes effect at the next starte or _lade_lokal.
    void datei(const std::string& inhalt) { t.daten.dateien["sulvan_city.json"] = inhalt; }
};

TEST_F(CoreStadtDaten, NeueStadtHatDieAnfangswerte) {
    auto& s = t.starte();
    EXPECT_DOUBLE_EQ(s.muenzen, 500.0);
    EXPECT_FALSE(s.hatte_spielstand);
    EXPECT_FALSE(s.intro_gesehen);
    EXPECT_EQ(s.code, "");
    EXPECT_EQ(s.version, 0);
    EXPECT_TRUE(s.ton_an);
    EXPECT_EQ(s.kredit.rest, 0);
    EXPECT_EQ(s.kredit.rate, 100);
    EXPECT_DOUBLE_EQ(s.bot.bis, 0.0);
    EXPECT_TRUE(s.bot.bericht.empty());
    EXPECT_EQ(s.zeitung_gelesen, 0);
    EXPECT_FALSE(s.sperre);
    EXPECT_FALSE(s.fremd_offen);
    // The global pointer refers to the running city, and code outside the class reaches it that
    // way.
    EXPECT_EQ(sulvan::Stadt, &s);
    EXPECT_FALSE(t.daten.exists("sulvan_city.json"));  // starting writes no city file
}

TEST_F(CoreStadtDaten, RundreiseDurchDieStadtDatei) {
    auto& s = t.starte();
    s.muenzen = 1234.75;
    s.intro_gesehen = true;
    s.code = "LATERNE-1234-MOTTE";
    s.version = 7;
    s.ton_an = false;
    s.rad_tag = "2026-12-30";
    s.spielername = "Möwe";
    // The two clocks get different values so that swapping them while saving or loading would
    // show.
    s.kredit = {300, 100, T0 - 10, T0 - 20};
    s.bot.bis = T0 + 3600.5;
    s.bot.bericht = {{"eier", 3}, {"muell", 12}};
    // The values are the day, the places found that day and the total over all days; the order of
    // the places must survive as well.
    s.enten = {"2026-12-30", {"karte", "hafen"}, 17};
    s.zeitung_gelesen = 4;
    s.speichere();

    auto d = t.stadt_datei();
    ASSERT_TRUE(d);
    // Pins the key names in the file. Renaming one would make existing saves lose that value on
    // loading.
    for (const char* key :
         {"muenzen", "intro", "code", "ton", "rad", "name", "kredit", "bot", "enten", "zeitung", "version", "zeit"})
        EXPECT_TRUE(d->contains(key)) << key;
    // The save stamps the time from the test clock, not from the system.
    EXPECT_DOUBLE_EQ((*d)["zeit"].get<double>(), T0);

    // Copied by value before the restart, so that the comparison below does not depend on the city
    // of the earlier run.
    const auto bericht = s.bot.bericht;
    auto& z = t.starte();  // a new run on the same data folder
    EXPECT_TRUE(z.hatte_spielstand);
    EXPECT_DOUBLE_EQ(z.muenzen, 1234.75);
    EXPECT_TRUE(z.intro_gesehen);
    EXPECT_EQ(z.code, "LATERNE-1234-MOTTE");
    EXPECT_EQ(z.version, 7);
    EXPECT_FALSE(z.ton_an);
    EXPECT_EQ(z.rad_tag, "2026-12-30");
    EXPECT_EQ(z.spielername, "Möwe");
    EXPECT_EQ(z.kredit.rest, 300);
    EXPECT_DOUBLE_EQ(z.kredit.zeit, T0 - 10);
    EXPECT_DOUBLE_EQ(z.kredit.zins_zeit, T0 - 20);
    EXPECT_DOUBLE_EQ(z.bot.bis, T0 + 3600.5);
    EXPECT_EQ(z.bot.bericht, bericht);
    EXPECT_EQ(z.enten.tag, "2026-12-30");
    EXPECT_EQ(z.enten.gefunden, (std::vector<std::string>{"karte", "hafen"}));
    EXPECT_EQ(z.enten.gesamt, 17);
    EXPECT_EQ(z.zeitung_gelesen, 4);
}

// One content of the save file with the state expected after starting. Rows that cannot be read
// expect the values of a new city.
struct LadeFall {
    const char* name;
    const char* inhalt;  // nullptr: no file
    bool gelesen;        // hatte_spielstand afterwards
    double muenzen;
    int64_t version;
    std::string code;
    bool ton;
};

class CoreStadtDatenLaden : public ::testing::TestWithParam<LadeFall> {};

TEST_P(CoreStadtDatenLaden, WandeltJedenSchluesselUm) {
    const LadeFall& f = GetParam();
    TestStadt t;
    // A null pointer must not reach the string assignment, so the row without a file skips it.
    if (f.inhalt) t.daten.dateien["sulvan_city.json"] = f.inhalt;
    auto& s = t.starte();
    EXPECT_EQ(s.hatte_spielstand, f.gelesen);
    EXPECT_DOUBLE_EQ(s.muenzen, f.muenzen);
    EXPECT_EQ(s.version, f.version);
    EXPECT_EQ(s.code, f.code);
    EXPECT_EQ(s.ton_an, f.ton);
}

// Text that is not a complete JSON object counts as no save, and the city starts with 500. An
// empty object does count as a save, although all its values are defaults. Within a readable
// object each key falls back by itself: "7" as a text gives version 0, while the number 7.9 is cut
// to 7.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CoreStadtDatenLaden,
    ::testing::Values(LadeFall{"keine_datei", nullptr, false, 500, 0, "", true},
                      LadeFall{"kein_json", "muenzen=9000", false, 500, 0, "", true},
                      LadeFall{"abgeschnitten", R"({"muenzen": 9000, "code": "AB)", false, 500, 0, "", true},
                      LadeFall{"liste", R"([{"muenzen": 9000}])", false, 500, 0, "", true},
                      LadeFall{"zahl", "9000", false, 500, 0, "", true},
                      LadeFall{"zufallsbytes", "\x7f\xff\x00\x13{\x80", false, 500, 0, "", true},
                      LadeFall{"leeres_objekt", "{}", true, 500, 0, "", true},
                      LadeFall{"ganze_zahlen_abgeschnitten", R"({"muenzen": 12, "version": 7.9})", true, 12, 7, "",
                               true},
                      LadeFall{"falsche_arten", R"({"muenzen": "viel", "version": "7", "code": 5, "ton": 0})", true,
                               500, 0, "", true},
                      LadeFall{"null_werte", R"({"muenzen": null, "version": null, "code": null, "ton": null})", true,
                               500, 0, "", true},
                      LadeFall{"gueltig", R"({"muenzen": 77.5, "version": 3, "code": "X", "ton": false})", true, 77.5,
                               3, "X", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A reload does not mix old and new: simple values missing from the file go back to their
// defaults, even if the running city held others. The records and zeitung_gelesen follow different
// rules, shown in the tests below.
TEST_F(CoreStadtDaten, FehlendeSchluesselNehmenDieVorgabeNichtDenAltenWert) {
    auto& s = t.starte();
    s.muenzen = 10;
    s.intro_gesehen = true;
    s.spielername = "Alt";
    datei("{}");
    s._lade_lokal();
    EXPECT_DOUBLE_EQ(s.muenzen, 500.0);
    EXPECT_FALSE(s.intro_gesehen);
    EXPECT_EQ(s.spielername, "");
}

// The loan, the bot and the duck record are replaced only by a JSON object. An array, a number, a
// text, null or a missing key leaves the field as it was, unlike the simple values above.
TEST_F(CoreStadtDaten, EintraegeOhneObjektBehaltenDasFeld) {
    auto& s = t.starte();
    s.kredit = {5, 50, 1, 2};
    s.bot.bis = 99;
    s.enten.gesamt = 3;
    for (const char* inhalt : {R"({"kredit": [], "bot": 4, "enten": "x"})", R"({"kredit": null})", "{}"}) {
        SCOPED_TRACE(inhalt);
        datei(inhalt);
        s._lade_lokal();
        EXPECT_EQ(s.kredit.rest, 5);
        EXPECT_EQ(s.kredit.rate, 50);
        EXPECT_DOUBLE_EQ(s.bot.bis, 99);
        EXPECT_EQ(s.enten.gesamt, 3);
    }
}

// Once a record is an object, it is rebuilt key by key, and a key that is missing or of the wrong
// kind takes its default. 400.9 is cut to 400, the missing rate becomes 100, and the entry "milch"
// is dropped because its count is a text.
TEST_F(CoreStadtDaten, EintraegeWerdenSchluesselFuerSchluesselAufgebaut) {
    datei(R"({"kredit": {"rest": 400.9, "zeit": 1000.5},
              "bot": {"bis": "morgen", "bericht": {"eier": 3.7, "milch": "viel"}},
              "enten": {"tag": 5, "gefunden": ["karte", 3, null, "hafen"], "gesamt": 2.5}})");
    auto& s = t.starte();
    EXPECT_EQ(s.kredit.rest, 400);
    EXPECT_EQ(s.kredit.rate, 100);
    EXPECT_DOUBLE_EQ(s.kredit.zeit, 1000.5);
    EXPECT_DOUBLE_EQ(s.kredit.zins_zeit, 1000.5);  // missing: the rate clock's value
    EXPECT_DOUBLE_EQ(s.bot.bis, 0.0);
    EXPECT_EQ(s.bot.bericht, (decltype(s.bot.bericht){{"eier", 3}}));
    EXPECT_EQ(s.enten.tag, "");
    EXPECT_EQ(s.enten.gefunden, (std::vector<std::string>{"karte", "hafen"}));
    EXPECT_EQ(s.enten.gesamt, 2);

    // The second load shows that the old record does not shine through: zeit falls to 0 instead of
    // keeping 1000.5, and zins_zeit follows it. An array as bericht and an object as gefunden both
    // give empty containers.
    datei(R"({"kredit": {"rest": 1}, "bot": {"bericht": []}, "enten": {"gefunden": {}}})");
    s._lade_lokal();
    EXPECT_DOUBLE_EQ(s.kredit.zeit, 0.0);
    EXPECT_DOUBLE_EQ(s.kredit.zins_zeit, 0.0);
    EXPECT_TRUE(s.bot.bericht.empty());
    EXPECT_TRUE(s.enten.gefunden.empty());
}

// The field takes the larger of its own value and the one in the file, so an older save cannot
// mark read issues as unread. With 1 in the field, 0 changes nothing, while 3.9 is cut to 3 and
// taken.
TEST_F(CoreStadtDaten, ZeitungSenktDasFeldNie) {
    auto& s = t.starte();
    s.zeitung_gelesen = 1;
    for (const char* inhalt : {R"({"zeitung": 0})", "{}", R"({"zeitung": "9"})"}) {
        datei(inhalt);
        s._lade_lokal();
        EXPECT_EQ(s.zeitung_gelesen, 1) << inhalt;
    }
    datei(R"({"zeitung": 3.9})");
    s._lade_lokal();
    EXPECT_EQ(s.zeitung_gelesen, 3);
}

TEST_F(CoreStadtDaten, UebernahmeBehaeltFehlendeWerte) {
    auto& s = t.starte();
    s.muenzen = 10;
    s.spielername = "Alt";
    // With true as the second argument, missing keys keep their current values instead of going to
    // the defaults as in _lade_lokal.
    s._lies_stadt(Json{{"intro", true}}, true);
    EXPECT_DOUBLE_EQ(s.muenzen, 10);
    EXPECT_EQ(s.spielername, "Alt");
    EXPECT_TRUE(s.intro_gesehen);
}

TEST_F(CoreStadtDaten, PaketHatNurDieStadtSchluessel) {
    auto& s = t.starte();
    Json p = s.stadt_paket();
    std::vector<std::string> keys;
    for (const auto& [k, v] : p.items()) keys.push_back(k);
    // The whole list is compared, so an additional key fails as well. The code, the version, the
    // mute flag and the save time are in the local file but stay out of the package.
    EXPECT_EQ(keys, (std::vector<std::string>{"bot", "enten", "intro", "kredit", "muenzen", "name", "rad", "zeitung"}));
}

// ------------------------------------------------------------------ start switches

TEST_F(CoreStadtDaten, NeuUeberschreibtDenAltenStand) {
    datei(R"({"muenzen": 99999, "code": "LATERNE-1234-MOTTE", "intro": true})");
    // Has to be set before starte, which is when the switch decides whether the old file is read.
    t.argumente = {"--neu"};
    auto& s = t.starte();
    EXPECT_TRUE(s._offline());
    EXPECT_DOUBLE_EQ(s.muenzen, 500.0);
    EXPECT_EQ(s.code, "");
    EXPECT_FALSE(s.hatte_spielstand);
    // Until here the old file is merely ignored. This save replaces it, so the 99999 coins and the
    // old code are gone.
    s.speichere();
    auto d = t.stadt_datei();
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ((*d)["muenzen"].get<double>(), 500.0);
    EXPECT_EQ((*d)["code"], "");
}

// Offline follows from --neu, from --selbsttest, or from browsertest in the page query, and the
// query counts only in a browser. The prepared file with 42 coins makes the effect visible: an
// offline start leaves it unread and has 500.
TEST(CoreStadtDatenSchalter, WasOfflineMacht) {
    struct Fall {
        std::vector<std::string> args;
        bool browser;
        const char* abfrage;
        bool offline;
    };
    for (const Fall& f : {Fall{{}, false, "", false}, Fall{{"--neu"}, false, "", true},
                          Fall{{"--selbsttest"}, false, "", true}, Fall{{"--ereignisbild"}, false, "", false},
                          Fall{{}, true, "browsertest", true}, Fall{{}, true, "code=X&browsertest=1", true},
                          Fall{{}, true, "code=X", false}, Fall{{}, false, "browsertest", false}}) {
        TestStadt t;
        t.daten.dateien["sulvan_city.json"] = R"({"muenzen": 42})";
        t.argumente = f.args;
        t.seite.merkmale.browser = f.browser;
        t.seite.abfrage = f.abfrage;
        auto& s = t.starte();
        EXPECT_EQ(s._offline(), f.offline) << f.abfrage;
        EXPECT_EQ(s.browsertest(), f.browser && std::string(f.abfrage).find("browsertest") != std::string::npos);
        EXPECT_DOUBLE_EQ(s.muenzen, f.offline ? 500.0 : 42.0);
    }
}

// The page query is evaluated at the start and the answer is kept, so a later change of the
// address does not switch the mode during a run.
TEST_F(CoreStadtDaten, BrowsertestWirdEinmalEntschieden) {
    t.seite.merkmale.browser = true;
    t.seite.abfrage = "browsertest";
    auto& s = t.starte();
    t.seite.abfrage = "";
    EXPECT_TRUE(s.browsertest());
}

// ------------------------------------------------------------------ device id

bool ist_hex16(const std::string& s) {
    // Accepts exactly 16 lowercase hex digits; capital letters would fail.
    return s.size() == 16 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A missing file, an empty one and one with nothing but whitespace all lead to a new id, which is
// written back at once. Whitespace around a stored id is trimmed, including a Windows line ending.
TEST(CoreStadtDatenGeraet, GeraeteDatei) {
    struct Fall {
        const char* name;
        // No value means the file does not exist, which differs from an existing but empty file.
        std::optional<std::string> inhalt;
        std::string erwartet;  // "" : a fresh id
    };
    for (const Fall& f : {Fall{"fehlt", std::nullopt, ""}, Fall{"leer", "", ""}, Fall{"nur_leerraum", " \n\t\r\n", ""},
                          Fall{"umrahmt", "  0123abcd4567ef89 \n", "0123abcd4567ef89"},
                          Fall{"zeilenende", "00000000ffffffff\r\n", "00000000ffffffff"}}) {
        SCOPED_TRACE(f.name);
        TestStadt t;
        if (f.inhalt) t.daten.dateien["geraet.txt"] = *f.inhalt;
        auto& s = t.starte();
        if (f.erwartet.empty()) {
            EXPECT_TRUE(ist_hex16(s.sitzung)) << s.sitzung;
            EXPECT_EQ(t.daten.dateien["geraet.txt"], s.sitzung);
        } else {
            EXPECT_EQ(s.sitzung, f.erwartet);
        }
    }
}

TEST(CoreStadtDatenGeraet, UeberstehtNeustarts) {
    TestStadt t;
    std::string erste = t.starte(1).sitzung;
    // The restart uses another seed, so the same id can come only from the stored file and not
    // from the random generator repeating itself.
    EXPECT_EQ(t.starte(2).sitzung, erste);
    TestStadt andere;
    EXPECT_NE(andere.starte(2).sitzung, erste);  // another seed, another device
}

TEST(CoreStadtDatenGeraet, ImBrowser) {
    TestStadt t;
    t.seite.merkmale.browser = true;
    std::string id = t.starte(1).sitzung;
    // In a browser the id lives in the page's storage, and no device file is written.
    EXPECT_EQ(t.seite.speicher["sulvan-city-geraet"], id);
    EXPECT_FALSE(t.daten.exists("geraet.txt"));
    EXPECT_EQ(t.starte(2).sitzung, id);

    // An empty entry counts as missing: a new id is made and stored over it.
    t.seite.speicher["sulvan-city-geraet"] = "";
    std::string neu = t.starte(3).sitzung;
    EXPECT_NE(neu, id);
    EXPECT_EQ(t.seite.speicher["sulvan-city-geraet"], neu);

    t.seite.speicher_kaputt = true;  // no storage: a new id at every start
    std::string a = t.starte(4).sitzung, b = t.starte(5).sitzung;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 16u);
}

// ------------------------------------------------------------------ saving

class ZaehlNaht : public sulvan::OnlineNaht {
public:
    // One counter for each call the city makes to its online part. The overrides do nothing else,
    // so the tests can count the calls without any network.
    int lebenszeichen = 0, uploads = 0, abschied = 0;
    void _lebenszeichen() override { ++lebenszeichen; }
    void hochladen() override { ++uploads; }
    void _merke_fuer_abschied() override { ++abschied; }
};

TEST_F(CoreStadtDaten, SpeichereUndSperre) {
    auto& s = t.starte();
    auto naht = std::make_unique<ZaehlNaht>();
    // The reference is taken before the move, because naht is empty afterwards and the city owns
    // the object.
    ZaehlNaht& n = *naht;
    s.online = std::move(naht);

    // While the lock is set, a save has no effect at all: no file, no change mark for the upload
    // and no data noted for the farewell.
    s.sperre = true;
    s.speichere();
    EXPECT_FALSE(t.daten.exists("sulvan_city.json"));
    EXPECT_FALSE(s._geaendert);
    EXPECT_EQ(n.abschied, 0);

    s.sperre = false;
    s.speichere();
    EXPECT_TRUE(t.daten.exists("sulvan_city.json"));
    EXPECT_TRUE(s._geaendert);
    EXPECT_EQ(n.abschied, 1);
}

// The sound setting belongs to the device, so it reaches the file even while ordinary saves are
// locked.
TEST_F(CoreStadtDaten, TonSchaltenSchreibtAuchUnterSperre) {
    auto& s = t.starte();
    s.sperre = true;
    s.schalte_ton();
    auto d = t.stadt_datei();
    ASSERT_TRUE(d);
    EXPECT_EQ((*d)["ton"], false);
    EXPECT_FALSE(s._geaendert);  // the mute flag is not uploaded
}

// A failed write leaves the previous content whole. The city keeps its state in memory, so the
// next save writes all of it and nothing has to be queued.
TEST_F(CoreStadtDaten, FehlgeschlagenesSchreibenWirdBeimNaechstenMalNachgeholt) {
    auto& s = t.starte();
    t.daten.dateien["sulvan_city.json"] = R"({"muenzen": 1})";
    t.daten.schreiben_scheitert = true;
    s.muenzen = 321;
    s.speichere();
    EXPECT_EQ(t.daten.dateien["sulvan_city.json"], R"({"muenzen": 1})");  // old file kept
    t.daten.schreiben_scheitert = false;
    s.speichere();
    EXPECT_DOUBLE_EQ((*t.stadt_datei())["muenzen"].get<double>(), 321);
}

TEST_F(CoreStadtDaten, CodeImBrowserOhneHochkommas) {
    t.seite.merkmale.browser = true;
    auto& s = t.starte();
    s._schreibe_lokal();
    // Uses count because reading with square brackets would create the entry that must not exist.
    EXPECT_EQ(t.seite.speicher.count("sulvan-city-code"), 0u);  // no code, nothing stored
    s.code = "LATERNE-'1234'-MOTTE";
    s._schreibe_lokal();
    // The quote marks are removed from the stored copy of the code.
    EXPECT_EQ(t.seite.speicher["sulvan-city-code"], "LATERNE-1234-MOTTE");
}

// ------------------------------------------------------------------ language

TEST_F(CoreStadtDaten, SpracheAmDesktopImmerEnglisch) {
    t.seite.speicher["sulvan-city-sprache"] = "de";  // not a browser: never read
    auto& s = t.starte();
    EXPECT_EQ(s.texte.sprache(), "en");
    EXPECT_EQ(s.muenzen_text(), "500 coins");
    s.wechsle_sprache();
    EXPECT_EQ(s.muenzen_text(), "500 Taler");
    EXPECT_EQ(t.seite.speicher["sulvan-city-sprache"], "de");  // untouched outside a browser
}

// Only "de" and "en" are accepted from storage. Any other text, an empty entry, a missing one or a
// storage that fails leads to English.
TEST(CoreStadtDatenSprache, GemerkteSpracheImBrowser) {
    struct Fall {
        std::optional<std::string> gemerkt;
        bool kaputt;
        const char* start;
    };
    for (const Fall& f : {Fall{"de", false, "de"}, Fall{"en", false, "en"}, Fall{"fr", false, "en"},
                          Fall{"", false, "en"}, Fall{std::nullopt, false, "en"}, Fall{"de", true, "en"}}) {
        TestStadt t;
        t.seite.merkmale.browser = true;
        if (f.gemerkt) t.seite.speicher["sulvan-city-sprache"] = *f.gemerkt;
        t.seite.speicher_kaputt = f.kaputt;
        auto& s = t.starte();
        EXPECT_EQ(s.texte.sprache(), f.start) << f.gemerkt.value_or("(nichts)");
        s.wechsle_sprache();
        // After a switch the new language must be stored for the next start; with a failing
        // storage there is nothing to compare.
        if (!f.kaputt) {
            EXPECT_EQ(t.seite.speicher["sulvan-city-sprache"], s.texte.sprache());
        }
    }
}

// The table is read during the start. The second call finds it loaded and leaves it, so the
// replaced file in the package has no effect.
TEST_F(CoreStadtDaten, TexteWerdenNurEinmalGeladen) {
    auto& s = t.starte();
    t.paket.dateien["i18n/texte.csv"] = "key,de,en\nMUENZEN,x,y\n";
    s.lade_texte();
    EXPECT_EQ(sulvan::tr("MUENZEN"), "%d coins");
    EXPECT_EQ(sulvan::trf("MUENZEN", {7.5}), "7 coins");
}

TEST_F(CoreStadtDaten, OhneTexttabelleZeigtJederSchluesselSichSelbst) {
    t.paket.dateien.clear();
    auto& s = t.starte();
    EXPECT_EQ(sulvan::tr("MUENZEN"), "MUENZEN");
    // The key holds no placeholder, so the amount is dropped as a surplus argument and the bare
    // key is shown.
    EXPECT_EQ(s.muenzen_text(), "MUENZEN");
    t.beende();
    EXPECT_EQ(sulvan::tr("MUENZEN"), "MUENZEN");  // no city at all
}

TEST_F(CoreStadtDaten, AnzeigeTexte) {
    // With the offset of one hour, 20:26 UTC is displayed as 21:26.
    t.uhr.set_utc_offset(3600);
    t.uhr.set(T0);  // 2026-05-28 20:26:40 UTC
    auto& s = t.starte();
    // Half a coin of debt is cut toward zero and must show as 0, without a minus sign.
    s.muenzen = -0.5;
    EXPECT_EQ(s.muenzen_text(), "0 coins");
    EXPECT_EQ(s.uhr_text(), "21:26");
    s.kredit.rest = 302;
    EXPECT_EQ(s.kredit_text(), "Loan 302 (100/day)");
}

// ------------------------------------------------------------------ ticks and events

TEST_F(CoreStadtDaten, TakteRufenDasOnlineTeil) {
    auto& s = t.starte();
    auto naht = std::make_unique<ZaehlNaht>();
    ZaehlNaht& n = *naht;
    s.online = std::move(naht);
    s.code = "LATERNE-1234-MOTTE";
    s._geaendert = true;

    // 290 steps of 0.1 make 29 seconds, just short of the 30-second beat. The 15 steps after them
    // reach 30.5, which leaves room for rounding in the summed steps.
    for (int i = 0; i < 29 * 10; ++i) s.update(0.1);
    EXPECT_EQ(n.lebenszeichen, 0);
    EXPECT_EQ(n.uploads, 0);
    for (int i = 0; i < 15; ++i) s.update(0.1);
    EXPECT_EQ(n.lebenszeichen, 1);
    EXPECT_EQ(n.uploads, 1);

    // A running upload blocks the next upload but not the sign of life, so one counter moves and
    // the other stays.
    s._laedt_hoch = true;  // one is still running: no second one
    s.update(30);
    EXPECT_EQ(n.lebenszeichen, 2);
    EXPECT_EQ(n.uploads, 1);

    s._laedt_hoch = false;
    s._geaendert = false;  // nothing changed: nothing to send
    s.update(30);
    EXPECT_EQ(n.uploads, 1);

    s._geaendert = true;
    s.fremd_offen = true;  // locked out: neither goes out
    s.update(30);
    EXPECT_EQ(n.lebenszeichen, 3);
    EXPECT_EQ(n.uploads, 1);

    // Without a code there is no online city to report to, so neither call is made even though the
    // change mark is still set.
    s.fremd_offen = false;
    s.code = "";
    s.update(30);
    EXPECT_EQ(n.lebenszeichen, 3);
    EXPECT_EQ(n.uploads, 1);
}

// The code and the change mark are both set, so the offline switch is the one thing holding the
// calls back when the 30 seconds have passed.
TEST_F(CoreStadtDaten, OfflineGehtNichtsHinaus) {
    t.argumente = {"--selbsttest"};
    auto& s = t.starte();
    auto naht = std::make_unique<ZaehlNaht>();
    ZaehlNaht& n = *naht;
    s.online = std::move(naht);
    s.code = "LATERNE-1234-MOTTE";
    s._geaendert = true;
    s.update(31);
    EXPECT_EQ(n.lebenszeichen + n.uploads, 0);
}

TEST_F(CoreStadtDaten, FremderStandErreichtAlleHoerer) {
    auto& s = t.starte();
    int a = 0, b = 0;
    // verbinde returns the id needed to disconnect this one listener. After trenne the second
    // event reaches just the other listener, which ends at 2 against 1.
    int id_a = s.fremder_stand.verbinde([&] { ++a; });
    s.fremder_stand.verbinde([&] { ++b; });
    s.fremder_stand.ausloesen();
    s.fremder_stand.trenne(id_a);
    s.fremder_stand.ausloesen();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

}  // namespace
