#pragma once
// The rocket base screen: plugs the base's model into the district frame, adds the top-bar
// buttons (fuel or launch, autopilot, booster), the offer board and the exercise buttons, draws
// the pad, the rocket by phase, the course bar, the falling booster with its altimeter, and
// opens the "uebung" and "ergebnis" windows that a flight's end asks for.
//
// The rules live in RaketeModell; this screen only draws it and turns input into its operations.
#include <array>
#include <optional>
#include <string>

#include "districts/frame/sturm_bild.h"
#include "districts/frame/viertel.h"
#include "districts/rakete/rakete_modell.h"

namespace ui {
class Button;
class Label;
class Widget;
}  // namespace ui

namespace sulvan {

class RaketeAnsicht : public ViertelAnsicht<RaketeModell> {
public:
    explicit RaketeAnsicht(engine::Platform& p, uint64_t seed = engine::Random::entropy_seed());

    void update(double dt) override;  // held steering keys reach the model before its step
    void _schliesse_fenster() override;

    ui::Button& aktion_knopf() { return *aktion_; }
    ui::Button& autopilot_knopf() { return *autopilot_; }
    ui::Button& booster_knopf() { return *booster_; }
    ui::Button& uebung_knopf(int schwer) { return *uebung_[schwer ? 1 : 0]; }
    ui::Button& angebot_knopf(size_t i) { return *angebot_[i]; }
    const ui::Widget& tafel() const { return *tafel_; }

    // Where the rocket is drawn now (bottom centre) and its tilt.
    engine::Vec2 raketen_fuss() const;
    float raketen_neigung() const;
    // Bottom centre of the falling booster.
    engine::Vec2 booster_fuss() const;
    // The course bar's caption: "R_KURS" with the share so far.
    std::string kurs_text() const;

protected:
    void _ansicht_update(double dt) override;
    void _nach_start() override { sturm_.setze(sturm_phase(m_.wetter())); }
    void _beschrifte() override;
    std::string _status_zeile() const override;
    FensterInhalt _fenster_inhalt(const std::string& art) const override;
    void _zeichne(engine::Canvas& c) const override;

    bool _klick(engine::Vec2 pos) override;
    bool _taste(const engine::Event& e) override;
    bool _escape_erlaubt() const override;

private:
    std::string _phasen_zeile() const;
    std::string _booster_zeile() const;
    void _zeichne_rakete(engine::Canvas& c) const;
    void _zeichne_kursbalken(engine::Canvas& c) const;
    void _zeichne_landung(engine::Canvas& c) const;
    void _zeichne_hoehenmesser(engine::Canvas& c) const;
    void _zeichne_hinweise(engine::Canvas& c) const;

    RaketeModell& m_;
    ui::Button* aktion_ = nullptr;
    ui::Button* autopilot_ = nullptr;
    ui::Button* booster_ = nullptr;
    std::array<ui::Button*, 2> uebung_{};
    ui::Widget* uebungen_ = nullptr;
    ui::Widget* tafel_ = nullptr;
    ui::Label* tafel_titel_ = nullptr;
    std::array<ui::Button*, rakete::ANGEBOTE> angebot_{};
    SturmBild sturm_;
};

}  // namespace sulvan
