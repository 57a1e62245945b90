// One frame of a busy window: captions set, layout, and drawing, as the market window does it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/headless.h"
#include "ui/ui.h"

namespace {

// One set of widgets serves both benchmarks. row_labels and amounts point at widgets built under
// stack, so they are only good while stack lives and its tree is not rebuilt.
struct Window {
    ui::LayerStack stack;
    std::vector<ui::Label*> row_labels;
    std::vector<ui::SpinBox*> amounts;

    explicit Window(engine::Canvas& canvas) : stack(&canvas) {
        auto& dim = stack.create<ui::DimLayer>(10);
        auto& center = dim.add<ui::Center>();
        center.set_size({1280, 720});
        auto& panel = center.add<ui::Panel>();
        panel.set_fill_children(true);
        panel.set_min_size({1220, 0});
        auto& page = panel.add<ui::VBox>(8);
        page.add<ui::Label>("Markt", 28);
        auto& cols = page.add<ui::HBox>(16);
        auto& left = cols.add<ui::VBox>(6);
        for (int i = 0; i < 10; ++i) {
            auto& row = left.add<ui::HBox>(6);
            row_labels.push_back(&row.add<ui::Label>("", 16));
            row_labels.back()->set_min_size({150, 0});
            amounts.push_back(&row.add<ui::SpinBox>(1, 99, 1, 16));
            amounts.back()->set_min_size({130, 34});
            // This second number field is not kept, so frame leaves it alone and only the label
            // and first field of each row change.
            row.add<ui::SpinBox>(1, 99, 1, 16).set_min_size({130, 34});
            row.add<ui::Button>("Anbieten", 16);
        }
        auto& list = cols.add<ui::ScrollList>(4);
        list.set_min_size({600, 440});
        for (int i = 0; i < 40; ++i) {
            auto& line = list.add<ui::HBox>(6);
            auto& text = line.add<ui::RichText>(
                "[color=#c8f0a0]" + ui::escape_markup("Spieler " + std::to_string(i)) + ": 5 Tomaten zu 4 T[/color]",
                15);
            text.set_expand(true);
            line.add<ui::Button>("1 kaufen", 14);
            line.add<ui::Button>("Alle kaufen", 14);
        }
    }

    // Time is cut to whole seconds, so at 1/60 s per call the caption stays the same for about 60
    // calls in a row, and most calls set a text the label already has.
    void frame(double t) {
        for (size_t i = 0; i < row_labels.size(); ++i) {
            row_labels[i]->set_text("Ware " + std::to_string(i) + ": " + std::to_string(static_cast<int>(t) % 50));
            // The remainder is 0 at t = 0 or 50, which would put the upper bound below the field's
            // lower bound of 1; std::max holds it at 1.
            amounts[i]->set_max(std::max<int64_t>(1, static_cast<int64_t>(t) % 50));
        }
        stack.update(1.0 / 60);
    }
};

void BM_UiWindowUpdate(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    Window w(hp.canvas());
    double t = 0;
    for (auto _ : state) w.frame(t += 1.0 / 60);
    // hp and its canvas end with this function, so the text canvas is reset first and cannot go on
    // pointing at them.
    ui::set_text_canvas(nullptr);
}
BENCHMARK(BM_UiWindowUpdate)->Unit(benchmark::kMicrosecond);

void BM_UiWindowDraw(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    Window w(hp.canvas());
    // One frame before the loop sets the captions and runs the first update, so the loop times
    // drawing of an unchanging window.
    w.frame(0);
    for (auto _ : state) {
        hp.canvas().begin_frame();
        w.stack.draw(hp.canvas());
    }
    ui::set_text_canvas(nullptr);
}
BENCHMARK(BM_UiWindowDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
