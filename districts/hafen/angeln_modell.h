#pragma once
// The fishing game inside the harbour: worms, cast, bite, strike, reeling against the line's
// tension, the fish crate that the restaurant cooks from, the catch log and the sale of the crate.
// Plain state and operations, no drawing: the rod only advances while the screen is open.
//
// The harbour holds one as its field `angel` and wires it up:
//   angel.sturm = [&] { return _sturm(); };          no cast while the storm rages
//   angel.bei_speichern = [&] { _speichere(); };     after a landing, a can, a sale
//   angel.fertig = [&] { ...show own controls... };   the player left by back or Escape
//   d["angeln"] = angel.speicher();  angel.lade(lies_objekt(d, "angeln"));
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_lesen.h"
#include "districts/frame/markt_offen.h"
#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/random.h"
#include "engine/task.h"

namespace sulvan {

namespace angeln {

struct Fang {
    std::string_view art;
    int gewicht;   // percent chance of a bite being this kind
    int lohn;      // coins; for crate kinds the market price per piece
    double kraft;  // how hard it pulls
    std::string_view name;
    std::string_view kurz;  // short label in the catch log
    std::string_view bild;
    bool kiste;  // goes into the crate (else pays at once)
};

// In draw order, which is also the order of the catch log.
inline constexpr std::array<Fang, 6> FAENGE{{
    {"makrele", 48, 3, 0.5, "AN_MAKRELE", "AN_K_MAKRELE", "bilder/sprites/a_makrele.png", true},
    {"snapper", 22, 6, 0.78, "AN_SNAPPER", "AN_K_SNAPPER", "bilder/sprites/a_snapper.png", true},
    {"kugelfisch", 10, 2, 0.3, "AN_KUGELFISCH", "AN_K_KUGELFISCH", "bilder/sprites/a_kugelfisch.png", false},
    {"stiefel", 8, 0, 0.15, "AN_STIEFEL", "AN_K_STIEFEL", "bilder/sprites/a_stiefel.png", false},
    {"tang", 8, 1, 0.1, "AN_TANG", "AN_K_TANG", "bilder/sprites/a_tang.png", true},
    {"schatz", 4, 25, 0.7, "AN_SCHATZ", "AN_K_SCHATZ", "bilder/sprites/a_schatz.png", false},
}};
inline constexpr std::array<std::string_view, 3> KISTE_ARTEN{"makrele", "snapper", "tang"};

inline constexpr int WUERMER_FREI = 10;
inline constexpr double WURM_ALLE_S = 360.0;
inline constexpr int DOSE_PREIS = 30;
inline constexpr int DOSE_WUERMER = 10;
inline constexpr int WUERMER_MAX = 40;

inline constexpr double WURF_S = 0.6;
inline constexpr double BISS_S = 1.0;
inline constexpr double FANG_S = 2.4;
inline constexpr double WEG_S = 1.6;
inline constexpr double MARKT_MELDUNG_S = 4.0;
inline constexpr double ABSTAND_WEG = 1.3;

inline constexpr engine::Vec2 RUTE_FUSS{1190, 760};
inline constexpr engine::Vec2 RUTE_SPITZE{830, 330};
inline constexpr engine::Rect BUCHT{330, 490, 520, 26};
inline constexpr engine::Vec2 STEG{700, 540};

// The table entry of a kind (nullptr for an unknown one).
const Fang* fang_von(std::string_view art);
// The kind that bites for a draw z in 1..100: z is reduced by the weights in table order.
std::string_view art_fuer_zahl(int z);

}  // namespace angeln

// What one reeling step ended in.
enum class DrillAusgang { Laeuft, Gerissen, Entkommen, Gelandet };

// One line of the self check's statistics.
struct AngelStatistik {
    std::string art;
    int prozent = 0;
    double mittel_s = 0;
};

class AngelnModell {
public:
    explicit AngelnModell(const engine::Clock& uhr, uint64_t seed = engine::Random::entropy_seed());
    AngelnModell(const AngelnModell&) = delete;
    AngelnModell& operator=(const AngelnModell&) = delete;

