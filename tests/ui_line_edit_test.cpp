// Editing a text field: caret keys, deleting, the length limit counted in characters.
#include <gtest/gtest.h>

#include "tests/ui_fake_canvas.h"
#include "ui/line_edit.h"

using engine::Key;
using ui_test::key;
using ui_test::typed;

namespace {

// Steps: "k:<name>" presses a key, anything else is typed text.
struct EditCase {
    // Shown as part of the test's name, so it must stay unique even after each character that is
    // not a letter or digit has become an underscore.
    const char* name;
    // 0 means no limit: "Sulvan" gets in whole with six characters.
    size_t max_length;
    std::vector<std::string> steps;
    std::string want;
    // Counted in characters like the limit: the caret after "äöüßx" is 5, although the text takes
    // nine bytes in UTF-8.
    size_t want_caret;
};

// "end" and any name not listed give End, so a new key name needs its own line before the last
// return.
Key key_named(const std::string& n) {
    if (n == "bs") return Key::Backspace;
    if (n == "del") return Key::Delete;
    if (n == "left") return Key::Left;
    if (n == "right") return Key::Right;
    if (n == "home") return Key::Home;
    return Key::End;
}

class UiLineEditEditing : public ::testing::TestWithParam<EditCase> {};

// The field takes the focus before the first step because without it typing and keys are ignored.
// Each step is one event, so a longer string arrives at once, like pasted text.
TEST_P(UiLineEditEditing, Steps) {
    const EditCase& c = GetParam();
    ui::LineEdit field;
    field.set_max_length(c.max_length);
    field.grab_focus();
    for (const auto& s : c.steps) {
        // rfind from position 0 can match only at the very start, which makes it a prefix test;
        // substr(2) then leaves the key's name.
        if (s.rfind("k:", 0) == 0)
            field.on_event(key(key_named(s.substr(2))));
        else
            field.on_event(typed(s));
    }
    EXPECT_EQ(field.text(), c.want);
    EXPECT_EQ(field.caret(), c.want_caret);
}

// Two cases traced: "Str" puts the caret at 3, two presses of Left move it to 1, and "a" goes in
// there, giving "Satr" and caret 2. With a limit of 4, "ab" leaves room for two characters, so
// only "ÄÖ" of "ÄÖÜ" enters at the start. The literal with the broken bytes is split before "b"
// because a hex escape would otherwise take the "b" as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiLineEditEditing,
    ::testing::Values(EditCase{"typing", 0, {"Sul", "van"}, "Sulvan", 6},
                      EditCase{"insert in the middle", 0, {"Str", "k:left", "k:left", "a"}, "Satr", 2},
                      EditCase{"home and end", 0, {"bc", "k:home", "a", "k:end", "d"}, "abcd", 4},
                      EditCase{"backspace takes a whole umlaut", 0, {"Grüß", "k:bs", "k:bs"}, "Gr", 2},
                      EditCase{"delete under the caret", 0, {"Möwe", "k:home", "k:right", "k:del"}, "Mwe", 1},
                      EditCase{
                          "caret keys stop at the ends", 0, {"ab", "k:right", "k:home", "k:left", "k:bs"}, "ab", 0},
                      EditCase{"limit counts characters, not bytes", 5, {"äöüß", "x", "y"}, "äöüßx", 5},
                      EditCase{"pasted text is cut to the room left", 4, {"ab", "k:home", "ÄÖÜ"}, "ÄÖab", 2},
                      EditCase{"no room, nothing changes", 2, {"ab", "k:home", "c"}, "ab", 0},
                      EditCase{"broken UTF-8 and control characters are dropped",
                               0,
                               {"a\xff\xfe"
                                "b",
                                "\t\n", "c\xc3"},
                               "abc",
                               3},
                      EditCase{"typing after deleting at the limit", 3, {"abc", "k:bs", "ü"}, "abü", 3}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here: "home and end" becomes
        // "home_and_end". The cast keeps isalnum defined for bytes above 127, which may be
        // negative as plain char.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The false results matter as much as the empty text: they tell the caller that the field did not
// use the event.
TEST(UiLineEdit, UnfocusedFieldTakesNoTyping) {
    ui::LineEdit field;
    EXPECT_FALSE(field.on_event(typed("m")));
    EXPECT_FALSE(field.on_event(key(Key('m'))));
    EXPECT_EQ(field.text(), "");
}

TEST(UiLineEdit, TextChangedFiresForTypingAndOnlyNotifyingSets) {
    ui::LineEdit field;
    std::vector<std::string> heard;
    field.on_text_changed = [&](const std::string& t) { heard.push_back(t); };
    field.grab_focus();
    field.on_event(typed("a"));
    field.on_event(key(Key::Left));  // moving changes nothing
    // Without the second argument the callback stays silent, though the text does change; the next
    // call therefore sets a different text and is heard once.
    field.set_text("quiet");
    field.set_text("LATERNE-1234-MOTTE", true);
    field.set_text("LATERNE-1234-MOTTE", true);  // same text: no change to tell
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "LATERNE-1234-MOTTE"}));
}

