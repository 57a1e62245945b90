// The scrolling list: stacking, wheel, dragging over buttons, clipping of hits.
#include <gtest/gtest.h>

#include "tests/ui_fake_canvas.h"
#include "ui/button.h"
#include "ui/layer.h"
#include "ui/scroll_list.h"

using engine::EventType;
using ui_test::mouse;

namespace {

engine::Event move_held(float x, float y) {
    engine::Event e = mouse(EventType::MouseMove, x, y);
    e.held = engine::button_bit(engine::MouseButton::Left);
    return e;
}

engine::Event wheel(float x, float y, float notches) {
    engine::Event e = mouse(EventType::Wheel, x, y);
    e.wheel = notches;
    return e;
}

// Ten 50 px rows with a button each in a 600 x 200 list at (100, 100), in a layer stack.
struct UiScrollList : ::testing::Test {
    ui_test::FakeCanvas canvas;
    ui::LayerStack stack{&canvas};
    ui::Layer& layer = stack.create<ui::Layer>(0);
    ui::ScrollList& list = layer.add<ui::ScrollList>(0);
    std::vector<int> pressed;

    void SetUp() override {
        list.set_rect({100, 100, 600, 200});
        for (int i = 0; i < 10; ++i) {
            auto& b = list.add<ui::Button>("Zeile " + std::to_string(i));
            b.set_min_size({0, 50});
            b.on_pressed = [this, i] { pressed.push_back(i); };
        }
        stack.update(0);
    }
    ~UiScrollList() override { ui::set_text_canvas(nullptr); }
    void click(float x, float y) {
        stack.on_event(mouse(EventType::MouseDown, x, y));
        stack.on_event(mouse(EventType::MouseUp, x, y));
    }
};

TEST_F(UiScrollList, StacksRowsAndScrollsWithTheWheel) {
    EXPECT_FLOAT_EQ(list.content_height(), 500);
    EXPECT_FLOAT_EQ(list.max_scroll(), 300);
    EXPECT_EQ(list.children()[3]->global_rect().y, 250);

    EXPECT_TRUE(stack.on_event(wheel(300, 200, -2)));
    EXPECT_FLOAT_EQ(list.scroll(), 80);
    EXPECT_EQ(list.children()[3]->global_rect().y, 170);
    EXPECT_TRUE(stack.on_event(wheel(300, 200, -100)));
    EXPECT_FLOAT_EQ(list.scroll(), 300);
    EXPECT_TRUE(stack.on_event(wheel(300, 200, 100)));
    EXPECT_FLOAT_EQ(list.scroll(), 0);
    EXPECT_FALSE(stack.on_event(wheel(50, 50, -1))) << "the wheel outside the list is not its";
}

TEST_F(UiScrollList, RowsOutsideTheViewAreNotHit) {
    // Row 5 lies at y 350..400, below the list's bottom at 300: a click there is not a press.
    click(300, 360);
    EXPECT_TRUE(pressed.empty());
    list.set_scroll(200);
    click(300, 160);  // row 5 now shows at 150..200
    EXPECT_EQ(pressed, (std::vector<int>{5}));
}

TEST_F(UiScrollList, DragScrollsAndDoesNotPressTheButtonUnderIt) {
    stack.on_event(mouse(EventType::MouseDown, 300, 260));  // on row 3
    stack.on_event(move_held(300, 258));
    EXPECT_FALSE(list.dragging()) << "a small wobble is still a click";
    stack.on_event(move_held(300, 200));
    EXPECT_TRUE(list.dragging());
    stack.on_event(move_held(300, 140));
    EXPECT_FLOAT_EQ(list.scroll(), 120);
    stack.on_event(move_held(300, 900));  // dragging on beyond the list still scrolls
    EXPECT_FLOAT_EQ(list.scroll(), 0);
    stack.on_event(move_held(300, 60));
    stack.on_event(mouse(EventType::MouseUp, 300, 60));
    EXPECT_FLOAT_EQ(list.scroll(), 200);
    EXPECT_TRUE(pressed.empty());

    // A press and release in place is still a click on the row.
    click(300, 110);
    EXPECT_EQ(pressed, (std::vector<int>{4}));
}

TEST_F(UiScrollList, ShrinkingContentPullsTheScrollBack) {
    list.set_scroll(300);
    for (size_t i = 9; i >= 3; --i) list.remove(list.children()[i].get());
    stack.update(0);
    EXPECT_FLOAT_EQ(list.scroll(), 0);
}

TEST_F(UiScrollList, DrawsChildrenClipped) {
    stack.draw(canvas);
    EXPECT_EQ(canvas.clip_depth, 0);
    EXPECT_NE(canvas.find_text("Zeile 9"), nullptr);
}

}  // namespace
