// A finger's press goes to the button it most likely means: buttons count as at least the
// finger's size, neighbours split the room between them, text fields and windows above keep
// what is theirs, and a mouse hits only what lies under it.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui_fake_canvas.h"
#include "ui/button.h"
#include "ui/layer.h"
#include "ui/line_edit.h"

using engine::EventType;

namespace {

constexpr float FINGER = 80;  // canvas pixels for 44 CSS pixels on a phone

// A bar with two buttons 40 px tall and 14 px apart, a text field just above the first, and a
// small 30 px button on its own.
struct UiFingerTarget : ::testing::Test {
    ui_test::FakeCanvas canvas;
    ui::LayerStack stack{&canvas};
    ui::Layer& bar = stack.create<ui::Layer>(10);
    ui::Button& a = bar.add<ui::Button>("A");
    ui::Button& b = bar.add<ui::Button>("B");
    ui::Button& klein = bar.add<ui::Button>("k");
    ui::LineEdit& feld = bar.add<ui::LineEdit>("");
    std::string pressed;

    void SetUp() override {
        bar.set_mouse_filter(ui::MouseFilter::Ignore);
        a.set_rect({100, 100, 200, 40});
        b.set_rect({100, 154, 200, 40});
        klein.set_rect({600, 600, 30, 30});
        feld.set_rect({100, 50, 200, 36});
        a.on_pressed = [this] { pressed += "A"; };
        b.on_pressed = [this] { pressed += "B"; };
        klein.on_pressed = [this] { pressed += "k"; };
        stack.update(0);
    }
    ~UiFingerTarget() override { ui::set_text_canvas(nullptr); }

    std::string tap(engine::Vec2 down, engine::Vec2 up, float finger = FINGER) {
        pressed.clear();
        engine::Event e = ui_test::mouse(EventType::MouseDown, down.x, down.y);
        e.finger = finger;
        stack.on_event(e);
        e = ui_test::mouse(EventType::MouseUp, up.x, up.y);
        e.finger = finger;
        stack.on_event(e);
        return pressed.empty() ? "-" : pressed;
    }
    std::string tap(engine::Vec2 p, float finger = FINGER) { return tap(p, p, finger); }
};

TEST_F(UiFingerTarget, NearestButtonInReachTakesTheTap) {
    struct Fall {
        engine::Vec2 p;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {{200, 120}, "A"},  // on it
        {{200, 92}, "A"},   // 8 above, clear of the field over it
        {{200, 146}, "A"},  // in the gap, nearer to A
        {{200, 149}, "B"},  // in the gap, nearer to B
        {{200, 210}, "B"},  // 16 below B
        {{200, 220}, "-"},  // 26 below B: out of reach
        {{310, 120}, "-"},  // beside A: wider than a finger, it grows no wider
        {{650, 615}, "k"},  // 20 right of the small button, which counts as 80 wide
        {{660, 615}, "-"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(tap(f.p), f.erwartet) << f.p.x << "," << f.p.y;
}

TEST_F(UiFingerTarget, MouseHitsOnlyWhatLiesUnderIt) {
    EXPECT_EQ(tap({200, 146}, 0), "-");
    EXPECT_EQ(tap({200, 120}, 0), "A");
}

TEST_F(UiFingerTarget, PressKeepsItsAimUntilTheRelease) {
    // Down nearer to A, up nearer to B: the press was A's and stays A's.
    EXPECT_EQ(tap({200, 146}, {200, 150}), "A");
    // A press that slides off the grown box is no press, as with a mouse.
    EXPECT_EQ(tap({200, 146}, {200, 260}), "-");
}

TEST_F(UiFingerTarget, TextFieldUnderTheFingerKeepsThePress) {
    EXPECT_EQ(tap({200, 80}), "-");
    EXPECT_TRUE(feld.has_focus());
}

TEST_F(UiFingerTarget, WindowAboveKeepsButtonsBelowFromTheFinger) {
    auto& fenster = stack.create<ui::DimLayer>(20);
    auto& c = fenster.add<ui::Button>("C");
    c.set_rect({600, 300, 200, 40});
    c.on_pressed = [this] { pressed += "C"; };
    stack.update(0);
    EXPECT_EQ(tap({200, 146}), "-");
    EXPECT_EQ(tap({700, 352}), "C");
    fenster.hide();
    EXPECT_EQ(tap({200, 146}), "A");
}

}  // namespace
