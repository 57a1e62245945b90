#pragma once
// The lantern street screen: the shown street with its six lanterns, the clicks that clean,
// repair and upgrade them, walkers, live events, tool boxes, the top bar and the info windows.
// The model (state, simulation, save, catch-up) is LaternenModell; this class plugs it into the
// district frame and keeps the view state that is never saved.
#include <optional>
#include <string>
#include <vector>

#include "districts/frame/viertel.h"
#include "districts/laternen/laternen_modell.h"
#include "districts/laternen/strassen_leben.h"
#include "districts/laternen/strassenhandel.h"
#include "districts/laternen/wohnungen.h"

namespace ui {
class Button;
class DimLayer;
class Label;
class Panel;
class SpinBox;
}  // namespace ui

namespace sulvan {

// The apartment and trade windows: above the street, its bar, the duck and the floating texts,
// under the frame's info window.
inline constexpr int Z_STRASSEN_FENSTER = Z_FENSTER - 1;
static_assert(Z_STRASSEN_FENSTER > Z_HILFE && Z_STRASSEN_FENSTER > Z_ENTE);

// Walkers stand on the pavement behind the lantern feet; one walker on its own (standing
// picture while `steht`, else its walk frame at `zeit`), feet on LEUTE_Y.
inline constexpr float LEUTE_Y = 576;
void zeichne_laeufer(engine::Canvas& c, const Laeufer& l, double zeit, bool steht);
// The orange mark over an afraid walker, drawn after the lanterns so that no mast hides it.
void zeichne_angst(engine::Canvas& c, const Laeufer& l);

class LaternenViertel : public ViertelAnsicht<LaternenModell> {
public:
    explicit LaternenViertel(engine::Platform& p);

    LaternenModell& modell;  // the frame's model, typed
    Wohnungen wohnungen;
    Strassenhandel handel;
    StrassenLeben leben;  // walkers and events of the shown street
    // View state (not saved).
    int wischt = -1;  // the lantern whose glass is being rubbed, -1 for none

    // The street's own check of "--selbsttest": it plays the screen (tasks, the smart window,
    // a reload), so it runs on the shown street; the run ends the program right after.
    std::vector<std::string> selbsttest();
    KartenStatus karten_status() const;

    // Geometry of the shown street.
    engine::Vec2 _kopf(int i) const { return kopf_pos(modell.laternen()[static_cast<size_t>(i)], i); }
    engine::Vec2 _motte_pos(int i, int k) const { return motte_pos(modell.laternen()[static_cast<size_t>(i)], i, k); }

    // Actions of the top bar and the street navigation.
    void kaufe_led();
    void kaufe_funk();
    void gehe_zu_strasse(int idx);
    void _reibe(int i, engine::Vec2 zeiger, double laenge);
    // The staged view of every event.
    void stelle_ereignisbild();
    std::string aufgaben_text() const { return _aufgaben_text(); }
    std::string hinweis_text() const { return _hinweis_text(); }
    std::string funk_box_text() const;
    std::string knopf_text(int welcher) const;  // 0 "<", 1 ">", 2 LED, 3 radio
    // The top bar's buttons in the same order, and the apartment window, for what clicks them.
    ui::Button& leisten_knopf(int welcher) { return *leisten_knoepfe_[static_cast<size_t>(welcher)]; }
    const ui::Label& strasse_label() const { return *strasse_label_; }
    const ui::DimLayer& wohn_ebene() const { return *wohn_ebene_; }
    const ui::Label& wohn_titel() const { return *wohn_titel_; }
    const ui::Label& wohn_text() const { return *wohn_text_; }
    ui::Button& wohn_knopf() { return *wohn_knopf_; }
    ui::Button& wohn_zu() { return *wohn_zu_; }
    const ui::Panel& handel_panel() const { return *handel_panel_; }
    const ui::Label& handel_titel() const { return *handel_titel_; }

protected:
    void _nach_start() override;
    void _ansicht_update(double dt) override;
    std::optional<engine::Vec2> _hilfe_ziel() const override;
    std::string _aufgaben_text() const override;
    std::string _status_zeile() const override;
    std::string _hinweis_text() const override;
    FensterInhalt _fenster_inhalt(const std::string& art) const override;
    void _schliesse_fenster() override;
    void _bei_aktiv(bool an) override;
    void _beschrifte() override;
    void _zeichne(engine::Canvas& c) const override;
    bool _klick(engine::Vec2 pos) override;
    bool _maus(const engine::Event& e) override;
    bool _taste(const engine::Event& e) override;
    bool _tasten_bei_fenster() const override { return true; }

private:
    bool _klick_laterne(int i, engine::Vec2 pos);
    void _pruefe_smart_fenster();
    bool _pflege_vor(bool davor) const;
    void _pruefe_auftrag_bis(int nr);

    void _zeichne_strasse(engine::Canvas& c) const;
    void _zeichne_licht(engine::Canvas& c, int i) const;
    void _zeichne_laterne(engine::Canvas& c, int i) const;
    void _zeichne_tiere(engine::Canvas& c, int i) const;
    void _zeichne_laeufer(engine::Canvas& c, const Laeufer& l) const;
    void _zeichne_kiste(engine::Canvas& c) const;
    void _zeichne_ball(engine::Canvas& c) const;
    void _zeichne_funk_box(engine::Canvas& c) const;

    // Apartments (laternen_wohnansicht.cpp); signs and window are refreshed once per shown frame.
    void _erneuere_wohnungen();
    void _wohn_sturm();
    bool _wohn_klick(engine::Vec2 pos);
    void _zeichne_wohnungen(engine::Canvas& c) const;
    void _baue_wohn_fenster();
    void _fuelle_wohn_fenster();

public:
    std::vector<std::pair<WohnHaus, Schild>> schilder_;

private:
    ui::DimLayer* wohn_ebene_ = nullptr;
    ui::Label* wohn_titel_ = nullptr;
    ui::Label* wohn_text_ = nullptr;
    ui::Button* wohn_knopf_ = nullptr;
    ui::Button* wohn_zu_ = nullptr;
    std::array<ui::Button*, 4> leisten_knoepfe_{};

    // Street trade (laternen_handelsansicht.cpp).
    void _baue_handel();
    void _beschrifte_handel();
    ui::Button* handel_knopf_ = nullptr;
    ui::DimLayer* handel_ebene_ = nullptr;
    ui::Panel* handel_panel_ = nullptr;
    ui::Label* handel_titel_ = nullptr;
    ui::Label* handel_text_ = nullptr;
    ui::SpinBox* handel_preis_ = nullptr;
    ui::Button* handel_anbieten_ = nullptr;
    ui::Button* handel_zu_ = nullptr;
    size_t strassen_zahl_ = 1;

    ui::Label* strasse_label_ = nullptr;
    ui::Button* zurueck_ = nullptr;
    ui::Button* vor_ = nullptr;
    engine::Vec2 letzte_maus_;
    bool ereignisbild_ = false;
};

}  // namespace sulvan
