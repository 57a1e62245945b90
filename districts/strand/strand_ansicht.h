#pragma once
// The beach screen: plugs the beach model into the district frame, adds the one buy button that
// follows the selection (a fence for a nest, a radio for a lamp), and draws the night beach with
// its lamps and their light, the litter, the nests, the hatchlings, the crab and the storm.
//
// The rules live in StrandModell; this screen only draws it and turns clicks into its operations.
#include <memory>
#include <string>

#include "districts/frame/sturm_bild.h"
#include "districts/frame/viertel.h"
#include "districts/strand/strand_modell.h"

namespace ui {
class Button;
}

namespace sulvan {

class StrandAnsicht : public ViertelAnsicht<StrandModell> {
public:
    explicit StrandAnsicht(engine::Platform& p, uint64_t seed = engine::Random::entropy_seed());

    ui::Button& kauf_knopf() { return *kauf_; }
    // The buy button's caption for the current selection ("" when it offers nothing).
    std::string kauf_text() const;

protected:
    void _zeichne(engine::Canvas& c) const override;
    void _beschrifte() override;
    std::string _aufgaben_text() const override;
    std::string _status_zeile() const override;
    std::optional<engine::Vec2> _hilfe_ziel() const override;
    bool _klick(engine::Vec2 pos) override;
    void _nach_start() override { sturm_.setze(sturm_phase(m_.wetter())); }
    void _ansicht_update(double dt) override { sturm_.schritt(dt, sturm_phase(m_.wetter())); }

private:
    void _zeichne_licht(engine::Canvas& c) const;
    void _zeichne_nest(engine::Canvas& c, const Nest& n) const;
    void _zeichne_zaun(engine::Canvas& c, engine::Vec2 ort, bool vorne) const;
    void _zeichne_babys(engine::Canvas& c) const;
    void _zeichne_krabbe(engine::Canvas& c) const;
    void _zeichne_lampen(engine::Canvas& c) const;
    engine::Color _farbe() const;  // tint of what stands on the sand (duller in the storm)

    StrandModell& m_;
    ui::Button* kauf_ = nullptr;
    SturmBild sturm_;
};

}  // namespace sulvan
