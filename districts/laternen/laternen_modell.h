#pragma once
// The lantern street's model: streets of six lanterns, the hourly simulation with its income,
// the radio reports, the save file laternen.json with the offline catch-up and the daily bonus.
// Plain state and operations, no drawing and no widgets, so it runs without a window.
//
// The district frame drives it (load, save, catch-up, steps); the task number and the clock are
// the frame's. The screen draws the street and turns clicks into its operations.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json_lesen.h"
#include "districts/frame/markt_offen.h"
#include "districts/frame/viertel_modell.h"
#include "districts/laternen/wohnung_daten.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/random.h"

namespace sulvan {

inline constexpr double PREIS_BIRNE = 5;
inline constexpr double PREIS_GLAS = 10;
inline constexpr double PREIS_LED = 100;
inline constexpr double PREIS_FUNK = 80;
inline constexpr double LOHN_ALT_H = 0.5;
inline constexpr double LOHN_LED_H = 1.0;
inline constexpr double LOHN_FUNK_H = 0.5;
inline constexpr double KASSE_PRO_SMART_H = 20.0;
inline constexpr double TAGESBONUS = 25;
inline constexpr double MUENZ_CHANCE = 0.12;
inline constexpr double SCHMUTZ_PRO_H = 0.06;
inline constexpr double SCHMUTZ_PRO_H_LED = 0.03;
inline constexpr double MOTTEN_PRO_H = 0.35;
inline constexpr double MOTTEN_PRO_H_LED = 0.1;
inline constexpr double WARN_SCHMUTZ = 0.4;
inline constexpr int WARN_MOTTEN = 2;
inline constexpr double FLACKERN_AB_H = 4.0;
inline constexpr std::array<double, 2> BIRNE_H{30.0, 72.0};
inline constexpr std::array<double, 2> BIRNE_H_LED{300.0, 500.0};
inline constexpr double KWH_PRO_LED_H = 0.07;
inline constexpr double CO2_KG_PRO_KWH = 0.4;
inline constexpr int FUNK_MAX = 8;
inline constexpr std::array<int, 2> KISTEN_BEI{4, 8};
inline constexpr std::array<double, 2> KISTEN_LOHN{60, 120};
inline constexpr int LATERNEN_PRO_STRASSE = 6;
inline constexpr std::array<double, LATERNEN_PRO_STRASSE> LATERNEN_X{150, 346, 542, 738, 934, 1130};
// The simulation brings no moth to a lantern that has 6; a swarm event may bring it up to 8.
inline constexpr int MOTTEN_SIM_MAX = 6;
inline constexpr int MOTTEN_HOECHSTENS = 8;
inline constexpr const char* LATERNEN_DATEI = "laternen.json";
inline constexpr int LATERNEN_VERSION = 2;

struct Motte {
    double winkel = 0;   // radians on its circle
    double abstand = 0;  // radius, px
    double tempo = 0;    // radians per second, negative = clockwise
};

// The moths of one lantern, held in place so that simulation steps never allocate.
class Motten {
public:
    int size() const { return n_; }
    bool empty() const { return n_ == 0; }
    bool voll() const { return n_ >= MOTTEN_HOECHSTENS; }
    // Does nothing once MOTTEN_HOECHSTENS are there.
    void dazu(const Motte& m);
    void entferne(int i);
    void leere() { n_ = 0; }
    Motte& operator[](int i) { return m_[static_cast<size_t>(i)]; }
    const Motte& operator[](int i) const { return m_[static_cast<size_t>(i)]; }
    Motte* begin() { return m_.data(); }
    Motte* end() { return m_.data() + n_; }
    const Motte* begin() const { return m_.data(); }
    const Motte* end() const { return m_.data() + n_; }

private:
    std::array<Motte, MOTTEN_HOECHSTENS> m_{};
    int n_ = 0;
};

struct Laterne {
    double schmutz = 0;  // dirt on the glass, 0..1
    double birne_h = 0;  // bulb hours left; 0 = dark
    bool led = false;
    bool funk = false;  // radio module
    Motten motten;
    bool riss = false;  // cracked glass
    double schief = 0;  // lean of the mast, radians
    double katze = 0;   // seconds a cat still sits there
    double vogel = 0;   // seconds a pigeon still sits there
};

struct Strasse {
    std::array<Laterne, LATERNEN_PRO_STRASSE> laternen;
    bool gefeiert = false;    // became smart; never cleared
    int kisten = 0;           // tool boxes opened, 0..2
    WohnungsListe wohnungen;  // apartments by house number, kept by the apartments
    // The id of the market offer this street waits on ("" for none). Not part of its record: a
    // save holds such a street as that open offer instead of as one of the player's streets.
    std::string angebot;
};

// One radio report, fixed in size so that recording one in a catch-up step allocates nothing.
struct FunkMeldung {
    static constexpr size_t KENNUNG_MAX = 31;
    static constexpr size_t WERTE_MAX = 4;
    int64_t t = 0;                          // Unix seconds when it happened
    std::array<char, KENNUNG_MAX + 1> k{};  // text key, NUL-terminated
    int n = 0;                              // values in use
    std::array<int64_t, WERTE_MAX> a{};
    std::string_view kennung() const { return k.data(); }
    std::span<const int64_t> werte() const { return {a.data(), static_cast<size_t>(n)}; }
};

// What the apartments give the street model. Set by the district once its apartments exist.
class WohnungenTeil {
public:
    virtual ~WohnungenTeil() = default;
    virtual void simuliere(double stunden) = 0;
    virtual double mieten_pro_h() const = 0;
    // The same for the streets' satisfaction already known (one value per street).
    virtual double mieten_bei(std::span<const double> zufriedenheit) const = 0;
    virtual int defekte() const = 0;
};

// The totals of the last catch-up, for the welcome-back window.
struct Rueckkehr {
    double weg_h = 0;
    int64_t verdient = 0;
    std::vector<std::pair<int, int>> erloschen;  // (street, lantern) numbers that went dark
    double bonus = 0;
};

class LaternenModell : public ViertelModell, public StrassenZiel {
public:
    LaternenModell(const engine::Clock& uhr, engine::DataFolder& daten, uint64_t seed = engine::Random::entropy_seed());

