/*
 * Checks how a typed game code becomes its fixed form of word, four digits and word, how near
 * misses are repaired against the list of code words, and how text is encoded for a URL. The first
 * table runs whole inputs through code_bereinigen; the tests for _tippabstand and _naechstes_wort
 * then pin down the distance and the choice of word on their own, which helps to place a failure
 * in the first. An empty result stands for input without the form of a code. The tests share no
 * state and need no server.
 */
#include <gtest/gtest.h>

#include <string>

#include "online/code_woerter.h"
#include "online/spielcode.h"

namespace {

// warum is printed with a failing row and plays no part in the check.
struct CodeFall {
    const char* roh;
    const char* erwartet;
    const char* warum;
};

// The repair limit depends on the word's length. DELPHIN (7 letters) is 2 steps from DELFIN, P to
// F and H dropped, and is repaired; MUNDE (5 letters) is also 2 steps from MOND, U to O and E
// dropped, and stays.
TEST(OnlineSpielcode, BereinigenWieEinSpielerTippt) {
    const CodeFall faelle[] = {
        {"laterne 1234 motte", "LATERNE-1234-MOTTE", "upper case, blank as separator"},
        {"LATERNE1234MOTTE", "LATERNE-1234-MOTTE", "separators may be empty"},
        {"laterne_1234_motte", "LATERNE-1234-MOTTE", "any non-alphanumeric character separates"},
        {"m\xC3\xB6we-0042-d\xC3\xBCne", "MOEWE-0042-DUENE", "umlauts become two letters"},
        {"M\xC3\x96WE-0042-D\xC3\x9CNE", "MOEWE-0042-DUENE", "upper-case umlauts too"},
        {"s\xC3\xA4ge 0001 mond", "SAEGE-0001-MOND", "ae is written out (not a list word)"},
        {"  Latern-1234-mote \t\n", "LATERNE-1234-MOTTE", "blanks trimmed; one step from list words"},
        {"LATENRE 0007 STREN", "LATERNE-0007-STERN", "a swap of neighbours counts 1"},
        {"HAFN 1234 BOTT", "HAFEN-1234-BOOT", "one insertion, one substitution"},
        {"DELPHIN-1000-MOND", "DELFIN-1000-MOND", "7 letters: distance 2 is repaired"},
        {"MUNDE-1000-MOND", "MUNDE-1000-MOND", "5 letters: distance 2 is not repaired"},
        {"FUNKX-0000-MONDE", "FUNKX-0000-MOND", "tie between FUNK and FUNKE keeps the word"},
        {"XYZ-1234-QQQ", "XYZ-1234-QQQ", "words outside the list pass through"},
        {"LATERNE -- 1234 // MOTTE", "LATERNE-1234-MOTTE", "separator runs of several characters"},
        {"1234-LATERNE-MOTTE", "", "digits first"},
        {"LATERNE-123-MOTTE", "", "three digits"},
        {"LATERNE12345MOTTE", "", "five digits"},
        {"LATERNE-1234", "", "second word missing"},
        {"LATERNE-1234-MOTTE-X", "", "a third word"},
        {"LATERNE-12 34-MOTTE", "", "digits split"},
        {"LATERNE-1234-MOTTE'--", "", "trailing characters after the word"},
        {"   ", "", "only blanks"},
        {"", "", "an empty text"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(sulvan::code_bereinigen(f.roh), f.erwartet) << f.roh << " (" << f.warum << ")";
}

TEST(OnlineSpielcode, TippabstandIstOptimaleAusrichtung) {
    struct Fall {
        const char* a;
        const char* b;
        int abstand;
    };
    const Fall faelle[] = {
        {"", "", 0},
        {"", "MOND", 4},
        {"MOND", "", 4},
        {"MOND", "MOND", 0},
        {"MOND", "MUND", 1},
        {"HAFN", "HAFEN", 1},
        {"LATENRE", "LATERNE", 1},  // neighbours swapped
        {"AB", "BA", 1},
        {"CA", "ABC", 3},  // restricted: no edit of a swapped pair (full DL gives 2)
        {"DELPHIN", "DELFIN", 2},
        {"KITTEN", "SITTING", 3},
    };
    for (const auto& f : faelle) {
        // Checked both ways round, because an insertion in one direction is a deletion in the
        // other and the distance must not change.
        EXPECT_EQ(sulvan::_tippabstand(f.a, f.b), f.abstand) << f.a << " / " << f.b;
        EXPECT_EQ(sulvan::_tippabstand(f.b, f.a), f.abstand) << f.b << " / " << f.a;
    }
}

// No near word and a tie both give the input back unchanged, so the result alone does not tell
// whether a word is in the list.
TEST(OnlineSpielcode, NaechstesWortNurBeiEindeutigemNahemTreffer) {
    const std::pair<const char*, const char*> faelle[] = {
        {"FUNK", "FUNK"},  // list words stay, even though FUNKE is one step away
        {"FUNKE", "FUNKE"},    {"MOTE", "MOTTE"},  {"BOTT", "BOOT"}, {"SEGLE", "SEGEL"},  // swap
        {"KOKOSS", "KOKOS"},                                                              // 6 letters: threshold 2
        {"ANTENE", "ANTENNE"}, {"PLMAE", "PLMAE"},  // 5 letters, distance 2 from PALME: too far
        {"FUNKX", "FUNKX"},                         // tie FUNK / FUNKE
        {"QQQ", "QQQ"},        {"", ""},
    };
    for (const auto& [wort, erwartet] : faelle) EXPECT_EQ(sulvan::_naechstes_wort(wort), erwartet) << wort;
}

// Guards the word list itself: an entry with a lower-case letter or an umlaut would come back
// changed and fail here.
TEST(OnlineSpielcode, JedesListenwortHatCodeFormUndBleibt) {
    for (auto a : sulvan::CODE_WOERTER) {
        std::string code = std::string(a) + "-0815-" + std::string(sulvan::CODE_WOERTER[0]);
        EXPECT_EQ(sulvan::code_bereinigen(code), code);
        EXPECT_TRUE(sulvan::code_hat_form(code)) << code;
    }
}

// Encoding works byte by byte, so an umlaut of two UTF-8 bytes gives two escapes. Dots stay, but a
// slash becomes %2F and cannot start a new path segment.
TEST(OnlineSpielcode, UrlKodiertLaesstNurUnreservierteZeichen) {
    EXPECT_EQ(sulvan::url_kodiert("LATERNE-1234-MOTTE"), "LATERNE-1234-MOTTE");
    EXPECT_EQ(sulvan::url_kodiert("a/b?c=d&e f#"), "a%2Fb%3Fc%3Dd%26e%20f%23");
    EXPECT_EQ(sulvan::url_kodiert("../\xC3\xB6"), "..%2F%C3%B6");
}

}  // namespace
