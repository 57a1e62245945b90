/*
 * Draws a scene of fills, pictures, clipping, offset, stroke and circle, then compares single
 * canvas pixels with known colours to show whether each drawing operation works. The picture must
 * be registered before the scene is drawn; after drawing, one call schedules the pixel read and a
 * later one judges the result. The two halves meet in the page variable window.probePixels, a text
 * holding one colour per entry of EXPECTED. Both walk that table in the same order, so position
 * alone ties a colour to its expectation.
 */
#include "probe_drawing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace probe {
namespace {

using engine::Color;

// Must match the key that add_test_picture stores in the page, or the image calls would look up a
// different entry.
constexpr const char* PICTURE = "probe/quadrate.png";
// The blue of 40 keeps the backdrop further from BLACK than the tolerance of 10, so an undrawn
// area cannot pass for a tinted one.
const Color BACK{10, 10, 40, 255};
const Color RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};
const Color YELLOW{255, 214, 107, 255}, CYAN{64, 208, 208, 255}, BLACK{0, 0, 0, 255};

// One sample point. Several entries may share a name, and each gives its own Finding.
struct Expect {
    const char* name;
    float x, y;  // canvas pixel
    Color color;
};

// Centres of large areas only, so the scaling of the letterboxed view does not matter.
const Expect EXPECTED[] = {
    {"draw-fill-rect", 50, 50, RED},
    {"draw-picture-scaled", 250, 50, RED},
    {"draw-picture-scaled", 350, 50, GREEN},
    {"draw-picture-scaled", 250, 150, BLUE},
    {"draw-picture-scaled", 350, 150, WHITE},
    {"draw-picture-flip-x", 450, 50, GREEN},
    {"draw-picture-flip-x", 550, 50, RED},
    {"draw-picture-flip-y", 625, 50, BLUE},
    {"draw-picture-flip-y", 625, 150, RED},
    {"draw-picture-tint", 850, 50, RED},                        // red stays red
    {"draw-picture-tint", 950, 50, BLACK},                      // green has no red in it
    {"draw-picture-tint", 850, 150, BLACK},                     // nor has blue
    {"draw-picture-tint", 950, 150, RED},                       // white takes the tint
    {"draw-picture-opacity", 1025, 125, {132, 132, 147, 255}},  // white at half over the backdrop
    {"draw-picture-part", 1150, 50, GREEN},
    {"draw-picture-part", 1150, 150, GREEN},
    {"draw-picture-rotated", 250, 350, BLUE},  // a quarter turn clockwise about the centre
    {"draw-picture-rotated", 350, 350, RED},
    {"draw-clip", 525, 350, YELLOW},
    {"draw-clip", 575, 350, BACK},
    {"draw-offset", 725, 325, CYAN},
    {"draw-offset", 675, 325, BACK},
    {"draw-stroke-inside", 805, 350, YELLOW},
    {"draw-stroke-inside", 850, 350, BACK},
    {"draw-stroke-inside", 795, 350, BACK},
    {"draw-circle", 1050, 350, CYAN},
    {"draw-circle", 1010, 310, BACK},
};

}  // namespace

// Paints the quadrants on an off-screen canvas and stores that canvas as an already loaded image,
// so no picture file is needed.
void add_test_picture(engine::Page& page) {
    page.run_js(
        "(function () {"
        "  var c = document.createElement('canvas'); c.width = 40; c.height = 40;"
        "  var g = c.getContext('2d');"
        "  g.fillStyle = '#ff0000'; g.fillRect(0, 0, 20, 20); g.fillStyle = '#00ff00'; g.fillRect(20, 0, 20, 20);"
        "  g.fillStyle = '#0000ff'; g.fillRect(0, 20, 20, 20); g.fillStyle = '#ffffff'; g.fillRect(20, 20, 20, 20);"
        "  SulvanWeb.S.images.set('probe/quadrate.png', {img: c, w: 40, h: 40, ok: true, failed: false});"
        "})()");
}

