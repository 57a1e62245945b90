// Public names: what others see of the name in a save, and the refused-word check.
#include "server/namen.h"
#include "server/wertungen.h"

#include <gtest/gtest.h>

namespace {

using sulvan::server::NamensPruefer;

// Checks how text and numbers from a save are cleaned before others see them. A name checker is
// built from a list of refused words; one call turns a raw name into its public form, the other
// says whether a name may be used at all. The last test feeds a save with wrong types and ranges
// to the scoring, which must still give bounded numbers. Each test sets up its own input.
TEST(ServerNamen, PublicFormOfANameFromASave) {
    NamensPruefer p({"doof"});
    struct Fall {
        std::string roh, sichtbar;
    };
    // Control characters vanish without leaving a space, so "Zeile\nzwei" is joined, while runs of
    // spaces shrink to one. An Ä takes two bytes, so 16 of them fill 32 bytes and still fit.
    const std::vector<Fall> faelle = {
        {"Anna", "Anna"},
        {"  Anna  Maria ", "Anna Maria"},
        {"Zeile\nzwei\t!", "Zeilezwei!"},  // control characters go
        {"Äöüß Größe", "Äöüß Größe"},
        {"ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ"},  // 16 characters, not 16 bytes
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
        {"kaputt\xff\xfe", "kaputt"},            // bytes that are not UTF-8 go
        {"Anna\u202Etsal", "Annatsal"},          // bidi controls go ...
        {"\u2066Bob\u2069\u200B\uFEFF", "Bob"},  // ... and other format characters
        {"Herr Doof", ""},                       // refused: counts as no name
        {"", ""},
        {" \n ", ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(p.oeffentlich(f.roh), f.sichtbar) << f.roh;
}

TEST(ServerNamen, RefusedWordsAreFoundThroughCaseUmlautsAndPunctuation) {
    // The words are normalised as well: the spaces around "mist" do not count.
    NamensPruefer p({"Böse", " mist "});
    for (const char* name : {"böse", "BOESE", "b-ö-s-e", "ganz bOEsE nicht", "Mist", "mi st"})
        EXPECT_FALSE(p.erlaubt(name)) << name;
    // "Bose" passes because ö is matched as "oe", not as "o". The other two contain "mist" and are
    // refused, although they are longer words.
    for (const char* name : {"Bose", "Mistral", "Misto"})
        EXPECT_EQ(p.erlaubt(name), std::string(name) == "Bose") << name;
    // An empty word is contained in any text, so it has to be dropped or it would refuse each
    // name.
    NamensPruefer leer({"", "  "});
    // Characters that change how the rest of a line shows are refused outright.
    for (const char* name :
         {"Anna\u202Etsal", "a\u200Fb", "\u2067x", "Tab\tname", "Zeile\n", "\u00ADx", "x\U000E0041", "Para\u2029"})
        EXPECT_FALSE(leer.erlaubt(name)) << name;
    for (const char* name : {"Anna Maria", "Möwe", "日本", "Ελένη", "A😀"}) EXPECT_TRUE(leer.erlaubt(name)) << name;
    EXPECT_TRUE(leer.erlaubt("irgendwas")) << "empty words refuse nothing";
}

TEST(ServerWertungen, OddSaveValuesCountAsZeroOrAreBounded) {
    using sulvan::server::json;
    // 1e300 does not fit any 64-bit integer, so it has to be bounded before it is converted.
    json stand = {{"stadt", {{"muenzen", -50}, {"enten", {{"gesamt", "viele"}}}}},
                  {"park", {{"rekord", 1e300}}},
                  {"tower", "kaputt"},
                  {"hafen", {{"angeln", {{"fangbuch", {{"makrele", 3}, {"stiefel", "x"}, {"tang", -2}}}}}}},
                  {"laternen",
                   {{"strassen", json::array({1,
                                              {{"wohnungen", json::array()}},
                                              {{"wohnungen", {{"0", {{"stufe", "3"}}}, {"1", {{"stufe", 1.7}}}}}}})}}}};
    auto w = sulvan::server::werte_aus_stand(stand);
    EXPECT_EQ(w[0], 0) << "negative balance";
    EXPECT_EQ(w[11], 0) << "ducks as text";
    EXPECT_EQ(w[6], 1000000000000000) << "huge record held within range";
    EXPECT_EQ(w[2], 0) << "district that is not an object";
    // 3 + 0 + 0: the text and the negative count are skipped, where adding -2 would give 1.
    EXPECT_EQ(w[5], 3) << "only whole, positive catch counts";
    // The level 1.7 is the one that counts; the street that is a bare number and the one with a
    // list of apartments add nothing.
    EXPECT_EQ(w[9], 1) << "a level given as text is not an apartment";
    // A save that is not an object at all gives the default values.
    EXPECT_EQ(sulvan::server::werte_aus_stand(json::array()), sulvan::server::Werte{});
}

}  // namespace
