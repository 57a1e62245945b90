#pragma once
// A scene of known colours drawn on the browser canvas and read back from its pixels.
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/page.h"

namespace probe {

struct Finding {
    std::string name;
    std::string failure;  // empty: as expected
};

// Puts a 40 x 40 picture of four quadrants (red, green / blue, white) into the page's
// picture store.
void add_test_picture(engine::Page& page);
void draw_scene(engine::Canvas& canvas);
// Asks the page to read the scene's pixels once the frame is done; check_scene has them
// from a later frame on (nullopt until then).
void request_pixels(engine::Page& page);
std::optional<std::vector<Finding>> check_scene(engine::Page& page);

}  // namespace probe
