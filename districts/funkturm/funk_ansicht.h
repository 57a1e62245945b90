#pragma once
// The radio tower's screen: plugs the tower's model into the district frame, adds the cash
// button, writes the control panel into the task box, draws the mast with its antennas, waves,
// nests, platforms, the osprey, the spectrum and the source board, and turns clicks into the
// model's operations.
#include <optional>
#include <string>

#include "districts/frame/viertel.h"
#include "districts/funkturm/funk_modell.h"

namespace ui {
class Button;
}

namespace sulvan {

class FunkAnsicht : public ViertelAnsicht<FunkModell> {
public:
    explicit FunkAnsicht(engine::Platform& p, uint64_t seed = engine::Random::entropy_seed());

    ui::Button& kasse_knopf() { return *kasse_; }
    // The label beside antenna i, in the current language.
    std::string antennen_zeile(int i) const;

protected:
    void _zeichne(engine::Canvas& c) const override;
    void _beschrifte() override;
    std::string _aufgaben_text() const override;
    std::optional<engine::Vec2> _hilfe_ziel() const override;
    bool _klick(engine::Vec2 pos) override;

private:
    void _zeichne_antenne(engine::Canvas& c, int i) const;
    void _zeichne_wellen(engine::Canvas& c, int i) const;
    void _zeichne_spektrum(engine::Canvas& c) const;
    void _zeichne_fund(engine::Canvas& c) const;

    FunkModell& m_;
    ui::Button* kasse_ = nullptr;
};

}  // namespace sulvan