    // --- state
    std::vector<Strasse> strassen;
    int s_idx = 0;
    double kasse_rest = 0;
    double stunden_einnahmen = 0;
    std::string letzter_tag;
    double sim_uhr = 0;
    int64_t letzte_stunde = -1;
    double energie_kwh = 0;
    double energie_tag_kwh = 0;
    std::string bericht_tag;
    double zeitraffer = 1;
    std::array<FunkMeldung, FUNK_MAX> funkmeldungen{};  // newest first
    int funk_anzahl = 0;
    Rueckkehr rueckkehr;
    WohnungenTeil* wohnungen = nullptr;
    // Inserts a traded street and answers its index (the street trade's insert, set by the
    // district once its trade exists); unset, a street cannot be taken.
    std::function<int(const Json&)> strasse_aufnehmen;
    // Streets offered on the market whose answer has not come (the street trade's); each
    // record's "daten" holds {"paket": the street's record, "platz": its index in the list}.
    OffeneMarktAngebote markt_offen{"laternen"};
    engine::Random zufall;

    Strasse& strasse() { return strassen[static_cast<size_t>(s_idx)]; }
    const Strasse& strasse() const { return strassen[static_cast<size_t>(s_idx)]; }
    // The lanterns of the shown street.
    std::array<Laterne, LATERNEN_PRO_STRASSE>& laternen() { return strasse().laternen; }
    const std::array<Laterne, LATERNEN_PRO_STRASSE>& laternen() const { return strasse().laternen; }
    std::span<const FunkMeldung> meldungen() const { return {funkmeldungen.data(), static_cast<size_t>(funk_anzahl)}; }
    // --- what the frame drives
    void _neu() override { _neues_spiel(); }
    void aus_json(const Json& d) override { _lies_spielstand(d); }
    void nach_json(Json& d) const override;
    bool hat_daten() const override { return !strassen.empty(); }
    bool _aufholen_noetig(double weg_h, int /*schwelle_min*/) const override { return _aufholen_noetig(weg_h); }
    void _vor_aufholen(double weg_h) override;
    void _aufhol_schritt(double /*h*/, AufholSummen& /*s*/) override { _aufhol_schritt(); }
    // [coins earned, daily bonus], as the welcome-back text uses them.
    std::vector<double> _aufhol_summen(const AufholSummen& s) override;
    double _zeitraffer() const override { return zeitraffer; }
    void _animiere(double dt) override;  // moths flutter whatever else happens
    void _live(double /*dt*/) override { _pruefe_stunde(); }
    KartenStatus karten_status() const override { return {karten_pflege(), tier_da()}; }
    bool _auftrag_erfuellt(int nr) const override;
    // Streets bought on the market come in here.
    StrassenZiel* als_strassen_ziel() override { return this; }
    int strasse_einfuegen(const Json& daten) override { return strasse_aufnehmen ? strasse_aufnehmen(daten) : -1; }

    // --- what clicks buy and what they pay (false: refused, nothing changed)
    // Pays a price; too dear: a floating "too dear" at `ueber` and false.
    bool bezahle(engine::Vec2 ueber, double preis);
    void belohne(engine::Vec2 pos, std::string_view key, int betrag);

    // The street's live walkers and events (StrassenLeben) raise their messages through here.
    using ViertelModell::melde;

