#pragma once
// The harbour screen: plugs the harbour model into the district frame, adds the top-bar buttons
// (send out, charge, radio, sell), the store line and the fishing button, draws the jetty with
// its boats, posts, animals and the storm, and opens the fishing game on its own layer.
//
// The rules live in HafenModell; this screen only draws it and turns input into its operations.
#include <array>
#include <string>
#include <vector>

#include "districts/frame/sturm_bild.h"
#include "districts/frame/viertel.h"
#include "districts/hafen/angeln_ansicht.h"
#include "districts/hafen/angeln_modell.h"
#include "districts/hafen/hafen_modell.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace sulvan {

class HafenAnsicht : public ViertelAnsicht<HafenModell> {
public:
    explicit HafenAnsicht(engine::Platform& p, uint64_t seed = engine::Random::entropy_seed());

    AngelnModell& angel() { return angel_; }
    AngelnAnsicht& angeln_ansicht() { return *angeln_ansicht_; }

    ui::Button& raus_knopf() { return *raus_; }
    ui::Button& laden_knopf() { return *laden_; }
    ui::Button& funk_knopf() { return *funk_; }
    ui::Button& verkaufen_knopf() { return *verkaufen_; }
    ui::Button& angeln_knopf() { return *angeln_knopf_; }
    const ui::Label& lager_label() const { return *lager_; }

    // The status line above each boat, in the current language.
    std::string boot_zeile(int slot) const;
    // Where the boat is drawn now (it glides out to the right and shrinks at sea).
    engine::Vec2 boot_ort(int slot) const;
    float boot_groesse(int slot) const;
    // The pill of a boat's status line for a text of that size, and the battery beside it.
    engine::Rect zeilen_pille(engine::Vec2 text, int slot) const;
    static engine::Rect akku_ort(engine::Rect pille);
    // The battery picture for a charge: four steps.
    static std::string akku_bild(double akku);

    void oeffne_angeln();
    const SturmBild& sturm_bild() const { return sturm_; }

protected:
    void _nach_start() override;
    void _zeichne(engine::Canvas& c) const override;
    void _beschrifte() override;
    std::string _aufgaben_text() const override;
    std::string _status_zeile() const override;
    std::string _hinweis_text() const override;
    std::optional<engine::Vec2> _hilfe_ziel() const override;
    bool _schwebend_sichtbar() const override { return !angel_.aktiv; }
    void _bei_aktiv(bool an) override;
    void _ansicht_update(double dt) override { sturm_.schritt(dt, sturm_phase(&m_)); }

    bool _klick(engine::Vec2 pos) override;
    bool _maus(const engine::Event& e) override;
    bool _taste(const engine::Event& e) override;
    bool _escape_erlaubt() const override;

private:
    void _zeige_steuerung(bool an);
    void _zeichne_boot(engine::Canvas& c, int slot) const;
    void _zeichne_tiere(engine::Canvas& c) const;
    void _zeichne_leuchtfeuer(engine::Canvas& c) const;

    HafenModell& m_;
    AngelnModell& angel_;
    AngelnAnsicht* angeln_ansicht_ = nullptr;
    ui::Button* raus_ = nullptr;
    ui::Button* laden_ = nullptr;
    ui::Button* funk_ = nullptr;
    ui::Button* verkaufen_ = nullptr;
    ui::Button* angeln_knopf_ = nullptr;
    ui::Label* lager_ = nullptr;
    SturmBild sturm_;
};

}  // namespace sulvan
