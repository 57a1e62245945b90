#pragma once
// The district base: everything the twelve district screens share. The map creates each
// district, calls starte() once (load with catch-up, or a new district), connects zur_karte
// and shows it with setze_aktiv. Every frame the map calls update() of every district, shown
// or not, and draw() / on_event() of the shown one.
//
//   auto d = std::make_unique<Strand>(platform);   // builds the screen (bar, window, controls)
//   d->viertel = {...};                             // neighbours that must exist at its start
//   d->starte();                                    // load + catch-up, or new + intro
//   d->zur_karte.verbinde([&] { ... });
//   d->setze_aktiv(false);
//
// A district supplies its values (ViertelWerte), its simulation step, its save keys, its
// texts, its drawing and its clicks through the virtual hooks below.
#include <array>
#include <functional>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "core/ereignis.h"
#include "core/json_lesen.h"
#include "districts/frame/aufholen.h"
#include "districts/frame/dauer.h"
#include "districts/frame/viertel_werte.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "ui/layer.h"

namespace ui {
class Button;
}

namespace sulvan {

class RahmenLeiste;
class InfoFenster;

struct KartenStatus {
    int pflege = 0;         // things that need the player (care line, badge)
    bool ereignis = false;  // something is happening now
    friend bool operator==(const KartenStatus&, const KartenStatus&) = default;
};

struct Schwebetext {
    engine::Vec2 pos;
    std::string text;
    engine::Color farbe;
    double rest = 0;  // seconds left
};

// Counts that the catch-up steps add up for the welcome-back window. A fixed record, so the
// steps allocate nothing.
struct AufholSummen {
    std::array<double, 8> n{};
};

// Title, text and button caption of an info window, already in the current language.
struct FensterInhalt {
    std::string titel, text, knopf;
};

// Layer heights inside a district's own stack.
inline constexpr int Z_ANSICHT = 0;     // the district's drawing
inline constexpr int Z_STEUERUNG = 10;  // the district's controls
inline constexpr int Z_LEISTE = 20;     // top bar, task box, hint line
inline constexpr int Z_HILFE = 30;      // help arrow and floating texts
inline constexpr int Z_FENSTER = 40;    // the info window

class Viertel : public engine::Screen {
public:
    Viertel(engine::Platform& platform, ViertelWerte werte);
    ~Viertel() override;
    Viertel(const Viertel&) = delete;
    Viertel& operator=(const Viertel&) = delete;

    // --- what the map and the neighbours use
    Ereignis zur_karte;
    std::map<std::string, Viertel*, std::less<>> viertel;  // neighbours by id

    // Load with catch-up, or create a new district; runs once, right after construction.
    void starte();
    void setze_aktiv(bool an);
    bool aktiv() const { return aktiv_; }
    virtual KartenStatus karten_status() const { return {}; }
    virtual int funk_geraete() const { return 0; }
    virtual std::vector<std::string> selbsttest() { return {}; }
    // Writes the district file, then the city file; nothing at all while Stadt's sperre is set.
    virtual void _speichere();
    // The window is about to close or the application lost its focus: saves where the
    // district does that and holds data. The map calls it for every district, shown or not.
    void speichere_vor_ende();

    // Frame (see the order in the .cpp). update runs shown or not; draw and on_event only
    // do something while shown.
    void update(double dt) override;
    void draw(engine::Canvas& canvas) const override;
    bool on_event(const engine::Event& e) override;

    // --- shared state
    const ViertelWerte& werte() const { return werte_; }
    double& muenzen();        // the city's shared balance
    int auftrag = 0;
    double zeit = 0;          // seconds since creation; clock of animations and blinks
    bool fenster_offen = false;
    std::string fenster_art;
    std::vector<double> zurueck_werte;  // [hours away, totals ...]
    std::string hinweis_extra;
    double hinweis_rest = 0;
    std::vector<Schwebetext> schwebend;
    double speicher_takt = 5.0;
    engine::Random zufall;

