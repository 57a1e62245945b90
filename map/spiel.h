#pragma once
// The game's root screen: owns the city (Stadt) with its online part, the layer stack and the
// city map. The map is rebuilt (with every district and window) when it asks for it after a
// foreign save was taken over; the city survives.
//
// A browser tab that is hidden runs no frames. When it is hidden the districts save; when it
// is shown again the time hidden is caught up: a short span (below VERBORGEN_NEU_LADEN_S) is
// handed to the districts that catch up time away, in minute steps; after a longer one the
// main screen is rebuilt, so every district catches up from its file exactly as after a
// restart (the span is then at least the districts' catch-up threshold, so none is lost).
//
// Self-check and browser-test runs play on a data folder in memory, so the checks never
// change the player's saves.
#include <functional>
#include <memory>

#include "core/stadt_daten.h"
#include "engine/platform.h"
#include "engine/screen.h"
#include "map/stadt_karte.h"
#include "ui/layer.h"

namespace sulvan {

class ProbeOrdner;

// The districts catch up from ten minutes away (farm and ranch from five, the rocket base
// always); a tab hidden at least this long is rebuilt rather than stepped.
inline constexpr double VERBORGEN_NEU_LADEN_S = 10.0 * 60.0;

class Spiel : public engine::Screen {
public:
    struct Optionen {
        ViertelListe viertel = alle_viertel();
        uint64_t seed = engine::Random::entropy_seed();
        std::function<void(int)> ende;                    // default: ends the frame loop
        std::function<void(const std::string&)> ausgabe;  // default: a line on stdout
        bool online = true;                               // install the online part
        std::string server;                               // game server base URL ("" keeps its own)
    };

    explicit Spiel(engine::Platform& platform);
    Spiel(engine::Platform& platform, Optionen optionen);
    ~Spiel() override;

    void update(double dt) override;
    void draw(engine::Canvas& canvas) const override;
    bool on_event(const engine::Event& e) override;

    StadtDaten& stadt() { return *stadt_; }
    StadtKarte& karte() { return *karte_; }
    ui::LayerStack& stapel() { return stapel_; }
    // The platform the game plays on (its data folder is the scratch one in test runs).
    engine::Platform& plattform() { return *plattform_; }
    int neu_geladen() const { return neu_geladen_; }

    // Whether this run is one of the test runs that must not touch the player's saves.
    static bool probelauf(const engine::Platform& platform);

private:
    void _baue_karte();
    void _verborgen();
    void _wieder_sichtbar();

    Optionen optionen_;
    std::unique_ptr<ProbeOrdner> probe_ordner_;
    std::unique_ptr<engine::Platform> plattform_;
    ui::LayerStack stapel_;
    std::unique_ptr<StadtDaten> stadt_;
    std::unique_ptr<StadtKarte> karte_;
    bool neu_laden_ = false;
    int neu_geladen_ = 0;
    double verborgen_seit_ = -1;  // clock time the page was hidden, < 0 while shown
    double nachholen_s_ = 0;      // hidden time the districts get at the next frame
    engine::TaskGroup aufgaben_;  // guards the page's callbacks, which outlive the game
};

}  // namespace sulvan
