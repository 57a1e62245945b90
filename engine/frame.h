#pragma once
// One frame of the loop, shared by every backend (and callable from tests).
#include <span>

#include "engine/platform.h"
#include "engine/screen.h"

namespace engine {

inline constexpr double MAX_FRAME_S = 0.25;  // longer pauses (a dragged window) count as this

// Polls HTTP, hands the events to the root, resumes waiting coroutines, updates with the clamped
// step and draws.
void run_frame(Platform& platform, Screen& root, std::span<const Event> events, double dt_s);

double clamp_frame_time(double dt_s);

}  // namespace engine