    // --- saved
    int64_t wuermer = angeln::WUERMER_FREI;
    double wurm_zeit = 0;
    std::map<std::string, int64_t> fangbuch;
    std::map<std::string, int64_t> fische{{"makrele", 0}, {"snapper", 0}, {"tang", 0}};

    // --- live
    bool aktiv = false;
    std::string zustand = "bereit";
    bool auf_markt = false;
    double rest = 0;
    std::string art;
    double abstand = 1.0;
    double spannung = 0;
    double spurt = 0;
    double naechster_spurt = 1.0;
    bool halten = false;
    std::string meldung;             // shown after a catch or a loss
    std::string meldung_schluessel;  // the text key behind it (the kind's name after a landing)
    // Display of the cast and the wait.
    engine::Vec2 pose{};
    double warte_s = 0;            // length of the current wait
    std::vector<double> knabbern;  // nibble moments, seconds into the wait
    // The sale's answer while a fish is on the way: shown beside the rod, the catch goes on.
    std::string markt_meldung;
    double markt_meldung_rest = 0;
    // Fish out of the crate on offers still waiting for the market's answer (saved as open
    // offers inside "angeln", never as still in the crate).
    OffeneMarktAngebote markt_offen{"angeln"};
    engine::Random zufall;

    // --- hooks set by the harbour
    std::function<bool()> sturm;          // the harbour's storm rages
    std::function<void()> bei_speichern;  // the harbour's save
    std::function<void()> fertig;         // the player left the fishing screen
    // Offers goods on the player market under the offer's id; true when the server took them.
    // And whether the server holds an offer an earlier run sent. Default: the city's online
    // part (refused, no answer, when there is none).
    MarktHaken markt;
    MarktFrage markt_frage;

    double& muenzen();  // the city's shared balance (one of its own while no city runs)
    double kasse() const;

    // --- screen
    void setze_aktiv(bool an);
    void update(double dt);
    void druecken();  // a press that no control took (mouse, Space, Enter)
    void loslassen();
    bool verlassen();  // back button or Escape; false while a fish bites or is reeled
    bool darf_verlassen() const { return zustand != "drill" && zustand != "biss"; }

    // --- actions
    bool dose_kaufen();
    bool kann_dose() const;
    bool markt_schritt();  // sells the whole crate; the answers come frames later
    // Settles the offers an earlier run left open (once, after the harbour's start): fish the
    // server does not hold come back into the crate.
    void klaere_markt();
    int64_t kiste_wert() const;

    // --- reeling
    DrillAusgang drill_schritt(double dt, double kraft, bool h);

    // --- worms
    void _wuermer_auffuellen();
    // Seconds until the next free worm (0 at 10 or more worms).
    double naechster_wurm_s() const;

    // --- save
    Json speicher() const;
    void lade(const Json& d);

    // Reels simulated fish and prints the statistics lines; returns the failure lines.
    std::vector<std::string> selbsttest();
    std::vector<AngelStatistik> statistik;  // of the last self check

private:
    void _weg(std::string schluessel, std::string text, double dauer);
    void _beginne_drill();
    void _lande();
    std::string _ziehe_art();
    void _speichern();
    engine::Async<void> _verkaufe(std::vector<OffenesMarktAngebot> angebote);

    const engine::Clock& uhr_;
    double muenzen_ohne_stadt_ = 0;
    engine::TaskGroup aufgaben_;  // the sale's coroutine, cancelled with the model
};

// The calls through which the harbour keeps the fishing data under "angeln".
inline Json angeln_nach_json(const AngelnModell& a) {
    return a.speicher();
}
inline void angeln_aus_json(AngelnModell& a, const Json& obj) {
    a.lade(obj);
}

}  // namespace sulvan
