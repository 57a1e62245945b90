// Layers: order, hit testing through them, dimmed layers that swallow the mouse, button
// presses and the press capture.
#include <gtest/gtest.h>

#include "tests/ui_fake_canvas.h"
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/panel.h"

using engine::EventType;
using ui_test::mouse;

namespace {

// A map layer with one button at (100,100) 200x50 and a click counter for presses nobody took.
struct UiLayerStack : ::testing::Test {
    ui_test::FakeCanvas canvas;
    ui::LayerStack stack{&canvas};
    ui::Layer& map = stack.create<ui::Layer>(0);
    ui::Button& map_button = map.add<ui::Button>("Karte");
    int map_presses = 0;

    void SetUp() override {
        map_button.set_rect({100, 100, 200, 50});
        map_button.on_pressed = [this] { ++map_presses; };
        stack.update(0);
    }
    ~UiLayerStack() override { ui::set_text_canvas(nullptr); }

    bool click(float x, float y) {
        bool down = stack.on_event(mouse(EventType::MouseDown, x, y));
        stack.on_event(mouse(EventType::MouseUp, x, y));
        return down;
    }
};

TEST_F(UiLayerStack, ButtonFiresOnReleaseInsideOnly) {
    EXPECT_TRUE(stack.on_event(mouse(EventType::MouseDown, 150, 120)));
    EXPECT_EQ(map_presses, 0) << "a press alone does not fire";
    stack.on_event(mouse(EventType::MouseUp, 150, 120));
    EXPECT_EQ(map_presses, 1);

    // Pressed inside, released outside: no press, and the release is still the button's.
    stack.on_event(mouse(EventType::MouseDown, 150, 120));
    EXPECT_TRUE(stack.on_event(mouse(EventType::MouseUp, 600, 600)));
    EXPECT_EQ(map_presses, 1);

    // Pressed outside, released inside: no press either.
    EXPECT_FALSE(stack.on_event(mouse(EventType::MouseDown, 600, 600)));
    stack.on_event(mouse(EventType::MouseUp, 150, 120));
    EXPECT_EQ(map_presses, 1);
}

TEST_F(UiLayerStack, PressThatLostItsButtonDoesNotFireLater) {
    // Hidden while held: the release is no press, now or at a later stray release.
    stack.on_event(mouse(EventType::MouseDown, 150, 120));
    map.hide();
    stack.on_event(mouse(EventType::MouseUp, 150, 120));
    map.show();
    stack.on_event(mouse(EventType::MouseUp, 150, 120));
    EXPECT_EQ(map_presses, 0);

    // The window lost the focus while held.
    stack.on_event(mouse(EventType::MouseDown, 150, 120));
    engine::Event lost;
    lost.type = EventType::FocusLost;
    stack.on_event(lost);
    stack.on_event(mouse(EventType::MouseUp, 150, 120));
    EXPECT_EQ(map_presses, 0);
    EXPECT_EQ(map_button.state(), ui::ButtonState::Normal);

    EXPECT_TRUE(click(150, 120));
    EXPECT_EQ(map_presses, 1);
}

TEST_F(UiLayerStack, WindowShownBetweenFramesIsLaidOutBeforeItIsHit) {
    // Hidden layers are not laid out in update; one shown afterwards is laid out when needed.
    auto& window = stack.create<ui::DimLayer>(10);
    window.hide();
    auto& center = window.add<ui::Center>();
    center.set_size({1280, 720});
    auto& ok = center.add<ui::Button>("OK");
    ok.set_fixed_size({100, 40});
    int presses = 0;
    ok.on_pressed = [&] { ++presses; };
    stack.update(0);
    window.show();
    EXPECT_TRUE(click(640, 360));
    EXPECT_EQ(presses, 1);
}

TEST_F(UiLayerStack, DisabledButtonBlocksButDoesNotFire) {
    map_button.set_disabled(true);
    EXPECT_TRUE(click(150, 120)) << "the click must not fall through to the map";
    EXPECT_EQ(map_presses, 0);
    EXPECT_EQ(map_button.state(), ui::ButtonState::Disabled);
}

TEST_F(UiLayerStack, DimLayerTakesClicksAndHoverMeantForBelow) {
    stack.on_event(mouse(EventType::MouseMove, 150, 120));
    EXPECT_TRUE(map_button.hovered());

    auto& window = stack.create<ui::DimLayer>(10, engine::Color{0, 0, 0, 255}, 0.55f);
    auto& ok = window.add<ui::Button>("OK");
    ok.set_rect({500, 300, 100, 40});
    int ok_presses = 0;
    ok.on_pressed = [&] { ++ok_presses; };

    // Anywhere on the canvas the dim takes the event; the map button loses its hover.
    EXPECT_TRUE(stack.on_event(mouse(EventType::MouseMove, 151, 121)));
    EXPECT_FALSE(map_button.hovered());
    EXPECT_TRUE(click(150, 120));
    EXPECT_TRUE(click(5, 715));
    EXPECT_EQ(map_presses, 0);
    EXPECT_TRUE(click(550, 320));
    EXPECT_EQ(ok_presses, 1);

    // Hidden, the window lets everything through again.
    window.hide();
    EXPECT_TRUE(click(150, 120));
    EXPECT_EQ(map_presses, 1);
    EXPECT_FALSE(click(5, 715));
}

TEST_F(UiLayerStack, HoverFollowsWindowsOpeningUnderAStillPointer) {
    stack.on_event(mouse(EventType::MouseMove, 150, 120));
    ASSERT_TRUE(map_button.hovered());
    auto& window = stack.create<ui::DimLayer>(10);
    stack.update(0);
    EXPECT_FALSE(map_button.hovered()) << "the window lies over it now";
    window.hide();
    stack.update(0);
    EXPECT_TRUE(map_button.hovered());
}

TEST_F(UiLayerStack, ZOrderDecidesDrawingAndHitsNotInsertionOrder) {
    auto& top = stack.create<ui::Layer>(20);
    auto& middle = stack.create<ui::Layer>(10);
    auto& over = top.add<ui::Panel>();
    over.set_rect({120, 100, 50, 50});
    auto& under = middle.add<ui::Button>("unten");
    under.set_rect({100, 100, 200, 50});
    int under_presses = 0;
    under.on_pressed = [&] { ++under_presses; };

    EXPECT_EQ(stack.layers(), (std::vector<ui::Layer*>{&map, &middle, &top}));
    EXPECT_TRUE(click(130, 120));  // on the panel of the top layer
    EXPECT_EQ(under_presses, 0);
    EXPECT_TRUE(click(250, 120));  // beside the panel: the middle layer's button
    EXPECT_EQ(under_presses, 1);
    EXPECT_EQ(map_presses, 0);

    stack.set_z(middle, -5);
    EXPECT_TRUE(click(250, 120));
    EXPECT_EQ(map_presses, 1);
}

TEST_F(UiLayerStack, MouseFilterDecidesWhatFallsThrough) {
    struct Case {
        ui::MouseFilter filter;
        bool taken;
    };
    for (Case c : {Case{ui::MouseFilter::Stop, true}, Case{ui::MouseFilter::Pass, false},
                   Case{ui::MouseFilter::Ignore, false}}) {
        auto& layer = stack.create<ui::Layer>(5);
        auto& notice = layer.add<ui::Label>("Hinweis");
        notice.set_rect({0, 0, 1280, 720});
        notice.set_mouse_filter(c.filter);
        int before = map_presses;
        EXPECT_TRUE(click(150, 120));  // by the label or by the button under it
        EXPECT_EQ(map_presses, before + (c.taken ? 0 : 1));
        stack.detach(layer);
    }
}

TEST_F(UiLayerStack, ButtonThatDestroysItsLayerOnPress) {
    auto& window = stack.create<ui::DimLayer>(10);
    auto& close = window.add<ui::Button>("Zu");
    close.set_rect({10, 10, 50, 30});
    close.on_pressed = [&] { stack.detach(window); };
    EXPECT_TRUE(click(20, 20));
    EXPECT_EQ(stack.layers().size(), 1u);
    EXPECT_TRUE(click(150, 120));
    EXPECT_EQ(map_presses, 1);
}

TEST_F(UiLayerStack, LayerOwnedElsewhereLeavesWhenDestroyed) {
    {
        ui::Layer outside;
        stack.attach(outside, 3);
        EXPECT_EQ(stack.layers().size(), 2u);
    }
    EXPECT_EQ(stack.layers().size(), 1u);
    EXPECT_TRUE(click(150, 120));
}

TEST_F(UiLayerStack, DrawsShownLayersBottomToTop) {
    auto& dim = stack.create<ui::DimLayer>(10, engine::Color{0, 0, 0, 255}, 0.5f);
    stack.draw(canvas);
    ASSERT_FALSE(canvas.drawn.empty());
    const ui_test::Drawn& last = canvas.drawn.back();
    EXPECT_EQ(last.what, "rect");
    EXPECT_EQ(last.rect, (engine::Rect{0, 0, 1280, 720}));
    EXPECT_EQ(last.color.a, 128);
    EXPECT_NE(canvas.find_text("Karte"), nullptr);

    canvas.drawn.clear();
    dim.hide();
    stack.draw(canvas);
    EXPECT_EQ(canvas.drawn.back().text, "Karte");
}

}  // namespace
