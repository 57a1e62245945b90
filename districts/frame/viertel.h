#pragma once
// The district base: the screen frame that every district shares, and the driver of the
// district's model. The map builds each district from its descriptor, hands it its neighbours,
// calls starte() once (load with catch-up, or a new district), connects zur_karte and shows it
// with setze_aktiv. Every frame the map calls update() of every district, shown or not, and
// draw() / on_event() of the shown one.
//
//   class StrandAnsicht : public ViertelAnsicht<StrandModell> { ... };   // the screen
//   auto d = beschreibung.ansicht(platform);
//   d->setze_nachbarn({...});    // neighbours that must exist at its start
//   d->starte();                 // load + catch-up, or new + intro
//
// The frame does the save, the load and the catch-up of every district and holds the task
// number and the clock; the model (ViertelModell) holds the rules and its own keys; the screen
// draws, captions and turns input into the model's operations.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ereignis.h"
#include "core/json_lesen.h"
#include "districts/frame/aufholen.h"
#include "districts/frame/dauer.h"
#include "districts/frame/nachbarn.h"
#include "districts/frame/viertel_modell.h"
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

struct Schwebetext {
    engine::Vec2 pos;
    std::string text;
    engine::Color farbe;
    double rest = 0;  // seconds left
};

// A floating text shows at full strength until this share of its life is left, then fades.
inline constexpr double SCHWEBE_AUSBLENDEN = 0.35;
float schwebe_deckung(double rest, double leben);
// Where a floating text of that size is drawn for its point: centred there, kept on screen.
engine::Vec2 schwebe_ort(engine::Vec2 pos, engine::Vec2 groesse);

// Title, text and button caption of an info window, already in the current language.
struct FensterInhalt {
    std::string titel, text, knopf;
};

// Layer heights inside a district's own stack.
inline constexpr int Z_ANSICHT = 0;     // the district's drawing
inline constexpr int Z_STEUERUNG = 10;  // the district's controls
inline constexpr int Z_LEISTE = 20;     // top bar, task box, hint line
inline constexpr int Z_ENTE = 25;       // the city's duck while this district is shown
inline constexpr int Z_HILFE = 30;      // help arrow and floating texts
inline constexpr int Z_FENSTER = 40;    // the info window

class Viertel : public engine::Screen {
public:
    Viertel(engine::Platform& platform, ViertelWerte werte, std::unique_ptr<ViertelModell> modell);
    ~Viertel() override;
    Viertel(const Viertel&) = delete;
    Viertel& operator=(const Viertel&) = delete;

    // --- what the map and the neighbours use
    Ereignis zur_karte;
    // The neighbours this district reads; kept for the self-check's scratch copy.
    void setze_nachbarn(Nachbarschaft n);
    const Nachbarschaft& nachbarschaft() const { return nachbarschaft_; }

    // Load with catch-up, or create a new district; runs once, right after construction.
    void starte();
    void setze_aktiv(bool an);
    bool aktiv() const { return aktiv_; }
    KartenStatus karten_status() const { return modell_->karten_status(); }
    int funk_geraete() const { return modell_->funk_geraete(); }
    // Writes the district file, then the city file; nothing at all while Stadt's sperre is set.
    void _speichere();
    // The district's save object as _speichere writes it (frame keys and the model's own).
    Json spielstand() const;
    // The window is about to close or the application lost its focus: saves where the
    // district does that and holds data. The map calls it for every district, shown or not.
    void speichere_vor_ende();
    // A window this district owns that opens over the map as well (the restaurant's market):
    // the map takes it once into its window layer, and the district no longer draws it itself.
    // nullptr: none.
    virtual ui::Layer* uebernimm_stadt_fenster() { return nullptr; }
    // Opens what a map button or a newspaper link names ("markt"); false when it is not this
    // district's.
    virtual bool oeffne(std::string_view /*ziel*/) { return false; }

    // Frame (see the order in the .cpp). update runs shown or not; draw and on_event only
    // do something while shown.
    void update(double dt) override;
    void draw(engine::Canvas& canvas) const override;
    bool on_event(const engine::Event& e) override;

