#pragma once
// The orange grove screen: the five tree places with their trees, water bars and status lines,
// the crate, the sprinklers, the parrot, splashes and oranges flying to the crate; the top-bar
// buttons (sell, sapling, irrigation) and the store line under the bar.
//
// The rules live in HainModell; this screen only draws it and turns input into its operations.
#include <string>

#include "districts/frame/viertel.h"
#include "districts/hain/hain_modell.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace sulvan {

class HainAnsicht : public ViertelAnsicht<HainModell> {
public:
    explicit HainAnsicht(engine::Platform& p, uint64_t seed = engine::Random::entropy_seed());

    ui::Button& verkaufen_knopf() { return *verkaufen_; }
    ui::Button& setzling_knopf() { return *setzling_; }
    ui::Button& bewaesserung_knopf() { return *bewaesserung_; }
    const ui::Label& lager_label() const { return *lager_; }

    // The line under a place, in the current language.
    std::string platz_zeile(int platz) const;
    // The picture a place shows now ("" for an empty place) and its drawn height.
    std::string baum_bild(int platz) const;

protected:
    void _nach_start() override;
    void _zeichne(engine::Canvas& c) const override;
    void _beschrifte() override;
    std::string _aufgaben_text() const override;
    std::string _status_zeile() const override;
    std::optional<engine::Vec2> _hilfe_ziel() const override;
    bool _klick(engine::Vec2 pos) override;

private:
    void _zeichne_platz(engine::Canvas& c, int platz) const;
    void _zeichne_erde(engine::Canvas& c, float x) const;
    void _zeichne_auswahl(engine::Canvas& c, int platz) const;
    void _zeichne_unterzeile(engine::Canvas& c, int platz) const;
    void _zeichne_flug(engine::Canvas& c) const;
    void _zeichne_papagei(engine::Canvas& c) const;

    HainModell& m_;
    ui::Button* verkaufen_ = nullptr;
    ui::Button* setzling_ = nullptr;
    ui::Button* bewaesserung_ = nullptr;
    ui::Label* lager_ = nullptr;
};

}  // namespace sulvan