// Positions here and the points in EXPECTED depend on each other: moving a shape means moving its
// samples too.
void draw_scene(engine::Canvas& c) {
    c.fill_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H}, BACK);
    c.fill_rect({0, 0, 100, 100}, RED);
    engine::ImageDraw d;
    d.scale = {5, 5};  // 40 x 40 pixels to 200 x 200
    d.pos = {200, 0};
    c.image(PICTURE, d);
    // The variants start as copies of d and inherit its 5 x 5 scale unless they set their own.
    engine::ImageDraw fx = d;
    fx.pos = {400, 0};
    fx.flip_x = true;
    c.image(PICTURE, fx);
    engine::ImageDraw fy = d;
    fy.pos = {600, 0};
    fy.scale = {2.5f, 5};
    fy.flip_y = true;
    c.image(PICTURE, fy);
    engine::ImageDraw tint = d;
    tint.pos = {800, 0};
    tint.tint = RED;
    c.image(PICTURE, tint);
    engine::ImageDraw half = d;
    half.pos = {1000, 100};
    half.scale = {2.5f, 2.5f};
    // 20 source pixels at scale 2.5 cover 50 canvas pixels, so the sample at 1025, 125 is the
    // centre. Half of 255 plus half of the backdrop's 10 gives about 132.
    half.src = {20, 20, 20, 20};  // the white quadrant only
    half.opacity = 0.5f;
    c.image(PICTURE, half);
    engine::ImageDraw part = d;
    part.pos = {1100, 0};
    part.scale = {5, 10};
    part.src = {20, 0, 20, 20};  // the green quadrant only
    c.image(PICTURE, part);
    engine::ImageDraw turned = d;
    // The origin is in picture pixels and lands on pos: 20 x 5 = 100, so the turned picture covers
    // 200 to 400 across and 300 to 500 down.
    turned.origin = {20, 20};
    turned.pos = {300, 400};
    turned.rotation = 1.5707963f;  // a quarter turn
    c.image(PICTURE, turned);

    // The fill is twice as wide as the clip, so 525 must be yellow while 575 keeps the backdrop.
    c.push_clip({500, 300, 50, 100});
    c.fill_rect({500, 300, 100, 100}, YELLOW);
    // Clip and offset are popped before the next shapes, which would otherwise be cut off or
    // shifted.
    c.pop_clip();
    c.push_offset({700, 300});
    c.fill_rect({0, 0, 50, 50}, CYAN);
    c.pop_offset();
    // The 10 pixel line is expected wholly inside the rectangle, from 800 to 810 on the left: 805
    // is yellow, 795 is not.
    c.stroke_rect({800, 300, 100, 100}, YELLOW, 10);
    c.fill_circle({1050, 350}, 40, CYAN);
}

// The frame clears the canvas before the screens update, so the pixels are read between frames.
void request_pixels(engine::Page& page) {
    // The comma after the last point is harmless, as a JavaScript array literal ignores one
    // trailing comma.
    std::string points = "[";
    for (const auto& e : EXPECTED) points += "[" + std::to_string(e.x) + "," + std::to_string(e.y) + "],";
    points += "]";
    // Clearing the variable first keeps an earlier result from being taken for this one. The
    // script maps scene points to real pixels: a 1920 x 1200 canvas gives s = 1.5 and oy = 60, so
    // 50, 50 is read at 75, 135.
    page.run_js(
        "window.probePixels = null; setTimeout(function () {"
        "  var c = document.getElementById('spiel'), g = c.getContext('2d');"
        "  var s = Math.min(c.width / 1280, c.height / 720);"
        "  var ox = (c.width - 1280 * s) / 2, oy = (c.height - 720 * s) / 2;"
        "  window.probePixels = " +
        points +
        ".map(function (p) {"
        "    var d = g.getImageData(Math.floor(ox + p[0] * s), Math.floor(oy + p[1] * s), 1, 1).data;"
        "    return d[0] + ',' + d[1] + ',' + d[2];"
        "  }).join(';');"
        "}, 0)");
}

// Returns one Finding per entry of EXPECTED, passed or failed, in table order.
std::optional<std::vector<Finding>> check_scene(engine::Page& page) {
    std::string all = page.run_js("window.probePixels");
    if (all.empty() || all == "null") return std::nullopt;
    std::vector<Finding> out;
    size_t at = 0;
    for (const auto& e : EXPECTED) {
        size_t end = all.find(';', at);
        std::string got = all.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // When the text runs out, at stays at its end, where substr still gives an empty string
        // instead of throwing.
        at = end == std::string::npos ? all.size() : end + 1;
        int r = -1, g = -1, b = -1;
        std::sscanf(got.c_str(), "%d,%d,%d", &r, &g, &b);
        // The tolerance absorbs rounding in blending, such as 132 against 133 for the half-opaque
        // white. Alpha is not compared.
        bool near = std::abs(r - e.color.r) <= 10 && std::abs(g - e.color.g) <= 10 && std::abs(b - e.color.b) <= 10;
        std::string failure;
        if (!near) {
            char why[160];
            std::snprintf(why, sizeof why, "at %.0f, %.0f: %s instead of %d,%d,%d", e.x, e.y, got.c_str(), e.color.r,
                          e.color.g, e.color.b);
            failure = why;
        }
        out.push_back({e.name, failure});
    }
    return out;
}

}  // namespace probe
