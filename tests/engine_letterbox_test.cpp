/*
 * Checks how the 1280x720 canvas is fitted into windows of other sizes, and that window points are
 * mapped back onto it.
 */
#include <gtest/gtest.h>

#include "engine/letterbox.h"

namespace {

// view is where the canvas must lie in the window; window_point must map to canvas_point.
struct BoxCase {
    float win_w, win_h;
    engine::Rect view;
    engine::Vec2 window_point;
    engine::Vec2 canvas_point;
};

TEST(EngineLetterbox, FitsTheCanvasAndMapsPointsBack) {
    const BoxCase cases[] = {
        {1280, 720, {0, 0, 1280, 720}, {100, 50}, {100, 50}},
        {2560, 1440, {0, 0, 2560, 1440}, {2559, 1439}, {1279.5f, 719.5f}},
        {640, 360, {0, 0, 640, 360}, {320, 180}, {640, 360}},
        {1280, 1000, {0, 140, 1280, 720}, {0, 140}, {0, 0}},               // bars above and below
        {1920, 720, {320, 0, 1280, 720}, {320 + 1280, 720}, {1280, 720}},  // bars left and right
        {1920, 720, {320, 0, 1280, 720}, {10, 10}, {-310, 10}},            // in the bar: off the canvas
        {800, 800, {0, 175, 800, 450}, {400, 400}, {640, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.win_w << "x" << c.win_h);
        engine::Letterbox box = engine::letterbox(c.win_w, c.win_h);
        EXPECT_FLOAT_EQ(box.view.x, c.view.x);
        EXPECT_FLOAT_EQ(box.view.y, c.view.y);
        EXPECT_FLOAT_EQ(box.view.w, c.view.w);
        EXPECT_FLOAT_EQ(box.view.h, c.view.h);
        // For 800x800 the scale is the smaller of 800 / 1280 = 0.625 and 800 / 720, so the view is
        // 450 high with bars of (800 - 450) / 2 = 175. The point (400, 400) gives 400 / 0.625 =
        // 640 and (400 - 175) / 0.625 = 360.
        engine::Vec2 p = engine::window_to_canvas(c.window_point, box);
        EXPECT_NEAR(p.x, c.canvas_point.x, 1e-3);
        EXPECT_NEAR(p.y, c.canvas_point.y, 1e-3);
    }
}

TEST(EngineLetterbox, MinimisedWindowGivesAUsableMapping) {
    // One side of 0 or below is enough; points then come back unchanged, with a scale that stays
    // above 0.
    for (auto [w, h] : {std::pair{0.0f, 0.0f}, {0.0f, 500.0f}, {-5.0f, 10.0f}}) {
        engine::Letterbox box = engine::letterbox(w, h);
        EXPECT_GT(box.scale, 0);
        engine::Vec2 p = engine::window_to_canvas({10, 20}, box);
        EXPECT_FLOAT_EQ(p.x, 10);
        EXPECT_FLOAT_EQ(p.y, 20);
    }
}

}  // namespace
