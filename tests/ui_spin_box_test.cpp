// Whole-number fields: reading typed text, bounds, step, suffix and the - / + buttons.
#include <gtest/gtest.h>

#include <limits>

#include "tests/ui_fake_canvas.h"
#include "ui/spin_box.h"

namespace {

struct ParseCase {
    const char* text;
    int64_t min, max, want;
};

TEST(UiSpinBox, ParseWholeReadsDigitsAndALeadingMinus) {
    const int64_t big = std::numeric_limits<int64_t>::max();
    for (ParseCase c : {
             ParseCase{"12abc", 0, 100, 12},
             ParseCase{"abc", 5, 100, 5},  // letters only: the minimum
             ParseCase{"", 5, 100, 5},
             ParseCase{"-5", -10, 10, -5},
             ParseCase{"-5", 0, 10, 0},           // below the bounds: clamped
             ParseCase{"a-1b2", -100, 100, -12},  // the minus before the first digit counts
             ParseCase{"3-4", -100, 100, 34},     // a minus after a digit does not
             ParseCase{"1580 Taler", 10, 50000, 1580},
             ParseCase{"12.9", 0, 100, 12},  // reading stops at a full stop
             ParseCase{"1.580", 0, 50000, 1},
             ParseCase{"0000042", 0, 99, 42},        // leading zeros do not use up digits
             ParseCase{"123456", 10, 50000, 50000},  // more digits than the bounds have
             ParseCase{"99999999999999999999999999", 1, 99, 99},
             ParseCase{"-99999999999999999999999999", -50, 50, -50},
             ParseCase{"99999999999999999999999999", 0, big, big},
             ParseCase{"9223372036854775807", 0, big, big},
             ParseCase{"9999999999999999999", 0, big, big},  // 19 digits beyond the range
             ParseCase{"-9223372036854775808", -big - 1, 0, -big - 1},
             ParseCase{"-9999999999999999999", -big - 1, 0, -big - 1},
             ParseCase{"-", 3, 9, 3},
         })
        EXPECT_EQ(ui::parse_whole(c.text, c.min, c.max), c.want) << c.text;
}

TEST(UiSpinBox, ValueKeepsBoundsAndStep) {
    ui::SpinBox price(10, 50000, 10);
    struct Case {
        int64_t set, want;
    };
    for (Case c : {Case{1580, 1580}, Case{1583, 1580}, Case{1585, 1590}, Case{3, 10}, Case{999999, 50000}}) {
        price.set_value(c.set);
        EXPECT_EQ(price.value(), c.want) << c.set;
    }
    // The quantity field follows the stock: a lower maximum pulls the value down.
    ui::SpinBox amount(1, 10, 1);
    std::vector<int64_t> heard;
    amount.on_value_changed = [&](int64_t v) { heard.push_back(v); };
    amount.set_value(5);
    amount.set_max(3);
    amount.set_max(8);
    EXPECT_EQ(amount.value(), 3);
    EXPECT_EQ(heard, (std::vector<int64_t>{5, 3}));
}

TEST(UiSpinBox, ShowsTheSuffixExceptWhileTyping) {
    ui::SpinBox price(10, 50000, 10);
    price.set_suffix("Taler");
    price.set_value(1580);
    EXPECT_EQ(price.field().text(), "1580 Taler");
    price.field().grab_focus();
    EXPECT_EQ(price.field().text(), "1580");
    price.field().on_event(ui_test::key(engine::Key::Backspace));
    price.field().on_event(ui_test::key(engine::Key::Backspace));
    price.field().on_event(ui_test::typed("abc7"));
    price.field().release_focus();
    EXPECT_EQ(price.value(), 160) << "15abc7 reads 157, snapped to the step of 10";
    EXPECT_EQ(price.field().text(), "160 Taler");
}

TEST(UiSpinBox, EnterAppliesTypedText) {
    ui::SpinBox n(1, 99, 1);
    n.field().grab_focus();
    n.field().set_text("");
    n.field().on_event(ui_test::typed("42x"));
    n.field().on_event(ui_test::key(engine::Key::Enter));
    EXPECT_EQ(n.value(), 42);
    EXPECT_EQ(n.field().text(), "42");
    n.enter_text("abc");  // an answer without digits, e.g. from a page prompt
    EXPECT_EQ(n.value(), 1);
}

TEST(UiSpinBox, ButtonsStepWithinTheBounds) {
    ui_test::MeasureWith m;
    ui::SpinBox n(1, 99, 5);
    n.set_rect({0, 0, 200, 40});
    n.update(0);
    auto press = [&](ui::Button& b) {
        engine::Vec2 c = b.global_rect().center();
        n.on_event(ui_test::mouse(engine::EventType::MouseDown, c.x, c.y));
        n.on_event(ui_test::mouse(engine::EventType::MouseUp, c.x, c.y));
    };
    press(n.plus_button());
    press(n.plus_button());
    EXPECT_EQ(n.value(), 11);
    press(n.minus_button());
    press(n.minus_button());
    press(n.minus_button());
    EXPECT_EQ(n.value(), 1);
    n.set_value(97);
    EXPECT_EQ(n.value(), 96);
    press(n.plus_button());
    EXPECT_EQ(n.value(), 99) << "a step past the maximum stops at the maximum";
}

}  // namespace
