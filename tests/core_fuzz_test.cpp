// Mutated city files and text tables go through the loaders: nothing may crash, every value
// that comes out is usable, and what is saved afterwards is a valid file again.
#include <gtest/gtest.h>

#include <cmath>

#include "core/csv.h"
#include "core/format.h"
#include "core/texte.h"
#include "core_test_plattform.h"
#include "engine/random.h"

namespace {

using core_test::TestStadt;
using sulvan::Json;

const std::string STADT_VORLAGE = R"({"muenzen": 1234.5, "intro": true, "code": "LATERNE-1234-MOTTE",
 "ton": false, "rad": "2026-12-30", "name": "Möwe", "version": 7, "zeit": 1780000000.25,
 "kredit": {"rest": 300, "rate": 100, "zeit": 1779990000.0, "zins_zeit": 1779990000.0},
 "bot": {"bis": 1780003600.0, "bericht": {"eier": 3, "muell": 2}},
 "enten": {"tag": "2026-12-30", "gefunden": ["karte", "hafen"], "gesamt": 5}, "zeitung": 2})";

const std::string CSV_VORLAGE =
    "key,de,en\n"
    "MUENZEN,%d Taler,%d coins\n"
    "LANG,\"eins, \"\"zwei\"\"\ndrei\",\"one, two\\nthree\"\n"
    "PROZENT,%.1f %% von %s,%.1f %% of %s\n"
    "UHR,%02d:%02d Uhr,%02d:%02d\n";

// Token-ish pieces that make mutations reach deeper than random bytes alone.
const std::string TIEF = std::string(70, '[') + std::string(70, ']');
const std::string SEHR_TIEF = std::string(100000, '[');
const char* const STUECKE[] = {"{",          "}",
                               "[",          "]",
                               "\"",         ",",
                               ":",          "null",
                               "true",       "-",
                               "1e999",      "0.5",
                               "\\",         "\\u0000",
                               "\n",         "\r\n",
                               "%",          "%d",
                               "%s",         "%99999d",
                               "\xff",       "\xc3",
                               TIEF.c_str(), SEHR_TIEF.c_str(),
                               "-1e308",     "9223372036854775807"};

std::string mutiere(const std::string& vorlage, engine::Random& z) {
    std::string s = vorlage;
    int schritte = z.range(1, 6);
    for (int i = 0; i < schritte; ++i) {
        size_t pos = s.empty() ? 0 : static_cast<size_t>(z.range(0, static_cast<int>(s.size())));
        switch (z.range(0, 5)) {
            case 0:  // flip a byte
                if (!s.empty() && pos < s.size()) s[pos] = static_cast<char>(z.range(0, 256));
                break;
            case 1:  // drop a stretch
                s.erase(pos, static_cast<size_t>(z.range(1, 12)));
                break;
            case 2:  // insert a piece
                s.insert(pos, STUECKE[z.range(0, static_cast<int>(std::size(STUECKE)))]);
                break;
            case 3:  // duplicate a stretch
                s.insert(pos, s.substr(pos / 2, static_cast<size_t>(z.range(1, 20))));
                break;
            default:  // cut the end
                s.resize(pos);
                break;
        }
    }
    return s;
}