    // --- frame helpers for the districts
    void _zeige_fenster(const std::string& art);
    virtual void _schliesse_fenster();
    void _ansage(const std::string& text);
    void _schwebe(engine::Vec2 pos, const std::string& text, engine::Color farbe);
    std::string _dauer(double h) const { return dauer_text(h, werte_.dauer); }
    // An action button in the top bar, before the language and map buttons; its caption is
    // built every frame while the district is shown (so a language switch shows at once).
    ui::Button& _aktions_knopf(std::function<std::string()> beschriftung, std::function<void()> gedrueckt);
    ui::LayerStack& stapel() { return stapel_; }
    // The shared frame, for views and tests that check what it shows.
    RahmenLeiste& leiste() { return *leiste_; }
    InfoFenster& fenster() { return *fenster_; }
    ui::Layer& steuerung() { return *steuerung_; }
    engine::Platform& platform() { return platform_; }
    double _jetzt() const;
    // Whether the first start created a new district (as opposed to loading a file).
    bool neu_gestartet() const { return neu_gestartet_; }
    int64_t letzte_aufhol_schritte() const { return aufhol_schritte_; }

protected:
    // --- state and save (the district's own keys)
    virtual void _neu() {}                          // starting state
    virtual void _aus_json(const Json& /*d*/) {}   // own keys, each with its default
    virtual void _nach_json(Json& /*d*/) const {}  // own keys into the object
    virtual bool _hat_daten() const { return true; }

    // --- simulation
    virtual void _simuliere(double /*h*/) {}
    // The catch-up form of a step; adds its counts to s. Default: the live step.
    virtual void _aufhol_schritt(double h, AufholSummen& /*s*/) { _simuliere(h); }
    virtual void _vor_aufholen() {}                 // note what the totals need
    // The totals after the catch-up, in the order the window text uses.
    virtual std::vector<double> _aufhol_summen(const AufholSummen& /*s*/) { return {}; }
    // Whether the time away calls for a catch-up (lantern street: also a due daily bonus).
    virtual bool _aufholen_noetig(double weg_h) const;
    virtual void _bot() {}
    virtual double _zeitraffer() const { return 1.0; }
    virtual void _animiere(double /*dt*/) {}        // animations that never pause
    virtual void _live(double /*dt*/) {}            // live events after the step
    virtual bool _auftrag_erfuellt(int /*nr*/) const { return false; }
    virtual bool _takt_erlaubt() const { return true; }  // rocket base: not during a flight

    // --- screen
    virtual void _zeichne(engine::Canvas& /*c*/) const {}   // the view, under the controls
    virtual void _beschrifte() {}                           // refresh own captions (shown)
    virtual std::string _aufgaben_text() const;             // task box
    virtual std::string _status_zeile() const { return {}; }
    virtual std::string _hinweis_text() const;              // hint line
    virtual std::optional<engine::Vec2> _hilfe_ziel() const { return std::nullopt; }
    virtual FensterInhalt _fenster_inhalt(const std::string& art) const;
    virtual void _bei_aktiv(bool /*an*/) {}                 // hiding ends what must not run unseen

    // --- input (only while shown and no window is open)
    virtual bool _klick(engine::Vec2 /*pos*/) { return false; }   // left press no control took
    virtual bool _maus(const engine::Event& /*e*/) { return false; }  // other mouse events
    virtual bool _taste(const engine::Event& /*e*/) { return false; }
    virtual bool _escape_erlaubt() const { return !fenster_offen; }
    virtual bool _tasten_bei_fenster() const { return false; }  // lantern street: true

    void _zeichne_hilfe(engine::Canvas& c) const;
    void _zeichne_schwebend(engine::Canvas& c) const;

private:
    void _lade();
    void _schritt(double h);
    void _bot_haken();
    void _pruefe_auftrag();
    void _beschrifte_rahmen();

    engine::Platform& platform_;
    ViertelWerte werte_;
    ui::LayerStack stapel_;
    ui::Layer* ansicht_ = nullptr;
    ui::Layer* steuerung_ = nullptr;
    RahmenLeiste* leiste_ = nullptr;
    ui::Layer* hilfe_ = nullptr;
    InfoFenster* fenster_ = nullptr;
    bool aktiv_ = false;
    bool gestartet_ = false;
    bool neu_gestartet_ = false;
    int64_t aufhol_schritte_ = 0;
};

}  // namespace sulvan
