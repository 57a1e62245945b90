#pragma once
// A screen that shows every drawing primitive of the canvas, to look at after engine changes.
#include <memory>

#include "demo/demo_stadt.h"
#include "engine/platform.h"
#include "engine/screen.h"
#include "ui/layer.h"

namespace demo {

class DemoScreen : public engine::Screen {
public:
    // "--widgets" starts on the page of UI controls; Tab switches pages.
    explicit DemoScreen(engine::Platform& platform);
    void update(double dt_s) override;
    void draw(engine::Canvas& canvas) const override;
    bool on_event(const engine::Event& event) override;

private:
    void draw_pictures(engine::Canvas& c) const;
    void draw_shapes(engine::Canvas& c) const;
    void draw_texts(engine::Canvas& c) const;

    double time_ = 0;
    engine::Vec2 mouse_{-100, -100};
    ui::LayerStack widgets_;
    bool show_widgets_ = false;
    std::unique_ptr<DemoStadt> stadt_;
};

}  // namespace demo
