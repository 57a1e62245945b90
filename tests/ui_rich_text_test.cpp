// Rich-text markup: parsing, what unknown or misplaced tags do, escaping, and layout.
#include <gtest/gtest.h>

#include "tests/ui_fake_canvas.h"
#include "ui/rich_text.h"

using engine::Color;
using ui::RichSpan;

namespace {

// The same values as in the markup below, so parsed spans can be compared with these constants.
const Color GOLD = Color::hex("#ffd66b");
const Color GREY = Color::hex("#8890b0");

struct ParagraphCase {
    const char* markup;
    // Each span is text, bold, colour. An empty colour means that no colour tag applies; when
    // drawn, such text takes the colour set on the RichText.
    std::vector<RichSpan> want;
};

// Closing an inner colour brings back the outer one, which is why "c" is gold again after the grey
// "b". Tags that are not understood join the text around them in one span instead of splitting it.
// In "[[b]x[/b]" the first bracket is text and the second opens the tag; "[lb]" stands for a
// bracket that can no longer open one.
TEST(UiRichText, ParagraphMarkup) {
    for (const ParagraphCase& c : std::vector<ParagraphCase>{
             {"plain", {{"plain", false, {}}}},
             {"a [b]bold[/b] b", {{"a ", false, {}}, {"bold", true, {}}, {" b", false, {}}}},
             {"[color=#ffd66b]gold [b]both[/b][/color]", {{"gold ", false, GOLD}, {"both", true, GOLD}}},
             {"[color=#ffd66b]a[color=#8890b0]b[/color]c[/color]",
              {{"a", false, GOLD}, {"b", false, GREY}, {"c", false, GOLD}}},
             {"[b]never closed", {{"never closed", true, {}}}},
             // Unknown, malformed and unmatched tags show as they stand.
             {"[i]x[/i]", {{"[i]x[/i]", false, {}}}},
             {"[color=gold]x[/color]", {{"[color=gold]x[/color]", false, {}}}},
             {"x[/b]", {{"x[/b]", false, {}}}},
             {"[cell]y[/cell]", {{"[cell]y[/cell]", false, {}}}},
             {"open [b", {{"open [b", false, {}}}},
             {"[[b]x[/b]", {{"[", false, {}}, {"x", true, {}}}},
             {"[lb]b]", {{"[b]", false, {}}}},
             {"two\nlines", {{"two\nlines", false, {}}}},
         }) {
        auto blocks = ui::parse_markup(c.markup);
        ASSERT_EQ(blocks.size(), 1u) << c.markup;
        // Zero columns marks a paragraph, which uses spans; a table has at least one column and
        // uses cells.
        EXPECT_EQ(blocks[0].columns, 0) << c.markup;
        EXPECT_EQ(blocks[0].spans, c.want) << c.markup;
    }
}

TEST(UiRichText, TableMarkup) {
    auto blocks = ui::parse_markup(
        "Rangliste\n[table=2]\n [cell]1.[/cell] [cell][b]Ada[/b][/cell]\n[cell]2.[/cell][cell]Bo[/cell][/table]Ende");
    // Text before, the table, text after. The line break after "Rangliste" stays in its paragraph,
    // while the blanks and line breaks between cells make no cells of their own.
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].spans, (std::vector<RichSpan>{{"Rangliste\n", false, {}}}));
    EXPECT_EQ(blocks[1].columns, 2);
    ASSERT_EQ(blocks[1].cells.size(), 4u);
    // Cells are one flat list, row by row: with two columns, index 1 is the second cell of row one
    // and index 3 the second of row two.
    EXPECT_EQ(blocks[1].cells[1], (std::vector<RichSpan>{{"Ada", true, {}}}));
    EXPECT_EQ(blocks[1].cells[3], (std::vector<RichSpan>{{"Bo", false, {}}}));
    EXPECT_EQ(blocks[2].spans, (std::vector<RichSpan>{{"Ende", false, {}}}));

    // Columns out of range are not a table; a table inside a table is text; stray text gets a cell.
    for (const char* bad : {"[table=0]x", "[table=17]x", "[table=two]x"})
        EXPECT_EQ(ui::parse_markup(bad)[0].columns, 0) << bad;
    // The inner table tag stays as text in its cell, and "loose", which stands outside any cell,
    // becomes the second cell.
    auto nested = ui::parse_markup("[table=1][cell][table=2][/cell]loose[/table]");
    ASSERT_EQ(nested.size(), 1u);
    ASSERT_EQ(nested[0].cells.size(), 2u);
    EXPECT_EQ(nested[0].cells[0], (std::vector<RichSpan>{{"[table=2]", false, {}}}));
    EXPECT_EQ(nested[0].cells[1], (std::vector<RichSpan>{{"loose", false, {}}}));
}

