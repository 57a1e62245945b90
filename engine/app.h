#pragma once
// The frame loop. The backend builds the platform, asks make_root for the main screen and runs
// frames until the game asks to quit or the window is closed.
//
// Switches read by the loop itself:
//   --foto FILE   render offscreen and write the last frame to FILE as PNG
//   --frames N    run N frames with a fixed step of 1/60 s, without waiting, then exit 0
#include <functional>
#include <memory>
#include <optional>

#include "engine/platform.h"
#include "engine/screen.h"

namespace engine {

using RootFactory = std::function<std::unique_ptr<Screen>(Platform&)>;

int run(int argc, char** argv, RootFactory make_root);

// Ends the loop after the current frame with this exit code.
void request_quit(int code = 0);
std::optional<int> quit_requested();
void clear_quit_request();  // for tests that run several loops in one process

}  // namespace engine