TEST(UiLineEdit, SetTextAndLimitCutLongNames) {
    ui::LineEdit field;
    field.set_max_length(16);
    // "Übermäßig langer" is exactly 16 characters but 19 bytes, so a limit counted in bytes would
    // cut it earlier.
    field.set_text("Übermäßig langer Spielername");
    EXPECT_EQ(field.text(), "Übermäßig langer");
    EXPECT_EQ(field.caret(), 16u);
    // Lowering the limit cuts the text already there and pulls the caret back from 16 to the new
    // end.
    field.set_max_length(4);
    EXPECT_EQ(field.text(), "Über");
    EXPECT_EQ(field.caret(), 4u);
}

TEST(UiLineEdit, ClickPlacesTheCaretAndBlinks) {
    ui_test::MeasureWith m;  // 10 px per character
    ui::LineEdit field;
    field.set_rect({0, 0, 300, 44});
    field.set_text("abcdef");
    field.style().padding = 10;
    // The press lies 32 px into the text once the padding of 10 is taken off. At 10 px per
    // character the nearest gap is the one after "c", at 30 px, hence caret 3.
    field.on_event(ui_test::mouse(engine::EventType::MouseDown, 10 + 32, 20));
    EXPECT_TRUE(field.has_focus());
    EXPECT_EQ(field.caret(), 3u);
    EXPECT_TRUE(field.caret_shown());
    // Blinking advances with the time given to update: hidden at 0.6 s after the press, shown
    // again at 1.1 s.
    field.update(0.6);
    EXPECT_FALSE(field.caret_shown());
    field.update(0.5);
    EXPECT_TRUE(field.caret_shown());
    // A press outside lets go of the focus.
    field.on_event(ui_test::mouse(engine::EventType::MouseDown, 500, 20));
    EXPECT_FALSE(field.has_focus());
}

TEST(UiLineEdit, LongTextShiftsSoTheCaretStaysInside) {
    ui_test::MeasureWith m;  // 10 px per character
    ui::LineEdit field;
    field.set_rect({0, 0, 100, 44});
    field.style().padding = 10;  // 80 px for text
    field.grab_focus();
    field.on_event(typed("abcdefghijklmnopqrst"));
    field.draw(m.canvas);
    const ui_test::Drawn* t = m.canvas.find_text("abcdefghijklmnopqrst");
    ASSERT_NE(t, nullptr);
    // Twenty characters are 200 px wide and 80 px are free, so the text moves left by 120 px to
    // keep the caret at its end in view.
    EXPECT_EQ(t->rect.x, 10 - 120) << "the end of the text shows at the right edge";
    field.on_event(key(Key::Home));
    // The canvas keeps what was drawn before; without clearing, the search could find the first,
    // shifted text.
    m.canvas.drawn.clear();
    field.draw(m.canvas);
    EXPECT_EQ(m.canvas.find_text("abcdefghijklmnopqrst")->rect.x, 10);
}

TEST(UiLineEdit, DrawsPlaceholderOnlyWhenEmpty) {
    ui_test::MeasureWith m;
    ui::LineEdit field("LATERNE-1234-MOTTE");
    field.set_rect({0, 0, 300, 44});
    field.draw(m.canvas);
    EXPECT_NE(m.canvas.find_text("LATERNE-1234-MOTTE"), nullptr);
    m.canvas.drawn.clear();
    field.set_text("x");
    field.draw(m.canvas);
    EXPECT_EQ(m.canvas.find_text("LATERNE-1234-MOTTE"), nullptr);
    EXPECT_NE(m.canvas.find_text("x"), nullptr);
    // Back at zero after both draws, so the field closed each clip it opened.
    EXPECT_EQ(m.canvas.clip_depth, 0);
}

}  // namespace
