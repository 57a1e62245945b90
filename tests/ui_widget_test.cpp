// The widget base: tree geometry, hits under clipping parents, visibility, inherited fading.
#include <gtest/gtest.h>

#include "tests/ui_fake_canvas.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/scroll_list.h"

using engine::EventType;
using ui_test::mouse;

namespace {

// Offsets add up along the parent chain: 100 + 20 + 5 = 125 across and 50 + 30 + 5 = 85 down.
// hit() takes a point in the same global coordinates, and 125 + 40 = 165 is the first x outside.
TEST(UiWidget, PositionsAreRelativeToTheParent) {
    ui::Widget root;
    root.set_rect({100, 50, 500, 500});
    auto& mid = root.add<ui::Widget>();
    mid.set_rect({20, 30, 200, 200});
    auto& leaf = mid.add<ui::Button>("x");
    leaf.set_rect({5, 5, 40, 20});
    EXPECT_EQ(leaf.global_rect(), (engine::Rect{125, 85, 40, 20}));
    EXPECT_TRUE(leaf.hit({125, 85}));
    EXPECT_FALSE(leaf.hit({165, 85})) << "the right edge is outside";
    EXPECT_EQ(leaf.root(), &root);
    EXPECT_TRUE(root.contains(&leaf));
    EXPECT_FALSE(leaf.contains(&root));
}

TEST(UiWidget, HiddenOrDisabledParentsKeepEventsFromChildren) {
    ui::Widget root;
    root.set_rect({0, 0, 400, 400});
    auto& group = root.add<ui::Widget>();
    group.set_rect({0, 0, 400, 400});
    auto& b = group.add<ui::Button>("x");
    b.set_rect({10, 10, 100, 40});
    int presses = 0;
    b.on_pressed = [&] { ++presses; };
    // The point (20, 20) lies inside the button for all three clicks, so only the state of the
    // group decides whether a press counts.
    auto click = [&] {
        root.on_event(mouse(EventType::MouseDown, 20, 20));
        root.on_event(mouse(EventType::MouseUp, 20, 20));
    };
    click();
    group.hide();
    click();
    EXPECT_FALSE(b.visible_in_tree());
    group.show();
    group.set_enabled(false);
    click();
    // The button itself was never disabled; its state follows from the disabled parent.
    EXPECT_EQ(b.state(), ui::ButtonState::Disabled);
    EXPECT_EQ(presses, 1);
}

TEST(UiWidget, OpacityAndTintMultiplyDownTheTree) {
    ui_test::MeasureWith m;
    ui::Widget root;
    root.set_opacity(0.5f);
    auto& l = root.add<ui::Label>("Hallo");
    l.set_color({200, 100, 50, 255});
    l.set_modulate({128, 255, 255, 255});
    l.set_opacity(0.5f);
    root.draw(m.canvas);
    const ui_test::Drawn* d = m.canvas.find_text("Hallo");
    ASSERT_NE(d, nullptr);
    // Red is 200 * 128 / 255, about 100. Alpha is 255 * 0.5 * 0.5 = 63.75, rounded to 64, so the
    // opacity of the root counts as well as the label's own.
    EXPECT_EQ(d->color, (engine::Color{100, 100, 50, 64}));
}

TEST(UiWidget, ClippedChildIsNotHitOutsideItsClip) {
    ui::ScrollList list;
    list.set_rect({0, 0, 200, 100});
    auto& b = list.add<ui::Button>("x");
    // The minimum height of 300 makes the button taller than the list's 100; update(0) then lays
    // it out without time passing.
    b.set_min_size({0, 300});
    list.update(0);
    EXPECT_TRUE(b.hit({50, 50}));
    EXPECT_FALSE(b.hit({50, 150})) << "inside the button, below the list";
}

TEST(UiWidget, HoverFollowsTheTopmostTaker) {
    ui::Widget root;
    root.set_rect({0, 0, 400, 400});
    auto& under = root.add<ui::Button>("under");
    under.set_rect({0, 0, 200, 200});
    auto& over = root.add<ui::Button>("over");
    over.set_rect({100, 100, 200, 200});
    root.on_event(mouse(EventType::MouseMove, 50, 50));
    EXPECT_TRUE(under.hovered());
    // (150, 150) lies in both buttons, and the one added last wins.
    root.on_event(mouse(EventType::MouseMove, 150, 150));
    EXPECT_TRUE(over.hovered());
    EXPECT_FALSE(under.hovered()) << "covered by the later sibling";
    root.on_event(mouse(EventType::MouseMove, 350, 50));
    EXPECT_FALSE(over.hovered());
}

TEST(UiWidget, ChildrenCanBeTakenAndCleared) {
    ui::Widget root;
    auto& a = root.add<ui::Widget>();
    root.add<ui::Widget>();
    // The returned pointer now owns the widget, so the reference a stays valid for the checks
    // below while taken lives.
    std::unique_ptr<ui::Widget> taken = root.take(&a);
    ASSERT_EQ(taken.get(), &a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(root.children().size(), 1u);
    EXPECT_EQ(root.take(&a), nullptr);
    root.clear_children();
    EXPECT_TRUE(root.children().empty());
}

}  // namespace
