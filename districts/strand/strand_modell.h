#pragma once
// The beach's model: turtle nests and their hatchlings, the three beach lamps and their radios,
// the egg-eating crab, the litter and the harbour's storm, the tutorial tasks, the bot's chore
// and the save keys of strand.json. Plain state and operations, no drawing and no widgets.
//
// Nests and the crab's target are held by an identity of their own (never saved), not by their
// place in the list: a nest that hatches or is eaten must not hand its crab or its selection to
// whichever nest moves up into its slot.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/format.h"
#include "districts/frame/aufholen.h"
#include "districts/frame/viertel_modell.h"
#include "engine/geometry.h"
#include "engine/random.h"

namespace sulvan {

namespace strand {

struct Bereich {
    double von, bis;  // [von, bis)
};

inline constexpr int EIER = 6;
inline constexpr Bereich BRUT_H{2.0, 4.0};
inline constexpr double ERSTES_NEST_H = 0.2;  // a new beach's first nest: twelve minutes
inline constexpr double NEUES_NEST_H = 3.0;   // mean hours between new nests after the tutorial
inline constexpr double MUELL_PRO_H = 3.0;    // catch-up litter
inline constexpr int MUELL_MAX = 12;
inline constexpr int STURM_MUELL_MAX = 20;
inline constexpr int MUELL_START = 5;
inline constexpr double PREIS_ZAUN = 15;
inline constexpr double PREIS_FUNK = 60;
inline constexpr double LOHN_BABY = 2;
inline constexpr double LOHN_NEST = 5;    // every egg of a nest reached the sea (catch-up)
inline constexpr double LOHN_KRABBE = 2;  // crab shooed off
inline constexpr double LOHN_MUELL = 1;   // a piece picked up, by hand or by the bot
inline constexpr double MAX_WEG_H = sulvan::MAX_WEG_H;
inline constexpr int AUFTRAEGE = 3;
inline constexpr int AUFTRAG_KRABBE = 2;       // the crab comes from this task on
inline constexpr double PFLEGE_NEST_H = 0.25;  // nests hatching within this count on the map
inline constexpr int PFLEGE_MUELL = 6;

// Screen geometry the rules use (1280 x 720).
inline constexpr float WASSER_Y = 468;
inline constexpr int LAMPEN = 3;
inline constexpr std::array<float, LAMPEN> LAMPE_X{170, 640, 1110};
inline constexpr float LAMPE_FUSS_Y = 712, LAMPE_HOEHE = 228, LAMPE_HALB_BREITE = 40;
inline constexpr int PLAETZE = 4;
inline constexpr std::array<engine::Vec2, PLAETZE> NEST_ORT{{{330, 610}, {520, 575}, {790, 615}, {960, 570}}};
inline constexpr float NEST_KLICK_R = 50;
// Top of a lamp's clickable height, where its head and its floating texts are.
constexpr engine::Vec2 lampen_kopf(int slot) {
    return {LAMPE_X[static_cast<size_t>(slot)], LAMPE_FUSS_Y - LAMPE_HOEHE};
}

// Litter: where it may lie and how far it keeps from the lamps' feet.
inline constexpr float MUELL_X_MIN = 60, MUELL_X_MAX = 1220, MUELL_Y_MIN = 493, MUELL_Y_MAX = 690;
inline constexpr float MUELL_LAMPEN_ABSTAND = 70;
inline constexpr int MUELL_ARTEN = 6;  // bottle, can, bag, flip-flop, net, cup
inline constexpr double MUELL_DREH = 0.6;
inline constexpr float MUELL_KLICK_R = 30;
inline constexpr double MUELL_TAKT_START_S = 30;
inline constexpr Bereich MUELL_TAKT_S{60, 150}, MUELL_TAKT_STURM_S{7, 14};
inline constexpr double STURM_MUELL_TAKT_S = 2;  // the first piece after a storm breaks

// Hatchlings, in pixels and real seconds.
inline constexpr double BABY_WARTE_S = 0.9;  // egg j waits j times this
inline constexpr float BABY_TEMPO = 22, BABY_NAH = 6, BABY_KLICK_R = 26;
inline constexpr float BABY_MEER_Y = 458, BABY_GETRAGEN_Y = 476, BABY_LAMPE_Y = 706;
inline constexpr float BABY_MEER_STREU = 120, BABY_LAMPE_STREU = 20;

// The crab.
inline constexpr double EREIGNIS_START_S = 45;
inline constexpr Bereich EREIGNIS_S{80, 200};
inline constexpr float KRABBE_TEMPO = 34, KRABBE_NAH = 10, KRABBE_KLICK_R = 36;
inline constexpr float KRABBE_UEBER_NEST = 10;
inline constexpr float KRABBE_LINKS = -40, KRABBE_RECHTS = 1320, KRABBE_Y_MIN = 560, KRABBE_Y_MAX = 680;
inline constexpr float KRABBE_FLUCHT_TEMPO = 140;  // a leaving crab scuttles off the screen
inline constexpr int KRABBE_FRISST = 2;

// Floating texts: gains, losses, the sea, and the two lamp colours.
inline constexpr engine::Color FARBE_GEWINN = engine::Color::hex("#ffd66b");
inline constexpr engine::Color FARBE_VERLUST = engine::Color::hex("#ff8a8a");
inline constexpr engine::Color FARBE_MEER = engine::Color::hex("#7fe0ff");
inline constexpr engine::Color FARBE_AMBER = engine::Color::hex("#ffb347");
inline constexpr engine::Color FARBE_WEISS = engine::Color::hex("#e8fbff");
}  // namespace strand

struct Nest {
    int platz = 0;  // nest place 0 to 3
    int eier = strand::EIER;
    double rest_h = 0;  // hours to hatching
    bool zaun = false;
    uint64_t kennung = 0;  // identity while the model lives (not saved)
};

struct Muell {
    engine::Vec2 pos;
    int art = 0;      // picture 0 to 5
    double dreh = 0;  // radians
};

struct Lampe {
    bool funk = false;   // has a radio
    bool amber = false;  // shines amber; false: white
};

struct Baby {
    engine::Vec2 pos, ziel;
    bool verirrt = false;  // heading for a lamp
    double phase = 0;      // crawl animation
    double warte = 0;      // seconds before it starts
};

struct Krabbe {
    engine::Vec2 pos;
    uint64_t nest = 0;  // identity of the nest it walks to
    bool geht = false;  // leaving: no longer eats, nor counts as out, nor takes clicks
};

enum class AuswahlArt { Keine, Nest, Lampe };

struct Auswahl {
    AuswahlArt art = AuswahlArt::Keine;
    int lampe = 0;      // slot, for a lamp
    uint64_t nest = 0;  // identity, for a nest
};

// What the one buy button offers for the current selection.
struct Angebot {
    AuswahlArt art = AuswahlArt::Keine;
    int lampe = 0;  // slot, for a radio
    double preis = 0;
};

// Totals of the catch-up, in the slots of AufholSummen.
enum StrandSumme { GESCHLUEPFT = 0, GERETTET = 1, VERIRRT = 2 };

class StrandModell : public ViertelModell {
public:
    explicit StrandModell(uint64_t seed = engine::Random::entropy_seed());

