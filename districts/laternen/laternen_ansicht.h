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

inline constexpr float BODEN_Y = 590;
inline constexpr float MAST_H = 215;
inline constexpr float DACH = 112.0f * 215.0f / 254.0f;
inline constexpr float KOPF_R = 32;
inline constexpr engine::Vec2 KISTE_POS{640, 598};
inline constexpr engine::Vec2 KISTE_KLICK{640, 578};
inline constexpr double BALL_FLUG_S = 2.6;
inline constexpr engine::Color LICHT_WARM = engine::Color::hex("#ffd27a");
inline constexpr engine::Color LICHT_LED = engine::Color::hex("#d9ecff");
// The apartment and trade windows: above the street, its bar, the duck and the floating texts,
// under the frame's info window.
inline constexpr int Z_STRASSEN_FENSTER = Z_FENSTER - 1;
static_assert(Z_STRASSEN_FENSTER > Z_HILFE && Z_STRASSEN_FENSTER > Z_ENTE);

struct Laeufer {
    double x = 0;
    int richtung = 1;
    double tempo = 0;
    std::array<bool, LATERNEN_PRO_STRASSE> gesehen{};
    bool angst = false;
    int bild = 0;
    double phase = 0;
};

// Walkers stand on the pavement behind the lantern feet; one walker on its own (standing
// picture while `steht`, else its walk frame at `zeit`), feet on LEUTE_Y.
inline constexpr float LEUTE_Y = 576;
void zeichne_laeufer(engine::Canvas& c, const Laeufer& l, double zeit, bool steht);
// The orange mark over an afraid walker, drawn after the lanterns so that no mast hides it.
void zeichne_angst(engine::Canvas& c, const Laeufer& l);

struct Ball {
    int ziel = 0;
    double t = 0;
    engine::Vec2 start;
};

class LaternenViertel : public ViertelAnsicht<LaternenModell> {
public:
    explicit LaternenViertel(engine::Platform& p);

    LaternenModell& modell;  // the frame's model, typed
    Wohnungen wohnungen;
    Strassenhandel handel;
    // View state (not saved).
    int auswahl = 0;
    int wischt = -1;
    std::vector<Laeufer> leute;
    std::optional<Ball> ball;
    double ereignis_takt = 60;
    double leute_takt = 3;
    std::vector<std::string> gesehene_ereignisse;  // kinds of the events so far, for the self-check

    // The street's own check of "--selbsttest": it plays the screen (tasks, the smart window,
    // a reload), so it runs on the shown street; the run ends the program right after.
    std::vector<std::string> selbsttest();
    KartenStatus karten_status() const;

    // Geometry of the shown street.
    engine::Vec2 _kopf(int i) const;
    engine::Vec2 _motte_pos(int i, int k) const;
    engine::Vec2 _ball_pos() const;
    // Tool boxes of the shown street.
    int _upgrades() const;
    bool _kiste_faellig() const;

    // Actions of the top bar and the street navigation.
    void kaufe_led();
    void kaufe_funk();
    void gehe_zu_strasse(int idx);
    // One live frame of walkers and events (also used by the self-check).
    void _bewege_leute(double delta);
    void _ereignisse(double delta);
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
    void _belohne(engine::Vec2 pos, std::string_view key, int betrag) { modell.belohne(pos, key, betrag); }
    bool _bezahle(int i, double preis);
    bool _klick_laterne(int i, engine::Vec2 pos);
    void _pruefe_smart_fenster();
    bool _pflege_vor(bool davor) const;
    void _starte_ereignis();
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
