#pragma once
// Fitting the fixed canvas into a window of any size: scaled evenly, centred, bars around.
#include "engine/geometry.h"

namespace engine {

struct Letterbox {
    Rect view{0, 0, CANVAS_W, CANVAS_H};  // where the canvas lands, in window units
    float scale = 1;                      // window units per canvas pixel
};

Letterbox letterbox(float window_w, float window_h, float canvas_w = CANVAS_W, float canvas_h = CANVAS_H);
// A window position (e.g. of the mouse) in canvas pixels; outside the view it lies off-canvas.
Vec2 window_to_canvas(Vec2 p, const Letterbox& box);

}  // namespace engine
