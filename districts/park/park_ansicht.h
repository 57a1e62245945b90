#pragma once
// The park screen: plugs the run into the district frame, draws the scrolling park, the things
// on the track and the runner, shows the board before and after a run with its two buttons,
// the hearts and the pull-up line during one, and turns Space, Up, W and clicks into the
// model's jump, tap and start. It plays the run's music while she runs.
#include <string>

#include "districts/frame/viertel.h"
#include "districts/park/park_modell.h"

namespace ui {
class Button;
class Label;
class Panel;
}  // namespace ui

namespace sulvan {

class ParkAnsicht : public ViertelAnsicht<ParkModell> {
public:
    explicit ParkAnsicht(engine::Platform& p, uint64_t seed = engine::Random::entropy_seed());

    // What the screen shows, in the current language (tests read these).
    std::string tafel_titel() const;
    std::string tafel_text() const;
    std::string lauf_zeile() const;
    std::string station_zeile() const;
    // The picture the runner is drawn with now; all of hers are drawn at one scale, so the
    // cheer, a taller picture, comes out 1.28 times as tall as a running frame.
    std::string laeufer_bild() const;
    bool laeufer_sichtbar() const;  // false in the dark beat of her blink after a hit

    ui::Panel& tafel() { return *tafel_; }
    ui::Button& los_knopf() { return *los_; }
    ui::Button& flasche_knopf() { return *flasche_; }
    const ui::Label& lauf_label() const { return *lauf_; }

protected:
    void _ansicht_update(double dt) override;
    void _zeichne(engine::Canvas& c) const override;
    void _beschrifte() override;
    void _bei_aktiv(bool an) override;
    bool _klick(engine::Vec2 pos) override;
    bool _taste(const engine::Event& e) override;
    bool _escape_erlaubt() const override { return modell().escape_erlaubt(); }

private:
    void _zeichne_hintergrund(engine::Canvas& c) const;
    void _zeichne_dinge(engine::Canvas& c) const;
    void _zeichne_laeufer(engine::Canvas& c) const;
    void _zeichne_lauf_anzeige(engine::Canvas& c) const;

    ui::Panel* tafel_ = nullptr;
    ui::Label* titel_ = nullptr;
    ui::Label* text_ = nullptr;
    ui::Button* los_ = nullptr;
    ui::Button* flasche_ = nullptr;
    ui::Label* lauf_ = nullptr;
    std::string musik_;  // what this screen last asked the city to play
};

}  // namespace sulvan
