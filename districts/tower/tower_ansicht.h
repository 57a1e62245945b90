#pragma once
// The control tower screen: plugs the tower's model into the district frame, adds the shift's
// running line to the top bar and the board with its start button, draws the airfield with its
// landing zones, the aircraft with shadows, selection ring, fuel bars and warnings, and turns
// clicks and the Space key into the model's operations.
//
// The rules live in TowerModell; this screen only draws it and turns input into its operations.
#include <string>

#include "districts/frame/viertel.h"
#include "districts/tower/tower_modell.h"

namespace ui {
class Button;
class Label;
class Panel;
}  // namespace ui

namespace sulvan {

class TowerAnsicht : public ViertelAnsicht<TowerModell> {
public:
    explicit TowerAnsicht(engine::Platform& p, uint64_t seed = engine::Random::entropy_seed());

    ui::Button& start_knopf() { return *start_; }
    const ui::Panel& tafel() const { return *tafel_; }
    const ui::Label& tafel_titel() const { return *tafel_titel_; }
    const ui::Label& tafel_text() const { return *tafel_text_; }
    const ui::Label& lauf_zeile() const { return *lauf_; }

    // The texts the screen shows now, in the current language.
    std::string lauf_text() const;
    std::string tarif_text() const;
    std::string tafel_inhalt() const;
    // Drawn size of an aircraft on its picture's longer side (a landing helicopter shrinks).
    float flieger_groesse(const Flieger& f) const;

protected:
    void _zeichne(engine::Canvas& c) const override;
    void _beschrifte() override;
    void _bei_aktiv(bool an) override;
    void _zeige_meldung(const Meldung& m) override;

    bool _klick(engine::Vec2 pos) override;
    bool _taste(const engine::Event& e) override;
    bool _escape_erlaubt() const override;

private:
    void _zeichne_zonen(engine::Canvas& c) const;
    void _zeichne_flieger(engine::Canvas& c, const Flieger& f, bool schatten) const;
    void _zeichne_anzeigen(engine::Canvas& c, const Flieger& f) const;

    TowerModell& m_;
    ui::Panel* tafel_ = nullptr;
    ui::Label* tafel_titel_ = nullptr;
    ui::Label* tafel_text_ = nullptr;
    ui::Button* start_ = nullptr;
    ui::Label* lauf_ = nullptr;
};

}  // namespace sulvan
