#pragma once
// A screen that shows every drawing primitive of the canvas, to look at after engine changes.
#include "engine/platform.h"
#include "engine/screen.h"

namespace demo {

class DemoScreen : public engine::Screen {
public:
    explicit DemoScreen(engine::Platform& platform) : platform_(platform) {}
    void update(double dt_s) override;
    void draw(engine::Canvas& canvas) const override;
    bool on_event(const engine::Event& event) override;

private:
    void draw_pictures(engine::Canvas& c) const;
    void draw_shapes(engine::Canvas& c) const;
    void draw_texts(engine::Canvas& c) const;

    engine::Platform& platform_;
    double time_ = 0;
    engine::Vec2 mouse_{-100, -100};
};

}  // namespace demo