    // --- saved state
    std::vector<Nest> nester;
    std::vector<Muell> muell;
    std::array<Lampe, strand::LAMPEN> lampen{};
    int64_t gerettet = 0;
    int64_t verirrt = 0;

    // --- live state (not saved)
    std::vector<Baby> babys;
    std::optional<Krabbe> krabbe;
    Auswahl auswahl;
    double ereignis_takt = strand::EREIGNIS_START_S;
    double muell_takt = strand::MUELL_TAKT_START_S;
    bool war_sturm = false;
    engine::Random zufall;

    // --- the frame's contract
    void _neu() override;
    void aus_json(const Json& d) override;
    void nach_json(Json& d) const override;
    void _simuliere(double h) override;
    void _vor_aufholen(double weg_h) override;
    void _aufhol_schritt(double h, AufholSummen& s) override;
    // [nests hatched, saved, lost, coins gained, litter now]
    std::vector<double> _aufhol_summen(const AufholSummen& s) override;
    void _bot() override;
    void _live(double dt) override;
    bool _auftrag_erfuellt(int nr) const override;
    KartenStatus karten_status() const override;
    int funk_geraete() const override;
    std::vector<std::string> selbsttest() override;
    void setze_nachbarn(const Nachbarschaft& n) override;

    // --- weather: the harbour's storm, calm while no harbour is linked
    bool _sturm() const { return wetter_ && wetter_->_sturm(); }
    const Wetter* wetter() const { return wetter_; }  // the harbour's, for the storm's picture

    // --- rules the screen shows
    double meer_chance() const;  // 1.0 - 0.25 per white lamp
    int weisse_lampen() const;
    int muell_grenze() const;  // cap of the moment
    const Nest* nest(uint64_t kennung) const;
    const Nest* gewaehltes_nest() const;
    std::optional<int> gewaehlte_lampe() const;
    std::optional<engine::Vec2> hilfe_ziel() const;  // target of the task's arrow
    // The nest's caption: eggs and the time to hatching, or that it hatches now.
    static std::string nest_zeile(const Nest& n);

    // --- player operations (false: refused, nothing changed)
    // A left press no control took: a lured hatchling, the crab, litter, a lamp, a nest.
    bool klick(engine::Vec2 pos);
    Angebot angebot() const;
    bool kann_kaufen() const;
    // The buy button: a fence for the selected nest or a radio for the selected lamp. Saves
    // the beach whether it bought or not.
    bool kaufen();

    // Adds a piece by the litter rule; false when the cap is reached.
    bool muell_dazu();
    // A position read or drawn for litter, kept clear of the lamps' feet.
    static engine::Vec2 von_lampen_weg(engine::Vec2 p);

private:
    void _schritt(double h, AufholSummen* aufholen);
    void _schluepft(const Nest& n, AufholSummen* aufholen);
    void _neues_nest(double rest_h);
    Nest& _lege_nest(int platz, double rest_h);
    void _babys_live(double dt);
    void _krabbe_live(double dt);
    void _ereignisse_live(double dt);
    void _krabbe_kommt();
    Nest* _nest(uint64_t kennung);
    void _reserviere();
    // A floating text or an announcement from a text key; nothing is built in the catch-up.
    void _melde(std::string_view key, std::initializer_list<Arg> werte, engine::Vec2 pos, engine::Color farbe) const;
    void _ansage(std::string_view key) const;

    const Wetter* wetter_ = nullptr;
    bool sturm_bekannt_ = false;  // war_sturm was taken from a linked harbour once
    uint64_t naechste_kennung_ = 1;
    double muenzen_vorher_ = 0;  // the balance before a catch-up
};

}  // namespace sulvan