// Valid JSON with values of every kind in random places: the wrong-type paths of the loader.
std::string vertausche_werte(engine::Random& z) {
    Json tief = Json::array();
    for (int i = 0; i < 80; ++i) tief = Json::array({tief});
    const Json WERTE[] = {Json(),
                          Json(true),
                          Json(-1),
                          Json(0),
                          Json(3.7),
                          Json(-1e300),
                          Json(1e300),
                          Json(-1.7976931348623157e308),
                          Json(INT64_MAX),
                          Json(INT64_MIN),
                          Json(18446744073709551615ULL),
                          Json("x"),
                          Json::array({1, "a"}),
                          Json::object({{"rest", "x"}}),
                          Json::object(),
                          tief};
    Json d = Json::parse(STADT_VORLAGE);
    int schritte = z.range(1, 5);
    for (int i = 0; i < schritte; ++i) {
        Json* ziel = &d;
        // Sometimes go one level down into a record.
        if (z.chance(0.5)) {
            std::vector<std::string> records = {"kredit", "bot", "enten"};
            Json& r = d[records[static_cast<size_t>(z.range(0, 3))]];
            if (r.is_object()) ziel = &r;
        }
        std::vector<std::string> keys;
        for (const auto& [k, v] : ziel->items()) keys.push_back(k);
        if (keys.empty()) continue;
        const std::string& key = keys[static_cast<size_t>(z.range(0, static_cast<int>(keys.size())))];
        if (z.chance(0.2))
            ziel->erase(key);
        else
            (*ziel)[key] = WERTE[z.range(0, static_cast<int>(std::size(WERTE)))];
    }
    return d.dump();
}

TEST(CoreFuzz, StadtDateien) {
    engine::Random z(20261230);
    TestStadt t;
    auto& s = t.starte();
    int gelesen = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string inhalt = i % 2 ? mutiere(STADT_VORLAGE, z) : vertausche_werte(z);
        t.daten.dateien["sulvan_city.json"] = inhalt;
        s.hatte_spielstand = false;
        s._lade_lokal();
        gelesen += s.hatte_spielstand;
        // What came in lies within what a game can reach.
        const double spaetestens = core_test::T0 + 1e7 + sulvan::ZEIT_VORAUS_S;  // the clock stays below T0 + 1e7
        ASSERT_TRUE(std::isfinite(s.muenzen) && std::fabs(s.muenzen) <= sulvan::WERT_GRENZE) << inhalt;
        ASSERT_LE(std::abs(s.kredit.rest), int64_t(sulvan::WERT_GRENZE)) << inhalt;
        ASSERT_LE(std::abs(s.enten.gesamt), int64_t(sulvan::WERT_GRENZE)) << inhalt;
        for (double zeit : {s.bot.bis, s.kredit.zeit, s.kredit.zins_zeit})
            ASSERT_TRUE(zeit >= 0 && zeit <= spaetestens) << inhalt;
        // Whatever came in, the loan and bot keep working and the next save is a valid file.
        t.uhr.set(core_test::T0 + z.uniform(0, 1e7));
        s._kredit_abbuchen();
        s.bot_aktiv();
        s.bot_melde("eier", z.range(0, 5));
        s.sperre = false;
        s.speichere();
        auto d = t.stadt_datei();
        ASSERT_TRUE(d) << "save after loading:\n" << inhalt;
        s._lade_lokal();
        EXPECT_TRUE(s.hatte_spielstand);
    }
    // The mutations must leave a good share of parseable files, or the test proves little
    // (values nested too deep make a file unreadable on purpose).
    EXPECT_GT(gelesen, 1200);
}

TEST(CoreFuzz, TextTabellenUndFormate) {
    engine::Random z(7);
    for (int i = 0; i < 3000; ++i) {
        std::string csv = mutiere(CSV_VORLAGE, z);
        sulvan::Texte t;
        t.lade(csv);
        for (const char* sprache : {"de", "en"}) {
            t.setze_sprache(sprache);
            for (const auto& [key, text] : t.tabelle(sprache)) {
                std::string a = sulvan::fmt(t.tr(key), {1, 2.5, "x"});
                std::string b = sulvan::fmt(text, {});
                EXPECT_LE(a.size(), text.size() * 110 + 400);
                EXPECT_LE(b.size(), text.size() * 2 + 1);
            }
        }
        auto zeilen = sulvan::lies_csv(csv);
        size_t felder = 0;
        for (const auto& zeile : zeilen) felder += zeile.size();
        EXPECT_LE(felder, csv.size() + 1);
    }
}

}  // namespace
