/*
 * Finds one even scale and a centred view for the canvas, and undoes that mapping for window
 * positions.
 */
#include "engine/letterbox.h"

#include <algorithm>

namespace engine {

Letterbox letterbox(float window_w, float window_h, float canvas_w, float canvas_h) {
    Letterbox box;
    if (!(window_w > 0) || !(window_h > 0) || !(canvas_w > 0) || !(canvas_h > 0)) {
        box.view = {0, 0, canvas_w, canvas_h};
        return box;  // a minimised window: keep a usable 1:1 mapping
    }
    // The smaller ratio fits both sides: a 1920 x 1200 window for a 1280 x 720 canvas gives 1.5, a
    // 1920 x 1080 view and y = 60.
    box.scale = std::min(window_w / canvas_w, window_h / canvas_h);
    box.view.w = canvas_w * box.scale;
    box.view.h = canvas_h * box.scale;
    box.view.x = (window_w - box.view.w) / 2;
    box.view.y = (window_h - box.view.h) / 2;
    return box;
}

Vec2 window_to_canvas(Vec2 p, const Letterbox& box) {
    return {(p.x - box.view.x) / box.scale, (p.y - box.view.y) / box.scale};
}

}  // namespace engine
