/*
 * Checks how fmt fills printf-style placeholders from a list of typed Arg values, where the
 * conversion in the text and the type of the argument may disagree. Most cases are table rows: a
 * parameterized test passes the text and arguments of each row to fmt and compares the result with
 * the expected string. A second table runs the same call with the German and the English number
 * form. The single tests at the end cover digit grouping, the limits on width and precision, very
 * large numbers and the list of placeholders found in a text.
 */
#include "core/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using sulvan::Arg;
using sulvan::fmt;

// One row of the plain table. The argument list may be shorter or longer than the placeholders in
// the text, and several rows depend on that.
struct FormatFall {
    const char* text;
    std::vector<Arg> args;
    const char* erwartet;
};

class CoreFormatTabelle : public ::testing::TestWithParam<FormatFall> {};

TEST_P(CoreFormatTabelle, FuelltWieErwartet) {
    const FormatFall& f = GetParam();
    // The failing text is printed because the rows carry no names of their own.
    EXPECT_EQ(fmt(f.text, f.args), f.erwartet) << "text: " << f.text;
}

INSTANTIATE_TEST_SUITE_P(
    Platzhalter, CoreFormatTabelle,
    ::testing::Values(FormatFall{"%d Taler", {Arg(7)}, "7 Taler"},
                      FormatFall{"%d Taler", {Arg(7.9)}, "7 Taler"},  // a real is cut, not rounded
                      FormatFall{"%d", {Arg(-7.9)}, "-7"},            // cut toward zero
                      FormatFall{"%02d:%02d", {Arg(9), Arg(5)}, "09:05"},
                      FormatFall{"%5d|%-5d|", {Arg(42), Arg(42)}, "   42|42   |"}, FormatFall{"%+d", {Arg(3)}, "+3"},
                      FormatFall{"%.1f km", {Arg(2.25)}, "2.2 km"},
                      FormatFall{"%.1f", {Arg(3)}, "3.0"},  // whole number for a real
                      FormatFall{"%5.1f", {Arg(2.5)}, "  2.5"}, FormatFall{"%.0f%%", {Arg(99.6)}, "100%"},
                      FormatFall{"%s und %s", {Arg("A"), Arg(std::string("B"))}, "A und B"},
                      FormatFall{"%s", {Arg(12)}, "12"}, FormatFall{"%s", {Arg(2.5)}, "2.5"},
                      FormatFall{"%s", {Arg(0.1)}, "0.1"},
                      FormatFall{"[%5s]", {Arg("äö")}, "[   äö]"},  // width counts characters
                      FormatFall{"[%.2s]", {Arg("äöü")}, "[äö]"},
                      FormatFall{"%ld / %lld / %zu", {Arg(1), Arg(2), Arg(3)}, "1 / 2 / 3"},
                      FormatFall{"%x %X", {Arg(255), Arg(255)}, "ff FF"}, FormatFall{"%c", {Arg(0xE4)}, "ä"},
                      FormatFall{"%d", {Arg(true)}, "1"}, FormatFall{"100 %% sicher", {}, "100 % sicher"}));

// Rows where text and arguments do not match. A placeholder without an argument stays in the
// output as written, flags included. An unknown conversion uses up no argument: in "%y %d" with a
// single 4, the 4 still reaches %d. A null C string prints as empty text.
INSTANTIATE_TEST_SUITE_P(
    FalscheWerte, CoreFormatTabelle,
    ::testing::Values(FormatFall{"%d und %d", {Arg(1)}, "1 und %d"},  // too few: the rest stays
                      FormatFall{"%d", {}, "%d"}, FormatFall{"%05.1f", {}, "%05.1f"},
                      FormatFall{"%d", {Arg(1), Arg(2), Arg("x")}, "1"},      // surplus dropped
                      FormatFall{"%d Taler", {Arg("viele")}, "viele Taler"},  // a text is shown as it is
                      FormatFall{"%.1f", {Arg("x")}, "x"},
                      FormatFall{"50%", {Arg(1)}, "50%"},  // lone percent at the end
                      FormatFall{"50% mehr", {}, "50% mehr"},
                      FormatFall{"%y %d", {Arg(4)}, "%y 4"},  // unknown conversion stays
                      FormatFall{"%n%d", {Arg(4)}, "%n4"},    // %n writes nothing
                      FormatFall{"%s", {Arg(static_cast<const char*>(nullptr))}, ""}, FormatFall{"", {Arg(1)}, ""}));

// The same texts in both languages' number forms: decimal comma or point, thousands grouped
// from four digits, and fixed-width fields (clocks, dates) left whole.
struct SprachFall {
    const char* text;
    std::vector<Arg> args;
    const char* de;
    const char* en;
};

class CoreFormatSprachen : public ::testing::TestWithParam<SprachFall> {};