TEST(UiRichText, EscapedNamesShowAsPlainText) {
    for (const char* name : {"[b]Boss[/b]", "[color=#ff0000]rot", "a[lb]b", "[table=2][cell]x", "]["}) {
        // Wrapping the name in real bold tags checks both sides: the name must come back unchanged
        // as a single span, and the markup around it must still work. Even a name containing
        // "[lb]" has to show those four characters, not a bracket.
        auto blocks = ui::parse_markup("[b]" + ui::escape_markup(name) + "[/b]");
        ASSERT_EQ(blocks.size(), 1u) << name;
        EXPECT_EQ(blocks[0].spans, (std::vector<RichSpan>{{name, true, {}}})) << name;
    }
}

TEST(UiRichText, WrapsWordsAtItsWidth) {
    ui_test::MeasureWith m;  // 10 px per character, 16 px text is 19.2 px a line
    ui::RichText rt("aaa [b]bbb[/b] cccc\nd", 16);
    rt.set_size({80, 0});
    const auto& p = rt.pieces();
    // One piece for each word. "aaa" and a space take 40 px, "bbb" ends at 70, and another space
    // with "cccc" would reach 120 of the 80 px allowed. The line break then puts "d" on a third
    // line.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].pos, (engine::Vec2{0, 0}));
    EXPECT_EQ(p[1].pos, (engine::Vec2{40, 0}));
    EXPECT_TRUE(p[1].bold);
    EXPECT_EQ(p[2].pos, (engine::Vec2{0, 19.2f}));  // "cccc" does not fit after "bbb"
    EXPECT_EQ(p[3].pos, (engine::Vec2{0, 38.4f}));
    EXPECT_FLOAT_EQ(rt.height_for(80), 57.6f);
    // The height is worked out for the width passed in, not the one set: at 1000 px only the line
    // break remains, so two lines.
    EXPECT_FLOAT_EQ(rt.height_for(1000), 38.4f);
}

TEST(UiRichText, TableColumnsFitTheirCellsAndShrinkToTheWidth) {
    ui_test::MeasureWith m;
    ui::RichText rt("[table=2][cell]1.[/cell][cell]Ada[/cell][cell]10.[/cell][cell]Bo[/cell][/table]", 10);
    rt.set_cell_padding(5);
    rt.set_size({400, 0});
    const auto& p = rt.pieces();
    ASSERT_EQ(p.size(), 4u);
    // Column one is as wide as "10." plus padding (40 px), so column two starts at 40.
    EXPECT_EQ(p[1].pos, (engine::Vec2{45, 5}));
    // A row is 12 px of text plus 5 px of padding above and below, 22 in all. The second row's
    // text therefore starts at 27, and two rows make 44.
    EXPECT_EQ(p[2].pos, (engine::Vec2{5, 5 + 12 + 10}));
    EXPECT_FLOAT_EQ(rt.height_for(400), 44);
    // Narrower than the columns want: they shrink in proportion and the cells wrap.
    ui::RichText narrow("[table=2][cell]aa aa[/cell][cell]bb bb[/cell][/table]", 10);
    narrow.set_cell_padding(0);
    narrow.set_size({60, 0});
    // Each column wants 50 px but gets 30 of the 60. One "aa" of 20 px fits and two do not, so
    // each cell has two lines of 12 px.
    EXPECT_FLOAT_EQ(narrow.height_for(60), 24);
}

TEST(UiRichText, DrawsEachPieceInItsColour) {
    ui_test::MeasureWith m;
    ui::RichText rt("[color=#ffd66b]1. Ada[/color] 99", 16);
    rt.set_color(GREY);
    rt.set_rect({100, 50, 500, 0});
    rt.draw(m.canvas);
    const ui_test::Drawn* ada = m.canvas.find_text("Ada");
    const ui_test::Drawn* score = m.canvas.find_text("99");
    ASSERT_NE(ada, nullptr);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(ada->color, GOLD);
    EXPECT_EQ(score->color, GREY);
    // "1. " takes three characters of 10 px, so "Ada" starts 30 px right of the text's left edge
    // at 100. Positions on the canvas include the place of the control, unlike those in pieces().
    EXPECT_EQ(ada->rect.x, 130);
    EXPECT_EQ(ada->rect.y, 50);
}

}  // namespace
