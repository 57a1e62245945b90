#pragma once
// The hurricane drill's screen: its own dark bar (title, the drill's standing or the balance, and
// one button that aborts or leaves), the start and result window whenever no drill runs, and
// the storm on the quay: the harbour under a veil that deepens with the wind, rain, the objects
// by phase with their sandbags, lightning and the time bar with the wind.
//
// The rules live in HurrikanModell; this screen only draws it and turns clicks and keys into
// its operations.
#include <string>

#include "districts/frame/viertel.h"
#include "districts/hurrikan/hurrikan_modell.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace sulvan {

class InfoFenster;

class HurrikanAnsicht : public ViertelAnsicht<HurrikanModell> {
public:
    explicit HurrikanAnsicht(engine::Platform& p, uint64_t seed = engine::Random::entropy_seed());

    // --- what tests read
    const ui::Label& titel() const { return *titel_; }
    const ui::Label& stand() const { return *stand_; }
    ui::Button& leisten_knopf() { return *knopf_; }
    InfoFenster& start_fenster() { return *fenster_; }
    // The window's texts as it shows them now.
    std::string fenster_titel() const;
    std::string fenster_text() const;
    std::string wind_text() const;

protected:
    void _beschrifte() override;
    std::string _hinweis_text() const override { return {}; }
    void _zeichne(engine::Canvas& c) const override;
    void _bei_aktiv(bool an) override;
    bool _klick(engine::Vec2 pos) override;
    bool _taste(const engine::Event& e) override;

private:
    // The bar's button, the window's map button and Escape: a running drill stops, and the
    // player is back on the map in any case.
    void _verlasse();
    std::string _tarif_zeile() const;

    void _zeichne_regen(engine::Canvas& c, double w) const;
    void _zeichne_ding(engine::Canvas& c, const Ding& d) const;
    void _zeichne_zeitbalken(engine::Canvas& c) const;

    HurrikanModell& m_;
    ui::Label* titel_ = nullptr;
    ui::Label* stand_ = nullptr;
    ui::Button* knopf_ = nullptr;
    InfoFenster* fenster_ = nullptr;
};

}  // namespace sulvan