TEST_P(CoreFormatSprachen, ZahlenFolgenDerSprache) {
    const SprachFall& f = GetParam();
    EXPECT_EQ(fmt(f.text, f.args, sulvan::ZAHLEN_DE), f.de) << "text: " << f.text;
    EXPECT_EQ(fmt(f.text, f.args, sulvan::ZAHLEN_EN), f.en) << "text: " << f.text;
    // Compares the call without a number form against ZAHLEN_ROH, so changing the default argument
    // fails here.
    EXPECT_EQ(fmt(f.text, f.args), fmt(f.text, f.args, sulvan::ZAHLEN_ROH)) << "plain is the default";
}

// Grouping applies to %d without a width: 12345 becomes 12.345, while %6d gives " 12345" and %04d
// keeps the year 2026 whole. The decimal sign changes even when a width is given, as %5.1f shows.
// INT64_MIN is included because its positive counterpart does not fit in int64_t, so simply
// negating it before grouping would overflow.
INSTANTIATE_TEST_SUITE_P(
    Zahlform, CoreFormatSprachen,
    ::testing::Values(
        SprachFall{"%.1f Stunden", {Arg(1.8)}, "1,8 Stunden", "1.8 Stunden"},
        SprachFall{"%d Taler", {Arg(12345)}, "12.345 Taler", "12,345 Taler"},
        SprachFall{"%d", {Arg(1234567.9)}, "1.234.567", "1,234,567"}, SprachFall{"%d", {Arg(999)}, "999", "999"},
        SprachFall{"%d", {Arg(1000)}, "1.000", "1,000"}, SprachFall{"%d", {Arg(-12345)}, "-12.345", "-12,345"},
        SprachFall{"%+d", {Arg(4500)}, "+4.500", "+4,500"},
        SprachFall{"%d", {Arg(INT64_MIN)}, "-9.223.372.036.854.775.808", "-9,223,372,036,854,775,808"},
        SprachFall{"%.1f", {Arg(12345.25)}, "12.345,2", "12,345.2"},
        SprachFall{"%.0f Taler", {Arg(99.6)}, "100 Taler", "100 Taler"},
        SprachFall{"%.2f", {Arg(-0.5)}, "-0,50", "-0.50"}, SprachFall{"%5.1f|", {Arg(2.5)}, "  2,5|", "  2.5|"},
        SprachFall{"%02d:%02d", {Arg(9), Arg(5)}, "09:05", "09:05"},
        SprachFall{"%d. %s %04d", {Arg(30), Arg("Dez."), Arg(2026)}, "30. Dez. 2026", "30. Dez. 2026"},
        SprachFall{"%6d|", {Arg(12345)}, " 12345|", " 12345|"}, SprachFall{"%x", {Arg(65535)}, "ffff", "ffff"},
        SprachFall{"%s", {Arg("12345.5")}, "12345.5", "12345.5"},  // a text stays as it is
        SprachFall{"%.1f %%", {Arg(50.0)}, "50,0 %", "50.0 %"}));

// The separator goes in from four digits on, and the minus sign does not count as a digit: -1000
// gives -1,000.
TEST(CoreFormat, Gruppiert) {
    EXPECT_EQ(sulvan::gruppiert(1234567, "."), "1.234.567");
    EXPECT_EQ(sulvan::gruppiert(-1000, ","), "-1,000");
    EXPECT_EQ(sulvan::gruppiert(999, "."), "999");
    EXPECT_EQ(sulvan::gruppiert(0, "."), "0");
}

TEST(CoreFormat, BreiteUndGenauigkeitSindBegrenzt) {
    // A table text cannot make us build a gigantic string.
    EXPECT_EQ(fmt("%999999999d", {Arg(1)}), std::string(98, ' ') + "1");
    // Width and precision are both held at 99, which gives 99 zeros after the point here and 98
    // spaces plus one character for the widths.
    EXPECT_EQ(fmt("%.999999999f", {Arg(1)}), "1." + std::string(99, '0'));
    // This width does not fit in 64 bits either, so reading its digits must not overflow before
    // the limit applies.
    EXPECT_EQ(fmt("%99999999999999999999s", {Arg("x")}), std::string(98, ' ') + "x");
}

TEST(CoreFormat, GrosseZahlenOhneAbschneiden) {
    EXPECT_EQ(fmt("%d", {Arg(9223372036854775807LL)}), "9223372036854775807");
    // A real beyond the int64_t range ends at the largest value, because a plain cast would be
    // undefined.
    EXPECT_EQ(fmt("%d", {Arg(1e300)}), "9223372036854775807");
    // 1e300 has 301 digits before the point; with the point and two decimals that makes 304, so no
    // inner buffer may cut it short.
    EXPECT_EQ(fmt("%.2f", {Arg(1e300)}).size(), 304u);
}

// Placeholders come back in text order with their flags, joined by one space. The escaped %% and a
// lone percent at the end are left out.
TEST(CoreFormat, PlatzhalterListe) {
    EXPECT_EQ(sulvan::platzhalter("%d Taler (%02d:%s) 100 %% %.1f"), "%d %02d %s %.1f");
    EXPECT_EQ(sulvan::platzhalter("kein Platzhalter, 5 %"), "");
}

}  // namespace
