#pragma once
// A district's model: its state, its rules and its save keys, with no drawing and no widgets.
// The frame (Viertel) owns one and drives it: load, save, new state, the live step, the
// catch-up steps and their totals, the bot, the task check. The screen draws the model and
// turns clicks into the model's operations, which may refuse (false: refused, nothing changed).
//
// What the frame holds, the model reads through rahmen() and never mirrors: the task number
// `auftrag`, the clock `zeit`, the shared balance. Messages it raises go through melde(); the
// frame drops them while it catches up. The frame writes "version", "zeit" and "auftrag" itself;
// a model writes only its own keys.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/format.h"
#include "core/json_lesen.h"
#include "districts/frame/nachbarn.h"
#include "engine/geometry.h"

namespace sulvan {

struct KartenStatus {
    int pflege = 0;         // things that need the player (care line, badge)
    bool ereignis = false;  // something is happening now
    friend bool operator==(const KartenStatus&, const KartenStatus&) = default;
};

// Counts that the catch-up steps add up for the welcome-back window. A fixed record, so the
// steps allocate nothing; a model with a richer record keeps its own and fills this one last.
struct AufholSummen {
    std::array<double, 8> n{};
};

// A floating text at a point, or (ansage) an announcement on the hint line.
struct Meldung {
    std::string text;  // in the language of the moment
    engine::Vec2 pos{};
    engine::Color farbe = engine::Color::hex("#ffd66b");
    bool ansage = false;
    std::string schluessel;  // the text key it was made from (sounds and tests tell them apart by it)
    // Set when `text` is exactly the key's text filled with these values: an announcement, which
    // stays a while, is then filled anew when the language (or mouse and finger) changes.
    std::optional<std::vector<Arg>> werte;
};

// What the frame lends its model.
class ViertelRahmen {
public:
    virtual int auftrag() const = 0;   // index of the current tutorial task
    virtual double zeit() const = 0;   // seconds since the district was created
    virtual double jetzt() const = 0;  // wall clock, Unix seconds
    virtual double& muenzen() = 0;     // the city's shared balance (a scratch copy in self-checks)
    virtual bool leise() const = 0;    // catching up: messages are dropped, nothing is saved
    virtual void melde(Meldung m) = 0;
    virtual void speichere() = 0;  // the district's save: its file, then the city's
    // A detail line of a self-check, printed as "SELBSTTEST <id>: <zeile>".
    virtual void pruef_zeile(const std::string& zeile) = 0;

protected:
    ~ViertelRahmen() = default;
};

// A frame of its own for a model outside the game: model tests and the self-check's scratch
// copy. It holds the task number, clock and balance itself, collects messages and counts saves.
class FreierRahmen : public ViertelRahmen {
public:
    int auftrag_nr = 0;
    double uhr = 0;            // zeit()
    double wand_uhr = 1.7e9;   // jetzt()
    double kasse = 0;          // muenzen() while stadt_kasse is off
    bool stadt_kasse = false;  // on: pays from the city's balance (models tested against a city)
    bool still = false;        // leise()
    std::vector<Meldung> meldungen;
    std::vector<std::string> pruef_zeilen;
    int gespeichert = 0;

    int auftrag() const override { return auftrag_nr; }
    double zeit() const override { return uhr; }
    double jetzt() const override { return wand_uhr; }
    double& muenzen() override;
    bool leise() const override { return still; }
    void melde(Meldung m) override {
        if (!still) meldungen.push_back(std::move(m));
    }
    void speichere() override {
        if (!still) ++gespeichert;  // like a district, it saves nothing while catching up
    }
    void pruef_zeile(const std::string& z) override { pruef_zeilen.push_back(z); }
};

class ViertelModell : public FunkQuelle {
public:
    ViertelModell() = default;
    virtual ~ViertelModell() = default;
    ViertelModell(const ViertelModell&) = delete;
    ViertelModell& operator=(const ViertelModell&) = delete;
    // The frame lends itself before anything else is called. Until then the model runs on a
    // frame of its own (tests, a self-check's scenarios), reachable through eigener_rahmen().
    void verbinde(ViertelRahmen& r) { rahmen_ = &r; }
    FreierRahmen& eigener_rahmen() { return eigen_; }

    // --- state and save
    virtual void _neu() = 0;                         // starting state
    virtual void aus_json(const Json& d) = 0;        // own keys, each with its default
    virtual void nach_json(Json& d) const = 0;       // own keys into the object
    virtual bool hat_daten() const { return true; }  // saves on close only when true

    // --- simulation
    virtual void _simuliere(double h) = 0;           // one live step, h in hours
    virtual void _vor_aufholen(double /*weg_h*/) {}  // note what the totals need
    // The catch-up form of a step: no drawing, no allocation, no file access.
    virtual void _aufhol_schritt(double h, AufholSummen& /*s*/) { _simuliere(h); }
    // The totals after the catch-up, in the order the welcome-back text uses them.
    virtual std::vector<double> _aufhol_summen(const AufholSummen& /*s*/) { return {}; }
    // Whether the time away calls for a catch-up (default: the district's threshold).
    virtual bool _aufholen_noetig(double weg_h, int schwelle_min) const;
    virtual void _bot() {}                    // chores while the city's bot is hired
    virtual void _animiere(double /*dt*/) {}  // animations that never pause (seconds)
    virtual void _live(double /*dt*/) {}      // live events after the step (seconds)
    virtual bool _auftrag_erfuellt(int /*nr*/) const { return false; }
    virtual bool _takt_erlaubt() const { return true; }  // the 5-s save may run now
    virtual double _zeitraffer() const { return 1.0; }

    // --- what the map and the neighbours read
    virtual KartenStatus karten_status() const { return {}; }
    int funk_geraete() const override { return 0; }
    // One line per failed expectation; runs on a scratch copy built from the saved state.
    virtual std::vector<std::string> selbsttest() { return {}; }

    // Neighbour interfaces this model offers (its descriptor lists them), nullptr for none.
    virtual const Wetter* als_wetter() const { return nullptr; }
    virtual Lager* als_lager() { return nullptr; }
    virtual StrassenZiel* als_strassen_ziel() { return nullptr; }
    // The neighbours it reads, handed in by the map as its descriptor asks.
    virtual void setze_nachbarn(const Nachbarschaft& /*n*/) {}

    // --- what the frame holds, read through it
    int auftrag() const { return rahmen_->auftrag(); }
    double zeit() const { return rahmen_->zeit(); }
    double jetzt() const { return rahmen_->jetzt(); }
    double& muenzen() const { return rahmen_->muenzen(); }
    bool leise() const { return rahmen_->leise(); }

protected:
    ViertelRahmen& rahmen() const { return *rahmen_; }
    void melde(Meldung m) const { rahmen_->melde(std::move(m)); }
    void speichere() const { rahmen_->speichere(); }

private:
    FreierRahmen eigen_;
    ViertelRahmen* rahmen_ = &eigen_;
};

}  // namespace sulvan
