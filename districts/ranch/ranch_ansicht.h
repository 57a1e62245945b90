#pragma once
// The ranch screen: plugs the ranch model into the district frame, adds the market button to
// the top bar, the row of buy buttons under the task box and the store line on the right, and
// draws the yard: the nest, the trough with its level, the automaton, the walking hens, the
// cattle in the paddock and the cows in front, each with its caption.
//
// The rules live in RanchModell; this screen only draws it and turns input into its operations.
#include <array>
#include <string>

#include "districts/frame/viertel.h"
#include "districts/ranch/ranch_modell.h"

namespace ui {
class Button;
class HBox;
class Label;
}  // namespace ui

namespace sulvan {

class RanchAnsicht : public ViertelAnsicht<RanchModell> {
public:
    explicit RanchAnsicht(engine::Platform& p, uint64_t seed = engine::Random::entropy_seed());

    ui::Button& markt_knopf() { return *markt_; }
    // The buy buttons in the order "huhn", "kuh", "kalb", "automat".
    ui::Button& kauf_knopf(int i) { return *kauf_[static_cast<size_t>(i)]; }
    const ui::Label& lager_label() const { return *lager_; }

    // The captions over the animals and the gear, in the current language ("" for none).
    std::string nest_zeile() const;
    std::string trog_zeile() const;
    std::string kuh_zeile(int nr) const;
    std::string rind_zeile(int nr) const;

protected:
    void _nach_start() override;
    void _ansicht_update(double dt) override;
    void _zeichne(engine::Canvas& c) const override;
    void _beschrifte() override;
    std::string _status_zeile() const override;
    std::optional<engine::Vec2> _hilfe_ziel() const override;
    FensterInhalt _fenster_inhalt(const std::string& art) const override;
    bool _klick(engine::Vec2 pos) override;

private:
    void _zeichne_nest(engine::Canvas& c) const;
    void _zeichne_trog(engine::Canvas& c) const;
    void _zeichne_huehner(engine::Canvas& c) const;
    void _zeichne_rinder(engine::Canvas& c) const;
    void _zeichne_kuehe(engine::Canvas& c) const;

    RanchModell& m_;
    ui::Button* markt_ = nullptr;
    ui::HBox* kauf_reihe_ = nullptr;
    std::array<ui::Button*, 4> kauf_{};
    ui::Label* lager_ = nullptr;
};

}  // namespace sulvan
