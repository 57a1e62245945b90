/*
 * Runs a real city inside the demo, with a platform of its own that shares the devices but swaps
 * in a memory folder and its own arguments. The constructor builds folder, platform and city in
 * that order, as each uses the one before, and then hangs the labels and the city's sound layer
 * into the shared stack.
 */
#include "demo/demo_stadt.h"

#include "core/stadt_daten.h"
#include "core/ton_schicht.h"
#include "engine/memory_folder.h"

namespace demo {

DemoStadt::DemoStadt(engine::Platform& p, ui::LayerStack& stack)
    : daten_(std::make_unique<engine::MemoryFolder>()), stack_(stack) {
    plattform_.reset(new engine::Platform{p.canvas, p.input, p.audio, p.http, *daten_, p.resources, p.clock, p.page,
                                          engine::Args{{"--neu"}}});
    stadt_ = std::make_unique<sulvan::StadtDaten>(*plattform_);
    stadt_->muenzen = 1234.75;
    // Claims the global only when it is free; the destructor clears it under the matching
    // condition.
    if (!sulvan::Stadt) sulvan::Stadt = stadt_.get();

    ui::Layer& oben = stack_.create<ui::Layer>(5);
    oben.set_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H});
    // This layer covers the whole canvas, so it must let the mouse through to the controls.
    oben.set_mouse_filter(ui::MouseFilter::Ignore);
    muenzen_ = &oben.add<ui::Label>("", 24.0f);
    muenzen_->set_rect({34, 500, 400, 30});
    muenzen_->set_color(engine::Color::hex("#ffd66b"));
    muenzen_->set_outline(2);
    hinweis_ = &oben.add<ui::Label>("L: Deutsch / English   M: Musik / music   N: Hinweis / notice", 14.0f);
    hinweis_->set_rect({34, 534, 400, 20});
    hinweis_->set_color(engine::Color::hex("#c9cdf2"));

    stack_.attach(stadt_->ton_schicht(), 50);
    stadt_->nachricht_zeigen(stadt_->texte.tr("KR_FERTIG"));
}

DemoStadt::~DemoStadt() {
    // Must come before stadt_ is destroyed, while its layer can still be reached.
    stack_.detach(stadt_->ton_schicht());
    if (sulvan::Stadt == stadt_.get()) sulvan::Stadt = nullptr;
}

void DemoStadt::update(double dt) {
    stadt_->update(dt);
    muenzen_->set_text(stadt_->muenzen_text() + "   " + stadt_->uhr_text());
}

bool DemoStadt::on_event(const engine::Event& e) {
    if (e.type != engine::EventType::KeyDown || stack_.has_text_focus()) return false;
    if (e.key == engine::Key('l')) {
        stadt_->wechsle_sprache();
        return true;
    }
    if (e.key == engine::Key('n') && !e.repeat) {
        stadt_->nachricht_zeigen(stadt_->texte.tr("KR_FERTIG"));
        return true;
    }
    return false;
}

}  // namespace demo
