#pragma once
// The farm screen: the two sell buttons in the top bar, the store line, the small box of sow
// and modem buttons over the selected bed, and the drawing of the garden (farm_zeichnen.cpp).
// The rules live in FarmModell; this screen only draws it and turns input into its operations.
#include <string>

#include "districts/farm/farm_modell.h"
#include "districts/frame/viertel.h"

namespace ui {
class Button;
class HBox;
class Label;
class Panel;
}  // namespace ui

namespace sulvan {

class FarmAnsicht : public ViertelAnsicht<FarmModell> {
public:
    explicit FarmAnsicht(engine::Platform& p, uint64_t seed = engine::Random::entropy_seed());

    ui::Button& verkauf_knopf(farm::Sorte s) { return *verkauf_[farm::nr(s)]; }
    ui::Button& saat_knopf(farm::Sorte s) { return *saat_[farm::nr(s)]; }
    ui::Button& modem_knopf() { return *modem_; }
    const ui::Panel& knopf_kasten() const { return *kasten_; }
    const ui::Label& lager_label() const { return *lager_; }

    // The line under a bed, in the current language ("" for none).
    std::string beet_zeile(int beet) const;
    // Where the top of a bed's plant is drawn (the arrow and the "!" point there).
    engine::Vec2 pflanzen_spitze(int beet) const;

protected:
    void _nach_start() override;
    void _zeichne(engine::Canvas& c) const override;
    void _beschrifte() override;
    std::string _status_zeile() const override;
    std::optional<engine::Vec2> _hilfe_ziel() const override;
    void _bei_aktiv(bool an) override;
    bool _klick(engine::Vec2 pos) override;

private:
    void _stelle_kasten();
    void _zeichne_pflanze(engine::Canvas& c, int beet) const;
    void _zeichne_modem(engine::Canvas& c, int beet) const;
    void _zeichne_beschriftung(engine::Canvas& c, int beet) const;
    void _zeichne_ernte(engine::Canvas& c) const;
    void _zeichne_besucher(engine::Canvas& c) const;

    FarmModell& m_;
    ui::Button* verkauf_[2] = {};
    ui::Button* saat_[2] = {};
    ui::Button* modem_ = nullptr;
    ui::Panel* kasten_ = nullptr;
    ui::HBox* kasten_reihe_ = nullptr;
    ui::Label* lager_ = nullptr;
};

}  // namespace sulvan
