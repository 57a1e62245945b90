// Controls drawn on the real offscreen canvas: the pixels a player sees for states that matter.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/headless.h"
#include "tests/ui_fake_canvas.h"
#include "ui/ui.h"

using engine::Color;
using engine::EventType;
using ui_test::mouse;

namespace {

// Compares red, green and blue one by one and ignores alpha. The tolerance is inclusive: with 3, a
// channel may be off by 3 but not by 4.
bool near(Color a, Color b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// The order of the members matters: the canvas reference and the stack are built from hp, so hp
// must come first, which also makes it the last to be destroyed.
struct UiRender : ::testing::Test {
    engine::HeadlessPlatform hp;
    engine::OffscreenCanvas& canvas = hp.canvas();
    ui::LayerStack stack{&hp.canvas(), &hp.input()};
    ui::Layer& base = stack.create<ui::Layer>(0);

    // A destructor's body runs before the members are destroyed, so the text canvas is reset while
    // hp still exists and no pointer to this test's canvas is left behind for the next test.
    ~UiRender() override { ui::set_text_canvas(nullptr); }
    // Layout happens in update, so it must come before draw. The white ground is what the tests
    // below expect wherever nothing was painted.
    void frame() {
        stack.update(1.0 / 60);
        canvas.begin_frame();
        canvas.clear({255, 255, 255, 255});
        stack.draw(canvas);
    }
    // Whether any pixel of the rectangle is close to the colour.
    bool shows(engine::Rect r, Color c, int tol = 40) {
        // The right and bottom edges are exclusive and one match is enough, so an empty rectangle
        // shows nothing.
        for (int y = static_cast<int>(r.y); y < r.y + r.h; ++y)
            for (int x = static_cast<int>(r.x); x < r.x + r.w; ++x)
                if (near(canvas.pixel(x, y), c, tol)) return true;
        return false;
    }
};

TEST_F(UiRender, ButtonColourFollowsItsState) {
    auto& b = base.add<ui::Button>("OK", 18);
    b.set_rect({100, 100, 200, 60});
    b.style().border_width = 0;
    const ui::ButtonStyle& st = b.style();
    frame();
    // (110, 110) is inside the button but near its corner, away from the centred caption, so it
    // shows the plain fill. Each state needs a new frame before its pixel is read.
    EXPECT_TRUE(near(canvas.pixel(110, 110), st.normal));
    stack.on_event(mouse(EventType::MouseMove, 150, 130));
    frame();
    EXPECT_TRUE(near(canvas.pixel(110, 110), st.hover));
    stack.on_event(mouse(EventType::MouseDown, 150, 130));
    frame();
    EXPECT_TRUE(near(canvas.pixel(110, 110), st.pressed));
    stack.on_event(mouse(EventType::MouseUp, 150, 130));
    b.set_disabled(true);
    frame();
    EXPECT_TRUE(near(canvas.pixel(110, 110), st.disabled));
    // The caption is drawn in its disabled colour inside the button.
    EXPECT_TRUE(shows({180, 110, 40, 40}, st.text_disabled));
}

TEST_F(UiRender, DimLayerDarkensWhatLiesBelow) {
    auto& panel = base.add<ui::Panel>();
    panel.style().shadow = 0;
    panel.style().border_width = 0;
    panel.style().fill = {200, 40, 40, 255};
    panel.set_rect({0, 0, 400, 400});
    // Number 10 puts this layer above the base layer at 0. Black at half strength halves what is
    // below: 200 becomes 100, 40 becomes 20, and the white outside the panel becomes 127.
    stack.create<ui::DimLayer>(10, Color{0, 0, 0, 255}, 0.5f);
    frame();
    EXPECT_TRUE(near(canvas.pixel(200, 200), {100, 20, 20, 255}));
    EXPECT_TRUE(near(canvas.pixel(800, 600), {127, 127, 127, 255}));
}

TEST_F(UiRender, FocusedFieldShowsItsCaretAndFocusBorder) {
    auto& f = base.add<ui::LineEdit>("Name", 22);
    f.set_rect({100, 100, 400, 44});
    frame();
    const ui::LineEditStyle& st = f.style();
    EXPECT_FALSE(shows({100, 100, 400, 3}, st.border_focus, 20));
    EXPECT_TRUE(shows({110, 110, 200, 24}, st.placeholder));
    stack.on_event(mouse(EventType::MouseDown, 300, 120));
    stack.on_event(mouse(EventType::MouseUp, 300, 120));
    stack.on_event(ui_test::typed("Möwe"));
    // Drawn without frame() so that no update runs: the caret's blink clock stands still and the
    // caret is sure to be in its shown phase.
    canvas.begin_frame();
    canvas.clear({255, 255, 255, 255});
    stack.draw(canvas);
    EXPECT_TRUE(shows({100, 100, 400, 3}, st.border_focus, 20));
    EXPECT_TRUE(shows({110, 110, 200, 24}, st.text));
    // The tolerance is tighter than in the check before typing, so that blended edge pixels of the
    // new text are less likely to pass for the placeholder.
    EXPECT_FALSE(shows({110, 110, 200, 24}, st.placeholder, 10));
    EXPECT_TRUE(shows({110, 108, 120, 28}, st.caret, 20));
    EXPECT_TRUE(hp.input().text_input_active());
}

TEST_F(UiRender, ScrollListClipsRowsToItsRectangle) {
    auto& list = base.add<ui::ScrollList>(0);
    list.set_rect({100, 100, 300, 100});
    for (int i = 0; i < 5; ++i) {
        auto& row = list.add<ui::ColorRect>(Color{20, 160, 60, 255});
        row.set_min_size({0, 60});
    }
    frame();
    // Five rows of 60 px need 300 px in a list 100 px high. The second row covers y 160 to 220 and
    // the list ends at 200, so the same row is visible at 195 and cut off at 205.
    EXPECT_TRUE(near(canvas.pixel(150, 195), {20, 160, 60, 255}));
    EXPECT_TRUE(near(canvas.pixel(150, 205), {255, 255, 255, 255})) << "row 2 goes on below the list";
}

TEST_F(UiRender, PictureButtonKeepsThePictureInProportion) {
    struct Case {
        engine::Rect box;
        engine::Vec2 picture;
        engine::Rect want;
    };
    // The smaller of the two ratios sets the scale: 50x50 in 200x100 could grow by 4 or 2, so it
    // becomes 100x100 with 50 px free on either side. A picture without a size gives an empty
    // rectangle in the middle of the box.
    for (Case c :
         {Case{{0, 0, 200, 100}, {50, 50}, {50, 0, 100, 100}}, Case{{10, 10, 100, 300}, {40, 20}, {10, 135, 100, 50}},
          Case{{0, 0, 64, 64}, {0, 0}, {32, 32, 0, 0}}})
        EXPECT_EQ(ui::PictureButton::fitted(c.box, c.picture), c.want);

    auto& p = base.add<ui::PictureButton>("bilder/demo_quadrate.png");
    p.set_rect({100, 100, 400, 100});
    frame();
    engine::Vec2 size = canvas.image_size("bilder/demo_quadrate.png");
    // Stops here if the picture has no size, since the fitted rectangle would be empty and the
    // pixel checks below would prove nothing.
    ASSERT_GT(size.x, 0);
    engine::Rect f = ui::PictureButton::fitted(p.global_rect(), size);
    // Samples a quarter of the way into the picture, then 5 px to its left, where the button must
    // leave the white ground untouched.
    EXPECT_FALSE(
        near(canvas.pixel(static_cast<int>(f.x + f.w / 4), static_cast<int>(f.y + f.h / 4)), {255, 255, 255, 255}));
    EXPECT_TRUE(near(canvas.pixel(static_cast<int>(f.x) - 5, 150), {255, 255, 255, 255})) << "nothing beside it";
}

}  // namespace
