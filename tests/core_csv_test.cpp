/*
 * Checks the CSV reader and the text table built on it. lies_csv turns a text into rows of fields,
 * and each case compares the complete result. Texte loads such a table, takes the languages from
 * its header and returns the text of a key in the language set last. The later tests then cover
 * what is layered on the lookup: fallbacks, number formats, forms for one and touch forms.
 */
#include "core/csv.h"
#include "core/json_lesen.h"
#include "core/texte.h"

#include <gtest/gtest.h>

namespace {

using sulvan::CsvZeile;
using sulvan::lies_csv;
using sulvan::Texte;

struct CsvFall {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* text;
    std::vector<CsvZeile> erwartet;
};

class CoreCsvTabelle : public ::testing::TestWithParam<CsvFall> {};

TEST_P(CoreCsvTabelle, LiestSatzFuerSatz) {
    EXPECT_EQ(lies_csv(GetParam().text), GetParam().erwartet);
}

// A quote opens a quoted field only at the field's start; later it is plain text. What follows a
// closing quote is joined on, so "b"c reads as bc. A blank line gives a row with one empty field,
// but the line break at the end of the text starts no further row, and empty text gives no rows at
// all.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CoreCsvTabelle,
    ::testing::Values(
        CsvFall{"einfach", "a,b,c\nd,e,f\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
        CsvFall{"ohne_schluss_umbruch", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        CsvFall{"komma_in_anfuehrung", "k,\"1, 2, 3\",x\n", {{"k", "1, 2, 3", "x"}}},
        CsvFall{"doppelte_anfuehrung", "k,\"sag \"\"hallo\"\"\"\n", {{"k", "sag \"hallo\""}}},
        CsvFall{"umbruch_im_feld", "k,\"zwei\nzeilen\",x\nn,m\n", {{"k", "zwei\nzeilen", "x"}, {"n", "m"}}},
        CsvFall{"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        CsvFall{"crlf_im_feld_bleibt", "a,\"x\r\ny\"\r\n", {{"a", "x\r\ny"}}},
        CsvFall{"bom", "\xEF\xBB\xBFkey,de\n", {{"key", "de"}}}, CsvFall{"leere_felder", ",,\n", {{"", "", ""}}},
        CsvFall{"leeres_feld_in_anfuehrung", "a,\"\",b\n", {{"a", "", "b"}}},
        CsvFall{"leere_zeile_mitten", "a,b\n\nc,d\n", {{"a", "b"}, {""}, {"c", "d"}}},
        CsvFall{"offene_anfuehrung_nimmt_den_rest", "a,\"b,c\nd\n", {{"a", "b,c\nd\n"}}},
        CsvFall{"zeichen_nach_anfuehrung", "a,\"b\"c,d\n", {{"a", "bc", "d"}}},
        CsvFall{"anfuehrung_mitten_im_feld", "a,b\"c\"d,e\n", {{"a", "b\"c\"d", "e"}}}, CsvFall{"leer", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --------------------------------------------------------------- the text table built on it

Texte geladen(const char* csv) {
    Texte t;
    t.lade(csv);
    return t;
}

TEST(CoreTexte, MuenzenInBeidenSprachen) {
    Texte t = geladen("key,de,en\nMUENZEN,%d Taler,%d coins\n");
    t.setze_sprache("de");
    EXPECT_EQ(sulvan::fmt(t.tr("MUENZEN"), {sulvan::ganz_teil(7.5)}), "7 Taler");
    t.wechsle();
    EXPECT_EQ(t.sprache(), "en");
    EXPECT_EQ(sulvan::fmt(t.tr("MUENZEN"), {7}), "7 coins");
}

// The doubled backslashes here are single ones in the table. The English cell of ANDERES holds two
// backslashes and an n: the first backslash stays, and the second forms the line break with the n.
TEST(CoreTexte, ZeilenUmbruchUndUebersprungeneZeilen) {
    Texte t = geladen(
        "key,de,en\n"
        "ZWEI,eins\\nzwei,one\\ntwo\n"
        "KURZ,nur deutsch\n"     // fewer fields than the header: skipped
        ",ohne,schluessel\n"     // empty key: skipped
        "ANDERES,a\\tb,\\\\n\n"  // only backslash-n is an escape
        "\n\n");
    t.setze_sprache("de");
    EXPECT_EQ(t.tr("ZWEI"), "eins\nzwei");
    // The row has a German text, but as a skipped row it is unknown in both languages and the key
    // comes back.
    EXPECT_EQ(t.tr("KURZ"), "KURZ");
    EXPECT_FALSE(t.hat("de", ""));
    EXPECT_EQ(t.tr("ANDERES"), "a\\tb");
    t.setze_sprache("en");
    EXPECT_EQ(t.tr("ZWEI"), "one\ntwo");
    EXPECT_EQ(t.tr("KURZ"), "KURZ");
    EXPECT_EQ(t.tr("ANDERES"), "\\\n");
}

TEST(CoreTexte, FehlenderSchluesselZeigtSichSelbst) {
    Texte t = geladen("key,de,en\nA,a,b\n");
    EXPECT_EQ(t.tr("GIBT_ES_NICHT"), "GIBT_ES_NICHT");
    Texte leer;
    // A table that was never loaded answers the same way, so a lookup needs no check beforehand.
    EXPECT_EQ(leer.tr("A"), "A");
}

// The first column is the key whatever its heading, here "id"; the others are matched by heading.
// sprachen() lists them sorted, not in column order.
TEST(CoreTexte, SpaltenInBeliebigerReihenfolge) {
    Texte t = geladen("id,en,fr,de\nHALLO,hello,salut,hallo\n");
    EXPECT_EQ((std::vector<std::string>{"de", "en", "fr"}), t.sprachen());
    t.setze_sprache("fr");
    EXPECT_EQ(t.tr("HALLO"), "salut");
    t.wechsle();  // anything but "de..." switches to German
    EXPECT_EQ(t.sprache(), "de");
    EXPECT_EQ(t.tr("HALLO"), "hallo");
    // A regional code counts as German too, so switching leads to English.
    t.setze_sprache("de-AT");
    t.wechsle();
    EXPECT_EQ(t.sprache(), "en");
}

TEST(CoreTexte, LeeresDeutschNimmtEnglisch) {
    Texte t = geladen("key,de,en\nNUR_EN,,only english\nLEER,,\n");
    t.setze_sprache("de");
    EXPECT_EQ(t.tr("NUR_EN"), "only english");
    // With both cells empty the result is empty text, not the key, because the row itself exists.
    EXPECT_EQ(t.tr("LEER"), "");
}

// DANACH shows that the line break inside the quoted field did not end the row early and shift
// those after it.
TEST(CoreTexte, MehrzeiligerTextMitKommaImFeld) {
    Texte t = geladen("key,de,en\nLANG,\"erste, zweite\nZeile\",\"first, \"\"second\"\"\"\nDANACH,d,e\n");
    t.setze_sprache("de");
    EXPECT_EQ(t.tr("LANG"), "erste, zweite\nZeile");
    EXPECT_EQ(t.tr("DANACH"), "d");
    t.setze_sprache("en");
    EXPECT_EQ(t.tr("LANG"), "first, \"second\"");
}

// Numbers and counts as each language writes them, through the table's own filling.
TEST(CoreTexte, ZahlenUndAnzahlenNachSprache) {
    Texte t = geladen(
        "key,de,en\n"
        "STUNDEN,%.1f Stunden,%.1f hours\n"
        "MUENZEN,%d Taler,%d Taler\n"
        "SPIELER,%d Spieler in der Wertung,%d players ranked\n"
        "SPIELER_EINZAHL,%d Spieler in der Wertung,%d player ranked\n"
        "NUR_VIELE,%d Boote,%d boats\n");
    struct Fall {
        const char* sprache;
        std::string text;
        const char* erwartet;
    };
    t.setze_sprache("de");
    // The texts are made while the list is built, not in the loop at the end, so the language must
    // be set before each group is added.
    std::vector<Fall> faelle{
        {"de", t.trf("STUNDEN", {1.8}), "1,8 Stunden"},
        {"de", t.trf("MUENZEN", {12345}), "12.345 Taler"},
        {"de", t.trn("SPIELER", 1, {1}), "1 Spieler in der Wertung"},
        {"de", t.fuelle("%.2f", {0.25}), "0,25"},
    };
    t.setze_sprache("en");
    faelle.insert(faelle.end(), {
                                    {"en", t.trf("STUNDEN", {1.8}), "1.8 hours"},
                                    {"en", t.trf("MUENZEN", {12345}), "12,345 Taler"},
                                    {"en", t.trn("SPIELER", 1, {1}), "1 player ranked"},
                                    {"en", t.trn("SPIELER", 3, {3}), "3 players ranked"},
                                    {"en", t.trn("SPIELER", 0, {0}), "0 players ranked"},
                                    {"en", t.trn("NUR_VIELE", 1, {1}), "1 boats"},  // no form for one: the key itself
                                    {"en", t.fuelle("%.2f", {0.25}), "0.25"},
                                });
    for (const Fall& f : faelle) EXPECT_EQ(f.text, f.erwartet) << f.sprache;
}

// The endings are looked up in steps: a value of 1 turns KISTE into KISTE_EINZAHL, and touch mode
// then prefers KISTE_EINZAHL_FINGER. If a form is missing, the text found without it is used. The
// touch setting works on the next lookup, without loading again.
TEST(CoreTexte, FingerFormNurWoEsSieGibt) {
    Texte t = geladen(
        "key,de,en\n"
        "WURF,Klicken zum Auswerfen!,Click to cast!\n"
        "WURF_FINGER,Tippen zum Auswerfen!,Tap to cast!\n"
        "KISTE,%d Fische,%d fish\n"
        "KISTE_EINZAHL,%d Fisch,%d fish\n"
        "KISTE_EINZAHL_FINGER,%d Fischlein,%d little fish\n");
    t.setze_sprache("de");
    EXPECT_EQ(t.tr("WURF"), "Klicken zum Auswerfen!");
    t.setze_finger(true);
    EXPECT_EQ(t.tr("WURF"), "Tippen zum Auswerfen!");
    EXPECT_EQ(t.tr("KISTE"), "%d Fische") << "no touch form: the key's own text";
    EXPECT_EQ(t.trf("KISTE", {1}), "1 Fischlein") << "the form for one has a touch form of its own";
    t.setze_sprache("en");
    EXPECT_EQ(t.tr("WURF"), "Tap to cast!");
    t.setze_finger(false);
    EXPECT_EQ(t.tr("WURF"), "Click to cast!");
}

}  // namespace