    // --- shared state
    const ViertelWerte& werte() const { return werte_; }
    ViertelModell& modell() { return *modell_; }
    const ViertelModell& modell() const { return *modell_; }
    double& muenzen();  // the city's shared balance
    int auftrag = 0;
    double zeit = 0;  // seconds since creation; clock of animations and blinks
    bool fenster_offen = false;
    std::string fenster_art;
    std::vector<double> zurueck_werte;  // [hours away, totals ...]
    std::string hinweis_extra;          // the announcement shown in the hint line while hinweis_rest runs
    double hinweis_rest = 0;
    std::vector<Schwebetext> schwebend;
    double speicher_takt = 5.0;
    engine::Random zufall;
    // True inside the catch-up: the model's messages are dropped and it saves nothing.
    bool holt_auf() const { return holt_auf_; }

    // --- frame helpers for the districts
    void _zeige_fenster(const std::string& art);
    virtual void _schliesse_fenster();
    void _ansage(const Meldung& m);
    // The announcement in the language of the moment where it was made from a key and values.
    std::string _ansage_text() const;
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
    // --- screen
    virtual void _ansicht_update(double /*dt*/) {}         // every frame after the model, shown or not
    virtual void _nach_start() {}                          // after the load or the new state
    virtual void _zeichne(engine::Canvas& /*c*/) const {}  // the view, under the controls
    virtual void _beschrifte() {}                          // refresh own captions (shown)
    virtual std::string _aufgaben_text() const;            // task box
    virtual std::string _status_zeile() const { return {}; }
    virtual std::string _hinweis_text() const;  // hint line
    virtual std::optional<engine::Vec2> _hilfe_ziel() const { return std::nullopt; }
    // Whether the floating texts show now (the harbour hides them behind its fishing screen).
    virtual bool _schwebend_sichtbar() const { return true; }
    virtual FensterInhalt _fenster_inhalt(const std::string& art) const;
    virtual void _bei_aktiv(bool /*an*/) {}  // hiding ends what must not run unseen
    // A message the model raised (not called during the catch-up). Default: an announcement
    // on the hint line or a floating text.
    virtual void _zeige_meldung(const Meldung& m);

    // --- input (only while shown and no window is open)
    virtual bool _klick(engine::Vec2 /*pos*/) { return false; }       // left press no control took
    virtual bool _maus(const engine::Event& /*e*/) { return false; }  // other mouse events
    virtual bool _taste(const engine::Event& /*e*/) { return false; }
    virtual bool _escape_erlaubt() const { return !fenster_offen; }
    virtual bool _tasten_bei_fenster() const { return false; }  // lantern street: true

    void _zeichne_hilfe(engine::Canvas& c) const;
    void _zeichne_schwebend(engine::Canvas& c) const;

private:
    class ModellRahmen;
    void _lade();
    void _schritt(double h);
    void _bot_haken();
    void _pruefe_auftrag();
    void _beschrifte_rahmen();

    engine::Platform& platform_;
    ViertelWerte werte_;
    std::unique_ptr<ViertelModell> modell_;
    std::unique_ptr<ModellRahmen> rahmen_;
    Nachbarschaft nachbarschaft_;
    ui::LayerStack stapel_;
    ui::Layer* ansicht_ = nullptr;
    ui::Layer* steuerung_ = nullptr;
    RahmenLeiste* leiste_ = nullptr;
    ui::Layer* hilfe_ = nullptr;
    InfoFenster* fenster_ = nullptr;
    bool aktiv_ = false;
    bool gestartet_ = false;
    bool neu_gestartet_ = false;
    bool holt_auf_ = false;
    int64_t aufhol_schritte_ = 0;
    // What the announcement was made from, when it was made from a key and values.
    std::string ansage_schluessel_;
    std::optional<std::vector<Arg>> ansage_werte_;
};

// The base of a district screen with its model type: modell() is typed.
template <class M>
class ViertelAnsicht : public Viertel {
public:
    M& modell() { return static_cast<M&>(Viertel::modell()); }
    const M& modell() const { return static_cast<const M&>(Viertel::modell()); }

protected:
    ViertelAnsicht(engine::Platform& p, ViertelWerte w, std::unique_ptr<M> m)
        : Viertel(p, std::move(w), std::move(m)) {}
};

}  // namespace sulvan
