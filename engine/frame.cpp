/*
 * Runs one frame on a clamped time step that coroutines and the screen's update share, so a 2 s
 * pause advances both by 0.25 s.
 */
#include "engine/frame.h"

#include "engine/task.h"

namespace engine {

double clamp_frame_time(double dt_s) {
    if (!(dt_s > 0)) return 0;  // also a clock that stepped back, or NaN
    return dt_s > MAX_FRAME_S ? MAX_FRAME_S : dt_s;
}

void run_frame(Platform& platform, Screen& root, std::span<const Event> events, double dt_s) {
    double dt = clamp_frame_time(dt_s);
    platform.http.poll();
    for (const Event& e : events) root.on_event(e);
    // Coroutines resume before update and draw, which therefore see their changes in the same
    // frame.
    Scheduler::instance().run_frame(dt);
    root.update(dt);
    root.draw(platform.canvas);
}

}  // namespace engine
