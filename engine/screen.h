#pragma once
// The shape every screen and widget root shares.
#include "engine/canvas.h"
#include "engine/input.h"

namespace engine {

class Screen {
public:
    virtual ~Screen() = default;
    virtual void update(double /*dt_s*/) {}
    virtual void draw(Canvas& /*canvas*/) const {}
    // True when the screen took the event.
    virtual bool on_event(const Event& /*event*/) { return false; }
};

}  // namespace engine