    // --- caring for the shown street (laternen_pflege.cpp); i is a lantern of the shown street
    int auswahl = 0;  // the selected lantern: the LED and the radio module go there
    bool scheuche_katze(int i);
    bool scheuche_vogel(int i);
    bool fange_motte(int i, int k);
    // A click on a lantern's head: a new bulb when it flickers or is dark, new glass when it is
    // cracked (each paid; too dear: refused), else the glass is to be rubbed clean.
    enum class KopfKlick { Birne, Glas, Reiben, Abgelehnt };
    KopfKlick klicke_kopf(int i);
    // Rubbing the glass of lantern i over `laenge` pixels; it pays once the glass shines.
    void reibe(int i, double laenge);
    bool richte_auf(int i, engine::Vec2 wo);  // a leaning mast stood up again
    int upgrades() const;                     // LEDs and radio modules of the shown street
    bool kiste_faellig() const;
    bool oeffne_kiste();
    bool kaufe_led();  // at the selected lantern; false: has one, or too dear
    bool kaufe_funk();

    // --- streets and lanterns
    Laterne _neue_laterne();
    void _neue_motte(Laterne& l);
    Strasse _neue_strasse(int nr);
    void _neues_spiel();
    void _gehe_zu(int nr);
    double _hell_von(const Laterne& l, int i, bool mit_flackern) const;
    static bool _braucht_pflege(const Laterne& l);

    // --- simulation and income
    // A live step: the lanterns, then the city's share of the smart streets.
    void _simuliere(double stunden) override {
        simuliere_strassen(stunden);
        _stadtkasse(stunden);
    }
    // The lanterns' step alone (the catch-up's minute).
    void simuliere_strassen(double stunden);
    double _einnahmen_pro_h() const;
    // _einnahmen_pro_h as it stood at the end of the last step, worked out in the step's own
    // pass over the lanterns: the catch-up adds it up after every minute.
    double einnahmen_nach_schritt() const { return einnahmen_nach_schritt_; }
    void _stadtkasse(double stunden);
    // The hourly check of a live frame: hourly report on each new full Unix hour, then the
    // daily report check.
    void _pruefe_stunde();
    void _lebenszeichen();
    void _tagesbericht();
    // True when the shown street has just become smart (the screen opens its "smart" window).
    bool _pruefe_smart();
    static bool ist_smart(const Strasse& s);
    int funk_geraete() const override;
    // Radio lanterns that need care plus the apartments' defects.
    int karten_pflege() const;
    // A cat or a pigeon sits on a lantern of the shown street (something happens on the map).
    bool tier_da() const;

    // --- radio reports
    void _funk(int si, int i, std::string_view key);
    void _funk_eintrag(std::string_view key, std::span<const int64_t> werte);
    void _funk_eintrag(std::string_view key, std::initializer_list<int64_t> werte) {
        _funk_eintrag(key, std::span<const int64_t>(werte.begin(), werte.size()));
    }
    std::string _funk_text(const FunkMeldung& m) const;
    static std::string wo_text(int64_t strasse, int64_t laterne);

    // --- save and load
    Json nach_json() const;
    // One street's record of the save file; also the package a street is traded as.
    static Json strasse_nach_json(const Strasse& s);
    // A lantern record of a file or a package: each key over the given defaults, clamped, and
    // a number that is not finite counts as missing; its moths are new ones.
    Laterne _laterne_aus(const Json& j, const Laterne& vorgabe);
    // The district's save (laternen.json, then the city file), through the frame.
    void _speichere() { speichere(); }
    // Loads the file with catch-up (text: the file's content, nullopt when missing). True when
    // a catch-up ran and the welcome-back window is due (totals in `rueckkehr`).
    bool _lade_spielstand(const std::optional<std::string>& text);
    // The keys of a parsed file. False: no usable street list, so a new game was made.
    bool _lies_spielstand(const Json& d);
    double weg_h() const { return weg_h_; }
    double bonus() const { return bonus_; }
    bool _aufholen_noetig(double weg_h) const;
    void _hole_nach(double weg_h, double bonus);
    void _aufhol_schritt();
    void _nach_aufholen();

private:
    bool _baue_ein(bool Laterne::*teil, double preis, const char* zeichen, engine::Color farbe,
                   std::string_view ansage);
    double _jetzt() const { return uhr_.now(); }
    void _lies_funk(const Json& liste);

    const engine::Clock& uhr_;
    engine::DataFolder& daten_;
    double weg_h_ = 0;
    double bonus_ = 0;
    bool frisch_ = false;  // the last load found no street list
    // Catch-up bookkeeping.
    double aufhol_start_ = 0;
    int64_t aufhol_i_ = 0;
    double verdient_ = 0;
    std::vector<std::array<bool, LATERNEN_PRO_STRASSE>> war_hell_;
    double einnahmen_nach_schritt_ = 0;
    std::vector<double> zufriedenheit_;  // per street, from the last step
};

}  // namespace sulvan
