#pragma once
// The city core on the demo's page of controls: the coin label (L switches the language), the
// mute button (or M) and a notice line (N shows one). The city keeps its files in memory, so
// the demo never touches a real save.
#include <memory>

#include "engine/platform.h"
#include "ui/label.h"
#include "ui/layer.h"

namespace sulvan {
class StadtDaten;
}

namespace demo {

class DemoStadt {
public:
    DemoStadt(engine::Platform& platform, ui::LayerStack& stack);
    ~DemoStadt();
    void update(double dt);
    bool on_event(const engine::Event& e);

private:
    std::unique_ptr<engine::DataFolder> daten_;
    std::unique_ptr<engine::Platform> plattform_;
    std::unique_ptr<sulvan::StadtDaten> stadt_;
    ui::LayerStack& stack_;
    ui::Label* muenzen_ = nullptr;
    ui::Label* hinweis_ = nullptr;
};

}  // namespace demo
