// Keyboard focus and key routing in the layer stack: a focused text field keeps the keys that
// type, so the game's own keys (M mutes, L switches the language) do not fire while typing.
#include <gtest/gtest.h>

#include "tests/ui_fake_canvas.h"
#include "ui/button.h"
#include "ui/layer.h"
#include "ui/line_edit.h"

using engine::EventType;
using engine::Key;
using ui_test::key;
using ui_test::mouse;
using ui_test::typed;

namespace {

// Holds no keys and only counts how often text input is switched on and off.
struct CountingInput : engine::Input {
    int starts = 0, stops = 0;
    bool key_held(Key) const override { return false; }
    engine::Vec2 mouse_pos() const override { return {}; }
    void start_text_input() override { ++starts; }
    void stop_text_input() override { ++stops; }
};

// The canvas and input are declared before the stack that is given their addresses, so they are
// destroyed after it. The references below point at objects created through the stack.
struct UiFocus : ::testing::Test {
    ui_test::FakeCanvas canvas;
    CountingInput input;
    ui::LayerStack stack{&canvas, &input};
    ui::Layer& map = stack.create<ui::Layer>(0);
    ui::DimLayer& dialog = stack.create<ui::DimLayer>(10);
    // The string given here is not the field's content: text() is expected to be empty until
    // something is typed.
    ui::LineEdit& field = dialog.add<ui::LineEdit>("LATERNE-1234-MOTTE");
    ui::Button& ok = dialog.add<ui::Button>("OK");

    void SetUp() override {
        // The field covers y 100 to 144 and the button 200 to 244, so clicks at (150, 120) and
        // (150, 220) land on one each.
        field.set_rect({100, 100, 400, 44});
        ok.set_rect({100, 200, 200, 44});
        stack.update(0);
    }
    ~UiFocus() override { ui::set_text_canvas(nullptr); }
    void click(float x, float y) {
        stack.on_event(mouse(EventType::MouseDown, x, y));
        stack.on_event(mouse(EventType::MouseUp, x, y));
    }
    // Types like the platform does: a key press, then the text it makes.
    bool type_key(char c) {
        // Only the answer to the key press is returned, since that decides whether the game sees
        // the key as its own.
        bool taken = stack.on_event(key(engine::key_of_char(c)));
        stack.on_event(typed(std::string(1, c)));
        stack.on_event(key(engine::key_of_char(c), EventType::KeyUp));
        return taken;
    }
};

TEST_F(UiFocus, PrintableKeysStayWithTheFocusedField) {
    EXPECT_FALSE(stack.has_text_focus());
    EXPECT_FALSE(stack.on_event(key(Key('m')))) << "without a field in focus M belongs to the game";

    click(150, 120);
    ASSERT_TRUE(stack.has_text_focus());
    EXPECT_EQ(input.starts, 1) << "the platform is asked for text events";
    for (char c : std::string("ml 7")) EXPECT_TRUE(type_key(c)) << c;
    EXPECT_EQ(field.text(), "ml 7");
    // Removes the 7 and leaves the space before it.
    EXPECT_TRUE(stack.on_event(key(Key::Backspace)));
    EXPECT_EQ(field.text(), "ml ");
    // Escape and the function keys are left to the game, which checks has_text_focus itself.
    EXPECT_FALSE(stack.on_event(key(Key::Escape)));
    EXPECT_FALSE(stack.on_event(key(Key::F9)));
}

TEST_F(UiFocus, PressElsewhereDropsTheFocus) {
    struct Case {
        const char* where;
        float x, y;
    };
    // (900, 600) lies outside both widgets, so only the dimmed layer is hit there.
    for (Case c : {Case{"on the dim", 900, 600}, Case{"on a button", 150, 220}}) {
        click(150, 120);
        ASSERT_TRUE(field.has_focus()) << c.where;
        click(c.x, c.y);
        EXPECT_FALSE(field.has_focus()) << c.where;
        EXPECT_FALSE(stack.has_text_focus()) << c.where;
        EXPECT_FALSE(stack.on_event(key(Key('l')))) << c.where;
    }
    // One stop for each of the two cases, as each refocuses the field first.
    EXPECT_EQ(input.stops, 2);
}

TEST_F(UiFocus, HiddenOrDestroyedFieldGivesTheKeysBack) {
    click(150, 120);
    dialog.hide();
    // The stack must stop reporting text focus right after the hide, before any update. The
    // field's own flag and the stop count are checked only after one.
    EXPECT_FALSE(stack.has_text_focus());
    EXPECT_FALSE(stack.on_event(key(Key('m'))));
    stack.update(0);
    EXPECT_FALSE(field.has_focus());
    EXPECT_EQ(input.stops, 1);

    dialog.show();
    click(150, 120);
    ASSERT_TRUE(stack.has_text_focus());
    // From here on field, ok and dialog refer to destroyed objects, so the checks use the stack
    // alone.
    stack.detach(dialog);  // destroys the field with its window
    EXPECT_FALSE(stack.has_text_focus());
    EXPECT_FALSE(stack.on_event(key(Key('m'))));
    EXPECT_FALSE(stack.on_event(typed("m")));
}

TEST_F(UiFocus, OneFocusedWidgetPerStack) {
    // This layer lies above the dialog, so its field can be clicked despite the dim. It is a plain
    // layer, so a click beside its field still reaches the dialog.
    auto& other_layer = stack.create<ui::Layer>(20);
    auto& second = other_layer.add<ui::LineEdit>();
    second.set_rect({600, 100, 300, 44});
    click(150, 120);
    click(650, 120);
    EXPECT_FALSE(field.has_focus());
    EXPECT_TRUE(second.has_focus());
    type_key('x');
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(second.text(), "x");
}

TEST_F(UiFocus, ButtonsTakeFocusOnlyWhenAsked) {
    int presses = 0;
    ok.on_pressed = [&] { ++presses; };
    click(150, 220);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(stack.focused(), nullptr);
    // Without focus Enter is not taken and presses stays at 1.
    EXPECT_FALSE(stack.on_event(key(Key::Enter)));

    ok.set_focus_on_click(true);
    click(150, 220);
    EXPECT_EQ(stack.focused(), &ok);
    EXPECT_FALSE(stack.has_text_focus()) << "a focused button does not hold the letter keys";
    EXPECT_FALSE(stack.on_event(key(Key('m'))));
    EXPECT_TRUE(stack.on_event(key(Key::Enter)));
    // One press from the first click, one from the click that also took the focus, one from Enter.
    EXPECT_EQ(presses, 3);
}

TEST_F(UiFocus, EnterSubmitsTheFieldOnce) {
    std::vector<std::string> submitted;
    // The lambda refers to a local vector, so it must not be called after the test body ends.
    field.on_submitted = [&](const std::string& t) { submitted.push_back(t); };
    click(150, 120);
    type_key('a');
    EXPECT_TRUE(stack.on_event(key(Key::Enter)));
    engine::Event held = key(Key::Enter);
    // A key held down sends further presses marked as repeats; the field still has the focus here,
    // but the repeat must not submit "a" a second time.
    held.repeat = true;
    stack.on_event(held);
    EXPECT_EQ(submitted, (std::vector<std::string>{"a"}));
}

}  // namespace
